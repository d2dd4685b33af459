/*
 * Checks a scroll view that doesn't move its document itself but sends it the distance to scroll.
 * Sheet stands in for such a document: it keeps its own origin, shifts it when the scroll message
 * comes and records the areas it is asked to paint. Scroll commands and the bars go in at the
 * scroll view, and the tests read the result from the sheet's origin and areas. Origins are zero
 * at the start of the content and turn negative as it scrolls on. The remaining tests cover the
 * frame, the lookup of the enclosing scroll view and the stored form.
 */
#include <vector>

#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"
#include "support/toolkit/ControlsTest.h"

namespace {

using test::Restored;
using test::Stored;

// Makes a command readable in the message of a failed check.
std::string Name(OSType command) {
  const auto chars = FourCCChars(command);
  return {chars.begin(), chars.end()};
}

// A document that scrolls its own content, as the browser view does, and notes what it is asked to
// paint.
struct Sheet : SCLView {
  SCLPoint GetContentOrigin() const override { return origin; }
  SCLSize GetContentSize() const override { return content; }
  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandFinderScrolled) return SCLView::HandleCommand(message);
    const SCLPoint* delta = message.GetSenderData<SCLPoint>();
    // The distance is subtracted: a positive one moves further into the content and makes the
    // origin more negative.
    origin = {origin.x - delta->x, origin.y - delta->y};
    return true;
  }
  void Draw(const SCLRect& area) override {
    SCLView::Draw(area);
    areas.push_back(area);
  }

  SCLPoint origin;
  SCLSize content = {400, 1000};
  std::vector<SCLRect> areas;
};

class FinderScrollViewTest : public test::ControlsTest {
 protected:
  void SetUp() override {
    scroll = window->GetRootView()->AddSubview(SCLNewView<SCLFinderScrollView>({0, 0, 200, 100}));
    // The scroll view owns the sheet from here on, so the fixture keeps a plain pointer, fetched
    // back from it.
    scroll->SetDocumentView(SCLNewView<Sheet>(scroll->GetContentView()->GetBounds()));
    sheet = static_cast<Sheet*>(scroll->GetDocumentView());
    scroll->FitScrollBars();
    user.Acts();
  }

  bool Send(OSType command, int32_t value) {
    // The message carries the address of value, so it must be sent before this function returns,
    // as the next line does.
    SCLControlMsg message(SCLSender::Data(&value), command);
    return message.Send(scroll);
  }
  bool Send(OSType command) { return SCLControlMsg(scroll, command).Send(scroll); }

  SCLFinderScrollView* scroll = nullptr;
  Sheet* sheet = nullptr;
};

// The clip is 183 x 83: the visible extent. The end limits are 183 - 400 and 83 - 1000.
TEST_F(FinderScrollViewTest, ScrollCommandsStayBetweenStartAndEnd) {
  struct Case {
    OSType command;
    int32_t value;
    float from;
    float to;
  };
  // SqSy adds its value to the origin: -20 - 30 = -50, and -20 + 50 stops at 0. SaSy and SbSy move
  // by the clip's height: -100 + 83 = -17 and -100 - 83 = -183, while -900 - 83 stops at -917.
  const Case vertical[] = {
      {FourCC("SqSy"), 50, -20, 0},     {FourCC("SqSy"), -2000, -20, -917},
      {FourCC("SqSy"), -30, -20, -50},  {FourCC("SpSy"), 40, -20, 40},
      {FourCC("SpSy"), -5000, 0, -917}, {FourCC("SaSy"), 0, -100, -17},
      {FourCC("SaSy"), 0, -50, 0},      {FourCC("SbSy"), 0, -100, -183},
      {FourCC("SbSy"), 0, -900, -917},  {FourCC("SiSy"), 0, -10, 0},
      {FourCC("Sisy"), 0, -10, 0},      {FourCC("SjSy"), 0, -900, -917},
      {FourCC("SmSy"), 0, -300, 0},     {FourCC("SnSy"), 0, 0, -917},
  };
  for (const Case& c : vertical) {
    // The other axis starts at an odd value that must survive, so a command that touched both
    // would show.
    sheet->origin = {-7, c.from};
    EXPECT_TRUE(Send(c.command, c.value));
    EXPECT_EQ(sheet->origin, (SCLPoint{-7, c.to})) << Name(c.command);
  }
  const Case horizontal[] = {
      {FourCC("SaSx"), 0, -200, -17}, {FourCC("SbSx"), 0, 0, -183}, {FourCC("SiSx"), 0, -40, -10},
      {FourCC("Sisx"), 0, -40, -10},  {FourCC("SnSx"), 0, 0, -217}, {FourCC("SqSx"), 10, -5, 0},
  };
  // Fixes the line step, so that a line back from -40 ends at -10.
  scroll->SetLineSteps(30, 30);
  for (const Case& c : horizontal) {
    sheet->origin = {c.from, -3};
    EXPECT_TRUE(Send(c.command, c.value));
    EXPECT_EQ(sheet->origin, (SCLPoint{c.to, -3})) << Name(c.command);
  }
}

