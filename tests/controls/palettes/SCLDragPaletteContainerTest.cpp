/*
 * Checks the container by calling it directly: moving palettes between groups, emptying a window,
 * storing and restoring, commands and the sizes of tabs. The container lists all its palettes, but
 * only the current one is a subview, so several tests count subviews next to titles. Emptying a
 * palette window hides it at once and deletes it once posted messages are handled, which is what
 * Settle is for. The dispose command deletes its window without that wait.
 */
#include <gtest/gtest.h>

#include "app/application/SCLApplication.h"
#include "controls/palettes/PaletteTest.h"
#include "foundation/object/SCLControlMsg.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using test::Restored;
using test::Stored;
using Titles = std::vector<std::u16string>;

constexpr uint32_t kVersion = 26;

class PaletteContainerTest : public test::PaletteTest {
 protected:
  // Lets the posted messages be handled.
  void Settle() { user.Acts(); }
};

TEST_F(PaletteContainerTest, TakingOutATabBeforeTheCurrentOneKeepsTheCurrentOne) {
  SCLDragPaletteContainer* from = ShowPalettes({100, 100}, {u"A", u"B", u"C"});
  SCLDragPaletteContainer* to = ShowPalettes({400, 100}, {u"X"});
  // In the middle, so that the index left as it was would name C.
  from->SelectPalette(1, false);
  // Despite the variable's name this is B, the palette at index 1. Once A is gone, B must still be
  // current, now at index 0.
  SCLDragPaletteView* c = from->GetCurrentPaletteView();

  // With false as the last argument the palette becomes current where it arrives. The next test
  // passes true, and there the target's current one stays.
  from->MovePaletteTo(0, *to, false);
  EXPECT_EQ(from->GetCurrentPaletteView(), c);
  EXPECT_EQ(c->GetParent(), from);
  EXPECT_EQ(from->GetSubviews().GetCount(), 1);
  // A's order key equals X's, so it joins after it, and is shown there.
  EXPECT_EQ(TitlesOf(*to), (Titles{u"X", u"A"}));
  EXPECT_EQ(to->GetCurrentPaletteView()->GetTitle(), SCLWString(u"A"));
  EXPECT_EQ(to->GetSubviews().GetCount(), 1);
}

TEST_F(PaletteContainerTest, APaletteJoinsInTheOrderOfItsKey) {
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"A", u"B"});
  SCLDragPaletteContainer* other = ShowPalettes({400, 100}, {u"X", u"Y", u"Z"});
  // Keys 1, 2 and 3 there; B has 2, so it goes before the first with a greater one.
  group->MovePaletteTo(1, *other, true);
  EXPECT_EQ(TitlesOf(*other), (Titles{u"X", u"Y", u"B", u"Z"}));
  EXPECT_EQ(other->GetCurrentPaletteView()->GetTitle(), SCLWString(u"X"));
  // Key 10 is greater than any other in either group, so B goes behind A when it returns.
  other->GetPaletteViews().GetItem(2)->SetOrderKey(10);
  other->MovePaletteTo(2, *group, true);
  EXPECT_EQ(TitlesOf(*group), (Titles{u"A", u"B"}));
}

TEST_F(PaletteContainerTest, MovingTheLastPaletteOutDeletesItsWindow) {
  SCLDragPaletteContainer* from = ShowPalettes({100, 100}, {u"A"});
  SCLDragPaletteContainer* to = ShowPalettes({400, 100}, {u"X"});
  const SCLWeakRef<SCLWindow> window(from->GetWindow());
  from->MovePaletteTo(0, *to, false);
  // Hidden and off the list of palette windows at once, but not deleted yet, so the weak reference
  // can still be used until Settle.
  EXPECT_FALSE(window->IsVisible());
  EXPECT_FALSE(SCLDragPaletteContainer::IsPaletteWindow(window.get()));
  Settle();
  EXPECT_FALSE(window);
  EXPECT_EQ(TitlesOf(*to), (Titles{u"X", u"A"}));
}

