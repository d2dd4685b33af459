/*
 * Clicks and drags on a group of radio buttons and on a segmented bar, then checks the selection,
 * the visible segments and the number of commands sent. The buttons have a list as their target;
 * it keeps the selection and sends its own command on to the test's target. What a bar shows is
 * read as a short string, so a scroll can be checked in one comparison.
 */
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "controls/cells/SCLRadioList.h"
#include "foundation/system/SCLDragMessage.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

class SCLRadioTest : public ControlsTest {
 protected:
  // The segments are titled "A", "B" and so on.
  SCLRadioButtonBar* AddBar(float width, float height, int count) {
    SCLRadioButtonBar* bar = Add(SCLNewView<SCLRadioButtonBar>({0, 0, width, height}));
    for (int i = 0; i < count; ++i) {
      bar->AddSegment(SCLNew<SCLPicture>(), SCLWString(std::u16string(1, u'A' + i)));
    }
    bar->Layout();
    return bar;
  }

  // Probes for an arrow 2 pixels in from each end and puts the first letters of the visible
  // segments between them. "<BCDE>" is a bar scrolled by one, with more on both sides.
  static std::string Shown(const SCLRadioButtonBar& bar) {
    using Arrow = SCLRadioButtonBar::Arrow;
    std::string shown = bar.FindArrowAt({2, 10}) == Arrow::kLeft ? "<" : "";
    for (const auto& segment : bar.GetSegments()) {
      if (segment.visible) shown += static_cast<char>(segment.title.GetCharAt(0));
    }
    return shown + (bar.FindArrowAt({bar.GetSize().width - 2, 10}) == Arrow::kRight ? ">" : "");
  }
};

TEST_F(SCLRadioTest, AListKeepsOneButtonSelectedAndFindsItAfterReading) {
  const auto list = SCLNew<SCLRadioList>();
  list->SetTarget(&target);
  list->SetCommand(kTestCommand);
  SCLView* group = window->GetRootView()->AddSubview(SCLNewView({0, 0, 100, 100}));
  for (const float y : {0.f, 20.f, 40.f}) {
    auto button = std::make_unique<SCLButton>();
    button->InitRadioButton({0, y, 80, 18});
    button->SetTarget(list.get());
    button->SetCommand(kCommandRadioButton);
    list->GetButtons().Add(group->AddSubview(std::move(button)));
  }
  // The first click falls on the top button, the other two on the third. Clicking a selected
  // button sends a command again but does not deselect it, hence 3 commands.
  user.Clicks(At(8, 8)).Clicks(At(8, 48)).Clicks(At(8, 48)).Acts();
  EXPECT_EQ(target.commands.size(), 3u);
  EXPECT_FALSE(list->GetButtons().GetItem(0)->IsSelected());
  EXPECT_TRUE(list->GetButtons().GetItem(2)->IsSelected());

  list->SetTarget(nullptr);
  const auto read_group = Restored<SCLView>(Stored(group->RemoveFromParent().get(), 26));
  // The list is no subview of the group: it came through the stream as the target of the buttons,
  // so the test takes ownership of it.
  const std::unique_ptr<SCLRadioList> read(
      SCLCast<SCLRadioList>(SCLCast<SCLButton>(read_group->GetSubviews().GetFirst())->GetTarget()));
  EXPECT_EQ(read->GetSelectedIndex(), 2);
  EXPECT_EQ(read->GetCommand(), kTestCommand);
  // A radio command that comes from no button clears the selection.
  SendControlMessageNoFlag(nullptr, read.get(), kCommandRadioButton);
  EXPECT_EQ(read->GetSelectedIndex(), -1);
  EXPECT_FALSE(read->GetButtons().GetItem(2)->IsSelected());
}

TEST_F(SCLRadioTest, ArrowsScrollTheBarAndOnlyAReleaseInsideSelects) {
  SCLRadioButtonBar* bar = AddBar(200, 40, 10);
  EXPECT_EQ(Shown(*bar), "ABCD>");
  user.Clicks(At(190, 20)).Acts();
  EXPECT_EQ(Shown(*bar), "<BCDE>");
  // After the scroll B lies at x 30 and C at x 70. The press on B released over C selects nothing;
  // the click then selects C, index 2, with the one command.
  user.Drags(At(30, 20), At(70, 20)).Clicks(At(70, 20)).Acts();
  EXPECT_EQ(bar->GetSelectedIndex(), 2);
  EXPECT_EQ(target.commands.size(), 1u);
  bar->SelectSegment(9);
  EXPECT_EQ(Shown(*bar), "<GHIJ");
  bar->SelectSegment(0);
  EXPECT_EQ(Shown(*bar), "ABCD>");
}

TEST_F(SCLRadioTest, ASegmentThatEndsOnTheLimitShowsAndANarrowBarStopsScrolling) {
  EXPECT_EQ(Shown(*AddBar(116, 40, 3)), "ABC");
  // 36 pixels leave no room for a segment beside the arrows, and bringing the last one into view
  // must still come to an end.
  SCLRadioButtonBar* narrow = AddBar(36, 40, 3);
  narrow->SelectSegment(2);
  EXPECT_EQ(Shown(*narrow), "<>");
  narrow->ResizeTo({100, 40});
  EXPECT_EQ(Shown(*narrow), "<C");
}

TEST_F(SCLRadioTest, ALowBarChoosesFromAMenu) {
  SCLRadioButtonBar* bar = AddBar(30, 22, 3);
  // The button is 20 pixels high; a press under it opens the menu too.
  user.Clicks(At(10, 21)).Does([] {
    EXPECT_EQ(GetOpenMenuItems(), (std::vector<std::string>{"*A", "B", "C"}));
  });
  // The menu is left once by a choice and once by Escape, which adds no command.
  user.ChoosesFromMenu({u"C"}).Clicks(At(10, 10)).Presses(Key::kEscape).Acts();
  EXPECT_EQ(Shown(*bar), "C");
  EXPECT_EQ(target.commands.size(), 1u);
  EXPECT_EQ(bar->GetCustomToolTip({10, 10})->text, u"Draggable C Objects");
}

TEST_F(SCLRadioTest, ADragThatRestsSelectsOrScrolls) {
  SCLRadioButtonBar* bar = AddBar(200, 40, 10);
  // A rest is seen by two calls of DragWithin at one place with the time passing between them.
  const auto hover = [&](float x, double seconds) {
    SCLDragMessage drag;
    drag.SetMouse(bar->LocalToGlobal({x, 20}));
    bar->DragWithin(drag);
    user.Waits(seconds).Acts();
    bar->DragWithin(drag);
  };
  // A tenth of a second is too short to select. Two seconds over C select it, and a second rest
  // there sends no further command.
  hover(50, 0.1);
  hover(90, 2);
  hover(90, 2);
  EXPECT_EQ(bar->GetSelectedIndex(), 2);
  EXPECT_EQ(target.commands.size(), 1u);
  hover(190, 2);
  EXPECT_EQ(Shown(*bar), "<BCDE>");
}

}  // namespace
}  // namespace test
