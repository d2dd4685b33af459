// What a project does to its folders and files: new folders, renames, its trash, check-ins and
// versions, and searches. Each change runs in one transaction of the store and marks what it
// changed for the listeners.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "platform/system/Files.h"
#include "platform/system/Finder.h"
#include "platform/system/TextUtilities.h"
#include "standins/core/Disk.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Progress.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"

namespace standins {
namespace {

using platform::PathFromText;

// Deleting assets that lie in the trash: they go for good.
constexpr int32_t kFlagFromTrash = 21;

// Null for a project of any other class, which callers either refuse or, as in VerifyConnection,
// treat as a case of its own.
WorkspaceProject* WorkspaceProjectOf(QCProject* handle) {
  return dynamic_cast<WorkspaceProject*>(As<ProjectNode>(handle));
}

// The asset of the project behind a handle, or null.
WorkspaceAsset* AssetIn(WorkspaceProject& project, void* handle) {
  auto* asset = dynamic_cast<WorkspaceAsset*>(As<Asset>(handle));
  // Projects are compared by address, so an asset of another project gives null just as a handle
  // of the wrong type does.
  return asset && &asset->project() == &project ? asset : nullptr;
}

}  // namespace

// A name has to be a single path component, because it is appended to folder paths on the disk.
// "a/b" and ".." are refused, ".notes" passes.
bool IsValidName(std::u16string_view name) {
  return !name.empty() && name != u"." && name != u".." && name.find(u'/') == name.npos;
}

// Assets in the trash do not hold their names, so a new asset may take the name of a deleted one;
// RestoreAsset has to check for that. `besides` leaves one asset out of the test, so that renaming
// an asset to the name it has is no clash.
bool IsNameTaken(Store& store, int64_t folder, std::u16string_view name, int64_t besides) {
  Store::Query row = store(
      "SELECT 1 FROM assets WHERE parent = ? AND name = ? AND id != ?"
      " AND id NOT IN (SELECT asset FROM trash)");
  row.Bind(folder, name, besides);
  return row.Step();
}

namespace {

Store& StoreOf(WorkspaceProject& project) { return project.GetServer()->store(); }

// The assets of a container that belong to the project, each once.
std::vector<Ref<WorkspaceAsset>> AssetsOf(WorkspaceProject& project, QCContainer* handle) {
  std::vector<Ref<WorkspaceAsset>> assets;
  const Container* container = As<Container>(handle);
  if (!container) return assets;
  // Raw pointers will do here, as each asset in the set is also referenced from the list.
  std::unordered_set<const WorkspaceAsset*> seen;
  for (Object* item : container->items) {
    WorkspaceAsset* asset = AssetIn(project, item);
    // Items that are not of this project are dropped without an error. A container of A, B, A and
    // a foreign item gives A, B: the order is that of first appearance.
    if (asset && seen.insert(asset).second) assets.emplace_back(asset);
  }
  return assets;
}

// Does something to each asset of the project in a container. Each answers kQStatusCodeSuccess or
// why it failed; the batch answers the first failure.
template <class Each>
QCStatus* ForEachAsset(QCProject* handle, QCContainer* assets, Each each) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project || !As<Container>(assets)) return NewFailure(kQStatusCodeBadParameterPassed);
  // This form relies on success being zero: any other code enters the branch and is answered. The
  // server is checked before the first asset, so an unreachable one fails the batch with nothing
  // changed.
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  BatchOutcome outcome;
  // A failure does not end the loop; the assets after it still get their turn. The temporary list
  // lives until the loop is over, and its references with it.
  for (WorkspaceAsset* asset : AssetsOf(*project, assets)) outcome.Add(each(*asset));
  return outcome.Status();
}

// An object answered through a pointer carries a reference for the client.
template <class Handle>
QCStatus* AnswerOut(Object* object, Handle** out) {
  if (object) object->AddRef();
  *out = HandleAs<Handle*>(object);
  // A null object leaves null in the out pointer and answers a failure, so callers can pass the
  // result of a lookup straight in.
  return object ? NewSuccess() : NewFailure(kQStatusCodeNoSuchResource);
}

int64_t Now() { return std::time(nullptr); }

// New folders

