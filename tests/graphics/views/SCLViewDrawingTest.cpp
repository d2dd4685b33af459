/*
 * Draws a small tree of views in a test window and checks the areas drawn, the resulting pixels
 * and damage, and the state left behind. The fixture puts a red view in the root and a blue one
 * inside it, so the colour of a pixel tells which view painted it last. Patch records the area
 * passed to each Draw call, which tells a skipped view from one that was painted over. Later tests
 * cover nested focus, pictures and pages.
 */
#include "ViewTest.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"
#include "platform/system/Memory.h"
#include "support/Canvas.h"
#include "support/FatalErrors.h"

namespace test {
namespace {

using platform::kWhite;
using platform::MakeRect;

constexpr platform::RGBColor kRed = platform::MakeColor(0xFF0000);
constexpr platform::RGBColor kBlue = platform::MakeColor(0x0000FF);

struct Patch : SCLView {
  void Draw(const SCLRect& area) override {
    areas.push_back(area);
    SCLView::Draw(area);
    // Runs after the base class has drawn, while the port still has this view's colours; the text
    // colour test relies on that.
    if (on_draw) on_draw();
  }
  bool IsEnabled() const override { return enabled; }
  int32_t GetPageCount(SCLSize) override { return page_count; }

  std::vector<SCLRect> areas;
  std::function<void()> on_draw;
  bool enabled = true;
  int32_t page_count = 1;
};

platform::Rect ClipBounds() {
  const platform::ScopedRgn clip;
  platform::GetClip(clip);
  return platform::GetRegionBounds(clip);
}

class ViewDrawingTest : public ViewTest {
 protected:
  Patch* Add(SCLView& parent, const SCLRect& frame, const platform::RGBColor& color) {
    auto* patch = AddView<Patch>(parent, frame);
    patch->SetBackColor(color);
    return patch;
  }

