/*
 * Shows the local disk as a tree of nodes, at most one for each folder and name, with a project
 * that roots the tree at "/". Paths and listings both go through Child, which searches a shared
 * table before it makes a node, so a repeated listing answers the same objects while they are
 * held. The table owns nothing: a node holds its parent and takes itself out of the table when it
 * is destroyed. Size and dates are read from the disk when first asked for, then kept with the
 * node.
 */
#include "standins/core/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "standins/Bookkeeping.h"
#include "standins/core/Wording.h"

namespace standins {
namespace {

using platform::TextFromPath;

struct DiskKey {
  const DiskNode* parent;
  std::string_view name;
};

}  // namespace

// The nodes by their folder and name, one word a slot: open addressing with linear probing, a
// power of two long and at most seven eighths full. Each word is a node's address, whose low bits
// (zero, since blocks are aligned) hold a few bits of its key's hash, so that a search looks only
// at the nodes that may match. A node holds its folder, so its key stays valid while it is in the
// table.
struct DiskNode::Table {
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16, "a node's address leaves four bits free");
  static constexpr uintptr_t kTagBits = 15;

  std::vector<uintptr_t> slots;
  size_t count = 0;

  static DiskKey KeyOf(const DiskNode* node) { return {node->parent_, node->OwnName()}; }
  // The parent counts by its address, which is enough because a folder has one node at a time. The
  // low bits of the hash choose the home slot and Tag takes bits 59 to 62, so the tag can still
  // tell apart keys that share a slot.
  static size_t Hash(const DiskKey& key) {
    return std::hash<std::string_view>()(key.name) ^ (std::hash<const void*>()(key.parent) * 31);
  }
  static uintptr_t Tag(size_t hash) { return (hash >> 59) & kTagBits; }
  static DiskNode* NodeIn(uintptr_t word) { return reinterpret_cast<DiskNode*>(word & ~kTagBits); }
  size_t Mask() const { return slots.size() - 1; }

  // Ends at a match or at an empty slot. Insert always leaves some slot empty; in a full table the
  // search for a missing key would go round for ever. The tag is compared first since it is in the
  // word itself, and a mismatch saves reading the node.
  DiskNode* Find(const DiskKey& key) const {
    if (slots.empty()) return nullptr;
    const size_t hash = Hash(key);
    const uintptr_t tag = Tag(hash);
    for (size_t slot = hash & Mask();; slot = (slot + 1) & Mask()) {
      const uintptr_t word = slots[slot];
      if (!word) return nullptr;
      if ((word & kTagBits) != tag) continue;
      DiskNode* node = NodeIn(word);
      if (node->parent_ == key.parent && node->OwnName() == key.name) return node;
    }
  }
  // Takes the first free slot from the node's home on and does not look for duplicates; Child has
  // searched before it inserts.
  void Place(DiskNode* node) {
    const size_t hash = Hash(KeyOf(node));
    size_t slot = hash & Mask();
    while (slots[slot]) slot = (slot + 1) & Mask();
    slots[slot] = reinterpret_cast<uintptr_t>(node) | Tag(hash);
  }
  void Insert(DiskNode* node) {
    // Grows before the table would pass seven eighths. It starts with 16 slots, which take 14
    // nodes (14 * 8 = 112 = 16 * 7); the fifteenth gives 120 > 112 and doubles it to 32.
    if ((count + 1) * 8 > slots.size() * 7) {
      std::vector<uintptr_t> old =
          std::exchange(slots, std::vector<uintptr_t>(std::max<size_t>(16, slots.size() * 2)));
      // A home depends on the length of the table, so each node is placed anew.
      for (const uintptr_t word : old) {
        if (word) Place(NodeIn(word));
      }
    }
    Place(node);
    ++count;
  }
  // Needs the node's folder and name intact, since they lead to its slot. If the search meets an
  // empty slot first, the node is not in the table and nothing changes.
  void Erase(const DiskNode* node) {
    if (slots.empty()) return;
    size_t hole = Hash(KeyOf(node)) & Mask();
    while (NodeIn(slots[hole]) != node) {
      if (!slots[hole]) return;
      hole = (hole + 1) & Mask();
    }
    // Moves back each later node of the run that its home allows, so that no search stops short.
    for (size_t slot = (hole + 1) & Mask(); slots[slot]; slot = (slot + 1) & Mask()) {
      const size_t home = Hash(KeyOf(NodeIn(slots[slot]))) & Mask();
      // A node stays if its home lies after the hole and not after its slot, counted round the end
      // of the table. With the hole at 3 and a node in slot 5, home 4 stays and home 3 moves. Of
      // 16 slots, with the hole at 14 and a node in slot 1, homes 15, 0 and 1 stay.
      const bool stays =
          hole <= slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
      if (stays) continue;
      slots[hole] = slots[slot];
      hole = slot;
    }
    slots[hole] = 0;
    --count;
  }
};

