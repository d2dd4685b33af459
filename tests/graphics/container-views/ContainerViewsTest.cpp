/*
 * Checks the views that hold other views, namely scroll, split, grid, picture, box and tab views,
 * and the dragging of a line between views. Show puts a view at the top level of the test window,
 * after which tests compare frames, pixels or the areas that a Probe was asked to draw. The steps
 * given to user queue up and run at Acts; a Does step runs among them, which lets a test look at
 * the screen while a button is still down. Stream tests store a view in a chosen version and
 * inspect the copy.
 */
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLDragMessage.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/container-views/SCLGridView.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "graphics/container-views/SCLLineDraggerCarbonUtils.h"
#include "graphics/container-views/SCLPictureView.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLScrollView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "graphics/draw/SCLPixMap.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using test::Restored;
using test::Stored;

constexpr uint32_t kVersion = 25;

// Paints a diagonal, so that misplaced pixels show, and notes the areas that it is asked for.
struct Probe : SCLView {
  void Draw(const SCLRect& area) override {
    SCLView::Draw(area);
    SCLDraw::GetCurrent()->DrawLine({0, 0}, {400, 400});
    areas.push_back(area);
    // The clip is what limits the pixels that really change, and it is in the port's coordinates,
    // while areas holds rectangles in the view's own.
    const platform::ScopedRgn clip;
    platform::GetClip(clip);
    platform::UnionRgn(painted, clip, painted);
  }
  std::vector<SCLRect> areas;
  platform::ScopedRgn painted;
};

class ContainerTest : public test::ControlsTest {
 protected:
  // The root view owns the new view. The pointer stays good for as long as the window keeps it.
  template <typename View>
  View* Show(const SCLRect& frame = {0, 0, 200, 100}) {
    View* view = window->GetRootView()->AddSubview(SCLNewView<View>(frame));
    view->Redraw();
    return view;
  }

  // Pixels that partial drawing left wrong are put right by a full redraw, so the two pictures
  // then differ. The frame is used as a place in the window, so the view has to lie directly in
  // the root view.
  void ExpectNothingStale(SCLView& view) {
    const std::vector<uint32_t> before = Picture(view.GetFrame());
    view.Redraw();
    EXPECT_TRUE(before == Picture(view.GetFrame()));
  }

  // Two rows: "Rider 1" and "B", then "C" and "D", which has no page.
  SCLRiderView* ShowTabs() {
    // A new tab view starts with one row and one tab, "Rider 1", so "B" becomes the second tab.
    auto* tabs = Show<SCLRiderView>({0, 0, 300, 200});
    tabs->AddTab(0, u"B");
    tabs->AddRow();
    tabs->AddTab(1, u"C");
    tabs->AddTab(1, u"D", nullptr, SCLTabKind::kWithoutPage);
    tabs->Redraw();
    return tabs;
  }

  // The rectangle of a tab is relative to its view. It serves as a place in the window because the
  // view sits at 0, 0.
  test::Place On(const SCLRiderView::Tab* tab) {
    return At(Truncate(tab->rect.x) + 5, Truncate(tab->rect.y) + 8);
  }
};

TEST_F(ContainerTest, ScrollingDrawsOnlyWhatIsUncovered) {
  auto* scroll = Show<SCLScrollView>();
  // The bars are 16 thick. The content starts at 1 and is 183 wide, so it ends at 184, where the
  // vertical bar begins.
  EXPECT_EQ(scroll->GetContentView()->GetFrame(), (SCLRect{1, 1, 183, 83}));
  EXPECT_EQ(scroll->GetHorizontalBar()->GetFrame(), (SCLRect{0, 84, 185, 16}));
  EXPECT_EQ(scroll->GetVerticalBar()->GetFrame(), (SCLRect{184, 0, 16, 85}));
  EXPECT_FALSE(scroll->GetVerticalBar()->IsEnabled());

  scroll->SetDocumentView(SCLNewView<Probe>({5, 5, 400, 400}));
  auto* document = static_cast<Probe*>(scroll->GetDocumentView());
  user.Acts();
  document->areas.clear();
  scroll->ScrollTo({0, -10});
  // The content view shows 83 rows, first 0 to 83 and then 10 to 93 of the document, so just the
  // strip from 83 to 93 is new. A single strip also means that the document had been moved to 0, 0
  // from its own 5, 5.
  EXPECT_EQ(document->areas, (std::vector<SCLRect>{{0, 83, 183, 10}}));
  ExpectNothingStale(*scroll);

  scroll->UpdateScrollBars();
  user.Scrolls(At(50, 50), -1).Acts();
  EXPECT_LT(document->GetFrame().y, -10);
}

