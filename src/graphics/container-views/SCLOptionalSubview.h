#pragma once

#include <memory>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/views/SCLView.h"

// A part of a container that is sometimes its child and sometimes not, and belongs to it either
// way. While it is a child, the view tree deletes it.
template <typename View>
class SCLOptionalSubview {
 public:
  View* get() const { return view_.get(); }
  View* operator->() const { return get(); }
  explicit operator bool() const { return static_cast<bool>(view_); }

  // Deletes the present view. The new one starts outside the tree.
  void Reset(std::unique_ptr<View> view = nullptr) {
    if (IsAttached()) delete get();
    view_ = view.get();
    detached_ = std::move(view);
  }

  bool IsAttached() const { return view_ && !detached_; }
  void AttachTo(SCLView& parent) { parent.AddSubview(std::move(detached_)); }
  void Detach() {
    if (IsAttached()) detached_ = view_->RemoveFromParent();
  }
  void SetAttached(SCLView& parent, bool attached) { attached ? AttachTo(parent) : Detach(); }

  // The container has read its children already. A view that belongs to another reads as null.
  void Read(SCLObjStream& stream, const SCLView& container) {
    View* view = stream.ReadObject<View>();
    if (view && view->GetParent() == &container) {
      view_ = view;
    } else if (stream.Claim(view)) {
      Reset(std::unique_ptr<View>(view));
    }
  }

 private:
  SCLWeakRef<View> view_;
  std::unique_ptr<SCLView> detached_;
};
