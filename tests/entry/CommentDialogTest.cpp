// The check-in comment and collision dialogs, as a host asks for them.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <tuple>

#include "app/application/ApplicationFixtures.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLModule.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUISaveVersionMessageHandler.h"
#include "dialogs/CUITextView.h"
#include "entry/AlertDataInternal.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "platform/system/Resources.h"
#include "platform/text/TextDrawing.h"
#include "projects/CUIQAssets.h"
#include "support/framework/ModuleScan.h"
#include "tessaryui/core/status_codes.h"
#include "tests/projects/VersionsDialogFixture.h"

namespace {

using test::Key;
using test::ModalText;
using test::OnLabel;
using testing::HasSubstr;

// The field that the user types into. The other ID belongs to the line that tells the version or
// the number of files.
constexpr OSType kCommentField = FourCC("TXFL");
constexpr OSType kCommentText = FourCC("COMM");
// The parts of this address are what the collision dialog shows: project "Catalogue", folder
// "Spring" and file "Meadow.jpg".
constexpr const char* kMeadowURL = "http://studio.example:3703/Catalogue/Spring/Meadow.jpg";

std::string Title() { return test::ModalWindow().GetTitle().ToUTF8(); }

SCLTextView& CommentField() {
  // The result is dereferenced unchecked, so this may be called only from a step that runs while a
  // comment dialog with its field is up.
  return *test::ModalWindow().GetRootView()->FindViewByID<SCLTextView>(kCommentField);
}

// Holds the arguments that a host would keep between calls and passes them to the entry points. As
// with the alerts, the user's steps are queued first and the call returns when they have ended the
// dialog.
class CommentDialogTest : public test::VersionsDialogTest {
 protected:
  // Frees strings and file specifications alike, since Text() and Spec() put both into one list.
  ~CommentDialogTest() override {
    for (void* text : texts_) StandInDeleteText(text);
  }

  void* Text(const std::string& text) {
    return texts_.emplace_back(StandInNewString(text.c_str()));
  }
  void* Spec(const std::string& path) {
    return texts_.emplace_back(StandInNewFileSpec(path.c_str()));
  }
  int32_t AskComment(const std::string& path) {
    return KTL_CUI_GetVersionComments_Internal(alert, Spec(path), comment);
  }
  std::string Comment() const { return StandInGetText(comment); }
  int32_t Collide(const char* url) {
    return KTL_CUI_DoFileCollisionDialog_Internal(alert, Text(url), &choice, &apply_to_all);
  }

  std::vector<void*> texts_;  // Before the texts that it holds.
  // Not empty, so a test can tell a comment that was cleared from one that was never touched.
  void* comment = Text("left over");
  // The start values of this and the flag below are ones that no answer gives. Finding them again
  // after a call proves that nothing was written.
  int32_t choice = -7;
  unsigned char apply_to_all = 7;
};

TEST_F(CommentDialogTest, TheDialogNamesTheFileAndTheNextVersionAndHandsBackTheText) {
  user.Does([] {
    EXPECT_EQ(Title(), "Check In \u201Ccover.jpg\u201D");
    EXPECT_EQ(ModalText(kCommentText), "This check-in makes version 5.");
  });
  // The last character takes two units in UTF-16 and four bytes in UTF-8, so the text also tests
  // the conversion on its way to the host.
  user.Types(u"Gr\u00FCner Himmel \U0001F337").Presses(Key::kReturn);
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentTaken);
  EXPECT_EQ(Comment(), "Gr\u00FCner Himmel \U0001F337");
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), 0);

  user.Types(u"Not this").Presses(Key::kEscape);
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentCancelled);
  // Cancelling clears the host's string; neither the typed words nor the text of the run before
  // may remain.
  EXPECT_EQ(Comment(), "");
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryCommentCancelled);
}

