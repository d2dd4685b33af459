#include <gmock/gmock.h>

#include <fstream>

#include "app/application/ApplicationFixtures.h"
#include "client/core/QClient.h"
#include "entry/LastError.h"
#include "entry/Lifecycle.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "support/TemporaryHome.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace {

using namespace ostrel::q;
using CommonUI_Private::LoadModule;

class LifecycleTest : public testing::Test {
 protected:
  ~LifecycleTest() override { TYUI_Terminate(); }

  int32_t Initialize() { return TYUI_Initialize(StandInLookUp, nullptr, core.session()); }

  void ExpectConnected(bool connected) {
    EXPECT_EQ(standins::GetUILayer(core.session()) != nullptr, connected);
    EXPECT_EQ(standins::GetNotifyCallbackCount(core.session()), connected ? 1 : 0);
    EXPECT_EQ(GlobalSession().GetHandle(), connected ? core.session() : nullptr);
  }

  test::ScriptedUser user;
  test::StandInCore core;
};

TEST_F(LifecycleTest, NullArgumentsAreRefusedBeforeAnythingIsBound) {
  const int lookups = standins::LookupCount();
  EXPECT_EQ(TYUI_Initialize(nullptr, nullptr, core.session()), 0);
  EXPECT_EQ(TYUI_Initialize(StandInLookUp, nullptr, nullptr), 0);
  EXPECT_EQ(KTL_CUI_Initialize(StandInLookUp, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(standins::LookupCount(), lookups);
  ExpectConnected(false);
  EXPECT_EQ(KTL_CUI_Version(), 0x10800064u);
}

TEST_F(LifecycleTest, AHostCanUseTheFrameworkAndThenDoItAllAgain) {
  const int objects = standins::LiveObjectCount();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Initialize(), 1);
    EXPECT_EQ(Initialize(), 1);
    ExpectConnected(true);
    EXPECT_EQ(GetClientName(), u"Test Host");
    EXPECT_EQ(SCLApplication::Get(), nullptr);

    user.Types(u"ann\tsecret\n");
    EXPECT_EQ(StandInLogIn(core.session(), nullptr, "Studio", "ann", "secret"), 1);

    TYUI_Terminate();
    ExpectConnected(false);
    EXPECT_EQ(SCLApplication::Get(), nullptr);
    EXPECT_EQ(standins::LiveObjectCount(), objects);
  }
}

TEST_F(LifecycleTest, AReplicaManagerSuppliesTheSession) {
  void* manager = StandInNewReplicaManager(core.session());
  const uint16_t name[] = {'L', 0xE4, 'y', 0};
  EXPECT_EQ(KTL_CUI_Initialize(StandInLookUp, manager, nullptr, name), 1);
  ExpectConnected(true);
  EXPECT_EQ(GetClientName(), u"L\u00E4y");
  KTL_CUI_Terminate();

  EXPECT_EQ(KTL_CUI_Initialize(StandInLookUp, manager, nullptr, nullptr), 1);
  EXPECT_EQ(GetClientName(), u"");
  StandInRelease(manager);
}

TEST_F(LifecycleTest, AFailedInitialisationDoesNotSpoilTheNext) {
  void* without_session = StandInNewReplicaManager(nullptr);
  for (const bool terminates_between : {false, true}) {
    EXPECT_EQ(KTL_CUI_Initialize(StandInLookUp, without_session, nullptr, nullptr), 0);
    ExpectConnected(false);
    if (terminates_between) TYUI_Terminate();

    EXPECT_EQ(Initialize(), 1);
    ExpectConnected(true);
    TYUI_Terminate();
  }
  StandInRelease(without_session);
}

TEST_F(LifecycleTest, ASecondHoldOnTheSessionChangesNothing) {
  Initialize();
  { const CUISupportSession second(core.session()); }
  ExpectConnected(true);
}

class ResourceScopeTest : public test::FrameworkTest {
 protected:
  static bool AreResourcesInChain() {
    constexpr int16_t kErrorIconID = 1010;
    return platform::GetResource(FourCC("cicn"), kErrorIconID) != nullptr;
  }
};

TEST_F(ResourceScopeTest, TheResourcesStayInTheChainUntilTheLastScopeEndsInAnyOrder) {
  const platform::ResFileRefNum hosts_file = platform::CurResFile();
  EXPECT_FALSE(AreResourcesInChain());
  std::optional<ResourceScope> first(std::in_place, nullptr);
  std::optional<ResourceScope> second(std::in_place, nullptr);
  EXPECT_NE(LoadModule("Progress"), nullptr);
  first.reset();
  EXPECT_TRUE(AreResourcesInChain());
  second.reset();
  EXPECT_FALSE(AreResourcesInChain());
  EXPECT_EQ(platform::CurResFile(), hosts_file);
}

