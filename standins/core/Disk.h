// The disk as one project of the desktop: always online, without versions, locks or metadata.
// Every folder and file on it is an asset of that project, listed as it is now.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "standins/core/Project.h"

namespace standins {

class DiskNode : public Asset {
 public:
  enum class Kind : uint8_t { kFile, kFolder, kAliasToFile, kAliasToFolder };

  // "/", the root of every listing of the disk.
  static DiskNode* Root();
  // The node of an absolute path that names something, or null. "." and ".." are not followed.
  static DiskNode* ForPath(std::string_view path);

  ~DiskNode() override;
  DiskNode(const DiskNode&) = delete;
  DiskNode& operator=(const DiskNode&) = delete;
  // A node's name follows it in its block.
  static void operator delete(void* block);

  std::string_view CoreType() const override { return IsFile() ? "QCFile" : "QCFolder"; }
  bool IsContainer() const override {
    return kind_ == Kind::kFolder || kind_ == Kind::kAliasToFolder;
  }
  bool IsAlias() const override {
    return kind_ == Kind::kAliasToFile || kind_ == Kind::kAliasToFolder;
  }
  bool IsFile() const override { return !IsContainer(); }
  bool IsFolder() const override { return IsContainer(); }
  URL* GetURL() override;
  Node* GetParent() override { return parent_; }
  ProjectNode* GetProject() override;
  Node* PreflightTargetNode() override { return this; }
  int32_t ResolveAlias(Ref<Node>& target) override;
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;

  bool GetExists(int32_t) override;
  std::optional<int64_t> GetCreationDate(int32_t) override;
  std::optional<int64_t> GetModificationDate(int32_t) override;
  std::u16string GetAssetID(int32_t) override;
  std::u16string GetMimeType(int32_t) override;
  uint64_t GetSize(int32_t) override;

  std::string Path() const;
  std::u16string Name() const;

 private:
  struct Details {
    Ref<URL> url;
    bool is_read = false;
    bool exists = false;
    uint64_t size = 0;
    int64_t modified = 0;
    int64_t created = 0;
  };
  struct Table;

  struct NameRoom {
    size_t bytes;
  };
  static void* operator new(size_t size, NameRoom room);
  static void operator delete(void* block, NameRoom room);

  // The name is copied after the node, in the same block.
  DiskNode(DiskNode* parent, std::string_view name, Kind kind);
  static Table& Nodes();
  static DiskNode* Child(DiskNode* parent, std::string_view name, Kind kind);
  // The node that is there, brought up to the kind; null for none.
  static DiskNode* Find(DiskNode* parent, std::string_view name, Kind kind);
  Details& GetDetails();
  std::string_view OwnName() const {
    return {reinterpret_cast<const char*>(this) + sizeof(DiskNode), name_size_};
  }

  // First, so that they fill what the node leaves of its last word. A file system's names are at
  // most 255 bytes long.
  Kind kind_;
  uint8_t name_size_;
  Ref<DiskNode> parent_;
  // What is read of the item once it is asked for; most listed items are never asked.
  std::unique_ptr<Details> details_;
};

// The project of the disk. Its root folder is "/".
class DesktopProject : public ProjectNode {
 public:
  static DesktopProject* Get();
  ~DesktopProject() override;

  URL* GetURL() override { return DiskNode::Root()->GetURL(); }
  bool IsDesktopProject() const override { return true; }
  std::u16string GetName() override;
  Asset* GetRootFolder() override { return DiskNode::Root(); }
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override {
    return DiskNode::Root()->Explore(flags, children);
  }
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;
  Asset* FindAsset(URL* url) override;
  std::u16string ReplicaPathOf(URL* url) override;

 private:
  DesktopProject() = default;
  // Held while the project is, since its root folder is.
  Ref<DiskNode> root_ = DiskNode::Root();
};

}  // namespace standins