// The host's comment is a string of the core's: a text that cannot be written there, or not seen
// there, is a failure, and the comment stays empty.
TEST_F(CommentDialogTest, ACommentThatDoesNotReachTheHostsStringIsAFailure) {
  void* document = StandInNewDocument(WorkingCopy("cover.jpg").c_str(), 0);
  // The document's entry point writes into a string of the core's own type, passed by its handle,
  // so this case needs another string and another way to read it.
  const ostrel::q::QString held = ostrel::q::QString::NewString("left over");
  const auto ask_file = [&] { return AskComment(WorkingCopy("cover.jpg")); };
  const auto file_comment = [&] { return Comment(); };
  // One failing call: its name, which call of that name fails, how the dialog is asked for, and
  // how the host would read the comment afterwards.
  struct Case {
    const char* call;
    int nth;
    std::function<int32_t()> ask;
    std::function<std::string()> comment;
  };
  const Case cases[] = {
      {"GenStringInterface.StringOperatorEqualsWideS", 1, ask_file, file_comment},
      {"GenStringInterface.StringCStrW", 1, ask_file, file_comment},
      // The document's comment is written from the framework's own string.
      {"GenStringInterface.StringCStrW", 2,
       [&] {
         return KTL_CUI_GetDocumentVersionComments_Internal(alert, document, held.GetHandle());
       },
       [&] { return std::string(held.GetString()); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.call);
    user.Types(u"Lost").Does([&each] {
      // The failure is set from inside the dialog, so calls made while it was being opened do not
      // count towards the number.
      standins::FailNthCallOf(each.call, each.nth, ostrel::q::kQStatusCodeNonSpecific, 0);
    });
    user.Presses(Key::kReturn);
    EXPECT_EQ(each.ask(), kTessaryFailed);
    // Proves that the failing call was really reached; otherwise the case would not have tested
    // what it names.
    EXPECT_FALSE(standins::IsFailurePending());
    EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryFailed);
    // Neither the old text nor the lost one may be found here, so the string must have been
    // cleared although writing it failed.
    EXPECT_EQ(each.comment(), "");
  }
  StandInRelease(document);
}

TEST_F(CommentDialogTest, AFileThatTheWorkspaceDoesNotKnowBecomesVersionOne) {
  const std::filesystem::path cover = WorkingCopy("cover.jpg");
  // Lies beside a known file, so only the file itself is new to the workspace, not its folder.
  const std::string fresh = (cover.parent_path() / "Back cover.jpg").string();
  // The stream is a temporary and closes at the end of the statement, so the file is on disk
  // before the dialog asks about it.
  std::ofstream(fresh) << "new";
  user.Does([] {
    EXPECT_EQ(Title(), "Check In \u201CBack cover.jpg\u201D");
    EXPECT_EQ(ModalText(kCommentText), "This check-in makes version 1.");
  });
  user.Types(u"First").Presses(Key::kReturn);
  EXPECT_EQ(AskComment(fresh), kTessaryCommentTaken);
  EXPECT_EQ(Comment(), "First");
}

TEST_F(CommentDialogTest, AKnownFileWithoutItsProjectShowsTheErrorInsteadOfTheDialog) {
  standins::FailNthCallOf("QSessionInterface.FindProjectForReplicaPath", 1, 0, 0);
  // Looks at the first window that comes up. The single click on OK must be enough, as nothing is
  // queued to answer a second window.
  user.Does([] { EXPECT_THAT(Title(), testing::Not(HasSubstr("Check In"))); });
  user.Clicks(OnLabel(u"OK"));
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentUnknownFile);
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), 16);
  EXPECT_EQ(Comment(), "");
}

// The dialog keeps the first 2048 units, and never the first half of a character.
TEST_F(CommentDialogTest, ALongCommentIsCutAt2048Units) {
  const std::u16string pasted(2100, u'x');
  // The character after the 2047 letters takes units 2048 and 2049. A cut at 2048 would keep only
  // its first half, so the whole character is dropped and 2047 units remain.
  std::u16string split(2047, u'y');
  split += u"\U0001F337 and more";
  for (const auto& [text, kept] :
       {std::pair{pasted, pasted.substr(0, 2048)}, {split, split.substr(0, 2047)}}) {
    // Sets the field's text directly instead of typing thousands of keys. The cut is thus made on
    // a text that is already too long in the field.
    user.Does([&text = text] { CommentField().SetText(SCLWString(text)); });
    user.Presses(Key::kReturn);
    EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentTaken);
    // Converted back to UTF-16 before comparing, because the limit counts units and not the bytes
    // of the host's string.
    EXPECT_EQ(SCLWString::FromUTF8(Comment()).View(), kept);
  }
}

