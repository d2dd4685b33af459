/*
 * Checks the texts that the layer words for the core: states of files, tool tips, editing states,
 * alternates, sizes, kinds, status codes and menu labels. Most helpers hand the layer a string
 * that holds "old" and return what it holds after the call, so a text left unwritten shows as
 * "old" and a cleared one as empty. The tests first bring the sample workspace into a state, with
 * locks, added versions, files declared open or a script that takes it offline, and then compare
 * whole texts. Login is left to the tests, because some texts differ before and after it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "UILayerFixture.h"
#include "app/application/SCLApplication.h"
#include "support/TemporaryHome.h"

namespace {

using namespace ostrel::q;
using test::TextOf;

// Modes of GetAssetStatusText. This one gives the short word for a state and the tool tip mode a
// sentence; the other two give the word followed by the editing state.
constexpr int32_t kColumn = 0;
constexpr int32_t kColumnOpen = 8;
constexpr int32_t kToolTip = 9;
// Gives the same text as kColumnOpen in the test below, and has the number of the core property
// that shows this text.
constexpr int32_t kColumnOpenToo = 17;

class UILayerStatusTest : public test::UILayerFixture {
 protected:
  // The asset is looked up by its path at each call, so the text reflects locks and versions set
  // since the last one.
  std::string StatusOf(const std::string& path, int32_t mode) const {
    const QString text = QString::NewString("old");
    layer().GetAssetStatusText(text.GetHandle(), As<QAsset>(path).GetHandle(), mode);
    return TextOf(text);
  }
  // Takes a node instead of a path, because workspaces, projects, the session and a null node are
  // asked about too.
  std::string ToolTipOf(const QNode& node) const {
    const QString text = QString::NewString("old");
    layer().GetToolTipText(text.GetHandle(), node.GetHandle());
    return TextOf(text);
  }
  // The path is that of the working copy on the disk, as WorkingCopyOf gives it, not the path
  // inside the project that StatusOf takes.
  std::string EditingStateOf(const std::string& path) const {
    const QString text = QString::NewString("old");
    layer().GetEditingStateText(text.GetHandle(), QString::NewString(path.c_str()).GetHandle());
    return TextOf(text);
  }
  // A null user takes the lock away. A failed assertion returns from this helper and not from the
  // test, which goes on and is reported as failed.
  void Lock(const std::string& path, const char* user) {
    ASSERT_TRUE(standins::SetLockForTests(core.session(), URLOf(path).c_str(), user));
  }
  // The new version comes from another user, so a working copy at an earlier version becomes
  // outdated, or conflicting if it was changed here. The file tool tip shows the author and the
  // fixed comment.
  void AddVersionByBen(const std::string& path, std::string_view bytes = "new bytes") {
    ASSERT_GT(standins::AddVersionForTests(core.session(), URLOf(path).c_str(), "ben", bytes,
                                           "Trimmed for print"),
              0);
  }
  // Declarations for one file add up until ForgetOpenFilesForTests is called. With linked set, the
  // application is listed under "Linked by" instead of "Open in".
  static void DeclareOpen(const std::string& path, const char* product, const char* name,
                          bool linked = false) {
    standins::DeclareOpenFileForTests(WorkingCopyOf(path).c_str(), product, name, linked);
  }
};

constexpr const char* kNotLoggedInSentence =
    "The status of this file in the Workspace is unavailable because you have not logged in. To "
    "see the file's status, use the Open dialog.";

TEST_F(UILayerStatusTest, EachStateOfTheSampleHasItsWordAndItsSentence) {
  LogIn();
  // The lock is held by the user who is logged in, hence "In Use by Me" without a name.
  Lock("Autumn/Harvest.jpg", "ann");
  AddVersionByBen("Autumn/Leaves.jpg");
  // The word is expected in the column mode and the sentence in the tool tip mode. The folder in
  // the last row expects two empty texts, which also proves that the old content of the string is
  // cleared.
  const struct {
    std::string path;
    std::string word;
    std::string sentence;
  } cases[] = {
      {"Spring/Blossom.jpg", "Synchronized", "Synchronized working copy matches Workspace copy"},
      {"Spring/Meadow.jpg", "Local Changes", "File has been modified locally"},
      {"Spring/Lake.jpg", "Outdated Copy", "Workspace copy is newer than working copy"},
      {"Autumn/Dusk.jpg", "No Working Copy", "A copy is available from the Workspace"},
      {"Spring/Orchard.jpg", "In Use by Ben Okafor",
       "Synchronized working copy; Another copy in use by Ben Okafor"},
      {"Autumn/Harvest.jpg", "In Use by Me",
       "Working copy is in use and newer than Workspace copy"},
      {"Spring/Rain.jpg", "Deleted", "File has been deleted from Project in Workspace"},
      {"Autumn/Leaves.jpg", "Outdated Copy", "Workspace copy is newer than working copy"},
      {"Spring", "", ""},
  };
  for (const auto& expected : cases) {
    EXPECT_EQ(StatusOf(expected.path, kColumn), expected.word) << expected.path;
    EXPECT_EQ(StatusOf(expected.path, kToolTip), expected.sentence) << expected.path;
  }
}

TEST_F(UILayerStatusTest, WhatAnotherUserHasInUseIsWordedByTheWorkingCopy) {
  LogIn();
  // The three files differ in their working copies: Lake.jpg is outdated, Dusk.jpg has none and
  // Meadow.jpg is changed. With the same lock on each, differences between the texts come from the
  // working copy.
  for (const char* path : {"Spring/Lake.jpg", "Autumn/Dusk.jpg", "Spring/Meadow.jpg"}) {
    Lock(path, "ben");
  }
  EXPECT_EQ(StatusOf("Spring/Lake.jpg", kColumn), "In Use by Ben Okafor");
  EXPECT_EQ(StatusOf("Spring/Lake.jpg", kToolTip),
            "Outdated working copy; Another copy in use by Ben Okafor");
  EXPECT_EQ(StatusOf("Autumn/Dusk.jpg", kColumn), "In Use by Ben Okafor");
  EXPECT_EQ(StatusOf("Autumn/Dusk.jpg", kToolTip),
            "No working copy; Another copy in use by Ben Okafor");
  // Local changes together with another user's lock count as a conflict, and the column then says
  // so instead of naming that user. The name is still in the sentence.
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kColumn), "Conflicting Copies");
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kToolTip), "Conflicting copy in use by Ben Okafor");
  // Changed here and checked in there as well.
  AddVersionByBen("Spring/Meadow.jpg");
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kColumn), "Conflicting Copies");
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kToolTip),
            "Conflicting copy in Workspace; Conflicting copy in use by Ben Okafor");
  // With the lock gone, the newer version in the project is still a conflict with the local
  // changes. The word stays, and the sentence loses its second half.
  Lock("Spring/Meadow.jpg", nullptr);
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kColumn), "Conflicting Copies");
  EXPECT_EQ(StatusOf("Spring/Meadow.jpg", kToolTip), "Conflicting copy in Workspace");
}

TEST_F(UILayerStatusTest, AWorkspaceOutOfReachSaysWhy) {
  // Asked before LogIn on purpose: the file can already be looked up, but its state is not known.
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kColumn), "Not Logged In");
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kToolTip), kNotLoggedInSentence);
  LogIn();
  // Both nodes are fetched while the workspace can be reached, and the lambda below takes nodes,
  // so that nothing has to be looked up by path once it is offline.
  const QNode blossom = Node("Spring/Blossom.jpg");
  const QNode dusk = Node("Autumn/Dusk.jpg");
  EXPECT_EQ(StandInPlayScript(core.session(), "at 0 offline \"Design Studio\"\n"), 1);
  // Pumps the session so that the scripted change has reached it before the texts are asked for.
  GlobalSession().Pump(QFlags::New());
  const auto status = [&](const QNode& node, int32_t mode) {
    const QString text = QString::New();
    layer().GetAssetStatusText(text.GetHandle(), CoreObjectCast<QAsset>(node).GetHandle(), mode);
    return TextOf(text);
  };
  // Offline, the word depends on whether there is a working copy to fall back on: Blossom.jpg has
  // one, Dusk.jpg has none. The sentence is the same for both.
  EXPECT_EQ(status(blossom, kColumn), "Offline Copy");
  EXPECT_EQ(status(dusk, kColumn), "Unavailable");
  EXPECT_EQ(status(blossom, kToolTip), "Workspace not accessible on network");
  EXPECT_EQ(status(dusk, kToolTip), "Workspace not accessible on network");
}

TEST_F(UILayerStatusTest, ADeletedFolderIsTheOnlyFolderWithAState) {
  LogIn();
  QTypedContainer<QAsset> autumn;
  autumn.Add(As<QAsset>("Autumn"));
  // The empty path stands for the project itself, which is cast to QProject because the deletion
  // is a method of the project.
  ASSERT_TRUE(CoreObjectCast<QProject>(Node("")).DeleteAssets(autumn, QFlags::New()).IsSuccess());
  EXPECT_EQ(StatusOf("Autumn", kColumn), "Deleted");
  // The sentence speaks of a file although Autumn is a folder, as the same words serve for both.
  EXPECT_EQ(StatusOf("Autumn", kToolTip), "File has been deleted from Project in Workspace");
  EXPECT_EQ(StatusOf("Spring", kColumn), "");
  EXPECT_EQ(StatusOf("Spring", kColumnOpen), "");
}

TEST_F(UILayerStatusTest, TheEditingStateNamesWhoHasTheWorkingCopy) {
  LogIn();
  const std::string path = WorkingCopyOf("Spring/Blossom.jpg");
  // With no application declared, the text is empty and "old" is gone.
  EXPECT_EQ(EditingStateOf(path), "");
  // Test Host stands for the program that is asking, so the text is "Open" without a name. Other
  // applications are named.
  DeclareOpen("Spring/Blossom.jpg", "Test Host", "Test Host");
  EXPECT_EQ(EditingStateOf(path), "Open");
  // Needed between the cases because declarations add up; otherwise Test Host would still count as
  // having the file open.
  standins::ForgetOpenFilesForTests();
  DeclareOpen("Spring/Blossom.jpg", "org.example.a", "A");
  DeclareOpen("Spring/Blossom.jpg", "org.example.b", "B");
  EXPECT_EQ(EditingStateOf(path), "Open in A, B");
  standins::ForgetOpenFilesForTests();
  DeclareOpen("Spring/Blossom.jpg", "org.example.a", "A");
  DeclareOpen("Spring/Blossom.jpg", "org.example.c", "C", /*linked=*/true);
  // Opened and linked files are listed in two parts with a semicolon between them, while
  // applications of the same kind are joined by a comma, as in "Open in A, B".
  EXPECT_EQ(EditingStateOf(path), "Open in A; Linked by C");
  standins::ForgetOpenFilesForTests();
  DeclareOpen("Spring/Blossom.jpg", "Test Host", "Test Host", /*linked=*/true);
  EXPECT_EQ(EditingStateOf(path), "Linked");
}

