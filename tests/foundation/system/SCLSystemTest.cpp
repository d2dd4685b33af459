/*
 * Tests code that depends on process-wide state, namely the scrap, the answers about the system,
 * the theme switches and the log, and also the stateless colour conversions. The system tests
 * replace answers or install an Application, call the code, and leave the restoring to the
 * fixture. Where a value is meant to be remembered, its source is changed before the value is read
 * again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/object/SCLAppServices.h"
#include "foundation/streams/SCLBufferedStream.h"
#include "foundation/system/SCLColorBytes.h"
#include "foundation/system/SCLScrap.h"
#include "foundation/system/SCLSystem.h"
#include "platform/system/Gestalt.h"
#include "support/FatalErrors.h"

namespace {

class SystemTest : public testing::Test {
 protected:
  // Runs after the test body, also when an assertion has ended it early, so the next test finds no
  // pointer to a local Application, no replaced answers, and themed drawing switched on.
  ~SystemTest() override {
    SCLAppServices::Install(nullptr);
    platform::ResetSystemAnswers();
    SCLSetThemedDrawing(true);
  }
};

struct Application : SCLAppServices {
  std::string GetApplicationName() override { return "Sketch"; }
  // Noting the theme at the moment of the redraw shows whether the new setting was in place before
  // the windows were drawn.
  void RedrawAllWindows() override { pure_at_redraw.push_back(SCLIsPureTheme()); }

  std::vector<bool> pure_at_redraw;
};

TEST(ScrapTest, UnicodeTextIsRenamedOnlyWhenPut) {
  SCLScrap::ClearScrap();
  const std::u16string text = u"Hi";
  ASSERT_EQ(SCLScrap::PutScrapData(FourCC("UTXT"), text.data(), 4), platform::kNoErr);

  // Reading does not translate the type: the data put as UTXT is found under utxt instead.
  EXPECT_FALSE(SCLScrap::GetScrapHandle(FourCC("UTXT")));
  const platform::UniqueHandle copy = SCLScrap::GetScrapHandle(FourCC("utxt"));
  ASSERT_EQ(platform::GetHandleSize(copy.get()), 4u);
  EXPECT_EQ(std::memcmp(*copy, text.data(), 4), 0);

  SCLScrap::ClearScrap();
  EXPECT_FALSE(SCLScrap::GetScrapStream(FourCC("utxt")));
}

TEST(ScrapTest, AStreamTravelsWithoutItsSpareCapacity) {
  SCLBufferedStream stream;
  stream.OpenNew();
  stream.WriteData("abcde", 5);
  ASSERT_GT(stream.GetCapacity(), 5);
  SCLScrap::PutScrapStream(stream, FourCC("mine"));

  const auto copy = SCLScrap::GetScrapStream(FourCC("mine"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetBytes(), "abcde");
  EXPECT_EQ(copy->GetOpenVersion(), 2u);
}

TEST_F(SystemTest, TheProbeKeepsTheAnswersOfItsTime) {
  platform::SetGestaltValue(FourCC("tmTE"), 7);
  platform::SetGestaltValue(FourCC("misc"), 7);
  // Movies are absent when probed, whatever this machine has.
  platform::SetGestaltValue(platform::kGestaltQuickTimeVersion, std::nullopt);
  SCLProbeSystemFeatures();
  platform::ResetSystemAnswers();

  EXPECT_EQ(SCLGetSystemFeature(FourCC("tmTE")), 7);
  // This answer existed during the probe too, but the probe does not record that selector.
  EXPECT_EQ(SCLGetSystemFeature(FourCC("misc")), std::nullopt);
  EXPECT_EQ(SCLGetSystemFeature(FourCC("qtim")), std::nullopt);

  EXPECT_EQ(SCLGetSystemVersion(), 0x1040);
  platform::SetGestaltValue(platform::kGestaltSystemVersion, 0x1020);
  EXPECT_EQ(SCLGetSystemVersion(), 0x1040);
}

// The movie answers, looked into only when first read, are still those of the probe's time.
TEST_F(SystemTest, TheProbesMovieAnswersIgnoreLaterReplacements) {
  SCLProbeSystemFeatures();
  platform::SetGestaltValue(platform::kGestaltQuickTimeVersion, 7);
  platform::SetGestaltValue(platform::kGestaltQuickTimeFeatures, std::nullopt);
  // Both are read while the replacements are in force; after the reset, a late lookup would find
  // the true answers and go unnoticed.
  const std::optional<int32_t> version = SCLGetSystemFeature(FourCC("qtim"));
  const std::optional<int32_t> features = SCLGetSystemFeature(FourCC("qtrs"));
  platform::ResetSystemAnswers();

  EXPECT_EQ(version, platform::Gestalt(platform::kGestaltQuickTimeVersion));
  EXPECT_EQ(features, platform::Gestalt(platform::kGestaltQuickTimeFeatures));
}

TEST_F(SystemTest, AppearanceLevel) {
  EXPECT_EQ(SCLGetAppearanceLevel(), 2);
  SCLSetThemedDrawing(false);
  EXPECT_EQ(SCLGetAppearanceLevel(), 0);
  SCLSetThemedDrawing(true);
  platform::SetGestaltValue(platform::kGestaltAppearanceVersion, std::nullopt);
  EXPECT_EQ(SCLGetAppearanceLevel(), 1);
  // The version is still absent here, which by itself gives level 1, so the 0 comes from the
  // attributes.
  for (const std::optional<int32_t> attributes : {std::optional<int32_t>(), {0}, {3}}) {
    platform::SetGestaltValue(platform::kGestaltAppearanceAttributes, attributes);
    EXPECT_EQ(SCLGetAppearanceLevel(), 0);
  }
}

TEST_F(SystemTest, WindowsAreRedrawnInTheNewTheme) {
  Application application;
  SCLAppServices::Install(&application);
  SCLSetPureTheme(true);
  SCLSetPureTheme(false);
  EXPECT_EQ(application.pure_at_redraw, (std::vector<bool>{true, false}));
}

TEST_F(SystemTest, TheLogNamesTheApplication) {
  const test::LogCapture log;
  SCLSysLog("%d %s", 3, SCLOSTypeToString(0x54455854));
  Application application;
  SCLAppServices::Install(&application);
  // The text is not a format, so its percent sign needs no argument and is logged as it stands.
  SCLSysLogWString(u"100%s");

  EXPECT_EQ(log.identifiers, (std::vector<std::string>{"SCL", "Sketch"}));
  EXPECT_EQ(log.messages, (std::vector<std::string>{"3 TEXT", "100%s"}));
}

TEST(ColorBytesTest, ComponentsSnapToTheNearestWebSafeLevel) {
  using platform::RGBColor;
  EXPECT_EQ(SCLBytesToRGBColor({0xFF, 0x80, 0x00}), (RGBColor{0xFFFF, 0x8080, 0}));
  EXPECT_EQ(SCLSnapToWebSafeColor({0x1A00, 0x80FF, 0xFFFF}), (RGBColor{0x3333, 0x9999, 0xFFFF}));
  // The high byte decides: 0x19 is 25, below the midpoint 25.5 between 0 and 51, though 0x19FF as
  // a whole is nearer to 0x3333.
  EXPECT_EQ(SCLSnapToWebSafeColor({0x19FF, 0x7FFF, 0}), (RGBColor{0, 0x6666, 0}));
}

}  // namespace
