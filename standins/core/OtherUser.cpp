// What another user does to a Workspace when a script plays it: each change is made in the store
// as the Workspace would make it for that user, and marks what it changed for the listeners.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/system/Files.h"
#include "platform/system/TextUtilities.h"
#include "standins/core/Accounts.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Pictures.h"
#include "standins/core/Script.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"

namespace standins {
namespace {

using platform::PathFromText;

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 427;

// A step that cannot be done ends here: a line goes to stderr and the script's caller gets no
// error. `why` need not end in a null character, so its length is passed with it, as the int that
// "%.*s" requires.
void Report(std::u16string_view path, std::string_view why) {
  std::fprintf(stderr, "libtessary-core: the other user does nothing to \"%s\": %.*s\n",
               PathFromText(path).c_str(), static_cast<int>(why.size()), why.data());
}

int64_t Now() { return std::time(nullptr); }

std::span<const uint8_t> BytesOf(std::string_view bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// Empty pieces are dropped, so "/A//b/" gives "A" and "b". The min turns "not found" into the end
// of the path, which takes the last piece and ends the loop. The pieces are views into `path` and
// must not outlive its text.
std::vector<std::u16string_view> Components(std::u16string_view path) {
  std::vector<std::u16string_view> components;
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find(u'/', start), path.size());
    if (end > start) components.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return components;
}

// Whom the other user is: the first user of the Workspace whom this computer does not work as,
// or one who is declared for the purpose.
int64_t OtherUserIn(ServerNode& server) {
  // IS NOT matters when there is no login: the inner SELECT is then NULL, "id IS NOT NULL" holds,
  // and the lowest id is taken. With <> the comparison would be NULL for every user and no row
  // would come back.
  Store::Query row = server.store()(
      "SELECT id FROM users WHERE workspace = ?1 AND id IS NOT"
      " (SELECT user FROM logins WHERE workspace = ?1) ORDER BY id LIMIT 1");
  row.Bind(server.id());
  if (row.Step()) return row.Int(0);
  return DeclareUser(server.store(), server.id(), u"other", u"Another User");
}

// What a step's path names, and who acts on it.
struct Target {
  // Resolve fills these in the order server, project, asset, user. The methods below follow the
  // references without a check, so they may be called only after Resolve or ResolveFile has
  // answered true.
  Ref<ServerNode> server;
  Ref<WorkspaceProject> project;
  // The project's root folder for a path that ends at the project.
  Ref<WorkspaceAsset> asset;
  int64_t user = 0;