TEST_F(ContainerTest, TheDocumentFollowsBarsGridMouseAndSize) {
  auto* scroll = Show<SCLScrollView>();
  scroll->SetDocumentView(SCLNewView({0, 0, 400, 50}));
  const auto x = [&] { return scroll->GetDocumentView()->GetFrame().x; };
  EXPECT_FALSE(scroll->GetVerticalBar()->IsEnabled());
  // The bar shows the part of the document in view, 183 of 400. The document is only 50 high, so
  // the vertical bar has nothing to do.
  EXPECT_FLOAT_EQ(scroll->GetHorizontalBar()->GetVisibleSize(), 183.0f / 400);

  scroll->GetHorizontalBar()->SetFloatValue(1);
  scroll->GetHorizontalBar()->SendCommand();
  // The far end of the bar is 400 - 183 = 217 pixels of hidden document.
  EXPECT_EQ(x(), -217);
  scroll->AutoScroll({.v = 10, .h = -4}, true, true);
  // The point at -4 is 5 pixels left of the content, which starts at 1, and the document follows
  // by those 5.
  EXPECT_EQ(x(), -212);
  scroll->ResizeTo({300, 100});
  // The content is now 283 wide, so 400 - 283 = 117 is as far as the document can go, and the
  // resize pulls it back.
  EXPECT_EQ(x(), -117);
  scroll->SetGrid(10, 0);
  scroll->ScrollTo({-57, 0});
  // -57 goes to the grid step nearer zero, not to -60.
  EXPECT_EQ(x(), -50);
}

TEST_F(ContainerTest, TheFirstStoredFormHasNoLineStepsOfItsOwn) {
  const auto scroll = SCLNewView<SCLScrollView>({0, 0, 200, 100});
  scroll->SetGrid(4, 4);
  const auto copy = Restored<SCLScrollView>(Stored(scroll.get(), 0));
  // Version 0 does not bring back the grid of 4, so the copy has a grid of 1 and steps of 10.
  EXPECT_EQ(copy->GetLineSteps(), (SCLPoint{10, 10}));
  EXPECT_EQ(copy->GetGrid().horizontal, 1);
  EXPECT_FALSE(copy->AcceptsMouse());

  // The bars step by 30 of the 217 and 217 pixels that the content view does not show.
  scroll->SetDocumentView(SCLNewView({0, 0, 400, 300}));
  const auto [x, y] = Restored<SCLScrollView>(Stored(scroll.get(), 0))->GetLineSteps();
  // The step of the bar is a share of the hidden pixels and is applied to the whole document:
  // about 55.3 across and 41.5 down.
  EXPECT_FLOAT_EQ(x, 30.0f / 217 * 400);
  EXPECT_FLOAT_EQ(y, 30.0f / 217 * 300);
}