QCStatus* CreateDiskFolder(DiskNode& parent, std::u16string_view name, QCFolder** folder) {
  // The root's path already ends in a slash: "/" and "a" give "/a", while "/tmp" and "a" give
  // "/tmp/a".
  const std::string path =
      parent.Path() + (parent.Path().ends_with('/') ? "" : "/") + PathFromText(name);
  if (mkdir(path.c_str(), 0777) != 0) {
    // An existing name is found by mkdir itself, with no separate test before it that could be out
    // of date. It gets the same code as a taken name in a project of Workspaces.
    return NewFailure(errno == EEXIST ? kQStatusCodeCantCreateFolder : kQStatusCodeNoSuchResource);
  }
  NoteChildrenChanged(&parent);
  return AnswerOut(DiskNode::ForPath(path), folder);
}

QCStatus* CreateFolder(QCProject* handle, QCFolder* parent_handle, QCString* name_handle,
                       QCFolder** folder, QCFlags*) {
  const std::u16string name = TextOf(name_handle);
  // These checks come before the out pointer is cleared, since it may be null; on this failure it
  // keeps its old value.
  if (!folder || !IsValidName(name)) return NewFailure(kQStatusCodeBadParameterPassed);
  *folder = nullptr;
  // The desktop project's folders are directories on the disk and have no rows in a store, so they
  // branch off before anything asks for a server.
  if (As<ProjectNode>(handle) && As<ProjectNode>(handle)->IsDesktopProject()) {
    auto* parent = dynamic_cast<DiskNode*>(As<Asset>(parent_handle));
    if (!parent || !parent->IsFolder() || parent->IsAlias()) {
      return NewFailure(kQStatusCodeBadParameterPassed);
    }
    return CreateDiskFolder(*parent, name, folder);
  }
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  WorkspaceAsset* parent = project ? AssetIn(*project, parent_handle) : nullptr;
  if (!parent || !parent->IsFolder() || parent->IsDeleted()) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  Store& store = StoreOf(*project);
  // The name test, the insert and the reading of the new id belong to one transaction. The returns
  // before Commit leave it uncommitted.
  Store::Transaction transaction(store);
  // A taken name answers the code on which the new-folder command tries the next name.
  if (IsNameTaken(store, parent->id(), name)) return NewFailure(kQStatusCodeCantCreateFolder);
  if (!store(
           "INSERT INTO assets (project, parent, name, is_folder, created) VALUES (?, ?, ?, 1, ?)")
           .Bind(project->id(), parent->id(), name, Now())
           .Run()) {
    return NewFailure(kQStatusCodeCantCreateFolder);
  }
  // Read right after the insert, as another insert on the store would replace it.
  const int64_t id = store.LastInsertID();
  if (!transaction.Commit()) return NewFailure(kQStatusCodeCantCreateFolder);
  NoteChildrenChanged(parent);
  // A project lists what its root folder holds, so a new folder there changes two listings.
  if (parent == project->GetRootFolder()) NoteChildrenChanged(project);
  return AnswerOut(WorkspaceAsset::Get(*project, id), folder);
}

// The listings that show an asset's folder: the folder, or the project for its root folder.
void NoteFolderChanged(WorkspaceAsset& asset) {
  Node* above = asset.GetParent();
  NoteChildrenChanged(above);
}

// Renames

QCStatus* RenameDiskAsset(DiskNode& asset, std::u16string_view name, QCAsset** renamed) {
  const std::string path = asset.Path();
  // The search starts before a trailing slash, so that the slash found is the one in front of the
  // name. For "/a/b/" as for "/a/b" it is at index 2, and the new name "c" gives "/a/c".
  const size_t slash = path.rfind('/', path.size() - (path.ends_with('/') ? 2 : 1));
  if (slash == std::string::npos) return NewFailure(kQStatusCodeBadParameterPassed);
  std::string target = path.substr(0, slash + 1) + PathFromText(name);
  struct stat status;
  // rename would replace an existing file without a word, so the target is looked up first. lstat
  // does not follow links, so a link whose target is gone counts as existing too.
  if (lstat(target.c_str(), &status) == 0) return NewFailure(kQStatusCodeFileAlreadyExists);
  std::string source = path;
  // The target has no trailing slash, so the source loses its own; the length test keeps "/" from
  // becoming empty.
  if (source.size() > 1 && source.ends_with('/')) source.pop_back();
  if (std::rename(source.c_str(), target.c_str()) != 0) {
    return NewFailure(kQStatusCodeNoSuchResource);
  }
  NoteChildrenChanged(asset.GetParent());
  return AnswerOut(DiskNode::ForPath(target), renamed);
}

