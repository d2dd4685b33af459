/*
 * Saves, damages and reads back the stored arrangement of palette windows. Most tests show
 * palettes, write the layout or build a stream by hand, read it, settle, and then look palettes up
 * by name, because reading moves them into other windows. A stream that starts with 0 goes on with
 * a version and a window count; in the oldest form the first word is the count itself. Several
 * tests write again after reading and compare the bytes, so that a small change made by reading
 * cannot add up from start to start.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLBundleResources.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/PaletteTest.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLScrap.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Screens.h"
#include "support/foundation/StreamBytes.h"

namespace {

using Titles = std::vector<std::u16string>;

// One window's groups as "title title/current", top to bottom, with "(c)" for a collapsed one.
class PaletteLayoutTest : public test::PaletteTest {
 protected:
  void Settle() { user.Acts(); }

  static SCLDragPaletteView* Find(const char16_t* name) {
    return SCLDragPaletteView::FindByName(SCLWString(name));
  }

  static SCLWindow* WindowOf(const char16_t* name) {
    // Gives null both for an unknown name and for a palette that is in no group.
    SCLDragPaletteView* view = Find(name);
    return view && view->GetContainer() ? view->GetContainer()->GetWindow() : nullptr;
  }

  static std::string Groups(const SCLWindow* window) {
    std::string text;
    for (const SCLDragPaletteContainer* group :
         SCLDragPaletteContainer::GetWindowContainers(window)) {
      if (!text.empty()) text += " | ";
      for (const SCLDragPaletteView* view : group->GetPaletteViews()) {
        // A space follows each title, so a group of One and Two with Two current reads "One Two
        // /1".
        text += view->GetTitle().ToUTF8() + " ";
      }
      text += "/" + std::to_string(group->GetCurrentIndex());
      if (group->IsCollapsed()) text += "(c)";
    }
    return text;
  }

  static std::unique_ptr<SCLStream> Written() {
    return test::StreamWrittenBy(
        [](SCLStream& stream) { SCLDragPaletteContainer::WriteLayout(stream); });
  }

  // A version 4 record of one window with one group.
  static void WriteWindow(SCLStream& stream, const SCLRect& frame,
                          const std::vector<std::pair<const char*, SCLSize>>& palettes,
                          int32_t current, int32_t version = 4, bool visible = true) {
    // The order of these writes is the format. First come the window's frame, whether it is
    // visible and its number of groups; then the group's fields, its current tab and its palettes
    // by name and size.
    stream.WriteByte(0);
    stream.WriteRect(frame);
    stream.WriteBool(visible);
    stream.WriteLong(1);
    stream.WriteRect({0, 0, frame.width, frame.height});
    stream.WriteBool(false);
    stream.WriteShort(0);
    stream.WriteByte(0);
    stream.WriteRect({0, 0, 0, 0});
    stream.WriteLong(current);
    // This is the docked flag, false for the windows made here. The test of an older layout writes
    // its record by hand because it needs true in this place.
    stream.WriteBool(false);
    // Version 3 records do not have this field. Writing it there would shift the palette count and
    // all that follows.
    if (version >= 4) stream.WriteBool(true);
    stream.WriteLong(static_cast<int32_t>(palettes.size()));
    for (const auto& [name, size] : palettes) {
      stream.WriteCString(name);
      stream.WriteSize(size);
    }
  }
};

TEST_F(PaletteLayoutTest, WindowsGroupsTabsSizesAndCollapsingComeBackAsTheyWere) {
  SCLDragPaletteContainer* tools = ShowPalettes({100, 100}, {u"One", u"Two"});
  // Makes Two current, so that index 1 has to come from the stored layout and not from a default
  // of 0.
  tools->SelectPalette(1, true);
  SCLDragPaletteContainer* stack = ShowPalettes({500, 100}, {u"Three"}, {240, 80});
  auto below = SCLDragPaletteContainer::CloneContainer({240, 76}, *like_);
  below->AddPaletteView(NewPalette(u"Four", {240, 60}, 4));
  below->SelectPalette(0, true);
  SCLDragPaletteContainer::InsertBelow(std::move(below), *stack);
  Find(u"Four")->GetContainer()->SetCollapsed(true);
  Settle();
  ASSERT_EQ(Groups(stack->GetWindow()), "Three /0 | Four /0(c)");
  const SCLRect tools_frame = tools->GetWindow()->GetFrame();
  // Written before the rearrangement below, which changes the groups, the order of tabs and a
  // position, so that reading has something to undo.
  const std::unique_ptr<SCLStream> saved = Written();

  // The user rearranges: Two joins Three, and the tools move.
  tools->MovePaletteTo(1, *stack, false);
  tools->GetWindow()->MoveTo({300, 300});
  Settle();

  SCLDragPaletteContainer::ReadLayout(*saved);
  Settle();
  EXPECT_EQ(Groups(WindowOf(u"One")), "One Two /1");
  EXPECT_EQ(WindowOf(u"One")->GetFrame(), tools_frame);
  EXPECT_TRUE(WindowOf(u"One")->IsVisible());
  EXPECT_EQ(Groups(WindowOf(u"Three")), "Three /0 | Four /0(c)");
  // Two came back from a group of another height, and its size must be the stored one again.
  EXPECT_EQ(Find(u"Two")->GetSize(), (SCLSize{240, 60}));
  EXPECT_EQ(SCLDragPaletteContainer::GetPaletteWindows().size(), 2U) << "the old windows went";

  // What it writes now is what it read.
  EXPECT_EQ(Written()->GetBytes(), saved->GetBytes());
}

// An arrangement that an application describes, as the resource compiler stores it.
TEST_F(PaletteLayoutTest, ADescribedArrangementIsReadAsTheirOwn) {
  // All four start in one window, so that the described layout has to split them over two.
  ShowPalettes({100, 100}, {u"One", u"Two", u"Three", u"Four"});
  Settle();
  SCLPaletteLayout layout;
  // A window is given as its frame, whether it is shown, and its groups. In a group the flag after
  // the frame means collapsed and the number after that is the current tab, which gives "One Two
  // /1" and "Three /0(c)" below.
  layout.windows.push_back(
      {{200, 150, 240, 76},
       true,
       {{{0, 0, 240, 76}, false, 1, false, true, {{"One", {240, 60}}, {"Two", {240, 60}}}}}});
  layout.windows.push_back({{600, 150, 240, 100},
                            true,
                            {{{0, 0, 240, 16}, true, 0, false, true, {{"Three", {240, 60}}}},
                             {{0, 16, 240, 76}, false, 0, false, true, {{"Four", {240, 60}}}}}});
  // The count is a field of its own beside the list and is set here to match it.
  layout.window_count = 2;
  const std::unique_ptr<SCLStream> stored = test::StreamWrittenBy(
      [&layout](SCLStream& stream) { SCLDragPaletteContainer::WriteLayout(stream, layout); });

  SCLDragPaletteContainer::ReadLayout(*stored);
  Settle();
  EXPECT_EQ(Groups(WindowOf(u"One")), "One Two /1");
  EXPECT_EQ(WindowOf(u"One")->GetFrame(), (SCLRect{200, 150, 240, 76}));
  EXPECT_EQ(Groups(WindowOf(u"Three")), "Three /0(c) | Four /0");
  // Only the origin is compared: the window is described as 100 high, while its groups need 16 +
  // 76 = 92.
  EXPECT_EQ(WindowOf(u"Three")->GetFrame().Origin(), (SCLPoint{600, 150}));
  EXPECT_EQ(SCLDragPaletteContainer::GetPaletteWindows().size(), 2U);
}

// Read back twice, as at two starts, so that a change that the reading makes shows.
TEST_F(PaletteLayoutTest, ACollapsedTopGroupAndDockedGroupsComeBackAsTheyWereStartAfterStart) {
  SCLDragPaletteContainer* stack = ShowPalettes({300, 400}, {u"Layers"}, {240, 96});
  auto below = SCLDragPaletteContainer::CloneContainer({240, 76}, *like_);
  below->AddPaletteView(NewPalette(u"Info", {240, 60}, 4));
  below->SelectPalette(0, true);
  SCLDragPaletteContainer::InsertBelow(std::move(below), *stack);
  // The upper group is the one collapsed here; the first layout test collapses the lower one.
  stack->SetCollapsed(true);
  // One docked at each side: at the left slid in, at the right slid out.
  SCLDragPaletteContainer* left = ShowPalettes({300, 100}, {u"Colour"});
  left->SetDocked(true, SCLDragPaletteContainer::Side::kLeft);
  left->GetWindow()->MoveTo({0, 520});
  SCLDragPaletteContainer* right = ShowPalettes({300, 100}, {u"Brush"}, {240, 80});
  right->SetDocked(true, SCLDragPaletteContainer::Side::kRight);
  right->GetWindow()->MoveTo({1280 - 16, 200});
  right->Slide(false);
  Settle();
  ASSERT_EQ(Groups(stack->GetWindow()), "Layers /0(c) | Info /0");
  ASSERT_TRUE(right->IsSlidOut());
  // Reading makes windows anew and their order in the list may differ, so the frames are sorted by
  // position before they are compared.
  const auto frames = [] {
    std::vector<SCLRect> all;
    for (const SCLWindow* window : SCLDragPaletteContainer::GetPaletteWindows()) {
      all.push_back(window->GetFrame());
    }
    std::ranges::sort(all, {}, [](const SCLRect& frame) { return std::pair{frame.x, frame.y}; });
    return all;
  };
  const std::vector<SCLRect> shown = frames();
  const std::unique_ptr<SCLStream> saved = Written();

  for (int start = 1; start <= 2; ++start) {
    // Writes the present state and not the one saved first, so the second pass starts from what
    // the first one made. A drift of one pixel per start would show in the frames or in the bytes.
    SCLDragPaletteContainer::ReadLayout(*Written());
    Settle();
    EXPECT_EQ(Groups(WindowOf(u"Layers")), "Layers /0(c) | Info /0") << start;
    EXPECT_EQ(frames(), shown) << start;
    const SCLDragPaletteContainer* colour = Find(u"Colour")->GetContainer();
    EXPECT_TRUE(colour->IsDocked() && !colour->IsSlidOut()) << start;
    // Side and slid state are checked apart from the frames, because the layout has to bring back
    // both.
    EXPECT_EQ(colour->GetDockSide(), SCLDragPaletteContainer::Side::kLeft) << start;
    const SCLDragPaletteContainer* brush = Find(u"Brush")->GetContainer();
    EXPECT_TRUE(brush->IsDocked() && brush->IsSlidOut()) << start;
    EXPECT_EQ(Written()->GetBytes(), saved->GetBytes()) << start;
  }
}

TEST_F(PaletteLayoutTest, ADamagedLayoutStopsAtTheCutAndBoundsWhatItReads) {
  ShowPalettes({100, 100}, {u"One", u"Two"});
  ShowPalettes({500, 100}, {u"Three"});
  Settle();
  // A record cut short ends the layout, and so does a name whose length runs past the data, even
  // where the bytes that are there name a palette.
  for (size_t cut = 0; cut < 2; ++cut) {
    SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([cut](SCLStream& stream) {
      stream.WriteLong(0);
      stream.WriteLong(4);
      // Claims a million windows where there are at most two. Reading has to stop at the end of
      // the data instead of trusting the count.
      stream.WriteLong(1000000);
      // A negative tab index is the first; an unknown name is passed over.
      WriteWindow(stream, {200, 200, 240, 76}, {{"Gone", {240, 60}}, {"Two", {240, 60}}}, -5);
      // The first case ends right after the group's frame, so the second window has neither a
      // current tab nor palettes.
      if (cut == 0) {
        stream.WriteByte(0);
        stream.WriteRect({600, 200, 240, 76});
        stream.WriteBool(true);
        stream.WriteLong(1);
        stream.WriteRect({0, 0, 240, 76});
        return;
      }
      WriteWindow(stream, {600, 200, 240, 76}, {{"One", {240, 60}}}, 0);
      // The name's length, as if it went on.
      const std::string written(stream.GetBytes());
      // The name's length is the four bytes before its letters. With 100 there the name runs past
      // the end, although the letters that are there still spell One.
      stream.SetPosition(static_cast<int32_t>(written.rfind("One") - 4));
      stream.WriteLong(100);
      // Cut in its size, where the palette's record would still seem whole.
      stream.SetSize(static_cast<int32_t>(written.rfind("One") + 4 + 5));
    }));
    Settle();
    // The record before the cut is used: Gone is passed over, so Two is the only tab, and the
    // index of -5 becomes 0.
    EXPECT_EQ(Groups(WindowOf(u"Two")), "Two /0") << cut;
    EXPECT_EQ(WindowOf(u"Two")->GetFrame().Origin(), (SCLPoint{200, 200})) << cut;
    // Palettes that it does not name are hidden with their windows.
    EXPECT_FALSE(WindowOf(u"One")->IsVisible()) << cut;
    // Hidden and not deleted: the palettes can still be found by name and keep a window.
    EXPECT_FALSE(WindowOf(u"Three")->IsVisible()) << cut;
  }

  // A layout of the single word 0, as one without windows is written, changes nothing.
  SCLDragPaletteContainer::ReadLayout(
      *test::StreamWrittenBy([](SCLStream& stream) { stream.WriteLong(0); }));
  // Unlike the cut layouts, which hide the palettes they leave out, an empty one leaves even the
  // shown windows alone.
  EXPECT_EQ(Groups(WindowOf(u"Two")), "Two /0");
  EXPECT_TRUE(WindowOf(u"Two")->IsVisible());
}

TEST_F(PaletteLayoutTest, OffTheScreenAWindowComesBelowTheMenuBarAndSizesKeepTheirLimits) {
  ShowPalettes({100, 100}, {u"One"});
  Settle();
  SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([](SCLStream& stream) {
    stream.WriteLong(0);
    stream.WriteLong(4);
    stream.WriteLong(1);
    // The window lies far beyond the screen of 1280 x 800, and the palette is stored as 20 x 10,
    // below the least size of 100 x 40 that NewPalette sets.
    WriteWindow(stream, {5000, 4000, 240, 76}, {{"One", {20, 10}}}, 0);
  }));
  Settle();
  const float below_menu_bar = static_cast<float>(platform::GetMBarHeight()) + 30;
  EXPECT_EQ(WindowOf(u"One")->GetFrame().Origin(), (SCLPoint{10, below_menu_bar}));
  EXPECT_GE(Find(u"One")->GetSize().height, 40) << "not below its least size";
  EXPECT_GE(Find(u"One")->GetSize().width, 100);

  // The oldest form has one group to a window.
  SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([](SCLStream& stream) {
    // A first word other than 0 is the number of windows. After it come the frame, visibility,
    // current tab, palette count and palettes, without a version or fields of a group.
    stream.WriteLong(1);
    stream.WriteRect({300, 300, 240, 76});
    stream.WriteBool(true);
    stream.WriteLong(0);
    stream.WriteLong(1);
    stream.WriteCString("One");
    stream.WriteSize({20, 10});
  }));
  Settle();
  EXPECT_EQ(WindowOf(u"One")->GetFrame().Origin(), (SCLPoint{300, 300}));
  EXPECT_EQ(Groups(WindowOf(u"One")), "One /0");
  EXPECT_TRUE(WindowOf(u"One")->IsVisible());

  // Found by the fuzzer: a damaged layout asked for a window of gigabytes. None is larger than
  // the desktop.
  SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([](SCLStream& stream) {
    stream.WriteLong(0);
    stream.WriteLong(4);
    stream.WriteLong(1);
    // Both the window's width and the palette's height are far too large, since each of them could
    // ask for the memory.
    WriteWindow(stream, {100, 100, 1e9f, 76}, {{"One", {240, 3e8f}}}, 0);
  }));
  Settle();
  EXPECT_LE(WindowOf(u"One")->GetFrame().width, 1280);
  EXPECT_LE(Find(u"One")->GetSize().height, 1280);
}

// Found by the fuzzer: a window of half a pixel left its group wider than the window, so that the
// layout it wrote read back otherwise.
TEST_F(PaletteLayoutTest, PartsOfPixelsAreReadAsWholeOnesAndWhatIsWrittenReadsBackAlike) {
  ShowPalettes({100, 100}, {u"One"});
  ShowPalettes({500, 100}, {u"Three"});
  Settle();
  for (const int32_t version : {1, 4}) {
    SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([version](SCLStream& stream) {
      // The oldest form has no group record, so WriteWindow cannot make it and the fields are
      // written one by one.
      if (version == 1) {
        stream.WriteLong(1);
        // Half a pixel of width is the hard case: the window and the group within it have to come
        // to the same whole width.
        stream.WriteRect({300.25f, 300, 0.5f, 76});
        stream.WriteBool(true);
        stream.WriteLong(0);
        stream.WriteLong(2);
        for (const char* name : {"Gone", "Three"}) {
          stream.WriteCString(name);
          stream.WriteSize({222.5f, 60.4f});
        }
        return;
      }
      stream.WriteLong(0);
      stream.WriteLong(4);
      stream.WriteLong(1);
      WriteWindow(stream, {300.25f, 300, 240.5f, 76}, {{"Three", {222.5f, 60.4f}}}, 0);
    }));
    Settle();
    // Taken after the first reading, when the values have been rounded. From here on reading and
    // writing must change nothing.
    const std::unique_ptr<SCLStream> written = Written();
    const SCLDragPaletteContainer* group = Find(u"Three")->GetContainer();
    for (const float value : {group->GetFrame().width, Find(u"Three")->GetSize().width,
                              Find(u"Three")->GetSize().height, WindowOf(u"Three")->GetFrame().x}) {
      EXPECT_EQ(value, std::round(value)) << version;
    }
    SCLDragPaletteContainer::ReadLayout(*Written());
    Settle();
    EXPECT_EQ(Written()->GetBytes(), written->GetBytes()) << version;
  }
}

// Found by the fuzzer: a lower group stored away from the left edge widened its window by as much
// at every start.
TEST_F(PaletteLayoutTest, TheGroupsOfAWindowStandAtItsLeftEdgeStartAfterStart) {
  ShowPalettes({100, 100}, {u"Three", u"Four"});
  Settle();
  SCLPaletteLayout layout;
  // The heights fit, 16 + 76 = 92, so the one odd value is the lower group's x of 2.
  layout.windows.push_back({{600, 150, 240, 92},
                            true,
                            {{{0, 0, 240, 16}, true, 0, false, true, {{"Three", {240, 60}}}},
                             {{2, 16, 240, 76}, false, 0, false, true, {{"Four", {240, 60}}}}}});
  layout.window_count = 1;
  SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy(
      [&layout](SCLStream& stream) { SCLDragPaletteContainer::WriteLayout(stream, layout); }));
  Settle();
  EXPECT_EQ(Find(u"Four")->GetContainer()->GetFrame().x, 0);
  // The frame after the first reading is the measure. If the 2 pixels were kept, the window would
  // get wider by 2 at each of the starts below.
  const SCLRect frame = WindowOf(u"Four")->GetFrame();
  for (int start = 1; start <= 2; ++start) {
    SCLDragPaletteContainer::ReadLayout(*Written());
    Settle();
    EXPECT_EQ(WindowOf(u"Four")->GetFrame(), frame) << start;
  }
}

TEST_F(PaletteLayoutTest, ADockedGroupOfAnOlderLayoutDocksAtTheRightEdgeAndStaysSlidIn) {
  ShowPalettes({100, 100}, {u"One"});
  Settle();
  const SCLRect screen = app().GetMainScreenBounds();
  const float edge = screen.x + screen.width;
  SCLDragPaletteContainer::ReadLayout(*test::StreamWrittenBy([&](SCLStream& stream) {
    stream.WriteLong(0);
    // Version 3, the last one without the field that version 4 adds after the docked flag. With no
    // side in the record, the group is expected at the right.
    stream.WriteLong(3);
    stream.WriteLong(1);
    stream.WriteByte(0);
    // Slid in, it was as wide as its strip.
    stream.WriteRect({edge - 16, 200, 16, 200});
    stream.WriteBool(true);
    stream.WriteLong(1);
    // The group is 256 wide, which is 240 for the palette and 16 for the strip, although the
    // window shows only the strip.
    stream.WriteRect({0, 0, 256, 60});
    stream.WriteBool(false);
    stream.WriteShort(0);
    stream.WriteByte(0);
    stream.WriteRect({0, 0, 0, 0});
    stream.WriteLong(0);
    stream.WriteBool(true);
    stream.WriteLong(1);
    stream.WriteCString("One");
    stream.WriteSize({240, 60});
  }));
  Settle();
  const SCLDragPaletteContainer* group = Find(u"One")->GetContainer();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(group->IsDocked());
  EXPECT_EQ(group->GetDockSide(), SCLDragPaletteContainer::Side::kRight);
  // The group is much wider than its window, and this must not be taken for a group that is slid
  // out.
  EXPECT_FALSE(group->IsSlidOut());
  const SCLRect frame = group->GetWindow()->GetFrame();
  EXPECT_EQ(frame.width, 16);
  EXPECT_EQ(frame.x + frame.width, edge);
}

TEST_F(PaletteLayoutTest, RealigningMovesPaletteWindowsToTheRightEdge) {
  SCLWindow* left = ShowPalettes({100, 100}, {u"One"})->GetWindow();
  SCLWindow* beyond = ShowPalettes({1200, 300}, {u"Two"})->GetWindow();
  SCLWindow* hidden = ShowPalettes({200, 500}, {u"Three"})->GetWindow();
  hidden->Hide();
  const SCLRect screen = app().GetMainScreenBounds();
  // Two places are expected. A shown window that lies within the screen goes right up to the edge,
  // while one that reaches past it, here to 1200 + 240 = 1440, ends 5 pixels before it.
  const float right = screen.x + screen.width - 5;
  SCLDragPaletteContainer::RealignPaletteWindows();
  EXPECT_EQ(left->GetFrame().x + left->GetFrame().width, right + 5);
  EXPECT_EQ(beyond->GetFrame().x + beyond->GetFrame().width, right);
  EXPECT_EQ(hidden->GetFrame().x, 200) << "a hidden window left of the edge stays";
}

// The application ships a layout; a group that one of its windows describes gets a window of its
// own at the right edge as well.
TEST_F(PaletteLayoutTest, ResetBringsTheShippedLayoutToTheRightEdge) {
  ShowPalettes({100, 100}, {u"One"});
  ShowPalettes({150, 500}, {u"Two"});
  // An ordinary floating window with a group in it, not one from CreatePaletteWindow, so it is not
  // in the list of palette windows.
  SCLWindow described;
  described.Create({400, 300, 240, 76}, SCLString("Extras"), false, kWindowKindStandard,
                   SCLWindowLayer::kFloating);
  auto extras = SCLNewView<SCLDragPaletteContainer>({0, 0, 240, 76});
  extras->AddPaletteView(NewPalette(u"Three"));
  described.GetRootView()->AddSubview(std::move(extras));
  const std::unique_ptr<SCLStream> shipped = test::StreamWrittenBy([](SCLStream& stream) {
    stream.WriteLong(0);
    stream.WriteLong(4);
    stream.WriteLong(2);
    WriteWindow(stream, {300, 200, 240, 76}, {{"One", {240, 60}}}, 0);
    // Two is stored as hidden, to show that reset moves only the shown window to the edge.
    WriteWindow(stream, {200, 400, 240, 76}, {{"Two", {240, 60}}}, 0, 4, false);
  });
  SCLBundleResources resources(
      test::MakeBundle("Shipped", {{FourCC("DRGp"), 128, std::string(shipped->GetBytes())}}));
  // The bundle serves as the source of resources while this scope lasts, so reset finds the
  // shipped layout in it.
  const SCLBundleResources::Scope in_use(resources);
  // Palettes that Control-Tab hid come back with it.
  const SCLWindow* one_before = WindowOf(u"One");
  SCLWindowMenu& menu = *SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu());
  menu.AddPalette(Find(u"One"), 0, SCLWindowMenu::kOwnID);
  menu.ToggleFloatingWindows();
  // Makes sure that One really is hidden by the toggle, or its return below would prove nothing.
  ASSERT_TRUE(SCLWindowMenu::HasHiddenWindow(one_before));

  SCLDragPaletteContainer::ResetLayout();
  Settle();
  const SCLRect screen = app().GetMainScreenBounds();
  const float edge = screen.x + screen.width;
  const SCLRect one = WindowOf(u"One")->GetFrame();
  EXPECT_TRUE(WindowOf(u"One")->IsVisible());
  EXPECT_EQ(one.x + one.width, edge) << "shown, it moves to the edge";
  EXPECT_EQ(one.y, 200);
  EXPECT_FALSE(WindowOf(u"Two")->IsVisible());
  EXPECT_EQ(WindowOf(u"Two")->GetFrame().x, 200) << "hidden, it stays";
  SCLWindow* three = WindowOf(u"Three");
  ASSERT_TRUE(SCLDragPaletteContainer::IsPaletteWindow(three));
  // Three is not in the shipped layout. It gets a new palette window that ends 5 pixels before the
  // edge and takes its height on the screen and its title from the described one.
  EXPECT_EQ(three->GetFrame().x + three->GetFrame().width, edge - 5);
  EXPECT_EQ(three->GetFrame().y, 300);
  EXPECT_EQ(three->GetTitle().ToUTF8(), "Extras");
  // If the menu still held One as hidden, this toggle would show it. That it hides One shows that
  // reset cleared the earlier state.
  menu.ToggleFloatingWindows();
  EXPECT_FALSE(WindowOf(u"One")->IsVisible()) << "the next Control-Tab hides again";
  // The window menu is shared and was given a palette of this test, so it is disposed of before
  // the test ends.
  SCLMenu::DisposeSharedMenus();
}

TEST_F(PaletteLayoutTest, ControlShiftCapsLockClickCopiesTheLayoutAsText) {
  SCLDragPaletteContainer* group = ShowPalettes({100, 100}, {u"One", u"Two"});
  // Empties the scrap first, so that text found later can only come from the click.
  SCLScrap::ClearScrap();
  // The click goes to the tab that is not current. An ordinary click there would change the index
  // to 1, so an index of 0 shows that the click was used up.
  user.Clicks(OnTab(*group, 1), platform::kControlKey | platform::kShiftKey | platform::kAlphaLock);
  user.Acts();
  EXPECT_EQ(group->GetCurrentIndex(), 0) << "the click does nothing else";
  const std::unique_ptr<SCLStream> copied = SCLScrap::GetScrapStream(FourCC("TEXT"));
  ASSERT_NE(copied, nullptr);
  // The text on the scrap is the layout's own bytes, the same as WriteLayout gives, and not a
  // readable description.
  EXPECT_EQ(copied->GetBytes(), Written()->GetBytes());
}

}  // namespace