TEST_F(ContainerTest, TheDividerSlidesPixelsAndStopsAtTheMinimums) {
  auto* split = Show<SCLSplitView>();
  // The divider is 8 wide and centred, from 96 to 104. Each pane keeps 1 pixel clear of the outer
  // edge.
  EXPECT_EQ(split->GetFirstPane()->GetFrame(), (SCLRect{1, 1, 95, 98}));
  EXPECT_EQ(split->GetSecondPane()->GetFrame(), (SCLRect{104, 1, 95, 98}));
  split->GetFirstPane()->AddSubview(SCLNewView<Probe>({0, 0, 200, 98}));
  auto* probe = split->GetSecondPane()->AddSubview(SCLNewView<Probe>({0, 0, 200, 98}));
  split->Redraw();

  // Emptied once the button is down, so that painted collects what the drag itself causes.
  user.PressesButton(At(100, 50)).Waits(0.1).Does([&] { platform::SetEmptyRgn(probe->painted); });
  user.MovesTo(At(90, 50)).Waits(0.1).Does([&] {
    // A move of 10 to the left takes the divider from 96 to 86. The second pane slides along, so
    // the strip at its right end is painted while the middle from 100 to 180 is moved as it is.
    EXPECT_EQ(split->GetDividerRect().x, 86);
    EXPECT_TRUE(platform::PtInRgn({.v = 50, .h = 190}, probe->painted));
    EXPECT_FALSE(platform::RectInRgn(SCLRect{100, 0, 80, 100}.ToQDRect(), probe->painted));
  });
  user.MovesTo(At(0, 50)).Waits(0.1).ReleasesButton().Acts();
  EXPECT_EQ(split->GetDividerRect().x, 17);
  // The first drag grabs the divider at 17 to 25 and pushes it until 200 - 176 - 8 = 16 pixels are
  // left. The second starts at 50, away from the divider, and must not move it.
  user.Drags(At(20, 50), At(290, 50)).Waits(1).Drags(At(50, 50), At(10, 50)).Acts();
  EXPECT_EQ(split->GetDividerRect().x, 176);
}

TEST_F(ContainerTest, ASplitViewSharesOutAChangeOfSize) {
  using enum SCLSplitResizeMode;
  // At 50 percent the divider starts at 100. The extra 100 pixels go to the first pane, to the
  // second or half to each, which gives 200, 100 and 150.
  for (const auto& [mode, x] : {std::pair{kFirst, 200}, {kSecond, 100}, {kProportional, 150}}) {
    const auto split = SCLNewView<SCLSplitView>({0, 0, 200, 100});
    split->SetDividerPercent(50);
    split->SetResizeMode(mode);
    split->ResizeTo({300, 100});
    EXPECT_EQ(split->GetDividerRect().x, x);
  }
  const auto split = SCLNewView<SCLSplitView>({});
  // A view of no size has to give a percentage without dividing by its width.
  EXPECT_EQ(split->GetDividerPercent(), 0);
  split->SetDividerPercent(0);
  split->ResizeTo({200, 100});
  // 0 percent would put the divider at 0, but the minimum of the first pane holds it at 16.
  EXPECT_EQ(split->GetDividerRect().x, 16);
  SendControlMessageNoFlag(nullptr, split.get(), kCommandToggleSplitAxis);
  // Turning the axis centres the divider again: (100 - 8) / 2 = 46.
  EXPECT_EQ(split->GetDividerRect(), (SCLRect{0, 46, 200, 8}));
  EXPECT_NE(split->GetCursorAt({10, 48}), nullptr);
  split->ShowPanes(false, true);
  EXPECT_EQ(split->GetSecondPane()->GetFrame(), (SCLRect{1, 1, 198, 98}));
  // With one pane hidden there is no divider, so the same point has no cursor of its own.
  EXPECT_EQ(split->GetCursorAt({10, 48}), nullptr);
}

TEST_F(ContainerTest, AGridTakesItsSizeFromTheShownCells) {
  SCLGridView grid;
  grid.InitWithGrid({0, 0, 300, 100}, 2, 3);
  // Three columns share 300 and two rows share 100, so each cell is 100 by 50. The row comes first
  // in the arguments.
  EXPECT_EQ(grid.GetCell(1, 2)->GetFrame(), (SCLRect{200, 50, 100, 50}));
  grid.SetColumnVisible(0, false, true);
  grid.SetRowHeight(*grid.GetCell(1, 1), 30, false, true);
  // The two columns still shown give a width of 200.
  EXPECT_EQ(grid.GetSize(), (SCLSize{200, 100}));
  grid.SetGridSize(3, 2);
  // The new row starts at 50 + 30 = 80, below the other two, and is 30 high like the row before
  // it.
  EXPECT_EQ(grid.GetCell(2, 1)->GetFrame(), (SCLRect{100, 80, 100, 30}));
  grid.SetGridSize(0, 0);
  // A grid keeps one cell even when it is asked for none.
  EXPECT_EQ(grid.GetSubviews().GetCount(), 1);
}