QCStatus* RenameAsset(QCProject* handle, QCAsset* asset_handle, QCString* name_handle,
                      QCAsset** renamed, QCFlags*) {
  const std::u16string name = TextOf(name_handle);
  if (!renamed || !IsValidName(name)) return NewFailure(kQStatusCodeBadParameterPassed);
  *renamed = nullptr;
  if (As<ProjectNode>(handle) && As<ProjectNode>(handle)->IsDesktopProject()) {
    auto* asset = dynamic_cast<DiskNode*>(As<Asset>(asset_handle));
    // The parent is needed later, to mark its listing as changed; an asset without one is refused
    // here.
    if (!asset || !asset->GetParent()) return NewFailure(kQStatusCodeBadParameterPassed);
    return RenameDiskAsset(*asset, name, renamed);
  }
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  const Ref<WorkspaceAsset> asset(project ? AssetIn(*project, asset_handle) : nullptr);
  // An asset whose record names no parent cannot be renamed, as there is no folder in which to
  // test the name.
  if (!asset || !asset->record().parent) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  // The lock and the parent tested below come from the record, so it is read anew first.
  asset->Refresh();
  if (asset->LockState() == 2) return NewFailure(kQStatusCodeLockedElsewhere);
  Store& store = StoreOf(*project);
  Store::Transaction transaction(store);
  if (IsNameTaken(store, asset->record().parent, name, asset->id())) {
    return NewFailure(kQStatusCodeFileAlreadyExists);
  }
  // Taken before the asset learns its new name, because ReplicaPath then answers the new place and
  // the old one could no longer be found.
  const std::string old_copy = asset->ReplicaPath();
  if (!store("UPDATE assets SET name = ? WHERE id = ?").Bind(name, asset->id()).Run() ||
      !transaction.Commit()) {
    return NewFailure(kQStatusCodeNoSuchResource);
  }
  // Relocated has to run between the two calls of ReplicaPath. The working copy moves after the
  // commit, so a change that the store refuses leaves the disk as it was.
  asset->Relocated();
  MoveWorkingCopy(old_copy, asset->ReplicaPath());
  NoteFolderChanged(*asset);
  NoteStateChanged(asset);
  return AnswerOut(static_cast<WorkspaceAsset*>(asset), renamed);
}

// The project's trash

// With kFlagFromTrash the assets, which lie in the trash, go for good.
QCStatus* DeleteAssets(QCProject* handle, QCContainer* assets, QCFlags* flags) {
  // Tested before the kind of project: ForEachAsset refuses a project that is not of Workspaces,
  // so with this flag nothing on the disk is touched.
  if (HasFlag(flags, kFlagFromTrash)) return ForEachAsset(handle, assets, ExpungeAsset);
  if (As<ProjectNode>(handle) && As<ProjectNode>(handle)->IsDesktopProject()) {
    const Container* container = As<Container>(assets);
    if (!container) return NewFailure(kQStatusCodeBadParameterPassed);
    BatchOutcome outcome;
    for (Object* item : container->items) {
      auto* asset = dynamic_cast<DiskNode*>(item);
      // Unlike AssetsOf, which drops foreign items, this counts an item that is not on the disk as
      // a failure, and goes on with the others.
      outcome.Add(asset ? TrashDiskItem(*asset) : kQStatusCodeBadParameterPassed);
    }
    return outcome.Status();
  }
  return ForEachAsset(handle, assets, [](WorkspaceAsset& asset) { return TrashAsset(asset); });
}

QCStatus* UnDeleteAssets(QCProject* handle, QCContainer* assets, QCFlags*) {
  return ForEachAsset(handle, assets, [](WorkspaceAsset& asset) { return RestoreAsset(asset); });
}

QCStatus* ExploreDeletedAssets(QCProject* handle, QCContainer* assets, QCFlags* flags) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project || !As<Container>(assets)) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = project->GetServer()->CheckAccess(ListingFlagsOf(flags))) {
    // The client's container is emptied on failure, so that it does not show an earlier listing as
    // the present one.
    Fill<Object>(assets, {});
    return FailureOf(code);
  }
  // The trash may hold several assets of one name, as a deleted asset's name is free again; the id
  // settles their order.
  Store::Query rows = StoreOf(*project)(
      WorkspaceAsset::QueryOf("WHERE a.project = ? AND t.asset IS NOT NULL ORDER BY a.name, a.id")
          .c_str());
  rows.Bind(project->id());
  Fill(assets, WorkspaceAsset::Gather(*project, rows));
  return NewSuccess();
}

// Check-ins and versions

