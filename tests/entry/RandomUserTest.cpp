// The framework's dialogs, called as a host calls them, under random clicks and keys from fixed
// seeds. A failure names the seed and the event.
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQErrors.h"
#include "standins/core/Requests.h"
#include "support/RandomUser.h"
#include "support/TestFiles.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;

constexpr uint32_t kSeed = 20240701;
constexpr int kEvents = 40;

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
  template <typename Show, typename Check>
  void Plays(uint32_t seed, Show show, Check check) {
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
  }
  template <typename Show>
  void Plays(uint32_t seed, Show show) {
    Plays(seed, show, [](auto) {});
  }

  Objects host;
};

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

// The file dialogs start three folders down in the test's own files, and the host sends them back
// there whenever they go further up, so that a new folder is never made elsewhere.
class RandomFileDialogTest : public RandomUserTest {
 protected:
  RandomFileDialogTest() {
    fs::remove_all(test::PathTo());
    test::MakeFile("top/middle/start/a.txt", "1");
    test::MakeFile("top/middle/start/b.txt", "12");
    test::MakeFile("top/middle/start/Work/plan.txt");
    test::MakeFile("top/middle/other.txt");
    StandInEnableVersioning(core.session(), 1);
  }

  static void KeepInside(int32_t selector, NavCBRec*, void* self) {
    if (selector != kNavCBNewLocation && selector != kNavCBEvent) return;
    auto& test = *static_cast<RandomFileDialogTest*>(self);
    void* folder = StandInNewFileSpec("");
    if (KTL_CUI_GetLocation_Internal(test.running_, folder) == 0) {
      const std::string path = StandInGetText(folder);
      const std::string top = test::PathTo("top");
      if (path.compare(0, top.size(), top) != 0 ||
          (path.size() > top.size() && path[top.size()] != '/')) {
        KTL_CUI_SetLocation_Internal(test.running_, test.start_);
      }
    }
    StandInDeleteText(folder);
  }

  // Makes the dialog with `create` and runs it under the user, again until the user is done.
  void Runs(uint32_t seed, const std::function<int32_t(TessaryFileDialog**)>& create) {
    TessaryFileDialog* dialog = nullptr;
    ASSERT_EQ(create(&dialog), 0);
    EXPECT_EQ(KTL_CUI_SetLocation_Internal(dialog, start_), 0);
    EXPECT_EQ(KTL_CUI_SetEventFilter(dialog, &KeepInside, this), 0);
    running_ = dialog;
    Plays(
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
    running_ = nullptr;
    EXPECT_EQ(KTL_CUI_DeleteDialog_Internal(dialog), 0);
  }

  void* start_ = host.File(test::PathTo("top/middle/start"));
  TessaryFileDialog* running_ = nullptr;
};

TEST_F(RandomFileDialogTest, OpenSaveAndFolderDialogsEndAndStayInTheirFolders) {
  const std::set<std::string> root = test::NamesIn("/");
  const std::set<std::string> outside = test::NamesIn(fs::path(test::PathTo()).parent_path());
  void* proposed = host.Text("Untitled.txt");
  const std::vector<std::function<int32_t(TessaryFileDialog**)>> dialogs = {
      [](TessaryFileDialog** made) { return KTL_CUI_CreateOpenDialog_Internal(made, 1, 0); },
      [](TessaryFileDialog** made) { return KTL_CUI_CreateOpenDialog_Internal(made, 0, 1); },
      [](TessaryFileDialog** made) { return KTL_CUI_CreateOpenFolderDialog_Internal(made, 1, 0); },
      [=](TessaryFileDialog** made) {
        return KTL_CUI_CreateSaveDialog_Internal(made, proposed, 0);
      },
      [=](TessaryFileDialog** made) {
        return KTL_CUI_CreateSaveDialog_Internal(made, proposed, 1);
      },
  };
  for (uint32_t round = 0; round < 2 && !HasFailure(); ++round) {
    for (size_t index = 0; index < dialogs.size() && !HasFailure(); ++index) {
      SCOPED_TRACE("dialog " + std::to_string(index));
      Runs(kSeed + 400 + 10 * round + index, dialogs[index]);
    }
  }
  EXPECT_EQ(test::NamesIn("/"), root);
  EXPECT_EQ(test::NamesIn(fs::path(test::PathTo()).parent_path()), outside);
  EXPECT_TRUE(fs::is_directory(test::PathTo("top/middle/start")));
}

}  // namespace
