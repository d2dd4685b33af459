// A view's life and its place in the tree.
#include "graphics/views/SCLView.h"

#include "app/windows/SCLWindow.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLTrackingRegion.h"
#include "graphics/views/SCLViewSavedState.h"

SCL_DEFINE_CLASS(SCLView);

// The transforms exist from the start, since a graph that is being read may reach a view before
// the view's own record has been.
SCLView::SCLView()
    : frame_coord_(SCLNew<SCLCoord>()),
      content_coord_(SCLNew<SCLCoord>()),
      window_coord_(SCLNew<SCLCoord>()),
      draw_(SCLNew<SCLDraw>(window_coord_.get())) {}

// With no parent yet, the window transform starts as a plain copy of the frame transform; it is
// worked out anew when the view is adopted.
void SCLView::InitWithFrame(const SCLRect& frame) {
  Inherited::Init();
  frame_coord_->SetOffset(frame.Origin());
  window_coord_->CopyFrom(*frame_coord_);
  size_ = frame.Size();
  last_frame_ = frame;
  // The qualified call skips overrides, which would otherwise run before the derived class has
  // finished its own InitWithFrame.
  SCLView::ComputeVisibleRegion(nullptr);
}

// Children are taken off the list one at a time from the front, so the loop stays valid if
// deleting one also removes a sibling. Saved states are popped newest first, because they nest and
// clearing a vector promises no such order.
void SCLView::Finalize() {
  SCLTrackingRegion::RemoveAllForView(*this);
  while (!subviews_.IsEmpty()) delete subviews_.RemoveAt(0);
  if (window_ && window_->GetKeyFocus() == this) window_->SetKeyFocus(nullptr);
  while (!saved_states_.empty()) saved_states_.pop_back();
  if (parent_) parent_->subviews_.Remove(this);
  parent_ = nullptr;
  cursor_.reset();
  Inherited::Finalize();
}

SCLWindow* SCLView::GetWindow() const { return window_.get(); }

void SCLView::SetWindow(SCLWindow* window) {
  window_ = window;
  SCLTrackingRegion::UpdateViewRegions(*this);
  for (SCLView* child : subviews_) child->SetWindow(window);
}

// The list takes over ownership. With three subviews, index 1 inserts before the second, while 3
// or -1 appends.
void SCLView::AdoptSubview(std::unique_ptr<SCLView> view, int32_t index) {
  if (!view) return;
  SCLView& child = *static_cast<SCLView*>(index >= 0 && index < subviews_.GetCount()
                                              ? subviews_.Insert(view.release(), index)
                                              : subviews_.Add(view.release()));
  child.SetParent(this);
  child.SetWindow(GetWindow());
  child.UpdateRegions();
}

std::unique_ptr<SCLView> SCLView::RemoveFromParent() {
  if (parent_ && window_ && IsSelfOrDescendant(SCLCast<SCLView>(window_->GetKeyFocus()))) {
    // The view that loses the focus may have this one removed or deleted.
    const SCLWeakRef<SCLView> alive(this);
    window_->SetKeyFocus(nullptr);
    if (!alive) return nullptr;
  }
  // Tested again, as giving up the focus may have taken the view out of the tree already.
  if (!parent_) return nullptr;
  std::unique_ptr<SCLView> self(parent_->subviews_.Remove(this));
  SetWindow(nullptr);
  SetParent(nullptr);
  return self;
}

bool SCLView::IsSelfOrDescendant(const SCLView* view) const {
  while (view && view != this) view = view->parent_;
  return view != nullptr;
}

SCLView* SCLView::FindViewByID(OSType id) {
  if (GetID() == id) return this;
  for (SCLView* child : subviews_) {
    if (SCLView* found = child->FindViewByID(id)) return found;
  }
  return nullptr;
}

void SCLView::CollectViewsOfClass(std::string_view class_name, SCLList& views) {
  if (SCLIsKindOf(this, class_name)) views.Add(this);
  for (SCLView* child : subviews_) child->CollectViewsOfClass(class_name, views);
}

// The early return keeps the offset from being applied twice. A view at x = 10 goes to -7990 when
// hidden, and adding 8000 on showing brings it back to 10.
void SCLView::SetVisible(bool visible) {
  if (visible == IsShown()) return;
  SetFlag(kFlagHidden, !visible);
  const SCLRect old_frame = GetFrame();
  const float distance = visible ? kHiddenOffset : -kHiddenOffset;
  MoveBy({distance, distance});
  // The parent repaints the place that is in sight: the new frame after showing, the one from
  // before the move after hiding.
  if (parent_) parent_->InvalidateRect(visible ? GetFrame() : old_frame);
}

bool SCLView::IsVisible() const {
  if (!window_ || !IsShown()) return false;
  return window_->GetRootView() == this || (parent_ && parent_->IsVisible());
}

void SCLView::ActivateChanged(bool active) {
  for (SCLView* child : subviews_) child->ActivateChanged(active);
}

SCLView* SCLView::SetCursor(std::unique_ptr<SCLCursor> cursor) {
  cursor_ = std::move(cursor);
  return this;
}
