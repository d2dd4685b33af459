// For tests: what another user or the Workspace does to a file, done directly in the store.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Interests.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"

namespace standins {
namespace {

// Null unless the URL leads to a known file of a Workspace; the helpers below test for that before
// they touch the store.
Ref<WorkspaceAsset> FileAt(ostrel::q::QCSession* handle, const char* url) {
  Session* session = As<Session>(handle);
  if (!session || !url) return nullptr;
  const Ref<URL> parsed(URL::Parse(Widen(url)));
  if (!parsed) return nullptr;
  const Ref<Node> node(FindKnownNode(*session, parsed));
  auto* file = dynamic_cast<WorkspaceAsset*>(static_cast<Node*>(node));
  if (!file || !file->IsFile()) return nullptr;
  return file;
}

// The id of a user of the file's Workspace, or 0.
int64_t UserOf(WorkspaceAsset& file, const char* user) {
  ServerNode& server = *file.project().GetServer();
  // The search is limited to the file's Workspace, so a user of the same name in another one does
  // not match.
  Store::Query row = server.store()("SELECT id FROM users WHERE workspace = ? AND name = ?");
  row.Bind(server.id(), Widen(user));
  return row.Step() ? row.Int(0) : 0;
}

}  // namespace

// Replaces whatever lock there is: the old row goes first, then the new one is added. A null or
// empty user adds none, which leaves the file unlocked.
bool SetLockForTests(ostrel::q::QCSession* session, const char* url, const char* user) {
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return false;
  Store& store = file->project().GetServer()->store();
  Store::Transaction transaction(store);
  bool done = store("DELETE FROM locks WHERE asset = ?").Bind(file->id()).Run();
  if (user && *user) {
    const int64_t owner = UserOf(*file, user);
    // An unknown user gives 0, so nothing is inserted, Commit is not reached and the answer is
    // false.
    done = done && owner &&
           store("INSERT INTO locks VALUES (?, ?, ?)")
               .Bind(file->id(), owner, std::time(nullptr))
               .Run();
  }
  done = done && transaction.Commit();
  // The node keeps a record of its own, which is brought up to the store before the change is
  // noted.
  file->Refresh();
  NoteStateChanged(file);
  return done;
}

// Empty for an unlocked file as well as for a URL that leads to no file.
std::string GetLockForTests(ostrel::q::QCSession* session, const char* url) {
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return {};
  file->Refresh();
  return platform::PathFromText(file->record().lock_owner_name);
}

// Leaves the working copy and its replica_version alone, so a copy of the former head falls
// behind. Locks are not looked at.
int32_t AddVersionForTests(ostrel::q::QCSession* session, const char* url, const char* user,
                           std::string_view bytes, const char* comment) {
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return 0;
  const int64_t author = UserOf(*file, user);
  if (!author) return 0;
  Store& store = file->project().GetServer()->store();
  Store::Transaction transaction(store);
  // With versions 1 to 3 the next is 4. For a file without versions max is null, which coalesce
  // turns into 0, so its first is 1.
  Store::Query head = store("SELECT coalesce(max(number), 0) FROM versions WHERE asset = ?");
  head.Bind(file->id());
  // 0 marks a failed query: it stops the insert below, and the caller gets it for any failure.
  const int32_t number = head.Step() ? static_cast<int32_t>(head.Int(0)) + 1 : 0;
  const bool done =
      number &&
      store(
          "INSERT INTO versions (asset, number, bytes, author, comment, created) VALUES (?, ?, ?, "
          "?, ?, ?)")
          .Bind(file->id(), number,
                std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), author,
                Widen(comment), std::time(nullptr))
          .Run() &&
      transaction.Commit();
  file->Refresh();
  NoteStateChanged(file);
  return done ? number : 0;
}

// Reads the store directly, in ascending order, so the node needs no refresh. An empty list can
// also mean that there is no such file.
std::vector<int32_t> GetVersionsForTests(ostrel::q::QCSession* session, const char* url) {
  std::vector<int32_t> numbers;
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return numbers;
  Store::Query rows = file->project().GetServer()->store()(
      "SELECT number FROM versions WHERE asset = ? ORDER BY number");
  rows.Bind(file->id());
  while (rows.Step()) numbers.push_back(static_cast<int32_t>(rows.Int(0)));
  return numbers;
}