void* DiskNode::operator new(size_t size, NameRoom room) {
  return ::operator new(size + room.bytes);
}

// Pairs with the operator new above: it frees the block if the constructor throws.
void DiskNode::operator delete(void* block, NameRoom) { ::operator delete(block); }

// Frees by address alone. The block is longer than sizeof(DiskNode), so a sized delete would be
// given the wrong size.
void DiskNode::operator delete(void* block) { ::operator delete(block); }

DiskNode::DiskNode(DiskNode* parent, std::string_view name, Kind kind)
    : kind_(kind), name_size_(static_cast<uint8_t>(name.size())), parent_(parent) {
  // No terminating zero is written, so OwnName goes by name_size_. That fits in a byte because
  // Child turns away names of more than 255 bytes.
  std::memcpy(reinterpret_cast<char*>(this) + sizeof(DiskNode), name.data(), name_size_);
}

DiskNode::Table& DiskNode::Nodes() { return platform::Global<Table, platform::kKeptForEver>(); }

DiskNode* DiskNode::Root() { return Child(nullptr, "", Kind::kFolder); }

// The one place where nodes are made. A new node may have no holder yet, so the caller has to take
// a Ref or drop it.
DiskNode* DiskNode::Child(DiskNode* parent, std::string_view name, Kind kind) {
  if (DiskNode* found = Find(parent, name, kind)) return found;
  // Longer names name nothing on a file system.
  if (name.size() > UINT8_MAX) return nullptr;
  auto* node = new (NameRoom{name.size()}) DiskNode(parent, name, kind);
  Nodes().Insert(node);
  return node;
}

DiskNode* DiskNode::Find(DiskNode* parent, std::string_view name, Kind kind) {
  DiskNode* found = Nodes().Find(DiskKey{parent, name});
  if (!found) return nullptr;
  // What is there now counts: a file may have given way to a folder of the same name.
  if (found->kind_ != kind) {
    // The details go with the old kind: the URL was built for a container or a file, and the dates
    // were read with or without following an alias.
    found->kind_ = kind;
    found->details_.reset();
  }
  return found;
}

// Done in the body, while parent_ and the name can still be hashed. parent_ is released only
// afterwards, which may destroy the folder in turn.
DiskNode::~DiskNode() { Nodes().Erase(this); }