QCStatus* CheckIn(QCProject* handle, QCContainer* assets, QCString* comment, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project || !As<Container>(assets)) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  const std::u16string text = TextOf(comment);
  // Gathered once, so that the total announced to the client is that of the files the loop goes
  // through.
  const std::vector<Ref<WorkspaceAsset>> files = AssetsOf(*project, assets);
  // Its destructor tells the client that the transfer has ended, whichever return is taken below.
  Transfer transfer(project->GetServer()->session(), u"Checking In", WorkingCopyBytes(files));
  BatchOutcome outcome;
  for (WorkspaceAsset* file : files) {
    // Files checked in before the stop stay checked in, as CheckInFile commits each in a
    // transaction of its own. A stop in the middle of the last file reaches the client through the
    // outcome instead.
    if (transfer.IsStopped()) return NewFailure(kQStatusCodeCancelled);
    outcome.Add(CheckInFile(*file, text, &transfer));
  }
  return outcome.Status();
}

// With kBreakAnyLock, a file that another user has in use is taken out of use too, as promoting an
// older version over it does once the user agrees.
QCStatus* CancelCheckOut(QCProject* handle, QCContainer* assets, QCFlags* flags) {
  constexpr int32_t kBreakAnyLock = 19;
  const bool any_lock = HasFlag(flags, kBreakAnyLock);
  return ForEachAsset(handle, assets, [any_lock](WorkspaceAsset& file) {
    // The two differ for a lock of another user: BreakLock deletes it, CancelFileCheckOut answers
    // that the file is locked elsewhere.
    return any_lock ? BreakLock(file) : CancelFileCheckOut(file);
  });
}

QCStatus* ExploreVersions(QCProject* handle, QCFile* file_handle, QCFlags* flags,
                          QCContainer* versions) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  WorkspaceAsset* file = project ? AssetIn(*project, file_handle) : nullptr;
  if (!file || !file->IsFile() || !As<Container>(versions)) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  if (const int32_t code = project->GetServer()->CheckAccess(ListingFlagsOf(flags))) {
    Fill<Object>(versions, {});
    return FailureOf(code);
  }
  Fill(versions, VersionNode::ListOf(*file));
  return NewSuccess();
}

QCStatus* RollForward(QCProject* handle, QCVersion* version_handle, QCString* comment, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  VersionNode* version = As<VersionNode>(version_handle);
  // A version carries its own file, so it is checked against the project through that file.
  if (!project || !version || &version->file().project() != project) {
    return NewFailure(kQStatusCodeBadParameterPassed);
  }
  return StatusOf(PromoteVersion(*version, TextOf(comment)));
}

// Searches

// The text of an XMP packet without its markup, and of its keywords alone.
std::u16string TextOfMarkup(std::string_view packet) {
  std::string text;
  bool in_tag = false;
  for (const char c : packet) {
    if (c == '<') {
      in_tag = true;
      // A tag leaves a space behind, so that the words of neighbouring elements do not run
      // together: the list entries "red" and "blue" do not become "redblue". Attributes lie within
      // the tag and are dropped with it.
      text += ' ';
    } else if (c == '>') {
      in_tag = false;
    } else if (!in_tag) {
      text += c;
    }
  }
  return platform::TextFromPath(text);
}

std::u16string KeywordsOf(std::string_view packet) {
  // Without the closing bracket the opening tag is found also when it has attributes. The end is
  // searched for from the start on, so an earlier closing tag is not taken for it.
  const size_t start = packet.find("<dc:subject");
  const size_t end = packet.find("</dc:subject>", start == packet.npos ? 0 : start);
  // A packet without the element has no keywords. The empty text then matches nothing, as
  // SearchText never searches for an empty string.
  if (start == packet.npos || end == packet.npos) return {};
  return TextOfMarkup(packet.substr(start, end - start));
}

// One search through a project. SearchText fills in the properties and the folded text, then calls
// Below for each folder of the scope; Below asks MatchesIn about one folder's assets at a time and
// goes down into the folders among them.
struct Search {
  // Their order matters: Match answers the first that fits, and that one is shown as the place of
  // the match.
  std::vector<std::u16string> properties;
  // Already case-folded, because Contains folds just the text it is given.
  std::u16string folded_text;
  std::vector<Ref<WorkspaceAsset>> results;
  // What is in the results already, so that a large answer is gathered in linear time.
  std::unordered_set<const WorkspaceAsset*> found;

  bool Contains(std::u16string_view text) const {
    return platform::FoldCase(text).find(folded_text) != std::u16string::npos;
  }

