#include <gmock/gmock.h>

#include <array>
#include <ctime>
#include <string>
#include <type_traits>

#include "client/core/QClient.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"
#include "tessaryui/core/core_interfaces.h"
#include "tessaryui/core/replica_interfaces.h"

namespace ostrel::q {
namespace {

using standins::LiveObjectCount;

// A pointer result counts as an object unless it points to a fundamental type, is a window or is
// void*. QCDocument* qualifies, while const char16_t* does not, since char16_t is fundamental.
template <class Result>
constexpr bool kIsCoreObject =
    std::is_pointer_v<Result> &&
    !std::is_fundamental_v<std::remove_cv_t<std::remove_pointer_t<Result>>> &&
    !std::is_same_v<Result, platform::WindowRef> && !std::is_same_v<Result, void*>;

template <class Interface>
Interface LookUpAll() {
  Interface procs;
  // Fills the structure as if it were an array of pointers, so an interface must hold its
  // procedure pointers and nothing else, in the order of kProcs.
  auto* slots = reinterpret_cast<void**>(&procs);
  for (size_t slot = 0; slot < std::size(Interface::kProcs); ++slot) {
    const char* name = Interface::kProcs[slot].name;
    // The type name is a temporary string that lives until the call has returned, so its c_str()
    // is valid for the lookup.
    slots[slot] =
        StandInLookUp(Interface::kInfo.name, name, Interface::kInfo.TypeName(slot).c_str());
    EXPECT_NE(slots[slot], nullptr) << Interface::kInfo.name << "." << name;
  }
  return procs;
}

// Calls every procedure that the framework may call with null for each handle and text, and 0 for
// each number, and gives back what it answers.
template <class Interface>
struct CallWithNothing {
  // ForEachSlot passes the member pointer as a template argument; Call then deduces the result and
  // argument types from the procedure.
  template <auto Slot>
  void Visit() {
    Call(procs.*Slot);
  }

  template <class Result, class... Arguments>
  void Call(Result (*proc)(Arguments...)) {
    // A procedure with the signature Uncalled is skipped at compile time and does not count.
    if constexpr (!std::is_same_v<Result(Arguments...), Uncalled>) {
      ++calls;
      if constexpr (kIsCoreObject<Result>) {
        // A status, for instance, is new and waits for its client's reference.
        const QConcrete answer(reinterpret_cast<QCBase*>(proc(Arguments()...)));
      } else {
        proc(Arguments()...);
      }
    }
  }

