/*
 * Checks when the tag of a button appears and goes away. Each test feeds one helper events with
 * chosen times and places over two adjoining controls, then reads the text that the platform
 * displays. The clock is the time in the record, so no test has to wait.
 */
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/ButtonHelper.h"
#include "support/toolkit/ControlsTest.h"

namespace test {
namespace {

class ButtonHelperTest : public ControlsTest {
 protected:
  ButtonHelperTest() {
    helper->GetEntries().push_back({"Open", Add(SCLNewView<SCLControl>({10, 10, 40, 20}))});
    helper->GetEntries().push_back({"Save", Add(SCLNewView<SCLControl>({50, 10, 40, 20}))});
  }

  // The tag that shows after an event at that x.
  std::u16string TagAfter(uint16_t what, int x, uint32_t when) {
    const platform::EventRecord record = {.what = what, .when = when, .where = At(x, 15)()};
    SCLEventMessage event(nullptr, record);
    EXPECT_FALSE(helper->HandleMessage(event));
    return platform::HMGetDisplayedText();
  }

  std::unique_ptr<ButtonHelper> helper = SCLNew<ButtonHelper>();
};

TEST_F(ButtonHelperTest, ATagShowsAfterTheDelayUntilAKeyOrAnotherButton) {
  // The delay runs from the first event over a control: 125 - 90 = 35 is too soon, 126 - 90 = 36
  // shows "Open". At x 49 the mouse is in the last column of "Open", at 50 in the first of "Save".
  const struct {
    uint16_t what;
    int x;
    uint32_t when;
    std::u16string tag;
  } steps[] = {
      {platform::kNullEvent, 49, 90, u""},      {platform::kNullEvent, 49, 100, u""},
      {platform::kNullEvent, 49, 125, u""},     {platform::kNullEvent, 49, 126, u"Open"},
      {platform::kNullEvent, 50, 200, u""},     {platform::kNullEvent, 50, 210, u""},
      {platform::kNullEvent, 50, 300, u"Save"}, {platform::kKeyDown, 50, 310, u""},
  };
  for (const auto& step : steps) {
    EXPECT_EQ(TagAfter(step.what, step.x, step.when), step.tag) << step.when;
  }
}

TEST_F(ButtonHelperTest, NoTagShowsInAnInactiveWindow) {
  const auto other = NewWindow({500, 100, 100, 100});
  for (const uint32_t when : {0, 10, 100}) EXPECT_EQ(TagAfter(platform::kNullEvent, 20, when), u"");
}

}  // namespace
}  // namespace test
