// The framework's dialogs, called as a host calls them, under random clicks and keys from fixed
// seeds. A failure names the seed and the event.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQErrors.h"
#include "standins/TestAids.h"
#include "standins/core/Requests.h"
#include "support/RandomUser.h"
#include "support/TemporaryHome.h"
#include "support/TestFiles.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/core/ui_layer.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"
#include "tests/entry/SampleStudio.h"
#include "tests/entry/SystemDialogFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;

constexpr uint32_t kSeed = 20240701;
constexpr int kEvents = 40;
using test::CatalogueURL;
using test::kStudio;
using test::UseSampleStudio;
using test::WorkingCopyOf;

// What a host hands the calls: texts and files that it deletes again.
class Objects {
 public:
  Objects() = default;
  Objects(const Objects&) = delete;
  Objects& operator=(const Objects&) = delete;
  ~Objects() {
    for (void* object : objects_) StandInDeleteText(object);
  }
  void* Text(const std::string& text = "") {
    return objects_.emplace_back(StandInNewString(text.c_str()));
  }
  void* File(const std::string& path = "") {
    return objects_.emplace_back(StandInNewFileSpec(path.c_str()));
  }

 private:
  std::vector<void*> objects_;
};

class RandomUserTest : public test::FrameworkTest {
 protected:
  // The user plays `kEvents` events from the seed, and then ends what is open; `show` runs again
  // each time it returns before then, and `check` looks at each answer. Whatever `show` opened is
  // gone when it returns.
  // Each seed of the soak plays in turn (see test::SoakSeeds). Answers the titles of the windows
  // that the user met.
  template <typename Show, typename Check>
  std::set<std::u16string> Plays(uint32_t own_seed, Show show, Check check) {
    std::set<std::u16string> seen;
    for (const uint32_t seed : test::SoakSeeds(own_seed)) {
      if (HasFailure()) break;
      test::RandomUser random(user, seed);
      random.Plays(kEvents, [] { return false; });
      for (int shown = 0; shown < kEvents && !HasFailure(); ++shown) {
        check(show());
        EXPECT_TRUE(platform::GetVisibleWindows().empty()) << random.Where();
        EXPECT_TRUE(SCLWindow::GetWindowList().IsEmpty()) << random.Where();
        if (random.Played() == kEvents) break;
      }
      EXPECT_EQ(random.Played(), kEvents) << "The dialog did not wait for the user.";
      user.ForgetsTheRest();
      seen.insert(random.TitlesSeen().begin(), random.TitlesSeen().end());
    }
    return seen;
  }
  template <typename Show>
  std::set<std::u16string> Plays(uint32_t seed, Show show) {
    return Plays(seed, show, [](auto) {});
  }

  Objects host;
};

// Whether the user met a window whose title starts so.
testing::Matcher<const std::set<std::u16string>&> HasTitleStarting(std::u16string start) {
  return testing::Contains(testing::Truly([start = std::move(start)](const std::u16string& title) {
    return title.starts_with(start);
  }));
}

