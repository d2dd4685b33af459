#include "projects/CUIQDataObj.h"

#include "client/core/QProject.h"
#include "client/core/QServer.h"

SCL_DEFINE_CLASS(CUIQDataObj);

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QNode;

namespace {

const QNode& NoNode() {
  static const QNode none;
  return none;
}

}  // namespace

CUIQDataObj::CUIQDataObj() = default;

CUIQDataObj::Extras& CUIQDataObj::MakeExtras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void CUIQDataObj::ResetBookkeeping() {
  deleted_ = false;
  code_a_ = code_b_ = code_c_ = kNoInterest;
  listener_ = nullptr;
  kind_ = kNodeKind;
  if (extras_) {
    extras_->cached_icon.reset();
    extras_->cached_icon_size = 0;
  }
  ForgetFilterURL();
}

void CUIQDataObj::Init() {
  Inherited::Init();
  ResetBookkeeping();
}

void CUIQDataObj::SetKind(int32_t kind) {
  Init();
  kind_ = kind;
}

void CUIQDataObj::SetNode(const QNode& node) {
  Init();
  node_ = node;
}

void CUIQDataObj::SetNodeAndTarget(const QNode& node, const QNode& alias_target) {
  Init();
  node_ = node;
  if (alias_target || extras_) MakeExtras().alias_target = alias_target;
}

void CUIQDataObj::SetAsset(const QAsset& asset) {
  Init();
  if (asset || extras_) MakeExtras().asset = asset;
}

const QAsset& CUIQDataObj::GetStoredAsset() const {
  static const QAsset none;
  return extras_ ? extras_->asset : none;
}

void CUIQDataObj::SetAliasTarget(const QNode& target) {
  if (target || extras_) MakeExtras().alias_target = target;
  ForgetFilterURL();
}

const QNode& CUIQDataObj::GetWatchedTarget() const {
  return extras_ ? extras_->watched_target : NoNode();
}

const QNode& CUIQDataObj::GetAliasTarget() const {
  if (!extras_) return NoNode();
  return extras_->alias_target ? extras_->alias_target : extras_->watched_target;
}

const QNode& CUIQDataObj::GetContentNode() const {
  return extras_ && extras_->watched_target ? extras_->watched_target : node_;
}

const ostrel::q::QString* CUIQDataObj::GetFilterURL() const {
  static const ostrel::q::QString none;
  if (!has_filter_url_) return nullptr;
  return extras_ ? &extras_->filter_url : &none;
}

void CUIQDataObj::SetFilterURL(const ostrel::q::QString& url) {
  // Most items pass without asking, with a null URL.
  if (url || extras_) MakeExtras().filter_url = url;
  has_filter_url_ = true;
}

void CUIQDataObj::ForgetFilterURL() {
  if (extras_) extras_->filter_url = ostrel::q::QString();
  has_filter_url_ = false;
}

ostrel::q::QServer CUIQDataObj::GetServer() const {
  return CoreObjectCast<ostrel::q::QServer>(node_);
}

ostrel::q::QProject CUIQDataObj::GetProject() const {
  return CoreObjectCast<ostrel::q::QProject>(node_);
}

QAsset CUIQDataObj::GetAsset() const {
  return extras_ && extras_->asset ? extras_->asset : CoreObjectCast<QAsset>(node_);
}

SCLIcon* CUIQDataObj::GetCachedIcon(int32_t& size) const {
  size = extras_ ? extras_->cached_icon_size : 0;
  return extras_ ? extras_->cached_icon.get() : nullptr;
}

void CUIQDataObj::SetCachedIcon(std::unique_ptr<SCLIcon> icon, int32_t size) {
  if (!icon && !extras_) return;
  Extras& extras = MakeExtras();
  extras.cached_icon = std::move(icon);
  extras.cached_icon_size = static_cast<uint8_t>(size);
}

CUIRowPictures& CUIQDataObj::GetPictures() {
  Extras& extras = MakeExtras();
  if (!extras.pictures) extras.pictures = std::make_unique<CUIRowPictures>();
  return *extras.pictures;
}

void CUIQDataObj::RegisterInterests(void* listener, int32_t code_a, int32_t code_b) {
  if (listener_ && listener_ != listener) {
    if (code_a_ != kNoInterest) node_.UnregisterInterest(listener_, code_a_);
    if (code_b_ != kNoInterest) node_.UnregisterInterest(listener_, code_b_);
    code_a_ = code_b_ = kNoInterest;
    listener_ = nullptr;
    if (!listener) return;
  }
  if (!listener_ && !listener) return;
  if (listener_ == listener) {
    if (code_a_ != kNoInterest && code_a_ != code_a) {
      node_.UnregisterInterest(listener_, code_a_);
      code_a_ = kNoInterest;
    }
    if (code_b_ != kNoInterest && code_b_ != code_b) {
      node_.UnregisterInterest(listener_, code_b_);
      code_b_ = kNoInterest;
    }
  }
  if (code_b_ != code_b) {
    node_.RegisterInterest(listener, code_b);
    code_b_ = static_cast<uint8_t>(code_b);
  }
  if (code_a_ != code_a) {
    node_.RegisterInterest(listener, code_a);
    code_a_ = static_cast<uint8_t>(code_a);
  }
  listener_ = listener;
}

void CUIQDataObj::WatchTarget(const QNode& target, int32_t code_c) {
  if (code_c_ == code_c && GetWatchedTarget() == target) return;
  if (code_c_ != kNoInterest) {
    extras_->watched_target.UnregisterInterest(listener_, code_c_);
    code_c_ = kNoInterest;
    extras_->watched_target.Reset();
  }
  if (!target || code_c == kNoInterest) return;
  QNode& watched = MakeExtras().watched_target;
  watched = target;
  watched.RegisterInterest(listener_, code_c);
  code_c_ = static_cast<uint8_t>(code_c);
}

void CUIQDataObj::UpdateAsset(const QAsset& asset) {
  if (!asset) return;
  if (node_) {
    void* const listener = listener_;
    const int32_t code_a = code_a_;
    const int32_t code_b = code_b_;
    const int32_t code_c = code_c_;
    const QNode target = GetWatchedTarget();
    RegisterInterests(nullptr, kNoInterest, kNoInterest);
    node_ = CoreObjectCast<QNode>(asset);
    RegisterInterests(listener, code_a, code_b);
    if (code_c != kNoInterest && target) WatchTarget(target, code_c);
  } else {
    MakeExtras().asset = asset;
  }
  deleted_ = false;
  ForgetFilterURL();
}

void CUIQDataObj::UnregisterAll() {
  if (code_a_ != kNoInterest) node_.UnregisterInterest(listener_, code_a_);
  if (code_b_ != kNoInterest) node_.UnregisterInterest(listener_, code_b_);
  if (code_c_ != kNoInterest) extras_->watched_target.UnregisterInterest(listener_, code_c_);
  code_a_ = code_b_ = code_c_ = kNoInterest;
}

void CUIQDataObj::Finalize() {
  UnregisterAll();
  if (extras_) {
    extras_->cached_icon.reset();
    if (extras_->pictures) extras_->pictures->Forget();
  }
  ForgetFilterURL();
  Inherited::Finalize();
}