TEST_F(ContainerTest, APictureIsCentredOrStretchedAndKeepsItsPixels) {
  auto* map = new SCLPixMap;
  map->InitWithDepth(32, {32, 32});
  {
    // The scope ends drawing into the map before the view shows it.
    const SCLPixMap::DrawingScope drawing(*map);
    SCLDraw::GetCurrent()->PaintRect({0, 0, 32, 32});
  }
  auto* view = Show<SCLPictureView>({0, 0, 100, 50});
  view->SetPicture(map);
  // Setting the picture that the view already holds must not release it.
  view->SetPicture(map);
  view->Redraw();
  // Centred, the map starts at (100 - 32) / 2 = 34 and (50 - 32) / 2 = 9, and its 32 * 32 = 1024
  // pixels are black.
  EXPECT_EQ(Picture({34, 9, 32, 32}), std::vector<uint32_t>(1024, 0));
  view->SetStretch(true);
  view->Redraw();
  view->Redraw();
  // The last corner pixel is black only if the picture is stretched over the whole view.
  EXPECT_EQ(Picture({99, 49, 1, 1})[0], 0u);
}

TEST_F(ContainerTest, ABoxDrawsItsFrameAndRules) {
  auto* box = Show<SCLBoxView>();
  // An unset title would read "Box" and be drawn into the frame.
  box->SetTitle("");
  box->Redraw();
  EXPECT_EQ(Picture({197, 50, 2, 1}), (std::vector<uint32_t>{0xAAAAAA, 0xFFFFFF}));
  box->SetStyle(SCLBoxStyle::kVerticalRule);
  box->SetFrameStyle(SCLBoxFrame::kDouble);
  box->Redraw();
  EXPECT_EQ(Picture({99, 50, 3, 1}), (std::vector<uint32_t>{0, 0xFFFFFF, 0}));
}

TEST_F(ContainerTest, EachFrameStyleDrawsItsOwnEdges) {
  // The background differs from each colour that an edge can have, so an edge pixel cannot be
  // mistaken for one left undrawn. That is why it is not white.
  constexpr uint32_t kBack = 0x555555, kPen = 0xAAAAAA, kDark = 0x333333, kMid = 0x444444,
                     kWhite = 0xFFFFFF, kBlack = 0;
  using enum SCLBoxFrame;
  struct Case {
    SCLBoxStyle style;
    SCLBoxFrame frame;
    std::vector<uint32_t> pixels;
  };
  // Boxes: x 0 to 3 and 196 to 199 across the middle. Rules: y 48 to 52 down the middle.
  const Case cases[] = {
      {SCLBoxStyle::kBox, kPlain, {kPen, kBack, kBack, kBack, kBack, kPen, kBack, kBack}},
      {SCLBoxStyle::kBox, kDouble, {kPen, kBack, kPen, kBack, kBack, kPen, kBack, kPen}},
      {SCLBoxStyle::kBox, kEtched, {kDark, kWhite, kBack, kBack, kBack, kBack, kDark, kWhite}},
      {SCLBoxStyle::kBox, kSunken, {kDark, kBlack, kBack, kBack, kBack, kBack, kWhite, kWhite}},
      {SCLBoxStyle::kBox, kShadowed, {kPen, kBack, kBack, kBack, kBack, kPen, kDark, kMid}},
      {SCLBoxStyle::kBox, kRaised, {kPen, kWhite, kBack, kBack, kBack, kBack, kDark, kPen}},
      {SCLBoxStyle::kHorizontalRule, kPlain, {kBack, kBack, kBlack, kBack, kBack}},
      {SCLBoxStyle::kHorizontalRule, kDouble, {kBack, kBlack, kBack, kBlack, kBack}},
      {SCLBoxStyle::kHorizontalRule, kEtched, {kBack, kBack, kDark, kWhite, kBack}},
      {SCLBoxStyle::kHorizontalRule, kPlacard, {kBack, kBack, kBack, kBack, kBack}},
  };
  auto* box = Show<SCLBoxView>();
  box->SetBackColor(platform::MakeColor(kBack));
  box->SetTitle("");
  for (const auto& [style, frame, pixels] : cases) {
    box->SetStyle(style);
    box->SetFrameStyle(frame);
    box->Redraw();
    // This column crosses a horizontal rule. A box is read along its middle row instead, four
    // pixels at each end, in the order that the cases list them. A shadowed box, for example, has
    // its pen at 197, then the two shadow shades at 198 and 199.
    std::vector<uint32_t> seen = Picture({100, 48, 1, 5});
    if (style == SCLBoxStyle::kBox) {
      seen = Picture({0, 50, 4, 1});
      for (const uint32_t pixel : Picture({196, 50, 4, 1})) seen.push_back(pixel);
    }
    EXPECT_EQ(seen, pixels) << static_cast<int>(style) << " " << static_cast<int>(frame);
  }
}

