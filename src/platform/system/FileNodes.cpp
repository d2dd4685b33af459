/*
 * Gives each place in the tree a number that stays the same while the process runs, and turns such
 * numbers into paths, names and references. A node knows just its own component and its parent, so
 * a path is put together by walking up to the root. The table is shared by all threads under one
 * mutex, which is held for the table's own work and not for disk access. The finders at the end
 * join both sides: they take a path from the table and ask the disk what lies there.
 */
#include "platform/system/FileNodes.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/system/Global.h"
#include "platform/system/PosixFiles.h"

namespace platform::internal {
namespace {

// Nodes are added but never removed, so a node's id is its index plus kRootFolderID. `nodes` and
// `ids` must change together under the mutex.
struct NodeTable {
  const pid_t owner = getpid();
  std::mutex mutex;
  // The root comes first.
  std::vector<Node> nodes = {{kRootParentID, {}}};
  std::map<std::pair<NodeID, std::string>, NodeID> ids;

  // An id below the root's wraps to a huge index and so finds nothing. The pointer holds only
  // while the mutex is held, since adding a node may move the others.
  Node* Find(NodeID id) {
    const size_t index = id - kRootFolderID;
    return index < nodes.size() ? &nodes[index] : nullptr;
  }
};

// Never destroyed: files are still closed and saved while the process exits.
NodeTable& Table() { return Global<NodeTable, kKeptForEver>(); }

// What an FSRef holds.
struct RefContent {
  // Ids mean something only in the process that gave them out, so a reference carries its maker's
  // process id.
  pid_t owner;
  NodeID id;
};

}  // namespace

NodeID InternNode(NodeID parent, std::string_view component) {
  NodeTable& table = Table();
  const std::lock_guard lock(table.mutex);
  const auto next_id = static_cast<NodeID>(kRootFolderID + table.nodes.size());
  // For a place that is known already this changes nothing and answers the existing entry, so
  // `next_id` goes unused.
  const auto [entry, is_new] = table.ids.try_emplace({parent, std::string(component)}, next_id);
  if (is_new) table.nodes.push_back({parent, std::string(component)});
  return entry->second;
}

// Empty components are skipped, so "/usr//lib/" gives the same node as "/usr/lib". InternNode
// takes the mutex for each component, so the caller must not hold it.
NodeID InternPath(std::string_view path) {
  NodeID id = kRootFolderID;
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    if (end > start) id = InternNode(id, path.substr(start, end - start));
    start = end + 1;
  }
  return id;
}

std::optional<Node> FindNode(NodeID id) {
  const std::lock_guard lock(Table().mutex);
  const Node* node = Table().Find(id);
  return node ? std::optional(*node) : std::nullopt;
}

std::string PathOfNode(NodeID id) {
  // The loop below would give an empty path for the root, and that means an unknown node.
  if (id == kRootFolderID) return "/";
  const std::lock_guard lock(Table().mutex);
  std::string path;
  for (const Node* node = Table().Find(id); node && node->parent != kRootParentID;
       node = Table().Find(node->parent)) {
    path.insert(0, '/' + node->component);
  }
  return path;
}

// The node must exist. Its key is erased while it still has the old component. Items below it
// follow by themselves, since they refer to it by id. If another node had the new name, lookups
// now lead to this one.
void RenameNode(NodeID id, std::string_view component) {
  NodeTable& table = Table();
  const std::lock_guard lock(table.mutex);
  Node& node = *table.Find(id);
  table.ids.erase({node.parent, node.component});
  node.component = component;
  table.ids[{node.parent, node.component}] = id;
}

// Works as RenameNode does, with the parent as the part of the key that changes.
void MoveNode(NodeID id, NodeID parent) {
  NodeTable& table = Table();
  const std::lock_guard lock(table.mutex);
  Node& node = *table.Find(id);
  table.ids.erase({node.parent, node.component});
  node.parent = parent;
  table.ids[{node.parent, node.component}] = id;
}

FSRef RefOfNode(NodeID id) {
  const RefContent content = {Table().owner, id};
  FSRef ref;
  std::memcpy(ref.hidden.data(), &content, sizeof content);
  return ref;
}

NodeID NodeOfRef(const FSRef& ref) {
  RefContent content;
  std::memcpy(&content, ref.hidden.data(), sizeof content);
  return content.owner == Table().owner ? content.id : 0;
}

// Only the folder is resolved and the last component is kept, so a path to a symbolic link names
// the link itself. With a slash at the end it names the link's target.
OSErr NodeForPath(std::string_view path, NodeID& id) {
  if (path.empty()) return kFileNotFoundErr;
  if (path.find('\0') != std::string_view::npos) return kBadNameErr;

  const SplitPath split(path);
  const bool is_dots = split.component == "." || split.component == "..";
  std::string real_path;
  if (is_dots || path.ends_with('/')) {
    const OSErr error = RealPath(std::string(path), real_path);
    if (!error) id = InternPath(real_path);
    // Dots cannot serve as a component, so their failure is final. Another path that ends in a
    // slash may still name an item that is not there yet.
    if (!error || is_dots) return error;
  }
  if (const OSErr error = RealPath(JoinPath(split.folder, "."), real_path)) return error;
  id = InternNode(InternPath(real_path), split.component);
  return kNoErr;
}

std::u16string NameOfNode(const Node& node) {
  std::u16string name = TextFromPath(node.component.empty() ? kRootVolumeName : node.component);
  // A colon separates the parts of an HFS path, while a slash cannot occur in a POSIX component,
  // so the swap loses nothing: "a:b" is seen as "a/b".
  std::replace(name.begin(), name.end(), u':', u'/');
  return name;
}

// The id and path are filled in even when the item is missing; only an unknown node gives
// kBadFSRefErr.
OSErr FindItem(NodeID id, Item& item) {
  item.id = id;
  item.path = PathOfNode(id);
  if (item.path.empty()) return kBadFSRefErr;
  return Check(lstat(item.path.c_str(), &item.status));
}

OSErr RefOfExistingNode(NodeID id, FSRef& ref) {
  Item item;
  if (const OSErr error = FindItem(id, item)) return error;
  ref = RefOfNode(id);
  return kNoErr;
}

OSErr FindTarget(const FSRef& ref, Item& item) {
  const OSErr error = FindItem(ref, item);
  if (error || !S_ISLNK(item.status.st_mode)) return error;
  std::string target;
  if (const OSErr broken = RealPath(item.path, target)) return broken;
  // The item now has the id and path of the target, not those of the alias.
  return FindItem(InternPath(target), item);
}

OSErr FindFolder(const FSRef& ref, Item& item) {
  if (const OSErr error = FindTarget(ref, item)) return error;
  return S_ISDIR(item.status.st_mode) ? kNoErr : kNotAFolderErr;
}

OSErr FindPlace(const FSRef& folder, std::u16string_view name, Place& place) {
  std::string component;
  if (const OSErr error = ComponentFromName(name, component)) return error;
  Item parent;
  if (const OSErr error = FindFolder(folder, parent)) return error;
  // The parent is the folder with aliases followed, so a place reached through an alias gets the
  // same node as one reached directly.
  place = {InternNode(parent.id, component), JoinPath(parent.path, component)};
  return kNoErr;
}

}  // namespace platform::internal