TEST_F(UILayerStatusTest, TheColumnModesAddTheEditingStateAndTheSentenceDoesNot) {
  LogIn();
  DeclareOpen("Spring/Blossom.jpg", "org.example.a", "A");
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kColumn), "Synchronized");
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kColumnOpen), "Synchronized; Open in A");
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kColumnOpenToo), "Synchronized; Open in A");
  // The sentence leaves the editing state out although the file is open in an application.
  EXPECT_EQ(StatusOf("Spring/Blossom.jpg", kToolTip),
            "Synchronized working copy matches Workspace copy");
  // The core's own column asks the framework for its words.
  EXPECT_EQ(Property("Spring/Blossom.jpg", 17), "Synchronized; Open in A");
}

TEST_F(UILayerStatusTest, AlternatesAreCountedAndThePrimaryOneSaysSo) {
  LogIn();
  const auto alternates = [&](const std::string& path) {
    const QString text = QString::NewString("old");
    layer().GetAlternatesStatusText(text.GetHandle(), As<QFile>(path).GetHandle());
    return TextOf(text);
  };
  // Leaves.jpg and Fog.jpg both have a count of 3, but the note is added for Leaves.jpg alone. A
  // file without alternates gets an empty text, not a count of zero.
  EXPECT_EQ(alternates("Autumn/Leaves.jpg"), "3 Alternates - Primary");
  EXPECT_EQ(alternates("Autumn/Fog.jpg"), "3 Alternates");
  EXPECT_EQ(alternates("Spring/Blossom.jpg"), "");
}

