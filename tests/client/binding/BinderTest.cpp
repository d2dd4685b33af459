#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "client/binding/Binder.h"
#include "client/binding/BinderTables.h"
#include "client/binding/CQEFClientBase.h"
#include "client/binding/LazyTerminate.h"
#include "client/binding/PurgeClient.h"
#include "client/core/QLib.h"
#include "client/core/QLibTables.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"
#include "tessaryui/core/generic_interfaces.h"
#include "tessaryui/core/replica_interfaces.h"

namespace QEF_T_NMT {
namespace {

using namespace ostrel::arm;
using namespace ostrel::ktl::gen;
using namespace ostrel::q;
using standins::LookupCount;
using standins::WithholdProc;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

class BinderTest : public testing::Test {
 protected:
  ~BinderTest() override { UnregisterFromBinder(); }

  test::StandInCore core;
};

// The tables are bound once in a process, so a test of their first use needs a process of its own.
void ExpectInNewProcess(bool (*check)()) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool holds = check();
        std::filesystem::remove_all(test::TemporaryHome().parent_path());
        std::_Exit(holds ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(BinderTest, RegistersOnceAndRefusesANullCallback) {
  EXPECT_FALSE(RegisterWithBinder(nullptr));
  ASSERT_TRUE(RegisterWithBinder(StandInLookUp));

  const int lookups = LookupCount();
  EXPECT_TRUE(RegisterWithBinder(StandInLookUp));
  EXPECT_EQ(LookupCount(), lookups);

  UnregisterFromBinder();
  EXPECT_EQ(AcquireInterfaceProc("QStringInterface", "New", "QSStringNewProc"), nullptr);
}

TEST_F(BinderTest, AFailedRegistrationCanBeTriedAgain) {
  const std::pair<const char*, const char*> required[] = {
      {"QEF", "QEFIsMultiThreaded"},        {"QEFContainerInterface", "GetSignature"},
      {"QEFErrorInterface", "Release"},     {"QEFErrorInterface", "AddRef"},
      {"QEFStringInterface", "GetCString"},
  };
  for (const auto& [interface, proc] : required) {
    WithholdProc(interface, proc);
    EXPECT_FALSE(RegisterWithBinder(StandInLookUp)) << proc;
    EXPECT_FALSE(RegisterWithBinder(StandInLookUp)) << proc;
    const CQEFError error("made after the failure", "");
    EXPECT_STREQ(CQEFError(error).what(), "made after the failure");
    standins::ResetTestAids();
  }

  WithholdProc("QEFMemoryInterface", "Realloc");
  EXPECT_THAT([] { RegisterWithBinder(StandInLookUp); },
              ThrowsMessage<CQEFError>(StrEq("Missing Interface")));
  standins::ResetTestAids();

  ASSERT_TRUE(RegisterWithBinder(StandInLookUp));
  EXPECT_NE(AcquireInterfaceProc("QStringInterface", "New", "QSStringNewProc"), nullptr);
}

TEST_F(BinderTest, NothingCallsANullSlotBeforeTheFirstRegistration) {
  ExpectInNewProcess([] {
    try {
      const auto object = std::make_unique<CQEFVirtualClientBase>();
      return false;
    } catch (const std::bad_alloc&) {
    }
    try {
      GetBinderTable<QEFCacheInterface>();
      return false;
    } catch (const CQEFError& error) {
      return std::string(error.what()) == "Missing Interface";
    }
  });
}

TEST_F(BinderTest, TheCoreCannotBeConstructedUntilTheClientIsRegistered) {
  ExpectInNewProcess([] {
    const bool is_refused = testing::Value(
        [] { ConstructQLib(); }, ThrowsMessage<DSXException>(StrEq("couldn't construct QLib")));
    return is_refused && !IsQLibConstructed() && RegisterWithBinder(StandInLookUp) &&
           ConstructQLib() && IsQLibConstructed();
  });
}

TEST_F(BinderTest, ClientObjectsLiveInTheLibrarysMemory) {
  RegisterWithBinder(StandInLookUp);
  const int before = standins::LiveObjectCount();
  const auto object = std::make_unique<CQEFVirtualClientBase>();
  EXPECT_EQ(standins::LiveObjectCount(), before + 1);
}

TEST_F(BinderTest, BindsFromTheLastSlotAndThrowsAtAMissingProcedure) {
  RegisterWithBinder(StandInLookUp);
  WithholdProc("QImageInterface", "GetData");

  QImageInterface procs;
  try {
    BindInterfaceProcs(QImageInterface::kInfo, &procs);
    ADD_FAILURE() << "The binding succeeded.";
  } catch (const CQEFError& error) {
    EXPECT_STREQ(error.what(), "");
    EXPECT_EQ(error.GetComponent(), "QEF");
  }
  EXPECT_NE(procs.GetDataLength, nullptr);
  EXPECT_EQ(procs.GetMimeType, nullptr);
}

TEST_F(BinderTest, ATableIsBoundAgainOnlyWhenTheCounterChanges) {
  RegisterWithBinder(StandInLookUp);
  ProcTable<ARMInterface> table;
  const auto lookups_of_binding = [&] {
    const int before = LookupCount();
    EXPECT_NE(table.Bind(), nullptr);
    return LookupCount() - before;
  };
  EXPECT_EQ(lookups_of_binding(), 50);
  EXPECT_EQ(lookups_of_binding(), 0);
  standins::ChangeUnregisterCount();
  EXPECT_EQ(lookups_of_binding(), 50);

  UnregisterFromBinder();
  standins::ChangeUnregisterCount();
  EXPECT_EQ(table.Bind(), nullptr);
  EXPECT_NE(table.AsBound().DeleteARM, nullptr);
}

TEST_F(BinderTest, ACachedTableRetriesUntilItIsBoundAndThenStays) {
  CachedProcTable<GenStringInterface> table("Init failed");
  EXPECT_THAT([&] { table.Get(); }, ThrowsMessage<DSXException>(StrEq("Init failed")));

  RegisterWithBinder(StandInLookUp);
  EXPECT_NE(table.Get().StringNPos, nullptr);
  WithholdProc("GenStringInterface", "StringNPos");
  EXPECT_NE(table.Get().StringNPos, nullptr);
}

TEST_F(BinderTest, TheCoreIsBoundOnTheSecondTryAndThenForGood) {
  QLibTables tables;
  EXPECT_FALSE(tables.BindAll());

  RegisterWithBinder(StandInLookUp);
  WithholdProc("QDocumentInterface", "IsLink");
  EXPECT_THROW(tables.BindAll(), CQEFError);
  EXPECT_FALSE(tables.IsComplete());

  standins::ResetTestAids();
  const int before = LookupCount();
  EXPECT_TRUE(tables.BindAll());
  EXPECT_EQ(LookupCount() - before, 63);

  standins::ChangeUnregisterCount();
  EXPECT_TRUE(tables.BindAll());
  EXPECT_EQ(LookupCount() - before, 63);
}

TEST_F(BinderTest, TheStandInsOfferEveryProcedure) {
  const int before = LookupCount();
  standins::ChangeUnregisterCount();
  ASSERT_TRUE(RegisterWithBinder(StandInLookUp));
  ProcTableSet<QEFCacheInterface, QEFSharedBuffInterface, QEFFilterInterface, ARMInterface,
               ARMFileSpecPlusInterface, ARMReplicaMonitorInterface, ErrorContainerInterface,
               GenStringInterface, GenFileSpecPlusInterface>
      others;
  EXPECT_TRUE(QLibTables().BindAll());
  EXPECT_TRUE(others.BindAll());
  EXPECT_EQ(LookupCount() - before, 1167);
}

TEST(StandInDeathTest, AProcedureThatTheFrameworkNeverCallsSaysSoAndStops) {
  // A child that aborts cannot remove a home folder of its own.
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto set_ui_data = reinterpret_cast<void (*)()>(
      StandInLookUp("QSessionInterface", "SetUIData", "QSSessionSetUIDataProc"));
  ASSERT_NE(set_ui_data, nullptr);
  EXPECT_EQ(reinterpret_cast<void*>(set_ui_data),
            StandInLookUp("QEFFilterInterface", "Close", "QEFFilterCloseProc"));
  EXPECT_DEATH(set_ui_data(), "does not implement");
}

TEST_F(BinderTest, ProceduresGoByTheirExactTypeNames) {
  const std::array<const char*, 3> names[] = {
      {"QSessionInterface", "SetLocalizationStrings", "QSSessionSetLocalizationStringsProc"},
      {"QURLInterface", "NewURL8", "QSURLNewURL8Proc"},
      {"QInternalInterface", "CreateLockUserName", "QSInternalProjectCreateLockUserNameProc"},
      {"QLoginDialogInterface", "GetParentWindow", "QSLoginDialogGetParentWindow"},
      {"QDocumentUtilsInterface", "NewQDocumentUtils", "NewQDocumentUtilsProc"},
      {"ARMInterface", "GetQSession", "ARMGetQSessionProc"},
      {"ARMInterface", "DeleteARM", "DeleteARMProc"},
      {"ARMFileSpecPlusInterface", "GetFullName", "GetFullNameProc"},
      {"ARMFileSpecPlusInterface", "AddRef", "FileSpecPlusAddRefProc"},
      {"ARMReplicaMonitorInterface", "pump", "ARMReplicaMonitorPumpProc"},
      {"GenStringInterface", "StringCStrW", "StringCStrWProc"},
      {"QEFErrorInterface", "AddRef", "QEFErrorAddRefProcV2"},
  };
  for (const auto& [interface, proc, type] : names) {
    EXPECT_NE(StandInLookUp(interface, proc, type), nullptr) << type;
    EXPECT_EQ(StandInLookUp(interface, proc, "OtherProc"), nullptr) << type;
  }
}

TEST_F(BinderTest, OnlyTheLibrarysOutOfMemoryErrorBecomesBadAlloc) {
  RegisterWithBinder(StandInLookUp);
  const auto new_error = GetBinderTable<QEFErrorInterface>().NewError;
  EXPECT_THROW(ThrowForQEFError(new_error("", "DSX", 1, nullptr, 0)), std::bad_alloc);
  EXPECT_THROW(ThrowForQEFError(new_error("", "QEF", 1, nullptr, 0)), CQEFError);
  EXPECT_THAT([&] { ThrowForQEFError(new_error("two", "DSX", 2, nullptr, 0)); },
              ThrowsMessage<CQEFError>(StrEq("two")));
  EXPECT_STREQ(CQEFError().what(), "Invalid CQEFError");
}

struct Recorder : LazyTerminate {
  Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

  bool Initialize() override {
    log.push_back("+" + name);
    if (name == "throws") throw std::runtime_error(name);
    return name != "refuses";
  }
  void Terminate() override { log.push_back("-" + name); }

  std::vector<std::string>& log;
  std::string name;
};

TEST_F(BinderTest, ATerminatorThatFailsUndoesThoseBeforeIt) {
  for (const std::string failing : {"refuses", "throws"}) {
    std::vector<std::string> log;
    Recorder last(log, "last"), third(log, failing), second(log, "b"), first(log, "a");
    EXPECT_FALSE(RegisterWithBinder(StandInLookUp));
    EXPECT_THAT(log, ElementsAre("+a", "+b", "+" + failing, "-a", "-b"));
  }
  EXPECT_TRUE(RegisterWithBinder(StandInLookUp));
}

TEST_F(BinderTest, PurgeClientsAreCalledWhileRegisteredAndAtTheEnd) {
  struct Counter : PurgeClient {
    void Purge() override { ++count; }
    int count = 0;
  } client;

  RegisterWithBinder(StandInLookUp);
  standins::PurgeCaches();
  EXPECT_EQ(client.count, 1);
  UnregisterFromBinder();
  standins::PurgeCaches();
  EXPECT_EQ(client.count, 2);
}

}  // namespace
}  // namespace QEF_T_NMT
