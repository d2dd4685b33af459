/*
 * Plays a script of user input against a headless display. The chainable methods only queue steps;
 * a step's places and windows are looked up when it runs, and it then injects reports into the
 * display, which has this object as its script. Acts runs the program's event loop until the steps
 * are used up and the program has settled, while ActsAtOnce takes the steps without that loop. A
 * step may itself add steps or run a nested loop that takes more of them, and insertion_point_
 * keeps their order right.
 */
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "platform/draw/Images.h"
#include "platform/draw/Rects.h"
#include "platform/system/Unicode.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/EventQueue.h"
#include "platform/windows/KeyMap.h"

namespace test {
namespace {

namespace display = platform::display;
using platform::Point;
using platform::Rect;
using platform::WindowRef;
using platform::internal::ToDisplayModifiers;

constexpr int kDragSteps = 4;
// Enough for the work that an event leaves for idle time, and for the redraw after that.
constexpr int kPassesToSettle = 3;
constexpr int kMaxPassesAfterScript = 10000;

// Characters that Types sends as keys of their own instead of as text.
constexpr std::pair<char16_t, Key> kControlCharacters[] = {
    {u'\n', Key::kReturn}, {u'\r', Key::kReturn}, {u'\t', Key::kTab}, {u'\b', Key::kBackspace}};

// The window that the user would turn to: never a tag, an overlay or the menu bar.
WindowRef FrontWindow() {
  const WindowRef window = platform::FrontNonFloatingWindow();
  return window ? window : platform::GetUserFocusWindow();
}

// What the desktop knows of a window, or of the front one.
display::HeadlessDisplay::WindowState FindOnDesktop(const display::HeadlessDisplay& desktop,
                                                    WindowRef window) {
  // Both lists are taken to run in the same order, so the window's index in one picks its state in
  // the other.
  const auto windows = desktop.GetWindows();
  const std::vector<WindowRef> order = platform::GetVisibleWindows();
  const size_t index = std::ranges::find(order, window ? window : FrontWindow()) - order.begin();
  if (index < windows.size()) return windows[index];
  ADD_FAILURE() << "The user cannot find the window on the screen.";
  return {};
}

}  // namespace

// The conversion waits until the place is asked for, so a window that has moved since the script
// was written is still hit at the same spot inside it.
Place In(WindowRef window, int x, int y) {
  return [=] { return platform::WindowToGlobal(window, platform::MakePoint(x, y)); };
}

// The front window is also looked up only when the place is asked for, so it can be one that an
// earlier step opened.
Place InFrontWindow(int x, int y) {
  return [=] { return In(FrontWindow(), x, y)(); };
}

display::HeadlessDisplay& InstallHeadlessDisplay() {
  auto owned = std::make_unique<display::HeadlessDisplay>();
  // Taken before the move, which passes on the ownership but leaves the object where it is.
  display::HeadlessDisplay& installed = *owned;
  platform::InstallDisplay(std::move(owned));
  return installed;
}

ScriptedUser::ScriptedUser() : display_(&InstallHeadlessDisplay()) {
  display_->SetScript(this);
  // One pass of the plainest event loop; events that come out of it are kept for
  // TakeUnhandledEvents.
  loop_pass_ = [this] {
    platform::EventRecord event;
    if (platform::WaitNextEvent(platform::kEveryEvent, event, 1)) unhandled_.push_back(event);
  };
}

ScriptedUser::~ScriptedUser() {
  // Steps left over mean that the program stopped asking for input too early. Button releases and
  // letting go of the modifiers may remain, and after starvation the failure has already been
  // reported.
  if (!starved_ && !std::ranges::all_of(steps_, &Step::may_stay_undone)) {
    ADD_FAILURE() << "The program never waited for the user's last " << steps_.size() << " steps.";
  }
  // Replaces the display that has this object as its script, before the object is gone.
  InstallHeadlessDisplay();
}

ScriptedUser& ScriptedUser::MovesTo(Place place) {
  return Add({[this, place] { MoveTo(place()); }});
}

ScriptedUser& ScriptedUser::Clicks(Place place, Modifiers modifiers) {
  return PressesButton(std::move(place), modifiers).ReleasesButton();
}

// The second press does not go through AddPress, whose pause would part the two clicks. It sets
// the modifiers again, because the first release dropped them.
ScriptedUser& ScriptedUser::DoubleClicks(Place place, Modifiers modifiers) {
  Clicks(std::move(place), modifiers);
  Add({[this, modifiers] {
    SetModifiers(held_ | modifiers);
    SetButton(true);
  }});
  return ReleasesButton();
}

ScriptedUser& ScriptedUser::RightClicks(Place place) {
  return AddPress(std::move(place), 0, /*right=*/true).ReleasesButton();
}

// Holds for the next press alone: AddPress turns the pause on again as it reads it.
ScriptedUser& ScriptedUser::WithoutPause() {
  return Add({[this] { pauses_ = false; }});
}

ScriptedUser& ScriptedUser::PressesButton(Place place, Modifiers modifiers) {
  return AddPress(std::move(place), modifiers, /*right=*/false);
}

// Releases whichever button the last press chose, and goes back to the modifiers that Holds set.
// It may stay undone, since the program may stop waiting once it has the press.
ScriptedUser& ScriptedUser::ReleasesButton() {
  return Add({.action =
                  [this] {
                    SetButton(false);
                    SetModifiers(held_);
                  },
              .may_stay_undone = true});
}

ScriptedUser& ScriptedUser::Drags(Place from, Place to, Modifiers modifiers) {
  PressesButton(std::move(from), modifiers);
  // The goal is found once, since it may lie in the very window that is being dragged.
  const auto goal = std::make_shared<std::optional<Point>>();
  // Each move covers an equal share of what is left, so rounding is made up on the way: a distance
  // of 10 goes as 2, 2, 3 and 3. The last divides by 1 and lands on the goal.
  for (int remaining = kDragSteps; remaining > 0; --remaining) {
    Add({[this, to, goal, remaining] {
      if (!*goal) *goal = to();
      const Point here = display_->QueryPointer().where;
      const Point rest = **goal - here;
      MoveTo(here + platform::MakePoint(rest.h / remaining, rest.v / remaining));
    }});
  }
  return ReleasesButton();
}

// Sends one report for each notch, so -3 gives three reports of -1. With 0 the pointer only moves.
ScriptedUser& ScriptedUser::Scrolls(Place place, int notches_up, bool horizontal) {
  return Add({[=, this] {
    MoveTo(place());
    const display::PointerState pointer = display_->QueryPointer();
    for (int i = 0; i < std::abs(notches_up); ++i) {
      display_->Inject(display::WheelTurned{pointer.where, pointer.modifiers, horizontal,
                                            notches_up > 0 ? 1 : -1});
    }
  }});
}

ScriptedUser& ScriptedUser::MiddleClicks(Place place) {
  return Add({[=, this] {
    MoveTo(place());
    const display::PointerState pointer = display_->QueryPointer();
    display_->Inject(display::MiddleClicked{pointer.where, pointer.modifiers});
  }});
}

// Goes by code points, so a surrogate pair is sent as the text of one key. "Ab\n" becomes A with
// Shift, b without, and the Return key. Only the capitals A to Z get Shift.
ScriptedUser& ScriptedUser::Types(std::u16string_view text) {
  for (size_t next = 0; next < text.size();) {
    const size_t start = next;
    const char32_t character = platform::NextCodePoint(text, next);
    const auto* control = std::ranges::find_if(
        kControlCharacters, [character](const auto& entry) { return entry.first == character; });
    if (control != std::end(kControlCharacters)) {
      Presses(control->second);
    } else {
      AddKey(Key::kCharacter, std::u16string(text.substr(start, next - start)),
             character >= U'A' && character <= U'Z' ? platform::kShiftKey : 0);
    }
  }
  return *this;
}

ScriptedUser& ScriptedUser::Presses(Key key, Modifiers modifiers) {
  return AddKey(key, {}, modifiers);
}

// Sends the character as it is, adding no Shift for a capital; Types does that.
ScriptedUser& ScriptedUser::Presses(char16_t character, Modifiers modifiers) {
  return AddKey(Key::kCharacter, {character}, modifiers);
}

// held_ changes when the step runs, and later presses and keys add their own modifiers to it.
// Holds(0) lets go, and may stay undone.
ScriptedUser& ScriptedUser::Holds(Modifiers modifiers) {
  return Add({.action = [this, modifiers] { SetModifiers(held_ = modifiers); },
              .may_stay_undone = modifiers == 0});
}

ScriptedUser& ScriptedUser::Composes(std::u16string_view text, bool confirmed) {
  // Copies the text, since the view may be gone by the time the step runs.
  const display::TextComposed report{std::u16string(text), confirmed};
  return Add({[this, report] { display_->Inject(report); }});
}

ScriptedUser& ScriptedUser::ClosesWindow(WindowRef window) {
  return Add({[this, window] {
    display_->Inject(display::CloseRequested{FindOnDesktop(*display_, window).id});
  }});
}

// Keeps to the window's size hints as a desktop would: with a minimum width of 200, asking for 100
// gives 200. The top left corner stays in place.
ScriptedUser& ScriptedUser::ResizesWindow(WindowRef window, int width, int height) {
  return Add({[=, this] {
    const auto state = FindOnDesktop(*display_, window);
    const Point least = state.hints.minimum_size, most = state.hints.maximum_size;
    const Rect size = platform::MakeRect(0, 0, std::clamp<int>(width, least.h, most.h),
                                         std::clamp<int>(height, least.v, most.v));
    display_->Inject(display::WindowConfigured{
        state.id, platform::OffsetRect(size, state.bounds.left, state.bounds.top)});
  }});
}

ScriptedUser& ScriptedUser::SwitchesTo(WindowRef window) {
  return Add({[this, window] {
    display_->Inject(display::FocusChanged{FindOnDesktop(*display_, window).id});
  }});
}

ScriptedUser& ScriptedUser::SwitchesToAnotherProgram() {
  // A focus change that names none of the program's windows.
  return Add({[this] { display_->Inject(display::FocusChanged{}); }});
}

ScriptedUser& ScriptedUser::DropsFromAnotherProgram(platform::TransferData data, Place place) {
  using Phase = display::DragChanged::Phase;
  const auto report = [this, place](Phase phase) {
    display_->Inject(
        display::DragChanged{phase, display::kNoWindow, place(), ToDisplayModifiers(held_)});
  };
  // Moving and letting go are separate steps, so that the program can answer the move in between.
  Add({[this, data, report] {
    desktop().incoming_drag = data;
    report(Phase::kMoved);
  }});
  return Add({[this, report] {
    // The drop only happens if the program has accepted the drag by now; otherwise the drag
    // leaves.
    report(desktop().incoming_drag_accepted ? Phase::kDropped : Phase::kLeft);
  }});
}

// The step does nothing; its delay is what counts, and holds back the steps behind it.
ScriptedUser& ScriptedUser::Waits(double seconds) {
  return Add({.action = [] {}, .delay = seconds});
}

// The action may add steps itself; they come before those already queued.
ScriptedUser& ScriptedUser::Does(std::function<void()> action) { return Add({std::move(action)}); }

void ScriptedUser::Acts() {
  while (!steps_.empty() && !display_->IsLost()) loop_pass_();
  // The script is done, but the program may still have work. It has settled after kPassesToSettle
  // passes in a row that begin with no event pending; a pending event starts the count again.
  for (int quiet = 0, passes = 0; quiet < kPassesToSettle && !display_->IsLost(); ++passes) {
    ASSERT_LT(passes, kMaxPassesAfterScript) << "The program never catches up.";
    platform::internal::CollectInput();
    quiet = platform::internal::PeekEvent(platform::internal::AnyEvent) ? 0 : quiet + 1;
    // Gives the pass a step to take, as a program that waits with no steps left counts as starved.
    // If the pass did not need it, it is removed below.
    Add({.action = [] {}, .is_glance = true});
    loop_pass_();
    std::erase_if(steps_, [](const Step& step) { return step.is_glance; });
  }
}

// Runs no event loop between the steps: the clock jumps over each delay, and the input is
// collected once at the end.
void ScriptedUser::ActsAtOnce() {
  while (!steps_.empty()) {
    display_->AdvanceClock(steps_.front().delay);
    TakeStep();
  }
  platform::internal::CollectInput();
}

std::vector<platform::EventRecord> ScriptedUser::TakeUnhandledEvents() {
  // Leaves the list empty, so the next call returns only newer events.
  return std::exchange(unhandled_, {});
}

uint32_t ScriptedUser::Sees(const Place& place) {
  const Point point = place();
  // Keeps the low 24 bits of the pixel, so the top byte plays no part in comparisons.
  return Capture(platform::MakeRect(point.h, point.v, point.h + 1, point.v + 1))[0] & 0xFFFFFF;
}

// Without a window it saves the whole main screen.
void ScriptedUser::SavesPNG(const std::filesystem::path& path, WindowRef window) {
  const Rect area = window ? platform::GetWindowBounds(window, platform::kWindowStructureRgn)
                           : platform::GetMainScreen().bounds;
  const platform::OwnedCGImage image(
      platform::CGImageCreate(area.Width(), area.Height(), Capture(area)));
  ASSERT_TRUE(image) << "There is nothing to save.";
  const std::vector<uint8_t> png = platform::CGImageEncodePNG(image.get());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // Flushing brings out write errors that buffering would hide, and also fails if the file did not
  // open.
  EXPECT_TRUE(file.flush()) << "Cannot write " << path;
}

std::vector<uint32_t> ScriptedUser::Capture(const Rect& area) {
  // Pending redraws come first and are then flushed to the display; otherwise the picture could
  // show an earlier state.
  platform::UpdateWindowsNow();
  platform::FlushWindows();
  return display_->Capture(area);
}

// Outside a running step this appends. Inside one it inserts at the front, moving on with each
// call: if a step adds A and then B while C waits, the order becomes A, B, C.
ScriptedUser& ScriptedUser::Add(Step step) {
  const size_t index = insertion_point_ ? (*insertion_point_)++ : steps_.size();
  steps_.insert(steps_.begin() + static_cast<ptrdiff_t>(index), std::move(step));
  return *this;
}

ScriptedUser& ScriptedUser::AddPress(Place place, Modifiers modifiers, bool right) {
  return Add({[=, this] {
    // Puts the press two ticks beyond the double-click time after the last one, so that separate
    // clicks do not join into a double click.
    if (std::exchange(pauses_, true)) {
      const double separate =
          last_press_time_ + platform::TicksToEventTime(platform::GetDblTime() + 2);
      display_->AdvanceClock(separate - display_->Now());
    }
    right_button_ = right;
    // Modifiers and position go first, because SetButton reads both back from the display for its
    // report.
    SetModifiers(held_ | modifiers);
    MoveTo(place());
    SetButton(true);
  }});
}

// Down and up go out in one step, both with the modifiers; afterwards only the held ones remain.
ScriptedUser& ScriptedUser::AddKey(Key key, std::u16string text, Modifiers modifiers) {
  return Add({[=, this] {
    using Action = display::KeyChanged::Action;
    SetModifiers(held_ | modifiers);
    for (const Action action : {Action::kDown, Action::kUp}) {
      display_->Inject(display::KeyChanged{action, key, text, display_->QueryPointer().modifiers});
    }
    SetModifiers(held_);
  }});
}

void ScriptedUser::MoveTo(Point where) {
  const display::PointerState pointer = display_->QueryPointer();
  // A pointer that is already there sends no report, as a real one would not.
  if (where != pointer.where) display_->Inject(display::PointerMoved{where, pointer.modifiers});
}

void ScriptedUser::SetButton(bool down) {
  const display::PointerState pointer = display_->QueryPointer();
  // Noted for every press, including the second of a double click, as AddPress measures its pause
  // from here.
  if (down) last_press_time_ = display_->Now();
  display_->Inject(display::ButtonChanged{.down = down,
                                          .right = right_button_,
                                          .where = pointer.where,
                                          .modifiers = pointer.modifiers,
                                          .time = display_->Now()});
}

void ScriptedUser::SetModifiers(Modifiers modifiers) {
  const display::Modifiers keys = ToDisplayModifiers(modifiers);
  if (keys != display_->QueryPointer().modifiers) display_->Inject(display::ModifiersChanged{keys});
}

std::optional<double> ScriptedUser::NextStepTime() {
  if (steps_.empty()) return std::nullopt;
  // The time is fixed when first asked for, so that asking again does not put the step off: a
  // delay of 0.5 asked at 5.0 gives 5.5, and still does at 5.3.
  if (!next_step_time_) next_step_time_ = display_->Now() + steps_.front().delay;
  return next_step_time_;
}

void ScriptedUser::TakeStep() {
  // Taken off the queue before it runs, since its action may add steps or take the next ones.
  // There must be a step.
  const Step step = std::move(steps_.front());
  steps_.pop_front();
  next_step_time_.reset();
  // A step may run a loop of its own, which takes further steps.
  const bool is_nested = std::exchange(insertion_point_, 0).has_value();
  step.action();
  // Back in an outer step, adding starts at the front again, because the nested steps have changed
  // the queue; after the outermost step, adding appends.
  insertion_point_ = is_nested ? std::optional<size_t>(0) : std::nullopt;
}

void ScriptedUser::OnStarved() {
  // The first time, it records the failure and returns, which gives the program a chance to stop.
  // A second call means that it still waits, and only aborting ends that.
  if (!std::exchange(starved_, true)) {
    ADD_FAILURE() << "The program waits for input, but the user has nothing more to do.";
    return;
  }
  ADD_FAILURE() << "The program goes on waiting although the display is lost.";
  std::abort();
}

}  // namespace test

namespace platform {

// These stand in the namespace of their types, where the test framework finds them by
// argument-dependent lookup and prints coordinates in its failure messages.
void PrintTo(const Point& point, std::ostream* out) {
  *out << "(" << point.h << ", " << point.v << ")";
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
}

}  // namespace platform
