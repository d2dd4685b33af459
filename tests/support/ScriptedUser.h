#pragma once

#include <concepts>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/windows/Windows.h"

namespace test {

using Key = platform::display::Key;

// A global point. Give a function for one that is not known until the user gets there.
class Place {
 public:
  Place(platform::Point global)  // NOLINT(google-explicit-constructor)
      : find_([global] { return global; }) {}
  template <std::invocable Function>
  Place(Function find) : find_(std::move(find)) {}  // NOLINT(google-explicit-constructor)

  platform::Point operator()() const { return find_(); }

 private:
  std::function<platform::Point()> find_;
};

// A point in a window's content.
Place In(platform::WindowRef window, int x, int y);
// The same in whichever window is in front by then.
Place InFrontWindow(int x, int y);

// The middle of an item of the innermost open menu, and of a title of the menu bar.
Place OnMenuItem(std::u16string text);
Place OnMenuTitle(std::u16string text);
// The items of the innermost open menu in UTF-8, with "-" for a separator, "(Cut)" for a disabled
// item and "*Icons" for a marked one. Empty while no menu is open.
std::vector<std::string> GetOpenMenuItems();

// A person at a fresh headless display. What you tell them is noted, and done step by step as the
// program waits for input. So say it first and then run the modal code, or end with Acts():
//
//   user.Types(u"Report").Presses(Key::kReturn);
//   EXPECT_EQ(AskForName(), u"Report");
//
//   user.Clicks(In(window, 20, 10)).Acts();
//
// The test fails if the program waits for more than was said, or if something said is never done.
// Make the user the first member of a fixture.
class ScriptedUser : private platform::display::InputScript {
 public:
  using Modifiers = platform::EventModifiers;  // kCmdKey, kShiftKey...

  ScriptedUser();
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;
  ~ScriptedUser() override;

  // The mouse. Two separate clicks never make a double click.
  ScriptedUser& MovesTo(Place place);
  ScriptedUser& Clicks(Place place, Modifiers modifiers = 0);
  ScriptedUser& DoubleClicks(Place place, Modifiers modifiers = 0);
  ScriptedUser& RightClicks(Place place);
  // Presses come a double-click time apart, so that each click stands alone; the next one after
  // this comes at once instead, as a quick hand's would.
  ScriptedUser& WithoutPause();
  ScriptedUser& PressesButton(Place place, Modifiers modifiers = 0);
  ScriptedUser& ReleasesButton();
  ScriptedUser& Drags(Place from, Place to, Modifiers modifiers = 0);
  ScriptedUser& Scrolls(Place place, int notches_up, bool horizontal = false);
  // Presses and releases the middle button, which pastes the primary selection.
  ScriptedUser& MiddleClicks(Place place);

  // The keyboard. In typed text \n and \r are Return, \t is Tab and \b is Backspace.
  ScriptedUser& Types(std::u16string_view text);
  ScriptedUser& Presses(Key key, Modifiers modifiers = 0);
  ScriptedUser& Presses(char16_t character, Modifiers modifiers = 0);
  ScriptedUser& Holds(Modifiers modifiers);  // Until the next call.
  ScriptedUser& Composes(std::u16string_view text, bool confirmed);

  // Menus. Each text after the first names an item in the submenu of the one before. The first call
  // is for a menu that is open by then, and the second starts with a title of the menu bar.
  //
  //   user.RightClicks(place).ChoosesFromMenu({u"View", u"Icons"});
  ScriptedUser& ChoosesFromMenu(std::vector<std::u16string> path);
  ScriptedUser& ChoosesFromMenuBar(std::vector<std::u16string> path);

  // The desktop. Null stands for the window that is in front by then.
  ScriptedUser& ClosesWindow(platform::WindowRef window = nullptr);
  ScriptedUser& ResizesWindow(platform::WindowRef window, int width, int height);
  ScriptedUser& SwitchesTo(platform::WindowRef window);
  ScriptedUser& SwitchesToAnotherProgram();
  ScriptedUser& DropsFromAnotherProgram(platform::TransferData data, Place place);

  ScriptedUser& Waits(double seconds);
  // Runs any code at this point, such as checks on a dialog that is up. What the code tells the
  // user is done next.
  ScriptedUser& Does(std::function<void()> action);

  // Runs the event loop until all is done and the program has caught up.
  void Acts();
  // Puts all the input into the queue now, as if the program had been too busy to look.
  void ActsAtOnce();
  // For a program that may stop waiting before the user is done, as when it fails: the steps that
  // are left are dropped, and leaving them is no fault.
  void ForgetsTheRest() { steps_.clear(); }
  // One pass of the loop that Acts runs. At first it only waits, and notes what no handler took.
  void SetEventLoop(std::function<void()> pass) { loop_pass_ = std::move(pass); }
  std::vector<platform::EventRecord> TakeUnhandledEvents();

  // The screen as it will be when the program next waits. Colours are 0xRRGGBB.
  uint32_t Sees(const Place& place);
  // Of one window, or of the main screen.
  void SavesPNG(const std::filesystem::path& path, platform::WindowRef window = nullptr);

  platform::display::HeadlessDisplay& display() { return *display_; }
  platform::display::HeadlessDisplay::Desktop& desktop() { return display_->desktop(); }

 private:
  struct Step {
    std::function<void()> action;
    double delay = 0;
    bool may_stay_undone = false;  // A dialog may be gone before the button comes up.
    bool is_glance = false;        // Only wakes a program that sleeps until something happens.
  };

  ScriptedUser& Add(Step step);
  ScriptedUser& AddPress(Place place, Modifiers modifiers, bool right);
  ScriptedUser& ScrollsToMenuItem(const std::u16string& text);
  ScriptedUser& AddKey(Key key, std::u16string text, Modifiers modifiers);
  std::vector<uint32_t> Capture(const platform::Rect& area);
  void MoveTo(platform::Point where);
  void SetButton(bool down);
  void SetModifiers(Modifiers modifiers);

  std::optional<double> NextStepTime() override;
  void TakeStep() override;
  void OnStarved() override;

  platform::display::HeadlessDisplay* display_ = nullptr;
  std::deque<Step> steps_;
  std::optional<size_t> insertion_point_;  // Set while a step runs.
  std::optional<double> next_step_time_;
  std::function<void()> loop_pass_;
  std::vector<platform::EventRecord> unhandled_;
  Modifiers held_ = 0;
  bool right_button_ = false;
  bool pauses_ = true;  // Before the next press.
  double last_press_time_ = 0;
  bool starved_ = false;
};

// Gives the toolbox a new headless display. Every test starts with one.
platform::display::HeadlessDisplay& InstallHeadlessDisplay();

}  // namespace test

namespace platform {
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
}  // namespace platform
