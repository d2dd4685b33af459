/*
 * Turns the rows of the store into the nodes of a tree (Workspaces, projects, folders and files,
 * versions) and leads from a URL to the node that it names. A node is kept in a table for the
 * whole process under its owner and id, so that asking twice gives the same object while it lives.
 * It holds a record copied from its row: Refresh reads that again, and Store::Generation tells
 * when what was derived from it may be out of date. A URL is followed from the top, its address to
 * a Workspace, its first name to a project, and the rest folder by folder from the project's root.
 * Paths of working copies are built from the same names, below the folder where the project is
 * mounted.
 */
#include "standins/core/Tree.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/system/Files.h"
#include "platform/system/Global.h"
#include "standins/Bookkeeping.h"
#include "standins/core/Accounts.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Wording.h"

namespace standins {
namespace {

using platform::PathFromText;
using platform::TextFromPath;

// A component of a working-copy path: a name may hold no "/". Empty for a name that would lead
// elsewhere, so that neither a name in a Workspace nor a URL reaches outside the project's folder.
std::string PathComponent(std::u16string_view name) {
  // The dot names are compared whole, so "..a" passes. An empty name gives an empty component too,
  // and callers take an empty component to mean that there is no path at all.
  std::string component = PathFromText(name);
  if (component == "." || component == "..") return {};
  // A name such as "A/B" becomes "A:B". Left as it is, the slash would split one name into a
  // folder and a file within it.
  std::replace(component.begin(), component.end(), '/', ':');
  return component;
}

// What stat tells of a file on disk. The values that it starts with stand for no file.
struct FileTimes {
  bool exists = false;
  int64_t modified = 0;
  uint64_t size = 0;
};

// Looks at the file's entry without opening it. An empty path, which is what an asset without a
// place on disk has, counts as no file, as does a stat that fails. The time is in whole seconds,
// as from ModifiedTimeOf, whose result is stored as replica_time: the two are compared for
// equality, so they must keep the same precision.
FileTimes ReadFile(const std::string& path) {
  struct stat status;
  if (path.empty() || stat(path.c_str(), &status) != 0) return {};
  return {true, status.st_mtime, static_cast<uint64_t>(status.st_size)};
}

// The columns of an asset that its record holds, after its id.
constexpr const char* kAssetColumns = R"sql(
SELECT a.id, a.parent, a.name, a.is_folder, a.mime_type, a.created, t.asset IS NOT NULL,
  v.number, length(v.bytes), v.created, v.comment, coalesce(u.display_name, ''),
  a.replica_version, a.replica_time, l.owner, lu.name, lu.display_name,
  (SELECT count(*) FROM alternates x WHERE x.grouping = al.grouping), al.preferred
FROM assets a
LEFT JOIN trash t ON t.asset = a.id
LEFT JOIN versions v ON v.asset = a.id
  AND v.number = (SELECT max(number) FROM versions w WHERE w.asset = a.id)
LEFT JOIN users u ON u.id = v.author
LEFT JOIN locks l ON l.asset = a.id
LEFT JOIN users lu ON lu.id = l.owner
LEFT JOIN alternates al ON al.asset = a.id
)sql";

// A statement of the columns followed by the rest: its WHERE and ORDER BY.
std::string Statement(const char* columns, std::string_view rest) {
  // Nothing is put between the two parts, so one of them must bring the space. The columns of an
  // asset end with a line break, while those of projects and versions do not, which is why the
  // text that follows those starts with a blank.
  std::string statement = columns;
  statement += rest;
  return statement;
}

// Of one asset by its id, or of the assets in a folder.
constexpr std::string_view kByIdOrFolder =
    "WHERE a.id = ?1 OR a.parent = ?2 ORDER BY a.is_folder DESC, a.name";

// Reads by position, so the numbers here must follow the order of kAssetColumns, and a column put
// in the middle there moves all those after it. A root folder has a null parent, and the code that
// uses the record takes a parent of 0 for none, so it counts on Int giving 0 for null.
WorkspaceAsset::Record RecordOf(const Store::Query& row) {
  WorkspaceAsset::Record record;
  record.parent = row.Int(1);
  record.name = row.Text(2);
  record.is_folder = row.Int(3);
  record.mime_type = row.Text(4);
  record.created = row.Int(5);
  record.is_deleted = row.Int(6);
  // The join takes the version with the highest number, so this is the current version. An asset
  // without versions has 0 here, which the rest of the code reads as "nothing checked in".
  record.head = static_cast<int32_t>(row.Int(7));
  record.size = row.Int(8);
  // The time of the head version. Where the join found no version, the date of creation stands in
  // for it.
  record.modified = row.IsNull(9) ? record.created : row.Int(9);
  record.comment = row.Text(10);
  record.author = row.Text(11);
  record.replica_version = static_cast<int32_t>(row.Int(12));
  record.replica_time = row.Int(13);
  record.lock_owner = row.Int(14);
  record.lock_owner_name = row.Text(15);
  record.lock_owner_display_name = row.Text(16);
  record.alternates = static_cast<int32_t>(row.Int(17));
  record.is_preferred = row.Int(18);
  return record;
}

using SessionKey = std::pair<const Session*, int64_t>;

// The session is part of the key, so a Workspace opened in two sessions has two nodes. The table's
// entries are plain pointers and keep no node alive, here as in the tables below.
NodeTable<SessionKey, ServerNode>& Servers() {
  return platform::Global<NodeTable<SessionKey, ServerNode>, platform::kKeptForEver>();
}

NodeTable<std::pair<const ServerNode*, int64_t>, WorkspaceProject>& Projects() {
  return platform::Global<NodeTable<std::pair<const ServerNode*, int64_t>, WorkspaceProject>,
                          platform::kKeptForEver>();
}

// Relocated also walks this table, to reach the known assets below one that has moved.
NodeTable<std::pair<const WorkspaceProject*, int64_t>, WorkspaceAsset>& Assets() {
  return platform::Global<NodeTable<std::pair<const WorkspaceProject*, int64_t>, WorkspaceAsset>,
                          platform::kKeptForEver>();
}

NodeTable<std::pair<const WorkspaceAsset*, int32_t>, VersionNode>& Versions() {
  return platform::Global<NodeTable<std::pair<const WorkspaceAsset*, int32_t>, VersionNode>,
                          platform::kKeptForEver>();
}

// The key is the URL object and not its text: a node is found again only with the very URL object
// that it was made with.
NodeTable<const URL*, GatheringNode>& Gatherings() {
  return platform::Global<NodeTable<const URL*, GatheringNode>, platform::kKeptForEver>();
}

// The ids that addresses and project names had when they were last looked up, 0 for none, kept
// while the stores have not changed: a URL is looked up for every file that the client shows.
struct KnownIds {
  // The value of Store::Generation when the maps were last emptied. One number serves both, so
  // they are emptied together.
  uint64_t generation = 0;
  std::map<std::pair<const Store*, std::u16string>, int64_t> workspaces;
  // The Workspace's id is in the key because two Workspaces may each have a project of the same
  // name.
  std::map<std::tuple<const Store*, int64_t, std::u16string>, int64_t> projects;
};

// Empties the maps once the generation has moved on, then returns them. Go through this for each
// lookup and do not keep the reference as a way to valid ids: after a write to the store, a kept 0
// may stand for a project that exists by now.
KnownIds& CurrentIds() {
  KnownIds& known = platform::Global<KnownIds, platform::kKeptForEver>();
  if (known.generation != Store::Generation()) {
    known = {};
    known.generation = Store::Generation();
  }
  return known;
}

int64_t WorkspaceIdOf(Session& session, std::u16string_view address) {
  auto& known = CurrentIds().workspaces;
  // The key owns a copy of the address, since the entry outlives the view that was passed in.
  const auto key = std::pair<const Store*, std::u16string>(&session.store, address);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  Store::Query row = session.store("SELECT id FROM workspaces WHERE address = ?");
  row.Bind(address);
  // A miss is kept as well. An address that no Workspace has would otherwise cost a query for each
  // file shown with such a URL.
  const int64_t id = row.Step() ? row.Int(0) : 0;
  known[key] = id;
  return id;
}

// Works as WorkspaceIdOf does, one level down. The name has to match the stored one as SQLite
// compares text, and 0 again stands for no such project.
int64_t ProjectIdOf(Session& session, int64_t workspace, std::u16string_view name) {
  auto& known = CurrentIds().projects;
  const auto key =
      std::tuple<const Store*, int64_t, std::u16string>(&session.store, workspace, name);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  Store::Query row = session.store("SELECT id FROM projects WHERE workspace = ? AND name = ?");
  row.Bind(workspace, name);
  const int64_t id = row.Step() ? row.Int(0) : 0;
  known[key] = id;
  return id;
}

}  // namespace