TEST(CutCommentTest, KeepsWholeCharactersUpToTheLimit) {
  const std::u16string exact(2048, u'a');
  std::u16string pair_at_end(2046, u'a');
  // The pair fills units 2047 and 2048 and so just fits; the letter after it is what gets cut.
  pair_at_end += u"\U0001F337";
  EXPECT_EQ(CutComment(u""), u"");
  EXPECT_EQ(CutComment(exact), exact);
  EXPECT_EQ(CutComment(exact + u"b"), exact);
  EXPECT_EQ(CutComment(pair_at_end + u"b"), pair_at_end);
  // Here 2045 letters and one pair make 2047 units. The second pair would begin at unit 2048 and
  // be split, so it goes altogether and one unit of room stays unused.
  EXPECT_EQ(CutComment(pair_at_end.substr(1) + u"\U0001F337"), pair_at_end.substr(1));
}

TEST_F(CommentDialogTest, TheBatchDialogCountsTheFiles) {
  user.Does([] {
    EXPECT_EQ(Title(), "Check In 3 Files");
    EXPECT_EQ(ModalText(kCommentText), "One comment for all 3 files.");
  });
  user.Types(u"All of them").Presses(Key::kReturn);
  EXPECT_EQ(KTL_CUI_GetBatchVersionComments_Internal(alert, 3, comment), kTessaryCommentTaken);
  EXPECT_EQ(Comment(), "All of them");

  // Fewer than two are refused before anything is shown.
  EXPECT_EQ(KTL_CUI_GetBatchVersionComments_Internal(alert, 1, comment), kTessaryNullArgument);
  // A refused call leaves the comment of the last successful one in place, unlike a cancelled
  // dialog, which clears it.
  EXPECT_EQ(Comment(), "All of them");
}

TEST_F(CommentDialogTest, ATemporaryVersionIsPromotedOnlyWhenTheUserAgrees) {
  const std::string cover = WorkingCopy("cover.jpg");
  void* monitor = StandInNewReplicaMonitor(cover.c_str(), 1);
  // The warning comes first; refused, no comment dialog follows.
  user.Does([] { EXPECT_THAT(Title(), testing::Not(HasSubstr("Check In"))); });
  // Only the warning gets an answer. A comment dialog after it would find no step to end it.
  user.Presses(Key::kEscape);
  EXPECT_EQ(KTL_CUI_GetMonitorVersionComments_Internal(alert, monitor, comment),
            kTessaryCommentCancelled);

  // One chain of steps serves two windows: the click ends the warning, and what follows it runs in
  // the comment dialog.
  user.Clicks(OnLabel(u"Promote")).Does([] {
    EXPECT_EQ(Title(), "Check In \u201Ccover.jpg\u201D");
  });
  user.Types(u"Promoted").Presses(Key::kReturn);
  EXPECT_EQ(KTL_CUI_GetMonitorVersionComments_Internal(alert, monitor, comment),
            kTessaryCommentTaken);
  EXPECT_EQ(Comment(), "Promoted");
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryCommentTaken);
  StandInRelease(monitor);
}