// Takes in the versions of every file in the session's store, not just one Workspace's. The query
// sets no order, so callers cannot rely on one.
std::vector<std::string> GetAllVersionBytesForTests(ostrel::q::QCSession* handle) {
  std::vector<std::string> all;
  Session* session = As<Session>(handle);
  if (!session) return all;
  Store::Query rows = session->store("SELECT bytes FROM versions");
  while (rows.Step()) all.push_back(rows.Bytes(0));
  return all;
}

// A missing version and an empty comment both give an empty string.
std::string GetCommentForTests(ostrel::q::QCSession* session, const char* url, int32_t version) {
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return {};
  Store::Query row = file->project().GetServer()->store()(
      "SELECT comment FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file->id(), version);
  return row.Step() ? platform::PathFromText(row.Text(0)) : std::string();
}

std::vector<FileForTests> GetFilesNamedForTests(ostrel::q::QCSession* session, const char* url) {
  std::vector<FileForTests> files;
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return files;
  Store& store = file->project().GetServer()->store();
  // Joins the file with everything of its name in the same folder, itself and files in the trash
  // included. If "a.txt" was deleted and then added again as a new asset, there are two entries,
  // the lower id first, and in_trash tells them apart.
  Store::Query rows = store(
      "SELECT a.id, a.id IN (SELECT asset FROM trash) FROM assets a JOIN assets named ON"
      " named.id = ? AND a.parent = named.parent AND a.name = named.name AND NOT a.is_folder"
      " ORDER BY a.id");
  rows.Bind(file->id());
  while (rows.Step()) {
    // This reference is valid until the next emplace_back, which comes only after the versions are
    // filled in.
    FileForTests& each = files.emplace_back();
    each.in_trash = rows.Int(1) != 0;
    Store::Query versions =
        store("SELECT number, comment, bytes FROM versions WHERE asset = ? ORDER BY number");
    versions.Bind(rows.Int(0));
    while (versions.Step()) {
      each.versions.push_back({.number = static_cast<int32_t>(versions.Int(0)),
                               .comment = platform::PathFromText(versions.Text(1)),
                               .bytes = versions.Bytes(2)});
    }
  }
  return files;
}

// Version 0 takes the working copy away, and then the last argument has no effect. Any other
// version is written to the disk first and recorded after, because the record needs the time that
// the file got.
bool SetWorkingCopyForTests(ostrel::q::QCSession* session, const char* url, int32_t version,
                            bool changed) {
  const Ref<WorkspaceAsset> file = FileAt(session, url);
  if (!file) return false;
  const std::string path = file->ReplicaPath();
  if (path.empty()) return false;
  Store& store = file->project().GetServer()->store();
  std::error_code ignored;
  if (!version) {
    // The error is ignored, so a copy that is already gone does no harm.
    std::filesystem::remove(path, ignored);
    const bool done =
        store("UPDATE assets SET replica_version = NULL, replica_time = NULL WHERE id = ?")
            .Bind(file->id())
            .Run();
    file->Refresh();
    NoteStateChanged(file);
    return done;
  }
  Store::Query row = store("SELECT bytes FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file->id(), version);
  // Without such a version it stops here, before the disk is touched.
  if (!row.Step()) return false;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  {
    // The block closes the stream before stat below, so that the bytes are written out and the
    // modification time is final. If the folders could not be made, the file does not open and
    // good() is false.
    std::ofstream copy(path, std::ios::binary | std::ios::trunc);
    copy << row.Bytes(0);
    if (!copy.good()) return false;
  }
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return false;
  constexpr int64_t kEditedLater = 3600;
  // For a changed copy the recorded time lies an hour before the file's own: a file written at
  // 10000 is recorded as 6400, so it looks edited since. Otherwise the two are equal.
  const int64_t written_at = changed ? status.st_mtime - kEditedLater : status.st_mtime;
  const bool done = store("UPDATE assets SET replica_version = ?, replica_time = ? WHERE id = ?")
                        .Bind(version, written_at, file->id())
                        .Run();
  file->Refresh();
  NoteStateChanged(file);
  return done;
}

}  // namespace standins