TEST_F(RandomUserTest, EveryAlertAnswersOneOfItsResults) {
  TessaryAlert* alert = nullptr;
  ASSERT_EQ(KTL_CUI_CreateAlert_Internal(&alert, nullptr), 0);
  void* file = host.Text("cover.tif");
  void* url = host.Text("http://studio/Catalogue/cover.tif");
  void* name = host.Text("Ann Berg");
  void* client = host.Text("Paint");
  unsigned char show_again = 2;
  const std::vector<std::function<int32_t()>> alerts = {
      [&] { return KTL_CUI_InUseAlert_Internal(alert, file, name, client, &show_again); },
      [&] { return KTL_CUI_EditAlert_Internal(alert, file, name, client); },
      [&] { return KTL_CUI_ConflictAlert_Internal(alert, file, name, client); },
      [&] { return KTL_CUI_NewVersionReplacingCurrentAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_OverrideFailureAlert_Internal(alert, url, client); },
      [&] { return KTL_CUI_SaveAlert_Internal(alert, file, name, client); },
      [&] { return KTL_CUI_SaveVersionAlert_Internal(alert, file, client, &show_again); },
      [&] { return KTL_CUI_OutOfDateAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_MultiPurposeAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_ServerUpdateAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_ServerVersionDeletedAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_ServerVersionMovedAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_RevertAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_ServerDisconnectAlert_Internal(alert, url, client, &show_again); },
      [&] { return KTL_CUI_DisconnectInMiddleAlert_Internal(alert, url, file, client); },
      [&] { return KTL_CUI_SaveOrUpdateLinkAlert_Internal(alert, file, client, 0); },
      [&] { return KTL_CUI_SaveOrUpdateMultipleLinkAlert_Internal(alert, client, 7); },
      [&] { return KTL_CUI_OverrideServerVersionAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_PromoteVersionWarningAlert_Internal(alert, file, client); },
      [&] { return KTL_CUI_PromoteLockedWarningAlert_Internal(alert, file, name, client); },
      [&] { return KTL_CUI_ExpectedErrorAlert_Internal(alert, client, 0, 99); },
      [&] { return KTL_CUI_UnexpectedErrorAlert_Internal(alert, client, -70, 0x47D1E93C); },
      [&] { return KTL_CUI_ExpectedErrorAlert_Internal(alert, client, kTessaryErrorListCode, 0); },
  };
  for (size_t index = 0; index < alerts.size() && !HasFailure(); ++index) {
    SCOPED_TRACE("alert " + std::to_string(index));
    Plays(kSeed + index, alerts[index], [](int32_t answer) {
      EXPECT_TRUE(answer >= kTessaryAlertCancel && answer <= kTessaryAlertRevertToVersion)
          << answer;
    });
  }
  EXPECT_EQ(KTL_CUI_DeleteAlert_Internal(alert), 0);
}

TEST_F(RandomUserTest, TheLoginAnswersOrCancels) {
  standins::LoginRequest request;
  const auto raise = [&] {
    request.server_name = u"Studio";
    request.project_name = u"Catalogue";
    request.user = u"ann";
    request.password = u"stored";
    request.persist = false;
    request.is_canceled = false;
    return standins::RaiseLogin(core.session(), request);
  };
  Plays(kSeed + 100, raise, [&](bool handled) {
    EXPECT_TRUE(handled);
    if (request.is_canceled) {
      EXPECT_EQ(request.user, u"ann");
      EXPECT_EQ(request.password, u"stored");
      EXPECT_FALSE(request.persist);
    }
  });
}

TEST_F(RandomUserTest, TheProgressWindowTakesInputWhileTheCoreReports) {
  const ResourceScope resources{nullptr};
  for (const bool cancel_disabled : {false, true}) {
    SCOPED_TRACE(cancel_disabled ? "cancel disabled" : "cancel allowed");
    standins::ProgressReport report;
    // A transfer of many reports, each of which lets an event through; it ends early when the
    // user stops it.
    const auto transfer = [&] {
      const NotifyCallbackScope scope;
      report = {.title = u"Synchronizing",
                .message = u"Downloading cover.tif",
                .is_startup = true,
                .is_cancel_disabled = cancel_disabled};
      standins::RaiseProgress(core.session(), report);
      report.is_startup = false;
      for (int16_t step = 0; step < 2 * kEvents && !report.is_stopped; ++step) {
        report.up_time = 3001 + step * 100;
        report.percent_done = static_cast<int16_t>(step * 100 / (2 * kEvents));
        report.stall_time = step % 20 == 19 ? 1500 : 0;
        standins::RaiseProgress(core.session(), report);
      }
      report.is_shutdown = true;
      return standins::RaiseProgress(core.session(), report);
    };
    Plays(kSeed + 200 + cancel_disabled, transfer, [&](bool handled) {
      EXPECT_TRUE(handled);
      if (cancel_disabled) {
        EXPECT_FALSE(report.is_stopped);
      }
    });
  }
}

