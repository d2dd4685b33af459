/*
 * Feeds mouse, keyboard and drag input to a small tree of views in a window and checks which view
 * answers and in whose coordinates. Probes override the input hooks of a view and write tracking,
 * hover and command calls to a log of their own, so a test can compare a whole sequence at once.
 * The fixture puts an inner probe into an outer one. Tests reach them through a chain of user
 * actions that ends in Acts(), or ask the root view directly.
 */
#include <algorithm>

#include "ViewTest.h"
#include "foundation/system/SCLDragMessage.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/HelpTags.h"

namespace test {
namespace {

using platform::MakePoint;
using platform::MakeRect;
using Log = std::vector<std::string>;

// The leading space lets a point follow a word or another point: "drag" with {5, 6} and {10, 6}
// gives "drag 5,6 10,6".
std::string Text(SCLPoint point) {
  return " " + std::to_string(Truncate(point.x)) + "," + std::to_string(Truncate(point.y));
}

struct Probe : SCLView {
  void BeginTracking(SCLPoint start, SCLEventMessage&) override {
    log.push_back("begin" + Text(start));
    // The entry goes first, since no member may be touched after the delete, and the log dies with
    // the probe.
    if (dies_when_pressed) delete this;
  }
  void ContinueTracking(SCLPoint, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage&) override {
    log.push_back(moved ? "drag" + Text(previous) + Text(current) : "rest");
  }
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint, SCLEventMessage&) override {
    log.push_back("end" + Text(start) + Text(current));
  }
  bool MouseEntered() override { return Note("in"); }
  bool MouseExited() override { return Note("out"); }
  bool MouseMoved(SCLPoint point) override { return Note("move" + Text(point)); }
  // The answer is false even when the message is marked as handled, so that a test can tell which
  // of the two stops a message on its way.
  bool HandleCommand(SCLControlMsg& message) override {
    if (refuses) message.SetHandled(true);
    Note("command");
    return false;
  }
  bool CanTakeKeyFocus() override { return focusable; }
  bool CanAcceptDrag(SCLDragMessage&, OSType kind) override { return kind == GetID(); }
  std::optional<SCLToolTip> GetCustomToolTip(SCLPoint point) override {
    // Only a strip of five units at the left has a tip of its own. Further right the search must
    // go on to the ancestors.
    if (point.x >= 5) return std::nullopt;
    return SCLToolTip{u"Edge", {0, 0, 5, 10}};
  }

  bool Note(std::string entry) {
    log.push_back(std::move(entry));
    return true;
  }

  Log log;
  bool focusable = false;
  bool refuses = false;
  bool dies_when_pressed = false;
};

class ViewInputTest : public ViewTest {
 protected:
  static Probe* Field(SCLView& parent, const SCLRect& frame) {
    auto* field = AddView<Probe>(parent, frame);
    field->focusable = true;
    return field;
  }

  platform::EventRecord EventAt(int x, int y) { return {.where = At(x, y)()}; }