  // Looked up when the visitor is made, so each slot is filled before the first visit.
  Interface procs = LookUpAll<Interface>();
  int calls = 0;
};

template <class... Interfaces>
struct EveryProcWithNothing {
  // Answers the number of calls.
  static int Call() {
    // The null pointer carries just the type of the interface and is not dereferenced.
    const auto call = []<class Interface>(Interface*) {
      CallWithNothing<Interface> visitor;
      Interface::ForEachSlot(visitor);
      return visitor.calls;
    };
    // The fold has no starting value, so the list needs at least one interface.
    return (call(static_cast<Interfaces*>(nullptr)) + ...);
  }
};

class StandInTest : public testing::Test {
 protected:
  // Must stay above session: members are made in this order, and GlobalSession() is called once
  // the core exists.
  test::BoundCore core;
  QSession& session = GlobalSession();
};

TEST_F(StandInTest, EveryProcedureAcceptsNullHandles) {
  const int objects = LiveObjectCount();
  // The procedures of the core that the wrappers call, and no more.
  EXPECT_EQ(WithCoreInterfaces<EveryProcWithNothing>::Call(), 302);
  EveryProcWithNothing<arm::ARMInterface, arm::ARMFileSpecPlusInterface,
                       arm::ARMReplicaMonitorInterface>::Call();
  EXPECT_EQ(LiveObjectCount(), objects);
}

TEST_F(StandInTest, OneProcedureFailsAtItsNthCallWithTheCodesAsked) {
  const QNode root = session.GetKnownNode(session.GetURL(QString::NewString("/")));
  // The plan hits the second ExploreNodes: the first succeeds with the failure still pending, the
  // second answers with code 52 as its generator code, and the third succeeds because the plan is
  // used up.
  standins::FailNthCallOf("QNodeInterface.ExploreNodes", 2, kQStatusCodeNetworkFailure, 52);
  QTypedContainer<QNode> children;
  // The calls of other procedures between, such as those of the flags, do not count.
  EXPECT_TRUE(root.ExploreNodes(children, QFlags::New()).IsSuccess());
  EXPECT_TRUE(standins::IsFailurePending());
  const QStatus failed = root.ExploreNodes(children, QFlags::New());
  EXPECT_EQ(failed.GetStatusCode(), kQStatusCodeNetworkFailure);
  EXPECT_EQ(failed.GetGeneratorCode(), 52);
  EXPECT_EQ(standins::GetFailedCall(), "QNodeInterface.ExploreNodes");
  EXPECT_TRUE(root.ExploreNodes(children, QFlags::New()).IsSuccess());
}

TEST_F(StandInTest, ANewSessionTakesItsLocaleFromTheEnvironment) {
  // LC_ALL, LC_MESSAGES, LANG, and what they give.
  const std::array<const char*, 4> cases[] = {
      {"", "", "de_CH.UTF-8", "de_ch"},
      {"pt_BR@latin", "fr_FR", "de_CH", "pt_br"},
      {"", "fr_FR.ISO-8859-1", "de_CH", "fr_fr"},
      {"", "", "C", "en_us"},
  };
  for (const auto& [all, messages, language, locale] : cases) {
    // The variables are set before the new core is made, which reads them. LC_ALL goes before
    // LC_MESSAGES and that before LANG, and an empty one passes the choice on. What follows a dot
    // or an @ is dropped and the rest put in lower case, so pt_BR@latin gives pt_br.
    const test::ScopedVariable lc_all("LC_ALL", all), lc_messages("LC_MESSAGES", messages),
        lang("LANG", language);
    const test::StandInCore other;
    EXPECT_EQ(QSession(other.session()).GetLocale().GetString(), std::string(locale)) << language;
  }

  const auto folder = test::TemporaryHome() / ".local/share/tessary/dictionaries";
  EXPECT_EQ(session.GetDictionaryPath().GetPathString().GetString(), folder.native());
  StandInSetDictionaryFolder(core.session(), "/opt/wörter");
  StandInSetLocale(core.session(), "sv_se");
  EXPECT_EQ(session.GetDictionaryPath().GetPathString().GetString(), std::string("/opt/wörter"));
  EXPECT_EQ(session.GetLocale().GetString(), std::string("sv_se"));
}

TEST_F(StandInTest, InterestCodesAreLentOutUntilNoneIsLeft) {
  const int32_t first = session.AcquireInterest(1);
  const int32_t second = session.AcquireInterest(1);
  EXPECT_NE(first, second);
  session.RelinquishInterest(first);
  EXPECT_EQ(session.AcquireInterest(1), first);

  // Two codes are out already, so the loop lends the rest, kQNoInterest in all.
  for (int lent = 2; lent < kQNoInterest; ++lent)
    EXPECT_NE(session.AcquireInterest(1), kQNoInterest);
  EXPECT_EQ(session.AcquireInterest(1), kQNoInterest);
  // Giving back the answer for "none left" must free nothing: the next code lent is second.
  session.RelinquishInterest(kQNoInterest);
  session.RelinquishInterest(second);
  EXPECT_EQ(session.AcquireInterest(1), second);
}

TEST_F(StandInTest, ImagesDatesAndDocumentsAnswerWhatTheyHold) {
  const uint8_t bytes[] = {0xFF, 0xD8, 0xFF, 0x00};
  const QImage image(standins::NewImage(u"image/jpeg", bytes));
  EXPECT_EQ(image.GetMimeType().GetString(), std::string("image/jpeg"));
  ASSERT_EQ(image.GetDataLength(), 4);
  EXPECT_EQ(image.GetData()[3], 0x00);
  EXPECT_EQ(QImage().GetDataLength(), 0);
  EXPECT_EQ(QImage().GetData(), nullptr);
  // Bytes that the core does not hand over are none, whatever their length.
  EXPECT_EQ(image.GetBytes().size(), 4u);
  // The length still says 4 while the data comes back null, and GetBytes must not join the two.
  standins::FailNthCallOf("QImageInterface.GetData", 1, kQStatusCodeNonSpecific, 0);
  EXPECT_TRUE(image.GetBytes().empty());
  EXPECT_FALSE(standins::IsFailurePending());
  EXPECT_TRUE(QImage().GetBytes().empty());

  // The middle of 2001 lies in that year in every time zone.
  const QDateTime date(standins::NewDateTime(994'000'000));
  // 994,000,000 seconds are 2001-07-01 15:06 in UTC, so the local day is the 1st or the 2nd.
  EXPECT_THAT(date.GetDateString().GetString(),
              testing::MatchesRegex("2001-07-0[0-9] [0-9][0-9]:[0-9][0-9]"));
  EXPECT_TRUE(QDateTime().GetDateString().IsEmpty());

  void* handle = StandInNewDocument("/home/ann/Spring/cover é.tif", 1);
  const QDocument document(static_cast<QCDocument*>(handle));
  // Gives up the reference that came with the new handle; the wrapper's own keeps the document
  // alive for the checks below.
  StandInRelease(handle);
  EXPECT_TRUE(document.IsTemporaryVersion());
  EXPECT_EQ(document.GetReplicaFileSpec().GetPathString().GetString(),
            std::string("/home/ann/Spring/cover é.tif"));
  EXPECT_FALSE(document.GetAssetURL());
  EXPECT_FALSE(QDocument().IsTemporaryVersion() || QDocument().GetReplicaFileSpec());
}

}  // namespace
}  // namespace ostrel::q
