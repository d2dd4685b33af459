// The data object behind every browser row that shows a Workspace thing: a server, a project, a
// folder or an asset, in the project browser, the places bar and the versions and alternates
// dialogs. It holds the core handles that the row stands for, the change interests that it has
// registered for the row, and the row's cached icon; a refresh marks it deleted, and a fixed entry
// of the places bar, which has no node, carries a kind.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "client/core/QAsset.h"
#include "client/core/QNode.h"
#include "client/core/QString.h"
#include "foundation/object/SCLObject.h"
#include "graphics/draw/SCLIcon.h"
#include "projects/CUIRowPictures.h"

namespace ostrel::q {
class QProject;
class QServer;
}  // namespace ostrel::q

class CUIQDataObj : public SCLObject {
  SCL_CLASS(CUIQDataObj, SCLObject);

 public:
  // An item over a core node; any other kind is a fixed entry without one.
  static constexpr int32_t kNodeKind = 0;
  // The interest code that stands for none.
  static constexpr int32_t kNoInterest = ostrel::q::kQNoInterest;

  CUIQDataObj();

  void Init() override;
  void Finalize() override;

  // Each initialiser is run once, on a new item.
  void SetKind(int32_t kind);
  void SetNode(const ostrel::q::QNode& node);
  // A row listed from an alias, with the alias's resolved target (null when resolving failed).
  void SetNodeAndTarget(const ostrel::q::QNode& node, const ostrel::q::QNode& alias_target);
  // A version, an alternate or another asset shown without a node.
  void SetAsset(const ostrel::q::QAsset& asset);

  const ostrel::q::QNode& GetNode() const { return node_; }
  const ostrel::q::QAsset& GetStoredAsset() const;
  int32_t GetKind() const { return kind_; }
  bool IsDeleted() const { return deleted_; }
  void SetDeleted(bool deleted) { deleted_ = deleted; }

  // The alias target, else the watched target; either may be null, and callers that need a node
  // then take GetNode.
  const ostrel::q::QNode& GetAliasTarget() const;
  // The node whose children are listed when the row is opened or expanded.
  const ostrel::q::QNode& GetContentNode() const;
  void SetAliasTarget(const ostrel::q::QNode& target);
  const ostrel::q::QNode& GetWatchedTarget() const;

  ostrel::q::QServer GetServer() const;
  ostrel::q::QProject GetProject() const;
  // The stored asset, else the node seen as an asset.
  ostrel::q::QAsset GetAsset() const;

  SCLIcon* GetCachedIcon(int32_t& size) const;
  // Replaces, and deletes, any icon cached before.
  void SetCachedIcon(std::unique_ptr<SCLIcon> icon, int32_t size);
  // The thumbnail and PNG icons that the row keeps between paints, made when first asked for.
  CUIRowPictures& GetPictures();

  // Interests. All three registrations are made under the one listener, the row that shows the
  // item; kNoInterest stands for none. A code that already matches costs no core call.
  void RegisterInterests(void* listener, int32_t code_a, int32_t code_b);
  // Moves the third registration to `target` and `code_c`; kNoInterest only removes it.
  void WatchTarget(const ostrel::q::QNode& target, int32_t code_c);
  // Makes the item stand for a fresh copy of its asset, with the same registrations.
  void UpdateAsset(const ostrel::q::QAsset& asset);

  // What the host's filter is asked about the item: a null string for an item that passes without
  // asking, else the complete URL of the file that it shows. Kept until the item changes, so that
  // a merge asks the filter again without asking the core; none while not known.
  const ostrel::q::QString* GetFilterURL() const;
  void SetFilterURL(const ostrel::q::QString& url);
  void ForgetFilterURL();

  void* GetListener() const { return listener_; }
  int32_t GetInterestA() const { return code_a_; }
  int32_t GetInterestB() const { return code_b_; }
  int32_t GetInterestC() const { return code_c_; }

 private:
  void ResetBookkeeping();
  void UnregisterAll();

  // What few items have: a target, a stored asset, a filter's URL, an icon or pictures.
  struct Extras {
    ostrel::q::QNode watched_target;
    ostrel::q::QNode alias_target;
    ostrel::q::QAsset asset;
    ostrel::q::QString filter_url;
    std::unique_ptr<SCLIcon> cached_icon;
    std::unique_ptr<CUIRowPictures> pictures;
    uint8_t cached_icon_size = 0;
  };
  Extras& MakeExtras();

  // Every row of a large folder has one: it keeps its node, listener, codes and flags in place,
  // and the rest in a block made on first use.
  ostrel::q::QNode node_;
  void* listener_ = nullptr;
  std::unique_ptr<Extras> extras_;
  int32_t kind_ = kNodeKind;
  // Interest codes are 8-bit values.
  uint8_t code_a_ = kNoInterest;
  uint8_t code_b_ = kNoInterest;
  uint8_t code_c_ = kNoInterest;
  bool deleted_ : 1 = false;
  // Known: the URL, when it is not null, is in the extras.
  bool has_filter_url_ : 1 = false;
};