  // The base class has made the window by the time these initialisers run, and outer must be
  // declared before inner. Inner covers 30 to 60 of the window both ways, so (35, 36) there is (5,
  // 6) in inner.
  Probe* outer = AddView<Probe>(root(), {10, 10, 100, 60});
  Probe* inner = AddView<Probe>(*outer, {20, 20, 30, 30});
};

TEST_F(ViewInputTest, ADragIsTrackedInContentCoordinates) {
  user.PressesButton(At(35, 36)).MovesTo(At(40, 36)).MovesTo(At(0, 0)).ReleasesButton().Acts();
  EXPECT_EQ(inner->log,
            (Log{"begin 5,6", "drag 5,6 10,6", "drag 10,6 -30,-30", "end 5,6 -30,-30"}));
  EXPECT_TRUE(outer->log.empty());
}

TEST_F(ViewInputTest, ARestingMouseRepeats) {
  // The threshold counts ticks, 60 to the second. After 3.7 thresholds three repeats are due and
  // the fourth is not, which leaves room for uneven timing.
  const double threshold = platform::LMGetKeyRepThresh() / 60.0;
  user.PressesButton(At(35, 35)).Waits(3.7 * threshold).ReleasesButton().Acts();
  EXPECT_EQ(std::ranges::count(inner->log, "rest"), 3);
}

TEST_F(ViewInputTest, AClickFallsThroughAViewThatTakesNoneAndFocusesAnAncestor) {
  inner->SetAcceptsMouse(false);
  outer->focusable = true;
  user.Clicks(At(35, 35)).Acts();
  EXPECT_TRUE(inner->log.empty());
  EXPECT_EQ(outer->log, (Log{"begin 25,25", "end 25,25 25,25"}));
  EXPECT_EQ(window->GetKeyFocus(), outer);
}

TEST_F(ViewInputTest, AViewThatGoesGivesUpTheFocus) {
  inner->focusable = inner->dies_when_pressed = true;
  user.Clicks(At(35, 35)).Acts();
  EXPECT_TRUE(outer->GetSubviews().IsEmpty());
  EXPECT_EQ(window->GetKeyFocus(), nullptr);

  Probe* field = Field(*outer, {0, 0, 5, 5});
  window->SetKeyFocus(field);
  // The result owns outer and the field inside it. Without it the field would be gone before its
  // window is asked for below.
  const auto removed = outer->RemoveFromParent();
  EXPECT_EQ(window->GetKeyFocus(), nullptr);
  EXPECT_EQ(field->GetWindow(), nullptr);
}

TEST_F(ViewInputTest, TheDebugClickNamesTheView) {
  inner->SetID(FourCC("OKBT"));
  std::u16string tag;
  // The tag has to be read while the button is down, because the release takes it away.
  user.PressesButton(At(35, 35), platform::kCmdKey | platform::kOptionKey | platform::kControlKey)
      .Waits(0.1)
      .Does([&] { tag = platform::HMGetDisplayedText(); })
      .ReleasesButton()
      .Acts();
  EXPECT_EQ(tag, u"OKBT(SCLView)");
  EXPECT_EQ(platform::HMGetDisplayedText(), u"");
  EXPECT_TRUE(inner->log.empty());
  EXPECT_EQ(Pixel(30, 45), platform::kWhite);
}

TEST_F(ViewInputTest, HoverFollowsAViewIntoAWindowAndAlongWithItsParent) {
  auto removed = outer->RemoveFromParent();
  // The wish is set while inner has no window, so it must take effect when the tree is added. The
  // move by 80 then puts inner at 110: (116, 37) becomes (6, 7), and its old place at (35, 35)
  // gives no entry.
  inner->SetWantsMouseMoved(true);
  root().AddSubview(std::move(removed));
  outer->MoveBy({80, 0});

  user.MovesTo(At(35, 35)).MovesTo(At(115, 35)).MovesTo(At(116, 37)).MovesTo(At(5, 5)).Acts();
  // Whether entering at (115, 35) also counts as a move is left open.
  std::erase(inner->log, "move 5,5");
  EXPECT_EQ(inner->log, (Log{"in", "move 6,7", "out"}));

  inner->log.clear();
  inner->SetWantsMouseMoved(false);
  user.MovesTo(At(115, 35)).Acts();
  EXPECT_TRUE(inner->log.empty());
}

TEST_F(ViewInputTest, MessagesStopWhereTheyAreMarkedAsHandled) {
  for (const bool refuses : {false, true}) {
    inner->refuses = refuses;
    outer->log.clear();
    SCLControlMsg climbing(nullptr, FourCC("ping"));
    SCLControlMsg pointed(nullptr, FourCC("ping"));
    EXPECT_FALSE(inner->HandleMessageInHierarchy(climbing));
    EXPECT_FALSE(root().HandleMessageAtPoint(pointed, MakePoint(35, 35)));
    // Both messages reach inner before outer, one by climbing and one by the point. Unmarked they
    // make two entries in outer, marked by inner none.
    EXPECT_EQ(outer->log.size(), refuses ? 0u : 2u);
  }
}

TEST_F(ViewInputTest, QueriesGoToTheTopmostViewThatHasAnAnswer) {
  // The cover is added after inner and lies over it. Being a plain view without a cursor, it must
  // not hide the cursors of the views below it.
  SCLView* cover = AddView(*outer, {20, 20, 10, 10});
  EXPECT_EQ(root().HitTestView(MakePoint(35, 35)), cover);

  SCLCursor* cursor = outer->SetCursor(std::make_unique<SCLCursor>())->GetCursorAt({});
  EXPECT_EQ(root().GetCursorForEvent(EventAt(35, 35)), cursor);
  cursor = inner->SetCursor(std::make_unique<SCLCursor>())->GetCursorAt({});
  EXPECT_EQ(root().GetCursorForEvent(EventAt(35, 35)), cursor);
  EXPECT_EQ(root().GetCursorForEvent(EventAt(5, 5)), nullptr);

  SCLDragMessage drag;
  outer->SetID(FourCC("text"));
  EXPECT_EQ(root().FindViewAt(At(35, 35)(), drag, FourCC("text")), outer);
  EXPECT_EQ(root().FindViewAt(At(35, 35)(), drag, FourCC("pict")), nullptr);
}

TEST_F(ViewInputTest, ToolTipsComeFromThePointOrTheNearestAncestor) {
  EXPECT_FALSE(root().FindToolTipAt(MakePoint(40, 40)));
  outer->SetToolTips(u"Short", u"Long");

  const auto inherited = root().FindToolTipAt(MakePoint(40, 40));
  ASSERT_TRUE(inherited);
  EXPECT_EQ(inherited->second_text, SCLWString(u"Long"));
  EXPECT_EQ(inherited->hot_rect, MakeRect(10, 10, 110, 70));

  const auto custom = root().FindToolTipAt(MakePoint(31, 31));
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->text, SCLWString(u"Edge"));
  EXPECT_EQ(custom->hot_rect, MakeRect(30, 30, 35, 40));
}

