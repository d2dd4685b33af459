/*
 * Runs the open, choose-folder and save dialogs on a scratch folder that is refilled before each
 * test. A test queues the input and checks of a ScriptedUser, then calls Open, Choose or Save;
 * these create a dialog, run it until it ends and return what was picked as paths relative to the
 * scratch folder. The helpers at the top look at the front window each time a step runs, because
 * no dialog exists yet while the script is being written. The event callback takes the dialog to
 * the scratch folder at its start and passes messages on to on_event, through which a test can
 * intervene.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/system/FileURLs.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/FileList.h"
#include "platform/widgets/Navigation.h"
#include "support/ScopedVariable.h"
#include "support/ScriptedUser.h"
#include "support/TestFiles.h"

namespace platform {
namespace {

using internal::FileColumn;
using internal::FileList;
using test::Key;
using Names = std::vector<std::string>;

// Looks only at direct children of the root control, and throws when an alert or no dialog is in
// front. The reference is good only as long as that dialog, so fetch it again in each step.
FileList& List() {
  const ControlRef root = GetRootControl(FrontNonFloatingWindow());
  for (int i = 1; i <= CountSubControls(root); ++i) {
    if (auto* list = internal::ControlAs<FileList>(GetIndexedSubControl(root, i))) return *list;
  }
  throw std::logic_error("no file dialog is in front");
}

Names Rows() {
  Names names;
  for (int row = 0; row < List().listing().size(); ++row) {
    names.push_back(List().listing().At(row).name);
  }
  return names;
}

Point Global(const Rect& box) { return WindowToGlobal(FrontNonFloatingWindow(), box.Center()); }
// Returns a function and not a point: the row has no position until the dialog is open, and
// sorting or scrolling may move it before the step runs.
test::Place Row(int row) {
  return [row] { return Global(List().RowBounds(row)); };
}
test::Place Header(FileColumn column) {
  return [column] { return Global(List().HeaderBounds(column)); };
}
test::Place Item(DialogItemIndex item) {
  return [item] {
    return Global(GetDialogItem(GetDialogFromWindow(FrontNonFloatingWindow()), item)->box);
  };
}

// A folder that cannot be written. Root may write anywhere but on a read-only mount, so for root
// it is a read-only view of itself in a mount namespace of this process's own.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    std::filesystem::permissions(path_, std::filesystem::perms(0555));
    // For other users the permission bits are enough. Root gets its own mount namespace, and
    // marking the tree private keeps the mount below from spreading outside it. If either call is
    // refused the folder stays writable for root, so a test has to ask IsReadOnly before relying
    // on it.
    if (geteuid() != 0 || unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return;
    }
    // Linux does not apply the read-only flag while making a bind mount, so the folder is first
    // bound to itself and then remounted read-only.
    is_bound_ = mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (is_bound_) {
      mount(nullptr, path_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
    }
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    // The mount has to go first, since the mode cannot be changed through a read-only one.
    // Restoring the mode lets a later test delete the folder.
    if (is_bound_) umount2(path_.c_str(), MNT_DETACH);
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
  }

  // access fails for missing permission as well as for a read-only file system, so it answers for
  // both methods.
  bool IsReadOnly() const { return access(path_.c_str(), W_OK) != 0; }

 private:
  std::string path_;
  bool is_bound_ = false;
};

class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    std::filesystem::remove_all(test::PathTo());
    // Contents of 1, 3 and 2 bytes make the order by size differ from the order by name.
    test::MakeFile("b10.txt", "1");
    test::MakeFile("B9.txt", "123");
    test::MakeFile("it's ü.png", "12");
    test::MakeFile(".hidden");
    test::MakeFile("Work/plan.txt");
  }

  NavEventProc EventProc() {
    return [this](NavEventCallbackMessage message, NavCBRec& record) {
      // This comes before on_event, so a test's own callback can set another location on the same
      // message.
      if (message == kNavCBStart && starts_in_test_folder) {
        const AEDesc folder = AECreateTextDesc(kTypeFileURL, *FileURLFromPath(test::PathTo()));
        EXPECT_EQ(NavCustomControl(record.context, kNavCtlSetLocation, &folder), kNoErr);
      }
      if (on_event) on_event(message, record);
    };
  }

  // From the folder of the test's files on.
  static std::string Relative(const AEDesc& item) {
    std::string path;
    EXPECT_EQ(FSRefMakePath(AEGetDescValue<FSRef>(item).value_or(FSRef{}), path), kNoErr);
    // The test folder itself comes out as ".", which is what Save returns for a file saved there.
    return std::filesystem::path(path).lexically_relative(test::PathTo());
  }

  Names Run() {
    // Disposes of the dialog when Run returns, so the dialog member must not be used between runs.
    // The reply is a separate member and can still be read afterwards.
    const OwnedNavDialog owned(dialog);
    EXPECT_EQ(NavDialogRun(dialog), kNoErr);
    EXPECT_EQ(NavDialogGetReply(dialog, reply), kNoErr);
    // A cancelled dialog must leave an invalid record; the tests then expect an empty list.
    EXPECT_EQ(reply.valid_record, NavDialogGetUserAction(dialog) != kNavUserActionCancel);
    Names paths;
    for (const AEKeyDesc& item : reply.selection.items) paths.push_back(Relative(item.desc));
    return paths;
  }
  Names Open(NavTypeList types = {}, NavObjectFilterProc filter = {}, NavPreviewProc preview = {}) {
    NavCreateGetFileDialog(options, types, EventProc(), preview, filter, dialog);
    return Run();
  }
  Names Choose() {
    NavCreateChooseFolderDialog(options, EventProc(), {}, dialog);
    return Run();
  }
  Names Save() {
    NavCreatePutFileDialog(options, 0, 0, EventProc(), dialog);
    return Run();
  }
  // The names are captured by value because the check runs later, inside the dialog.
  test::ScriptedUser& ExpectRows(Names names) {
    return user.Does([names] { EXPECT_EQ(Rows(), names); });
  }

  test::ScriptedUser user;
  NavDialogCreationOptions options;
  NavEventProc on_event;
  // When false, the dialog opens wherever it would by itself.
  bool starts_in_test_folder = true;
  NavDialogRef dialog = nullptr;
  NavReplyRecord reply;
};

TEST_F(NavigationTest, SortsFoldersFirstAndNumbersByValue) {
  // Row 2 is b10.txt. The selection belongs to the file and not to the row, so it survives the
  // sorting and the showing of hidden files below, and the final Return opens b10.txt.
  ExpectRows({"Work", "B9.txt", "b10.txt", "it's ü.png"}).Clicks(Row(2));
  user.Clicks(Header(FileColumn::kName));
  // The first click on Size puts the largest file first: 3, 2 and then 1 byte. The empty .hidden
  // joins at the end once Command-H shows it.
  ExpectRows({"Work", "it's ü.png", "b10.txt", "B9.txt"}).Clicks(Header(FileColumn::kSize));
  ExpectRows({"Work", "B9.txt", "it's ü.png", "b10.txt"}).Presses(u'h', kCmdKey);
  ExpectRows({"Work", "B9.txt", "it's ü.png", "b10.txt", ".hidden"}).Presses(Key::kReturn);
  EXPECT_EQ(Open(), Names{"b10.txt"});
}

TEST_F(NavigationTest, PicksSeveralFilesOnlyWhenAllowed) {
  const auto pick = [this] {
    // Shift selects rows 0 to 3 and Command takes row 2 out again. The folder Work stays selected
    // but is left out of the reply. Without multiple selection each click replaces the one before,
    // so row 2, b10.txt, is what remains.
    user.Clicks(Row(0)).Clicks(Row(3), kShiftKey).Clicks(Row(2), kCmdKey).Clicks(Item(1));
    return Open();
  };
  EXPECT_EQ(pick(), (Names{"B9.txt", "it's ü.png"}));
  options.option_flags &= ~kNavAllowMultipleFiles;
  EXPECT_EQ(pick(), Names{"b10.txt"});
}

TEST_F(NavigationTest, WorksFromTheKeyboard) {
  user.Types(u"\nwo\n");  // Without a selection Return does nothing.
  ExpectRows({"plan.txt"}).Presses(Key::kBackspace);
  // Shift-End extends the selection to the last row and Shift-Up gives that row back, which leaves
  // B9.txt and b10.txt.
  user.Presses(Key::kDown).Presses(Key::kEnd, kShiftKey).Presses(Key::kUp, kShiftKey).Types(u"\n");
  EXPECT_EQ(Open(), (Names{"B9.txt", "b10.txt"}));

  // After two seconds the typed letters start afresh, so "b1" is looked up and not "ib1".
  user.Types(u"i").Waits(2).Types(u"b1\n");
  EXPECT_EQ(Open(), Names{"b10.txt"});

  // The path ends in a name that does not exist, and the second Return closes the message about
  // it. The text stays in the field, so four backspaces take off "nope" and plan.txt completes the
  // path.
  user.Presses(Key::kHome, kOptionKey).Types(u"~/files/Work/nope\n").Types(u"\n");
  user.Types(u"\b\b\b\bplan.txt\n");
  EXPECT_EQ(Open(), Names{"Work/plan.txt"});

  user.ClosesWindow();
  EXPECT_EQ(Open(), Names{});
}

TEST_F(NavigationTest, ScrollsAndOpensByDoubleClick) {
  for (int i = 0; i < 200; ++i) test::MakeFile("Work/" + std::to_string(i));
  // The first double-click enters Work. Numbers sort by value, so row 31 is the file "31", and
  // scrolling brings it into view first.
  user.DoubleClicks(Row(0)).Scrolls(Row(0), -10).DoubleClicks(Row(31));
  EXPECT_EQ(Open(), Names{"Work/31"});
}

TEST_F(NavigationTest, ResolvesLinksAndRefusesBrokenOnes) {
  std::filesystem::create_symlink("gone", test::PathTo("x"));
  std::filesystem::create_symlink("Work/plan.txt", test::PathTo("y"));
  // The target of x does not exist, so opening it shows a message that Escape closes, and the
  // dialog goes on. y leads to plan.txt and is returned as its target; with the option set below,
  // as the link itself.
  user.Types(u"x\n").Presses(Key::kEscape).Types(u"y\n");
  EXPECT_EQ(Open(), Names{"Work/plan.txt"});
  options.option_flags |= kNavDontResolveAliases;
  user.Types(u"y\n");
  EXPECT_EQ(Open(), Names{"y"});
}

TEST_F(NavigationTest, ChoosesTheSelectedFolderOrTheOneShown) {
  // Files are not listed when choosing a folder. Return without a selection picks the folder on
  // show.
  ExpectRows({"Work"}).Types(u"\n");
  EXPECT_EQ(Choose(), Names{"."});
  user.Types(u"w\n");
  EXPECT_EQ(Choose(), Names{"Work"});
  // Neither the taken name Work nor ".." makes a folder. New does, and one more Return chooses it.
  user.Presses(u'n', kCmdKey | kShiftKey).Types(u"Work\n..\nNew\n\n");
  EXPECT_EQ(Choose(), Names{"New"});

  // New sorts before Work, so it is row 0, and it is still listed after its removal from the disk.
  // Entering it gives a listing with an error; Return then chooses nothing, and item 2 cancels.
  user.Does([] { std::filesystem::remove(test::PathTo("New")); }).DoubleClicks(Row(0));
  user.Does([] { EXPECT_NE(List().listing().error(), kNoErr); }).Types(u"\n").Clicks(Item(2));
  EXPECT_EQ(Choose(), Names{});
}

TEST_F(NavigationTest, WithoutAHomeFolderItStartsInTheNearestFolderThatExists) {
  user.DoubleClicks(Row(0)).Types(u"plan.txt\n");
  EXPECT_EQ(Open(), Names{"Work/plan.txt"});
  std::filesystem::remove_all(test::PathTo("Work"));
  // Work, where the last dialog ended, has been removed, and neither this home folder nor its
  // parent exists. From either, the nearest existing folder is the test folder.
  const test::ScopedVariable home("HOME", (test::PathTo() + "/gone/home").c_str());
  starts_in_test_folder = false;
  ExpectRows({"B9.txt", "b10.txt", "it's ü.png"}).Presses(Key::kEscape);
  EXPECT_EQ(Open(), Names{});
}

TEST_F(NavigationTest, AsksBeforeReplacing) {
  options.save_file_name = u"Untitled.txt";
  options.client_name = u"Host";
  user.Does([] { EXPECT_EQ(GetWindowTitle(FrontNonFloatingWindow()), u"Save - Host"); });
  // Typing replaces only "Untitled", so the name becomes B9.txt, which exists. Return closes the
  // question without replacing, and "fresh" continues the name where the typing stopped, giving
  // B9fresh.txt.
  user.Types(u"B9\n").Types(u"\n").Types(u"fresh\n");  // Return alone never replaces.
  EXPECT_EQ(Save(), Names{"."});
  EXPECT_EQ(reply.save_file_name, u"B9fresh.txt");
  EXPECT_FALSE(reply.replacing);

  // Clicking a file puts its name in the field, and saving then asks about b10.txt.
  user.Clicks(Row(2)).Types(u"\n");
  user.Does([] { EXPECT_EQ(GetWindowTitle(FrontNonFloatingWindow()), u"Replace File"); });
  user.Clicks(Item(kAlertStdAlertOKButton));
  EXPECT_EQ(Save(), Names{"."});
  EXPECT_EQ(reply.save_file_name, u"b10.txt");
  EXPECT_TRUE(reply.replacing);
}

TEST_F(NavigationTest, SavingWhereNothingCanBeWrittenSaysWhyAndStaysOpen) {
  options.save_file_name = u"Untitled.txt";
  std::string folder = test::PathTo("Gone");
  std::filesystem::create_directory(folder);
  // Runs after the fixture has set its own location and overrides it. The folder is captured by
  // reference, so the second half of the test only has to assign another path.
  on_event = [&folder](NavEventCallbackMessage message, NavCBRec& record) {
    if (message != kNavCBStart) return;
    const AEDesc location = AECreateTextDesc(kTypeFileURL, *FileURLFromPath(folder));
    EXPECT_EQ(NavCustomControl(record.context, kNavCtlSetLocation, &location), kNoErr);
  };
  const auto expect_problem = [this](std::u16string explanation) {
    user.Does([explanation] {
      const DialogRef alert = GetDialogFromWindow(FrontNonFloatingWindow());
      EXPECT_EQ(GetDialogItemText(alert, kAlertStdAlertMessage),
                u"“Untitled.txt” cannot be saved.");
      EXPECT_EQ(GetDialogItemText(alert, kAlertStdAlertExplanation), explanation);
    });
    // The dialog stays.
    user.Types(u"\n").Does([] { EXPECT_EQ(Rows(), Names{}); }).Presses(Key::kEscape);
  };

  // The folder must exist when the dialog starts, or the location could not be set, so it is
  // removed only once the dialog is running.
  user.Does([&folder] { std::filesystem::remove(folder); }).Types(u"\n");
  expect_problem(u"The folder cannot be written to.");
  EXPECT_EQ(Save(), Names{});

  folder = test::PathTo("Locked");
  const ReadOnlyFolder locked(folder);
  ASSERT_TRUE(locked.IsReadOnly()) << "Neither its permissions nor a read-only mount keep it so";
  user.Types(u"\n");
  expect_problem(u"You do not have permission to write here.");
  EXPECT_EQ(Save(), Names{});
}

TEST_F(NavigationTest, FollowsFoldersInTheNameAndKeepsTheExtension) {
  options.save_file_name = u"Untitled.txt";
  options.option_flags |= kNavPreserveSaveFileExtension | kNavDontConfirmReplacement;
  // Command-A selects the extension too, so it is typed over. Nowhere does not exist, and the
  // second Return closes the message about it.
  user.Presses(u'a', kCmdKey).Types(u"Nowhere/plan\n").Types(u"\n");
  user.Presses(u'a', kCmdKey).Types(u"Work/plan\n");
  EXPECT_EQ(Save(), Names{"Work"});
  // The extension comes back from the suggested name, turning "plan" into plan.txt. That file
  // exists in Work, so the reply says it is replaced, though the option suppressed the question.
  EXPECT_EQ(reply.save_file_name, u"plan.txt");
  EXPECT_TRUE(reply.replacing);
}

TEST_F(NavigationTest, FiltersByTypeAndByTheCallersChoice) {
  // This gives B9.txt a type other than the one asked for, so it drops out of the list. The files
  // without a type stay, even the picture.
  FSSetCatalogInfo(test::RefTo(test::PathTo("B9.txt")), kFSCatInfoFinderInfo,
                   {.finder_info = {.type = FourCC("MooV")}});
  options.option_flags |= kNavAllFilesInPopup;
  options.popup_extension = {{FourCC("extn"), 7, u"Pictures"}};
  OSType chosen = 0;
  on_event = [&](NavEventCallbackMessage message, NavCBRec& record) {
    if (message == kNavCBPopupMenuSelect) chosen = record.menu_item->menu_type;
  };
  const auto filter = [&](const AEDesc& item, const NavFileOrFolderInfo& info, NavFilterModes) {
    // The filter reads chosen anew at each call: until entry 7 is picked everything passes,
    // afterwards folders and .png files.
    return chosen != 7 || info.is_folder || Relative(item).ends_with(".png");
  };
  ExpectRows({"Work", "b10.txt", "it's ü.png"}).Does([this] {
    const auto all = NavPopupMenuItem::kAllFiles;
    const NavMenuItemSpec unknown = {.menu_type = 8};
    // Type 8 is not among the entries offered.
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlSelectCustomType, &unknown), kParamErr);
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlSelectAllType, &all), kNoErr);
  });
  ExpectRows({"Work", "B9.txt", "b10.txt", "it's ü.png"});
  // Tab moves the focus to the pop-up, Space opens it, and Up goes from the entry for all files to
  // Pictures.
  user.Types(u"\t ").Presses(Key::kUp).Presses(Key::kReturn);
  ExpectRows({"Work", "it's ü.png"}).Presses(Key::kEscape);
  Open({FourCC("TEXT")}, filter);
}

TEST_F(NavigationTest, CallerSetsAndReadsTheSelectionAndDrawsThePreview) {
  Names previewed;
  user.Does([this] {
    const AEDesc plan = AECreateValueDesc(kTypeFSRef, test::RefTo(test::PathTo("Work/plan.txt")));
    AEDesc answer;
    // A file cannot be a location. Setting it as the selection instead takes the dialog to its
    // folder, which is why the location reads Work afterwards.
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlSetLocation, &plan), kNotAFolderErr);
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlSetSelection, &plan), kNoErr);
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlGetLocation, &answer), kNoErr);
    EXPECT_EQ(Relative(answer), "Work");
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlGetSelection, &answer), kNoErr);
    EXPECT_EQ(AECountItems(answer), 1);
    // Without a place for the answer the request is refused.
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlGetSelection), kParamErr);
    // A dialog that is already running cannot be run again from inside.
    EXPECT_EQ(NavDialogRun(dialog), kNavWrongDialogStateErr);
  });
  user.Types(u"\n");
  const auto preview = [&](NavCBRec& record) {
    previewed = {Relative(*record.descriptor)};
    return true;
  };
  EXPECT_EQ(Open({}, {}, preview), Names{"Work/plan.txt"});
  EXPECT_EQ(previewed, Names{"Work/plan.txt"});
}

TEST_F(NavigationTest, CustomItemsAreHitAndMoveWithTheirArea) {
  std::vector<int> messages;
  std::vector<int> hits;
  DialogItemIndex first = 0;
  Rect area;
  on_event = [&](NavEventCallbackMessage message, NavCBRec& record) {
    // How many plain events arrive depends on timing, so a run of them is noted once and the
    // expected list stays fixed.
    if (messages.empty() || message != kNavCBEvent || messages.back() != kNavCBEvent) {
      messages.push_back(message);
    }
    Rect& offer = record.custom_rect;
    // The first request leaves the right edge at 0 and is answered with an area of 200 x 30. The
    // dialog then asks again with that area, which is accepted unchanged; hence two customize
    // messages.
    if (message == kNavCBCustomize && offer.right == 0) {
      offer = MakeRect(offer.left, offer.top, offer.left + 200, offer.top + 30);
    } else if (message == kNavCBStart) {
      const DialogItemList items = {{.kind = DialogItemKind::kCheckBox, .box = {0, 0, 30, 200}}};
      NavCustomControl(record.context, kNavCtlAddControlList, &items);
      // The number received is that of the last item before the added ones, so the check box is
      // first + 1 and both hits are noted as 1.
      NavCustomControl(record.context, kNavCtlGetFirstControlID, &first);
    } else if (record.item_hit != kNoDialogItem) {
      hits.push_back(record.item_hit - first);
      // Space on the check box is reported as a mouse press too.
      EXPECT_EQ(record.event->what, kMouseDown);
    }
    area = offer;
    InvalWindowRect(record.window, area);  // This must not keep the dialog busy.
  };
  const auto area_center = [&] { return Global(area); };
  // The centre is taken from the latest area when the step runs, so the click lands only if the
  // check box moved along with the resized window.
  user.ResizesWindow(nullptr, 600, 440).Clicks(area_center).Types(u" ").Presses(Key::kEscape);
  Open();
  EXPECT_EQ(hits, (std::vector{1, 1}));
  EXPECT_EQ(messages, (std::vector<int>{kNavCBCustomize, kNavCBCustomize, kNavCBStart, kNavCBEvent,
                                        kNavCBAdjustRect, kNavCBEvent, kNavCBCancel,
                                        kNavCBUserAction, kNavCBTerminate}));
}

TEST_F(NavigationTest, AnotherDialogCanTakeItsPlace) {
  bool has_switched = false;
  on_event = [&](NavEventCallbackMessage message, NavCBRec& record) {
    // The order of the two tests matters: the flag may be set only by a plain event, or an earlier
    // message would use up the single switch.
    if (message != kNavCBEvent || std::exchange(has_switched, true)) return;
    HideWindow(record.window);
    const DialogRef other =
        CreateStandardAlert(kAlertNoteAlert, u"Go back?", u"", {.cancel_text = u""});
    if (RunStandardAlert(other) == kAlertStdAlertOKButton) return ShowWindow(record.window);
    NavCustomControl(record.context, kNavCtlCancel);
  };
  // The first Return answers the alert and brings the dialog back; the rest selects and opens
  // B9.txt. In the second run Escape dismisses the alert, and the callback cancels the hidden
  // dialog.
  user.Types(u"\nb9\n");
  EXPECT_EQ(Open(), Names{"B9.txt"});
  has_switched = false;
  user.Presses(Key::kEscape);
  EXPECT_EQ(Open(), Names{});
}

TEST(FileTextsTest, SizesRoundIntoTheNextUnit) {
  // Units step by 1000 and the choice is made after rounding: 999,949 bytes stay at 999.9 kB,
  // while 999,960 would round to 1000.0 kB and so become 1.0 MB. Whole bytes have no decimals, and
  // a single one takes the singular. The largest 64-bit value must not overflow on its way up.
  const std::pair<int64_t, std::u16string> cases[] = {{1, u"1 byte"},       {999, u"999 bytes"},
                                                      {1050, u"1.1 kB"},    {999'949, u"999.9 kB"},
                                                      {999'960, u"1.0 MB"}, {INT64_MAX, u"9.2 EB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(internal::FormatFileSize(bytes), text);
}

}  // namespace
}  // namespace platform