  // In window coordinates outer covers 10 to 110 by 10 to 70, and inner covers 30 to 60 both ways.
  // Outer must be declared first, because inner's initialiser uses it.
  Patch* outer = Add(root(), {10, 10, 100, 60}, kRed);
  Patch* inner = Add(*outer, {20, 20, 30, 30}, kBlue);
};

TEST_F(ViewDrawingTest, RedrawingARectangleTouchesNothingElse) {
  const Patch* aside = Add(root(), {150, 10, 20, 20}, kRed);
  root().RedrawRect({25, 25, 10, 10});

  EXPECT_EQ(outer->areas, (std::vector<SCLRect>{{15, 15, 10, 10}}));
  // The redrawn square runs from 25 to 35 and inner starts at 30, so only its first 5 pixels each
  // way are asked for.
  EXPECT_EQ(inner->areas, (std::vector<SCLRect>{{0, 0, 5, 5}}));
  EXPECT_TRUE(aside->areas.empty());
  EXPECT_EQ(Pixel(29, 29), kRed);
  EXPECT_EQ(Pixel(30, 30), kBlue);
  const platform::PortScope port(window->GetPort());
  EXPECT_EQ(InkBounds(MakeRect(0, 0, 200, 100), Pixel(0, 0)), MakeRect(25, 25, 35, 35));
}

TEST_F(ViewDrawingTest, ChildrenGetARectangleInTheirOwnCoordinates) {
  inner->SetContentOffset({0, -50000});
  outer->DrawTreeInRect({25, 25, 10, 10});
  // The rectangle starts at 25 in outer, which is 5 in inner's frame; the content offset then
  // makes y 5 + 50000. Such a value would not fit in 16 bits.
  EXPECT_EQ(inner->areas, (std::vector<SCLRect>{{5, 50005, 10, 10}}));
}

TEST_F(ViewDrawingTest, AParentErasesOnlyBehindTransparentChildren) {
  inner->SetNoErase(true);
  outer->Redraw();
  // Outer leaves out the part behind an opaque child, and inner does not erase either, so neither
  // colour lands here.
  EXPECT_NE(Pixel(40, 40), kRed);
  inner->SetTransparent(true);
  outer->Redraw();
  EXPECT_EQ(Pixel(40, 40), kRed);
}

TEST_F(ViewDrawingTest, OnlyMarkedViewsAreRedrawn) {
  inner->SetRedrawMark(true);
  root().RedrawMarkedViews();
  EXPECT_TRUE(outer->areas.empty());
  EXPECT_EQ(inner->areas.size(), 1u);
}

TEST_F(ViewDrawingTest, NothingIsDrawnWhileDisabledOrHidden) {
  {
    const SCLDrawingDisabledScope quiet;
    outer->MoveBy({1, 1});
    outer->Redraw();
    outer->InvalidateAll();
  }
  EXPECT_EQ(Damage(), platform::Rect());
  window->Hide();
  outer->Redraw();
  // Covers both halves: the redraw inside the disabled scope and the one in the hidden window.
  EXPECT_TRUE(outer->areas.empty());
}

TEST_F(ViewDrawingTest, InvalidatingMapsOnlyTheOrigin) {
  outer->SetContentScale(2, 2);
  outer->InvalidateRect({5, 5, 10, 10});
  // The origin is scaled, 10 + 5 * 2 = 20, but the width and height stay 10.
  EXPECT_EQ(Damage(), MakeRect(20, 20, 30, 30));
}

TEST_F(ViewDrawingTest, HidingAndShowingDamageJustTheFrame) {
  // The last argument makes this a query: the view answers that it can handle the command and
  // stays visible.
  SCLControlMsg query(nullptr, kCommandHide, true);
  EXPECT_TRUE(inner->HandleMessage(query));
  EXPECT_TRUE(SendControlMessage(nullptr, inner, kCommandToggleVisible));
  EXPECT_TRUE(inner->IsVisible());

  SendControlMessageNoFlag(nullptr, outer, kCommandHide);
  EXPECT_FALSE(inner->IsVisible());
  EXPECT_TRUE(inner->IsShown());
  // Hiding moves the frame 8000 to the left, from 10 to -7990. The damage below is still where the
  // view was seen, not where it went.
  EXPECT_EQ(outer->GetFrame().x, -7990);
  EXPECT_EQ(Damage(), MakeRect(10, 10, 110, 70));
  user.Acts();
  EXPECT_TRUE(inner->areas.empty());

  SendControlMessageNoFlag(nullptr, outer, kCommandToggleVisible);
  EXPECT_EQ(Damage(), MakeRect(10, 10, 110, 70));
  user.Acts();
  EXPECT_EQ(Pixel(40, 40), kBlue);
}

TEST_F(ViewDrawingTest, AViewThatIsNotEnabledTakesTheInactiveColor) {
  platform::RGBColor text;
  inner->on_draw = [&] { text = platform::GetForeColor(); };
  // Redraw draws before it returns, so on_draw has already filled in the text colour. The last
  // values set stay on inner after the call.
  const auto color_of = [&](int16_t value, bool enabled) {
    inner->SetThemeTextColor(value);
    inner->enabled = enabled;
    inner->Redraw();
    return text;
  };
  const platform::RGBColor active = color_of(3, true);
  const platform::RGBColor inactive = color_of(3, false);
  EXPECT_NE(active, inactive);
  EXPECT_EQ(color_of(platform::kThemeTextColorListView, false),
            color_of(platform::kThemeTextColorListView, true));
  EXPECT_EQ(color_of(platform::kThemeTextColorWhite, false), kWhite);

  // Inner is still disabled from the last call above, so 4 gives the same colour as 3 did when
  // disabled. Taking the focus is enough to set it, without a draw.
  inner->SetThemeTextColor(4);
  const SCLFocusScope focus(*inner);
  EXPECT_EQ(platform::GetForeColor(), inactive);
}

TEST_F(ViewDrawingTest, FocusLocksNestAndSurviveTheirView) {
  const Canvas canvas(5, 5);
  {
    const SCLFocusScope outer_focus(*outer);
    platform::ClipRect(MakeRect(12, 12, 14, 14));
    {
      const SCLFocusScope again(*outer);
      outer->Redraw();
      const SCLFocusScope inner_focus(*inner);
      EXPECT_EQ(ClipBounds(), MakeRect(30, 30, 60, 60));
      // The view goes while its own focus scope is still open, and closing that scope must still
      // restore outer's state. The fixture's inner pointer dangles from here on.
      delete inner;
    }
    EXPECT_EQ(platform::GetPort(), window->GetPort());
    // The narrow clip set by hand under the first lock comes back, not the full clip of outer.
    EXPECT_EQ(ClipBounds(), MakeRect(12, 12, 14, 14));
    EXPECT_EQ(SCLDraw::GetCurrent(), &outer->GetDraw());
  }
  EXPECT_EQ(platform::GetPort(), canvas.port());
  EXPECT_EQ(SCLDraw::GetCurrent(), nullptr);
  EXPECT_TRUE(outer->GetSubviews().IsEmpty());
}

TEST_F(ViewDrawingTest, LockingWithoutAWindowIsReported) {
  const LogCapture log;
  // Taking outer out of the root also leaves its child inner without a window.
  const auto loose = outer->RemoveFromParent();
  inner->LockFocus();
  EXPECT_FALSE(inner->IsFocused());
  EXPECT_EQ(log.messages,
            std::vector<std::string>{"LockFocus on NIL Window, view of class SCLView"});
}

TEST_F(ViewDrawingTest, APictureShowsTheWholeViewAndLeavesTheWindowAlone) {
  outer->MoveTo({170, 80});
  window->Hide();
  const platform::UniqueHandle picture(outer->CreatePicture());
  EXPECT_EQ(outer->GetParent(), &root());
  // Only 30 by 20 pixels of outer fit in the window here, while the picture below has all 100 by
  // 60.
  EXPECT_EQ(VisibleBounds(*outer), MakeRect(170, 80, 200, 100));
  EXPECT_FALSE(SCLDraw::IsPrinting());
  EXPECT_NE(Pixel(5, 5), kRed);

  const Canvas canvas(120, 80);
  platform::DrawPicture(picture.get(), platform::GetPictureFrame(picture.get()));
  EXPECT_EQ(canvas.Ink(), MakeRect(0, 0, 100, 60));
  EXPECT_EQ(platform::GetCPixel(49, 49), kBlue);
}

TEST_F(ViewDrawingTest, PagesAreRecordedUntilThePrinterFails) {
  outer->page_count = 3;
  int printed = 0;
  outer->RecordPages({200, 200}, [&](platform::PicHandle page) {
    const Canvas paper(200, 200);
    platform::DrawPicture(page, MakeRect(0, 0, 200, 200));
    // The 100 by 60 view is centred on the paper: (200 - 100) / 2 = 50 and (200 - 60) / 2 = 70.
    EXPECT_EQ(paper.Ink(), MakeRect(50, 70, 150, 130));
    // Returning false on the second page stops the recording, so the third is never asked for.
    return ++printed < 2;
  });
  EXPECT_EQ(printed, 2);
  EXPECT_EQ(VisibleBounds(*inner), MakeRect(30, 30, 60, 60));
}

TEST_F(ViewDrawingTest, APageIsEnlargedToTheViewAndCentresIt) {
  // The paper grows by the larger of view width / paper width and view height / paper height, but
  // never shrinks. For 50 by 15 these are 2 and 4, so the page is 200 by 60 and starts 50 to the
  // side.
  const std::pair<SCLSize, SCLRect> cases[] = {{{200, 100}, {50, 20, 200, 100}},
                                               {{50, 100}, {0, 70, 100, 200}},
                                               {{50, 15}, {50, 0, 200, 60}}};
  for (const auto& [paper, expected] : cases) {
    const SCLPagePlacement placement = outer->GetPageRect(0, paper);
    EXPECT_EQ(placement.origin, expected.Origin());
    EXPECT_EQ(placement.page_size, expected.Size());
  }
}

}  // namespace
}  // namespace test
