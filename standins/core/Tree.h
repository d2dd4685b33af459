// The Workspaces of the store, served in the process, and what they hold: projects, folders, files
// and versions. The nodes read their rows when they are made and again at each listing, so that
// what another process has changed shows then.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "standins/core/Project.h"
#include "standins/core/Store.h"
#include "standins/core/Wording.h"

namespace standins {

struct Session;
class WorkspaceAsset;

class ServerNode : public Node {
 public:
  using Handle = QCServer*;

  struct Record {
    std::u16string address;
    std::u16string name;
    std::u16string nickname;
    std::u16string location;
    std::u16string version;
    std::u16string guid;
    int32_t origin = 0;
    bool is_local = false;
    bool broadcasts = false;
    bool asks_login = false;
    bool online = true;
    bool visited = false;
    // The kind of server that it is.
    std::u16string provider;
  };

  // Null if the store has no such Workspace.
  static ServerNode* Get(Session& session, int64_t id);
  static ServerNode* ForAddress(Session& session, std::u16string_view address);
  ~ServerNode() override;

  std::string_view CoreType() const override { return "QCServer"; }
  bool IsContainer() const override { return true; }
  URL* GetURL() override { return url_; }
  Node* GetParent() override;
  ServerNode* GetServer() override { return this; }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;

  Session& session() const { return *session_; }
  Store& store() const;
  int64_t id() const { return id_; }
  const Record& record() const { return record_; }
  // Reads the row again. False if it has gone.
  bool Refresh();
  bool IsLoggedIn() const;
  // Whom this computer works as there, or 0. Read again only once the stores have changed: a
  // file's lock is judged by it wherever the file is shown or asked about.
  int64_t CurrentUser() const;
  // Whether a listing may answer: kQStatusCodeSuccess, or why not.
  int32_t CheckAccess(const ListingFlags& flags) const;
  AssetState AccessState() const;

 private:
  ServerNode(Session& session, int64_t id);

  Ref<Session> session_;
  int64_t id_;
  Record record_;
  Ref<URL> url_;
  // The current user, as read while the stores were at that generation.
  mutable int64_t current_user_ = 0;
  mutable uint64_t user_read_in_ = ~uint64_t{0};
};

class WorkspaceProject : public ProjectNode {
 public:
  struct Record {
    std::u16string name;
    std::u16string user_info;
    bool shared = false;
    bool mounted = false;
    std::optional<std::u16string> mount_path;
    bool has_icon = false;
    int64_t created = 0;
  };

  static WorkspaceProject* Get(ServerNode& server, int64_t id);
  // The Workspace's projects by name, each with the record that this one query read.
  static std::vector<Ref<WorkspaceProject>> ListOf(ServerNode& server);
  ~WorkspaceProject() override;

  URL* GetURL() override { return url_; }
  Node* GetParent() override { return server_; }
  ServerNode* GetServer() override { return server_; }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;
  std::string GetIconData() override;

  std::u16string GetName() override { return record_.name; }
  std::u16string GetUserinfo() override { return record_.user_info; }
  bool IsShared() override { return record_.shared; }
  bool IsMounted() override { return record_.mounted; }
  bool GetOnline() override { return server_->record().online; }
  Asset* GetRootFolder() override;
  Node* GetSpecialNode(int32_t number) override;
  Asset* FindAsset(URL* url) override;
  std::u16string ReplicaPathOf(URL* url) override;
  // A file of the working copies that the Workspace does not have yet, in a folder that it has,
  // becomes an asset without versions; an upload gives it its first. Null for anything else.
  Asset* AdoptWorkingCopy(URL* url);

  int64_t id() const { return id_; }
  const Record& record() const { return record_; }
  bool Refresh();
  // The same, but answered from the last read while the stores have not changed since.
  bool RefreshIfChanged();
  // Where the working copies are, ending in "/"; empty while the project is not mounted. Made
  // again only once the record is read again or the stores have changed: every working copy's
  // path starts with it.
  const std::string& ReplicaFolder() const;

 private:
  WorkspaceProject(ServerNode& server, int64_t id);
  // Takes the record from a row of the project columns.
  void TakeRow(const Store::Query& row);

