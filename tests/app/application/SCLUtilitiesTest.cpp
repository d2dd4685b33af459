#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLAppExtras.h"
#include "app/application/SCLProcessUtilities.h"
#include "app/application/SCLSystemUtilities.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/system/SCLFileAcc.h"
#include "platform/system/DateStrings.h"
#include "platform/widgets/Menus.h"
#include "support/FakeFinder.h"
#include "support/ScopedVariable.h"
#include "support/foundation/StreamBytes.h"

namespace {

using platform::kNoErr;
using testing::ElementsAre;

using UtilitiesTest = test::ToolkitTest;

TEST_F(UtilitiesTest, ClicksCountWhileTheyAreQuickAndNearTheFirst) {
  const uint32_t quick = SCLGetDoubleClickTime() - 1;
  const std::tuple<SCLPoint, uint32_t, int32_t> clicks[] = {
      {{10, 10}, 1000, 1}, {{11, 11}, quick, 2},     {{9, 9}, quick, 3},
      {{12, 12}, 1, 1},    {{12, 12}, quick + 1, 1}, {{13, 11}, 1, 2}};
  uint32_t ticks = 0;
  for (const auto& [point, pause, count] : clicks) {
    EXPECT_EQ(SCLGetClickCount(&point, ticks += pause), count);
    EXPECT_EQ(SCLGetClickCount(), count);
  }
}

TEST_F(UtilitiesTest, AContextMenuOrAnEndBetweenTwoQuickClicksEndsTheirRun) {
  const SCLPoint point = {10, 10};
  EXPECT_EQ(SCLGetClickCount(&point, 1000), 1);
  // A menu without items answers at once.
  const platform::OwnedMenu menu(platform::CreateNewMenu(1));
  platform::ContextualMenuSelect(menu.get(), {10, 10});
  EXPECT_EQ(SCLGetClickCount(&point, 1001), 1);
  EXPECT_EQ(SCLGetClickCount(&point, 1002), 2);
  // As a right click does.
  SCLEndClickRun();
  EXPECT_EQ(SCLGetClickCount(&point, 1003), 1);
  EXPECT_EQ(SCLGetClickCount(&point, 1004), 2);
}

TEST_F(UtilitiesTest, TellsWhichModifiersAreHeld) {
  const auto held = [this](platform::EventModifiers modifiers) {
    user.Holds(modifiers).Acts();
    std::vector<int32_t> codes;
    for (int32_t code = 50; code < 65; ++code) {
      if (SCLIsModifierKeyDown(code)) codes.push_back(code);
    }
    return codes;
  };
  EXPECT_THAT(held(platform::kCmdKey | platform::kOptionKey), ElementsAre(55, 58));
  EXPECT_THAT(held(platform::kShiftKey | platform::kControlKey), ElementsAre(56, 59));
  EXPECT_FALSE(SCLIsControlClick());
  EXPECT_THAT(held(platform::kAlphaLock | platform::kControlKey), ElementsAre(57, 59));
  EXPECT_TRUE(SCLIsControlClick());
}

TEST_F(UtilitiesTest, DatesFollowTheLocale) {
  constexpr uint32_t kEveningOfTheLeapDay = (31 + 28) * 86400 + 23 * 3600;
  EXPECT_EQ(DateString(kEveningOfTheLeapDay, platform::DateForm::kLong),
            u"Monday, February 29, 1904");
  const test::ScopedVariable german("LC_TIME", "de_DE.UTF-8");
  EXPECT_EQ(DateString(kEveningOfTheLeapDay, platform::DateForm::kShort), u"29.02.04");
  EXPECT_THAT(std::string(SCLGetShortDateString()), testing::MatchesRegex(R"(..\...\...)"));
}

TEST_F(UtilitiesTest, ScreenBoundsStopShortOfTheToolbar) {
  static SCLWindow* toolbar = nullptr;
  const auto window = test::MakeWindow({0, 30, 500, 20}, true, SCLWindowLayer::kFloating);
  toolbar = window.get();
  EXPECT_EQ(app().GetScreenBounds({5, 5}), (SCLRect{0, 0, 1280, 800}));
  EXPECT_FALSE(app().GetScreenBounds({-5, 5}));

  const SCLAppExtra extra(&SCLAppExtras::get_toolbar_window, [] { return toolbar; });
  const float bottom =
      GetWindowBounds(window->GetWindowRef(), platform::kWindowStructureRgn).bottom;
  EXPECT_EQ(app().GetMainScreenBounds(), (SCLRect{0, bottom, 1280, 800 - bottom}));
  window->Hide();
  EXPECT_EQ(app().GetMainScreenBounds().y, 0);
}

TEST_F(UtilitiesTest, NotifiesOnlyFromTheBackground) {
  const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
  const auto wants_attention = [this] {
    user.Acts();
    return user.display().GetWindows().front().hints.urgent;
  };
  window->Select();
  user.Acts();
  EXPECT_FALSE(SCLPostBackgroundNotification(u""));
  user.SwitchesToAnotherProgram().Acts();
  EXPECT_TRUE(SCLPostBackgroundNotification(std::u16string(1000, u'x')));
  EXPECT_TRUE(wants_attention());
  EXPECT_TRUE(SCLRemoveBackgroundNotification());
  EXPECT_FALSE(wants_attention());
}

class ApplicationSearchTest : public testing::Test {
 protected:
  static constexpr OSType kSketch = FourCC("SKCH");