TEST_F(RandomUserTest, TheMultiStatusWindowsClose) {
  const ResourceScope resources{nullptr};
  const QURL url = GlobalSession().GetURL(QString::NewString("http://studio/Catalogue/cover.tif"));
  QStatus status = QStatus::New();
  for (int32_t row = 0; row < 12; ++row) {
    QStatus item = QInternal::StatusNew(row % 4, QString::New(), row % 2 ? 14 : -6658, 0,
                                        QString::New(), QString::New());
    QInternal::StatusAttachObject(item, url);
    QInternal::StatusAddSubStatus(status, item);
  }
  Plays(kSeed + 300, [&] {
    CUIQUtilities::ShowStatusError(u"Paint", u"", status, nullptr);
    return 0;
  });
  Plays(kSeed + 301, [] {
    CUIQUtilities::ShowMultiStatusTest(u"", u"All texts");
    return 0;
  });
}

// Whether a file of the test's home holds the text, wherever it lies.
bool HomeHoldsAFileWith(const std::string& content) {
  std::error_code error;
  for (fs::recursive_directory_iterator
           file(test::TemporaryHome(), fs::directory_options::skip_permission_denied, error),
       end;
       file != end && !error; file.increment(error)) {
    std::error_code ignored;
    if (file->is_regular_file(ignored) && file->file_size(ignored) == content.size() &&
        test::ContentOf(file->path()) == content) {
      return true;
    }
  }
  return false;
}

// The file dialogs start three folders down in the test's own files, and the host sends them back
// there whenever they go further up, so that a new folder is never made elsewhere. TessaryUI's own
// dialog may go anywhere in the test's home, which holds the Workspaces' store and working copies.
class RandomFileDialogTest : public RandomUserTest {
 protected:
  RandomFileDialogTest() {
    fs::remove_all(test::PathTo());
    for (const auto& [path, content] : kFiles) test::MakeFile(path, content);
    StandInEnableVersioning(core.session(), 1);
  }

  static void OnEvent(int32_t selector, NavCBRec* record, void* self) {
    auto& test = *static_cast<RandomFileDialogTest*>(self);
    if (selector == kNavCBPopupMenuSelect && record->menuItem) {
      test.listed_type_ = record->menuItem->menuType;
    }
    // The dialog leaves the host's check box to the host.
    if (selector == kNavCBEvent && test.has_items_ && ClickedItem(*record) == test.CheckBox()) {
      const int ticked = ToolboxGetDialogItemValue(record->window, test.CheckBox());
      ToolboxSetDialogItemValue(record->window, test.CheckBox(), !ticked);
    }
    if (selector == kNavCBCustomize && test.has_items_ && record->customRect.right == 0 &&
        record->customRect.bottom == 0) {
      ToolboxRect area = record->customRect;
      area.right = static_cast<int16_t>(area.left + 300);
      area.bottom = static_cast<int16_t>(area.top + 36);
      KTL_CUI_MakeCustomRectRequest(test.running_, &area);
    }
    if (selector != kNavCBNewLocation && selector != kNavCBEvent) return;
    void* folder = StandInNewFileSpec("");
    if (KTL_CUI_GetLocation_Internal(test.running_, folder) == 0) {
      const std::string path = StandInGetText(folder);
      const std::string& bound = test.bound_;
      if (path.compare(0, bound.size(), bound) != 0 ||
          (path.size() > bound.size() && path[bound.size()] != '/')) {
        KTL_CUI_SetLocation_Internal(test.running_, test.start_);
      }
    }
    StandInDeleteText(folder);
  }

  // The system dialog names the item that was clicked; TessaryUI's own gives where the click was.
  static int16_t ClickedItem(const NavCBRec& record) {
    if (record.itemHit > 0) return record.itemHit;
    constexpr uint16_t kMouseDown = 1;
    if (!record.event || record.event->what != kMouseDown) return -1;
    return ToolboxFindDialogItem(record.window, record.event->where);
  }
  int16_t CheckBox() const { return static_cast<int16_t>(KTL_CUI_GetFirstControlID(running_) + 1); }

