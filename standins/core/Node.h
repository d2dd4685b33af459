// What a browser lists: the session, Workspaces, projects, folders, files, versions and places.
// There is one object for each thing while anyone holds it, so that clients may compare handles.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "standins/core/Locations.h"
#include "standins/core/Object.h"

namespace standins {

// The numbers of the properties that nodes answer.
enum NodeProperty : int32_t {
  kPropertyName = 0,
  kPropertyState = 1,
  kPropertySize = 2,
  kPropertyVersion = 3,
  kPropertyComment = 4,
  kPropertyModified = 5,
  kPropertyKind = 6,
  kPropertyLocation = 7,
  kPropertyHelpText = 10,
  kPropertyDisplayName = 13,
  kPropertyCreated = 14,
  kPropertyProject = 15,
  kPropertyWorkspace = 16,
  kPropertyAssetState = 17,
  kPropertySearchMatch = 18,
};

// What a listing is asked to do.
struct ListingFlags {
  // From what is known already: also offline and without a login.
  bool from_known = false;
  // Ask the Workspace before answering from what is known.
  bool asks_first = false;
  // With the assets in the project's trash.
  bool with_deleted = false;
};

ListingFlags ListingFlagsOf(QCFlags* flags);
bool HasFlag(QCFlags* flags, int32_t flag);

class ProjectNode;
class ServerNode;

// Orders the values of one property: numbers and dates as numbers, names by collation keys.
using SortKey = std::variant<std::monostate, int64_t, std::string>;

// A kept key as it is compared: the index of its alternative, and its number or bytes.
struct SortKeyView {
  size_t kind = 0;
  int64_t number = 0;
  std::string_view bytes;
};

class Node : public Object {
 public:
  ~Node() override;

  // The kinds that every node is seen as, apart from its own.
  Object* SeenAs(std::string_view core_type) override;
  Node* AsNode() override { return this; }

  virtual bool IsContainer() const { return false; }
  virtual bool IsDeleted() { return false; }
  virtual bool IsAlias() const { return false; }
  virtual bool IsAsset() const { return false; }
  virtual bool IsFile() const { return false; }
  // Interned, and held by the node or its interning.
  virtual URL* GetURL() = 0;
  // The node that lists this one, up to the top of the tree it belongs to.
  virtual Node* GetParent() { return nullptr; }
  virtual ProjectNode* GetProject() { return nullptr; }
  virtual ServerNode* GetServer() { return nullptr; }
  virtual Node* PreflightTargetNode() { return nullptr; }
  // An alias answers its target, or code 3 when that is gone.
  virtual int32_t ResolveAlias(Ref<Node>& target);
  // A failure answers its status code.
  virtual int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children);
  // The listing that a container shows: for an alias, its target's.
  int32_t ExploreShown(const ListingFlags& flags, std::vector<Ref<Node>>& children);

  // Texts of properties, as listed under the context, which may be null.
  virtual std::optional<std::u16string> GetProperty(int32_t property, Node* context);
  virtual std::optional<int32_t> GetPropertyIcon(int32_t property);
  // PNG bytes, for a node with an icon of its own.
  virtual std::string GetIconData() { return {}; }
  // The image last answered for the icon, which stays the same while the bytes do.
  Ref<Object>& KeptIconImage() { return Kept().icon; }
  // Made once for each property and kept.
  SortKeyView GetSortKey(int32_t property);
  // Lets go of what the node keeps of its data for the client; it is made again when asked for.
  virtual void ReleaseData() { sort_keys_.reset(); }

  // The node's place in the book of interests (Interests.cpp); 0 while nobody listens to it.
  uint32_t GetInterestSlot() const { return interest_slot_; }
  void SetInterestSlot(uint32_t slot) { interest_slot_ = slot; }

  // From the top of its tree down to this node, which the top lists directly or indirectly.
  virtual bool ExploreCanonicalPathURLs(QCContainer* urls);
  virtual bool ExploreBrowsedPathURLs(QCContainer* urls);

 protected:
  virtual SortKey MakeSortKey(int32_t property);
  // The name key of a text, by the order in which the browser shows names.
  static std::string NameKey(std::u16string_view text);

 private:
  std::vector<Ref<URL>> Trail(bool with_top);

