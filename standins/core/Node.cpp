#include "standins/core/Node.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_set>

#include "platform/draw/Icons.h"
#include "platform/system/Files.h"
#include "platform/system/TextUtilities.h"
#include "standins/TestAids.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Places.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"
#include "tessaryui/core/core_interfaces.h"

namespace standins {
namespace {

constexpr int32_t kFlagFromKnown = 1;
constexpr int32_t kFlagAskFirst = 2;
constexpr int32_t kFlagWithDeleted = 9;

// Names in the order of the browser: without regard to case, and digits as numbers.
constexpr platform::UCCollateOptions kNameOrder =
    platform::kCollateIgnoringCase | platform::kUCCollateDigitsAsNumberMask;

Node* NodeOf(void* handle) { return handle ? static_cast<Object*>(handle)->AsNode() : nullptr; }

QCStatus* ExploreNodes(QCNode* handle, QCContainer* children, QCFlags* flags) {
  Node* node = NodeOf(handle);
  if (!node || !As<Container>(children)) return NewFailure(kQStatusCodeBadParameterPassed);
  std::vector<Ref<Node>> found;
  const int32_t code = node->ExploreShown(ListingFlagsOf(flags), found);
  if (code != kQStatusCodeSuccess) found.clear();
  Fill(children, found);
  return StatusOf(code);
}

// Both containers hold nodes, and one node has one handle, so handles are compared.
QCStatus* CalculateDifferences(QCNode*, QCContainer* added, void** rows, QCContainer* old_nodes,
                               QCContainer* new_nodes) {
  const Container* before = As<Container>(old_nodes);
  const Container* after = As<Container>(new_nodes);
  if (!As<Container>(added) || !before || !after) return NewFailure(kQStatusCodeBadParameterPassed);

  std::unordered_set<const Object*> old_set, new_set;
  old_set.reserve(before->items.size());
  new_set.reserve(after->items.size());
  for (const Object* item : before->items) old_set.insert(item);
  for (const Object* item : after->items) new_set.insert(item);

  std::vector<Ref<Object>> new_ones;
  for (Object* item : after->items) {
    if (!old_set.contains(item)) new_ones.emplace_back(item);
  }
  Fill(added, new_ones);
  if (rows) {
    for (size_t i = 0; i < before->items.size(); ++i) {
      if (new_set.contains(before->items[i])) rows[i] = nullptr;
    }
  }
  return NewSuccess();
}

bool GetPropertyString(QCNode* handle, QCNode* context, int32_t property, QCString* text) {
  Node* node = NodeOf(handle);
  if (!node || !text) return false;
  const std::optional<std::u16string> value = node->GetProperty(property, NodeOf(context));
  return value && Fill(text, *value);
}

bool GetPropertyIcon(QCNode* handle, int32_t property, int32_t* icon_code) {
  Node* node = NodeOf(handle);
  const std::optional<int32_t> code = node ? node->GetPropertyIcon(property) : std::nullopt;
  if (code && icon_code) *icon_code = *code;
  return code && icon_code;
}

// The system's icon for what the node shows: a file by its name, or a folder.
bool GetPropertyIconRef(QCNode* handle, int32_t property, int32_t, void** icon_ref) {
  Node* node = NodeOf(handle);
  if (!node || !icon_ref || property != kPropertyDisplayName || !node->IsAsset()) return false;
  platform::IconRef icon = nullptr;
  if (node->IsFile()) {
    icon = platform::GetIconRefFromFileName(platform::PathFromText(node->GetURL()->GetFileName()));
  } else if (node->IsContainer()) {
    icon = platform::GetIconRef(platform::kGenericFolderIcon);
  }
  *icon_ref = icon;
  return icon != nullptr;
}

bool GetPropertyIconData(QCNode* handle, int32_t property, int32_t, QCImage** image) {
  Node* node = NodeOf(handle);
  if (!node || !image || property != kPropertyDisplayName) return false;
  const std::string bytes = node->GetIconData();
  if (bytes.empty()) return false;
  *image = KeepImage(node->KeptIconImage(), u"image/png",
                     {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  As<Object>(*image)->AddRef();
  return true;
}

int32_t ComparePropertyValue(QCNode* handle, int32_t property, QCNode* other_handle, QCFlags*) {
  Node* node = NodeOf(handle);
  Node* other = NodeOf(other_handle);
  if (!node || !other) return node ? 1 : other ? -1 : 0;
  const SortKeyView a = node->GetSortKey(property);
  const SortKeyView b = other->GetSortKey(property);
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  switch (a.kind) {
    case 1:
      return a.number < b.number ? -1 : a.number > b.number;
    case 2: {
      const int order = a.bytes.compare(b.bytes);
      return order < 0 ? -1 : order > 0;
    }
    default:
      return 0;
  }
}

QCStatus* ResolveAlias(QCNode* handle, QCNode** target, QCFlags*) {
  Node* node = NodeOf(handle);
  if (!node || !target) return NewFailure(kQStatusCodeBadParameterPassed);
  Ref<Node> found;
  const int32_t code = node->ResolveAlias(found);
  if (found) found->AddRef();
  *target = HandleAs<QCNode*>(found);
  return StatusOf(code);
}

QCStatus* ResolveContainerAlias(QCNode* handle, QCNode** target, bool* is_container,
                                QCFlags* flags) {
  QCStatus* status = ResolveAlias(handle, target, flags);
  if (is_container) *is_container = *target && As<Node>(*target)->IsContainer();
  return status;
}

// The favourite that leads to the node as the browser walks to it: "fs" for the disk, "ty" for
// Workspaces.
QCFavorite* GetURITypeCanonicalFavorite(QCNode* handle) {
  Node* node = NodeOf(handle);
  if (!node || !node->GetURL()) return nullptr;
  auto* favorite = new Favorite;
  const Ref<Container> trail(new Container);
  node->ExploreCanonicalPathURLs(HandleOf<Container>(trail));
  for (Object* url : trail->items) favorite->trail.emplace_back(dynamic_cast<URL*>(url));
  if (favorite->trail.empty()) favorite->trail.emplace_back(node->GetURL());
  favorite->uri_type = node->GetURL()->GetProtocol() == u"file" ? u"fs" : u"ty";
  return HandleOf(favorite);
}

QNodeInterface NodeProcs() {
  QNodeInterface procs;
  procs.IsContainer = [](QCNode* handle) {
    return NodeOf(handle) && NodeOf(handle)->IsContainer();
  };
  procs.IsDeleted = [](QCNode* handle) { return NodeOf(handle) && NodeOf(handle)->IsDeleted(); };
  procs.IsAlias = [](QCNode* handle) { return NodeOf(handle) && NodeOf(handle)->IsAlias(); };
  procs.PreflightTargetNode = [](QCNode* handle) {
    Node* node = NodeOf(handle);
    return node ? HandleAs<QCNode*>(node->PreflightTargetNode()) : nullptr;
  };
  procs.ResolveAlias = ResolveAlias;
  procs.ResolveContainerAlias = ResolveContainerAlias;
  procs.GetURL = [](QCNode* handle) {
    return NodeOf(handle) ? HandleOf(NodeOf(handle)->GetURL()) : nullptr;
  };
  procs.GetProject = [](QCNode* handle) {
    return NodeOf(handle) ? HandleAs<QCProject*>(NodeOf(handle)->GetProject()) : nullptr;
  };
  procs.GetServer = [](QCNode* handle) {
    return NodeOf(handle) ? HandleAs<QCServer*>(NodeOf(handle)->GetServer()) : nullptr;
  };
  procs.GetPropertyString = GetPropertyString;
  procs.GetPropertyIcon = GetPropertyIcon;
  procs.GetPropertyIconRef = GetPropertyIconRef;
  procs.GetPropertyIconData = GetPropertyIconData;
  procs.ComparePropertyValue = ComparePropertyValue;
  procs.ExploreNodes = ExploreNodes;
  procs.CalculateDifferences = CalculateDifferences;
  procs.ExploreCanonicalPathURLs = [](QCNode* handle, QCContainer* urls) {
    return NodeOf(handle) && NodeOf(handle)->ExploreCanonicalPathURLs(urls);
  };
  procs.ExploreBrowsedPathURLs = [](QCNode* handle, QCContainer* urls) {
    return NodeOf(handle) && NodeOf(handle)->ExploreBrowsedPathURLs(urls);
  };
  procs.GetURITypeCanonicalFavorite = GetURITypeCanonicalFavorite;
  procs.RegisterInterest = [](QCNode* handle, void* listener, int32_t interest) {
    RegisterInterest(NodeOf(handle), listener, interest);
  };
  procs.UnregisterInterest = [](QCNode* handle, void* listener, int32_t interest) {
    UnregisterInterest(NodeOf(handle), listener, interest);
  };
  procs.GetIndexedCookie = [](QCNode* handle, int32_t interest, int32_t index, void** listener) {
    return GetIndexedListener(NodeOf(handle), interest, index, listener);
  };
  // Listings are made while the client waits.
  procs.IsPending = [](QCNode*) { return false; };
  procs.WaitPending = [](QCNode*, int32_t) { return true; };
  return procs;
}

}  // namespace

ListingFlags ListingFlagsOf(QCFlags* flags) {
  return {.from_known = HasFlag(flags, kFlagFromKnown),
          .asks_first = HasFlag(flags, kFlagAskFirst),
          .with_deleted = HasFlag(flags, kFlagWithDeleted)};
}

Node::~Node() { ForgetInterests(this); }

Object* Node::SeenAs(std::string_view core_type) {
  if (core_type == "QCNode") return this;
  return Object::SeenAs(core_type);
}

Object* Asset::SeenAs(std::string_view core_type) {
  if (core_type == "QCAsset" || (core_type == "QCFile" && IsFile()) ||
      (core_type == "QCFolder" && IsFolder())) {
    return this;
  }
  return Node::SeenAs(core_type);
}

SortKey Asset::MakeSortKey(int32_t property) {
  constexpr int32_t kCurrent = 3;
  const auto date = [](std::optional<int64_t> time) -> SortKey {
    if (!time) return {};
    return *time;
  };
  switch (property) {
    case kPropertySize:
      if (!IsFile()) return {};
      return static_cast<int64_t>(GetSize(kCurrent));
    case kPropertyVersion:
      return static_cast<int64_t>(GetVersionNumber(kCurrent));
    case kPropertyModified:
      return date(GetModificationDate(kCurrent));
    case kPropertyCreated:
      return date(GetCreationDate(kCurrent));
    default:
      return Node::MakeSortKey(property);
  }
}

int32_t Node::ResolveAlias(Ref<Node>& target) {
  target = this;
  return kQStatusCodeSuccess;
}

int32_t Node::Explore(const ListingFlags&, std::vector<Ref<Node>>& children) {
  children.clear();
  return IsContainer() ? kQStatusCodeSuccess : kQStatusCodeItemWasNotAFolder;
}

int32_t Node::ExploreShown(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  if (!IsAlias()) return Explore(flags, children);
  Ref<Node> target;
  const int32_t code = ResolveAlias(target);
  if (code != kQStatusCodeSuccess) return code;
  return target->IsAlias() ? kQStatusCodeCantResolveAlias : target->Explore(flags, children);
}

std::optional<std::u16string> Node::GetProperty(int32_t, Node*) { return std::nullopt; }

std::optional<int32_t> Node::GetPropertyIcon(int32_t) { return std::nullopt; }

// A kept key is one block without alignment: a byte of its property, a word of its kind, its
// size and whether an older key follows, then the property's number if a byte cannot hold it, the
// older key's address if there is one, and the number (8 bytes) or the bytes of the key. The key of
// a short name fits the heap's smallest block with them.
struct Node::KeptKey {
  static constexpr uint8_t kPropertyFollows = 0xFF;
  static constexpr uint32_t kKindMask = 3;
  static constexpr uint32_t kOlderBit = 4;
  static constexpr int kSizeShift = 3;
  // Bytes beyond these are not kept: keys that agree on all of them are equal.
  static constexpr size_t kMaxSize = UINT32_MAX >> kSizeShift;

  static char* Make(int32_t property, const SortKey& key, const char* older) {
    const auto* bytes = std::get_if<std::string>(&key);
    const auto* number = std::get_if<int64_t>(&key);
    const size_t size = bytes ? std::min(bytes->size(), kMaxSize) : number ? sizeof *number : 0;
    const bool small = property >= 0 && property < kPropertyFollows;
    const size_t head =
        1 + sizeof(uint32_t) + (small ? 0 : sizeof property) + (older ? sizeof older : 0);
    auto* block = static_cast<char*>(::operator new(head + size));
    block[0] = static_cast<char>(small ? property : kPropertyFollows);
    const uint32_t word = static_cast<uint32_t>(key.index()) | (older ? kOlderBit : 0) |
                          static_cast<uint32_t>(size) << kSizeShift;
    char* at = Put(block + 1, &word, sizeof word);
    if (!small) at = Put(at, &property, sizeof property);
    if (older) at = Put(at, &older, sizeof older);
    if (bytes) Put(at, bytes->data(), size);
    if (number) Put(at, number, size);
    return block;
  }

  static int32_t Property(const char* kept) {
    if (static_cast<uint8_t>(kept[0]) != kPropertyFollows) return static_cast<uint8_t>(kept[0]);
    int32_t property = 0;
    std::memcpy(&property, kept + 1 + sizeof(uint32_t), sizeof property);
    return property;
  }
  static const char* Older(const char* kept) {
    if (!(Word(kept) & kOlderBit)) return nullptr;
    const char* older = nullptr;
    std::memcpy(&older, Bytes(kept) - sizeof older, sizeof older);
    return older;
  }
  static SortKeyView View(const char* kept) {
    SortKeyView view{Word(kept) & kKindMask, 0, {}};
    if (view.kind == 1) std::memcpy(&view.number, Bytes(kept), sizeof view.number);
    if (view.kind == 2) view.bytes = {Bytes(kept), Word(kept) >> kSizeShift};
    return view;
  }

 private:
  static char* Put(char* at, const void* from, size_t size) {
    std::memcpy(at, from, size);
    return at + size;
  }
  static uint32_t Word(const char* kept) {
    uint32_t word = 0;
    std::memcpy(&word, kept + 1, sizeof word);
    return word;
  }
  static const char* Bytes(const char* kept) {
    const bool small = static_cast<uint8_t>(kept[0]) != kPropertyFollows;
    return kept + 1 + sizeof(uint32_t) + (small ? 0 : sizeof(int32_t)) +
           (Word(kept) & kOlderBit ? sizeof(const char*) : 0);
  }
};

void Node::KeptKeyDeleter::operator()(const char* kept) const {
  while (kept) {
    const char* older = KeptKey::Older(kept);
    ::operator delete(const_cast<char*>(kept));
    kept = older;
  }
}

SortKeyView Node::GetSortKey(int32_t property) {
  for (const char* kept = sort_keys_.get(); kept; kept = KeptKey::Older(kept)) {
    if (KeptKey::Property(kept) == property) return KeptKey::View(kept);
  }
  const SortKey key = MakeSortKey(property);
  char* kept = KeptKey::Make(property, key, sort_keys_.get());
  static_cast<void>(sort_keys_.release());
  sort_keys_.reset(kept);
  return KeptKey::View(kept);
}

SortKey Node::MakeSortKey(int32_t property) {
  const std::optional<std::u16string> text = GetProperty(property, nullptr);
  if (!text) return {};
  return NameKey(*text);
}

std::string Node::NameKey(std::u16string_view text) {
  std::string key;
  if (!platform::UCAppendCollationKey(kNameOrder, text, key)) key = platform::PathFromText(text);
  return key;
}

std::vector<Ref<URL>> Node::Trail(bool with_top) {
  std::vector<Ref<URL>> trail;
  Node* node = this;
  for (Node* parent; (parent = node->GetParent()); node = parent) {
    trail.emplace_back(node->GetURL());
  }
  if (with_top) trail.emplace_back(node->GetURL());
  // A node without a URL, such as an empty favourite, has no step.
  std::erase_if(trail, [](const Ref<URL>& url) { return !url; });
  return {trail.rbegin(), trail.rend()};
}

bool Node::ExploreCanonicalPathURLs(QCContainer* urls) { return Fill(urls, Trail(false)); }

bool Node::ExploreBrowsedPathURLs(QCContainer* urls) { return Fill(urls, Trail(true)); }

void OfferNodes() {
  QNodeInterface procs = NodeProcs();
  AddFileStates(procs);
  AddNodeOperations(procs);
  AddLoginOperations(procs);
  AddTransfers(procs);
  AddMoves(procs);
  FillUnset(procs, kKnowsNone);
  Offer(procs);
}

}  // namespace standins
