/*
 * Plays random clicks, drags, scrolls and keys through a ScriptedUser, then tries to close
 * whatever they opened. Plays queues the first PlayOne as a step of the user. Each PlayOne queues
 * one input followed by the next PlayOne, so every draw sees the windows as the input before it
 * left them. After the last event, End goes on in the same way until the caller's test for being
 * done holds or its attempts run out. Meanwhile a test listener and a sanitizer callback both
 * print Where(), so that a failing run can be repeated from its seed.
 */
#include "support/RandomUser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/windows/Windows.h"

// Weak, so that the program also links without a sanitizer runtime; the address is then null,
// which the constructor checks before it calls.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace test {
namespace {

// Ten rounds of the six different attempts in End.
constexpr int kMostEndingSteps = 60;

const Key kKeys[] = {Key::kReturn, Key::kEscape, Key::kTab,    Key::kBackspace, Key::kDelete,
                     Key::kHome,   Key::kEnd,    Key::kPageUp, Key::kPageDown,  Key::kLeft,
                     Key::kRight,  Key::kUp,     Key::kDown,   Key::kF1};
constexpr char16_t kCharacters[] = u"aAbz09 .-/~";

// The death callback takes no argument, so it finds the user here. The constructor sets it and the
// destructor clears it.
const RandomUser* g_playing = nullptr;

void ReportWhereOnDeath() {
  if (g_playing) std::fprintf(stderr, "The random user was at %s.\n", g_playing->Where().c_str());
}

// An unset or empty variable gives `otherwise`, but text that does not start with a number gives
// 0, as strtoul does.
uint32_t NumberFromEnvironment(const char* name, uint32_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 10)) : otherwise;
}

}  // namespace

// With own = 7, two further seeds and no start set, this gives 7, 8 and 9.
std::vector<uint32_t> SoakSeeds(uint32_t own) {
  const uint32_t further = NumberFromEnvironment("TESSARY_SOAK_SEEDS", 0);
  const uint32_t from = NumberFromEnvironment("TESSARY_SOAK_FROM", 1);
  std::vector<uint32_t> seeds = {own};
  for (uint32_t i = 0; i < further; ++i) seeds.push_back(own + from + i);
  return seeds;
}

// Names the seed and the event along with every failure.
class RandomUser::Reporter : public testing::EmptyTestEventListener {
 public:
  explicit Reporter(const RandomUser& user) : user_(user) {}
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed())
      std::fprintf(stderr, "The random user was at %s.\n", user_.Where().c_str());
  }

 private:
  const RandomUser& user_;
};

RandomUser::RandomUser(ScriptedUser& user, uint32_t seed)
    : user_(user), seed_(seed), random_(seed), reporter_(std::make_unique<Reporter>(*this)) {
  // Append hands the listener to the test framework, which would delete it at the end; the
  // destructor's Release takes it back, so that only reporter_ deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(reporter_.get());
  g_playing = this;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(ReportWhereOnDeath);
}

RandomUser::~RandomUser() {
  testing::UnitTest::GetInstance()->listeners().Release(reporter_.get());
  g_playing = nullptr;
}

std::string RandomUser::Where() const {
  return "seed " + std::to_string(seed_) + ", event " + std::to_string(event_) + " of " +
         std::to_string(events_);
}

// Only queues the first event: nothing happens until the user's steps are taken, and this object
// must live until then. With 0 events it goes straight to End.
void RandomUser::Plays(int events, std::function<bool()> is_done,
                       std::function<void(ScriptedUser&)> end_one) {
  event_ = 0;
  events_ = events;
  is_done_ = std::move(is_done);
  end_one_ = std::move(end_one);
  user_.Does([this, events] { PlayOne(events); });
}

