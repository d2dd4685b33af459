// The table behind FSRefs, FSSpecs and directory ids. Every place in the tree that has been
// referred to is a node: a component within a parent node. Whether an item is there is the disk's
// business.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/Files.h"

namespace platform::internal {

struct Node {
  NodeID parent = 0;
  // Empty for the root.
  std::string component;
};

// The node of a place, made on first use.
NodeID InternNode(NodeID parent, std::string_view component);
// The same for an absolute path whose folders are no aliases.
NodeID InternPath(std::string_view path);

std::optional<Node> FindNode(NodeID id);
// Empty for an unknown node.
std::string PathOfNode(NodeID id);
void RenameNode(NodeID id, std::string_view component);
void MoveNode(NodeID id, NodeID parent);

FSRef RefOfNode(NodeID id);
// 0 unless this process made the reference.
NodeID NodeOfRef(const FSRef& ref);

// The node for a POSIX path, by the rules of FSPathMakeRef. Only its folder need exist.
OSErr NodeForPath(std::string_view path, NodeID& id);

// A node's name, as callers see it.
std::u16string NameOfNode(const Node& node);
FSSpec SpecOfNode(NodeID id);

// An item that exists, an alias not followed.
struct Item {
  NodeID id = 0;
  std::string path;
  struct stat status = {};
};

OSErr FindItem(NodeID id, Item& item);
inline OSErr FindItem(const FSRef& ref, Item& item) { return FindItem(NodeOfRef(ref), item); }
// A reference to the node, only while its item exists.
OSErr RefOfExistingNode(NodeID id, FSRef& ref);
// The same with aliases followed.
OSErr FindTarget(const FSRef& ref, Item& item);
// Also insists on a folder.
OSErr FindFolder(const FSRef& ref, Item& item);

// Where the item of a name lies, or would lie, in a folder.
struct Place {
  NodeID id = 0;
  std::string path;
};

OSErr FindPlace(const FSRef& folder, std::u16string_view name, Place& place);

}  // namespace platform::internal
