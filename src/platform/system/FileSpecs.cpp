#include <algorithm>
#include <charconv>

#include "platform/system/FileNodes.h"
#include "platform/system/Files.h"
#include "platform/system/PosixFiles.h"
#include "platform/system/Unicode.h"

namespace platform {

using namespace internal;

static_assert(sizeof(FSRef) == 80 && sizeof(FSSpec) == 70, "hosts and cores rely on these sizes");

namespace {

constexpr char kSeparator = ':';
constexpr char kStandInMark = '#';
constexpr int kStandInBase = 16;
// Counts the dot, so ".jpeg" is kept as an extension and ".backup" is not.
constexpr size_t kMaxExtensionLength = 6;

// The node's name in the application encoding or, when that would lose something, a stand-in that
// carries the node's id: "Start of the name#1f3.ext".
std::string SpecNameOfNode(NodeID id, const Node& node) {
  const std::u16string name = NameOfNode(node);
  std::string encoded = UTF16ToMacRoman(name);
  // Converting back shows whether the encoding lost a character.
  if (encoded.size() <= FSSpec::kMaxNameLength && MacRomanToUTF16(encoded) == name) return encoded;

  std::replace(encoded.begin(), encoded.end(), kSeparator, '?');
  // The mark must occur once only, since NodeOfStandIn takes the first one for the start of the
  // id.
  std::replace(encoded.begin(), encoded.end(), kStandInMark, '?');
  size_t dot = encoded.rfind('.');
  if (dot == std::string::npos || encoded.size() - dot > kMaxExtensionLength) dot = encoded.size();
  // Two hexadecimal digits for each byte hold any id.
  char digits[2 * sizeof id];
  char* const end = std::to_chars(digits, std::end(digits), id, kStandInBase).ptr;
  const std::string tail = kStandInMark + std::string(digits, end) + encoded.substr(dot);
  // The start of the name gives way, never the id or the extension: node 499 with the extension
  // ".txt" has the tail "#1f3.txt", and the start gets the room that is left.
  return encoded.substr(0, std::min(dot, FSSpec::kMaxNameLength - tail.size())) + tail;
}

// 0 unless the name is the stand-in of a node in that folder.
NodeID NodeOfStandIn(NodeID folder, std::string_view name) {
  const size_t mark = name.find(kStandInMark);
  if (mark == std::string_view::npos) return 0;
  NodeID id = 0;
  // Reading stops at the first character that is no hexadecimal digit, such as the extension's
  // dot. Without digits the id stays 0.
  std::from_chars(name.data() + mark + 1, name.data() + name.size(), id, kStandInBase);
  const std::optional<Node> node = FindNode(id);
  return node && node->parent == folder && SpecNameOfNode(id, *node) == name ? id : 0;
}

// The node of a name in a folder, which may be an alias. An empty name means the folder itself.
OSErr FindChild(NodeID folder_id, std::string_view name, NodeID& id) {
  // Above the root there is nothing but the volume itself.
  if (folder_id == kRootParentID) {
    id = kRootFolderID;
    return name == kRootVolumeName ? kNoErr : kNoSuchVolumeErr;
  }
  Item folder;
  const OSErr error = FindFolder(RefOfNode(folder_id), folder);
  // To the caller the folder is only a step on the way, so most errors mean that the way is
  // broken.
  if (error) return error == kAccessDeniedErr ? error : kFolderNotFoundErr;

  id = name.empty() ? folder.id : NodeOfStandIn(folder.id, name);
  if (id) return kNoErr;
  std::string component;
  if (const OSErr refusal = ComponentFromName(MacRomanToUTF16(name), component)) return refusal;
  id = InternNode(folder.id, component);
  return kNoErr;
}

// Starts at the node in `id` and moves it along. A name goes down and an empty component goes up:
// "Docs::Pics" enters Docs, returns to its parent and ends at Pics beside it. A single colon at
// the end changes nothing.
OSErr FollowHFSPath(std::string_view path, NodeID& id) {
  while (!path.empty()) {
    const size_t end = std::min(path.find(kSeparator), path.size());
    if (end > 0) {
      if (const OSErr error = FindChild(id, path.substr(0, end), id)) return error;
    } else {
      const std::optional<Node> node = FindNode(id);
      if (!node || id == kRootFolderID) return kFolderNotFoundErr;
      id = node->parent;
    }
    // The last component has no colon after it to skip.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return kNoErr;
}

bool IsKnownVolume(VolumeRefNum volume) {
  return volume == kRootVolume || volume == kDefaultVolume;
}

// The default volume stands for the process's working directory, and the root volume for its root
// folder.
OSErr FindDefaultFolder(VolumeRefNum volume, NodeID& id) {
  id = kRootFolderID;
  return volume == kDefaultVolume ? NodeForPath(".", id) : kNoErr;
}

OSErr NodeOfSpec(const FSSpec& spec, NodeID& id) {
  if (!IsKnownVolume(spec.volume)) return kNoSuchVolumeErr;
  return FindChild(spec.parent_id, spec.GetName(), id);
}

// Fills the spec whether the item exists or not.
OSErr MakeSpec(NodeID id, FSSpec& spec) {
  Item item;
  const OSErr error = FindItem(id, item);
  // Only an unknown node leaves the spec as it was. For a missing item the spec is filled and the
  // error is still passed on, so a caller can use it to create the item.
  if (error == kBadFSRefErr) return kFolderNotFoundErr;
  spec = SpecOfNode(id);
  return error;
}

}  // namespace

FSSpec internal::SpecOfNode(NodeID id) {
  const Node node = FindNode(id).value_or(Node());
  FSSpec spec = {.volume = kRootVolume, .parent_id = node.parent};
  spec.SetName(SpecNameOfNode(id, node));
  return spec;
}

// The length byte may hold more than the field does, and the limit keeps the view inside it.
std::string_view FSSpec::GetName() const {
  return {name, std::min<size_t>(name_length, kMaxNameLength)};
}

void FSSpec::SetName(std::string_view text) {
  // A copy, since the text may be a view of this very name.
  const std::string cut(text.substr(0, kMaxNameLength));
  // Zeros fill the rest, so nothing of a longer earlier name remains.
  std::fill(std::copy(cut.begin(), cut.end(), name), std::end(name), '\0');
  name_length = static_cast<uint8_t>(cut.size());
}

// A colon at the start makes the path relative to the folder. A colon further on makes it a full
// path that begins with the volume's name, and the given volume and folder are then ignored.
// Without a colon it is a name in the folder.
OSErr FSMakeFSSpec(VolumeRefNum volume, NodeID folder_id, std::string_view hfs_path, FSSpec& spec) {
  spec = {};
  NodeID id = folder_id;
  if (hfs_path.starts_with(kSeparator)) {
    hfs_path.remove_prefix(1);
  } else if (hfs_path.find(kSeparator) != std::string_view::npos) {
    id = kRootParentID;
    volume = kRootVolume;
  }
  if (!IsKnownVolume(volume)) return kNoSuchVolumeErr;

  // A folder id of 0 asks for the volume's default folder.
  OSErr error = id == 0 ? FindDefaultFolder(volume, id) : kNoErr;
  if (error) return kFolderNotFoundErr;
  error = FollowHFSPath(hfs_path, id);
  return error ? error : MakeSpec(id, spec);
}

OSErr FSPathMakeFSSpec(std::string_view path, FSSpec& spec) {
  spec = {};
  NodeID id = 0;
  const OSErr error = NodeForPath(path, id);
  // NodeForPath accepts a missing item as long as its folder exists, so here "not found" concerns
  // the folder. MakeSpec reports the missing item itself.
  if (error) return error == kFileNotFoundErr ? kFolderNotFoundErr : error;
  return MakeSpec(id, spec);
}

OSErr FSpMakeFSRef(const FSSpec& spec, FSRef& ref) {
  NodeID id = 0;
  if (const OSErr error = NodeOfSpec(spec, id)) return error;
  return RefOfExistingNode(id, ref);
}

// Unlike FSpMakeFSRef, this also answers for an item that does not exist.
OSErr FSpMakePath(const FSSpec& spec, std::string& path) {
  NodeID id = 0;
  if (const OSErr error = NodeOfSpec(spec, id)) return error;
  path = PathOfNode(id);
  return kNoErr;
}

OSErr FSpMakeHFSPath(const FSSpec& spec, std::string& hfs_path) {
  NodeID id = 0;
  if (const OSErr error = NodeOfSpec(spec, id)) return error;
  hfs_path.clear();
  // Climbs from the item and puts each name in front, until the id above the root finds no node.
  // Each name brings its own colon, so the last one is taken off afterwards.
  while (const std::optional<Node> node = FindNode(id)) {
    hfs_path.insert(0, SpecNameOfNode(id, *node) + kSeparator);
    id = node->parent;
  }
  hfs_path.pop_back();
  return kNoErr;
}

}  // namespace platform
