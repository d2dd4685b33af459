/*
 * Checks the geometry of views in a plain box without a window: how children follow a resized
 * parent, how transforms and clipping combine, what a live resize damages, and how a label that
 * needs more room pushes its neighbours. In the label tests a child reports the size it wants, is
 * told to lay itself out, and moves the layout lines of the box together with the views beyond
 * them. The expected frames can be worked out from the numbers in each test.
 */
#include "ViewTest.h"
#include "graphics/draw/SCLCoord.h"

namespace test {
namespace {

using enum SCLResizeMode;
using platform::MakeRect;

class LayoutTest : public testing::Test {
 protected:
  // A view whose wanted size, column role and inset are set by the test, since the layout asks for
  // them through virtual calls.
  struct Label : SCLView {
    bool GetPreferredSize(SCLSize& size) override {
      size = wanted;
      return true;
    }
    bool IsColumnLabel() const override { return is_column_label; }
    float GetLayoutInset() const override { return inset; }

    SCLSize wanted;
    bool is_column_label = false;
    float inset = 0;
  };

  Label* Add(const SCLRect& frame, SCLResizeMode mode = kFixed) {
    auto* view = AddView<Label>(*box, frame);
    view->SetResizeModes(mode, kFixed);
    return view;
  }

  // The line is upright and reaches from top to bottom. Views outside that span are not pushed by
  // it.
  static SCLLayoutLineInfo Line(float x, bool right_aligned, float top = 0, float bottom = 60) {
    return {{x, top}, {x, bottom}, right_aligned};
  }

  std::vector<float> LinePositions() const {
    std::vector<float> positions;
    for (const SCLLayoutLineInfo& line : box->GetLayoutLines()) positions.push_back(line.end.x);
    return positions;
  }

  // The wanted height is 0, yet the labels keep their height, because the layout does not shrink a
  // view.
  static void Grow(Label* view, float width) {
    view->wanted = {width, 0};
    view->AutoLayoutViews();
  }