void RandomUser::PlayOne(int remaining) {
  if (remaining == 0) return End(0);
  // Counted before the input is queued, so that a failure during the input names its number.
  ++event_;
  const auto below = [this](int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
  };
  const platform::WindowRef front = platform::FrontNonFloatingWindow();
  if (front) titles_seen_.insert(platform::GetWindowTitle(front));
  platform::Rect area = front ? platform::GetWindowBounds(front, platform::kWindowStructureRgn)
                              : platform::GetMainScreen().bounds;
  // One event in twenty may land anywhere on the main screen, even outside the front window.
  if (below(20) == 0) area = platform::GetMainScreen().bounds;
  // An empty area still needs a bound of 1, as the distribution's range must not end below 0; a
  // width of 0 thus gives area.left.
  const platform::Point where = platform::MakePoint(area.left + below(std::max(1, area.Width())),
                                                    area.top + below(std::max(1, area.Height())));
  const ScriptedUser::Modifiers modifiers =
      (below(8) == 0 ? platform::kCmdKey : 0) | (below(6) == 0 ? platform::kShiftKey : 0);
  // Out of 100: 40 clicks, 8 double clicks, 4 right clicks, 5 drags, 3 scrolls, 20 keys and 20
  // characters.
  const int kind = below(100);
  if (kind < 40) {
    user_.Clicks(where, modifiers);
  } else if (kind < 48) {
    user_.DoubleClicks(where);
  } else if (kind < 52) {
    user_.RightClicks(where);
  } else if (kind < 57) {
    user_.Drags(where, platform::MakePoint(where.h + below(81) - 40, where.v + below(81) - 40));
  } else if (kind < 60) {
    user_.Scrolls(where, below(7) - 3);
  } else if (kind < 80) {
    user_.Presses(kKeys[below(std::size(kKeys))], modifiers);
  } else {
    // The bound leaves out the string's closing null.
    user_.Presses(kCharacters[below(std::size(kCharacters) - 1)], modifiers);
  }
  // Steps added while a step runs go in the order of adding, ahead of the rest, so this comes
  // after the input above.
  user_.Does([this, remaining] { PlayOne(remaining - 1); });
}

// Makes one attempt and queues the next. The remainder by 6 picks it: 0 Escape, 1 and 3 the close
// box, 2 Command-D, 4 Return, 5 `end_one_`. Escape also stands in for a missing window or a
// missing `end_one_`.
void RandomUser::End(int attempt) {
  if (is_done_()) return;
  if (attempt == kMostEndingSteps) {
    std::string titles;
    for (const platform::WindowRef window : platform::GetVisibleWindows()) {
      const std::u16string title = platform::GetWindowTitle(window);
      const platform::Rect bounds =
          platform::GetWindowBounds(window, platform::kWindowStructureRgn);
      titles += " \"" + std::string(title.begin(), title.end()) + "\" at (" +
                std::to_string(bounds.left) + ", " + std::to_string(bounds.top) + ")-(" +
                std::to_string(bounds.right) + ", " + std::to_string(bounds.bottom) + ")";
    }
    ADD_FAILURE() << "What the random user opened does not close:" << titles;
    return;
  }
  // Command-D comes right after the close box: it answers "Don't Save" to the question whether to
  // save, which Escape would cancel and Return would answer with a file dialog that Escape cancels.
  // The close box is tried once more before Return: in a window whose focused button opens another
  // window, Return would otherwise open one for every one that the close box shut.
  const bool has_window = !platform::GetVisibleWindows().empty();
  if ((attempt % 6 == 1 || attempt % 6 == 3) && has_window) {
    user_.ClosesWindow();
  } else if (attempt % 6 == 2) {
    user_.Presses(u'd', platform::kCmdKey);
  } else if (attempt % 6 == 4) {
    user_.Presses(Key::kReturn);  // For a question that Escape leaves open.
  } else if (attempt % 6 == 5 && end_one_) {
    end_one_(user_);
  } else {
    user_.Presses(Key::kEscape);
  }
  user_.Does([this, attempt] { End(attempt + 1); });
}

}  // namespace test