  // Packets are read from the store just when a property needs them; a search by name alone runs
  // no such query.
  bool ReadsPackets() const {
    return std::ranges::any_of(properties, [](const std::u16string& property) {
      return property == u"keywords" || property == u"xmp";
    });
  }

  // Where the asset matches, or empty; `packet` is its head version's.
  std::u16string Match(WorkspaceAsset& asset, std::string_view packet) {
    for (const std::u16string& property : properties) {
      if (property == u"filename" && Contains(asset.record().name)) return property;
      // A folder has neither comment nor packet. The loop goes on instead of ending, as "filename"
      // may come later in the list.
      if (!asset.IsFile()) continue;
      if (property == u"checkincomment" && Contains(asset.record().comment)) return property;
      if (property == u"keywords" || property == u"xmp") {
        const std::u16string text = property == u"xmp" ? TextOfMarkup(packet) : KeywordsOf(packet);
        if (Contains(text)) return property;
      }
    }
    return {};
  }

  // Where each of a folder's assets matches, in the order of the assets. The packets of the
  // files' head versions are read with one query, in the order of their ids, one at a time.
  std::vector<std::u16string> MatchesIn(WorkspaceAsset& folder,
                                        const std::vector<WorkspaceAsset*>& assets) {
    std::vector<std::u16string> matches(assets.size());
    std::vector<size_t> by_id(assets.size());
    // Indices into assets, sorted by id, so the assets keep their own order: the ids 30, 10, 20
    // give 1, 2, 0.
    std::iota(by_id.begin(), by_id.end(), size_t{0});
    std::ranges::sort(by_id, {}, [&](size_t i) { return assets[i]->id(); });
    std::optional<Store::Query> packets;
    bool has_packet = false;
    if (ReadsPackets()) {
      // One row for each file in the folder that has versions, with the packet of its highest
      // number. The order by asset has to agree with that of by_id, since the two are walked side
      // by side.
      packets.emplace(StoreOf(folder.project())(
          "SELECT v.asset, v.xmp FROM versions v JOIN assets a ON a.id = v.asset WHERE a.parent = ?"
          " AND v.number = (SELECT max(number) FROM versions w WHERE w.asset = v.asset)"
          " ORDER BY v.asset"));
      packets->Bind(folder.id());
      has_packet = packets->Step();
    }
    for (const size_t i : by_id) {
      while (has_packet && packets->Int(0) < assets[i]->id()) has_packet = packets->Step();
      // An asset without a row, such as a folder, gets an empty packet, and the row waits for its
      // owner. With assets 10, 20, 30 and rows for 10 and 30, the query already stands at 30 when
      // 20 is matched.
      const bool is_its = has_packet && packets->Int(0) == assets[i]->id();
      // Match takes a view; the temporary string behind it lasts until the call is over.
      matches[i] = Match(*assets[i], is_its ? packets->Bytes(1) : std::string());
    }
    return matches;
  }

  // Searches what lies in a folder, at any depth; the folder itself is not matched. A match is
  // added before the matches inside it.
  void Below(WorkspaceAsset& folder) {
    std::vector<Ref<Node>> children;
    folder.Explore({.from_known = true}, children);
    std::vector<WorkspaceAsset*> assets;
    for (Node* child : children) {
      auto* asset = dynamic_cast<WorkspaceAsset*>(child);
      // A deleted folder is left out here and so is never entered: what it holds is not found
      // either.
      if (asset && !asset->IsDeleted()) assets.push_back(asset);
    }
    std::vector<std::u16string> matches = MatchesIn(folder, assets);
    for (size_t i = 0; i < assets.size(); ++i) {
      WorkspaceAsset* asset = assets[i];
      std::u16string& where = matches[i];
      // The scopes may overlap, as when a folder and its subfolder are both given; an asset then
      // keeps its first match and appears once.
      if (!where.empty() && found.insert(asset).second) {
        asset->SetSearchMatch(std::move(where));
        results.emplace_back(asset);
      }
      // Entered whether or not the folder itself matched, or was found before.
      if (asset->IsFolder()) Below(*asset);
    }
  }
};