TEST_F(ContainerTest, ThinAndUnthemedDividers) {
  auto* split = Show<SCLSplitView>();
  split->SetThickDivider(false);
  // The thin divider is 4 wide around the same middle: (200 - 4) / 2 = 98.
  EXPECT_EQ(split->GetDividerRect(), (SCLRect{98, 0, 4, 100}));
  EXPECT_EQ(split->GetSecondPane()->GetFrame(), (SCLRect{102, 1, 97, 98}));

  split->SetThickDivider(true);
  split->SetBackColor(platform::MakeColor(0x555555));
  // The setting holds for the whole program. It is put back as soon as the pixels are read, before
  // any check, so that later tests draw with the theme again.
  SCLSetThemedDrawing(false);
  split->Redraw();
  const std::vector<uint32_t> row = Picture({0, 50, 200, 1});
  SCLSetThemedDrawing(true);
  // Both bevels, and the groove in the divider between them.
  for (const auto& [x, color] : {std::pair{0, 0x333333u},
                                 {96, 0xFFFFFFu},
                                 {99, 0x333333u},
                                 {100, 0xFFFFFFu},
                                 {103, 0x333333u},
                                 {199, 0xFFFFFFu}}) {
    EXPECT_EQ(row[x], color) << x;
  }
}

TEST_F(ContainerTest, AClickSelectsATabAndBringsItsRowForward) {
  SCLRiderView* tabs = ShowTabs();
  tabs->GetTabPage(0, 0)->SetTarget(&target);
  auto* probe = tabs->GetTabPage(0, 1)->AddSubview(SCLNewView<Probe>({10, 30, 50, 50}));
  user.Acts();
  user.Clicks(On(tabs->GetTab(0, 1))).Acts();
  // The page that goes out of sight sends the command to its target.
  EXPECT_EQ(target.commands, std::vector{kCommandPageHidden});
  // The probe lies on a page that was hidden until the click, so its one entry is the drawing of
  // the newly shown page.
  EXPECT_EQ(probe->areas.size(), 1u);
  ExpectNothingStale(*tabs);

  user.Clicks(On(tabs->GetTab(1, 1))).Acts();
  EXPECT_EQ(tabs->GetSelection(), (SCLRiderView::Selection{1, 1}));
  // "D" was added without a page, so it can be selected while no page is current.
  EXPECT_EQ(tabs->GetCurrentPage(), nullptr);
  ExpectNothingStale(*tabs);
}

TEST_F(ContainerTest, TheSelectionStaysWithThePageThatIsShown) {
  SCLRiderView* tabs = ShowTabs();
  // Row 1 becomes E, C, D, and C is selected. Removing B in row 0 changes nothing there, adding F
  // in front moves C to 2, and removing E brings it back to 1. The selection has to follow the
  // page through each step, not keep its number.
  tabs->InsertTab(1, 0, u"E");
  tabs->SelectTabAt(1, 1);
  const SCLView* page = tabs->GetCurrentPage();
  tabs->RemoveTab(0, 1);
  tabs->InsertTab(1, 0, u"F");
  tabs->RemoveTab(1, 1);
  EXPECT_EQ(tabs->GetCurrentPage(), page);
  EXPECT_EQ(tabs->GetFrontRowTab(tabs->GetSelection().index)->page.get(), page);
  // Now the selected tab itself goes, and the selection moves to the tab before it.
  tabs->RemoveTab(1, 1);
  EXPECT_EQ(tabs->GetCurrentPage(), tabs->GetTabPage(1, 0));
}