TEST_F(CommentDialogTest, ADocumentsCommentIsWrittenAlsoWhenTheUserCancels) {
  void* document = StandInNewDocument(WorkingCopy("cover.jpg").c_str(), 0);
  const ostrel::q::QString text = ostrel::q::QString::NewString("left over");
  user.Types(u"Dropped").Presses(Key::kEscape);
  // The framework writes into the core's string through its handle, and the same object is read
  // afterwards.
  EXPECT_EQ(KTL_CUI_GetDocumentVersionComments_Internal(alert, document, text.GetHandle()),
            kTessaryCommentCancelled);
  // The old text is gone although the user cancelled, so a host must go by the result and not take
  // an empty comment for an answer.
  EXPECT_STREQ(text.GetString(), "");
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryCommentCancelled);

  user.Types(u"Kept").Presses(Key::kReturn);
  EXPECT_EQ(KTL_CUI_GetDocumentVersionComments_Internal(alert, document, text.GetHandle()),
            kTessaryCommentTaken);
  EXPECT_STREQ(text.GetString(), "Kept");
  StandInRelease(document);
}

TEST_F(CommentDialogTest, OneAssetAsksForItsOwnCommentAndAnyOtherCountForOneForAll) {
  const ostrel::q::QString path = ostrel::q::QString::NewString(WorkingCopy("cover.jpg").c_str());
  ostrel::q::QContainer assets;
  // Leads from the working copy's path to its URL, from there to the project, and from the project
  // to the asset that the container needs. The steps depend on each other, hence the ASSERTs.
  const ostrel::q::QURL url = ostrel::q::GlobalSession().GetKnownURLForReplica(path);
  ostrel::q::QProject project;
  ostrel::q::QAsset cover;
  ASSERT_TRUE(CUIQUtilities::FindProjectForURL(url, project).IsSuccess());
  ASSERT_TRUE(project.GetAssetForURL(url, cover, ostrel::q::QFlags::New()).IsSuccess());
  ostrel::q::QString answer = ostrel::q::QString::NewString("before");

  // The function below is called directly and not through an entry point of the host, so the test
  // opens the scope for the resources itself.
  const ResourceScope resources(nullptr);
  // An empty container is not refused here, whereas the host's entry point for a batch turns down
  // any count below two.
  user.Does([] { EXPECT_EQ(Title(), "Check In 0 Files"); });
  user.Presses(Key::kEscape);
  EXPECT_FALSE(AskBatchVersionComment(answer, assets, nullptr));
  // This form leaves the caller's string alone on Cancel, whereas the document's form clears it.
  EXPECT_STREQ(answer.GetString(), "before");

  assets.Add(cover);
  // With a single asset the title has the file's name instead of a count.
  user.Does([] { EXPECT_EQ(Title(), "Check In \u201Ccover.jpg\u201D"); });
  user.Types(u"Just this").Presses(Key::kReturn);
  EXPECT_TRUE(AskBatchVersionComment(answer, assets, nullptr));
  EXPECT_STREQ(answer.GetString(), "Just this");
}

// A step of the user that throws, as a failure deep inside the dialog would.
TEST_F(CommentDialogTest, AFailureInsideTheDialogLeavesNothingBehind) {
  // Compared with the number before the call and not with zero, because the session may have
  // callbacks that are not the dialog's.
  const int callbacks = standins::GetNotifyCallbackCount(core.session());
  user.Does([] { throw std::runtime_error("lost"); });
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryFailed);
  EXPECT_EQ(standins::GetNotifyCallbackCount(core.session()), callbacks);
  // A dialog that was still registered as modal would stand in the way of the next one.
  EXPECT_EQ(SCLApplication::Get()->GetModalWindow(), nullptr);
}

TEST_F(CommentDialogTest, MissingArgumentsAreRefused) {
  void* file = Spec(WorkingCopy("cover.jpg"));
  // Each call leaves out one argument while the others are valid, so a refusal can be put down to
  // that one. No steps are queued because no window may appear.
  EXPECT_EQ(KTL_CUI_GetVersionComments_Internal(nullptr, file, comment), kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetVersionComments_Internal(alert, nullptr, comment), kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetVersionComments_Internal(alert, file, nullptr), kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetMonitorVersionComments_Internal(alert, nullptr, comment),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetDocumentVersionComments_Internal(alert, nullptr, comment),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_GetBatchVersionComments_Internal(alert, 2, nullptr), kTessaryNullArgument);
  EXPECT_EQ(Comment(), "left over");
  void* url = Text(kMeadowURL);
  EXPECT_EQ(KTL_CUI_DoFileCollisionDialog_Internal(alert, url, nullptr, &apply_to_all),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_DoFileCollisionDialog_Internal(alert, url, &choice, nullptr),
            kTessaryNullArgument);
  EXPECT_EQ(KTL_CUI_DoFileCollisionDialog_Internal(alert, nullptr, &choice, &apply_to_all),
            kTessaryNullArgument);
  // An argument that was refused must not cost the host the other outputs, so the choice still has
  // its start value.
  EXPECT_EQ(choice, -7);
}