  // Folders, and the files of the type that the type menu lists.
  static uint8_t IsListed(const ToolboxDescriptor* item, const NavFileOrFolderInfo* info,
                          void* self, int16_t) {
    const auto& test = *static_cast<const RandomFileDialogTest*>(self);
    if (info->isFolder || test.listed_type_ == 0) return 1;
    const long length = ToolboxDescriptorGetPath(item, nullptr, 0);
    std::string path(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    if (length > 0) ToolboxDescriptorGetPath(item, path.data(), path.size());
    path.resize(std::strlen(path.c_str()));
    return path.ends_with(test.listed_type_ == kMarkdown ? ".md" : ".txt") ? 1 : 0;
  }

  // Gives the dialog a check box of the host's, and a type menu that an open dialog lists by.
  void AddHostItems(TessaryFileDialog* dialog, bool has_types, bool is_save) {
    EXPECT_EQ(KTL_CUI_AppendDialogItems(dialog, kHostItems), 0);
    has_items_ = true;
    if (!has_types) return;
    listed_type_ = kPlainText;
    if (!is_save) {
      EXPECT_EQ(KTL_CUI_SetObjectFilter(dialog, nullptr, &IsListed, this), 0);
    }
    NavMenuItemArray* types = NavMenuItemArrayCreate();
    NavMenuItemArrayAppend(types, kCreator, kPlainText, "Plain text");
    NavMenuItemArrayAppend(types, kCreator, kMarkdown, "Markdown");
    EXPECT_EQ(KTL_CUI_SetTypeMenu(dialog, 1, types, kPlainText, kCreator, !is_save), 0);
    NavMenuItemArrayRelease(types);
  }

  // Makes the dialog with `create` and runs it under the user, again until the user is done.
  void Runs(uint32_t seed, const std::function<int32_t(TessaryFileDialog**)>& create,
            const std::u16string& title, bool with_items = false, bool has_types = false,
            bool is_save = false) {
    // A dialog starts in the one of the two that the user last left, as it is made; each run
    // starts in the test's.
    EXPECT_EQ(
        StandInSetSetting(core.session(), "ui", "showSystemDialog", managed_ ? "false" : "true"),
        1);
    TessaryFileDialog* dialog = nullptr;
    ASSERT_EQ(create(&dialog), 0);
    EXPECT_EQ(KTL_CUI_SetLocation_Internal(dialog, start_), 0);
    EXPECT_EQ(KTL_CUI_SetEventFilter(dialog, &OnEvent, this), 0);
    running_ = dialog;
    listed_type_ = 0;
    has_items_ = false;
    if (with_items) AddHostItems(dialog, has_types, is_save);
    const std::set<std::u16string> seen = Plays(
        seed, [dialog] { return KTL_CUI_ExecuteDialog_Internal(dialog); },
        [this, dialog](int32_t answer) {
          EXPECT_THAT(answer, testing::AnyOf(0, 1, -1));
          void* folder = host.File();
          void* name = host.Text();
          int32_t read = 0;
          while (read = KTL_CUI_GetNextOpenResult_Internal(dialog, folder, name), read == 0) {
          }
          EXPECT_THAT(read, testing::AnyOf(kTessaryFileDialogNoMoreItems, -1));
        });
    EXPECT_THAT(seen, testing::Contains(title));
    running_ = nullptr;
    EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), 0);
  }

  // Each kind of file dialog that a host makes, with its title, whether it allows only the
  // system's dialog, has a type menu and saves.
  struct Kind {
    std::function<int32_t(TessaryFileDialog**)> create;
    std::u16string title;
    bool system_only;
    bool has_types;
    bool is_save;
  };
  std::vector<Kind> Kinds() {
    void* proposed = host.Text("Untitled.txt");
    return {
        {[](TessaryFileDialog** made) { return KTL_CUI_CreateOpenDialog_Internal(made, 1, 0); },
         u"Open", false, true, false},
        {[](TessaryFileDialog** made) { return KTL_CUI_CreateOpenDialog_Internal(made, 0, 1); },
         u"Open", true, true, false},
        {[](TessaryFileDialog** made) {
           return KTL_CUI_CreateOpenFolderDialog_Internal(made, 1, 0);
         },
         u"Choose a Folder", false, false, false},
        {[=](TessaryFileDialog** made) {
           return KTL_CUI_CreateSaveDialog_Internal(made, proposed, 0);
         },
         u"Save", false, true, true},
        {[=](TessaryFileDialog** made) {
           return KTL_CUI_CreateSaveDialog_Internal(made, proposed, 1);
         },
         u"Save", true, true, true},
    };
  }

  // Each kind twice, and once more with the host's items; in TessaryUI's own dialog with
  // `managed`, unless the kind allows only the system's.
  void RunsEveryKind(uint32_t first_seed, bool managed) {
    managed_ = managed;
    const std::vector<Kind> kinds = Kinds();
    for (uint32_t round = 0; round < 3 && !HasFailure(); ++round) {
      for (size_t index = 0; index < kinds.size() && !HasFailure(); ++index) {
        SCOPED_TRACE("round " + std::to_string(round) + ", dialog " + std::to_string(index));
        const Kind& kind = kinds[index];
        const std::u16string title =
            managed && !kind.system_only ? kind.title : kind.title + u" - Test Host";
        Runs(first_seed + 10 * round + static_cast<uint32_t>(index), kind.create, title, round == 2,
             kind.has_types, kind.is_save);
      }
    }
  }

  // Each with a content of its own, by which it is found wherever the user put it.
  static constexpr std::pair<const char*, const char*> kFiles[] = {
      {"top/middle/start/a.txt", "1"},
      {"top/middle/start/b.txt", "12"},
      {"top/middle/start/notes.md", "# 3"},
      {"top/middle/start/Work/plan.txt", "plan"},
      {"top/middle/other.txt", "other"}};
  static constexpr ToolboxType kCreator = 0x54455354;    // 'TEST'
  static constexpr ToolboxType kPlainText = 0x54455854;  // 'TEXT'
  static constexpr ToolboxType kMarkdown = 0x4D44574E;   // 'MDWN'
  static constexpr int16_t kHostItems = 128;

  void* start_ = host.File(test::PathTo("top/middle/start"));
  std::string bound_ = test::PathTo("top");
  TessaryFileDialog* running_ = nullptr;
  bool managed_ = false;
  ToolboxType listed_type_ = 0;
  bool has_items_ = false;
  test::HostResources items_{{{kHostItems,
                               {{.kind = platform::DialogItemKind::kCheckBox,
                                 .box = {.top = 10, .left = 0, .bottom = 28, .right = 300},
                                 .text = u"Add to my favourites"}}}}};
};