QCStatus* SearchText(QCProject* handle, QCContainer* properties, QCContainer* scope, QCString* text,
                     bool in_comments, QCContainer* results, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project || !As<Container>(results)) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) {
    Fill<Object>(results, {});
    return FailureOf(code);
  }
  Search search;
  // Folded once here, and not again for each text it is compared with.
  search.folded_text = platform::FoldCase(TextOf(text));
  if (const Container* named = As<Container>(properties)) {
    for (Object* item : named->items) {
      const std::u16string property = TextOf(HandleAs<QCString*>(item));
      if (!property.empty()) search.properties.push_back(property);
    }
  }
  if (in_comments) search.properties.emplace_back(u"checkincomment");
  // With no property named and comments not asked for, the search is by name.
  if (search.properties.empty()) search.properties = {u"filename"};
  std::vector<Ref<WorkspaceAsset>> folders;
  // An empty or null scope means the whole project. A scope that holds only foreign items gives no
  // folders, and so no results.
  if (const Container* within = As<Container>(scope); within && within->Size()) {
    for (Object* item : within->items) {
      if (WorkspaceAsset* asset = AssetIn(*project, item)) {
        folders.emplace_back(asset);
      } else if (item == static_cast<Object*>(project)) {
        // The project as a scope stands for its root folder, since Below needs a folder to list.
        folders.emplace_back(static_cast<WorkspaceAsset*>(project->GetRootFolder()));
      }
    }
  } else {
    folders.emplace_back(static_cast<WorkspaceAsset*>(project->GetRootFolder()));
  }
  // Every text contains the empty string, so an empty search would answer every asset; it answers
  // none, with success.
  if (!search.folded_text.empty()) {
    for (WorkspaceAsset* folder : folders) {
      if (folder && folder->IsFolder()) search.Below(*folder);
    }
  }
  Fill(results, search.results);
  return NewSuccess();
}

QCStatus* VerifyConnection(QCProject* handle, QCFlags*) {
  ProjectNode* node = As<ProjectNode>(handle);
  if (!node) return NewFailure(kQStatusCodeBadParameterPassed);
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  // A project that is not of Workspaces has no server to ask, so it counts as connected.
  return project ? StatusOf(CheckReachable(*project)) : NewSuccess();
}

QCStatus* GetAssetForID(QCProject* handle, QCString* id, QCAsset** asset, QCFlags*) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project || !asset) return NewFailure(kQStatusCodeBadParameterPassed);
  *asset = nullptr;
  // A version's identifier is its file's, followed by "." and its number: it names the file.
  std::string digits = PathFromText(TextOf(id));
  // "123.4" gives "123"; an identifier without a dot stays whole, as substr takes npos for the
  // rest.
  digits = digits.substr(0, digits.find('.'));
  // Eighteen digits always fit in 64 bits, so stoll cannot throw for the range, and the test for
  // digits keeps it from throwing on other text or reading a sign.
  if (digits.empty() || digits.size() > 18 ||
      digits.find_first_not_of("0123456789") != std::string::npos) {
    return NewFailure(kQStatusCodeNoSuchResource);
  }
  return AnswerOut(WorkspaceAsset::Get(*project, std::stoll(digits)), asset);
}

QCStatus* SetUserinfo(QCProject* handle, QCString* user_info) {
  WorkspaceProject* project = WorkspaceProjectOf(handle);
  if (!project) return NewFailure(kQStatusCodeBadParameterPassed);
  if (const int32_t code = CheckReachable(*project)) return FailureOf(code);
  if (!StoreOf(*project)("UPDATE projects SET user_info = ? WHERE id = ?")
           .Bind(TextOf(user_info), project->id())
           .Run()) {
    return NewFailure(kQStatusCodeNoSuchResource);
  }
  // The project's record still has the old text; it is read anew before the listeners hear of the
  // change.
  project->Refresh();
  NoteStateChanged(project);
  return NewSuccess();
}

}  // namespace

// Refreshes the server's record first, so the answer is that of the moment. A server that is
// offline and one where the user is not logged in both answer a network failure.
int32_t CheckReachable(WorkspaceProject& project) {
  ServerNode& server = *project.GetServer();
  server.Refresh();
  return server.record().online && server.IsLoggedIn() ? kQStatusCodeSuccess
                                                       : kQStatusCodeNetworkFailure;
}

