// For benchmarks: a Workspace folder of many files, their working copies, and many favourites,
// each made in one transaction.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Interests.h"
#include "standins/core/Pictures.h"
#include "standins/core/Places.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"

namespace standins {
namespace {

// Enough for the first screen of any window; the rest have no picture yet.
constexpr int32_t kFilesWithThumbnails = 1000;

// The folder under which the new one goes: a folder of a Workspace project, or a project itself.
Ref<WorkspaceAsset> ParentFolderAt(ostrel::q::QCSession* handle, const char* url) {
  // Only a node the session already knows is found by its URL. A project stands for its root
  // folder; a file, a node outside a Workspace project, or a missing argument gives null, which
  // the callers answer with 0 or false.
  Session* session = As<Session>(handle);
  if (!session || !url) return nullptr;
  const Ref<URL> parsed(URL::Parse(Widen(url)));
  if (!parsed) return nullptr;
  const Ref<Node> node(FindKnownNode(*session, parsed));
  if (auto* project = dynamic_cast<WorkspaceProject*>(static_cast<Node*>(node))) {
    return dynamic_cast<WorkspaceAsset*>(project->GetRootFolder());
  }
  auto* folder = dynamic_cast<WorkspaceAsset*>(static_cast<Node*>(node));
  return folder && folder->IsFolder() ? folder : nullptr;
}

}  // namespace

// Answers the count once all is committed, and 0 when the parent isn't found, an argument is bad
// or a statement fails.
int32_t AddBenchFolderForTests(ostrel::q::QCSession* session, const char* parent_url,
                               const char* name, int32_t count) {
  const Ref<WorkspaceAsset> parent = ParentFolderAt(session, parent_url);
  if (!parent || !name || count < 0) return 0;
  // Drawn once, and its thumbnail is shared by the rows that get one. It has to live until the
  // insert has run, because the span bound below points into it.
  const Picture picture = DrawPicture(1, "", 160, 120);
  Store& store = parent->project().GetServer()->store();
  const int64_t now = std::time(nullptr);
  Store::Transaction transaction(store);
  if (!store(
           "INSERT INTO assets (project, parent, name, is_folder, created) VALUES (?, ?, ?, 1, ?)")
           .Bind(parent->project().id(), parent->id(), Widen(name), now)
           .Run()) {
    return 0;
  }
  // Must be read before the next insert, which would replace it with the id of a file.
  const int64_t folder = store.LastInsertID();
  // The recursive query counts from 1 to count, making one file per number. Six padded digits make
  // name order the same as number order, so the row number picks the lowest ones: of 2500 files,
  // 000001 to 001000 get the thumbnail and 001001 to 002500 get NULL, as the CASE has no ELSE.
  const bool done =
      store(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
          " INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
          " SELECT ?, ?, printf('Picture %06d.jpg', i), 0, 'image/jpeg', ? FROM n")
          .Bind(count, parent->project().id(), folder, now)
          .Run() &&
      store(
          "INSERT INTO versions (asset, number, bytes, comment, created, thumbnail)"
          " SELECT id, 1, x'', 'Made for the bench', ?,"
          " CASE WHEN row_number() OVER (ORDER BY name) <= ? THEN ? END"
          " FROM assets WHERE parent = ?")
          .Bind(now, kFilesWithThumbnails,
                std::span(reinterpret_cast<const uint8_t*>(picture.thumbnail.data()),
                          picture.thumbnail.size()),
                folder)
          .Run() &&
      transaction.Commit();
  if (!done) return 0;
  // Told after the commit, when a new listing of the parent can find the folder.
  NoteChildrenChanged(parent);
  return count;
}

// Writes an empty working copy for each file of the folder and makes the files alternate between
// two states: in use by the user, with an unchanged copy, and not in use, with a copy that looks
// edited. Needs a folder that has a replica path and a user of the same Workspace.
int32_t AddBenchWorkingCopiesForTests(ostrel::q::QCSession* session, const char* folder_url,
                                      const char* user) {
  const Ref<WorkspaceAsset> folder = ParentFolderAt(session, folder_url);
  if (!folder || !user || folder->ReplicaPath().empty()) return 0;
  ServerNode& server = *folder->project().GetServer();
  Store& store = server.store();
  Store::Query who = store("SELECT id FROM users WHERE workspace = ? AND name = ?");
  who.Bind(server.id(), Widen(user));
  // 0 stands for a name that the Workspace doesn't have, and nothing is written then.
  const int64_t owner = who.Step() ? who.Int(0) : 0;
  if (!owner) return 0;
  std::vector<Ref<Node>> children;
  if (folder->Explore({.from_known = true}, children) != kQStatusCodeSuccess) return 0;
  std::error_code ignored;
  // An error needn't be handled here: without the directory no file can be created, and the stat
  // below then fails and ends the call.
  std::filesystem::create_directories(folder->ReplicaPath(), ignored);
  const int64_t now = std::time(nullptr);
  constexpr int64_t kEditedLater = 3600;
  int32_t count = 0;
  Store::Transaction transaction(store);
  for (Node* child : children) {
    auto* file = dynamic_cast<WorkspaceAsset*>(child);
    // Skipped before the counter moves, so that subfolders don't disturb the alternation of the
    // files.
    if (!file || !file->IsFile()) continue;
    const std::string path = file->ReplicaPath();
    // The temporary stream creates or empties the file and closes it at the end of the statement,
    // so the stat that follows sees the finished file and its final time.
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    struct stat status;
    if (path.empty() || stat(path.c_str(), &status) != 0) return 0;
    // The files not in use were edited since their copy was written.
    const int64_t written_at = status.st_mtime - (count % 2 == 0 ? 0 : kEditedLater);
    // The stored time is compared with the file's own. With a modification time of 10000, the
    // first file stores 10000 and gets a lock, the second stores 6400 and gets none, the third is
    // like the first. The lock replaces one that is there, so a file already in use doesn't make
    // the insert fail.
    if (!store("UPDATE assets SET replica_version = 1, replica_time = ? WHERE id = ?")
             .Bind(written_at, file->id())
             .Run() ||
        (count % 2 == 0 && !store("INSERT OR REPLACE INTO locks VALUES (?, ?, ?)")
                                .Bind(file->id(), owner, now)
                                .Run())) {
      return 0;
    }
    ++count;
  }
  // Only the rows belong to the transaction; the files on disk are written directly and remain
  // whatever happens to it.
  if (!transaction.Commit()) return 0;
  NoteChildrenChanged(folder);
  return count;
}

// Makes one file with a long history, where AddBenchFolderForTests makes many files with one
// version each.
int32_t AddBenchVersionsForTests(ostrel::q::QCSession* session, const char* parent_url,
                                 const char* name, int32_t count) {
  const Ref<WorkspaceAsset> parent = ParentFolderAt(session, parent_url);
  // At least one version is required, because the recursive query below always yields its first
  // row.
  if (!parent || !name || count < 1) return 0;
  // So small that its whole JPEG serves as the thumbnail of every version.
  const Picture picture = DrawPicture(2, "", 8, 8);
  Store& store = parent->project().GetServer()->store();
  const int64_t now = std::time(nullptr);
  Store::Transaction transaction(store);
  if (!store("INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
             " VALUES (?, ?, ?, 0, 'image/jpeg', ?)")
           .Bind(parent->project().id(), parent->id(), Widen(name), now)
           .Run()) {
    return 0;
  }
  const int64_t file = store.LastInsertID();
  // Version i is dated now - count + i, one second apart, so the newest is dated now and none lies
  // in the future. With count 3 and now 1000 the times are 998, 999 and 1000.
  const bool done =
      store(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
          " INSERT INTO versions (asset, number, bytes, comment, created, thumbnail)"
          " SELECT ?, i, x'', printf('Version %d for the bench', i), ? + i, ? FROM n")
          .Bind(
              count, file, now - count,
              std::span(reinterpret_cast<const uint8_t*>(picture.jpeg.data()), picture.jpeg.size()))
          .Run() &&
      transaction.Commit();
  if (!done) return 0;
  NoteChildrenChanged(parent);
  return count;
}

bool AddFileForTests(ostrel::q::QCSession* session, const char* folder_url, const char* name) {
  const Ref<WorkspaceAsset> folder = ParentFolderAt(session, folder_url);
  if (!folder || !name) return false;
  Store& store = folder->project().GetServer()->store();
  const int64_t now = std::time(nullptr);
  Store::Transaction transaction(store);
  // The chain of && fixes the order: LastInsertID is evaluated only after the first insert has
  // run, so it is the new file's id. The single version has no content and is given no thumbnail.
  const bool done =
      store(
          "INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
          " VALUES (?, ?, ?, 0, 'image/jpeg', ?)")
          .Bind(folder->project().id(), folder->id(), Widen(name), now)
          .Run() &&
      store(
          "INSERT INTO versions (asset, number, bytes, comment, created) VALUES (?, 1, x'', '', ?)")
          .Bind(store.LastInsertID(), now)
          .Run() &&
      transaction.Commit();
  if (done) NoteChildrenChanged(folder);
  return done;
}

int32_t AddBenchFavoritesForTests(ostrel::q::QCSession* handle, const char* folder, int32_t count) {
  Session* session = As<Session>(handle);
  if (!session || !folder || count < 0) return 0;
  // Loaded before anything is appended, so the new favourites follow the present ones and the save
  // below is given both.
  session->LoadFavoritesOnce();
  const std::u16string kDiskURIType = u"fs";
  // 32 spare bytes are enough for any count: "/Folder " takes 8, the largest int32_t has 10 digits
  // and the terminator takes 1, 19 in all.
  std::vector<char> path(std::strlen(folder) + 32);
  for (int32_t i = 1; i <= count; ++i) {
    // The paths are only named, not created on disk. The buffer is reused for each one.
    std::snprintf(path.data(), path.size(), "%s/Folder %06d", folder, i);
    Ref<Favorite> favorite(new Favorite);
    favorite->uri_type = kDiskURIType;
    favorite->trail.emplace_back(URL::ForLocalPath(path.data(), true));
    session->favorites.push_back(favorite);
  }
  return SaveFavorites(*session, session->favorites) ? count : 0;
}

}  // namespace standins