// Meadow.jpg has changed on this computer; another user checks in version 2.
TEST_F(CommentDialogTest, TheCollisionDialogDescribesBothCopiesAndAnswersTheChoice) {
  // The content given here is nine characters long, which is the "9 Bytes" that the description of
  // the second copy must show.
  ASSERT_EQ(standins::AddVersionForTests(core.session(), kMeadowURL, "ben", "new bytes", "Lighter"),
            2);
  user.Does([] {
    const std::string message = ModalText(FourCC("TEXT"));
    EXPECT_THAT(message, HasSubstr("\u201CMeadow.jpg\u201D in the folder \u201CSpring\u201D"));
    EXPECT_THAT(message, HasSubstr("the project \u201C"
                                   "Catalogue\u201D"));
    EXPECT_EQ(ModalText(FourCC("FOLD")), "Folder: Spring");
    EXPECT_EQ(ModalText(FourCC("PROJ")), "Project: Catalogue");
    EXPECT_THAT(ModalText(FourCC("DSC1")), testing::StartsWith("Meadow.jpg\nVersion: 1\n"));
    EXPECT_THAT(ModalText(FourCC("DSC2")), testing::StartsWith("Meadow.jpg\nVersion: 2\n9 Bytes\n"
                                                               "Last Modified "));
  });
  user.Presses(Key::kEscape);
  EXPECT_EQ(Collide(kMeadowURL), kTessaryCollisionRan);
  // Escape counts as an answer: the dialog has run, the choice is to skip the file, and the flag
  // is written as 0 in place of its start value.
  EXPECT_EQ(choice, kTessaryCollisionSkip);
  EXPECT_EQ(apply_to_all, 0);

  user.Clicks(OnLabel(u"Apply to all")).Clicks(OnLabel(u"Save As New"));
  EXPECT_EQ(Collide(kMeadowURL), kTessaryCollisionRan);
  EXPECT_EQ(choice, kTessaryCollisionSaveAsNew);
  EXPECT_EQ(apply_to_all, 1);

  // The box was ticked in the run before and is left alone now. The flag must be 0 again, so the
  // tick is not carried over from one dialog to the next.
  user.Clicks(OnLabel(u"Keep Mine"));
  EXPECT_EQ(Collide(kMeadowURL), kTessaryCollisionRan);
  EXPECT_EQ(choice, kTessaryCollisionKeepMine);
  EXPECT_EQ(apply_to_all, 0);
}

TEST_F(CommentDialogTest, ACollisionTheCoreCannotPlaceShowsOneErrorAndWritesNothing) {
  // Goes with the addresses below by index. The first needs no failure, because its address names
  // a folder; the second has a good address, but looking up the asset fails.
  const std::function<void()> faults[] = {
      [] {},  // A folder is no file.
      [] { standins::FailNthCallOf("QProjectInterface.GetAssetForURL", 1, 52, 0); },
  };
  const char* urls[] = {"http://studio.example:3703/Catalogue/Spring", kMeadowURL};
  for (size_t i = 0; i < std::size(faults); ++i) {
    // Set before the call and not in a step of the user, since the lookup fails before the
    // collision window would come up.
    faults[i]();
    user.Does([] { EXPECT_NE(Title(), "Both Copies Have Changed"); });
    user.Clicks(OnLabel(u"OK"));
    EXPECT_EQ(Collide(urls[i]), kTessaryCollisionCoreError) << urls[i];
    EXPECT_EQ(choice, -7);
    EXPECT_EQ(apply_to_all, 7);
  }
}

