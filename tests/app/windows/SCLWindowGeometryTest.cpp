// Snapping, sizing, placement and drawing.
#include <limits>

#include "WindowFixtures.h"
#include "app/application/SCLAppExtras.h"
#include "foundation/streams/SCLStream.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"

namespace test {
namespace {

using namespace platform;

TEST_F(WindowTest, FloatingWindowsSnapWithinSixPixels) {
  const SCLAppExtra by_content(&SCLAppExtras::snaps_by_content,
                               [](const SCLWindow&) { return true; });
  const auto other = Open("o", kFloating, 0, {400, 300, 100, 100});
  const auto window = Open("w", kFloating, 0, {100, 100, 50, 50});
  const SCLRect screen = app().GetMainScreenBounds();
  const std::pair<SCLPoint, SCLPoint> cases[] = {
      {{6, 200}, {0, 200}},
      {{7, 200}, {7, 200}},
      {{screen.Right() - 55, 200}, {screen.Right() - 51, 200}},
      {{200, screen.y - 20}, {200, screen.y}},
      {{345, 304}, {349, 300}},       // Left of the other, with the tops aligned.
      {{505, 320}, {501, 320}},       // Right of it.
      {{453, 405}, {450, 401}},       // Below it, with the right edges aligned.
      {{345, 200}, {345, 200}},       // In line with its edge, but not beside it.
      {{-900, -900}, {-900, -900}}};  // On no screen.
  for (const auto& [proposed, expected] : cases) {
    EXPECT_EQ(SCLWindow::SnapWindowPosition(*window, proposed), expected)
        << proposed.x << ", " << proposed.y;
  }
  WindowOwner owner;
  window->SetHandler(&owner);
  EXPECT_EQ(SCLWindow::SnapWindowPosition(*window, {6, 200}), (SCLPoint{6, 200}));
}

TEST_F(WindowTest, DraggingSnapsUnlessCommandIsHeld) {
  const auto window = Open("w", kFloating, 0);
  const auto left_edge = [&] {
    return GetWindowBounds(window->GetWindowRef(), kWindowStructureRgn).left;
  };
  user.Drags(At(*window, 100, -5), At(*window, 104 - left_edge(), -5)()).Acts();
  EXPECT_EQ(left_edge(), 0);
  user.Drags(At(*window, 100, -5), At(*window, 104, -5)(), kCmdKey).Acts();
  EXPECT_EQ(left_edge(), 4);
}

TEST_F(WindowTest, NothingIsDraggedUnderTheToolbar) {
  static SCLWindow* toolbar;
  const auto bar = Open("t", kFloating, 0, {0, 60, 600, 40});
  toolbar = bar.get();
  const SCLAppExtra extra(&SCLAppExtras::get_toolbar_window, [] { return toolbar; });
  const SCLAppExtra by_content(&SCLAppExtras::snaps_by_content,
                               [](const SCLWindow&) { return true; });
  const auto window = Open("w", kFloating, 0);
  EXPECT_EQ(SCLWindow::SnapWindowPosition(*window, {100, 70}), (SCLPoint{100, 101}));
}

TEST_F(WindowTest, ViewsFollowTheWindowsSize) {
  for (const SCLWindowKind kind : {kAllBoxes, kWindowKindStandard}) {
    const auto window = Open("a", kDocument, kind);
    WatchedView* fixed = AddView(*window);
    WatchedView* moving = AddView(*window, {250, 10, 40, 30});
    moving->SetResizeModes(SCLResizeMode::kMove, SCLResizeMode::kFixed);
    window->ResizeBy({100, 0});
    EXPECT_EQ(moving->GetFrame().x, 350);
    EXPECT_EQ(moving->draws, 1);
    EXPECT_EQ(fixed->draws, 0);
  }
}

TEST_F(WindowTest, AFloatingWindowGrowsByItsCornerWithinItsLimits) {
  const auto window = Open("f", kFloating);
  window->SetSizeLimits({100, 150}, {350, 1000});
  user.Drags(At(*window, 295, 195), At(*window, 395, 95)()).Acts();
  EXPECT_EQ(window->GetRootView()->GetSize(), (SCLSize{350, 150}));
}

TEST_F(WindowTest, PlacementIsSavedAndRestored) {
  WindowOwner owner;
  const auto window = Open("a");
  window->SetHandler(&owner);
  window->SetName("Main");
  window->SavePlacement();
  EXPECT_EQ(owner.preferences->GetSize("Main"), 17);

  window->SetFrame({50, 60, 120, 80});
  window->Hide();
  window->SetSizeLimits({100, 50}, {250, 100});
  window->RestorePlacement(true);
  EXPECT_EQ(window->GetFrame(), (SCLRect{200, 200, 250, 200}));
  EXPECT_EQ(Order(), "a");
}

TEST_F(WindowTest, ADamagedPlacementIsIgnored) {
  const auto window = Open("a");
  window->SetName("Main");
  for (const bool cut_off : {true, false}) {
    SCLStream stream;
    stream.OpenNew();
    stream.WriteRect({cut_off ? 50 : std::numeric_limits<float>::quiet_NaN(), 60, 120, 80});
    if (!cut_off) stream.WriteBool(false);
    app().GetPrefSpace()->SetStream("Main", stream);
    window->RestorePlacement(true);
    EXPECT_EQ(window->GetFrame(), kFrame);
    EXPECT_TRUE(window->IsVisible());
  }
}

TEST_F(WindowTest, ShowingPlacesAWindowAutomatically) {
  const SCLRect screen = app().GetMainScreenBounds();
  const auto window = Open("a", kDocument, 0, {0, 50, screen.width - 400, screen.height - 500});
  for (const bool upper_third : {true, false}) {
    window->Hide();
    window->SetAutoPlacement(true, upper_third);
    window->Show();
    EXPECT_EQ(window->GetFrame().Origin(), (SCLPoint{200, upper_third ? screen.y + 100 : 250}));
  }
}

TEST_F(WindowTest, OffscreenDrawingShowsOnlyWhereItIsCopied) {
  const auto window = Open("a");
  const PortScope port(window->GetPort());
  const RGBColor background = GetCPixel(30, 5);
  window->BeginOffscreenDrawing(ScopedRgn(MakeRect(0, 0, 50, 50)));
  RGBForeColor(kBlack);
  PaintRect(MakeRect(0, 0, 50, 10));
  window->EndOffscreenDrawing();
  EXPECT_EQ(GetCPixel(5, 5), background);

  window->CopyOffscreenToWindow(MakeRect(0, 0, 20, 20));
  EXPECT_EQ(GetCPixel(5, 5), kBlack);
  EXPECT_EQ(GetCPixel(5, 15), background);
  EXPECT_EQ(GetCPixel(30, 5), background);
}

}  // namespace
}  // namespace test