// Walks down from the root and asks the disk about each name. For "/a//b/" the names are "a", an
// empty one that is skipped, and "b". "/" alone answers the root.
DiskNode* DiskNode::ForPath(std::string_view path) {
  if (!path.starts_with('/')) return nullptr;
  DiskNode* node = Root();
  std::string walked;
  size_t start = 1;
  while (start < path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    if (name == "." || name == "..") {
      node->DropIfUnheld();
      return nullptr;
    }
    walked += '/';
    walked += name;

    struct stat status;
    if (lstat(walked.c_str(), &status) != 0) {
      // The folders made on the way are held by nobody but their children.
      node->DropIfUnheld();
      return nullptr;
    }
    Kind kind = S_ISDIR(status.st_mode) ? Kind::kFolder : Kind::kFile;
    if (S_ISLNK(status.st_mode)) {
      struct stat target;
      // A link whose target cannot be read counts as an alias to a file.
      kind = stat(walked.c_str(), &target) == 0 && S_ISDIR(target.st_mode) ? Kind::kAliasToFolder
                                                                           : Kind::kAliasToFile;
    }
    // Something follows the name, if only a slash, so it has to be a folder or lead to one.
    if (end < path.size() && kind != Kind::kFolder && kind != Kind::kAliasToFolder) {
      node->DropIfUnheld();
      return nullptr;
    }
    DiskNode* child = Child(node, name, kind);
    if (!child) {
      node->DropIfUnheld();
      return nullptr;
    }
    node = child;
  }
  return node;
}

std::string DiskNode::Path() const {
  if (!parent_) return "/";
  std::string path = parent_->Path();
  // The root's path already ends in a slash; without this test its children would become "//a".
  if (!path.ends_with('/')) path += '/';
  path += OwnName();
  return path;
}

std::u16string DiskNode::Name() const {
  return parent_ ? TextFromPath(OwnName()) : TextFromPath(platform::kRootVolumeName);
}

DiskNode::Details& DiskNode::GetDetails() {
  if (!details_) details_ = std::make_unique<Details>();
  if (!details_->is_read) {
    // Set before the attempt, so that an item that is missing is not looked up again on each call.
    details_->is_read = true;
    struct statx status;
    // An alias shows what it leads to, as the file manager does.
    const int follow = IsAlias() ? 0 : AT_SYMLINK_NOFOLLOW;
    if (statx(AT_FDCWD, Path().c_str(), follow, STATX_BASIC_STATS | STATX_BTIME, &status) == 0) {
      details_->exists = true;
      details_->size = status.stx_size;
      details_->modified = status.stx_mtime.tv_sec;
      // Not every file system records a creation time; the modification time then takes its place.
      details_->created =
          status.stx_mask & STATX_BTIME ? status.stx_btime.tv_sec : status.stx_mtime.tv_sec;
    }
  }
  return *details_;
}

URL* DiskNode::GetURL() {
  // Makes the details for the URL alone: is_read stays false and the disk is not asked.
  if (!details_) details_ = std::make_unique<Details>();
  if (!details_->url) details_->url = URL::ForLocalPath(Path(), IsContainer());
  return details_->url;
}

ProjectNode* DiskNode::GetProject() { return DesktopProject::Get(); }

int32_t DiskNode::ResolveAlias(Ref<Node>& target) {
  if (!IsAlias()) return Node::ResolveAlias(target);
  // realpath allocates its result, hence the free, which accepts null as well. The result has no
  // links, "." or "..", so ForPath can walk it.
  char* resolved = realpath(Path().c_str(), nullptr);
  target = resolved ? ForPath(resolved) : nullptr;
  std::free(resolved);
  return target ? kQStatusCodeSuccess : kQStatusCodeNoSuchResource;
}

int32_t DiskNode::Explore(const ListingFlags&, std::vector<Ref<Node>>& children) {
  children.clear();
  // An alias to a folder is a container but is not listed itself; ResolveAlias leads to the folder
  // that can be.
  if (kind_ != Kind::kFolder) return kQStatusCodeItemWasNotAFolder;
  std::vector<platform::FolderEntry> entries;
  if (platform::ListFolder(Path(), entries) != platform::kNoErr) return kQStatusCodeFolderNotFound;
  children.reserve(entries.size());
  for (platform::FolderEntry& entry : entries) {
    const Kind kind = entry.is_alias ? (entry.is_folder ? Kind::kAliasToFolder : Kind::kAliasToFile)
                      : entry.is_folder ? Kind::kFolder
                                        : Kind::kFile;
    // A name that Child turns away is left out of the listing. The Ref in children keeps a new
    // node alive.
    if (DiskNode* child = Child(this, entry.name, kind)) children.emplace_back(child);
  }
  return kQStatusCodeSuccess;
}