// A failure while the window is up, as of a damaged layout or of anything else below it.
TEST_F(CommentDialogTest, AFailureInTheCollisionWindowIsShownOnceAndWritesNothing) {
  // What is thrown decides the result. A std::logic_error counts as damage and its text becomes
  // the detail; an int carries no text, so it gives the other result and an empty detail.
  const struct {
    std::function<void()> fail;
    int32_t result;
    const char* message;
    const char* detail;
  } cases[] = {
      {[] { throw std::logic_error("no such view"); }, kTessaryCollisionDamaged,
       "Internal failure.", "no such view"},
      {[] { throw 7; }, kTessaryCollisionOtherError, "Unknown exception.", ""},
  };
  for (const auto& each : cases) {
    // The first step throws inside the collision window, so the second one already sees the error
    // window that has taken its place.
    user.Does(each.fail).Does([&each] {
      EXPECT_EQ(ModalText(FourCC("PRIM")), each.message);
      EXPECT_EQ(ModalText(FourCC("SECO")), each.detail);
    });
    user.Clicks(OnLabel(u"OK"));
    EXPECT_EQ(Collide(kMeadowURL), each.result) << each.message;
    EXPECT_EQ(choice, -7);
    EXPECT_EQ(apply_to_all, 7);
  }
}

// Stands above the other view, in the window.
void ExpectAbove(const SCLView& upper, const SCLView& lower) {
  // Compares the lower edge of one with the upper edge of the other. Both go through global
  // coordinates, because the views can have different parents and their frames could not be
  // compared directly.
  EXPECT_LE(upper.LocalToGlobal({0, upper.GetSize().height}).y, lower.LocalToGlobal({0, 0}).y);
}

// A text whose last lines are not cut off.
void ExpectWhole(SCLView& view) {
  // Takes for granted that the view is a static text. The height needed is measured at the width
  // that the view has now, so a text that wraps more often needs more.
  auto& text = *SCLCast<SCLStaticText>(&view);
  EXPECT_GE(text.GetSize().height,
            platform::GetThemeTextDimensions(text.GetText(), text.GetFont().GetATSUStyle(),
                                             Truncate(text.GetSize().width))
                .height)
      << text.GetText().ToUTF8();
}

// A name that takes more lines than the layout has, in the message and in both descriptions.
TEST_F(CommentDialogTest, ALongNameMakesTheCollisionWindowTallerRatherThanCutItsTexts) {
  const char* folder = "http://studio.example:3703/Catalogue/Spring";
  const std::string name =
      "Blossoming cherry trees along the river in the early morning light of a long and quiet "
      "Sunday in May, taken from the old stone bridge.jpg";
  ASSERT_TRUE(standins::AddFileForTests(core.session(), folder, name.c_str()));
  const std::string url = std::string(folder) + "/" + name;
  // The file gets a working copy too, since the dialog describes the copy on this computer beside
  // the project's.
  ASSERT_TRUE(standins::SetWorkingCopyForTests(core.session(), url.c_str(), 1, true));
  float heights[2] = {};
  for (const auto& [file, height] :
       {std::pair{std::string(kMeadowURL), &heights[0]}, std::pair{url, &heights[1]}}) {
    // The pointer is copied into the step, which writes the window's height through it while the
    // window exists. The heights are compared after both runs.
    user.Does([height = height] {
      SCLView& root = *test::ModalWindow().GetRootView();
      *height = root.GetSize().height;
      SCLView& message = *root.FindViewByID(FourCC("TEXT"));
      SCLView& mine = *root.FindViewByID(FourCC("DSC1"));
      SCLView& theirs = *root.FindViewByID(FourCC("DSC2"));
      const SCLView& box = *root.FindViewByID(FourCC("AAAA"));
      for (SCLView* text : {&message, &mine, &theirs}) ExpectWhole(*text);
      ExpectAbove(message, *root.FindViewByID(FourCC("FOLD")));
      // The frames around the descriptions are compared, not the texts, because it is the frames
      // that must keep clear of the line above and of the check box below.
      ExpectAbove(*root.FindViewByID(FourCC("PROJ")), *mine.GetParent());
      // The two copies stand side by side, alike.
      EXPECT_EQ(mine.GetSize(), theirs.GetSize());
      EXPECT_EQ(mine.GetParent()->GetFrame().y, theirs.GetParent()->GetFrame().y);
      EXPECT_EQ(mine.GetParent()->GetSize(), theirs.GetParent()->GetSize());
      ExpectAbove(*mine.GetParent(), box);
      EXPECT_LE(box.GetFrame().Bottom(), root.GetSize().height);
    });
    user.Presses(Key::kEscape);
    EXPECT_EQ(Collide(file.c_str()), kTessaryCollisionRan);
  }
  // Shows that the room came from a taller window and not from gaps that the layout already had.
  EXPECT_GT(heights[1], heights[0]);
}