// For 50 units of content the end limit would be 83 - 50 = 33, beyond the start, so the start has
// to win. The commands still count as handled.
TEST_F(FinderScrollViewTest, ContentShorterThanTheViewNeverScrollsPastItsStart) {
  sheet->content = {100, 50};
  scroll->FitScrollBars();
  EXPECT_FALSE(scroll->GetVerticalBar()->IsEnabled());
  EXPECT_FALSE(scroll->GetHorizontalBar()->IsEnabled());
  for (const OSType command : {FourCC("SnSy"), FourCC("SbSy"), FourCC("SjSy")}) {
    EXPECT_TRUE(Send(command));
    EXPECT_EQ(sheet->origin, (SCLPoint{})) << Name(command);
  }
  // A resize also pulls back an origin that no longer fits the content.
  sheet->origin = {-30, -40};
  scroll->ResizeTo({180, 90});
  EXPECT_EQ(sheet->origin, (SCLPoint{}));
}

TEST_F(FinderScrollViewTest, BarsShowTheOriginAndMoveIt) {
  sheet->origin = {0, -458};
  scroll->FitScrollBars();
  SCLSlider& bar = *scroll->GetVerticalBar();
  EXPECT_TRUE(bar.IsEnabled());
  // The value and the page step are shares of the scroll range, 1000 - 83 = 917, but the visible
  // size is a share of the whole content, 1000.
  EXPECT_FLOAT_EQ(bar.GetFloatValue(), 458.0f / 917);
  EXPECT_FLOAT_EQ(bar.GetVisibleSize(), 83.0f / 1000);
  EXPECT_FLOAT_EQ(bar.GetPageStep(), 83.0f / 917);

  // Setting the value alone tells nobody; SendCommand carries it to the scroll view, where 1
  // stands for the end.
  bar.SetFloatValue(1);
  bar.SendCommand();
  EXPECT_EQ(sheet->origin, (SCLPoint{0, -917}));
  // Below one pixel nothing moves.
  sheet->origin = {0, -0.5f};
  scroll->ScrollTo({0, 0}, true, true);
  EXPECT_EQ(sheet->origin, (SCLPoint{0, -0.5f}));
}

TEST_F(FinderScrollViewTest, AScrollPaintsOnlyWhatComesIntoView) {
  sheet->areas.clear();
  EXPECT_TRUE(Send(FourCC("SqSy"), -18));
  ASSERT_EQ(sheet->areas.size(), 1u);
  // The picture moves up by 18, so only the strip at the bottom is new: it starts at 83 - 18 = 65
  // and is 18 high.
  EXPECT_EQ(sheet->areas[0], (SCLRect{0, 65, 183, 18}));

  // A jump of more than 32767 pixels keeps its size, and repaints the whole clip.
  sheet->content = {400, 100000};
  sheet->areas.clear();
  EXPECT_TRUE(Send(FourCC("SqSy"), -40000));
  // The first scroll left the origin at -18, and the jump adds to it.
  EXPECT_EQ(sheet->origin, (SCLPoint{0, -40018}));
  ASSERT_EQ(sheet->areas.size(), 1u);
  EXPECT_EQ(sheet->areas[0], (SCLRect{0, 0, 183, 83}));
}