  // Few nodes are sorted, and mostly by one property, so the keys are kept apart, the latest first.
  // Each is one block of bytes (Node.cpp): every row of a large folder has one, and a sort reads
  // them all.
  struct KeptKey;
  struct KeptKeyDeleter {
    void operator()(const char* kept) const;
  };
  std::unique_ptr<char, KeptKeyDeleter> sort_keys_;

 protected:
  // The images last answered, which few nodes have: made when the first is kept.
  struct KeptImages {
    Ref<Object> icon;
    Ref<Object> thumbnail;
  };
  KeptImages& Kept() {
    if (!kept_images_) kept_images_ = std::make_unique<KeptImages>();
    return *kept_images_;
  }

 private:
  std::unique_ptr<KeptImages> kept_images_;
  uint32_t interest_slot_ = 0;
};

// A folder, a file or a version: what a project holds.
class Asset : public Node {
 public:
  Object* SeenAs(std::string_view core_type) override;
  bool IsAsset() const override { return true; }
  virtual bool IsFolder() const { return IsContainer(); }

  // Selectors: 0 the version that the working copy came from, 1 the working copy, 3 the
  // Workspace's current copy.
  virtual bool GetExists(int32_t selector) = 0;
  virtual std::optional<int64_t> GetCreationDate(int32_t selector) = 0;
  virtual std::optional<int64_t> GetModificationDate(int32_t selector) = 0;
  // JPEG or BMP bytes, or none.
  virtual std::string GetThumbnail() { return {}; }
  // The image last answered for the thumbnail, which stays the same while the bytes do.
  Ref<Object>& KeptThumbnail() { return Kept().thumbnail; }
  virtual std::u16string GetAssetID(int32_t selector) = 0;
  virtual std::u16string GetMimeType(int32_t) { return {}; }
  virtual uint64_t GetSize(int32_t) { return 0; }
  // Empty if the file has no XMP packet.
  virtual std::string GetXMP() { return {}; }
  virtual int32_t GetVersionNumber(int32_t) { return 0; }

 protected:
  SortKey MakeSortKey(int32_t property) override;
};

// One handle for one thing: clients compare handles of nodes. Each class keeps its own nodes.
template <class Key, class T>
struct NodeTable {
  std::map<Key, T*> nodes;

  // The node, made by `make` if there is none.
  template <class Make>
  T* Find(const Key& key, Make make) {
    T*& node = nodes[key];
    if (!node) node = make();
    return node;
  }
  void Forget(const Key& key, const T* node) {
    const auto found = nodes.find(key);
    if (found != nodes.end() && found->second == node) nodes.erase(found);
  }
};

// The badge and icon codes that the framework draws.
enum IconCode : int32_t {
  kIconFile = 1,
  kIconFolder = 2,
  kBadgeSynchronized = 4,
  kBadgeOutdated = 5,
  kBadgeNoWorkingCopy = 6,
  kBadgeLocalChanges = 7,
  kBadgeInUseByMe = 8,
  kBadgeInUseByOther = 9,
  kBadgeConflicting = 10,
  kBadgeDeleted = 11,
  kBadgeOnlyLocal = 12,
  kBadgeOfflineCopy = 13,
  kBadgeUnavailable = 14,
  kBadgeNotLoggedIn = 15,
  kBadgeOnline = 16,
  kBadgeOffline = 17,
  kBadgeShared = 18,
  kBadgeBusy = 19,
  kIconLocalWorkspace = 36,
  kIconWorkspace = 37,
  kIconProject = 38,
  kIconSharedProject = 39,
  kIconUnmountedProject = 40,
  kIconWorkspaceNotLoggedIn = 41,
  kIconWorkspaceOffline = 42,
  kIconProjectsPlace = 45,
  kIconHomePlace = 46,
  kIconDesktopPlace = 48,
  kIconDocumentsPlace = 49,
  kIconDownloadsPlace = 50,
  kIconPicturesPlace = 51,
  kIconFolderPlace = 55,
  kIconComputer = 56,
  kIconDisk = 57,
  kIconRemovableDisk = 58,
  kIconRevealedPlace = 65,
};

void OfferNodes();

}  // namespace standins