  std::unique_ptr<SCLView> box = SCLNewView({0, 0, 400, 100});
};

TEST_F(LayoutTest, EachResizeModeFollowsItsParent) {
  // The box grows from 400 x 100 to 600 x 200. Center adds half of the growth to the position, 40
  // + 100 = 140; move adds all of it; grow adds it to the size; scale multiplies by 1.5 across and
  // 2 down, so 40 becomes 60 and 20 becomes 40.
  const std::pair<SCLResizeMode, SCLRect> cases[] = {{kFixed, {40, 20, 100, 30}},
                                                     {kCenter, {140, 70, 100, 30}},
                                                     {kMove, {240, 120, 100, 30}},
                                                     {kGrow, {40, 20, 300, 130}},
                                                     {kScale, {60, 40, 150, 60}}};
  for (const auto& [mode, frame] : cases) {
    box = SCLNewView({0, 0, 400, 100});
    SCLView* child = Add({40, 20, 100, 30});
    child->SetResizeModes(mode, mode);
    box->ResizeBy({200, 100});
    EXPECT_EQ(child->GetFrame(), frame);
    EXPECT_EQ(VisibleBounds(*child), frame.ToQDRect());
  }
}

TEST_F(LayoutTest, ScalingFromNothingChangesNothing) {
  box->ResizeTo({0, 100});
  const SCLView* child = Add({40, 20, 100, 30}, kScale);
  // The old width is 0, so there is no ratio to scale by, and the child keeps its frame.
  box->ResizeTo({50, 100});
  EXPECT_EQ(child->GetFrame(), (SCLRect{40, 20, 100, 30}));
}

TEST_F(LayoutTest, TransformsComposeAndRegionsAreCutByTheParent) {
  SCLView* outer = Add({10, 20, 100, 50});
  SCLView* inner = AddView(*outer, {30, 10, 40, 40});
  outer->SetContentScale(2, 2);
  outer->SetContentOffset({-5, 0});

  // The scale applies to the child's position but not to the offset: 10 - 5 + 2 * (30 + 1) = 67
  // and 20 + 2 * (10 + 1) = 42. Unclipped, inner would reach to (145, 120); outer cuts it at (110,
  // 70).
  EXPECT_EQ(inner->GetWindowCoord().LocalToParent({1, 1}), (SCLPoint{67, 42}));
  EXPECT_EQ(VisibleBounds(*inner), MakeRect(65, 40, 110, 70));
  EXPECT_EQ(box->HitTestView(platform::MakePoint(65, 40)), inner);
  EXPECT_EQ(box->HitTestView(platform::MakePoint(64, 40)), outer);
  EXPECT_EQ(box->HitTestView(platform::MakePoint(400, 40)), nullptr);
}

TEST_F(LayoutTest, ALiveResizeDamagesOnlyWhatChanges) {
  Add({300, 10, 20, 20}, kMove);
  Add({0, 50, 10, 10}, kGrow)->SetRedrawWholeOnResize(true);
  // The damage region is shared by all views, so what earlier tests left in it must go first.
  platform::SetEmptyRgn(SCLView::GetResizeDamageRegion());
  SCLView::SetLiveResize(true);
  box->ResizeTo({430, 100});
  SCLView::SetLiveResize(false);
  box->ResizeTo({500, 200});

  const platform::ScopedRgn expected;
  // In order: the strip between the old and new right edges, the old bottom right corner, the
  // moved child before and after, and the grown child as a whole. The resize to 500 x 200 adds
  // nothing, as the live resize is over by then.
  for (const platform::Rect& part :
       {MakeRect(397, -1, 433, 101), MakeRect(383, 83, 400, 100), MakeRect(297, 7, 323, 33),
        MakeRect(327, 7, 353, 33), MakeRect(-3, 49, 43, 61)}) {
    platform::UnionRgn(expected, platform::ScopedRgn(part), expected);
  }
  EXPECT_EQ(platform::QDRegionToRects(SCLView::GetResizeDamageRegion()),
            platform::QDRegionToRects(expected));
}

TEST_F(LayoutTest, ALeftAlignedLabelPushesWhatLiesBeyondItsLine) {
  box->SetLayoutLines(
      {Line(120, false), Line(300, false), Line(125, true), Line(130, false, 60, 90)});
  Label* label = Add({10, 0, 100, 20});
  const SCLView* button = Add({125, 0, 50, 20});
  const SCLView* pinned = Add({350, 0, 40, 20}, kMove);
  const SCLView* below = Add({125, 60, 50, 20});
  SCLView* field = Add({125, 30, 200, 20}, kGrow);
  SCLView* arrow = AddView(*field, {180, 0, 20, 20});
  arrow->SetResizeModes(kMove, kFixed);
  Grow(label, 130);

  // The label now ends at 140, so the line at 120 goes to 141 and everything it pushes moves by
  // 21. The field gives up 21 of its width and keeps its right edge at 325, which leaves the arrow
  // where it was. The view at 60 lies below the line.
  EXPECT_EQ(label->GetFrame(), (SCLRect{10, 0, 130, 20}));
  EXPECT_EQ(VisibleBounds(*button), MakeRect(146, 0, 196, 20));
  EXPECT_EQ(pinned->GetFrame().x, 350);
  EXPECT_EQ(below->GetFrame().x, 125);
  EXPECT_EQ(field->GetFrame(), (SCLRect{146, 30, 179, 20}));
  EXPECT_EQ(VisibleBounds(*arrow), MakeRect(305, 30, 325, 50));
  EXPECT_EQ(LinePositions(), (std::vector<float>{141, 321, 125, 130}));
}

TEST_F(LayoutTest, ARightAlignedLabelPushesToTheLeft) {
  box->SetLayoutLines({Line(5, true)});
  Label* label = Add({10, 0, 100, 20}, kMove);
  const SCLView* button = Add({-60, 0, 50, 20}, kMove);
  const SCLView* fixed = Add({-60, 20, 50, 20});
  const SCLView* field = Add({-60, 40, 50, 20}, kGrow);
  Grow(label, 130);

  // A label that moves with the right edge keeps that edge at 110 and grows to the left. The line
  // goes from 5 to -21, one unit beyond the label, so the shift is -26 and the field shrinks from
  // 50 to 24.
  EXPECT_EQ(label->GetFrame(), (SCLRect{-20, 0, 130, 20}));
  EXPECT_EQ(button->GetFrame().x, -86);
  EXPECT_EQ(fixed->GetFrame().x, -60);
  EXPECT_EQ(field->GetFrame(), (SCLRect{-60, 40, 24, 20}));
  EXPECT_EQ(LinePositions(), std::vector<float>{-21});
}

TEST_F(LayoutTest, ColumnLabelsAndLinkedViewsWidenTogether) {
  box->SetLayoutLines({Line(120, false)});
  Label* label = Add({10, 0, 100, 10});
  Label* column = Add({10, 10, 100, 10});
  Label* linked = Add({10, 20, 100, 10});
  Label* ringed = Add({6, 30, 108, 10});
  const Label* stranger = Add({10, 40, 100, 10});
  label->is_column_label = column->is_column_label = true;
  // The inset is left out when widths are compared: 108 - 2 * 4 = 100 before, 138 - 8 = 130 after.
  ringed->inset = 4;
  for (Label* view : {label, linked, ringed}) view->SetLinkValue(7);
  Grow(label, 130);

  EXPECT_EQ(column->GetSize().width, 130);
  EXPECT_EQ(linked->GetSize().width, 130);
  EXPECT_EQ(ringed->GetFrame(), (SCLRect{6, 30, 138, 10}));
  EXPECT_EQ(stranger->GetSize().width, 100);
}

TEST_F(LayoutTest, ViewsNeverShrinkAndStretchyOnesAreLeftAlone) {
  Label* roomy = Add({10, 0, 100, 20});
  Label* stretchy = Add({10, 20, 100, 20}, kGrow);
  Grow(roomy, 60);
  Grow(stretchy, 130);
  EXPECT_EQ(roomy->GetSize(), (SCLSize{100, 20}));
  EXPECT_EQ(stretchy->GetSize(), (SCLSize{100, 20}));
}

}  // namespace
}  // namespace test