// Adds a version after the highest one and answers its number. It neither opens nor commits a
// transaction: the caller holds one, so that the number is still free at the insert. `like` is the
// version whose thumbnail and XMP packet the new one takes over.
bool AddVersion(Store& store, WorkspaceAsset& file, std::string_view bytes, int64_t author,
                std::u16string_view comment, int32_t like, int32_t& number) {
  // A file without versions counts from 0, so its first is 1; after 3 comes 4.
  Store::Query head = store("SELECT coalesce(max(number), 0) FROM versions WHERE asset = ?");
  head.Bind(file.id());
  if (!head.Step()) return false;
  number = static_cast<int32_t>(head.Int(0)) + 1;
  // The numbered parameters let the file and `like` be bound once and used several times. An
  // author of 0 is stored as null, and so are the thumbnail and the packet when there is no
  // version `like`.
  return store(
             "INSERT INTO versions (asset, number, bytes, author, comment, created, thumbnail, xmp)"
             " SELECT ?1, ?2, ?3, ?4, ?5, ?6, (SELECT thumbnail FROM versions WHERE asset = ?1"
             " AND number = ?7), (SELECT xmp FROM versions WHERE asset = ?1 AND number = ?7)")
      .Bind(file.id(), number,
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            author ? std::optional(author) : std::nullopt, comment, Now(), like)
      .Run();
}

int32_t TrashAsset(WorkspaceAsset& asset) {
  WorkspaceProject& project = asset.project();
  if (const int32_t code = CheckReachable(project)) return code;
  asset.Refresh();
  if (!asset.record().parent) return kQStatusCodeBadParameterPassed;
  // Already there: answering success here avoids a second row in the trash for the asset.
  if (asset.IsDeleted()) return kQStatusCodeSuccess;
  if (asset.LockState() == 2) return kQStatusCodeLockedElsewhere;
  Store& store = StoreOf(project);
  const int64_t me = project.GetServer()->CurrentUser();
  Store::Transaction transaction(store);
  // Just a row in the trash is added. The asset keeps its parent and name, from which RestoreAsset
  // puts it back.
  if (!store("INSERT INTO trash VALUES (?, ?, ?)")
           .Bind(asset.id(), Now(), me ? std::optional(me) : std::nullopt)
           .Run() ||
      !transaction.Commit()) {
    return kQStatusCodeNoSuchResource;
  }
  asset.Refresh();
  // It stays in its folder's listing, drawn as deleted, until the folder is listed again.
  NoteStateChanged(&asset);
  return kQStatusCodeSuccess;
}

int32_t TrashDiskItem(DiskNode& item) {
  if (!item.GetParent()) return kQStatusCodeBadParameterPassed;
  // The disk's items go to the platform's trash, with no row in a store, so UnDeleteAssets does
  // not bring them back.
  if (platform::MoveToTrash(item.Path()) != platform::kNoErr) return kQStatusCodeNoSuchResource;
  NoteChildrenChanged(item.GetParent());
  return kQStatusCodeSuccess;
}

int32_t RestoreAsset(WorkspaceAsset& asset) {
  WorkspaceProject& project = asset.project();
  if (const int32_t code = CheckReachable(project)) return code;
  asset.Refresh();
  if (!asset.IsDeleted()) return kQStatusCodeSuccess;
  Store& store = StoreOf(project);
  Store::Transaction transaction(store);
  // Another asset has taken its name since.
  if (IsNameTaken(store, asset.record().parent, asset.record().name, asset.id())) {
    return kQStatusCodeFileAlreadyExists;
  }
  if (!store("DELETE FROM trash WHERE asset = ?").Bind(asset.id()).Run() || !transaction.Commit()) {
    return kQStatusCodeNoSuchResource;
  }
  asset.Refresh();
  NoteStateChanged(&asset);
  // The folder may have been listed without the asset in the meantime, so its listing changes too,
  // and not just the asset's state.
  NoteFolderChanged(asset);
  return kQStatusCodeSuccess;
}

