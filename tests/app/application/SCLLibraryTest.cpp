/*
 * Checks how the library starts and shuts down an application, alone, as one of several users, and
 * as a whole program with a main function. The applications are mostly read from a description in
 * the library's resources, so the tests cannot reach the object beforehand; it is steered through
 * static members and reports into a log that the whole file shares. The base fixture has an
 * application running already, which is why tests that want a first start shut it down before they
 * begin.
 */
#include <fstream>
#include <stdexcept>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLAppExtras.h"
#include "app/application/SCLLibrary.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLBroadcast.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "platform/system/Gestalt.h"
#include "support/FatalErrors.h"

namespace {

using testing::ElementsAre;

test::Log life;

// Notes its life, and does what the test has set.
class LoggingApplication : public SCLApplication {
  SCL_CLASS(LoggingApplication, SCLApplication);

 public:
  // Static, because the library makes the object itself and asks it at once whether it may start.
  static inline bool may_start = true;
  static inline std::function<void()> on_run;

  bool MayStart() override { return may_start; }
  void OnStart() override { life.push_back("start"); }
  void OnTerminate() override { life.push_back("terminate"); }

  int32_t Run() override {
    if (on_run) on_run();
    return Inherited::Run();
  }

  SCLDocument* OpenDocumentFile(const SCLFileSpec& file) override {
    // Notes the name and answers that no document was made.
    life.push_back("open " + file.GetName().ToUTF8());
    return nullptr;
  }
};
SCL_DEFINE_CLASS(LoggingApplication);

class LibraryTest : public test::ToolkitTest {
 protected:
  LibraryTest() {
    const auto window = test::MakeWindow({100, 100, 200, 100}, /*visible=*/true);
    // The window goes when the constructor ends; what remains is its stored form, which is read
    // anew at each start.
    description = test::Describe(SCLNew<LoggingApplication>().get(), {window.get()});
    // The log and the static switches outlive a test, so they are reset here for the next one.
    life.clear();
    LoggingApplication::may_start = true;
    LoggingApplication::on_run = nullptr;
  }

  test::Resource Application(std::string bytes) {
    return {kObjectDescriptionType, kApplicationDescriptionID, std::move(bytes)};
  }

  std::string description;
};

TEST_F(LibraryTest, StartsFromItsDescriptionAgainAndAgain) {
  // As long as the base fixture's application runs, SCLInitApplication would only join it as
  // another user.
  Shutdown();
  const test::LibraryResources resources({Application(description)});
  for (int round = 0; round < 3; ++round) {
    // Without a bundle of its own, the caller gets the library's resources and must hand them back
    // at shutdown.
    SCLBundleResources* library = SCLInitApplication(nullptr, u"Extras");
    ASSERT_EQ(library, &SCLGetLibraryResources());
    EXPECT_TRUE(SCLCast<LoggingApplication>(&app()));
    EXPECT_EQ(app().GetState(), SCLRunState::kRunning);
    EXPECT_EQ(app().GetID(), FourCC("APPL"));
    EXPECT_EQ(SCLAppServices::Get().GetApplicationCreator(), FourCC("SCLA"));
    EXPECT_EQ(SCLApplication::GetModulesFolderName(), u"Extras");
    EXPECT_EQ(platform::GetVisibleWindows().size(), 1U);
    // Released on purpose, so that no one owns this window; the weak reference shows below that
    // shutdown deletes it.
    const SCLWeakRef<SCLWindow> forgotten = test::MakeWindow().release();

    SCLShutdownApplication(library);
    EXPECT_FALSE(SCLApplication::Get());
    EXPECT_FALSE(SCLAppServices::Get().GetApplication());
    EXPECT_FALSE(forgotten);
    EXPECT_TRUE(platform::GetVisibleWindows().empty());
    EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);
    // Removing the handler a second time must fail, which proves that shutdown has removed it. A
    // handler left behind would answer events for an application that is gone.
    EXPECT_EQ(platform::AERemoveEventHandler(platform::kCoreEventClass, platform::kTypeWildCard),
              platform::kAEHandlerNotFoundErr);
  }
}

