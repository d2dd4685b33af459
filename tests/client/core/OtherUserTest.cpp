/*
 * Plays scripts of another user's steps against the sample studio and checks what this user's
 * session notices. A script is handed over with its due times, Wait lets time pass, and Pump is
 * what carries out the steps that have come due. Changes then show as marks on watched nodes and
 * in fresh File, Node and AssetAt lookups. The fixture logs in before each test and removes its
 * registrations at the end, so the tests do not unregister anything themselves.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "platform/windows/Timers.h"
#include "support/TemporaryHome.h"
#include "support/client/LoginAnswers.h"
#include "support/client/SampleStudio.h"

namespace ostrel::q {
namespace {

using test::NamesOf;
using test::PropertyOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int32_t kStateChanged = 8;
constexpr int32_t kChildStateChanged = 16;
constexpr int32_t kChildrenChanged = 4;
// A property number for PropertyOf, not a kind of interest, although it has the same value as
// kChildrenChanged.
constexpr int32_t kComment = 4;

// Delay takes sixtieths of a second: Wait(1.5) becomes 90 and Wait(0.5) becomes 30, and any
// remaining fraction is cut off. Waiting alone plays no steps; a Pump must follow.
void Wait(double seconds) { platform::Delay(static_cast<uint32_t>(seconds * 60)); }

// The image's bytes as a string, or an empty string when the asset has no thumbnail. The length is
// passed explicitly, so zero bytes within the image do not cut it short.
std::string ThumbnailOf(const QAsset& asset) {
  const QImage image = asset.GetThumbnail();
  if (!image) return {};
  return {reinterpret_cast<const char*>(image.GetData()),
          static_cast<size_t>(image.GetDataLength())};
}

class OtherUserTest : public test::SampleStudio {
 protected:
  OtherUserTest() { LogIn(); }
  // This body runs before the members and the SampleStudio base are destroyed, so the address of
  // listener_ is still valid while the nodes are unregistered.
  ~OtherUserTest() override {
    for (const auto& [node, interest] : registered_) node.UnregisterInterest(&listener_, interest);
  }

  // Listens to the node under a new code for the kind, and answers the code.
  int32_t Watch(const QNode& node, int32_t kind) {
    const int32_t interest = session.AcquireInterest(kind);
    Listen(node, interest);
    return interest;
  }
  // Registers a further node under a code that exists already. Several nodes can share one code
  // and are still marked and asked about separately.
  void Listen(const QNode& node, int32_t interest) {
    node.RegisterInterest(&listener_, interest);
    registered_.emplace_back(node, interest);
  }
  // Plays what is due. Steps alone leave the answer false; it is true while an ended login waits
  // for PumpUI.
  bool Pump() const { return session.Pump(QFlags::New()); }

 private:
  int listener_ = 0;
  // Holds the nodes by value, because the nodes local to a test are gone by the time the
  // destructor unregisters them.
  std::vector<std::pair<QNode, int32_t>> registered_;
};

TEST_F(OtherUserTest, ACheckInALockAndADeletionMarkTheirNodesAtTheNextPumpAndNotBefore) {
  const QNode spring = Node("Spring");
  const QNode blossom = Node("Spring/Blossom.jpg");
  const QNode lake = Node("Spring/Lake.jpg");
  const QNode meadow = Node("Spring/Meadow.jpg");
  const int32_t state = Watch(blossom, kStateChanged);
  Listen(lake, state);
  Listen(meadow, state);
  const int32_t child_state = Watch(spring, kChildStateChanged);
  const int32_t children = Watch(spring, kChildrenChanged);
  // Fetched before the script runs, to show that the check-in changes the thumbnail and not just
  // the version number.
  const std::string thumbnail_before = ThumbnailOf(AssetAt("Spring/Blossom.jpg"));

  // The answer is the number of steps accepted. Inside the quotes a backslash keeps a quotation
  // mark in the text, so the comment arrives as: A "brighter" sky.
  ASSERT_EQ(StandInPlayScript(core.session(), R"(
at 1 checkin "Design Studio/Catalogue/Spring/Blossom.jpg" "A \"brighter\" sky"
at 1 lock "Design Studio/Catalogue/Spring/Lake.jpg"
at 2.5 delete "Design Studio/Catalogue/Spring/Meadow.jpg")"),
            3);
  EXPECT_FALSE(Pump());
  Wait(1);
  // Due, but not yet played.
  EXPECT_FALSE(session.IsAffectedNode(state, blossom));
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 2);

  // Plays both steps due at 1 s in one go and leaves the deletion, due at 2.5 s, waiting.
  EXPECT_FALSE(Pump());
  EXPECT_TRUE(session.IsAffectedNode(state, blossom));
  EXPECT_TRUE(session.IsAffectedNode(state, lake));
  EXPECT_FALSE(session.IsAffectedNode(state, meadow));
  EXPECT_TRUE(session.IsAffectedNode(child_state, spring));
  // A check-in and a lock change the state of children, not which children there are, so only the
  // child state code marks the folder.
  EXPECT_FALSE(session.IsAffectedNode(children, spring));
  const QFile checked_in = File("Spring/Blossom.jpg");
  EXPECT_EQ(checked_in.GetVersionNumber(3), 3);
  EXPECT_EQ(PropertyOf(blossom, kComment), "A \"brighter\" sky");
  EXPECT_EQ(checked_in.GetVersionBadge(), 1) << "this user's copy is out of date now";
  EXPECT_NE(ThumbnailOf(AssetAt("Spring/Blossom.jpg")), thumbnail_before);
  EXPECT_EQ(File("Spring/Lake.jpg").GetLockState(), 2);
  EXPECT_EQ(standins::GetLockForTests(core.session(), URLOf("Spring/Lake.jpg").c_str()), "ben");

  // This makes 2 s in all, still short of 2.5; the half second further down reaches it.
  Wait(1);
  EXPECT_FALSE(Pump());
  EXPECT_FALSE(session.IsAffectedNode(state, meadow)) << "due only after 2.5 s";
  Wait(0.5);
  EXPECT_FALSE(Pump());
  EXPECT_TRUE(session.IsAffectedNode(state, meadow));
  EXPECT_TRUE(meadow.IsDeleted());
  // A deleted file keeps its row until the folder is listed again.
  EXPECT_FALSE(session.IsAffectedNode(children, spring));
}

TEST_F(OtherUserTest, AddsFilesAndFoldersRenamesRestoresUnlocksAndDeliversThumbnails) {
  const QNode spring = Node("Spring");
  const QNode autumn = Node("Autumn");
  const int32_t children = Watch(spring, kChildrenChanged);
  Listen(autumn, children);
  // Two steps are due at once and six after a second. The slash at the end makes Drafts a folder;
  // rename takes a bare name, while move takes the path of the folder to move into.
  ASSERT_EQ(StandInPlayScript(core.session(), R"(
at 0 add "Design Studio/Catalogue/Spring/Tulips.jpg" "New in"
at 0 add "Design Studio/Catalogue/Spring/Drafts/"
at 1 thumbnail "Design Studio/Catalogue/Spring/Tulips.jpg"
at 1 unlock "Design Studio/Catalogue/Spring/Orchard.jpg"
at 1 restore "Design Studio/Catalogue/Spring/Rain.jpg"
at 1 rename "Design Studio/Catalogue/Spring/Blossom.jpg" Petals.jpg
at 1 move "Design Studio/Catalogue/Spring/Lake.jpg" "Design Studio/Catalogue/Autumn"
at 1 move "Design Studio/Catalogue/Spring/Meadow.jpg" "Design Studio/Brand")"),
            8);
  Pump();
  EXPECT_TRUE(session.IsAffectedNode(children, spring));
  // Cleared so that the mark after the second Pump can only come from the steps due at 1 s.
  session.AcknowledgeAffectedNode(children, spring);
  // Drafts comes first as a folder, and the files follow by name. Rain is missing because it is
  // still in the trash.
  EXPECT_THAT(NamesOf(test::List(spring)),
              ElementsAre("Drafts", "Blossom.jpg", "Lake.jpg", "Meadow.jpg", "Morning.jpg",
                          "Orchard.jpg", "Tulips.jpg"));
  const QNode tulips = Node("Spring/Tulips.jpg");
  EXPECT_EQ(File("Spring/Tulips.jpg").GetVersionNumber(3), 1);
  EXPECT_EQ(PropertyOf(tulips, kComment), "New in");
  EXPECT_EQ(test::TextOf(File("Spring/Tulips.jpg").GetMimeType(0)), "image/jpeg");
  EXPECT_EQ(ThumbnailOf(AssetAt("Spring/Tulips.jpg")), "") << "the thumbnail comes later";
  const int32_t state = Watch(tulips, kStateChanged);

  Wait(1);
  Pump();
  EXPECT_TRUE(session.IsAffectedNode(state, tulips));
  // The first two bytes of any JPEG file, which fits the MIME type checked above.
  EXPECT_THAT(ThumbnailOf(AssetAt("Spring/Tulips.jpg")), testing::StartsWith("\xFF\xD8"));
  EXPECT_EQ(File("Spring/Orchard.jpg").GetLockState(), 0);
  EXPECT_TRUE(session.IsAffectedNode(children, spring));
  EXPECT_TRUE(session.IsAffectedNode(children, autumn));
  // Seven entries become six: Lake and Meadow leave, Rain comes back, and Blossom is now Petals.
  EXPECT_THAT(NamesOf(test::List(spring)), ElementsAre("Drafts", "Morning.jpg", "Orchard.jpg",
                                                       "Petals.jpg", "Rain.jpg", "Tulips.jpg"));
  // The renamed and the moved file's working copies went with them.
  EXPECT_TRUE(AssetAt("Spring/Petals.jpg").GetExists(1));
  EXPECT_EQ(File("Spring/Petals.jpg").GetVersionBadge(), 0);
  EXPECT_EQ(File("Autumn/Lake.jpg").GetVersionBadge(), 1) << "it was out of date before";
  // Into another project a copy goes, and the original into the trash.
  const QNode brand = test::ChildNamed(CoreObjectCast<QNode>(Node("").GetServer()), "Brand");
  EXPECT_THAT(NamesOf(test::List(brand)), ElementsAre("Logo.jpg", "Meadow.jpg"));
  EXPECT_TRUE(Node("Spring/Meadow.jpg").IsDeleted());
}

// Every line of the demo's script is a step that the Workspace takes, in Spring.
TEST_F(OtherUserTest, TheDemosOtherUserAddsChecksInLocksAndDeletesInSpring) {
  // DEMO_OTHER_USER is the path of the script. If the file could not be read the script would be
  // empty, and the count of 5 would not be met.
  std::ifstream file(DEMO_OTHER_USER);
  const std::string script(std::istreambuf_iterator<char>(file), {});
  const QNode spring = Node("Spring");
  const int32_t children = Watch(spring, kChildrenChanged);
  // Capturing starts before the script is read and ends after the last Pump, so complaints about
  // the lines and about the steps would both be seen.
  testing::internal::CaptureStderr();
  ASSERT_EQ(StandInPlayScript(core.session(), script.c_str()), 5);
  EXPECT_FALSE(Pump());
  EXPECT_FALSE(session.IsSpinning(1));
  Wait(15);
  Pump();
  EXPECT_TRUE(session.IsSpinning(1));
  EXPECT_TRUE(session.IsAffectedNode(children, spring));
  // At 21 s the session has stopped spinning, and the checks below find the steps done.
  Wait(6);
  Pump();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no step was refused";
  EXPECT_FALSE(session.IsSpinning(1));
  EXPECT_THAT(NamesOf(test::List(spring)),
              ElementsAre("Blossom.jpg", "Lake.jpg", "Morning.jpg", "Orchard.jpg", "Tulips.jpg"));
  EXPECT_EQ(File("Spring/Tulips.jpg").GetVersionNumber(3), 1);
  EXPECT_EQ(File("Spring/Blossom.jpg").GetVersionNumber(3), 3);
  EXPECT_EQ(PropertyOf(Node("Spring/Blossom.jpg"), kComment), "Warmer pink");
  EXPECT_EQ(standins::GetLockForTests(core.session(), URLOf("Spring/Lake.jpg").c_str()), "ben");
  EXPECT_TRUE(Node("Spring/Meadow.jpg").IsDeleted());
}

TEST_F(OtherUserTest, TheWorkspaceGoesOfflineKeepsTheSessionBusyAndEndsTheLogin) {
  const QNode studio = CoreObjectCast<QNode>(Node("").GetServer());
  const int32_t state = Watch(studio, kStateChanged);
  // Played on time, the busy step lasts from 1 s to 3 s and so overlaps the logout at 2 s. The
  // last wait brings the test to 3.5 s, when the spinning must be over.
  ASSERT_EQ(StandInPlayScript(core.session(),
                              "at 0 offline \"Design Studio\"\n"
                              "at 1 online \"Design Studio\"\n"
                              "at 1 busy 2\n"
                              "at 2 logout \"Design Studio\"\n"),
            4);
  Pump();
  EXPECT_FALSE(Node("").GetServer().GetOnline());
  EXPECT_TRUE(session.IsAffectedNode(state, studio));
  session.AcknowledgeAffectedNode(state, studio);
  QTypedContainer<QNode> nothing;
  EXPECT_EQ(studio.ExploreNodes(nothing, QFlags::New()).GetStatusCode(), -6658);

  Wait(1);
  // The busy step is due here but does not count until the next Pump has played it.
  EXPECT_FALSE(session.IsSpinning(1));
  EXPECT_FALSE(Pump());
  EXPECT_TRUE(Node("").GetServer().GetOnline());
  EXPECT_TRUE(session.IsSpinning(1));
  EXPECT_FALSE(session.IsSpinning(0));
  EXPECT_TRUE(session.IsAffectedNode(state, studio));
  session.AcknowledgeAffectedNode(state, studio);

  // The ended login waits for the user until PumpUI asks, as often as it takes.
  Wait(1);
  EXPECT_TRUE(Pump());
  EXPECT_TRUE(session.IsAffectedNode(state, studio));
  EXPECT_EQ(studio.ExploreNodes(nothing, QFlags::New()).GetStatusCode(), -6658);
  // Pumping again does not use up the waiting login; the answer stays true until PumpUI has dealt
  // with it.
  EXPECT_TRUE(Pump());
  // Set up before PumpUI asks. The first answer is wrong and the second right, so two requests
  // from one PumpUI call show that it asks again after a refusal.
  const test::LoginAnswers user({{"ann", "wrong"}, {"ann", "secret"}});
  session.PumpUI(nullptr, QFlags::New());
  EXPECT_EQ(user.requests().size(), 2u);
  EXPECT_FALSE(Pump());
  EXPECT_TRUE(studio.ExploreNodes(nothing, QFlags::New()).IsSuccess());
  Wait(1.5);
  EXPECT_FALSE(session.IsSpinning(1));
}

TEST_F(OtherUserTest, LinesThatAreNoStepsAndStepsOnNothingAreReportedAndLeftOut) {
  // Makes Lake this user's own, so that its lock state of 1 can be told from the 2 that the other
  // user's locks give.
  ASSERT_TRUE(standins::SetLockForTests(core.session(), URLOf("Spring/Lake.jpg").c_str(), "ann"));
  testing::internal::CaptureStderr();
  EXPECT_EQ(StandInPlayScript(core.session(), R"(# The other user's afternoon

   at 0 lock "Design Studio/Catalogue/Spring/Blossom.jpg"  # first
lock "Design Studio/Catalogue/Spring/Meadow.jpg"
at soon lock "Design Studio/Catalogue/Spring/Meadow.jpg"
at -1 lock "Design Studio/Catalogue/Spring/Meadow.jpg"
at 0 polish "Design Studio/Catalogue/Spring/Meadow.jpg"
at 0 lock "Design Studio/Catalogue
at 0 rename "Design Studio/Catalogue/Spring/Meadow.jpg"
at 0 busy forever
at 0 lock "Design Studio/Catalogue/Spring/Nowhere.jpg"
at 0 lock "Design Studio/Nowhere/Meadow.jpg"
at 0 delete "Design Studio/Catalogue/Spring/Lake.jpg"
at 0 rename "Design Studio/Catalogue/Spring/Meadow.jpg" Lake.jpg
at 0 checkin "Design Studio/Catalogue/Spring/Rain.jpg"
at 0 logout "My Computer"
at 0 lock "Design Studio/Catalogue/Spring/Morning.jpg")"),
            8);
  EXPECT_FALSE(Pump());
  const std::string reported = testing::internal::GetCapturedStderr();
  // Lines that are no steps are reported by number, and comments and empty lines count towards it.
  for (const int line : {4, 5, 6, 7, 8, 9, 10}) {
    EXPECT_THAT(reported, HasSubstr("script line " + std::to_string(line) + " is left out"));
  }
  EXPECT_THAT(reported, testing::Not(HasSubstr("script line 3 ")));
  // A step that could not be taken is reported with its path, up to the closing quotation mark and
  // a colon. The refused rename is named by the file to be renamed, Meadow, not by the name it was
  // to get.
  for (const char* path : {"Spring/Nowhere.jpg", "Nowhere/Meadow.jpg", "Spring/Lake.jpg",
                           "Spring/Meadow.jpg", "Spring/Rain.jpg", "My Computer"}) {
    EXPECT_THAT(reported, HasSubstr(std::string(path) + "\": "));
  }
  // The steps around them were taken; those refused changed nothing.
  EXPECT_EQ(File("Spring/Blossom.jpg").GetLockState(), 2);
  EXPECT_EQ(File("Spring/Morning.jpg").GetLockState(), 2);
  EXPECT_EQ(File("Spring/Meadow.jpg").GetLockState(), 0);
  // Still this user's lock: neither the refused deletion nor the refused rename onto Lake's name
  // touched the file.
  EXPECT_EQ(File("Spring/Lake.jpg").GetLockState(), 1);
  EXPECT_FALSE(Node("Spring/Lake.jpg").IsDeleted());
  EXPECT_EQ(PropertyOf(Node("Spring/Meadow.jpg"), 13), "Meadow.jpg");
  EXPECT_EQ(File("Spring/Rain.jpg").GetVersionNumber(3), 1);
}

TEST_F(OtherUserTest, WithoutAStepDuePumpingDoesNothing) {
  // No script has been given yet, so both Pump and PumpUI must manage with nothing to do.
  EXPECT_FALSE(Pump());
  EXPECT_FALSE(session.IsSpinning(1));
  session.PumpUI(nullptr, QFlags::New());
  // Hands over a step built in code instead of a line of text; the answer is again the number
  // accepted.
  ASSERT_EQ(standins::PlayScriptForTests(core.session(),
                                         {{.at = 60,
                                           .action = standins::OtherUserAction::kLock,
                                           .path = u"Design Studio/Catalogue/Spring/Lake.jpg"}}),
            1);
  Wait(59);
  EXPECT_FALSE(Pump());
  EXPECT_EQ(File("Spring/Lake.jpg").GetLockState(), 0);
  // Brings the wait to exactly 60 s. A step is due at its time, not only after it.
  Wait(1);
  EXPECT_FALSE(Pump());
  EXPECT_EQ(File("Spring/Lake.jpg").GetLockState(), 2);
}

}  // namespace
}  // namespace ostrel::q
