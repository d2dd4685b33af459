// The versions, alternates, comment and collision dialogs, the synchronisation and the project and
// Workspace dialogs with each call into the core failing in turn.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "projects/CUIAlternateInfoView.h"
#include "projects/CUIVersionInfoView.h"
#include "standins/TestAids.h"
#include "support/TestFiles.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/core/ui_layer.h"
#include "tessaryui/tessaryui.h"
#include "tests/entry/CoreFault.h"
#include "tests/entry/SampleStudio.h"

namespace {

using namespace ostrel::q;
using test::Answer;
using test::Flow;
using test::InWindow;
using test::Key;
using test::OnButton;
using test::ScriptedUser;
using test::Texts;

using test::kStudio;
// The same file that other flows reach on disk as the working copy "cover.jpg". VersionsFlow
// passes this address to the dialog and PromoteFlow reads the stored versions back through it, so
// both have to use this one constant.
constexpr const char* kCoverURL = "http://studio.example:3703/Catalogue/cover.jpg";

// The results a versions or alternates flow may give while a call into the core fails. WithAlert
// checks the result of making the alert against the same set as the dialog's, which is why a code
// from outside the dialog belongs here too.
const std::set<int32_t> kVersionsAnswers = {kTessaryVersionsRan, kTessaryVersionsCoreError,
                                            kTessaryVersionsLogicError, kTessaryVersionsOtherError,
                                            // The alert object could not be made.
                                            -1};
// The results allowed for the three ways of asking for a comment. For all but
// kTessaryCommentTaken, CommentAnswer also demands that the host's comment is empty.
const std::set<int32_t> kCommentAnswers = {kTessaryCommentTaken, kTessaryCommentCancelled,
                                           kTessaryCommentNoField, kTessaryCommentUnknownFile,
                                           kTessaryCommentNotShown};
const std::set<int32_t> kCollisionAnswers = {kTessaryCollisionRan, kTessaryCollisionCoreError,
                                             kTessaryCollisionDamaged, kTessaryCollisionOtherError,
                                             -1};
// Of the stand-in's requests: done, cancelled, failed.
const std::set<int32_t> kRequestAnswers = {1, 0, -1};

using test::CatalogueURL;
using test::UseSampleStudio;
using test::WorkingCopyOf;

// A row of a list of the modal window; nowhere once the window has changed.
template <class List>
test::Place OnRow(size_t list, int32_t row) {
  // The place is worked out when it is asked for, not when the script is written: the dialog's
  // lists don't exist yet at that time. Both numbers are captured by value because the lambda
  // outlives this call.
  return [list, row] {
    const std::vector<List*> lists = test::ModalViews<List>();
    if (list >= lists.size()) return platform::Point{};
    // `list` counts the views of type List in the modal window from 0, so
    // OnRow<CUIVersionInfoView>(1, 0) is the first row of the second such list.
    const List* view = lists[list];
    // Rows are taken to be 100 units high and the point is the middle of one: row 0 gives y = 50
    // and row 2 gives y = 250. A change of the row height in the views has to be followed here, or
    // clicks land on another row.
    return SCLPointToQDPoint(
        view->LocalToGlobal({view->GetSize().width / 2, static_cast<float>(row) * 100 + 50}));
  };
}

// Runs `show` with an alert object for its parent, as a host does.
Answer WithAlert(const std::set<int32_t>& allowed,
                 const std::function<Answer(TessaryAlert*)>& show) {
  // Starts as null so that the delete below gets a defined value even if creation fails before it
  // sets the pointer.
  TessaryAlert* alert = nullptr;
  // If the alert can't be made, this is the flow's whole answer, with an empty outcome. On 0 it is
  // replaced by what `show` returns.
  Answer answer = {KTL_CUI_CreateAlert_Internal(&alert, nullptr), allowed};
  if (answer.value == 0) answer = show(alert);
  // Reached on both paths and after `show` has returned, so `show` must not keep the alert for
  // later use.
  KTL_CUI_DeleteAlert_Internal(alert);
  return answer;
}

// The host learns what to do, and gets a file only to open it.
std::string ActionOutcome(int32_t action, void* file) {
  // An empty text means that the host got no file. The two checks below are expectations rather
  // than assertions, so the outcome is still returned when one of them fails.
  const std::string path = StandInGetText(file);
  EXPECT_TRUE(action == kTessaryActionOpen || path.empty()) << "action " << action << " " << path;
  EXPECT_TRUE(action != kTessaryActionOpen || std::filesystem::is_regular_file(path)) << path;
  // The path is left out of the outcome, since normal_outcome is fixed text of the same form,
  // "action " and a number, written before any file exists.
  return "action " + std::to_string(action);
}

// Shared by the flows that differ in what the user does in the versions dialog. The session isn't
// needed to run it, as the file is named by its address; PromoteFlow wraps the `run` made here to
// look at the store afterwards.
Flow VersionsFlow(const std::string& name, std::function<void(ScriptedUser&)> script,
                  int32_t normal_action, int shards = 1) {
  return {.name = name,
          .script = std::move(script),
          .run =
              [](void*) {
                return WithAlert(kVersionsAnswers, [](TessaryAlert* alert) {
                  Texts texts;
                  // Action and file get known values before the call. If it fails without writing
                  // them, the outcome is "action -1" and the empty path passes the check that no
                  // file came with it.
                  int32_t action = -1;
                  void* file = texts.File("");
                  const int32_t result = KTL_CUI_GetVersionedFile_Internal(
                      alert, texts.Text(kCoverURL), 0, &action, file);
                  return Answer{result, kVersionsAnswers, ActionOutcome(action, file)};
                });
              },
          .normal_answer = kTessaryVersionsRan,
          .normal_outcome = "action " + std::to_string(normal_action),
          .shards = shards,
          .prepare = UseSampleStudio};
}

// cover.jpg's versions as a flow starts.
std::vector<standins::VersionForTests> cover_as_prepared;

// The sample, with cover.jpg's versions noted.
void SampleWithCover(void* session) {
  // The sample has to be in place before the versions are read, or the note would describe what an
  // earlier flow left.
  UseSampleStudio(session);
  const std::vector<standins::FileForTests> cover = test::FilesAt(session, kCoverURL);
  // An assertion, which leaves this function at once, so that front() below isn't called on an
  // empty list.
  ASSERT_EQ(cover.size(), 1u);
  // A copy, so it stays the state before the promotion whatever the dialog stores later.
  cover_as_prepared = cover.front().versions;
}

// A promoted version is a new one with the comment typed and the bytes of the version chosen,
// or nothing is stored.
Flow PromoteFlow(std::function<void(ScriptedUser&)> script, int32_t chosen, std::string comment) {
  Flow flow = VersionsFlow("VersionsPromote", std::move(script), kTessaryActionPromoted,
                           /*shards=*/16);
  // Replaces the plain preparation: the check in `run` needs the versions noted for this very run.
  flow.prepare = SampleWithCover;
  // The first `run` is copied into the new one before the assignment. Calling flow.run from inside
  // the lambda would refer to a local that is gone once this function returns.
  flow.run = [run = flow.run, chosen, comment = std::move(comment)](void* session) {
    Answer answer = run(session);
    const std::vector<standins::FileForTests> files = test::FilesAt(session, kCoverURL);
    // Builds the expected store from the noted versions. With three versions and `chosen` 1, the
    // addition is number 4, with the typed comment and the bytes at index 0, as version numbers
    // start at 1 and the vector at 0.
    std::vector<standins::FileForTests> promoted{{.versions = cover_as_prepared}};
    promoted.front().versions.push_back(
        {.number = static_cast<int32_t>(cover_as_prepared.size()) + 1,
         .comment = comment,
         .bytes = cover_as_prepared.at(static_cast<size_t>(chosen) - 1).bytes});
    const bool is_promoted = files == promoted;
    // These are the two states allowed under a failure. A new version with the wrong bytes or
    // without its comment equals neither, and so fails the flow.
    EXPECT_TRUE(is_promoted ||
                files == std::vector<standins::FileForTests>{{.versions = cover_as_prepared}})
        << "Catalogue holds as cover.jpg" << test::Described(files);
    // Makes a stored promotion part of the outcome. The same words are appended to normal_outcome
    // below; the two have to stay alike.
    answer.outcome += is_promoted ? ", promoted" : "";
    return answer;
  };
  flow.normal_outcome += ", promoted";
  return flow;
}

// Takes the result set and the outcome of VersionsFlow, but the file is given as a monitor on its
// working copy. That path depends on the session, so `run` passes the session on to the inner
// lambda.
Flow AlternatesFlow(const std::string& name, std::function<void(ScriptedUser&)> script,
                    int32_t normal_action, int shards = 1) {
  return {.name = name,
          .script = std::move(script),
          .run =
              [](void* session) {
                return WithAlert(kVersionsAnswers, [session](TessaryAlert* alert) {
                  Texts texts;
                  int32_t action = -1;
                  void* file = texts.File("");
                  void* monitor =
                      StandInNewReplicaMonitor(WorkingCopyOf(session, "Autumn/Fog.jpg").c_str(), 0);
                  const int32_t result =
                      KTL_CUI_GetAlternateFile_Internal(alert, monitor, 0, &action, file);
                  // Released before the results are looked at and whatever the result was, so that
                  // a failed call doesn't leave the monitor behind.
                  StandInRelease(monitor);
                  return Answer{result, kVersionsAnswers, ActionOutcome(action, file)};
                });
              },
          .normal_answer = kTessaryVersionsRan,
          .normal_outcome = "action " + std::to_string(normal_action),
          .shards = shards,
          .prepare = UseSampleStudio};
}

// The comment is the host's only when the dialog took it.
Answer CommentAnswer(int32_t result, const std::string& comment, const std::string& typed) {
  // Checks both directions: a taken comment must be the typed one, and any other result must leave
  // the string empty. The text "left over" that callers put in beforehand satisfies neither, so a
  // call that doesn't touch the string is noticed.
  EXPECT_EQ(comment, result == kTessaryCommentTaken ? typed : "") << result;
  return {result, kCommentAnswers, comment};
}

// `ask` is the one part that differs between the ways of asking for a comment. It gets the alert,
// the session and the string to fill; the script, the start value and the check are shared.
Flow CommentFlow(const std::string& name,
                 std::function<int32_t(TessaryAlert*, void* session, void* comment)> ask) {
  return {.name = name,
          .script =
              [](ScriptedUser& user) {
                InWindow(user, u"Check In", [](ScriptedUser& user) {
                  // The same text stands in the check below, in normal_outcome and in
                  // DocumentCommentFlow, which reuses this script. Change them together.
                  user.Types(u"Brighter sky").Presses(Key::kReturn);
                });
              },
          .run =
              [ask](void* session) {
                // Capturing by reference is fine here, since WithAlert calls the lambda before it
                // returns and keeps nothing of it.
                return WithAlert(kCommentAnswers, [&](TessaryAlert* alert) {
                  Texts texts;
                  void* comment = texts.Text("left over");
                  const int32_t result = ask(alert, session, comment);
                  return CommentAnswer(result, StandInGetText(comment), "Brighter sky");
                });
              },
          .normal_answer = kTessaryCommentTaken,
          .normal_outcome = "Brighter sky",
          .prepare = UseSampleStudio};
}

// A check-in of a working copy that is a temporary version, which the user first promotes.
Flow TemporaryVersionCommentFlow() {
  Flow flow = CommentFlow(
      "CommentForATemporaryVersion", [](TessaryAlert* alert, void* session, void* comment) {
        // The second argument is 1 here, where AlternatesFlow passes 0 for a working copy that
        // isn't a temporary version.
        void* monitor = StandInNewReplicaMonitor(WorkingCopyOf(session, "cover.jpg").c_str(), 1);
        const int32_t result = KTL_CUI_GetMonitorVersionComments_Internal(alert, monitor, comment);
        StandInRelease(monitor);
        return result;
      });
  // Copied before flow.script is replaced, so that the new script can run the shared one as its
  // second half.
  const auto comment = flow.script;
  flow.script = [comment](ScriptedUser& user) {
    user.Does([&user] {
      // A failed call can keep the question from being shown. With no modal window there is no
      // button to click, so the step does nothing and the script goes on to the comment.
      if (SCLApplication::Get()->GetModalWindow()) user.Clicks(OnButton(u"Promote"));
    });
    comment(user);
  };
  return flow;
}

// An open document's comment is a string of the core's, written also when the user cancels.
Flow DocumentCommentFlow() {
  // The empty `ask` isn't called, because `run` is replaced straight away; calling it would throw
  // std::bad_function_call. The script and the normal answer are what is taken over.
  Flow flow = CommentFlow("CommentForADocument", nullptr);
  flow.run = [](void* session) {
    return WithAlert(kCommentAnswers, [session](TessaryAlert* alert) {
      void* document = StandInNewDocument(WorkingCopyOf(session, "cover.jpg").c_str(), 0);
      // A core string is made, read and released with calls of its own, unlike the host's text in
      // CommentFlow. This is why the whole `run` is replaced and not just `ask`.
      void* comment = StandInNewCoreString("left over");
      const int32_t result = KTL_CUI_GetDocumentVersionComments_Internal(alert, document, comment);
      // The text is copied into the answer before the string is released. Swapping these steps
      // would read a released string.
      const Answer answer = CommentAnswer(result, StandInGetCoreText(comment), "Brighter sky");
      StandInRelease(comment);
      StandInRelease(document);
      return answer;
    });
  };
  return flow;
}

// Ben has checked in Meadow.jpg, which Ann has changed too; she keeps hers.
Flow CollisionFlow() {
  return {.name = "Collision",
          .script =
              [](ScriptedUser& user) {
                InWindow(user, u"Both Copies",
                         [](ScriptedUser& user) { user.Clicks(OnButton(u"Keep Mine")); });
              },
          .run =
              [](void*) {
                return WithAlert(kCollisionAnswers, [](TessaryAlert* alert) {
                  Texts texts;
                  // A start value that the outcome shows as "choice -7" if the call fails without
                  // writing a choice.
                  int32_t choice = -7;
                  unsigned char apply_to_all = 7;
                  const int32_t result = KTL_CUI_DoFileCollisionDialog_Internal(
                      alert, texts.Text(CatalogueURL("Spring/Meadow.jpg")), &choice, &apply_to_all);
                  return Answer{result, kCollisionAnswers, "choice " + std::to_string(choice)};
                });
              },
          .normal_answer = kTessaryCollisionRan,
          .normal_outcome = "choice " + std::to_string(kTessaryCollisionKeepMine),
          .prepare =
              [](void* session) {
                // Ben's version is added to the sample, so the sample has to come first. The
                // expected 2 makes it the second version of Meadow.jpg, newer than the one Ann
                // changed.
                UseSampleStudio(session);
                EXPECT_EQ(standins::AddVersionForTests(static_cast<QCSession*>(session),
                                                       CatalogueURL("Spring/Meadow.jpg").c_str(),
                                                       "ben", "new bytes", "Lighter"),
                          2);
              }};
}

// What the store and the working copies hold as the synchronisation starts: the files' versions
// in the order in which the flow names them, and the bytes of the working copies that are checked
// in.
struct SyncPrepared {
  // Indexed like the flow's list of names, so files[2] belongs to Blossom.jpg. Reordering one
  // without the other compares a file with another's versions.
  std::vector<std::vector<standins::FileForTests>> files;
  std::string blossom_copy;
  std::string harvest_copy;
  // All the versions in the store, so that one stored under an unexpected name shows up too.
  size_t versions = 0;
};
// Written by the flow's `prepare` and read after its `run`. The two are separate functions that
// share just the session, hence the variable at this level.
SyncPrepared sync_prepared;

// Gives the working copy other bytes than any version's, as an edit of the user's: a version
// stored from it is told from the others.
std::string Edit(void* session, const std::string& path_in_catalogue) {
  const std::string path = WorkingCopyOf(session, path_in_catalogue);
  // Read before the file is opened for writing, which empties it. Content "abc" becomes
  // "abcedited".
  const std::string bytes = test::ContentOf(path) + "edited";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // check below reads the complete file. Binary mode keeps the bytes as they are.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  EXPECT_EQ(test::ContentOf(path), bytes);
  return bytes;
}

// Blossom.jpg has the versions that it had or one more, with the comment typed and the working
// copy's bytes; a file saved beside Harvest.jpg has none or one with Harvest.jpg's working copy's
// bytes and the save dialog's comment, which the user left empty; nothing else changes.
void ExpectSynchronisedWhole(void* session, const char* const (&files)[4]) {
  // Counts the versions that the synchronisation was found to have stored: 0, 1 or 2.
  size_t added = 0;
  for (size_t i = 0; i < std::size(files); ++i) {
    const std::vector<standins::FileForTests> now = test::FilesAt(session, CatalogueURL(files[i]));
    std::vector<standins::FileForTests> checked_in = sync_prepared.files[i];
    // The conversion to std::string makes this a comparison of the text; two char pointers would
    // be compared by address.
    if (files[i] == std::string("Spring/Blossom.jpg")) {
      // Number 3 because the sample's Blossom.jpg has two versions. at(0) relies on the single
      // entry that `prepare` expects for each name.
      checked_in.at(0).versions.push_back(
          {.number = 3, .comment = "Pinker blossom", .bytes = sync_prepared.blossom_copy});
    }
    // The second half keeps unchanged files from being counted. For Lake.jpg nothing is added to
    // checked_in, so `now == checked_in` holds although no version was stored.
    const bool is_checked_in = now == checked_in && checked_in != sync_prepared.files[i];
    added += is_checked_in ? 1 : 0;
    EXPECT_TRUE(is_checked_in || now == sync_prepared.files[i])
        << "Catalogue holds as " << files[i] << test::Described(now);
  }
  const std::vector<standins::FileForTests> beside =
      test::FilesAt(session, CatalogueURL("Autumn/Harvest mine.jpg"));
  const std::vector<standins::FileForTests> uploaded{
      {.versions = {{.number = 1, .comment = "", .bytes = sync_prepared.harvest_copy}}}};
  added += beside == uploaded ? 1 : 0;
  // Three states are allowed: no such file, a file without any version, as when its upload failed
  // after it was made, and the complete upload. The middle one adds nothing to the count.
  EXPECT_TRUE(beside.empty() || beside == std::vector{standins::FileForTests{}} ||
              beside == uploaded)
      << "Catalogue holds as Autumn/Harvest mine.jpg" << test::Described(beside);
  // Ties the separate checks together. If Blossom.jpg was checked in and the new file uploaded,
  // the total must have grown by exactly 2; a failure between them leaves 1.
  EXPECT_EQ(test::CountVersions(session), sync_prepared.versions + added);
}

// Lake.jpg is a version behind, Orchard.jpg changed here while Ben has it, Blossom.jpg is Ann's
// and changed here, and Harvest.jpg changed on both sides and is saved as a new file beside itself.
Flow SynchroniseFlow() {
  // Static, so that the lambdas below can use it without capturing it and it is still there when
  // they run after this function has returned.
  static const char* const kFiles[] = {"Spring/Lake.jpg", "Spring/Orchard.jpg",
                                       "Spring/Blossom.jpg", "Autumn/Harvest.jpg"};
  return {.name = "Synchronise",
          .script =
              [](ScriptedUser& user) {
                InWindow(user, u"Check In", [](ScriptedUser& user) {
                  user.Types(u"Pinker blossom").Presses(Key::kReturn);
                });
                // Comes after the comment because Harvest.jpg is last in kFiles and Blossom.jpg,
                // which asks for the comment, stands before it.
                InWindow(user, u"Both Copies",
                         [](ScriptedUser& user) { user.Clicks(OnButton(u"Save As New")); });
                // The new file goes beside Harvest.jpg: a dialog that a failure left elsewhere
                // is cancelled.
                test::InFolder(user, u"", u"Autumn", [](ScriptedUser& user) {
                  // Selects the name already in the field, so that the typing replaces it and
                  // isn't added to it.
                  user.Presses(u'a', platform::kCmdKey)
                      .Types(u"Harvest mine.jpg")
                      .Presses(Key::kReturn);
                });
              },
          .run =
              [](void* session) {
                std::vector<std::string> paths;
                for (const char* file : kFiles) paths.push_back(WorkingCopyOf(session, file));
                std::vector<const char*> texts;
                // A second loop, once `paths` is complete: adding to `paths` can move its strings,
                // and pointers taken earlier could then dangle.
                for (const std::string& path : paths) texts.push_back(path.c_str());
                // Holds a known text beforehand, so a report that the call didn't write is seen as
                // "old" in the outcome.
                char report[1024] = "old";
                const int32_t result = StandInSynchronize(session, nullptr, texts.data(),
                                                          texts.size(), report, sizeof report);
                // Run whatever the result was, since a synchronisation that fails or is cancelled
                // halfway must also leave whole versions.
                ExpectSynchronisedWhole(session, kFiles);
                return Answer{result, kRequestAnswers, report};
              },
          .normal_answer = 1,
          .normal_outcome =
              "Spring/Lake.jpg: downloaded version 2\n"
              "Spring/Orchard.jpg: in use by Ben Okafor, left as it is\n"
              "Spring/Blossom.jpg: checked in as version 3\n"
              "Autumn/Harvest.jpg: left as it is\n"
              "Autumn/Harvest mine.jpg: saved as a new file, uploaded as version 1\n",
          .shards = 96,
          .prepare =
              [](void* handle) {
                test::UseSampleStudio(handle);
                auto* session = static_cast<QCSession*>(handle);
                EXPECT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
                // Sets the working copy to version 1 and marks it as changed; the same call puts
                // Blossom.jpg at version 2 and Harvest.jpg at version 1.
                EXPECT_TRUE(standins::SetWorkingCopyForTests(
                    session, CatalogueURL("Spring/Orchard.jpg").c_str(), 1, true));
                EXPECT_TRUE(standins::SetLockForTests(
                    session, CatalogueURL("Spring/Blossom.jpg").c_str(), "ann"));
                EXPECT_TRUE(standins::SetWorkingCopyForTests(
                    session, CatalogueURL("Spring/Blossom.jpg").c_str(), 2, true));
                EXPECT_TRUE(standins::SetWorkingCopyForTests(
                    session, CatalogueURL("Autumn/Harvest.jpg").c_str(), 1, true));
                // Harvest.jpg's working copy stays at version 1 while the store goes to 2, so with
                // the local change both sides differ and the collision dialog is asked for.
                EXPECT_EQ(standins::AddVersionForTests(session,
                                                       CatalogueURL("Autumn/Harvest.jpg").c_str(),
                                                       "ben", "ben's", "Brighter"),
                          2);
                // Members are initialised in the order written, so both edits are made before the
                // versions are counted. Assigning a whole new value also empties `files`, which
                // drops the entries of an earlier run before the loop fills it.
                sync_prepared = {.blossom_copy = Edit(session, "Spring/Blossom.jpg"),
                                 .harvest_copy = Edit(session, "Autumn/Harvest.jpg"),
                                 .versions = test::CountVersions(session)};
                // Noted last, after Ben's version and Ann's lock are in place, so these belong to
                // the starting state and aren't taken for the synchronisation's work.
                for (const char* file : kFiles) {
                  sync_prepared.files.push_back(test::FilesAt(session, CatalogueURL(file)));
                  EXPECT_EQ(sync_prepared.files.back().size(), 1u) << file;
                }
              },
          .setup = [](void* session) { StandInEnableVersioning(session, 1); }};
}

// The project's name is typed into the dialog and comes back in the report, so "Flyer" in the
// script and in normal_outcome belong together.
Flow NewProjectFlow() {
  return {.name = "NewProject",
          .script =
              [](ScriptedUser& user) {
                InWindow(user, u"New Project",
                         [](ScriptedUser& user) { user.Types(u"Flyer").Presses(Key::kReturn); });
              },
          .run =
              [](void* session) {
                char report[64] = "old";
                const int32_t result =
                    StandInAskNewProject(session, nullptr, report, sizeof report);
                return Answer{result, kRequestAnswers, report};
              },
          .normal_answer = 1,
          .normal_outcome = "Flyer on Design Studio\n",
          .prepare = UseSampleStudio};
}

// What the core asks of the framework's UI layer, which answers true or false.
Flow LayerFlow(const std::string& name, const std::u16string& title,
               std::function<void(ScriptedUser&)> answer,
               std::function<std::string(QUILayerInterface&)> ask) {
  // For calls that answer with a bool. That answer becomes the outcome, "true" or "false", while
  // the number just tells whether there was a UI layer to ask.
  return {.name = name,
          .script =
              [title, answer](ScriptedUser& user) {
                InWindow(user, title, [answer](ScriptedUser& user) { answer(user); });
              },
          .run =
              [ask](void* session) {
                QUILayerInterface* layer = standins::GetUILayer(static_cast<QCSession*>(session));
                EXPECT_TRUE(layer);
                // 1 is the sole allowed value, so a missing layer fails the flow even while calls
                // are failing. A "false" from the layer is no such error: it is a different
                // outcome from the normal one.
                return Answer{layer ? 1 : 0, {1}, layer ? ask(*layer) : ""};
              },
          .normal_answer = 1,
          .normal_outcome = "true",
          .prepare = UseSampleStudio};
}

// Null when the core cannot find it.
QServer Studio() {
  return GlobalSession().FindServer(QString::NewString(kStudio), QString::NewString("TY20"));
}

// Builds descriptions and runs none of them. Flows split into shards go through AddShards, the
// others are added directly.
std::vector<Flow> AllFlows() {
  std::vector<Flow> flows;
  test::AddShards(flows, VersionsFlow(
                             "VersionsOpen",
                             [](ScriptedUser& user) {
                               InWindow(user, u"Versions of", [](ScriptedUser& user) {
                                 user.Clicks(OnRow<CUIVersionInfoView>(1, 0));
                               });
                               InWindow(user, u"Versions of",
                                        [](ScriptedUser& user) { user.Clicks(OnButton(u"Open")); });
                             },
                             kTessaryActionOpen, /*shards=*/3));
  // The script clicks row 2, the third row, and `chosen` says that this is version 1: the list
  // shows the newest first. The two have to be changed together, as do the typed comment and the
  // last argument.
  test::AddShards(flows, PromoteFlow(
                             [](ScriptedUser& user) {
                               InWindow(user, u"Versions of", [](ScriptedUser& user) {
                                 user.Clicks(OnRow<CUIVersionInfoView>(1, 2));
                               });
                               InWindow(user, u"Versions of", [](ScriptedUser& user) {
                                 user.Clicks(OnButton(u"Promote"));
                               });
                               // The core asks for the new version's comment.
                               InWindow(user, u"Check In", [](ScriptedUser& user) {
                                 user.Types(u"Back to the first layout").Presses(Key::kReturn);
                               });
                             },
                             /*chosen=*/1, "Back to the first layout"));
  test::AddShards(flows, AlternatesFlow(
                             "AlternatesOpen",
                             [](ScriptedUser& user) {
                               InWindow(user, u"Alternates of", [](ScriptedUser& user) {
                                 // A double click opens the alternate by itself, so no step for a
                                 // button follows as it does in VersionsOpen.
                                 user.DoubleClicks(OnRow<CUIAlternateInfoView>(0, 2));
                               });
                             },
                             kTessaryActionOpen, /*shards=*/4));
  test::AddShards(flows, AlternatesFlow(
                             "AlternatesMakePrimary",
                             [](ScriptedUser& user) {
                               InWindow(user, u"Alternates of", [](ScriptedUser& user) {
                                 user.Clicks(OnRow<CUIAlternateInfoView>(0, 2));
                               });
                               InWindow(user, u"Alternates of", [](ScriptedUser& user) {
                                 user.Clicks(OnButton(u"Make Primary"));
                               });
                               // The dialog stays open after Make Primary and has to be closed.
                               // The host is then left with nothing to do, hence
                               // kTessaryActionNothing.
                               InWindow(user, u"Alternates of", [](ScriptedUser& user) {
                                 user.Clicks(OnButton(u"Close"));
                               });
                             },
                             kTessaryActionNothing, /*shards=*/4));
  // Flows of about twenty seconds in the plain build each get a second shard.
  const auto in_two = [&flows](Flow flow) {
    // Set before the flow is handed over, since AddShards gets the shard count with the flow. The
    // flow is taken by value, so moving it on doesn't affect the caller.
    flow.shards = 2;
    test::AddShards(flows, std::move(flow));
  };
  in_two(CommentFlow("CommentForAFile", [](TessaryAlert* alert, void* session, void* comment) {
    Texts texts;
    return KTL_CUI_GetVersionComments_Internal(
        alert, texts.File(WorkingCopyOf(session, "cover.jpg")), comment);
  }));
  in_two(TemporaryVersionCommentFlow());
  in_two(DocumentCommentFlow());
  flows.push_back(CollisionFlow());
  test::AddShards(flows, SynchroniseFlow());
  in_two(NewProjectFlow());
  flows.push_back(LayerFlow(
      "ConnectToAWorkspace", u"Connect To",
      [](ScriptedUser& user) { user.Types(u"studio.example").Presses(Key::kReturn); },
      [](QUILayerInterface& layer) {
        QServer connected;
        const bool done = layer.ConnectToServer(connected.Receive(), nullptr, nullptr);
        // A success without a server is an error. After a failure nothing is asked of `connected`.
        EXPECT_TRUE(!done || connected);
        return done ? "true" : "false";
      }));
  flows.push_back(LayerFlow(
      "EditWorkspaceProperties", u"Edit Properties",
      [](ScriptedUser& user) { user.Presses(Key::kReturn); },
      [](QUILayerInterface& layer) {
        // Looked up while the flow runs and not when the list is built, so the lookup is among the
        // calls that can be made to fail.
        const QServer studio = Studio();
        return layer.EditServerProperties(studio.GetHandle(), nullptr) ? "true" : "false";
      }));
  return flows;
}

// Adds nothing to CoreFault. A class of its own gives these flows a suite name apart from other
// tests built on the same base.
class DialogFaultTest : public test::CoreFault {};

TEST_P(DialogFaultTest, EveryFailingCallGivesTheHostAnAnswerAndLeavesNothingBehind) {
  RunEveryFailure();
}

// GoogleTest calls AllFlows while it registers the tests, before any of them runs, so building a
// flow must not need a session. FlowName supplies the test names, which have to be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Flows, DialogFaultTest, testing::ValuesIn(AllFlows()), test::FlowName);

}  // namespace