  Store& store() const { return server->store(); }
  const WorkspaceAsset::Record& record() const { return asset->record(); }
  bool IsRoot() const { return !asset->record().parent; }
  // Whether someone other than the acting user has the file in use.
  bool IsInUseByAnother() const { return record().lock_owner && record().lock_owner != user; }
  // Why the asset cannot be deleted, renamed or moved; null if it can.
  const char* WhyFixed() const {
    // The root test comes first because a path that ends at the project resolves to its root
    // folder, which has no parent. A lock that the acting user holds is no hindrance: with user 5,
    // a lock_owner of 5 or 0 passes and one of 3 does not.
    if (IsRoot()) return "it is a project";
    if (asset->IsDeleted()) return "it is in the trash";
    return IsInUseByAnother() ? "this user has it in use" : nullptr;
  }
};

// Null when the store knows no such name. The node is refreshed before it is answered because
// SetOnline and EndLogin decide by its record.
Ref<ServerNode> WorkspaceNamed(Session& session, std::u16string_view name) {
  const int64_t id = FindWorkspace(session.store, name);
  Ref<ServerNode> server(id ? ServerNode::Get(session, id) : nullptr);
  if (server) server->Refresh();
  return server;
}

// Finds the asset at Workspace/project/folders/name; of two of a name, the one outside the trash.
bool Resolve(Session& session, std::u16string_view path, Target& target) {
  // "W/P/img/a.jpg" gives four components: the Workspace, the project, and two steps down from the
  // root folder, starting at index 2. "W/P" leaves the loop nothing to do, so the target is the
  // root folder itself.
  const std::vector<std::u16string_view> components = Components(path);
  if (components.size() < 2) {
    Report(path, "it names no project");
    return false;
  }
  target.server = WorkspaceNamed(session, components[0]);
  if (!target.server) {
    Report(path, "there is no such Workspace");
    return false;
  }
  Store::Query project = target.store()("SELECT id FROM projects WHERE workspace = ? AND name = ?");
  project.Bind(target.server->id(), components[1]);
  target.project = project.Step() ? WorkspaceProject::Get(*target.server, project.Int(0)) : nullptr;
  if (!target.project) {
    Report(path, "there is no such project");
    return false;
  }
  target.asset = static_cast<WorkspaceAsset*>(target.project->GetRootFolder());
  for (size_t i = 2; target.asset && i < components.size(); ++i) {
    // The IN test yields 0 for an asset outside the trash and 1 for one inside, so the live one
    // sorts first and the lower id breaks ties. Trashed assets are not filtered out, since Restore
    // has to find them by the same path.
    Store::Query child = target.store()(
        "SELECT id FROM assets WHERE parent = ? AND name = ?"
        " ORDER BY id IN (SELECT asset FROM trash), id LIMIT 1");
    child.Bind(target.asset->id(), components[i]);
    target.asset = child.Step() ? WorkspaceAsset::Get(*target.project, child.Int(0)) : nullptr;
  }
  if (!target.asset || !target.asset->Refresh()) {
    Report(path, "there is no such folder or file");
    return false;
  }
  // Looked up last because OtherUserIn may declare a new user in the store. A path that leads
  // nowhere has returned by now and adds nobody.
  target.user = OtherUserIn(*target.server);
  if (!target.user) Report(path, "the Workspace has no other user");
  return target.user != 0;
}

bool ResolveFile(Session& session, const OtherUserStep& step, Target& target) {
  if (!Resolve(session, step.path, target)) return false;
  // Resolve prefers a file outside the trash, so a deleted one here means that no live asset of
  // that name lies in the folder.
  if (target.asset->IsFile() && !target.asset->IsDeleted()) return true;
  Report(step.path, target.asset->IsFile() ? "it is in the trash" : "it is no file");
  return false;
}

// The listings that show a folder's children: the folder's own, and the project's for its root.
void NoteListingChanged(Target& folder) {
  NoteChildrenChanged(folder.asset);
  if (folder.IsRoot()) NoteChildrenChanged(folder.project);
}

// The counterpart of NoteListingChanged, starting from the child. An asset directly below the root
// folder may have the project as its parent node, and then the root folder's own listing is noted
// as well.
void NoteParentListingChanged(WorkspaceAsset& asset) {
  Node* above = asset.GetParent();
  NoteChildrenChanged(above);
  if (above == asset.GetProject()) NoteChildrenChanged(asset.GetProject()->GetRootFolder());
}

// Decided by the name alone, with case folded, so "A.JPG" counts. Add, which picks the MIME type,
// and ContentOf both ask here, which keeps the type and the content in agreement.
bool IsPicture(std::u16string_view name) {
  const std::u16string folded = platform::FoldCase(name);
  return folded.ends_with(u".jpg") || folded.ends_with(u".jpeg");
}

// The other user's version of a file: a picture for a JPEG file, drawn the same way again for
// the same file and version, so that its thumbnail can come later; else a line of text.
Picture ContentOf(int64_t asset, std::u16string_view name, int32_t number) {
  // Version 2 of "a.txt" becomes the text "Version 2 of a.txt (2)". It travels in the `jpeg`
  // member although it is no picture, and its empty thumbnail is how callers tell the two apart.
  const std::string caption = PathFromText(name) + " (" + std::to_string(number) + ")";
  if (!IsPicture(name)) return {"Version " + std::to_string(number) + " of " + caption + "\n", {}};
  // The seed comes from the asset and the version only: asset 3 at version 2 gives 3 * 7919 + 2 =
  // 23759. Anything random or taken from the clock here would make DeliverThumbnail draw another
  // picture than the one that was stored.
  return DrawPicture(static_cast<unsigned>(asset * 7919 + number), caption, kPictureWidth,
                     kPictureHeight);
}

void Add(Session& session, const OtherUserStep& step) {
  // A trailing slash asks for a folder. It is noted before the slashes are stripped, as the split
  // below needs the last one to stand before the name: "W/P/img/" becomes the folder "W/P" and the
  // name "img".
  const bool is_folder = step.path.ends_with(u'/');
  std::u16string_view path = step.path;
  while (path.ends_with(u'/')) path.remove_suffix(1);
  const size_t slash = path.rfind(u'/');
  const std::u16string_view name = path.substr(slash == path.npos ? 0 : slash + 1);
  Target folder;
  if (slash == path.npos || !Resolve(session, path.substr(0, slash), folder)) return;
  // Resolve also answers files and trashed assets, and neither can take a child.
  if (!folder.asset->IsFolder() || folder.asset->IsDeleted()) {
    Report(step.path, "its folder is no folder, or in the trash");
    return;
  }
  Store& store = folder.store();
  if (!IsValidName(name) || IsNameTaken(store, folder.asset->id(), name)) {
    Report(step.path, "the name is taken, or cannot be a file's");
    return;
  }
  // The asset and its first version belong together: a file without a version would have no
  // content. The commit comes only once both rows are in.
  Store::Transaction transaction(store);
  bool done = store(
                  "INSERT INTO assets (project, parent, name, is_folder, mime_type, created)"
                  " VALUES (?, ?, ?, ?, ?, ?)")
                  .Bind(folder.project->id(), folder.asset->id(), name, is_folder,
                        !is_folder && IsPicture(name) ? u"image/jpeg" : u"", Now())
                  .Run();
  // Read right after the asset's own insert, since the insert into versions could replace it. The
  // id is needed first anyway, because ContentOf draws from it.
  const int64_t asset = store.LastInsertID();
  if (done && !is_folder) {
    // The Workspace makes the thumbnail later.
    const Picture content = ContentOf(asset, name, 1);
    // Empty content counts as a failure, so no file gets a version without bytes. The thumbnail
    // column is left out and stays unset until DeliverThumbnail fills it.
    done = !content.jpeg.empty() &&
           store(
               "INSERT INTO versions (asset, number, bytes, author, comment, created)"
               " VALUES (?, 1, ?, ?, ?, ?)")
               .Bind(asset, BytesOf(content.jpeg), folder.user, step.text, Now())
               .Run();
  }
  if (!done || !transaction.Commit()) {
    Report(step.path, "the store refused it");
    return;
  }
  NoteListingChanged(folder);
}

void CheckIn(Session& session, const OtherUserStep& step) {
  Target file;
  if (!ResolveFile(session, step, file)) return;
  // A lock of the acting user's own does not stop the check-in; it is removed below with the same
  // commit.
  if (file.IsInUseByAnother()) {
    Report(step.path, "this user has it in use");
    return;
  }
  // With a head of 4 this makes version 5, and the old head, bound as ?8, is the version whose XMP
  // is carried over.
  const int32_t number = file.record().head + 1;
  const Picture content = ContentOf(file.asset->id(), file.record().name, number);
  Store& store = file.store();
  Store::Transaction transaction(store);
  // The numbered parameters let ?1, the asset, serve twice while it is bound once. If the old head
  // has no XMP, the inner SELECT gives NULL and the new version has none either.
  Store::Query version = store(
      "INSERT INTO versions (asset, number, bytes, author, comment, created, thumbnail, xmp)"
      " SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, (SELECT xmp FROM versions WHERE asset = ?1 AND"
      " number = ?8)");
  // Two calls because null and a span of bytes are different types, which one conditional
  // expression could not choose between. A text file has no thumbnail and gets NULL, not an empty
  // blob.
  if (content.thumbnail.empty()) {
    version.Bind(file.asset->id(), number, BytesOf(content.jpeg), file.user, step.text, Now(),
                 nullptr, file.record().head);
  } else {
    version.Bind(file.asset->id(), number, BytesOf(content.jpeg), file.user, step.text, Now(),
                 BytesOf(content.thumbnail), file.record().head);
  }
  // The order counts: the version is written, then the lock goes, then both are committed. The
  // first failure skips the rest, so the file is not released without its new version.
  if (content.jpeg.empty() || !version.Run() ||
      !store("DELETE FROM locks WHERE asset = ?").Bind(file.asset->id()).Run() ||
      !transaction.Commit()) {
    Report(step.path, "the store refused it");
    return;
  }
  // Refreshed before the change is noted, so that a listener that looks at the file finds the new
  // head and no lock.
  file.asset->Refresh();
  NoteStateChanged(file.asset);
}

// Puts the file in use by the other user, or out of use.
void SetLock(Session& session, const OtherUserStep& step, bool is_locked) {
  Target file;
  if (!ResolveFile(session, step, file)) return;
  if (file.IsInUseByAnother()) {
    Report(step.path, "this user has it in use");
    return;
  }
  // A lock of anyone else was turned away above, so the owner is now either nobody or the acting
  // user. If that is already what the step asks for, nothing is written and no listener is told.
  if ((file.record().lock_owner != 0) == is_locked) return;
  Store::Query change = is_locked ? file.store()("INSERT INTO locks VALUES (?, ?, ?)")
                                  : file.store()("DELETE FROM locks WHERE asset = ?");
  // The conditions here and above must match: taking the lock binds asset, owner and time, and
  // giving it up binds the asset alone.
  const bool done = is_locked ? change.Bind(file.asset->id(), file.user, Now()).Run()
                              : change.Bind(file.asset->id()).Run();
  if (!done) {
    Report(step.path, "the store refused it");
    return;
  }
  file.asset->Refresh();
  NoteStateChanged(file.asset);
}

void Delete(Session& session, const OtherUserStep& step) {
  Target target;
  if (!Resolve(session, step.path, target)) return;
  if (const char* why = target.WhyFixed()) {
    Report(step.path, why);
    return;
  }
  // The row in the trash is all that marks the asset as deleted. Its own row, its versions and its
  // place in the folder stay as they are, which is why Restore has only this row to remove.
  if (!target.store()("INSERT INTO trash VALUES (?, ?, ?)")
           .Bind(target.asset->id(), Now(), target.user)
           .Run()) {
    Report(step.path, "the store refused it");
    return;
  }
  target.asset->Refresh();
  // It stays in its folder's listing, drawn as deleted, until the folder is listed again.
  NoteStateChanged(target.asset);
}

void Restore(Session& session, const OtherUserStep& step) {
  Target target;
  if (!Resolve(session, step.path, target)) return;
  // Resolve picks a live asset over a trashed one of the same name. If the name has been given to
  // a new asset since the deletion, that one is found and the step ends here.
  if (!target.asset->IsDeleted()) {
    Report(step.path, "it is not in the trash");
    return;
  }
  // The asset's own id is passed so that it cannot stand in its own way.
  if (IsNameTaken(target.store(), target.record().parent, target.record().name,
                  target.asset->id())) {
    Report(step.path, "another has its name now");
    return;
  }
  if (!target.store()("DELETE FROM trash WHERE asset = ?").Bind(target.asset->id()).Run()) {
    Report(step.path, "the store refused it");
    return;
  }
  target.asset->Refresh();
  NoteStateChanged(target.asset);
  // The listing is noted beside the state, because a folder that was listed while the asset lay in
  // the trash may not show it.
  NoteParentListingChanged(*target.asset);
}

void Rename(Session& session, const OtherUserStep& step) {
  Target target;
  if (!Resolve(session, step.path, target)) return;
  if (const char* why = target.WhyFixed()) {
    Report(step.path, why);
    return;
  }
  if (!IsValidName(step.text)) {
    Report(step.path, "the new name cannot be a file's");
    return;
  }
  // Leaving out the asset's own id keeps a rename to its present name from failing as taken.
  if (IsNameTaken(target.store(), target.record().parent, step.text, target.asset->id())) {
    Report(step.path, "the new name is taken");
    return;
  }
  // Taken before the name changes, since the path of the working copy follows the asset's name and
  // could not be asked for afterwards.
  const std::string old_copy = target.asset->ReplicaPath();
  if (!target.store()("UPDATE assets SET name = ? WHERE id = ?")
           .Bind(step.text, target.asset->id())
           .Run()) {
    Report(step.path, "the store refused it");
    return;
  }
  // Relocated comes first, so that ReplicaPath answers the new place. The copy on disk moves only
  // after the store has accepted the name, so a refused rename leaves it where it was.
  target.asset->Relocated();
  MoveWorkingCopy(old_copy, target.asset->ReplicaPath());
  NoteParentListingChanged(*target.asset);
  NoteStateChanged(target.asset);
}

void Move(Session& session, const OtherUserStep& step) {
  Target target;
  Target folder;
  // Here the step's text is a second path, that of the folder to move into. It resolves like the
  // first, so "W/P" means the project's root folder, and it may lie in another project.
  if (!Resolve(session, step.path, target) || !Resolve(session, step.text, folder)) return;
  if (const char* why = target.WhyFixed()) {
    Report(step.path, why);
    return;
  }
  if (!folder.asset->IsFolder() || folder.asset->IsDeleted()) {
    Report(step.text, "it is no folder, or in the trash");
    return;
  }
  // The codes are put into words for the report. A bad parameter is read as a folder moved into
  // itself or below itself, since the other conditions on the target were checked above.
  switch (MoveAssetAs(*target.asset, *folder.asset, target.user)) {
    case kQStatusCodeSuccess:
      return;
    case kQStatusCodeFileAlreadyExists:
      return Report(step.path, "the folder holds its name already");
    case kQStatusCodeBadParameterPassed:
      return Report(step.path, "the folder is inside it");
    default:
      return Report(step.path, "the store refused it");
  }
}

void DeliverThumbnail(Session& session, const OtherUserStep& step) {
  Target file;
  if (!ResolveFile(session, step, file)) return;
  // Draws the head version again from the same asset, name and number that Add used, and keeps
  // only the thumbnail. Just the head's row is updated; older versions keep what they have.
  const Picture content = ContentOf(file.asset->id(), file.record().name, file.record().head);
  if (content.thumbnail.empty()) {
    Report(step.path, "it is no picture");
    return;
  }
  if (!file.store()("UPDATE versions SET thumbnail = ? WHERE asset = ? AND number = ?")
           .Bind(BytesOf(content.thumbnail), file.asset->id(), file.record().head)
           .Run()) {
    Report(step.path, "the store refused it");
    return;
  }
  NoteStateChanged(file.asset);
}

void SetOnline(Session& session, const OtherUserStep& step, bool is_online) {
  // The whole path is the Workspace's name here. Resolve would not do, as it insists on a project.
  const Ref<ServerNode> server(WorkspaceNamed(session, step.path));
  if (!server) {
    Report(step.path, "there is no such Workspace");
    return;
  }
  // No change means no write and no notice, for the Workspace or for its projects.
  if (server->record().online == is_online) return;
  Store& store = server->store();
  if (!store("UPDATE workspaces SET online = ? WHERE id = ?").Bind(is_online, server->id()).Run()) {
    Report(step.path, "the store refused it");
    return;
  }
  server->Refresh();
  NoteStateChanged(server);
  // The projects' own rows do not change, but whether they take changes depends on their
  // Workspace, so each one is noted too.
  Store::Query projects = store("SELECT id FROM projects WHERE workspace = ?");
  projects.Bind(server->id());
  while (projects.Step()) {
    const Ref<WorkspaceProject> project(WorkspaceProject::Get(*server, projects.Int(0)));
    NoteStateChanged(project);
  }
}

}  // namespace

// There is no default case, so a compiler that warns about unhandled enumerators points at an
// action added later. The last two actions change nothing here; ending a login has its own
// function below, which answers an id.
void TakeStep(Session& session, const OtherUserStep& step) {
  switch (step.action) {
    case OtherUserAction::kAdd:
      return Add(session, step);
    case OtherUserAction::kCheckIn:
      return CheckIn(session, step);
    case OtherUserAction::kLock:
    case OtherUserAction::kUnlock:
      return SetLock(session, step, step.action == OtherUserAction::kLock);
    case OtherUserAction::kDelete:
      return Delete(session, step);
    case OtherUserAction::kRestore:
      return Restore(session, step);
    case OtherUserAction::kRename:
      return Rename(session, step);
    case OtherUserAction::kMove:
      return Move(session, step);
    case OtherUserAction::kGoOffline:
    case OtherUserAction::kComeOnline:
      return SetOnline(session, step, step.action == OtherUserAction::kComeOnline);
    case OtherUserAction::kDeliverThumbnail:
      return DeliverThumbnail(session, step);
    case OtherUserAction::kBeBusy:
    case OtherUserAction::kEndLogin:
      return;
  }
}

// Answers the id of the Workspace that was left, or 0 after a report when nothing was done.
int64_t EndLogin(Session& session, std::u16string_view workspace) {
  const Ref<ServerNode> server(WorkspaceNamed(session, workspace));
  // The order of the tests matters: the first catches a null server, which the later ones follow.
  // The result is null only when all of them pass.
  const char* why = !server                        ? "there is no such Workspace"
                    : !server->record().asks_login ? "it asks for no login"
                    : !server->IsLoggedIn()        ? "this user is not logged in there"
                                                   : nullptr;
  if (why) {
    Report(workspace, why);
    return 0;
  }
  // The Workspace forgets the token too, so that no later session logs in by it.
  if (!LogOut(session, server->id())) {
    Report(workspace, "the store refused it");
    return 0;
  }
  // The children are noted as well as the Workspace itself, since what it lists can depend on
  // being logged in.
  NoteStateChanged(server);
  NoteChildrenChanged(server);
  return server->id();
}

}  // namespace standins