TEST_F(LibraryTest, AFailedStartLeavesNothingAndTheNextStartsAfresh) {
  std::string wrong_mark = description;
  // Spoils one byte near the front. The other cases are no bytes at all, a cut early on, a cut
  // three bytes before the end, and a whole description whose main object is not an application.
  wrong_mark[5] = 1;
  const std::string faulty[] = {"", wrong_mark, description.substr(0, 30),
                                description.substr(0, description.size() - 3),
                                test::Describe(SCLNew<SCLMessageHandler>().get())};
  Shutdown();
  for (const std::string& bytes : faulty) {
    const test::LibraryResources resources({Application(bytes)});
    EXPECT_FALSE(SCLInitApplication(nullptr));
    EXPECT_FALSE(SCLApplication::Get());
  }

  const test::LibraryResources resources({Application(description)});
  LoggingApplication::may_start = false;
  EXPECT_FALSE(SCLInitApplication(nullptr));
  // The refused start has left no user behind, so this extra shutdown finds nothing to end and the
  // log stays empty.
  SCLShutdownApplication(&SCLGetLibraryResources());
  LoggingApplication::may_start = true;
  SCLShutdownApplication(SCLInitApplication(nullptr));
  // One pair for three attempts: only the start that was allowed has run OnStart and OnTerminate.
  EXPECT_THAT(life, ElementsAre("start", "terminate"));
}

TEST_F(LibraryTest, NeedsSystem1020) {
  const test::LibraryResources without_the_alert({});
  // 0x101F is the value just below the limit 0x1020, so both sides of the limit are tried. The
  // second Restart also shows that a refused one does not block the next.
  platform::SetGestaltValue(platform::kGestaltSystemVersion, 0x101F);
  EXPECT_FALSE(Restart(SCLNew<SCLApplication>()));
  platform::SetGestaltValue(platform::kGestaltSystemVersion, 0x1020);
  EXPECT_TRUE(Restart(SCLNew<SCLApplication>()));
}

TEST_F(LibraryTest, OnlyTheLastOfSeveralUsersEndsItInWhateverOrderTheyLeave) {
  // This is the first of three users; the two calls below join the same application and do not
  // start another, so "start" is logged once.
  Restart(SCLNew<LoggingApplication>());
  SCLBundleResources* second = SCLInitApplication(test::MakeBundle("Second", {}));
  SCLBundleResources* third = SCLInitApplication(nullptr);
  EXPECT_NE(second->GetResourceFile(), platform::kNoResFile);
  EXPECT_EQ(platform::CurResFile(), platform::kSystemResFile);

  SCLShutdownApplication(third);
  // Null does not count as a user. With the third, the null and the first gone, the second still
  // keeps the application alive.
  SCLShutdownApplication(nullptr);
  Shutdown();
  EXPECT_THAT(life, ElementsAre("start"));
  SCLShutdownApplication(second);
  EXPECT_THAT(life, ElementsAre("start", "terminate"));
}