TEST_F(ContainerTest, TabsSurviveMissingPagesAndTheirOwnIcon) {
  auto* tabs = Show<SCLRiderView>();
  auto* icon = new SCLPicture;
  icon->InitWithSize({16, 16});
  tabs->InsertTab(0, 0, u"A long title", icon, SCLTabKind::kWithoutPage);
  // The same icon is handed over again, so it must not be released with the old contents of the
  // tab before it is taken back.
  tabs->SetTab(0, 0, u"A longer title", icon, SCLTabKind::kWithoutPage, 0);
  tabs->AddTab(0, u"Lost", nullptr, SCLTabKind::kPageFromResource, 4711);
  tabs->SelectTab(2);
  // No page can be loaded for this tab, so it gets an empty one in the colour of the tabs instead
  // of none.
  EXPECT_EQ(tabs->GetCurrentPage()->GetBackColor(), tabs->GetBackColor());
  tabs->ResizeTo({120, 100});
  EXPECT_EQ(tabs->GetTab(0, 0)->rect.width, 30);
}

TEST_F(ContainerTest, OnlyAStateThatFitsTheTabsIsRestored) {
  SCLRiderView* tabs = ShowTabs();
  // The numbers are the index of the selected tab and then the rows from front to back. A lone 1
  // leaves the {1, 1} of the case before. Three rows do not fit two, so row 0 is in front, but
  // index 1 is still good there. In the last case neither the index nor the repeated row is taken.
  const std::pair<std::vector<int32_t>, SCLRiderView::Selection> cases[] = {
      {{1, 1, 0}, {1, 1}}, {{1}, {1, 1}}, {{1, 2, 0, 1}, {1, 0}}, {{-1, 1, 1}, {0, 0}}};
  for (const auto& [numbers, selection] : cases) {
    SCLStream state;
    state.OpenNew();
    for (const int32_t number : numbers) state.WriteLong(number);
    state.Rewind();
    tabs->RestoreState(state);
    EXPECT_EQ(tabs->GetSelection(), selection);
  }
}

TEST_F(ContainerTest, AStoredRowOrderThatNamesAMissingRowIsNotTaken) {
  const auto tabs = SCLNewView<SCLRiderView>({0, 0, 300, 200});
  tabs->AddTab(0, u"B");
  tabs->AddRow();
  for (const char16_t* title : {u"C", u"D", u"E"}) tabs->AddTab(1, title);
  // The index comes first here, so this selects "E", the third tab of row 1.
  tabs->SelectTabAt(2, 1);
  std::string bytes = Stored(tabs.get(), kVersion);
  // The row order 1, 0 and then the count of rows.
  const std::string order("\0\0\0\1\0\0\0\0\0\0\0\2", 12);
  const size_t at = bytes.find(order);
  ASSERT_NE(at, std::string::npos);
  // The pattern must occur just once, or the change below could hit some other part of the stream.
  ASSERT_EQ(bytes.rfind(order), at);
  // Turns the front row from 1 into 2, which does not exist. With the order refused, row 0 is in
  // front, and index 2 does not fit its two tabs, so the selection falls back to the first.
  bytes[at + 3] = 2;

  const auto copy = Restored<SCLRiderView>(bytes);
  EXPECT_EQ(copy->GetSelection(), (SCLRiderView::Selection{0, 0}));
  EXPECT_EQ(copy->GetCurrentPage(), copy->GetTabPage(0, 0));
}