// Workspaces

ServerNode::ServerNode(Session& session, int64_t id) : session_(&session), id_(id) {}

// A known node comes back as it is, without a look at the store. A new one enters the table after
// Refresh has succeeded, so an id without a row, or with an address that does not parse, leaves no
// entry behind. The test with contains comes first because indexing the map would insert a null
// entry for an unknown id.
ServerNode* ServerNode::Get(Session& session, int64_t id) {
  ServerNode* known =
      Servers().nodes.contains({&session, id}) ? Servers().nodes[{&session, id}] : nullptr;
  if (known) return known;
  Ref<ServerNode> server(new ServerNode(session, id));
  if (!server->Refresh()) return nullptr;
  Servers().nodes[{&session, id}] = server;
  return std::move(server).Lend();
}

ServerNode* ServerNode::ForAddress(Session& session, std::u16string_view address) {
  const int64_t id = WorkspaceIdOf(session, address);
  return id != 0 ? Get(session, id) : nullptr;
}

// The table holds a plain pointer, so the node must take itself out, or the next Get would give
// out an object that is gone. The other kinds of node do the same.
ServerNode::~ServerNode() { Servers().Forget({session_, id_}, this); }

Store& ServerNode::store() const { return session_->store; }

// Fails if the row is gone, and then the record keeps its old values, or if the address is no URL.
// The designated values follow the order of the columns in the SELECT.
bool ServerNode::Refresh() {
  Store::Query row = store()(
      "SELECT address, name, nickname, location, version, guid, origin, is_local, broadcasts,"
      " asks_login, online, visited, provider FROM workspaces WHERE id = ?");
  row.Bind(id_);
  if (!row.Step()) return false;
  record_ = {.address = row.Text(0),
             .name = row.Text(1),
             .nickname = row.Text(2),
             .location = row.Text(3),
             .version = row.Text(4),
             .guid = row.Text(5),
             .origin = static_cast<int32_t>(row.Int(6)),
             .is_local = row.Int(7) != 0,
             .broadcasts = row.Int(8) != 0,
             .asks_login = row.Int(9) != 0,
             .online = row.Int(10) != 0,
             .visited = row.Int(11) != 0,
             .provider = row.Text(12)};
  // Parsed once and kept for the node's life. The URLs of projects, and through them those of
  // assets, are made as children of this one.
  if (!url_) url_ = URL::Parse(record_.address);
  return url_ != nullptr;
}

Node* ServerNode::GetParent() { return session_; }

// A Workspace that asks for no login counts as logged in. The namespace must be spelled out, since
// the member's own name hides the free function.
bool ServerNode::IsLoggedIn() const {
  return !record_.asks_login || standins::IsLoggedIn(*session_, id_);
}

// The user who is logged in to this Workspace, or 0 for nobody. The answer is kept for one
// generation of the store, because State asks for it for locked files, one by one.
int64_t ServerNode::CurrentUser() const {
  // A login or a logout writes to the store.
  if (user_read_in_ == Store::Generation()) return current_user_;
  Store::Query row = store()("SELECT user FROM logins WHERE workspace = ?");
  row.Bind(id_);
  current_user_ = row.Step() ? row.Int(0) : 0;
  user_read_in_ = Store::Generation();
  return current_user_;
}

// Offline and not logged in give the same code. A listing from what is already known passes
// without either test. Callers write "if (code = ...) return code", so success has to be zero.
int32_t ServerNode::CheckAccess(const ListingFlags& flags) const {
  if (flags.from_known) return kQStatusCodeSuccess;
  return record_.online && IsLoggedIn() ? kQStatusCodeSuccess : kQStatusCodeNetworkFailure;
}

// Offline is tested first, so a Workspace that is both offline and not logged in is unavailable.
// The texts and icons below ask in the same order, which keeps them in agreement.
AssetState ServerNode::AccessState() const {
  if (!record_.online) return AssetState::kUnavailable;
  return IsLoggedIn() ? AssetState::kSynchronized : AssetState::kNotLoggedIn;
}

// The record is read again before access is checked, since CheckAccess goes by its online and
// asks_login. The list is emptied first, so a failure hands back no children from an earlier call.
int32_t ServerNode::Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  children.clear();
  if (!Refresh()) return kQStatusCodeNoSuchResource;
  if (const int32_t code = CheckAccess(flags)) return code;
  for (WorkspaceProject* project : WorkspaceProject::ListOf(*this)) children.emplace_back(project);
  return kQStatusCodeSuccess;
}

