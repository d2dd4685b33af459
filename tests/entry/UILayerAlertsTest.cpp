#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "UILayerFixture.h"
#include "controls/cells/SCLButton.h"
#include "entry/LastError.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/tessaryui.h"

namespace {

using namespace ostrel::q;
using test::Key;
using test::ModalText;

constexpr OSType kMessage = FourCC("TEXT");
constexpr OSType kCheckBox = FourCC("CHEK");

class UILayerAlertsTest : public test::UILayerFixture {
 protected:
  UILayerAlertsTest() { LogIn(); }

  // The user reads the alert that is up, then answers it with the key.
  void Reads(const std::string& message, Key key = Key::kReturn) {
    user.Does([message] {
      EXPECT_EQ(test::ModalWindow().GetTitle(), u"Ostrel Tessary - Test Host");
      EXPECT_EQ(ModalText(kMessage), message);
    });
    user.Presses(key);
  }
  void TicksTheCheckBox() {
    user.Does([] {
      auto* box = test::ModalWindow().GetRootView()->FindViewByID<SCLButton>(kCheckBox);
      ASSERT_TRUE(box);
      box->SetSelected(true);
    });
  }
  static QStatus Failure(int32_t code) {
    return QInternal::StatusNew(kQSeverityError, QString::NewString("Test"), code, code,
                                QString::New(), QString::New());
  }
};

TEST_F(UILayerAlertsTest, EachVersioningAlertNamesTheFileAndAnswersForItsButton) {
  using Alert = int32_t (QUILayerInterface::*)(QCFile*, platform::WindowRef);
  const struct {
    Alert alert;
    std::string path;
    std::string message;
    int32_t on_return;
  } cases[] = {
      {&QUILayerInterface::EditAlert, "Spring/Orchard.jpg",
       "ben is already editing “Orchard.jpg”. If you keep editing, your changes may conflict with "
       "theirs. Discard your edit to leave the file as it is in the project.",
       kTessaryAlertKeepEditing},
      {&QUILayerInterface::OutOfDateAlert, "Spring/Lake.jpg",
       "The project has a newer version of “Lake.jpg”. Update your working copy to get the latest "
       "changes.",
       kTessaryAlertOK},
      {&QUILayerInterface::ServerUpdateAlert, "Spring/Lake.jpg",
       "A new version of “Lake.jpg” was saved while you were editing it. Updating discards your "
       "changes. If you keep editing, you can settle the conflict when you save a version.",
       kTessaryAlertKeepEditing},
      {&QUILayerInterface::ServerVersionDeletedAlert, "Spring/Meadow.jpg",
       "Someone deleted “Meadow.jpg” while you were editing it. Save a version to put it back with "
       "your changes, or discard your changes to leave it deleted.",
       kTessaryAlertSaveVersion},
      {&QUILayerInterface::ServerVersionMovedAlert, "Spring/Meadow.jpg",
       "Someone moved “Meadow.jpg” while you were editing it. Saving a version creates the file "
       "again in its former place, with your changes.",
       kTessaryAlertSaveVersion},
  };
  for (const auto& expected : cases) {
    Reads(expected.message);
    EXPECT_EQ((layer().*expected.alert)(As<QFile>(expected.path).GetHandle(), nullptr),
              expected.on_return)
        << expected.path;
  }
  // Without anyone who has the file in use, nobody is named.
  user.Does([] { EXPECT_THAT(ModalText(kMessage), testing::StartsWith(" is already editing")); });
  user.Presses(Key::kReturn);
  layer().EditAlert(As<QFile>("Spring/Blossom.jpg").GetHandle(), nullptr);
}

TEST_F(UILayerAlertsTest, TheCheckFlagSaysWhetherToShowTheAlertAgain) {
  int32_t check = 0x100;
  Reads(
      "ben is editing “Orchard.jpg”. You can open it, but any changes that you make may conflict "
      "with theirs.");
  EXPECT_EQ(layer().InUseAlert(As<QFile>("Spring/Orchard.jpg").GetHandle(), nullptr, &check),
            kTessaryAlertCancel);
  EXPECT_EQ(check, 1);

  TicksTheCheckBox();
  Reads(
      "The project “Catalogue” cannot be reached. You can go on editing your working copy of "
      "“Blossom.jpg”, and save a version once you are connected again.");
  layer().ServerDisconnectAlert(As<QFile>("Spring/Blossom.jpg").GetHandle(), nullptr, &check);
  EXPECT_EQ(check, 0);

  // No check flag to write.
  user.Clicks(test::OnLabel(u"Open Anyway"));
  EXPECT_EQ(layer().InUseAlert(As<QFile>("Spring/Orchard.jpg").GetHandle(), nullptr, nullptr),
            kTessaryAlertOK);
}

TEST_F(UILayerAlertsTest, AFailedStatusIsShownAndBecomesTheLastError) {
  layer().ShowStatusAlert(QStatus::New().GetHandle(), nullptr);
  user.Does([] {
    EXPECT_EQ(ModalText(FourCC("PRIM")),
              "The operation could not be completed. The requested operation cannot be performed "
              "because the file was moved, renamed, "
              "or deleted.");
  });
  user.Presses(Key::kReturn);
  layer().ShowStatusAlert(Failure(kQStatusCodeNoSuchResource).GetHandle(), nullptr);
  EXPECT_EQ(GetLastErrorCode(), kErrorCoreStatus);
  EXPECT_EQ(GetComponentSpecificError(), kQStatusCodeNoSuchResource);

  // The core shows its own failures the same way, unless it is to ask nothing.
  user.Does([] { EXPECT_EQ(ModalText(FourCC("SECO")), "Error Code: -6658"); });
  user.Presses(Key::kReturn);
  GlobalSession().ErrorUI(nullptr, Failure(-6658));
  GlobalSession().SuppressUI(true);
  GlobalSession().ErrorUI(nullptr, Failure(-6658));
}

// A failed status and the question to turn versioning on are shown with the progress callback
// pushed, the versioning alerts without; the versions dialog pushes the poll that lets the user
// stop the core's work.
TEST_F(UILayerAlertsTest, TheProgressCallbackIsPushedForTheAlertsThatMayStartTheCoresWork) {
  const QFile orchard = As<QFile>("Spring/Orchard.jpg");
  const test::CallbackCase cases[] = {
      {[&] {
         user.Presses(Key::kReturn);
         layer().ShowStatusAlert(Failure(kQStatusCodeNoSuchResource).GetHandle(), nullptr);
       },
       "QStatusInterface.GetStatusCode", true},
      {[&] {
         user.Presses(Key::kEscape);
         layer().ShowEnableTessaryAlert(core.session(), nullptr);
       },
       "", true},
      {[&] {
         user.Presses(Key::kReturn);
         layer().EditAlert(orchard.GetHandle(), nullptr);
       },
       "QFileInterface.GetLockInfo", false},
      {[&] {
         user.Clicks(test::OnLabel(u"Close"));
         int32_t action = 0;
         layer().ShowVersionsDialog(orchard.GetHandle(), nullptr, &action, nullptr, 0);
       },
       "QProjectInterface.ExploreVersions", true},
  };
  for (const auto& each : cases) test::ExpectCallbackAround(each);
}

TEST_F(UILayerAlertsTest, VersioningIsTurnedOnOnlyWhenTheUserAgrees) {
  user.Presses(Key::kReturn);
  EXPECT_TRUE(layer().ShowEnableTessaryAlert(core.session(), nullptr));
  user.Presses(Key::kEscape);
  EXPECT_FALSE(layer().ShowEnableTessaryAlert(core.session(), nullptr));
}

}  // namespace