TEST(FolderNameTest, IsWhatStandsBetweenTheLastTwoSlashes) {
  // Both slashes are needed: "a/logo.png" has only one, so its folder is empty although a name
  // stands before it, while "/Catalogue/cover.jpg" gives "Catalogue".
  for (const auto& [path, folder] : {std::pair{u"/Site/Images/logo.png", u"Images"},
                                     {u"/Catalogue/cover.jpg", u"Catalogue"},
                                     {u"/logo.png", u""},
                                     {u"logo.png", u""},
                                     {u"a/logo.png", u""},
                                     {u"", u""}}) {
    EXPECT_EQ(FolderNameOf(path), folder) << SCLWString(path);
  }
}

// Another bundle's modules of these names, found before the framework's.
class OtherModulesTest : public CommentDialogTest {
 protected:
  ~OtherModulesTest() override { SCLShutdownApplication(other_); }

  // Each name's main object, written with the window that it shows.
  void Install(const std::vector<std::pair<const char*, SCLObject*>>& modules, SCLWindow& window) {
    // Each module needs two resources with the same ID, its descriptor and the description of its
    // objects. The ID therefore rises once for each module: 1000, 1001, 1002.
    std::vector<test::Resource> resources;
    int16_t id = 1000;
    for (const auto& [name, main_object] : modules) {
      const auto module = SCLNew<SCLModule>();
      module->SetInfo({.name = name});
      module->SetMainObject(main_object);
      SCLStream descriptor;
      descriptor.OpenNew();
      module->WriteDescriptor(descriptor, id);
      resources.push_back({kModuleDescriptorType, id, std::string(descriptor.GetBytes())});
      resources.push_back({kObjectDescriptionType, id, test::Describe(module.get(), {&window})});
      ++id;
    }
    other_ = SCLInitApplication(test::MakeBundle("Other", resources), u"", u"");
    EXPECT_TRUE(other_);
    // Needed after the bundle is added, so that the modules are looked for again and the new ones
    // are found.
    test::RescanFrameworkModules();
  }

  // Null until Install() has run; the destructor shuts the bundle down, so its modules do not
  // reach into later tests.
  SCLBundleResources* other_ = nullptr;
};

// Modules whose main object is a plain window.
class DamagedModulesTest : public OtherModulesTest {
 protected:
  DamagedModulesTest() {
    // Needed only until Install() returns, as the bundle holds a written description of the window
    // and not the window itself. It may thus end with the constructor.
    const auto window = test::MakeWindow();
    Install({{"SaveVersion", window.get()},
             {"BatchSaveVersion", window.get()},
             {"FileCollision", window.get()}},
            *window);
  }
};

TEST_F(DamagedModulesTest, ACommentDialogThatCannotBeShownIsNoComment) {
  // The result says that the dialog was not shown, while the detailed error below gives the
  // general failure. The batch form answers in the same way.
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentNotShown);
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryFailed);
  EXPECT_EQ(KTL_CUI_GetBatchVersionComments_Internal(alert, 2, comment), kTessaryCommentNotShown);
  EXPECT_EQ(Comment(), "");
}