TEST_F(ResourceScopeTest, OnlyTheFirstScopeHandsTheCoreItsTexts) {
  const testing::Matcher<std::string> hands_over = "QSessionInterface.SetLocalizationStrings";
  for (const int expected : {1, 0}) {
    standins::StartCallLog();
    { const ResourceScope scope(nullptr); }
    EXPECT_THAT(standins::TakeCallLog(), testing::Contains(hands_over).Times(expected));
  }
  EXPECT_EQ(standins::GetLocalizationString(core.session(), u"q", u"key_tessary"), u"Tessary");
  EXPECT_TRUE(standins::GetLocalizationString(core.session(), u"q", u"key_autoversion")
                  .starts_with(u"(automatically-generated comment) This version"));
}

TEST_F(ResourceScopeTest, AnUnknownModuleBeepsOnce) {
  const ResourceScope scope(nullptr);
  EXPECT_EQ(LoadModule("NoSuchModule"), nullptr);
  EXPECT_EQ(user.desktop().beeps, 1);
}

// A module that cannot be made: it fails as it is loaded.
class FailingModule : public SCLModule {
  SCL_CLASS(FailingModule, SCLModule);

 public:
  void OnLoad() override { throw std::runtime_error("cannot load"); }
};
SCL_DEFINE_CLASS(FailingModule);

TEST_F(ResourceScopeTest, AModuleThatFailsAsItLoadsLeavesTheResourceChainAsItWas) {
  const platform::ResFileRefNum hosts_file = platform::CurResFile();
  const SCLModuleInfo info{.name = "Failing"};
  const auto window = test::MakeWindow();
  const auto module = SCLNew<FailingModule>();
  module->SetInfo(info);
  module->SetMainObject(window.get());
  SCLStream descriptor;
  descriptor.OpenNew();
  module->WriteDescriptor(descriptor, 1000);
  const test::LibraryResources failing_module(
      {{kObjectDescriptionType, 1000, test::Describe(module.get(), {window.get()})},
       {kModuleDescriptorType, 1000, std::string(descriptor.GetBytes())}});
  {
    const SCLLibraryResourcesScope library;
    const platform::CurResFileScope keep_current_file;
    platform::UseResFile(SCLGetLibraryResources().GetResourceFile());
    SCLModule::ScanCurrentResourceFile();
  }

  EXPECT_EQ(LoadModule("Failing"), nullptr);
  EXPECT_EQ(user.desktop().beeps, 1);
  EXPECT_FALSE(platform::GetResource(kModuleDescriptorType, 1000));
  EXPECT_FALSE(AreResourcesInChain());
  EXPECT_EQ(platform::CurResFile(), hosts_file);
}

TEST_F(ResourceScopeTest, TheSessionsLocaleTranslatesLayouts) {
  {
    std::ofstream file(test::TemporaryHome() / "tessaryui_de_de.zstrings");
    for (const char16_t unit :
         std::u16string_view(u"\uFEFF\"$$$/LoginDialog/control/Cancel=Abbrechen\"\n")) {
      file.put(static_cast<char>(unit >> 8)).put(static_cast<char>(unit));
    }
  }
  StandInSetDictionaryFolder(core.session(), test::TemporaryHome().c_str());
  StandInSetLocale(core.session(), "de_de");
  user.Clicks(test::OnLabel(u"Abbrechen"));
  EXPECT_EQ(StandInLogIn(core.session(), nullptr, "Studio", "ann", "secret"), 0);
}

QStatus Failure(int32_t code) {
  return QInternal::StatusNew(kQSeverityError, QString::New(), code, 0, QString::New(),
                              QString::New());
}

using LastErrorTest = test::FrameworkTest;

TEST_F(LastErrorTest, AFailingStatusIsKeptUntilItIsTakenOrReplaced) {
  SetLastErrorFromStatus(Failure(-6658));
  EXPECT_EQ(GetLastErrorCode(), 16001);
  EXPECT_EQ(TakeLastErrorStatus().value().GetStatusCode(), -6658);
  EXPECT_FALSE(TakeLastErrorStatus());
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), -6658);

  SetLastErrorFromStatus(Failure(-6658));
  SetLastErrorFromStatus(QStatus::New());
  EXPECT_TRUE(IsLastErrorClear());
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), 0);
  EXPECT_FALSE(TakeLastErrorStatus());
}

TEST_F(LastErrorTest, TerminationKeepsTheNumbersAndReleasesTheStatus) {
  SetLastErrorFromStatus(Failure(-6658));
  TYUI_Terminate();
  EXPECT_FALSE(TakeLastErrorStatus());
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), -6658);
  ClearLastError();
}

TEST_F(LastErrorTest, AURLThatCannotBeOpenedBecomesTheLastError) {
  EXPECT_EQ(GoToURL("nonsense:"), 16007);
  EXPECT_EQ(GetLastErrorCode(), 16007);
  EXPECT_NE(KTL_CUI_ComponentSpecificErr(), 0);
  ClearLastError();
}

}  // namespace
