#include "projects/CUIQDataObj.h"

#include "client/core/QProject.h"
#include "client/core/QServer.h"

SCL_DEFINE_CLASS(CUIQDataObj);

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QNode;

CUIQDataObj::CUIQDataObj() = default;

void CUIQDataObj::ResetBookkeeping() {
  deleted_ = false;
  code_a_ = code_b_ = code_c_ = kNoInterest;
  listener_ = nullptr;
  kind_ = kNodeKind;
  cached_icon_.reset();
  cached_icon_size_ = 0;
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
  alias_target_ = alias_target;
}

void CUIQDataObj::SetAsset(const QAsset& asset) {
  Init();
  asset_ = asset;
}

const QNode& CUIQDataObj::GetAliasTarget() const {
  return alias_target_ ? alias_target_ : watched_target_;
}

const QNode& CUIQDataObj::GetContentNode() const {
  return watched_target_ ? watched_target_ : node_;
}

ostrel::q::QServer CUIQDataObj::GetServer() const {
  return CoreObjectCast<ostrel::q::QServer>(node_);
}

ostrel::q::QProject CUIQDataObj::GetProject() const {
  return CoreObjectCast<ostrel::q::QProject>(node_);
}

QAsset CUIQDataObj::GetAsset() const { return asset_ ? asset_ : CoreObjectCast<QAsset>(node_); }

SCLIcon* CUIQDataObj::GetCachedIcon(int32_t& size) const {
  size = cached_icon_size_;
  return cached_icon_.get();
}

void CUIQDataObj::SetCachedIcon(std::unique_ptr<SCLIcon> icon, int32_t size) {
  cached_icon_ = std::move(icon);
  cached_icon_size_ = static_cast<uint8_t>(size);
}

CUIRowPictures& CUIQDataObj::GetPictures() {
  if (!pictures_) pictures_ = std::make_unique<CUIRowPictures>();
  return *pictures_;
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
  if (code_c_ == code_c && watched_target_ == target) return;
  if (code_c_ != kNoInterest) {
    watched_target_.UnregisterInterest(listener_, code_c_);
    code_c_ = kNoInterest;
    watched_target_.Reset();
  }
  if (!target || code_c == kNoInterest) return;
  watched_target_ = target;
  watched_target_.RegisterInterest(listener_, code_c);
  code_c_ = static_cast<uint8_t>(code_c);
}

void CUIQDataObj::UpdateAsset(const QAsset& asset) {
  if (!asset) return;
  if (node_) {
    void* const listener = listener_;
    const int32_t code_a = code_a_;
    const int32_t code_b = code_b_;
    const int32_t code_c = code_c_;
    const QNode target = watched_target_;
    RegisterInterests(nullptr, kNoInterest, kNoInterest);
    node_ = CoreObjectCast<QNode>(asset);
    RegisterInterests(listener, code_a, code_b);
    if (code_c != kNoInterest && target) WatchTarget(target, code_c);
  } else {
    asset_ = asset;
  }
  deleted_ = false;
  ForgetFilterURL();
}

void CUIQDataObj::UnregisterAll() {
  if (code_a_ != kNoInterest) node_.UnregisterInterest(listener_, code_a_);
  if (code_b_ != kNoInterest) node_.UnregisterInterest(listener_, code_b_);
  if (code_c_ != kNoInterest) watched_target_.UnregisterInterest(listener_, code_c_);
  code_a_ = code_b_ = code_c_ = kNoInterest;
}

void CUIQDataObj::Finalize() {
  UnregisterAll();
  cached_icon_.reset();
  if (pictures_) pictures_->Forget();
  ForgetFilterURL();
  Inherited::Finalize();
}