  Ref<ServerNode> server_;
  int64_t id_;
  Record record_;
  Ref<URL> url_;
  // When the record was last read, and whether it was found then.
  uint64_t read_in_ = ~uint64_t{0};
  bool was_found_ = false;
  // The replica folder, as made while the stores were at that generation.
  mutable std::string replica_folder_;
  mutable uint64_t folder_made_in_ = ~uint64_t{0};
};

// A folder or a file of a Workspace project.
class WorkspaceAsset : public Asset {
 public:
  struct Record {
    int64_t parent = 0;
    std::u16string name;
    bool is_folder = false;
    std::u16string mime_type;
    int64_t created = 0;
    bool is_deleted = false;
    // Of the head version; 0 while the file has none.
    int32_t head = 0;
    uint64_t size = 0;
    int64_t modified = 0;
    std::u16string comment;
    std::u16string author;
    // The version that the working copy came from; 0 while there is none.
    int32_t replica_version = 0;
    int64_t replica_time = 0;
    // Who has the file in use, or 0.
    int64_t lock_owner = 0;
    std::u16string lock_owner_name;
    std::u16string lock_owner_display_name;
    int32_t alternates = 0;
    bool is_preferred = false;
  };

  // Null if the store has no such asset in the project.
  static WorkspaceAsset* Get(WorkspaceProject& project, int64_t id);
  // A query of the assets' records: the columns that Gather reads, followed by `rest`, its WHERE
  // and ORDER BY over a (assets), t (trash), l (locks) and al (alternates).
  static std::string QueryOf(std::string_view rest);
  // The assets of the project that such a query finds, in its order, each with the record that
  // it read: a listing costs one query, and a folder of them more only while it is not known.
  static std::vector<Ref<WorkspaceAsset>> Gather(WorkspaceProject& project, Store::Query& rows);
  ~WorkspaceAsset() override;

  std::string_view CoreType() const override { return IsFile() ? "QCFile" : "QCFolder"; }
  Object* SeenAs(std::string_view core_type) override;
  bool IsContainer() const override { return record_.is_folder; }
  bool IsFile() const override { return !record_.is_folder; }
  bool IsDeleted() override { return record_.is_deleted; }
  URL* GetURL() override;
  Node* GetParent() override;
  ProjectNode* GetProject() override { return project_; }
  ServerNode* GetServer() override { return project_->GetServer(); }
  Node* PreflightTargetNode() override { return this; }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;

  bool GetExists(int32_t selector) override;
  std::optional<int64_t> GetCreationDate(int32_t selector) override;
  std::optional<int64_t> GetModificationDate(int32_t selector) override;
  std::string GetThumbnail() override;
  std::u16string GetAssetID(int32_t selector) override;
  std::u16string GetMimeType(int32_t) override { return record_.mime_type; }
  uint64_t GetSize(int32_t selector) override;
  std::string GetXMP() override;
  int32_t GetVersionNumber(int32_t selector) override;

  WorkspaceProject& project() const { return *project_; }
  int64_t id() const { return id_; }
  const Record& record() const { return record_; }
  bool Refresh();
  // The same, but answered from the last read while the stores have not changed since.
  bool RefreshIfChanged();
  // Reads the row again after a rename or a move: the asset and everything below it take their
  // new URLs.
  void Relocated();
  // The working copy's path; for a folder it ends in "/". Empty while the project is unmounted.
  std::string ReplicaPath() const;
  // Whether the working copy was edited since it was written; the copy is looked at each time.
  bool HasLocalChanges();
  AssetState State();
  // Its folders below the project's root and its name: "Spring/Blossom.jpg".
  std::u16string PathInProject() const;
  // The head version's packet, kept by the file.
  const std::string& ReadXMP() { return xmp_ = GetXMP(); }
  void ReleaseData() override {
    Asset::ReleaseData();
    xmp_ = {};
  }
  // Where the last search found the asset: "filename", "keywords" and so on.
  void SetSearchMatch(std::u16string where) { search_match_ = std::move(where); }

  // 0 free, 1 in use by this user, 2 in use by another.
  int32_t LockState() const;
  // 0 synchronised, 1 outdated, 2 local changes, 3 conflicting, 4 deleted, 5 only local.
  int32_t VersionBadge();
  // Of a file in use by another: 0 synchronised, 1 outdated, 2 changed here while in use, 3 both
  // changed.
  int32_t VersionState();
  // What a synchronisation would do with the file now, a QSyncAction.
  int32_t SyncActionNow();
  // The action that the last preflight found; 0 before one.
  int32_t preflighted_action() const { return preflighted_action_; }
  void SetPreflightedAction(int32_t action) { preflighted_action_ = action; }