TEST_F(UILayerStatusTest, TheWorkspaceToolTipSaysWhereItIs) {
  LogIn();
  EXPECT_EQ(ToolTipOf(Studio()),
            "Name: Design Studio\n"
            "Location: Studio, third floor\n"
            "Status Info: Workspace computer is on the local area network\n"
            "Address: http://studio.example:3703/\n"
            "Workspace Version: 2.0");
  // Fetched before the workspace goes offline, so that the second tool tip is asked of a node
  // already in hand.
  const QNode studio = Studio();
  EXPECT_EQ(StandInPlayScript(core.session(), "at 0 offline \"Design Studio\"\n"), 1);
  GlobalSession().Pump(QFlags::New());
  // Offline, the status line is the one that changes. Name, location, address and version are
  // still told from what is already known.
  EXPECT_EQ(ToolTipOf(studio),
            "Name: Design Studio\n"
            "Location: Studio, third floor\n"
            "Status Info: Workspace is not responding\n"
            "Address: http://studio.example:3703/\n"
            "Workspace Version: 2.0");
}

// Without a nickname, a location or a version, the Workspace's name stands, and its version's
// label alone.
TEST_F(UILayerStatusTest, AWorkspaceOfFewDetailsSaysWhereItsComputerIs) {
  // Details missing from a row keep the defaults of the struct, so the second workspace is not
  // local and has no location. Its tool tip then has no location line at all, unlike the version,
  // whose label remains.
  const struct {
    standins::WorkspaceForTests workspace;
    std::string where;
  } cases[] = {
      {{.address = "http://here.example:3703/", .name = "Here", .version = "", .is_local = true},
       "Workspace computer is this computer"},
      {{.address = "http://far.example:3703/", .name = "Far", .version = ""},
       "Workspace computer is on a remote network"},
  };
  for (const auto& expected : cases) {
    ASSERT_TRUE(standins::AddWorkspaceForTests(core.session(), expected.workspace));
    // The new workspace is found by name among the children of the session, without a login.
    const QNode workspace =
        test::ChildNamed(CoreObjectCast<QNode>(GlobalSession()), expected.workspace.name, {1});
    EXPECT_EQ(ToolTipOf(workspace),
              "Name: " + expected.workspace.name + "\nStatus Info: " + expected.where +
                  "\nAddress: " + expected.workspace.address + "\nWorkspace Version: ");
  }
}