TEST_F(RandomFileDialogTest, OpenSaveAndFolderDialogsEndAndStayInTheirFolders) {
  const std::set<std::string> root = test::NamesIn("/");
  const std::set<std::string> outside = test::NamesIn(fs::path(test::PathTo()).parent_path());
  RunsEveryKind(kSeed + 400, /*managed=*/false);
  EXPECT_EQ(test::NamesIn("/"), root);
  EXPECT_EQ(test::NamesIn(fs::path(test::PathTo()).parent_path()), outside);
  EXPECT_TRUE(fs::is_directory(test::PathTo("top/middle/start")));
}

// TessaryUI's own dialog from the start, over the sample Workspaces, which another user changes
// meanwhile.
TEST_F(RandomFileDialogTest, TheManagedDialogsEndAndStayInTheHome) {
  const std::set<std::string> root = test::NamesIn("/");
  const std::set<std::string> beside_home = test::NamesIn(test::TemporaryHome().parent_path());
  UseSampleStudio(core.session());
  EXPECT_EQ(StandInSetSetting(core.session(), "ui", "showSystemDialog", "false"), 1);
  EXPECT_EQ(StandInPlayScript(core.session(),
                              "at 1 add \"Design Studio/Catalogue/Spring/Tulips.jpg\"\n"
                              "at 2 checkin \"Design Studio/Catalogue/Spring/Blossom.jpg\"\n"
                              "at 3 lock \"Design Studio/Catalogue/Spring/Lake.jpg\"\n"
                              "at 4 delete \"Design Studio/Catalogue/Spring/Meadow.jpg\"\n"),
            4);
  bound_ = test::TemporaryHome();
  RunsEveryKind(kSeed + 500, /*managed=*/true);
  EXPECT_EQ(test::NamesIn("/"), root);
  EXPECT_EQ(test::NamesIn(test::TemporaryHome().parent_path()), beside_home);
  // This dialog renames, moves and puts in the trash, but loses nothing.
  for (const auto& [path, content] : kFiles) {
    EXPECT_TRUE(HomeHoldsAFileWith(content)) << path;
  }
}