int32_t CheckInFile(WorkspaceAsset& file, std::u16string_view comment, Transfer* transfer) {
  WorkspaceProject& project = file.project();
  // CheckIn has asked already, but the transfer of earlier files takes time, in which the server
  // may have gone or the user logged out.
  if (const int32_t code = CheckReachable(project)) return code;
  file.Refresh();
  if (!file.IsFile() || file.IsDeleted()) return kQStatusCodeBadParameterPassed;
  if (file.LockState() == 2) return kQStatusCodeLockedElsewhere;
  const std::string path = file.ReplicaPath();
  std::string bytes;
  // An empty path means that the project has no working copies; there is then nothing to check in.
  if (path.empty() || !ReadWorkingCopy(path, bytes)) return kQStatusCodeNoSuchResource;
  // The bytes move before the transaction begins, so a slow transfer does not hold it open, and a
  // stop leaves the store unchanged. Without a transfer the file is checked in unreported.
  if (transfer && !transfer->Move(file.record().name, bytes.size())) return kQStatusCodeCancelled;
  Store& store = StoreOf(project);
  Store::Transaction transaction(store);
  int32_t number = 0;
  // The order counts: AddVersion sets the number that the update then stores as the working copy's
  // version. The chain ends at the first failure, before Commit, so the version, the update and
  // the end of the lock come together or not at all. Deleting a lock that does not exist is no
  // failure.
  const bool done = AddVersion(store, file, bytes, project.GetServer()->CurrentUser(), comment,
                               file.record().head, number) &&
                    store("UPDATE assets SET replica_version = ?, replica_time = ? WHERE id = ?")
                        .Bind(number, ModifiedTimeOf(path), file.id())
                        .Run() &&
                    store("DELETE FROM locks WHERE asset = ?").Bind(file.id()).Run() &&
                    transaction.Commit();
  if (!done) return kQStatusCodeNoSuchResource;
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

int32_t BreakLock(WorkspaceAsset& file) {
  WorkspaceProject& project = file.project();
  if (const int32_t code = CheckReachable(project)) return code;
  file.Refresh();
  // State 0 is a file without a lock. Any other lock is deleted, whoever holds it.
  if (file.LockState() == 0) return kQStatusCodeSuccess;
  if (!StoreOf(project)("DELETE FROM locks WHERE asset = ?").Bind(file.id()).Run()) {
    return kQStatusCodeNoSuchResource;
  }
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

int32_t CancelFileCheckOut(WorkspaceAsset& file) {
  WorkspaceProject& project = file.project();
  if (const int32_t code = CheckReachable(project)) return code;
  file.Refresh();
  switch (file.LockState()) {
    case 0:
      return kQStatusCodeSuccess;
    case 2:
      return kQStatusCodeLockedElsewhere;
    // What remains is this user's own lock. Just its row goes; the working copy is not touched
    // here.
    default:
      break;
  }
  if (!StoreOf(project)("DELETE FROM locks WHERE asset = ?").Bind(file.id()).Run()) {
    return kQStatusCodeNoSuchResource;
  }
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

// Copies an older version to the top and removes none: promoting version 2 of 5 makes version 6
// with the bytes of 2. The file's lock and its working copy's version stay as they are.
int32_t PromoteVersion(VersionNode& version, std::u16string_view comment) {
  WorkspaceAsset& file = version.file();
  WorkspaceProject& project = file.project();
  if (const int32_t code = CheckReachable(project)) return code;
  file.Refresh();
  if (file.LockState() == 2) return kQStatusCodeLockedElsewhere;
  Store& store = StoreOf(project);
  Store::Transaction transaction(store);
  Store::Query row = store("SELECT bytes FROM versions WHERE asset = ? AND number = ?");
  row.Bind(file.id(), version.number());
  if (!row.Step()) return kQStatusCodeNoSuchResource;
  // Copied out of the row before AddVersion runs its own statements on the store.
  const std::string bytes = row.Bytes(0);
  int32_t number = 0;
  // The promoted version is also the one to be like, so its thumbnail and packet go along with its
  // bytes; CheckInFile passes the head instead.
  if (!AddVersion(store, file, bytes, project.GetServer()->CurrentUser(), comment, version.number(),
                  number) ||
      !transaction.Commit()) {
    return kQStatusCodeNoSuchResource;
  }
  file.Refresh();
  NoteStateChanged(&file);
  return kQStatusCodeSuccess;
}

// Sets just the entries listed here and leaves the rest of the table as the caller has it.
void AddProjectOperations(QProjectInterface& procs) {
  procs.CreateFolder = CreateFolder;
  procs.RenameAsset = RenameAsset;
  procs.DeleteAssets = DeleteAssets;
  // The window is ignored, so both entries delete in the same way.
  procs.DeleteAssets2 = [](QCProject* handle, QCContainer* assets, platform::WindowRef,
                           QCFlags* flags) { return DeleteAssets(handle, assets, flags); };
  procs.UnDeleteAssets = UnDeleteAssets;
  procs.ExploreDeletedAssets = ExploreDeletedAssets;
  procs.CheckIn = CheckIn;
  procs.CancelCheckOut = CancelCheckOut;
  procs.ExploreVersions = ExploreVersions;
  procs.RollForward = RollForward;
  procs.SearchText = SearchText;
  procs.VerifyConnection = VerifyConnection;
  procs.GetAssetForID = GetAssetForID;
  procs.SetUserinfo = SetUserinfo;
}

}  // namespace standins