TEST_F(UILayerStatusTest, AProjectToolTipTellsItsStateAndWhereItsFilesAre) {
  const QNode catalogue = Project("Catalogue");
  QString folder = QString::New();
  // The folder is asked of the core because the place of the working copies depends on where the
  // test runs, so the expected text cannot hold a fixed path.
  ASSERT_TRUE(CoreObjectCast<QProject>(catalogue).GetProjectURL().GetReplicaPath(folder, false));
  const std::string files = "Files: Working copies of project files at \n- " + TextOf(folder);
  // Before the login the tool tip has a status line but no type. After it the status line goes and
  // the type appears; offline, both are there.
  EXPECT_EQ(ToolTipOf(catalogue),
            "Name: Catalogue\nWorkspace: Design Studio\n"
            "Status Info: Open the project to log in and see status.\n" +
                files);
  LogIn();
  EXPECT_EQ(ToolTipOf(catalogue),
            "Name: Catalogue\nWorkspace: Design Studio\nType: Shared\n" + files);
  // A project that is not shared has a status line even when logged in, and its files are said to
  // be in the workspace instead of in a folder on the disk.
  EXPECT_EQ(ToolTipOf(Project("Brand")),
            "Name: Brand\nWorkspace: Design Studio\n"
            "Status Info: Project not shared in Workspace\n"
            "Files: Project files available in Workspace");
  EXPECT_EQ(StandInPlayScript(core.session(), "at 0 offline \"Design Studio\"\n"), 1);
  GlobalSession().Pump(QFlags::New());
  EXPECT_EQ(ToolTipOf(catalogue),
            "Name: Catalogue\nWorkspace: Design Studio\n"
            "Status Info: Workspace is not responding\nType: Shared\n" +
                files);
}