// The dialogs over the sample Workspaces: versions and alternates, comments and collisions, a new
// project, a synchronisation and the Workspace dialogs of the UI layer. Whatever the user does,
// each ends with one of its answers and leaves the disk outside the home as it was.
class RandomWorkspaceDialogTest : public RandomUserTest {
 protected:
  RandomWorkspaceDialogTest() { UseSampleStudio(core.session()); }
  ~RandomWorkspaceDialogTest() override {
    EXPECT_EQ(test::NamesIn("/"), root_);
    EXPECT_EQ(test::NamesIn(test::TemporaryHome().parent_path()), beside_home_);
  }

  // Runs `show` with an alert object for its parent, as a host does.
  template <typename Show>
  static int32_t WithAlert(Show show) {
    TessaryAlert* alert = nullptr;
    EXPECT_EQ(KTL_CUI_CreateAlert_Internal(&alert, nullptr), 0);
    const int32_t answer = show(alert);
    EXPECT_EQ(KTL_CUI_DeleteAlert_Internal(alert), 0);
    return answer;
  }

  // The host is told what to do, and gets a file only to open it.
  static void ExpectAction(int32_t action, void* file, bool may_open) {
    const std::string path = StandInGetText(file);
    EXPECT_THAT(action,
                testing::AnyOf(kTessaryActionNothing, kTessaryActionPromoted, kTessaryActionOpen));
    if (action == kTessaryActionOpen) {
      EXPECT_TRUE(may_open);
      EXPECT_TRUE(fs::is_regular_file(path)) << path;
    } else {
      EXPECT_EQ(path, "") << action;
    }
  }

 private:
  const std::set<std::string> root_ = test::NamesIn("/");
  const std::set<std::string> beside_home_ = test::NamesIn(test::TemporaryHome().parent_path());
};

TEST_F(RandomWorkspaceDialogTest, TheVersionsAndAlternatesDialogsAnswerWhatToDo) {
  for (const unsigned char flag : {0, 1}) {
    SCOPED_TRACE(flag ? "Open disabled, or Relink" : "Open");
    const std::set<std::u16string> versions = Plays(kSeed + 600 + flag, [&] {
      void* file = host.File();
      int32_t action = -1;
      const int32_t result = WithAlert([&](TessaryAlert* alert) {
        return KTL_CUI_GetVersionedFile_Internal(alert, host.Text(CatalogueURL("cover.jpg")), flag,
                                                 &action, file);
      });
      EXPECT_EQ(result, kTessaryVersionsRan);
      ExpectAction(action, file, !flag);
      return 0;
    });
    EXPECT_THAT(versions, HasTitleStarting(u"Versions of cover.jpg"));
    const std::set<std::u16string> alternates = Plays(kSeed + 610 + flag, [&] {
      void* file = host.File();
      int32_t action = -1;
      void* monitor =
          StandInNewReplicaMonitor(WorkingCopyOf(core.session(), "Autumn/Fog.jpg").c_str(), 0);
      const int32_t result = WithAlert([&](TessaryAlert* alert) {
        return KTL_CUI_GetAlternateFile_Internal(alert, monitor, flag, &action, file);
      });
      StandInRelease(monitor);
      EXPECT_EQ(result, kTessaryVersionsRan);
      ExpectAction(action, file, true);
      return 0;
    });
    EXPECT_THAT(alternates, HasTitleStarting(u"Alternates of Fog.jpg"));
  }
}