TEST_F(DamagedModulesTest, ACollisionDialogWithoutItsHandlerIsPassedOverSilently) {
  // This result therefore does not by itself mean that a choice was written; the outputs still
  // have their start values.
  EXPECT_EQ(Collide(kMeadowURL), kTessaryCollisionRan);
  EXPECT_EQ(choice, -7);
  EXPECT_EQ(apply_to_all, 7);
}

// A comment handler whose window has buttons but neither the comment field nor the text for the
// version or the count.
class FieldlessCommentHandler : public CUISaveVersionMessageHandler {
  SCL_CLASS(FieldlessCommentHandler, CUISaveVersionMessageHandler);

 public:
  // As the handler reads it: the OK button, the window, the field, the information and the
  // disclosure control.
  void Write(SCLObjStream& stream) override {
    // Calls the Write of SCLMessageHandler and not that of the direct base class, whose own links
    // would otherwise come into the stream as well. The five links replace them and must keep the
    // order in which the handler reads them; a null stands for a control that the window lacks.
    SCLMessageHandler::Write(stream);
    for (SCLObject* link :
         std::initializer_list<SCLObject*>{nullptr, window, nullptr, nullptr, nullptr}) {
      stream.WriteObject(link);
    }
  }

  // Not owned. It must be set before the handler is described and stay alive until then.
  SCLWindow* window = nullptr;
};
SCL_DEFINE_CLASS(FieldlessCommentHandler);

class FieldlessModulesTest : public OtherModulesTest {
 protected:
  FieldlessModulesTest() {
    const auto window = test::MakeWindow();
    // The placeholder is filled with the file's name or with the number of files, which the test
    // below reads back from the title.
    window->SetTitle(u"Note for ${1}");
    // The buttons are 80 wide and begin at 10 and 110, so they stand side by side with a gap of 20
    // between them.
    for (const auto& [label, command, left] :
         {std::tuple{u"Cancel", kCommandCancel, 10.0F}, {u"OK", kCommandOK, 110.0F}}) {
      auto* button = window->GetRootView()->AddSubview(SCLNewView<SCLButton>({left, 60, 80, 28}));
      button->SetText(SCLWString(label));
      button->SetCommand(command);
      // The commands go to the window, which is how OK and Cancel can end the dialog.
      button->SetTarget(window.get());
    }
    const auto handler = SCLNew<FieldlessCommentHandler>();
    handler->window = window.get();
    // Replaces only the two comment dialogs; the collision dialog remains the framework's own.
    Install({{"SaveVersion", handler.get()}, {"BatchSaveVersion", handler.get()}}, *window);
  }
};

TEST_F(FieldlessModulesTest, ADialogWithoutItsCommentFieldTakesNoComment) {
  // The title proves that the window did come up. That the field is lacking matters only on OK, as
  // Cancel gives the usual result below.
  user.Does([] { EXPECT_EQ(Title(), "Note for cover.jpg"); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentNoField);
  EXPECT_EQ(KTL_CUI_ComponentSpecificErr(), kTessaryCommentNoField);
  user.Clicks(OnLabel(u"Cancel"));
  EXPECT_EQ(AskComment(WorkingCopy("cover.jpg")), kTessaryCommentCancelled);

  // Without its text for the count, the batch form shows that first, and asks all the same.
  user.Does([] { EXPECT_THAT(ModalText(FourCC("PRIM")), HasSubstr("unexpected problem")); })
      .Clicks(OnLabel(u"OK"));
  // Queued after the click that ends the error window, so it runs in the dialog that follows it.
  user.Does([] { EXPECT_EQ(Title(), "Note for 3"); }).Clicks(OnLabel(u"OK"));
  EXPECT_EQ(KTL_CUI_GetBatchVersionComments_Internal(alert, 3, comment), kTessaryCommentNoField);
  EXPECT_EQ(Comment(), "");
}

}  // namespace