TEST_F(UILayerStatusTest, AProjectThatTheWorkspaceNoLongerHasSaysSo) {
  LogIn();
  const QProject brand = CoreObjectCast<QProject>(Project("Brand"));
  // The project is looked up before it is deleted, and the tool tip is then asked of that same
  // object.
  ASSERT_TRUE(brand.GetServer().DeleteProject(brand, QFlags::New()).IsSuccess());
  EXPECT_EQ(ToolTipOf(CoreObjectCast<QNode>(brand)),
            "Name: Brand\nWorkspace: Design Studio\n"
            "Status Info: Project no longer exists in Workspace\n"
            "Files: Project files available in Workspace");
}

TEST_F(UILayerStatusTest, GatheringAProjectToolTipAsksTheUserNothing) {
  LogIn();
  const QNode catalogue = Project("Catalogue");
  // Run with suppression off and on, because the layer has to put back the value it found. With
  // one starting value, a fixed value set at the end could pass unnoticed.
  for (const bool suppressed : {false, true}) {
    // Set before the log starts, so that the test's own call is not counted among those of the
    // layer.
    GlobalSession().SuppressUI(suppressed);
    standins::StartCallLog();
    ToolTipOf(catalogue);
    const std::vector<std::string> calls = standins::TakeCallLog();
    // Every question about the project comes between switching off and switching back.
    std::vector<std::string> order;
    // Records the suppression calls in order and lets questions pass while exactly two have been
    // recorded, after the reading and the switching off. A question that comes earlier finds 0 or
    // 1 entries, one that comes after the switching back finds 3; both are added as "question
    // outside" and break the expected list, which then shows the call.
    for (const std::string& call : calls) {
      if (call.starts_with("QSessionInterface.Suppress")) order.push_back(call);
      const bool asks =
          call.starts_with("QProjectInterface.") || call.starts_with("QNodeInterface.");
      if (asks && order.size() != 2) order.push_back("question outside: " + call);
    }
    EXPECT_THAT(order, testing::ElementsAre("QSessionInterface.SuppressUIIsEnabled",
                                            "QSessionInterface.SuppressUI",
                                            "QSessionInterface.SuppressUI"));
    // Asked after the log was taken, since this call would otherwise be recorded as well.
    EXPECT_EQ(GlobalSession().SuppressUIIsEnabled(), suppressed);
  }
}

TEST_F(UILayerStatusTest, AFolderToolTipListsItsDatesAndPlace) {
  LogIn();
  // The dates come from the core's own properties, so the test does not depend on when the sample
  // was made or how dates are written. The location is the folder that holds Spring, here the root
  // of the project.
  EXPECT_EQ(ToolTipOf(Node("Spring")),
            "Name: Spring\n"
            "Created: " +
                Property("Spring", 14) +
                "\n"
                "Modified: " +
                Property("Spring", 5) +
                "\n"
                "Location: " +
                URLOf("") +
                "\n"
                "Project: Catalogue\n"
                "Workspace: Design Studio");
}