TEST_F(RandomWorkspaceDialogTest, TheCommentDialogsTakeACommentOrNone) {
  const std::string cover = WorkingCopyOf(core.session(), "cover.jpg");
  // Each way to ask, with a temporary version first offered for promotion.
  const std::vector<std::function<int32_t(TessaryAlert*, std::string&)>> asks = {
      [&](TessaryAlert* alert, std::string& comment) {
        void* text = host.Text("left over");
        const int32_t result = KTL_CUI_GetVersionComments_Internal(alert, host.File(cover), text);
        comment = StandInGetText(text);
        return result;
      },
      [&](TessaryAlert* alert, std::string& comment) {
        void* text = host.Text("left over");
        void* monitor = StandInNewReplicaMonitor(cover.c_str(), 1);
        const int32_t result = KTL_CUI_GetMonitorVersionComments_Internal(alert, monitor, text);
        StandInRelease(monitor);
        comment = StandInGetText(text);
        return result;
      },
      [&](TessaryAlert* alert, std::string& comment) {
        void* document = StandInNewDocument(cover.c_str(), 0);
        void* text = StandInNewCoreString("left over");
        const int32_t result = KTL_CUI_GetDocumentVersionComments_Internal(alert, document, text);
        comment = StandInGetCoreText(text);
        StandInRelease(text);
        StandInRelease(document);
        return result;
      },
      [&](TessaryAlert* alert, std::string& comment) {
        void* text = host.Text("left over");
        const int32_t result = KTL_CUI_GetBatchVersionComments_Internal(alert, 7, text);
        comment = StandInGetText(text);
        return result;
      },
  };
  // The promotion is offered in an alert of the framework's.
  const std::u16string kTitles[] = {u"Check In \u201Ccover.jpg", u"Ostrel Tessary",
                                    u"Check In \u201Ccover.jpg", u"Check In 7 Files"};
  for (size_t index = 0; index < asks.size() && !HasFailure(); ++index) {
    SCOPED_TRACE("comment " + std::to_string(index));
    const std::set<std::u16string> seen = Plays(kSeed + 620 + static_cast<uint32_t>(index), [&] {
      std::string comment;
      const int32_t result =
          WithAlert([&](TessaryAlert* alert) { return asks[index](alert, comment); });
      EXPECT_THAT(result, testing::AnyOf(kTessaryCommentTaken, kTessaryCommentCancelled));
      if (result != kTessaryCommentTaken) {
        EXPECT_EQ(comment, "");
      }
      return 0;
    });
    EXPECT_THAT(seen, HasTitleStarting(kTitles[index]));
  }
}

// Ben has checked in Meadow.jpg, which Ann has changed too.
TEST_F(RandomWorkspaceDialogTest, TheCollisionDialogAnswersAChoice) {
  ASSERT_EQ(standins::AddVersionForTests(core.session(), CatalogueURL("Spring/Meadow.jpg").c_str(),
                                         "ben", "new bytes", "Lighter"),
            2);
  const std::set<std::u16string> seen = Plays(kSeed + 630, [&] {
    int32_t choice = -7;
    unsigned char apply_to_all = 7;
    const int32_t result = WithAlert([&](TessaryAlert* alert) {
      return KTL_CUI_DoFileCollisionDialog_Internal(
          alert, host.Text(CatalogueURL("Spring/Meadow.jpg")), &choice, &apply_to_all);
    });
    EXPECT_EQ(result, kTessaryCollisionRan);
    EXPECT_THAT(choice, testing::AnyOf(kTessaryCollisionSkip, kTessaryCollisionKeepMine,
                                       kTessaryCollisionSaveAsNew));
    EXPECT_THAT(apply_to_all, testing::AnyOf(0, 1, 7));
    return 0;
  });
  EXPECT_THAT(seen, HasTitleStarting(u"Both Copies Have Changed"));
}

