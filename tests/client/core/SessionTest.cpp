#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/core/QClient.h"
#include "client/core/WebAccess.h"
#include "platform/system/Finder.h"
#include "support/TemporaryHome.h"
#include "support/client/StandInCore.h"
#include "tessaryui/standins.h"

namespace ostrel::q {
namespace {

using testing::ElementsAre;

QString Text(const char* text) { return QString::NewString(text); }

// The result tells three cases apart: the stored value, "default" if nothing is stored under the
// key, and "failed" if the call itself reports failure.
std::string Setting(const QSession& session, const char* section, const char* key) {
  QString value = QString::New();
  return session.GetSettingsValue(Text(section), Text(key), value, Text("default"))
             ? value.GetString()
             : "failed";
}

class SessionTest : public testing::Test {
 protected:
  using Handler = std::function<void(const QNotify&)>;

  // The callback is a plain function pointer and can capture nothing, so the handler's address
  // travels as the data pointer and is cast back when a notification arrives.
  void Push(int32_t kind, Handler handler) {
    handlers_.push_back(std::make_unique<Handler>(std::move(handler)));
    const auto callback = [](QCNotify* handle) {
      const QNotify notification(handle);
      (*static_cast<Handler*>(notification.GetData()))(notification);
    };
    session.PushNotifyCallback(callback, handlers_.back().get(), kind);
  }

  test::BoundCore core;
  QSession& session = GlobalSession();

 private:
  // Each handler has its own allocation, so its address stays valid when the vector grows. Popping
  // a callback does not remove the handler here, which lets one pop itself while it is still
  // running.
  std::vector<std::unique_ptr<Handler>> handlers_;
};

TEST_F(SessionTest, SettingsOutliveTheSessionThatStoredThem) {
  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("it's"), Text("old")));
  // The second value replaces the first. Its quote and dashes would end an SQL string if they were
  // pasted into a statement, and its umlaut checks that UTF-8 comes back unchanged.
  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("it's"), Text("größe'); --")));
  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("cleared"), Text("")));

  const test::StandInCore later;
  const QSession other(later.session());
  EXPECT_EQ(Setting(other, "ui", "it's"), "größe'); --");
  // A setting stored as empty is still a setting: it reads as "" and not as the default.
  EXPECT_EQ(Setting(other, "ui", "cleared"), "");
  EXPECT_EQ(Setting(other, "network", "it's"), "default");
}

TEST_F(SessionTest, AHostStoresTheClientsSettingsAsTheFrameworkReadsThem) {
  EXPECT_EQ(StandInSetSetting(core.session(), "ui", "showSystemDialog", "false"), 1);
  EXPECT_EQ(Setting(session, "ui", "showSystemDialog"), "false");
  // A missing value or session is refused with 0, and the stored value stays as it was.
  EXPECT_EQ(StandInSetSetting(core.session(), "ui", "showSystemDialog", nullptr), 0);
  EXPECT_EQ(StandInSetSetting(nullptr, "ui", "showSystemDialog", "true"), 0);
  EXPECT_EQ(Setting(session, "ui", "showSystemDialog"), "false");
}

TEST_F(SessionTest, StoringAnUnchangedSettingWritesNothing) {
  ASSERT_TRUE(session.SetSettingsValue(Text("ui"), Text("size"), Text("12")));
  // SQLite appends changes to this write-ahead log before they reach the database file, so an
  // unchanged size shows that the second store of "12" wrote nothing, while "13" makes it grow.
  const auto log = test::TemporaryHome() / ".local/share/tessary/core.db-wal";
  const auto written = std::filesystem::file_size(log);

  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("size"), Text("12")));
  EXPECT_EQ(std::filesystem::file_size(log), written);
  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("size"), Text("13")));
  EXPECT_GT(std::filesystem::file_size(log), written);
  EXPECT_EQ(Setting(session, "ui", "size"), "13");
}