TEST_F(UILayerStatusTest, AFileToolTipTellsAllThatIsKnownOfIt) {
  LogIn();
  // 1536 bytes are one and a half times 1024, which gives the "1.50 KB" expected below.
  AddVersionByBen("cover.jpg", std::string(1536, 'x'));
  ASSERT_TRUE(
      standins::SetWorkingCopyForTests(core.session(), URLOf("cover.jpg").c_str(), 5, false));
  DeclareOpen("cover.jpg", "org.example.layout", "Layout");
  EXPECT_EQ(ToolTipOf(Node("cover.jpg")),
            "Type: JPEG image\n"
            "Size: 1.50 KB\n"
            "Modified: " +
                Property("cover.jpg", 5) +
                "\n"
                "Location: " +
                URLOf("") +
                "\n"
                "Status: Synchronized working copy matches Workspace copy\n"
                "Project: Catalogue\n"
                "Workspace: Design Studio\n"
                "File Version: 5\n"
                "Last Version Comment: Ben Okafor\n"
                "- Trimmed for print\n"
                "Open in Layout");
}

TEST_F(UILayerStatusTest, AFileOnTheDiskHasNoWorkspaceLines) {
  const std::string path = (test::TemporaryHome() / "notes.txt").native();
  // The temporary stream is closed at the end of the statement, so the 2048 bytes are on the disk
  // before the node is asked. Twice 1024 is worded "2 KB", without decimals.
  std::ofstream(path) << std::string(2048, 'n');
  const QNode file = GlobalSession().GetKnownNode(
      GlobalSession().GetURLForFilePath(QString::NewString(path.c_str())));
  ASSERT_TRUE(CoreObjectCast<QFile>(file));
  std::string expected = "Type: text document\nSize: 2 KB\nModified: " + test::PropertyOf(file, 5);
  // The core may give no location for such a file, shown here as "(none)". The tool tip then has
  // to leave the line out rather than print a label with nothing after it.
  if (const std::string location = test::PropertyOf(file, 7); location != "(none)") {
    expected += "\nLocation: " + location;
  }
  EXPECT_EQ(ToolTipOf(file), expected);
}

TEST_F(UILayerStatusTest, TheTextsNeitherStartTheClassLibraryNorShowAnything) {
  LogIn();
  // Without this check the last line would prove nothing, since an application object left from
  // elsewhere would be there either way.
  ASSERT_EQ(SCLApplication::Get(), nullptr);
  standins::StartCallLog();
  EXPECT_EQ(StatusOf("Spring/Orchard.jpg", kColumnOpen), "In Use by Ben Okafor");
  EXPECT_NE(ToolTipOf(Node("Spring/Orchard.jpg")), "");
  EXPECT_THAT(standins::TakeCallLog(),
              testing::Not(testing::Contains("QSessionInterface.SetLocalizationStrings")));
  EXPECT_EQ(SCLApplication::Get(), nullptr);
}

TEST_F(UILayerStatusTest, OtherNodesHaveNoToolTip) {
  // Neither the session nor a null node has a tool tip, but the string is still written: it ends
  // up empty and not as "old".
  EXPECT_EQ(ToolTipOf(CoreObjectCast<QNode>(GlobalSession())), "");
  EXPECT_EQ(ToolTipOf(QNode()), "");
}