TEST_F(LibraryTest, BroadcastsAndExtrasComeInOrder) {
  Shutdown();
  // Each entry hooks a step that is called at a fixed point in the application's life, and leaves
  // a word in the same log as the broadcasts, so that one list shows the order of both.
  const SCLAppExtra<SCLAppExtras::Step> extras[] = {
      SCLAppExtra(&SCLAppExtras::restore_palettes, [] { life.push_back("restore"); }),
      SCLAppExtra(&SCLAppExtras::set_up_toolbars, [] { life.push_back("toolbars"); }),
      SCLAppExtra(&SCLAppExtras::dispose_toolbars, [] { life.push_back("no toolbars"); }),
      SCLAppExtra(&SCLAppExtras::save_palettes, [] { life.push_back("save"); }),
      SCLAppExtra(&SCLAppExtras::delete_palette_windows, [] { life.push_back("no palettes"); }),
      SCLAppExtra(&SCLAppExtras::dispose_palette_statics, [] { life.push_back("statics"); })};
  test::Recorder listener(life);
  const auto live = [&](bool standalone) {
    life.clear();
    for (OSType code :
         {kBroadcastAppWillStart, kBroadcastAppDidStart, kBroadcastAppRunning,
          kBroadcastAppWillTerminate, kBroadcastAppDidTerminate, kBroadcastAppTearDown}) {
      SCLBroadcast::GetInstance()->AddListener(code, &listener);
    }
    SCLApplication::SetStandalone(standalone);
    // Restart and Shutdown make one full life, and the log returned covers just that.
    Restart(SCLNew<LoggingApplication>());
    Shutdown();
    return life;
  };
  EXPECT_THAT(live(true),
              ElementsAre("AWIN", "start", "ADIN", "restore", "toolbars", "AWLY", "no toolbars",
                          "AWTE", "terminate", "ADTE", "save", "ApTR", "no palettes", "statics"));
  // Inside a host the four steps that restore and save palettes and set up and dispose of toolbars
  // are left out; deleting the palette windows and the statics happens in both cases.
  EXPECT_THAT(live(false), ElementsAre("AWIN", "start", "ADIN", "AWLY", "AWTE", "terminate", "ADTE",
                                       "ApTR", "no palettes", "statics"));
}

TEST_F(LibraryTest, ResourceBracketsNestAndAResourceMayNameTheModulesFolder) {
  const test::LibraryResources resources({{FourCC("colm"), 128, "Plug-ins"}});
  SCLPushSCLResources();
  SCLPushSCLResources();
  // One of the two brackets is closed, so the library's resources are still open when the
  // application starts and reads the folder name from them.
  SCLPopSCLResources();
  Restart(SCLNew<SCLApplication>(), u"Modules");
  SCLPopSCLResources();
  // The name in the resource wins over the "Modules" that was passed in, and it stays known after
  // the last bracket has closed.
  EXPECT_EQ(SCLApplication::GetModulesFolderName(), u"Plug-ins");
  EXPECT_FALSE(platform::GetResource(FourCC("colm"), 128));
}

TEST_F(LibraryTest, ABracketThatFailsToOpenLeavesTheChainAsItWas) {
  const test::Resource folder_name{FourCC("colm"), 128, "Plug-ins"};
  SCLBundleResources resources(test::MakeBundle("Broken", {folder_name}));
  // A strings file with an empty key, which the layer reports as it is made.
  const std::u16string strings = u"\uFEFF\"$$$/=Nothing\"";
  std::ofstream(test::TemporaryHome() / "Broken.bundle/Resources/Broken.zstrings")
      .write(reinterpret_cast<const char*>(strings.data()), 2 * strings.size());
  // The listener throws on the report, which breaks off Use after it has begun opening the
  // resources.
  SCLInstalledDebugListener() = [](std::string_view text) {
    throw std::runtime_error(std::string(text));
  };
  EXPECT_THROW(resources.Use(), std::runtime_error);
  SCLInstalledDebugListener() = nullptr;
  // The folder name is in this bundle, so finding nothing means that its file has left the chain
  // again.
  EXPECT_FALSE(platform::GetResource(FourCC("colm"), 128));

  // After the failure the same object can be used as if for the first time: one Use opens the
  // resources and one Unuse closes them.
  resources.Use();
  EXPECT_TRUE(platform::GetResource(FourCC("colm"), 128));
  resources.Unuse();
  EXPECT_FALSE(platform::GetResource(FourCC("colm"), 128));
}