TEST_F(PaletteContainerTest, AWindowOfItsOwnThatIsEmptiedOnlyHides) {
  // This window belongs to the test and stands on the stack, so the container must not delete it
  // when its last palette leaves.
  SCLWindow window;
  window.Create({100, 100, 240, 76}, SCLString(), true, kWindowKindStandard,
                SCLWindowLayer::kFloating);
  auto* group =
      window.GetRootView()->AddSubview(SCLNewView<SCLDragPaletteContainer>({0, 0, 240, 76}));
  group->AddPaletteView(NewPalette(u"A"));
  SCLDragPaletteContainer* to = ShowPalettes({400, 100}, {u"X"});
  group->MovePaletteTo(0, *to, false);
  Settle();
  EXPECT_FALSE(window.IsVisible());
  // The empty group stays in the window as well.
  EXPECT_EQ(window.GetRootView()->GetSubviews().GetFirst(), group);
}

TEST_F(PaletteContainerTest, ItsStoredFormKeepsEveryTab) {
  auto group = SCLNewView<SCLDragPaletteContainer>({0, 0, 240, 76});
  // These palettes all have the key 0, and equal keys keep the order in which they were added.
  for (const char16_t* title : {u"A", u"B", u"C"}) group->AddPaletteView(NewPalette(title));
  group->SelectPalette(1, false);

  const auto read = Restored<SCLDragPaletteContainer>(Stored(group.get(), kVersion));
  ASSERT_TRUE(read);
  EXPECT_EQ(TitlesOf(*read), (Titles{u"A", u"B", u"C"}));
  EXPECT_EQ(read->GetCurrentIndex(), 1);
  // Two of the three palettes are not in the view tree, so the stored form has to carry them in
  // addition to the subviews.
  ASSERT_EQ(read->GetSubviews().GetCount(), 1);
  EXPECT_EQ(read->GetSubviews().GetFirst(), read->GetCurrentPaletteView());
  for (SCLDragPaletteView* view : read->GetPaletteViews()) {
    EXPECT_EQ(view->GetContainer(), read.get());
  }
}

TEST_F(PaletteContainerTest, ItAnswersItsCommands) {
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"A"});
  for (const OSType ignored : {SCLDragPaletteContainer::kCommandIgnoredClose,
                               SCLDragPaletteContainer::kCommandIgnoredShow}) {
    SCLControlMsg message(nullptr, ignored);
    EXPECT_TRUE(group->HandleCommand(message));
  }
  // No palette here has a menu, so the answer is false. It is an answer to a question, whereas the
  // two commands above are merely accepted.
  SCLControlMsg has_menu(nullptr, SCLDragPaletteContainer::kCommandHasPaletteMenu);
  EXPECT_FALSE(group->HandleCommand(has_menu));

  const SCLWeakRef<SCLWindow> window(group->GetWindow());
  SCLControlMsg dispose(nullptr, SCLDragPaletteContainer::kCommandDispose);
  EXPECT_TRUE(group->HandleCommand(dispose));
  // No Settle comes before this check. The group has gone with its window and must not be used any
  // more.
  EXPECT_FALSE(window);
}

TEST_F(PaletteContainerTest, TabsThatDoNotFitOverlapAndTheCurrentOneIsHitFirst) {
  SCLDragPaletteContainer* group = ShowPalettes(
      {100, 100}, {u"Swatches", u"Gradients", u"Patterns", u"Brushes", u"Layers"}, {222, 60});
  group->SelectPalette(1, false);
  const auto& views = group->GetPaletteViews();
  // The five titles need more than the 222 pixels of the bar, so the tabs slide over each other
  // instead of getting narrower.
  const SCLRect first = views.GetItem(0)->GetTabRect();
  const SCLRect second = views.GetItem(1)->GetTabRect();
  const SCLRect third = views.GetItem(2)->GetTabRect();
  EXPECT_LT(second.x, first.Right());
  EXPECT_LT(third.x, second.Right());
  EXPECT_GE(first.x, 4);
  // The widths stay those that the titles need.
  EXPECT_EQ(second.width, group->GetTabSize(1).width);
  // Just inside the left end of the current tab, where the first tab overlaps it, the hit goes to
  // the current one.
  EXPECT_EQ(group->FindTabAt({second.x + 2, 8}), 1);
  EXPECT_EQ(group->FindTabAt({third.Right() - 2, 8}), 2);
}

TEST_F(PaletteContainerTest, AFixedTabIsNarrower) {
  // The titles are equal, so that the fixed flag is all that can make the widths differ.
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"Brush", u"Brush"});
  group->GetPaletteViews().GetItem(1)->SetFixed(true);
  EXPECT_EQ(group->GetTabSize(0).width - group->GetTabSize(1).width, 8);
  EXPECT_EQ(group->GetTabSize(0).height, 15);
}

}  // namespace