 private:
  WorkspaceAsset(WorkspaceProject& project, WorkspaceAsset* parent, int64_t id, Record record);
  static bool Read(Store& store, int64_t id, Record& record);
  void TakeRecord(Record record);
  // Appends the path from the project's replica folder down to this asset; false when a name on
  // the way makes no file name.
  bool AppendPathBelowFolder(std::string& path) const;

  Ref<WorkspaceProject> project_;
  Ref<WorkspaceAsset> parent_;
  int64_t id_;
  Record record_;
  // When the record was last taken from the store.
  uint64_t read_in_ = ~uint64_t{0};
  Ref<URL> url_;
  std::u16string search_match_;
  std::string xmp_;
  int32_t preflighted_action_ = 0;
};

class VersionNode : public Asset {
 public:
  using Handle = QCVersion*;

  struct Record {
    uint64_t size = 0;
    int64_t created = 0;
    std::u16string comment;
    std::u16string author;
    std::u16string author_display_name;
  };

  // Null if the file has no such version.
  static VersionNode* Get(WorkspaceAsset& file, int32_t number);
  // The file's versions, newest first, read with one query.
  static std::vector<Ref<VersionNode>> ListOf(WorkspaceAsset& file);
  ~VersionNode() override;

  std::string_view CoreType() const override { return "QCVersion"; }
  bool IsFolder() const override { return false; }
  URL* GetURL() override { return file_->GetURL(); }
  Node* GetParent() override { return file_->GetParent(); }
  ProjectNode* GetProject() override { return file_->GetProject(); }
  ServerNode* GetServer() override { return file_->GetServer(); }
  Node* PreflightTargetNode() override { return this; }
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;

  bool GetExists(int32_t) override { return true; }
  std::optional<int64_t> GetCreationDate(int32_t) override { return record_.created; }
  std::optional<int64_t> GetModificationDate(int32_t) override { return record_.created; }
  std::string GetThumbnail() override;
  std::u16string GetAssetID(int32_t) override;
  std::u16string GetMimeType(int32_t selector) override { return file_->GetMimeType(selector); }
  uint64_t GetSize(int32_t) override { return record_.size; }
  int32_t GetVersionNumber(int32_t) override { return number_; }

  WorkspaceAsset& file() const { return *file_; }
  int32_t number() const { return number_; }
  const Record& record() const { return record_; }

 private:
  VersionNode(WorkspaceAsset& file, int32_t number, Record record);

  Ref<WorkspaceAsset> file_;
  int32_t number_;
  Record record_;
};

// A node that gathers others: 101 the Workspaces that broadcast, and a project's 201, the files
// that this user has in use.
class GatheringNode : public Node {
 public:
  enum class Kind { kBroadcasting, kInUse };

  static GatheringNode* Broadcasting(Session& session);
  static GatheringNode* InUse(WorkspaceProject& project);
  ~GatheringNode() override;

  bool IsContainer() const override { return true; }
  URL* GetURL() override { return url_; }
  Node* GetParent() override { return parent_; }
  ProjectNode* GetProject() override { return parent_ ? parent_->GetProject() : nullptr; }
  ServerNode* GetServer() override { return parent_ ? parent_->GetServer() : nullptr; }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;

 private:
  GatheringNode(Kind kind, Session& session, Node* parent, URL* url);

  Kind kind_;
  Ref<Session> session_;
  Ref<Node> parent_;
  Ref<URL> url_;
};

// The node at a URL: the disk's, the session's, or one of a Workspace that the store has. A
// project and its root folder share a URL; this gives the project.
Node* FindKnownNode(Session& session, URL* url);
// The project that the URL lies in, whether or not it has an asset there.
ProjectNode* FindProjectOf(Session& session, URL* url);
// The project and the asset at a URL; the asset of a project's URL is its root folder.
bool FindProjectAsset(Session& session, URL* url, ProjectNode*& project, Asset*& asset);
// The mounted project whose working copies lie around an absolute path, else the desktop's; null
// for a relative path.
ProjectNode* ProjectForReplicaPath(Session& session, std::u16string_view path);
// The URL in its project of the working copy at an absolute path, or the path's own.
URL* URLForReplica(Session& session, std::u16string_view path);

}  // namespace standins