std::optional<std::u16string> DiskNode::GetProperty(int32_t property, Node*) {
  switch (property) {
    case kPropertyName:
    case kPropertyDisplayName:
      return Name();
    case kPropertySize:
      if (IsContainer()) return std::nullopt;
      return SizeText(GetSize(0));
    case kPropertyModified:
    case kPropertyCreated: {
      const std::optional<int64_t> date =
          property == kPropertyCreated ? GetCreationDate(0) : GetModificationDate(0);
      if (!date) return std::nullopt;
      return DateText(*date);
    }
    case kPropertyKind:
      if (IsAlias()) return u"Alias";
      return parent_ ? KindText(Name(), IsContainer()) : u"Computer";
    case kPropertyLocation:
      if (!parent_) return std::nullopt;
      return TextFromPath(parent_->Path());
    case kPropertyHelpText:
      return TextFromPath(Path());
    case kPropertyProject:
      return DesktopProject::Get()->GetName();
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> DiskNode::GetPropertyIcon(int32_t property) {
  if (property != kPropertyDisplayName) return std::nullopt;
  if (!parent_) return kIconComputer;
  return IsContainer() ? kIconFolder : kIconFile;
}

bool DiskNode::GetExists(int32_t) { return GetDetails().exists; }

std::optional<int64_t> DiskNode::GetCreationDate(int32_t) {
  const Details& details = GetDetails();
  if (!details.exists) return std::nullopt;
  return details.created;
}

std::optional<int64_t> DiskNode::GetModificationDate(int32_t) {
  const Details& details = GetDetails();
  if (!details.exists) return std::nullopt;
  return details.modified;
}

std::u16string DiskNode::GetAssetID(int32_t) { return TextFromPath(Path()); }

std::u16string DiskNode::GetMimeType(int32_t) { return IsContainer() ? u"" : MimeTypeOf(Name()); }

uint64_t DiskNode::GetSize(int32_t) { return IsContainer() ? 0 : GetDetails().size; }

namespace {

// The desktop project while anyone holds it.
struct DesktopSlot {
  DesktopProject* project = nullptr;
};

}  // namespace

// The slot holds no reference. The project lives as long as its holders, its destructor clears the
// slot, and the next call makes a new one.
DesktopProject* DesktopProject::Get() {
  DesktopProject*& project = platform::Global<DesktopSlot, platform::kKeptForEver>().project;
  if (!project) project = new DesktopProject;
  return project;
}

DesktopProject::~DesktopProject() {
  platform::Global<DesktopSlot, platform::kKeptForEver>().project = nullptr;
}

std::u16string DesktopProject::GetName() { return TextFromPath(platform::kRootVolumeName); }

std::optional<std::u16string> DesktopProject::GetProperty(int32_t property, Node*) {
  switch (property) {
    case kPropertyName:
    case kPropertyDisplayName:
    case kPropertyProject:
      return GetName();
    case kPropertyKind:
      return u"Computer";
    case kPropertyHelpText:
      return u"/";
    default:
      return std::nullopt;
  }
}

std::optional<int32_t> DesktopProject::GetPropertyIcon(int32_t property) {
  if (property != kPropertyDisplayName) return std::nullopt;
  return kIconComputer;
}

Asset* DesktopProject::FindAsset(URL* url) {
  if (!url || url->GetProtocol() != u"file") return nullptr;
  return DiskNode::ForPath(platform::PathFromText(url->GetFullPath()));
}

// A file on the disk is its own working copy, so the URL's path is the answer, whether or not
// anything is there.
std::u16string DesktopProject::ReplicaPathOf(URL* url) {
  if (!url || url->GetProtocol() != u"file") return {};
  return url->GetFullPath();
}

}  // namespace standins