std::optional<std::u16string> ServerNode::GetProperty(int32_t property, Node*) {
  // A nickname takes the place of the name wherever the Workspace is shown, except under
  // kPropertyWorkspace, which gives the name itself.
  const std::u16string& shown = record_.nickname.empty() ? record_.name : record_.nickname;
  switch (property) {
    case kPropertyName:
    case kPropertyDisplayName:
      return shown;
    case kPropertyState:
      if (!record_.online) return Worded(u"Offline");
      return Worded(IsLoggedIn() ? u"Online" : u"Not Logged In");
    case kPropertyKind:
      return Worded(record_.is_local ? u"Local Workspace" : u"Workspace");
    case kPropertyLocation:
      return record_.location;
    case kPropertyHelpText:
      return shown + u"\n" + record_.address;
    case kPropertyWorkspace:
      return record_.name;
    case kPropertyCreated: {
      // The date of creation is not part of the record, so it is read when asked for.
      Store::Query row = store()("SELECT created FROM workspaces WHERE id = ?");
      row.Bind(id_);
      if (!row.Step()) return std::nullopt;
      return DateText(row.Int(0));
    }
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> ServerNode::GetPropertyIcon(int32_t property) {
  if (property == kPropertyState) {
    if (!record_.online) return kBadgeOffline;
    return IsLoggedIn() ? kBadgeOnline : kBadgeNotLoggedIn;
  }
  if (property != kPropertyDisplayName) return std::nullopt;
  if (!record_.online) return kIconWorkspaceOffline;
  if (!IsLoggedIn()) return kIconWorkspaceNotLoggedIn;
  return record_.is_local ? kIconLocalWorkspace : kIconWorkspace;
}

// Projects

WorkspaceProject::WorkspaceProject(ServerNode& server, int64_t id) : server_(&server), id_(id) {}

// Gives a known project without reading it again, so a caller that needs current values must
// refresh it. A new one is read first, and Refresh also compares the Workspace: the id of another
// Workspace's project gives null, and nothing enters the table.
WorkspaceProject* WorkspaceProject::Get(ServerNode& server, int64_t id) {
  auto& table = Projects().nodes;
  if (const auto found = table.find({&server, id}); found != table.end()) return found->second;
  Ref<WorkspaceProject> project(new WorkspaceProject(server, id));
  if (!project->Refresh()) return nullptr;
  table[{&server, id}] = project;
  return std::move(project).Lend();
}

WorkspaceProject::~WorkspaceProject() { Projects().Forget({server_, id_}, this); }

namespace {

// The columns of a project that its record holds, after its id.
constexpr const char* kProjectColumns =
    "SELECT id, name, user_info, shared, mounted, mount_path, icon IS NOT NULL, created"
    " FROM projects";

}  // namespace

// Reads the whole list with one statement, and brings projects that are known already up to date
// from the same rows. Their nodes stay the same objects, so what clients hold shows the new
// values.
std::vector<Ref<WorkspaceProject>> WorkspaceProject::ListOf(ServerNode& server) {
  std::vector<Ref<WorkspaceProject>> found;
  Store::Query rows =
      server.store()(Statement(kProjectColumns, " WHERE workspace = ? ORDER BY name").c_str());
  rows.Bind(server.id());
  auto& table = Projects().nodes;
  while (rows.Step()) {
    const int64_t id = rows.Int(0);
    // Indexing makes a null entry for a new id, and the next line fills it. It must not stay null,
    // because Get would return it as a project that it had found.
    WorkspaceProject*& known = table[{&server, id}];
    if (!known) known = new WorkspaceProject(server, id);
    known->TakeRow(rows);
    found.emplace_back(known);
  }
  return found;
}

// A missing row is remembered too: the generation is noted with was_found_ false, so that
// RefreshIfChanged does not ask again until the store changes. The record keeps its last values.
bool WorkspaceProject::Refresh() {
  Store::Query row =
      server_->store()(Statement(kProjectColumns, " WHERE id = ? AND workspace = ?").c_str());
  row.Bind(id_, server_->id());
  if (row.Step()) {
    TakeRow(row);
    return true;
  }
  read_in_ = Store::Generation();
  // A mark for "not made", which no generation is expected to reach. The generation counts this
  // process's writes, while another process may have changed the row, so a fresh read must discard
  // the folder even if the generation is the same.
  folder_made_in_ = ~uint64_t{0};
  was_found_ = false;
  return false;
}

// The one place where a row becomes the record, for ListOf and Refresh alike. The numbers follow
// kProjectColumns, with the id at 0.
void WorkspaceProject::TakeRow(const Store::Query& row) {
  read_in_ = Store::Generation();
  folder_made_in_ = ~uint64_t{0};
  was_found_ = true;
  record_ = {.name = row.Text(1),
             .user_info = row.Text(2),
             .shared = row.Int(3) != 0,
             .mounted = row.Int(4) != 0,
             .mount_path = row.IsNull(5) ? std::nullopt : std::optional(row.Text(5)),
             .has_icon = row.Int(6) != 0,
             .created = row.Int(7)};
  // Made anew from the name just read, so that a renamed project has its new URL at once. The
  // second argument marks it as a folder, as WorkspaceAsset::GetURL does with is_folder.
  url_ = server_->GetURL()->Child(record_.name, true);
}

// Repeats the outcome of the last read while the generation stands still, whether the row was
// there or not.
bool WorkspaceProject::RefreshIfChanged() {
  return read_in_ == Store::Generation() ? was_found_ : Refresh();
}

// The root is the project's one asset without a parent. It is an asset so that the contents can
// all be stored alike, but it takes the project's name and URL and is left out of the tree that
// clients walk.
Asset* WorkspaceProject::GetRootFolder() {
  Store::Query row = server_->store()("SELECT id FROM assets WHERE project = ? AND parent IS NULL");
  row.Bind(id_);
  return row.Step() ? WorkspaceAsset::Get(*this, row.Int(0)) : nullptr;
}

Node* WorkspaceProject::GetSpecialNode(int32_t number) {
  constexpr int32_t kInUse = 201;
  return number == kInUse ? GatheringNode::InUse(*this) : nullptr;
}

// Lists the root folder's children as the project's own, so the root itself does not appear as a
// level between them. A project without a root row fails as missing rather than looking empty.
int32_t WorkspaceProject::Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  children.clear();
  if (!Refresh()) return kQStatusCodeNoSuchResource;
  if (const int32_t code = server_->CheckAccess(flags)) return code;
  const Ref<Asset> root(GetRootFolder());
  return root ? root->Explore(flags, children) : kQStatusCodeNoSuchResource;
}

std::optional<std::u16string> WorkspaceProject::GetProperty(int32_t property, Node*) {
  switch (property) {
    case kPropertyName:
    case kPropertyDisplayName:
    case kPropertyProject:
      return record_.name;
    case kPropertyState:
      if (!server_->record().online) return Worded(u"Offline");
      if (!server_->IsLoggedIn()) return Worded(u"Not Logged In");
      return Worded(record_.shared ? u"Shared" : u"Online");
    case kPropertyKind:
      return Worded(record_.shared ? u"Shared Project" : u"Project");
    case kPropertyLocation:
    case kPropertyWorkspace:
      // This gives the Workspace as it is shown, with its nickname if it has one.
      return server_->GetProperty(kPropertyDisplayName, nullptr);
    case kPropertyHelpText:
      return record_.user_info.empty() ? record_.name : record_.name + u"\n" + record_.user_info;
    case kPropertyCreated:
      return DateText(record_.created);
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> WorkspaceProject::GetPropertyIcon(int32_t property) {
  if (property == kPropertyState) {
    if (!server_->record().online) return kBadgeOffline;
    if (!server_->IsLoggedIn()) return kBadgeNotLoggedIn;
    return record_.shared ? kBadgeShared : kBadgeOnline;
  }
  if (property != kPropertyDisplayName) return std::nullopt;
  // Being unmounted outranks being shared: a shared project that is not mounted has the icon for
  // unmounted ones.
  if (!record_.mounted) return kIconUnmountedProject;
  return record_.shared ? kIconSharedProject : kIconProject;
}

// The record holds merely whether there is an icon. The bytes are read when asked for, and a
// project without one costs no query.
std::string WorkspaceProject::GetIconData() {
  if (!record_.has_icon) return {};
  Store::Query row = server_->store()("SELECT icon FROM projects WHERE id = ?");
  row.Bind(id_);
  return row.Step() ? row.Bytes(0) : std::string();
}

// The folder of the working copies, ending in "/", or empty if there is none: the project is not
// mounted, or it has no path of its own and a name that cannot be a component. Workspace "Ads"
// with project "Spring/Fall" gives "Workspaces/Ads/Spring:Fall/" in the data folder. The reference
// is to the kept string, which a later call may rewrite, so copy it to keep it.
const std::string& WorkspaceProject::ReplicaFolder() const {
  // What it is made of, the project's and its Workspace's records, changes with a write to the
  // store, and the data folder with a new session.
  if (folder_made_in_ == Store::Generation()) return replica_folder_;
  // Noted before the early returns, so that an empty answer is kept as well.
  folder_made_in_ = Store::Generation();
  replica_folder_.clear();
  if (!record_.mounted) return replica_folder_;
  const std::string workspace = PathComponent(server_->record().name);
  const std::string project = PathComponent(record_.name);
  // The names matter just where no path was chosen for the mount. With one, even a project named
  // ".." has a folder.
  if (!record_.mount_path && (workspace.empty() || project.empty())) return replica_folder_;
  replica_folder_ = record_.mount_path
                        ? PathFromText(*record_.mount_path)
                        : (CoreDataFolder() / "Workspaces" / workspace / project).native();
  // The callers append names directly, so without the slash a file's name would run into the
  // folder's.
  if (!replica_folder_.ends_with('/')) replica_folder_ += '/';
  return replica_folder_;
}

// Follows the path one name at a time from the root folder. With "Art/Logo.png" left after the
// project, the first turn looks for "Art" in the root and the second for "Logo.png" in that. An
// empty rest gives the root itself, and empty names, as from "Art//Logo.png" or a slash at the
// end, are passed over. The first name that is not found ends the walk with null.
Asset* WorkspaceProject::FindAsset(URL* url) {
  if (!url || url->GetRoot() != server_->record().address) return nullptr;
  const auto [project_name, rest] = url->SplitFirst();
  if (project_name != record_.name) return nullptr;
  Ref<Asset> asset(GetRootFolder());
  std::u16string_view path = rest;
  while (asset && !path.empty()) {
    const size_t end = std::min(path.find(u'/'), path.size());
    const std::u16string_view name = path.substr(0, end);
    // The last name has no slash after it, so end + 1 would be past the end, where remove_prefix
    // has no defined result.
    path.remove_prefix(std::min(end + 1, path.size()));
    if (name.empty()) continue;
    // Of two assets of a name, the one outside the trash.
    Store::Query row = server_->store()(
        "SELECT id FROM assets WHERE parent = ? AND name = ?"
        " ORDER BY id IN (SELECT asset FROM trash), id LIMIT 1");
    row.Bind(static_cast<WorkspaceAsset*>(static_cast<Asset*>(asset))->id(), name);
    asset = row.Step() ? WorkspaceAsset::Get(*this, row.Int(0)) : nullptr;
  }
  return asset ? std::move(asset).Lend() : nullptr;
}

// Gives a file that lies in the project's folder on disk a row of its own, so that it can be
// handled as an asset. It gets no version, so its head is 0 until one is added. The insert does
// not look for an asset of that name first, so this is meant for a URL that FindAsset does not
// resolve.
Asset* WorkspaceProject::AdoptWorkingCopy(URL* url) {
  if (!url || !url->IsFile()) return nullptr;
  const std::string path = PathFromText(ReplicaPathOf(url));
  std::error_code ignored;
  if (path.empty() || !std::filesystem::is_regular_file(path, ignored)) return nullptr;
  const std::u16string complete = url->GetCompleteURL();
  // Cuts after the last slash and keeps it: ".../Art/Logo.png" becomes ".../Art/", the URL of the
  // folder.
  const Ref<URL> parent_url(URL::Parse(complete.substr(0, complete.rfind(u'/') + 1)));
  const Ref<Asset> parent(parent_url ? FindAsset(parent_url) : nullptr);
  auto* folder = dynamic_cast<WorkspaceAsset*>(static_cast<Asset*>(parent));
  // The folder has to be in the store already, and outside the trash. Folders that exist on disk
  // alone are not adopted along with the file.
  if (!folder || !folder->IsFolder() || folder->IsDeleted()) return nullptr;
  Store& store = server_->store();
  if (!store("INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
             " VALUES (?, ?, ?, 0, ?, ?)")
           .Bind(id_, folder->id(), url->GetFileName(), MimeTypeOf(url->GetFileName()),
                 static_cast<int64_t>(std::time(nullptr)))
           .Run()) {
    return nullptr;
  }
  // LastInsertID speaks of the latest insert on this store, so it must be read before anything
  // else is inserted.
  Ref<Asset> adopted(WorkspaceAsset::Get(*this, store.LastInsertID()));
  NoteChildrenChanged(folder);
  return adopted ? std::move(adopted).Lend() : nullptr;
}

// Works from the URL alone, without looking for an asset, so it also answers for files that the
// store does not know yet. For "Art/Logo.png" the first turn takes 0 to 3 and adds "Art/", the
// second takes 4 to 12 and adds "Logo.png". A slash at the end of the URL stays at the end of the
// path. One name that PathComponent refuses makes the whole answer empty.
std::u16string WorkspaceProject::ReplicaPathOf(URL* url) {
  const std::string folder = ReplicaFolder();
  if (folder.empty() || !url || url->GetRoot() != server_->record().address) return {};
  const auto [project_name, rest] = url->SplitFirst();
  if (project_name != record_.name) return {};
  std::string path = folder;
  for (size_t start = 0; start < rest.size();) {
    const size_t end = std::min(rest.find(u'/', start), rest.size());
    if (end > start) {
      const std::string component =
          PathComponent(std::u16string_view(rest).substr(start, end - start));
      if (component.empty()) return {};
      path += component;
      if (end < rest.size()) path += '/';
    }
    start = end + 1;
  }
  return TextFromPath(path);
}

// Folders and files

WorkspaceAsset::WorkspaceAsset(WorkspaceProject& project, WorkspaceAsset* parent, int64_t id,
                               Record record)
    : project_(&project),
      parent_(parent),
      id_(id),
      record_(std::move(record)),
      read_in_(Store::Generation()) {}

bool WorkspaceAsset::Read(Store& store, int64_t id, Record& record) {
  Store::Query row = store(QueryOf(kByIdOrFolder).c_str());
  // Null for the folder: in SQL nothing equals null, so the second half of the WHERE matches no
  // row and at most the asset itself is found. Explore binds the two the other way round.
  row.Bind(id, nullptr);
  if (!row.Step()) return false;
  record = RecordOf(row);
  return true;
}

// Makes the folders above an asset before the asset: for 9 in folder 4 in root 2, the calls nest
// and create 2, 4 and then 9. If one of them cannot be had, the answer is null. A known asset is
// returned without being read again.
WorkspaceAsset* WorkspaceAsset::Get(WorkspaceProject& project, int64_t id) {
  auto& table = Assets().nodes;
  if (const auto found = table.find({&project, id}); found != table.end()) return found->second;
  Store& store = project.GetServer()->store();
  Record record;
  if (!Read(store, id, record)) return nullptr;
  // Ids are unique in the store and not within a project. Without this test, an id from elsewhere
  // would enter the table under the wrong project.
  Store::Query owner = store("SELECT project FROM assets WHERE id = ?");
  owner.Bind(id);
  if (!owner.Step() || owner.Int(0) != project.id()) return nullptr;
  Ref<WorkspaceAsset> parent;
  if (record.parent) {
    parent = Get(project, record.parent);
    if (!parent) return nullptr;
  }
  auto* asset = new WorkspaceAsset(project, parent, id, std::move(record));
  table[{&project, id}] = asset;
  // Its folder is held by the asset from now on.
  return asset;
}

// For statements with a WHERE of their own. RecordOf reads by position, so rows meant for Gather
// must come from a statement made here.
std::string WorkspaceAsset::QueryOf(std::string_view rest) {
  return Statement(kAssetColumns, rest);
}

// Unlike Explore, it takes rows from different folders, so it gets each new asset's folder through
// Get, and passes over a row whose folder cannot be had. The rows must be of the given project,
// which is not checked here. Known assets get the new record, but their place and URL stay as they
// were.
std::vector<Ref<WorkspaceAsset>> WorkspaceAsset::Gather(WorkspaceProject& project,
                                                        Store::Query& rows) {
  std::vector<Ref<WorkspaceAsset>> found;
  auto& table = Assets().nodes;
  while (rows.Step()) {
    Record record = RecordOf(rows);
    const int64_t id = rows.Int(0);
    if (const auto known = table.find({&project, id}); known != table.end()) {
      known->second->TakeRecord(std::move(record));
      found.emplace_back(known->second);
      continue;
    }
    Ref<WorkspaceAsset> parent;
    if (record.parent) {
      parent = Get(project, record.parent);
      if (!parent) continue;
    }
    auto* asset = new WorkspaceAsset(project, parent, id, std::move(record));
    table[{&project, id}] = asset;
    found.emplace_back(asset);
  }
  return found;
}

WorkspaceAsset::~WorkspaceAsset() { Assets().Forget({project_, id_}, this); }

Object* WorkspaceAsset::SeenAs(std::string_view core_type) {
  // A file is also its current version.
  if (core_type == "QCVersion") return IsFile() ? VersionNode::Get(*this, record_.head) : nullptr;
  return Asset::SeenAs(core_type);
}

bool WorkspaceAsset::Refresh() {
  Record record;
  if (!Read(project_->GetServer()->store(), id_, record)) return false;
  TakeRecord(std::move(record));
  return true;
}

// A failed Refresh leaves read_in_ alone, so an asset whose row is gone is looked for again on
// each call, unlike a project.
bool WorkspaceAsset::RefreshIfChanged() { return read_in_ == Store::Generation() || Refresh(); }

// Puts in a new record without touching parent_ or url_: a caller that learns of a move or a new
// name must see to those, as Explore and Relocated do.
void WorkspaceAsset::TakeRecord(Record record) {
  // The kept sort keys are of the values that the asset had.
  const auto sorted = [](const Record& r) {
    return std::tie(r.name, r.parent, r.head, r.size, r.modified, r.comment, r.is_deleted,
                    r.lock_owner, r.replica_version, r.replica_time);
  };
  // Compared before the old record is overwritten. The kept keys are dropped for the listed fields
  // alone, so a field that assets come to be sorted by belongs in that list too.
  if (sorted(record) != sorted(record_)) Asset::ReleaseData();
  record_ = std::move(record);
  read_in_ = Store::Generation();
}

// To be called once the asset's row has a new name or parent. URLs are built from those above
// them, so renaming "Art" also outdates the URL of "Art/Logo.png". Each known asset of the project
// is followed upwards, and those that meet this one, itself included, lose their kept URL, which
// GetURL then makes anew.
void WorkspaceAsset::Relocated() {
  if (!Refresh()) return;
  if (record_.parent && (!parent_ || parent_->id_ != record_.parent)) {
    if (WorkspaceAsset* parent = Get(*project_, record_.parent)) parent_ = parent;
  }
  for (const auto& [key, asset] : Assets().nodes) {
    if (key.first != project_) continue;
    for (const WorkspaceAsset* above = asset; above; above = above->parent_) {
      if (above == this) {
        asset->url_ = nullptr;
        break;
      }
    }
  }
}

// Built from the folder's URL on first use and kept until url_ is cleared. The root folder has
// none of its own and gives the project's.
URL* WorkspaceAsset::GetURL() {
  if (!parent_) return project_->GetURL();
  if (!url_) url_ = parent_->GetURL()->Child(record_.name, record_.is_folder);
  return url_;
}

// Skips the root folder, which clients do not see: an asset directly inside it has the project as
// its parent, and the root itself has the Workspace. Use parent_ instead to follow the folders as
// they are stored.
Node* WorkspaceAsset::GetParent() {
  if (!parent_) return project_->GetServer();
  return parent_->parent_ ? static_cast<Node*>(parent_) : project_;
}

// Reads the folder's children with one statement, folders first and then by name. Known assets are
// updated in place, and new ones are made with this folder as their parent.
int32_t WorkspaceAsset::Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  children.clear();
  if (!record_.is_folder) return kQStatusCodeItemWasNotAFolder;
  if (const int32_t code = project_->GetServer()->CheckAccess(flags)) return code;
  if (!Refresh()) return kQStatusCodeNoSuchResource;
  Store& store = project_->GetServer()->store();
  Store::Query rows = store(QueryOf(kByIdOrFolder).c_str());
  rows.Bind(nullptr, id_);
  auto& table = Assets().nodes;
  while (rows.Step()) {
    Record record = RecordOf(rows);
    // Passed over before the table is indexed, so that no null entry is left for an asset that is
    // not listed.
    if (record.is_deleted && !flags.with_deleted) continue;
    const int64_t id = rows.Int(0);
    WorkspaceAsset*& known = table[{project_, id}];
    if (known) {
      // It may have been renamed or moved here since it was last read.
      if (known->parent_ != this || known->record_.name != record.name) {
        // The comparison needs the old name, so this comes before TakeRecord. Clearing the URL
        // makes GetURL build it from the new folder and name.
        known->parent_ = this;
        known->url_ = nullptr;
      }
      known->TakeRecord(std::move(record));
    } else {
      known = new WorkspaceAsset(*project_, this, id, std::move(record));
    }
    children.emplace_back(known);
  }
  return kQStatusCodeSuccess;
}

bool WorkspaceAsset::AppendPathBelowFolder(std::string& path) const {
  // The project's root folder is the replica folder itself.
  if (!parent_) return true;
  // The folders above go first, so the names are appended from the top down. On failure the path
  // may hold a part of them, and ReplicaPath throws it away.
  if (!parent_->AppendPathBelowFolder(path)) return false;
  const std::string component = PathComponent(record_.name);
  if (component.empty()) return false;
  path += component;
  if (record_.is_folder) path += '/';
  return true;
}

// Where the working copy belongs, whether or not it is there. Empty if the project has no folder,
// or if any name on the way cannot be a component. With the project at "/Work/Site/", a file in
// "Art" gives "/Work/Site/Art/Logo.png".
std::string WorkspaceAsset::ReplicaPath() const {
  const std::string& folder = project_->ReplicaFolder();
  if (folder.empty() || !parent_) return folder;
  std::string path = folder;
  return AppendPathBelowFolder(path) ? path : std::string();
}

namespace {

// Whether the copy of a file, as read, was edited since it was written.
bool IsEdited(const WorkspaceAsset::Record& record, const FileTimes& copy) {
  // The time on disk is compared with the one noted when the copy was last transferred. Any
  // difference counts, an earlier time too, as when an older file was put in its place. A missing
  // copy is not an edited one.
  return !record.is_folder && record.replica_version && copy.exists &&
         copy.modified != record.replica_time;
}

}  // namespace

// Downloads refuse to overwrite a file for which this is true. The first test spares a look at the
// disk for folders and for files that have no recorded copy.
bool WorkspaceAsset::HasLocalChanges() {
  if (record_.is_folder || !record_.replica_version) return false;
  return IsEdited(record_, ReadFile(ReplicaPath()));
}

// The first answer that fits wins: trash, offline, login, lock, and then the versions. With head
// 5, a copy from version 3 is outdated, or conflicting if it was edited, and a copy from version 5
// is synchronized, or has local changes if it was edited. Without a recorded copy the disk is not
// looked at, so a file that merely lies there does not count.
AssetState WorkspaceAsset::State() {
  if (record_.is_deleted) return AssetState::kDeleted;
  ServerNode& server = *project_->GetServer();
  // The copy is looked at once for both questions.
  const FileTimes copy = record_.replica_version ? ReadFile(ReplicaPath()) : FileTimes{};
  const bool has_copy = copy.exists;
  if (!server.record().online)
    return has_copy ? AssetState::kOfflineCopy : AssetState::kUnavailable;
  if (!server.IsLoggedIn()) return AssetState::kNotLoggedIn;
  const bool is_changed = IsEdited(record_, copy);
  if (record_.lock_owner) {
    // The user's own lock hides whether the copy is edited or outdated. Somebody else's lock
    // together with an edit is a conflict even if the copy is of the head version.
    if (record_.lock_owner == server.CurrentUser()) return AssetState::kInUseByMe;
    return is_changed ? AssetState::kConflicting : AssetState::kInUseByOther;
  }
  if (!record_.head) return AssetState::kOnlyLocal;
  if (!has_copy) return AssetState::kNoWorkingCopy;
  const bool is_outdated = record_.replica_version < record_.head;
  if (is_changed) return is_outdated ? AssetState::kConflicting : AssetState::kLocalChanges;
  return is_outdated ? AssetState::kOutdated : AssetState::kSynchronized;
}

// Empty for the root, the bare name just below it, and names joined by slashes further down, such
// as "Art/Logo.png".
std::u16string WorkspaceAsset::PathInProject() const {
  if (!parent_ || !parent_->parent_) return parent_ ? record_.name : u"";
  return parent_->PathInProject() + u"/" + record_.name;
}

std::optional<std::u16string> WorkspaceAsset::GetProperty(int32_t property, Node* context) {
  switch (property) {
    case kPropertyName:
      // Listed elsewhere than in its folder, as among the files in use, it shows its path.
      if (context && context != this && context != GetParent() && parent_) return PathInProject();
      // The root folder goes by the project's name, whatever its own row says.
      return parent_ ? record_.name : project_->GetName();
    case kPropertyDisplayName:
      return parent_ ? record_.name : project_->GetName();
    case kPropertySize:
      if (record_.is_folder) return std::nullopt;
      return SizeText(record_.size);
    case kPropertyVersion:
      if (!record_.head) return std::nullopt;
      return TextFromPath(std::to_string(record_.head));
    case kPropertyComment:
      if (record_.is_folder) return std::nullopt;
      return record_.comment;
    case kPropertyModified:
      return DateText(record_.modified);
    case kPropertyCreated:
      return DateText(record_.created);
    case kPropertyKind:
      return KindText(record_.name, record_.is_folder);
    case kPropertyLocation: {
      Node* above = GetParent();
      return above ? above->GetURL()->GetCompleteURL() : u"";
    }
    case kPropertyHelpText:
      return GetURL()->GetCompleteURL();
    case kPropertyProject:
      return project_->GetName();
    case kPropertyWorkspace:
      return project_->GetServer()->GetProperty(kPropertyDisplayName, nullptr);
    case kPropertyState:
      if (record_.is_folder) return std::nullopt;
      return StateText(State(), record_.lock_owner_display_name);
    case kPropertyAssetState:
      if (record_.is_folder) return std::nullopt;
      // The client may have words of its own for this column, and they win. kPropertyState does
      // not ask it.
      if (auto words = ClientAssetStateWords(project_->GetServer()->session(), *this)) {
        return words;
      }
      return StateText(State(), record_.lock_owner_display_name);
    case kPropertySearchMatch:
      if (search_match_.empty()) return std::nullopt;
      return search_match_;
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> WorkspaceAsset::GetPropertyIcon(int32_t property) {
  const bool is_state = property == kPropertyState || property == kPropertyAssetState;
  if (is_state && !record_.is_folder) return BadgeOf(State());
  if (property != kPropertyDisplayName) return std::nullopt;
  return record_.is_folder ? kIconFolder : kIconFile;
}

// The selector says where to look: 0 asks whether a copy is recorded, 1 whether the file is on
// disk now, and other values whether the store has it. After somebody deletes the working copy, 0
// still says yes and 1 says no, and CheckDownload uses that to fetch it again.
bool WorkspaceAsset::GetExists(int32_t selector) {
  switch (selector) {
    case 0:
      return record_.replica_version != 0;
    case 1:
      return ReadFile(ReplicaPath()).exists;
    default:
      return record_.is_folder || record_.head != 0;
  }
}

std::optional<int64_t> WorkspaceAsset::GetCreationDate(int32_t) { return record_.created; }

// Selector 1 gives the time on disk, 0 that of the version the copy came from, and others that of
// the head. The version is looked up just where it differs from the head, since the record has the
// head's time already. If it cannot be found, the head's time is given.
std::optional<int64_t> WorkspaceAsset::GetModificationDate(int32_t selector) {
  if (selector == 1) {
    const FileTimes file = ReadFile(ReplicaPath());
    if (!file.exists) return std::nullopt;
    return file.modified;
  }
  if (selector == 0 && record_.replica_version && record_.replica_version != record_.head) {
    const Ref<VersionNode> version(VersionNode::Get(*this, record_.replica_version));
    if (version) return version->record().created;
  }
  return record_.modified;
}

std::string WorkspaceAsset::GetThumbnail() {
  Store::Query row = project_->GetServer()->store()(
      "SELECT thumbnail FROM versions WHERE asset = ? AND number = ?");
  row.Bind(id_, record_.head);
  return row.Step() ? row.Bytes(0) : std::string();
}

std::u16string WorkspaceAsset::GetAssetID(int32_t) { return TextFromPath(std::to_string(id_)); }

// Chooses its source as GetModificationDate does, but a missing working copy gives 0 here rather
// than no value.
uint64_t WorkspaceAsset::GetSize(int32_t selector) {
  if (selector == 1) return ReadFile(ReplicaPath()).size;
  if (selector == 0 && record_.replica_version && record_.replica_version != record_.head) {
    const Ref<VersionNode> version(VersionNode::Get(*this, record_.replica_version));
    if (version) return version->record().size;
  }
  return record_.size;
}

std::string WorkspaceAsset::GetXMP() {
  Store::Query row =
      project_->GetServer()->store()("SELECT xmp FROM versions WHERE asset = ? AND number = ?");
  row.Bind(id_, record_.head);
  return row.Step() ? row.Bytes(0) : std::string();
}

// A file on disk carries no number, so for the copy as recorded and the copy on disk alike this is
// the version that it came from.
int32_t WorkspaceAsset::GetVersionNumber(int32_t selector) {
  return selector == 0 || selector == 1 ? record_.replica_version : record_.head;
}

// Versions

VersionNode::VersionNode(WorkspaceAsset& file, int32_t number, Record record)
    : file_(&file), number_(number), record_(std::move(record)) {}

namespace {

// The columns of a version that its node holds, after its number.
constexpr const char* kVersionColumns =
    "SELECT v.number, length(v.bytes), v.created, v.comment, coalesce(u.name, ''),"
    " coalesce(u.display_name, '') FROM versions v LEFT JOIN users u ON u.id = v.author";

// Starts at column 1, since the number at 0 is part of the node's key. The author here is the
// user's name, with the display name beside it, while an asset's record holds the display name as
// its author.
VersionNode::Record VersionRecordOf(const Store::Query& row) {
  return {.size = static_cast<uint64_t>(row.Int(1)),
          .created = row.Int(2),
          .comment = row.Text(3),
          .author = row.Text(4),
          .author_display_name = row.Text(5)};
}

}  // namespace

// A version known already is given as it was first read. Null if the file has no version of that
// number, as with head 0 for a file that has none.
VersionNode* VersionNode::Get(WorkspaceAsset& file, int32_t number) {
  auto& table = Versions().nodes;
  if (const auto found = table.find({&file, number}); found != table.end()) return found->second;
  Store::Query row = file.project().GetServer()->store()(
      Statement(kVersionColumns, " WHERE v.asset = ? AND v.number = ?").c_str());
  row.Bind(file.id(), number);
  if (!row.Step()) return nullptr;
  auto* version = new VersionNode(file, number, VersionRecordOf(row));
  table[{&file, number}] = version;
  return version;
}

// Newest first, from one statement.
std::vector<Ref<VersionNode>> VersionNode::ListOf(WorkspaceAsset& file) {
  std::vector<Ref<VersionNode>> found;
  Store::Query rows = file.project().GetServer()->store()(
      Statement(kVersionColumns, " WHERE v.asset = ? ORDER BY v.number DESC").c_str());
  rows.Bind(file.id());
  auto& table = Versions().nodes;
  while (rows.Step()) {
    const int32_t number = static_cast<int32_t>(rows.Int(0));
    // A version that is known already keeps what it read, as one asked for by its number does.
    VersionNode*& known = table[{&file, number}];
    if (!known) known = new VersionNode(file, number, VersionRecordOf(rows));
    found.emplace_back(known);
  }
  return found;
}

VersionNode::~VersionNode() { Versions().Forget({file_, number_}, this); }

std::optional<std::u16string> VersionNode::GetProperty(int32_t property, Node* context) {
  switch (property) {
    case kPropertySize:
      return SizeText(record_.size);
    case kPropertyVersion:
      return TextFromPath(std::to_string(number_));
    case kPropertyComment:
      return record_.comment;
    case kPropertyModified:
    case kPropertyCreated:
      return DateText(record_.created);
    case kPropertyHelpText:
      return u"Version " + TextFromPath(std::to_string(number_)) + u" by " +
             record_.author_display_name;
    // Answered here so that it does not fall to the default, which would show the state of the
    // file's working copy beside each of its versions.
    case kPropertyAssetState:
      return std::nullopt;
    default:
      // What a version does not have of its own, such as name, kind and location, is the file's.
      return file_->GetProperty(property, context);
  }
}

std::optional<int32_t> VersionNode::GetPropertyIcon(int32_t property) {
  if (property != kPropertyDisplayName) return std::nullopt;
  return kIconFile;
}

std::string VersionNode::GetThumbnail() {
  Store::Query row = file_->project().GetServer()->store()(
      "SELECT thumbnail FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file_->id(), number_);
  return row.Step() ? row.Bytes(0) : std::string();
}

// Version 3 of asset 12 is "12.3", while the file itself is "12".
std::u16string VersionNode::GetAssetID(int32_t) {
  return file_->GetAssetID(0) + u"." + TextFromPath(std::to_string(number_));
}

// Gathering nodes

GatheringNode::GatheringNode(Kind kind, Session& session, Node* parent, URL* url)
    : kind_(kind), session_(&session), parent_(parent), url_(url) {}

// Belongs to no project or Workspace, so it has no parent.
GatheringNode* GatheringNode::Broadcasting(Session& session) {
  URL* url = URL::Intrinsic("broadcasting", "/");
  return Gatherings().Find(
      url, [&] { return new GatheringNode(Kind::kBroadcasting, session, nullptr, url); });
}

// The URL holds the Workspace's guid and the project's id, so projects have separate nodes. The
// project becomes the parent, and Explore relies on that.
GatheringNode* GatheringNode::InUse(WorkspaceProject& project) {
  ServerNode& server = *project.GetServer();
  URL* url = URL::Intrinsic("in-use", "/" + PathFromText(server.record().guid) + "/" +
                                          std::to_string(project.id()) + "/");
  return Gatherings().Find(
      url, [&] { return new GatheringNode(Kind::kInUse, server.session(), &project, url); });
}

GatheringNode::~GatheringNode() { Gatherings().Forget(url_, this); }

// Of the two kinds, the list of broadcasting Workspaces needs no access check, as it reads nothing
// inside them. The other lists the assets of its project that the current user has locked,
// wherever their folders are, leaving out the trash.
int32_t GatheringNode::Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  children.clear();
  Store& store = session_->store;
  if (kind_ == Kind::kBroadcasting) {
    Store::Query rows = store("SELECT id FROM workspaces WHERE broadcasts ORDER BY name");
    while (rows.Step()) {
      if (ServerNode* server = ServerNode::Get(*session_, rows.Int(0)))
        children.emplace_back(server);
    }
    return kQStatusCodeSuccess;
  }
  // The cast holds because InUse makes this kind with a WorkspaceProject as its parent.
  auto* project = static_cast<WorkspaceProject*>(static_cast<Node*>(parent_));
  ServerNode& server = *project->GetServer();
  if (const int32_t code = server.CheckAccess(flags)) return code;
  Store::Query rows =
      store(WorkspaceAsset::QueryOf(
                "WHERE a.project = ? AND l.owner = ? AND t.asset IS NULL ORDER BY a.name")
                .c_str());
  rows.Bind(project->id(), server.CurrentUser());
  for (WorkspaceAsset* asset : WorkspaceAsset::Gather(*project, rows)) children.emplace_back(asset);
  return kQStatusCodeSuccess;
}

std::optional<std::u16string> GatheringNode::GetProperty(int32_t property, Node*) {
  if (property != kPropertyName && property != kPropertyDisplayName) return std::nullopt;
  return kind_ == Kind::kBroadcasting ? u"Workspaces Nearby" : u"In Use by Me";
}

// Lookups

Node* FindKnownNode(Session& session, URL* url) {
  // Sorts the URL by protocol first, then goes down from Workspace to project to asset, and stops
  // at the level where the URL ends. A level that is not found gives null.
  if (!url) return nullptr;
  const std::u16string protocol = url->GetProtocol();
  if (protocol == u"file") {
    if (url->GetRoot() != u"file:///") return nullptr;
    return DiskNode::ForPath(PathFromText(url->GetFullPath()));
  }
  if (url == session.GetURL()) return &session;
  if (protocol == u"intrinsic") {
    if (url->GetRoot() == u"intrinsic://broadcasting/") return GatheringNode::Broadcasting(session);
    // A project's list of files in use is not built from its URL: it is found if InUse has made it
    // and it still lives.
    const auto found = Gatherings().nodes.find(url);
    return found == Gatherings().nodes.end() ? nullptr : found->second;
  }
  Ref<ServerNode> server(ServerNode::ForAddress(session, url->GetRoot()));
  if (!server) return nullptr;
  const auto [project_name, rest] = url->SplitFirst();
  if (project_name.empty()) return std::move(server).Lend();
  const int64_t project_id = ProjectIdOf(session, server->id(), project_name);
  Ref<WorkspaceProject> project(project_id != 0 ? WorkspaceProject::Get(*server, project_id)
                                                : nullptr);
  if (!project) return nullptr;
  if (rest.empty()) return std::move(project).Lend();
  return project->FindAsset(url);
}

// Needs the address and the project's name and does not look at the rest, so it also finds the
// project for a file that does not exist yet. ReplicaPathOfURL depends on that.
ProjectNode* FindProjectOf(Session& session, URL* url) {
  if (!url) return nullptr;
  if (url->GetProtocol() == u"file") {
    return url->GetRoot() == u"file:///" ? DesktopProject::Get() : nullptr;
  }
  if (!url->IsRemote()) return nullptr;
  const Ref<ServerNode> server(ServerNode::ForAddress(session, url->GetRoot()));
  const std::u16string project_name = url->SplitFirst().first;
  if (!server || project_name.empty()) return nullptr;
  const int64_t project_id = ProjectIdOf(session, server->id(), project_name);
  return project_id != 0 ? WorkspaceProject::Get(*server, project_id) : nullptr;
}

// Gives both or neither: when it returns false, the project and the asset are null. A URL that
// names a project itself gives its root folder as the asset.
bool FindProjectAsset(Session& session, URL* url, ProjectNode*& project, Asset*& asset) {
  project = nullptr;
  asset = nullptr;
  Ref<Node> node(FindKnownNode(session, url));
  if (!node) return false;
  Ref<ProjectNode> owner(node->GetProject());
  if (!owner) return false;
  if (node == static_cast<Node*>(owner)) {
    asset = owner->GetRootFolder();
  } else {
    asset = dynamic_cast<Asset*>(static_cast<Node*>(node));
  }
  if (!asset) return false;
  // Each is held by what the client does with it next.
  asset->AddRef();
  // The asset has its own reference by now. Without that, letting go of the node here could
  // destroy it, as the lookup may have been all that held it.
  node = nullptr;
  project = std::move(owner).Lend();
  asset->Unhold();
  return true;
}

}  // namespace standins

namespace standins {

// Gives the path even if a file is not there. A folder must exist or, if create is set, be made,
// and otherwise the call fails and the path is not filled in.
bool ReplicaPathOfURL(QCURL* handle, QCString* path, bool create) {
  URL* url = As<URL>(handle);
  Session* session = Session::Latest();
  if (!url || !path || !session) return false;
  const Ref<ProjectNode> project(FindProjectOf(*session, url));
  const std::u16string replica = project ? project->ReplicaPathOf(url) : u"";
  if (replica.empty()) return false;
  const std::string local = PathFromText(replica);
  std::error_code ignored;
  if (url->IsFolder() && !std::filesystem::is_directory(local, ignored)) {
    // create_directories returns false where there was nothing to make, which would look like a
    // failure. That is why an existing folder is ruled out first.
    if (!create || !std::filesystem::create_directories(local, ignored)) return false;
  }
  return Fill(path, replica);
}

}  // namespace standins