TEST_F(FinderScrollViewTest, TheFrameTakesAPixelAndLightsUpWithTheFocus) {
  scroll->SetFramed(true);
  // Repeated on purpose: the frame must take its pixel once, giving 182 x 82 and not 181 x 81.
  scroll->SetFramed(true);
  EXPECT_EQ(scroll->GetContentView()->GetSize(), (SCLSize{182, 82}));
  // The document fills the clip whatever frame it came with.
  EXPECT_EQ(sheet->GetFrame(), (SCLRect{0, 0, 182, 82}));
  scroll->SetDocumentView(SCLNewView<Sheet>({0, 0, 500, 30}));
  sheet = static_cast<Sheet*>(scroll->GetDocumentView());
  EXPECT_EQ(sheet->GetFrame(), (SCLRect{0, 0, 182, 82}));
  sheet->SetBackColor(platform::MakeColor(0x00FF00));
  scroll->Redraw();
  EXPECT_EQ(Picture({0, 0, 1, 1}).front(), 0x00FF00u);

  scroll->SetFocusFrame(true);
  const platform::RGBColor highlight = platform::GetThemeHighlightColor();
  // The theme's colour parts have 16 bits each; shifting by 8 keeps the upper byte to match the
  // picture's 0xRRGGBB.
  EXPECT_EQ(PictureNow({0, 0, 1, 1}).front(), (uint32_t{highlight.red} >> 8) << 16 |
                                                  (uint32_t{highlight.green} >> 8) << 8 |
                                                  highlight.blue >> 8);
  scroll->SetFramed(false);
  EXPECT_EQ(scroll->GetContentView()->GetSize(), (SCLSize{183, 83}));
}

TEST_F(FinderScrollViewTest, ViewsFindTheScrollViewThatEnclosesThem) {
  EXPECT_EQ(SCLFinderScrollView::FindEnclosing(*sheet), scroll);
  EXPECT_EQ(SCLFinderScrollView::FindEnclosing(*scroll->GetContentView()), scroll);
  // The search starts above the given view, so a scroll view doesn't find itself.
  EXPECT_EQ(SCLFinderScrollView::FindEnclosing(*scroll), nullptr);
  SCLFinderScrollView::SetEnclosingFocusFlag(*sheet, true);
  EXPECT_TRUE(scroll->HasFocusFrame());
  window->Hide();
  // In a hidden window no enclosing scroll view is found, so this call changes nothing and the
  // flag stays set.
  SCLFinderScrollView::SetEnclosingFocusFlag(*sheet, false);
  EXPECT_TRUE(scroll->HasFocusFrame());
  EXPECT_EQ(SCLFinderScrollView::FindEnclosing(*sheet), nullptr);
}

TEST_F(FinderScrollViewTest, TheStoredFormKeepsTheFrameFlag) {
  const auto alone = SCLNewView<SCLFinderScrollView>({0, 0, 200, 100});
  alone->SetFramed(true);
  alone->SetFocusFlag(true);
  const std::string bytes = Stored(alone.get(), 25);
  const auto copy = Restored<SCLFinderScrollView>(bytes);
  EXPECT_TRUE(copy->IsFramed());
  // The focus flag was set before storing, but it is a passing state and isn't kept.
  EXPECT_FALSE(copy->HasFocusFrame());

  // The version stands just before the flag, at the end: another version reads nothing more.
  std::string other = bytes;
  other[other.size() - 2] = 2;
  // With the flag's byte removed as well, the data ends at the version, so the frame has to fall
  // back to off.
  other.pop_back();
  EXPECT_FALSE(Restored<SCLFinderScrollView>(other)->IsFramed());
}

}  // namespace