// New projects, and a synchronisation of files that are behind, in another's use, Ann's own and
// changed on both sides, where a file saved as a new one goes to TessaryUI's own save dialog.
TEST_F(RandomWorkspaceDialogTest, ANewProjectAndASynchronisationRunOrCancel) {
  const std::set<std::u16string> projects = Plays(kSeed + 640, [&] {
    char report[256] = "old";
    const int asked = StandInAskNewProject(core.session(), nullptr, report, sizeof report);
    EXPECT_THAT(asked, testing::AnyOf(1, 0));
    if (asked == 1) {
      EXPECT_THAT(report, testing::EndsWith(" on Design Studio\n"));
    } else {
      EXPECT_STREQ(report, "");
    }
    return 0;
  });
  EXPECT_THAT(projects, HasTitleStarting(u"New Project"));

  QCSession* session = core.session();
  EXPECT_EQ(StandInSetSetting(session, "ui", "showSystemDialog", "false"), 1);
  // Before each run, whatever the last one settled: Orchard.jpg changed here, Blossom.jpg Ann's and
  // changed here, and Harvest.jpg changed on both sides.
  const auto prepare = [session] {
    const auto head = [session](const char* file) {
      const std::vector<int32_t> versions =
          standins::GetVersionsForTests(session, CatalogueURL(file).c_str());
      return versions.empty() ? 1 : versions.back();
    };
    EXPECT_TRUE(standins::SetWorkingCopyForTests(
        session, CatalogueURL("Spring/Orchard.jpg").c_str(), head("Spring/Orchard.jpg"), true));
    EXPECT_TRUE(
        standins::SetLockForTests(session, CatalogueURL("Spring/Blossom.jpg").c_str(), "ann"));
    EXPECT_TRUE(standins::SetWorkingCopyForTests(
        session, CatalogueURL("Spring/Blossom.jpg").c_str(), head("Spring/Blossom.jpg"), true));
    const int32_t harvest = standins::AddVersionForTests(
        session, CatalogueURL("Autumn/Harvest.jpg").c_str(), "ben", "ben's", "Brighter");
    EXPECT_GE(harvest, 2);
    EXPECT_TRUE(standins::SetWorkingCopyForTests(
        session, CatalogueURL("Autumn/Harvest.jpg").c_str(), harvest - 1, true));
  };
  StandInEnableVersioning(session, 1);
  std::vector<std::string> paths;
  for (const char* file :
       {"Spring/Lake.jpg", "Spring/Orchard.jpg", "Spring/Blossom.jpg", "Autumn/Harvest.jpg"}) {
    paths.push_back(WorkingCopyOf(session, file));
  }
  paths.push_back(WorkingCopyOf(session, ""));  // The whole project.
  const std::set<std::u16string> synchronised = Plays(kSeed + 641, [&] {
    prepare();
    std::vector<const char*> texts;
    for (const std::string& path : paths) texts.push_back(path.c_str());
    char report[4096] = "old";
    const int ran =
        StandInSynchronize(session, nullptr, texts.data(), texts.size(), report, sizeof report);
    EXPECT_THAT(ran, testing::AnyOf(1, 0)) << report;
    return 0;
  });
  EXPECT_THAT(synchronised, HasTitleStarting(u"Check In"));
}

// What the core asks of the UI layer: to connect to a Workspace, and to edit its properties.
TEST_F(RandomWorkspaceDialogTest, TheWorkspaceDialogsOfTheUILayerAnswer) {
  QUILayerInterface* layer = standins::GetUILayer(core.session());
  ASSERT_TRUE(layer);
  const std::set<std::u16string> connecting = Plays(kSeed + 650, [&] {
    QServer connected;
    const bool done = layer->ConnectToServer(connected.Receive(), nullptr, nullptr);
    EXPECT_TRUE(!done || connected);
    return 0;
  });
  EXPECT_THAT(connecting, HasTitleStarting(u"Connect To"));
  const std::set<std::u16string> editing = Plays(kSeed + 651, [&] {
    const QServer studio =
        GlobalSession().FindServer(QString::NewString(kStudio), QString::NewString("TY20"));
    EXPECT_TRUE(studio);
    layer->EditServerProperties(studio.GetHandle(), nullptr);
    return 0;
  });
  EXPECT_THAT(editing, HasTitleStarting(u"Edit Properties of"));
}

}  // namespace
