#include <gmock/gmock.h>

#include "UILayerFixture.h"
#include "entry/CUIGenericView.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLGeometry.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using test::Key;
using test::OnLabel;

// How the stand-in core draws a file: its first box, and the colours of its ink and of a mark.
constexpr SCLPoint kBoxEdge = {20, 96};
constexpr SCLPoint kInsideBox = {80, 96};
constexpr uint32_t kInk = 0x202830;
constexpr uint32_t kMark = 0x2c6ed4;

class TestWindowTest : public test::UILayerFixture {
 protected:
  TestWindowTest() { LogIn(); }
};

// A point of the canvas, on the screen.
test::Place OnCanvas(SCLPoint local) {
  return [local] {
    const CUIGenericView* canvas = test::ModalViews<CUIGenericView>().at(0);
    return SCLPointToQDPoint(canvas->LocalToGlobal(local));
  };
}

TEST_F(TestWindowTest, TheCoreDrawsIntoItHearsItsClicksAndIsPumpedUntilOK) {
  const int pumps_before = standins::CountPumpsForTests(core.session());
  user.Does([&] {
    EXPECT_EQ(test::ModalWindow().GetTitle(), u"Test Window");
    EXPECT_EQ(user.Sees(OnCanvas(kBoxEdge)), kInk);
    EXPECT_NE(user.Sees(OnCanvas(kInsideBox)), kMark);
  });
  user.Clicks(OnCanvas(kInsideBox)).Waits(0.5);
  user.Does([&] {
    const auto click = standins::TakePresentationClickForTests();
    ASSERT_TRUE(click);
    EXPECT_EQ(click->x, 80);
    EXPECT_EQ(click->y, 96);
    EXPECT_EQ(click->box, 0);
    EXPECT_EQ(user.Sees(OnCanvas(kInsideBox)), kMark);
    EXPECT_GT(standins::CountPumpsForTests(core.session()), pumps_before);

    // Between pixels, the core hears the pixel that the point lies in.
    SCLEventMessage event;
    test::ModalViews<CUIGenericView>().at(0)->BeginTracking({80.75F, 96.5F}, event);
    const auto between = standins::TakePresentationClickForTests();
    ASSERT_TRUE(between);
    EXPECT_EQ(between->x, 80);
    EXPECT_EQ(between->y, 96);
  });
  user.Clicks(OnLabel(u"OK"));
  EXPECT_EQ(layer().ShowTestWindow(As<QFile>("cover.jpg").GetHandle(), nullptr), 1);

  // Pumps end with the window.
  const int pumps_after = standins::CountPumpsForTests(core.session());
  user.Waits(0.5).ActsAtOnce();
  EXPECT_EQ(standins::CountPumpsForTests(core.session()), pumps_after);
}

TEST_F(TestWindowTest, WithoutAPresentationTheWindowStillAnswersOne) {
  user.Does([] { EXPECT_EQ(test::ModalWindow().GetTitle(), u"Test Window"); });
  user.Clicks(OnLabel(u"OK"));
  EXPECT_EQ(layer().ShowTestWindow(nullptr, nullptr), 1);
  EXPECT_FALSE(standins::TakePresentationClickForTests());
}

}  // namespace