TEST_F(ViewInputTest, TabFollowsTheReadingOrder) {
  Probe* last = Field(root(), {0, 80, 20, 10});
  Probe* right = Field(root(), {150, 5, 20, 10});
  Field(root(), {120, 10, 20, 10})->SetVisible(false);
  outer->focusable = inner->focusable = true;

  window->SetKeyFocus(last);
  // Inner comes before its parent. Right starts 5 units higher than outer but stands beside it, so
  // it comes after; the hidden field between them is passed over, and the order starts again after
  // last.
  for (const SCLView* expected : {inner, outer, right, last}) {
    user.Types(u"\t").Acts();
    EXPECT_EQ(window->GetKeyFocus(), expected);
  }
  user.Presses(Key::kTab, platform::kShiftKey).Acts();
  EXPECT_EQ(window->GetKeyFocus(), right);
}

TEST_F(ViewInputTest, FocusLinksOverrideTheOrderAndCannotLoop) {
  Probe* first = Field(root(), {0, 0, 5, 5});
  Field(root(), {5, 0, 5, 5});
  first->SetPrevFocus(outer);
  outer->SetPrevFocus(inner);
  inner->SetPrevFocus(outer);
  window->SetKeyFocus(first);
  // Outer and inner name each other and neither takes the focus, so the walk along the links has
  // to end with a refusal instead of circling.
  EXPECT_FALSE(first->MoveKeyFocus(outer, true));

  inner->focusable = true;
  user.Types(u"\t").Acts();
  EXPECT_EQ(window->GetKeyFocus(), inner);
}

// A row of a dialog that is hidden keeps its controls in the window's chain, but Tab must not
// give the keys to a control that nobody sees.
TEST_F(ViewInputTest, FocusLinksPassOverHiddenViews) {
  Probe* first = Field(root(), {0, 0, 5, 5});
  Probe* hidden = Field(root(), {5, 0, 5, 5});
  hidden->SetVisible(false);
  outer->SetVisible(false);
  inner->focusable = true;
  Probe* last = Field(root(), {10, 0, 5, 5});
  hidden->InsertInFocusChain(first);
  inner->InsertInFocusChain(first);
  last->InsertInFocusChain(first);

  // Inner is still marked as visible but sits in a hidden parent, so only first and last are left,
  // and Tab swaps them in both directions.
  window->SetKeyFocus(first);
  user.Types(u"\t").Acts();
  EXPECT_EQ(window->GetKeyFocus(), last);
  user.Types(u"\t").Acts();
  EXPECT_EQ(window->GetKeyFocus(), first);
  user.Presses(Key::kTab, platform::kShiftKey).Acts();
  EXPECT_EQ(window->GetKeyFocus(), last);
  user.Presses(Key::kTab, platform::kShiftKey).Acts();
  EXPECT_EQ(window->GetKeyFocus(), first);
}

}  // namespace
}  // namespace test