TEST_F(ContainerTest, TheSelectionIsKeptInThePreferences) {
  SCLRiderView* tabs = ShowTabs();
  tabs->SelectTabAt(1, 1);
  tabs->SaveStateToPrefs("ContainerTestTabs");
  // Three longs of 4 bytes: the index and the order of the two rows.
  EXPECT_EQ(app().GetPrefSpace()->GetLong("ContainerTestTabsSize", 0), 12);
  tabs->SelectTabAt(0, 1);
  tabs->RestoreStateFromPrefs("ContainerTestMissing");
  // A name without a stored state resets the selection instead of leaving it as it was.
  EXPECT_EQ(tabs->GetSelection(), (SCLRiderView::Selection{0, 0}));
  tabs->RestoreStateFromPrefs("ContainerTestTabs");
  EXPECT_EQ(tabs->GetSelection(), (SCLRiderView::Selection{1, 1}));
}

TEST_F(ContainerTest, ADragThatRestsOnATabSelectsIt) {
  SCLRiderView* tabs = ShowTabs();
  SCLDragMessage drag;
  drag.SetMouse(QDPointToSCLPoint(On(tabs->GetTab(1, 0))()));
  tabs->DragEnter(drag);
  tabs->DragWithin(drag);
  // Reaching the tab is not enough; the drag has to rest there until a later DragWithin.
  EXPECT_EQ(tabs->GetSelection().row, 0);
  user.Waits(2).Does([&] { tabs->DragWithin(drag); }).Acts();
  EXPECT_EQ(tabs->GetSelection().row, 1);
}

TEST_F(ContainerTest, AllComeBackFromAStreamWithTheirHiddenParts) {
  for (const uint32_t version : {7u, 11u, kVersion}) {
    const auto split = SCLNewView<SCLSplitView>({0, 0, 200, 100});
    auto* scroll = split->GetFirstPane()->AddSubview(std::make_unique<SCLScrollView>());
    scroll->InitWithFrameAndBars({0, 0, 90, 90}, false, true);
    auto grid = SCLNewView<SCLGridView>({0, 0, 50, 50});
    grid->SetGridSize(2, 3);
    grid->GetCell(1, 2)->AddSubview(SCLNewView<SCLBoxView>({0, 0, 50, 50}));
    scroll->SetDocumentView(std::move(grid));
    auto* tabs = split->GetSecondPane()->AddSubview(SCLNewView<SCLRiderView>({0, 0, 90, 90}));
    tabs->AddTab(0, u"None", nullptr, SCLTabKind::kWithoutPage);
    tabs->SelectTab(1);
    tabs->SetPageInset({2, 3});
    // The first pane is hidden before storing, so that its contents have to survive while out of
    // sight.
    split->ShowPanes(false, true);

    const auto copy = Restored<SCLSplitView>(Stored(split.get(), version));
    EXPECT_FALSE(copy->IsFirstPaneShown());
    scroll = SCLCast<SCLScrollView>(copy->GetFirstPane()->GetSubviews().GetFirst());
    EXPECT_FALSE(scroll->HasHorizontalBar());
    // The bar must be tied to the scroll view in the copy, not to the one that was stored.
    EXPECT_EQ(scroll->GetVerticalBar()->GetTarget(), scroll);
    const SCLView* cell = SCLCast<SCLGridView>(scroll->GetDocumentView())->GetCell(1, 2);
    EXPECT_TRUE(SCLCast<SCLBoxView>(cell->GetSubviews().GetFirst())->GetTitle() == u"Box");
    tabs = SCLCast<SCLRiderView>(copy->GetSecondPane()->GetSubviews().GetFirst());
    EXPECT_EQ(tabs->GetSelection().index, 1);
    EXPECT_NE(tabs->GetTabPage(0, 0), nullptr);
    // Of the three versions, only the newest keeps the inset; the others come back with 8.
    EXPECT_EQ(tabs->GetPageInset().x, version == kVersion ? 2 : 8);
  }
}

// Takes any line, and notes what it is told apart from the messages that repeat.
struct Socket : SCLView {
  // Returning true for everything is what makes the view willing to take a line. The test and
  // continue messages come again and again while the mouse moves, so they would make the list
  // depend on timing.
  bool HandleCommand(SCLControlMsg& message) override {
    const OSType what = message.GetWhat();
    if (what != kCommandLineTest && what != kCommandLineContinue) heard.push_back(what);
    return true;
  }
  std::vector<OSType> heard;
};