  // With a number, the bundle's executable has a 'vers' resource.
  static void Install(const std::string& name, const std::string& version, uint32_t number = 0,
                      const std::string& creator = "SKCH") {
    const test::TestBundle bundle(".local/share/applications/" + name,
                                  {{"CFBundleSignature", creator},
                                   {"CFBundleVersion", version},
                                   {"CFBundleExecutable", "run"}});
    if (number == 0) return;
    const std::vector<test::Resource> resources = {{FourCC("vers"), 1, test::Long(number)}};
    test::WriteResources(bundle.AddFile("run", ""), platform::Fork::kResource, resources);
    test::WriteResources(bundle.AddResource("run.rsrc"), platform::Fork::kData, resources);
  }

  // The name of the copy that is found, or nothing.
  std::string FindNewest(SCLVersion minimum) {
    std::unique_ptr<SCLFileAcc> file;
    const platform::OSStatus status = SCLFindNewestApplication(kSketch, minimum, version, file);
    EXPECT_EQ(status, file ? kNoErr : platform::kNoSuchVolumeErr);
    return file ? file->GetName().ToUTF8() : "";
  }

  SCLVersion version;
};

TEST_F(ApplicationSearchTest, FindsTheNewestCopyThatIsNewEnough) {
  std::unique_ptr<SCLFileAcc> file;
  Install("Other", "20.0", 0, "OTHR");
  EXPECT_EQ(FindNewest({0, 0, 0}), "");
  EXPECT_EQ(SCLFindApplicationByCreator(kSketch, file), platform::kNoSuchVolumeErr);

  Install("A", "9.9.9");
  Install("B", "10.1.9");
  EXPECT_EQ(FindNewest({10, 2, 0}), "");
  EXPECT_EQ(FindNewest({10, 1, 9}), "B");
  Install("C", "1.0", 0x10208000);
  Install("D", "10.2", 0x01008000);
  EXPECT_EQ(FindNewest({10, 2, 0}), "C");
  EXPECT_EQ(version, (SCLVersion{10, 2, 0}));

  ASSERT_EQ(SCLFindApplicationByCreator(kSketch, file), kNoErr);
  EXPECT_EQ(file->GetName(), u"A");
  const auto copies = SCLCollectApplicationVersions(kSketch);
  ASSERT_EQ(copies.size(), 2U);
  EXPECT_EQ(copies[0].application.GetName(), "C");
  EXPECT_EQ(copies[0].first_byte, 0x10);
  EXPECT_EQ(copies[0].second_byte, 0x20);
  EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
}

TEST_F(UtilitiesTest, HandsADocumentToAProcessAndTellsTheListenersEvenOfAFailure) {
  test::FakeFinder finder;
  test::Log log;
  test::Recorder listener(log);
  listener.react = [](SCLMessage& message) {
    EXPECT_EQ(message.GetSenderData<SCLOpenDocumentRecord>()->event != nullptr,
              message.GetWhat() == FourCC("ExtO"));
    return true;
  };
  for (OSType code : {FourCC("Ext-"), FourCC("ExtO"), FourCC("-Ext")}) {
    SCLBroadcast::GetInstance()->AddListener(code, &listener);
  }
  SCLFileSpec file;
  file.SetCFURL(test::MakeFile("a.txt"));
  SCLOpenDocumentRecord record;
  platform::ProcessSerialNumber process;

  EXPECT_EQ(SCLFindProcess(FourCC("APPL"), FourCC("none"), process), platform::kProcessNotFoundErr);
  EXPECT_NE(SCLOpenDocumentInProcess(file, process, &record), kNoErr);
  EXPECT_THAT(log, ElementsAre("Ext-", "ExtO", "-Ext"));

  ASSERT_EQ(SCLFindProcess(platform::kFinderType, platform::kFinderSignature, process), kNoErr);
  EXPECT_EQ(SCLOpenDocumentInProcess(file, process), kNoErr);
  EXPECT_THAT(finder.requests, ElementsAre("open file://" + test::PathTo("a.txt")));
}

TEST_F(UtilitiesTest, ReadsFilesAndFoldersFromDescriptors) {
  const auto describe = [](const std::string& path) {
    return AECreateValueDesc(platform::kTypeFSRef, test::RefTo(path));
  };
  platform::FSSpec spec;
  ASSERT_EQ(SCLGetFSSpecFromDesc(describe(test::MakeFile("a.txt")), spec), kNoErr);
  EXPECT_EQ(SCLGetFSSpecFromDesc({}, spec), platform::kAECoercionFailErr);
  EXPECT_EQ(spec.GetName(), "a.txt");

  int32_t folder = 0;
  platform::VolumeRefNum volume = 0;
  ASSERT_EQ(SCLGetFolderOfDesc(describe(test::PathTo()), folder, volume), kNoErr);
  EXPECT_EQ(folder, static_cast<int32_t>(spec.parent_id));
  EXPECT_EQ(volume, platform::kRootVolume);
}

}  // namespace