TEST_F(SessionTest, StoringAnUnchangedSettingWaitsForNoWriter) {
  ASSERT_TRUE(session.SetSettingsValue(Text("ui"), Text("size"), Text("12")));
  sqlite3* writer = nullptr;
  const auto file = test::TemporaryHome() / ".local/share/tessary/core.db";
  ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once and holds it until COMMIT. Storing "12" again can
  // succeed meanwhile only by reading the old value and leaving out the write.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_TRUE(session.SetSettingsValue(Text("ui"), Text("size"), Text("12")));
  sqlite3_exec(writer, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(writer);
}

TEST_F(SessionTest, ADamagedStoreMakesSettingsFail) {
  const auto folder = test::TemporaryHome() / ".local/share/tessary";
  std::filesystem::create_directories(folder);
  // The temporary stream is closed at the end of this statement, so the 500 bytes are in the file
  // before the session turns to it. They lack the header of an SQLite database.
  std::ofstream(folder / "core.db") << std::string(500, 'x');
  EXPECT_FALSE(session.SetSettingsValue(Text("ui"), Text("key"), Text("value")));
  EXPECT_EQ(Setting(session, "ui", "key"), "failed");
}

TEST_F(SessionTest, ANotificationGoesDownTheStackUntilItIsHandled) {
  std::vector<std::string> log;
  Push(kQNotifyProgress, [&](const QNotify&) { log.push_back("bottom"); });
  Push(kQNotifyProgress, [&](const QNotify& notification) {
    const auto progress = CoreObjectCast<QProgress>(notification);
    EXPECT_FALSE(CoreObjectCast<QLoginDialog>(notification));
    log.push_back(progress.GetProgressTitle().GetString() +
                  std::to_string(progress.GetPercentDone()));
    progress.Stop();
    notification.SetHandled();
  });
  Push(kQNotifyLogin, [&](const QNotify&) { log.push_back("login"); });
  // This handler runs first and pops two entries, itself and the login handler. It does not mark
  // the notification as handled, so it goes on to the "Upload40" handler, which does, and "bottom"
  // is never reached.
  Push(kQNotifyProgress, [&](const QNotify&) {
    log.push_back("top");
    session.PopNotifyCallback();
    session.PopNotifyCallback();
  });

  standins::ProgressReport report{.title = u"Upload", .percent_done = 40};
  EXPECT_TRUE(standins::RaiseProgress(core.session(), report));
  EXPECT_THAT(log, ElementsAre("top", "Upload40"));
  EXPECT_TRUE(report.is_stopped);
  // The login handler was popped above and the others are for progress, so nobody handles this
  // one.
  EXPECT_FALSE(standins::RaiseNotification(core.session(), kQNotifyLogin));
}

TEST_F(SessionTest, ALoginIsAskedForUntilItIsRightOrCancelled) {
  const auto log_in = [&] { return StandInLogIn(core.session(), nullptr, "Studio", "ann", "sé"); };
  EXPECT_EQ(log_in(), 0);

  // Passwords are taken from the back: "wrong" is tried first, then "sé".
  std::vector<const char*> passwords = {"sé", "wrong"};
  std::vector<std::string> requests;
  Push(kQNotifyLogin, [&](const QNotify& notification) {
    const auto login = CoreObjectCast<QLoginDialog>(notification);
    requests.push_back(login.GetServerName().GetString() + std::to_string(login.GetRetries()) +
                       login.GetUser().GetString());
    notification.SetHandled();
    // An empty list means that the user gives up. The request is marked as handled before that, so
    // cancelling counts as an answer too.
    if (passwords.empty()) return login.SetCanceled();
    login.SetUser(Text("ann"));
    login.SetPassword(Text(passwords.back()));
    passwords.pop_back();
  });
  EXPECT_EQ(log_in(), 1);
  EXPECT_EQ(log_in(), 0);
  // The first login asks twice, and the second request already carries the name ann. The second
  // login finds no passwords left, is cancelled at its first request, and returns 0.
  EXPECT_THAT(requests, ElementsAre("Studio1", "Studio2ann", "Studio1"));

  passwords = {"typed"};
  QString user = QString::New(), password = QString::New();
  bool persist = false;
  // Here 0 means success, unlike in log_in above. The typed password is handed back to the caller
  // as it is.
  EXPECT_EQ(
      WebAccessUtilsGetAuthentication(session, nullptr, "Proxy", "", "", user, password, persist),
      0);
  EXPECT_EQ(password, Text("typed"));
}

TEST_F(SessionTest, SuppressionIsRestoredAfterAnException) {
  try {
    const UISuppressionScope outer(true);
    { const UISuppressionScope inner(true); }
    // The end of the inner scope must not lift the suppression that the outer one still holds. The
    // throw then destroys the outer scope before the catch block runs.
    EXPECT_TRUE(session.SuppressUIIsEnabled());
    throw QStatus::New();
  } catch (const QStatus&) {
    EXPECT_FALSE(session.SuppressUIIsEnabled());
  }
}

TEST_F(SessionTest, FavouritesAreKeptOnceAndTheirChangesAnnounced) {
  int changes = 0;
  Push(kQNotifyPlacesChanged, [&](const QNotify&) { ++changes; });
  // Each call builds a new favourite, so a duplicate can be known only by its contents.
  const auto favorite_for = [&](const char* path) {
    const QFavorite favorite = QFavorite::New();
    favorite.PrependURITypeBreadCrumb(Text("fs"), session.GetURL(Text(path)));
    return favorite;
  };
  session.AddFavorite(favorite_for("/a/"));
  session.AddFavorite(favorite_for("/b/"));
  EXPECT_FALSE(session.AddFavorite(favorite_for("/a/")));
  session.RemoveFavorite(favorite_for("/a/"));
  // Two additions and one removal make three; the refused duplicate announces nothing.
  EXPECT_EQ(changes, 3);
  ASSERT_EQ(session.GetFavorites().Size(), 1);
  EXPECT_TRUE(session.GetFavorites().GetAt(0).Equals(favorite_for("/b/")));
}

TEST_F(SessionTest, NoWorkspaceIsKnown) {
  QContainer servers;
  servers.Add(Text("stale"));
  EXPECT_TRUE(session.ExploreServers(servers, QFlags::New()).IsSuccess());
  EXPECT_EQ(servers.Size(), 0);

  const QURL url = session.GetURL(Text("http://host/Spring/a.tif"));
  QProject project;
  EXPECT_EQ(session.GetKnownProjectForURL(url, project).GetStatusCode(), 3);
  EXPECT_FALSE(project || session.FindProjectForURL(url));
}

TEST(WebAccessTest, OnlyWebAddressesAreOpened) {
  struct Desktop : platform::FinderService {
    MOCK_METHOD(platform::OSErr, Open, (const std::string&), (override));
    MOCK_METHOD(platform::OSErr, Reveal, (const std::string&), (override));
    MOCK_METHOD(platform::OSErr, MoveToTrash, (const std::string&), (override));
  } desktop;
  platform::SetFinderService(&desktop);
  // Open may be called just once and with this address. If the file address were passed on, the
  // mock would fail the test for a call that does not match.
  EXPECT_CALL(desktop, Open("http://studio:3703/?page=1")).WillOnce(testing::Return(0));

  EXPECT_EQ(WebAccessUtilsGoToURL("http://studio:3703/?page=1"), 0);
  EXPECT_NE(WebAccessUtilsGoToURL("file:///usr/bin/env"), 0);
  EXPECT_NE(WebAccessUtilsGoToURL(nullptr), 0);
  // The service is a local object, so the pointer to it is cleared before it goes out of scope.
  platform::SetFinderService(nullptr);
}

}  // namespace
}  // namespace ostrel::q