TEST_F(UILayerStatusTest, SizesKindsAndStatusCodesAreWordedByTheFramework) {
  // Takes a pointer because the size may be missing. A null leaves the string as it was, which the
  // last of the four expectations shows.
  const auto size = [&](const uint64_t* bytes) {
    const QString text = QString::NewString("old");
    layer().FormatFileSize(text.GetHandle(), bytes);
    return TextOf(text);
  };
  // 1023 is the last size below 1024 and is still given in bytes. The third size is 3,221,225,472,
  // too large for a 32-bit int, so the shift starts from a 64-bit one.
  const uint64_t sizes[] = {1023, 1536, 3 * (uint64_t{1} << 30)};
  EXPECT_EQ(size(&sizes[0]), "1023 Bytes");
  EXPECT_EQ(size(&sizes[1]), "1.50 KB");
  EXPECT_EQ(size(&sizes[2]), "3 GB");
  EXPECT_EQ(size(nullptr), "old");

  const auto kind = [&](const char* mime_type, const char* kind_text) {
    const QString text = QString::NewString("old");
    layer().GetAssetKindName(text.GetHandle(), QString::NewString(mime_type).GetHandle(),
                             QString::NewString(kind_text).GetHandle());
    return TextOf(text);
  };
  // Either argument is enough by itself: a MIME type with an empty kind, or a kind with an empty
  // MIME type.
  EXPECT_EQ(kind("image/jpeg", ""), "JPEG image");
  EXPECT_EQ(kind("", "pdf"), "Ostrel PDF document");

  const auto code_text = [&](int32_t code) {
    const QStatus status = QInternal::StatusNew(kQSeverityError, QString::NewString("Test"), code,
                                                code, QString::New(), QString::New());
    const QString text = QString::NewString("old");
    layer().GetStatusCodeText(status.GetHandle(), text.GetHandle());
    return TextOf(text);
  };
  EXPECT_EQ(code_text(kQStatusCodeNoSuchResource),
            "The requested operation cannot be performed because the file was moved, renamed, "
            "or deleted.");
  // A code without words gives an empty text, so the caller can tell it from a known one and does
  // not keep the old content.
  EXPECT_EQ(code_text(12345), "");
}

// The core names its operations in the framework's menu words, several nodes in their own; an
// operation that the framework has no words for keeps the core's.
TEST_F(UILayerStatusTest, TheCoresOperationsAreLabelledInTheFrameworksMenuWords) {
  // Numbers of the core's operations, as they are passed to SupportsOperation and
  // MultiSupportsOperation.
  enum Operation : int32_t {
    kDelete = 0,
    kLogOut = 8,
    kEnter = 10,
    kCheckIn = 13,
    kMarkInUse = 15,
    kPromote = 16,
    kShowVersions = 18,
  };
  // Delete is asked of a file and of a project, because the words depend on the kind of node as
  // well as on the operation.
  const struct {
    QNode node;
    int32_t operation;
    std::string label;
  } cases[] = {
      {Node("Spring/Blossom.jpg"), kDelete, "Delete"},
      {Node(""), kDelete, "Delete Project..."},
      {Studio(), kLogOut, "Logout"},
      {Node("Spring/Blossom.jpg"), kPromote, "Promote to Current Version..."},
      {Node("Spring/Blossom.jpg"), kShowVersions, "Versions..."},
      {Node("Spring/Blossom.jpg"), kCheckIn, "Save a Version..."},
      {Node("Spring"), kEnter, "Open"},
  };
  for (const auto& expected : cases) {
    QString label = QString::New();
    // The test looks at the label alone and ignores the returned value, so it does not say whether
    // the operation is possible at that moment.
    expected.node.SupportsOperation(expected.operation, QNode(), label);
    EXPECT_EQ(TextOf(label), expected.label) << expected.operation;
  }
  QTypedContainer<QNode> two;
  two.Add(Node("Spring/Blossom.jpg"));
  two.Add(Node("Spring/Lake.jpg"));
  QString label = QString::New();
  // The first node is asked, but the container decides the wording: two nodes give the words for
  // several, while a container of one gives the usual words.
  two.GetAt(0).MultiSupportsOperation(kMarkInUse, QNode(), two, label);
  EXPECT_EQ(TextOf(label), "Mark In Use for All");
  QTypedContainer<QNode> one;
  one.Add(Node("Spring/Blossom.jpg"));
  // The label still holds the words for several nodes from the call above, so this call has to
  // replace them.
  one.GetAt(0).MultiSupportsOperation(kMarkInUse, QNode(), one, label);
  EXPECT_EQ(TextOf(label), "Mark In Use");
}

}  // namespace