TEST_F(LibraryTest, PreferencesSurviveOnlyUnderAName) {
  // Ends the running application and starts a new one under the given name. The space that is
  // returned belongs to that application, so it must not be used after the next start.
  const auto start = [this](const SCLWString& name) {
    Shutdown();
    auto application = std::make_unique<SCLApplication>();
    application->SetPrefsFileName(name);
    application->Init();
    Restart(std::move(application));
    return app().GetPrefSpace();
  };
  start(u"")->SetLong("Zoom", 2);
  // With an empty name nothing reaches the disk: the value is back at its default of 0 and no file
  // has appeared.
  EXPECT_EQ(start(u"")->GetLong("Zoom", 0), 0);
  EXPECT_TRUE(test::NamesIn(test::TemporaryHome() / ".config").empty());

  start(u"Sketch Prefs")->SetLong("Zoom", 3);
  // The theme switch is kept with the preferences as well. The nameless start goes back to true,
  // and the named one brings back false along with the zoom of 3.
  SCLSetPureTheme(false);
  start(u"");
  EXPECT_TRUE(SCLIsPureTheme());
  EXPECT_EQ(start(u"Sketch Prefs")->GetLong("Zoom", 0), 3);
  EXPECT_FALSE(SCLIsPureTheme());

  // The first save makes the folder where there is none yet.
  std::filesystem::remove_all(test::TemporaryHome() / ".config");
  start(u"Sketch Prefs")->SetLong("Zoom", 4);
  EXPECT_EQ(start(u"Sketch Prefs")->GetLong("Zoom", 0), 4);
}

class StandaloneTest : public LibraryTest {
 protected:
  StandaloneTest() {
    Shutdown();
    // The application's description comes from the program's own bundle here, not from the
    // library's resources.
    platform::SetMainBundle(test::MakeBundle("Sketch", {Application(description)}));
  }
  // Undoes what belongs to the whole process: the main bundle, the object accessor and the current
  // folder. Left as they are, they would reach into the next test.
  ~StandaloneTest() override {
    platform::SetMainBundle(nullptr);
    SCLASMessage::RemoveObjectAccessor();
    std::filesystem::current_path(directory_);
  }

  static int Main(std::vector<const char*> arguments) {
    // The program's name goes in front, as in a real argument list, and is counted in the size
    // passed on.
    arguments.insert(arguments.begin(), "sketch");
    return SCLApplicationMain(static_cast<int>(arguments.size()), arguments.data());
  }

 private:
  // Filled in before the constructor's body, and so before a test changes the folder.
  const std::filesystem::path directory_ = std::filesystem::current_path();
};

TEST_F(StandaloneTest, OpensItsArgumentsAndRunsUntilItQuits) {
  test::MakeFile("a.txt");
  std::filesystem::current_path(test::PathTo());
  user.Waits(1).Does([this] {
    EXPECT_EQ(SCLApplication::GetApplicationName(), u"Sketch");
    life.push_back("quit");
    SendControlMessageNoFlag(nullptr, &app(), kCommandQuit);
  });
  // The first argument only begins like the timing option, and the last one is that option but not
  // in first place. Neither is opened as a file or ends the run, which lasts until the user quits
  // after a second.
  EXPECT_EQ(Main({"-timeStartupNot", "a.txt", "-timeStartup"}), 0);
  EXPECT_THAT(life, ElementsAre("start", "open a.txt", "quit", "terminate"));
}

TEST_F(StandaloneTest, TimingTheStartQuitsAtOnce) {
  EXPECT_EQ(Main({"-timeStartup"}), 0);
  EXPECT_THAT(life, ElementsAre("start", "terminate"));
}

TEST_F(StandaloneTest, ASystemErrorEndsTheProcessAndAnyOtherExceptionTheLoop) {
  // An ordinary exception ends the loop, but Main still shuts down in order and answers 0, hence
  // the "terminate".
  LoggingApplication::on_run = [] { throw std::runtime_error("unexpected"); };
  EXPECT_EQ(Main({}), 0);
  EXPECT_THAT(life, ElementsAre("start", "terminate"));

  const test::LibraryResources without_the_alert({});
  // Turns the end of the process into an exception, so that the test itself can go on.
  const test::ExitTrap trap;
  LoggingApplication::on_run = [] { SCLFailOSErr(platform::kIOErr); };
  EXPECT_THROW(Main({}), test::ProcessEnded);
  // Main was left by that exception before its own shutdown, so the application is ended here.
  SCLShutdownApplication(&SCLGetLibraryResources());
}

}  // namespace