struct Plug : SCLView {
  // TrackLine keeps control until the line is dropped or cancelled, so the simulated steps that
  // follow the press run inside this call.
  bool TrackMouse(SCLEventMessage&) override {
    accepted = SCLLineDragger::TrackLine(0, {10, 50}, *GetWindow());
    return true;
  }
  bool accepted = false;
};

TEST_F(ContainerTest, ALineIsAcceptedLeftOrCancelled) {
  auto* plug = Show<Plug>({0, 0, 50, 100});
  auto* socket = Show<Socket>({200, 0, 50, 100});
  // Queues the steps without running them, so that each case can add its own ending before Acts.
  // The list is cleared at once, which works because the case before has already run.
  const auto reach_socket = [&] {
    socket->heard.clear();
    user.Waits(1).PressesButton(At(10, 50)).MovesTo(At(220, 50)).Waits(0.1);
  };

  reach_socket();
  // The line runs level from (10, 50) to (220, 50), so it blackens the pixel at (100, 50) while
  // the button is held.
  user.Does([&] { EXPECT_EQ(user.Sees(At(100, 50)), 0u); }).ReleasesButton().Acts();
  EXPECT_TRUE(plug->accepted);
  EXPECT_EQ(socket->heard,
            (std::vector{kCommandLineEnter, kCommandLineRelease, kCommandLineAccepted}));

  reach_socket();
  // The new end is outside the socket, which covers x 200 to 250. The line now slopes away, so the
  // pixel at (200, 50) must have been put back.
  user.MovesTo(At(150, 90)).Waits(0.1);
  user.Does([&] { EXPECT_NE(user.Sees(At(200, 50)), 0u); }).ReleasesButton().Acts();
  EXPECT_FALSE(plug->accepted);
  EXPECT_EQ(socket->heard, (std::vector{kCommandLineEnter, kCommandLineExit}));

  reach_socket();
  // Escape cancels the line over the socket. The release that follows adds no further message.
  user.Presses(test::Key::kEscape).ReleasesButton().Acts();
  EXPECT_EQ(socket->heard, (std::vector{kCommandLineEnter, kCommandLineRejected}));
  EXPECT_FALSE(SCLLineDraggerCarbonUtils::IsOverlayShown());
}

TEST_F(ContainerTest, ALineThatRestsOnTheTabsOfAnotherWindowSwitchesThem) {
  Show<Plug>({0, 0, 50, 100});
  const std::unique_ptr<SCLWindow> other = NewWindow({450, 100, 300, 200});
  auto* tabs = other->GetRootView()->AddSubview(SCLNewView<SCLRiderView>({0, 0, 300, 200}));
  tabs->AddRow();
  // Beyond the front row's tabs, so that nothing is under the line once its row has come forward.
  tabs->AddTab(1, u"A title that is longer than the others");
  const SCLRect& rect = tabs->GetTab(1, 0)->rect;
  const test::Place on_back_tab =
      test::In(other->GetWindowRef(), Truncate(rect.Right()) - 5, Truncate(rect.y) + 5);

  // The off case comes first: once the rows have been switched, row 1 would stay in front and the
  // check for 0 could not hold.
  for (const bool switching : {false, true}) {
    tabs->SetDragSwitching(switching);
    user.Waits(1).PressesButton(At(10, 50)).MovesTo(on_back_tab).Waits(1).ReleasesButton().Acts();
    EXPECT_EQ(tabs->GetSelection().row, switching ? 1 : 0);
  }
}

TEST_F(ContainerTest, TheWindowUnderAPointIsPreferablyADocument) {
  const platform::Point point = {.v = 150, .h = 150};
  const platform::OwnedWindow alert(platform::CreateNewWindow(
      platform::kAlertWindowClass, platform::kWindowNoAttributes, {100, 100, 200, 200}));
  // The alert covers the point, and the plain search finds it. The search for a line's end has to
  // look past it to the document window below.
  platform::ShowHide(alert.get(), true);
  EXPECT_EQ(platform::FindWindow(point).window, alert.get());
  EXPECT_EQ(FindWindowUnderPoint(point).window, window->GetWindowRef());
}

}  // namespace
