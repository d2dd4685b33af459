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

  DiskNode(DiskNode* parent, std::string name, Kind kind);
  static Table& Nodes();
  static DiskNode* Child(DiskNode* parent, std::string_view name, Kind kind);
  // The same, giving the name to a new node rather than copying it.
  static DiskNode* ChildTaking(DiskNode* parent, std::string&& name, Kind kind);
  // The node that is there, brought up to the kind; null for none.
  static DiskNode* Find(DiskNode* parent, std::string_view name, Kind kind);
  Details& GetDetails();

  // First, so that it fills what the node leaves of its last word.
  Kind kind_;
  Ref<DiskNode> parent_;
  std::string name_;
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
