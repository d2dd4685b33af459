#pragma once

#include "foundation/system/SCLGeometry.h"
#include "foundation/system/SCLMemory.h"

class SCLCarbonEvent;
class SCLView;

namespace platform {
using MouseTrackingRef = struct MouseTrackingToken*;
}

// A rectangle of a view for which the window reports when the mouse enters and leaves. Records
// belong to a table that is kept by view, so a view needs no field for them.
//
//   SCLTrackingRegion::Add(*this, bounds).MakeAutoSized();
class SCLTrackingRegion : public SCLMemory {
 public:
  // Makes a record for a rectangle in the view's content coordinates. It lives until Release or
  // RemoveAllForView. A view without a window gets its region from UpdateViewRegions.
  static SCLTrackingRegion& Add(SCLView& view, const SCLRect& rect);

  // The view's record that always covers its content; null when there is none.
  static SCLTrackingRegion* FindAutoSized(const SCLView& view);
  // The record that a mouse event is about; null when there is none.
  static SCLTrackingRegion* FromEvent(const SCLCarbonEvent& event);

  // Makes the view's regions follow it after it has moved, changed size or changed windows.
  static void UpdateViewRegions(SCLView& view);
  static void RemoveAllForView(const SCLView& view);

  ~SCLTrackingRegion();
  SCLTrackingRegion(const SCLTrackingRegion&) = delete;
  SCLTrackingRegion& operator=(const SCLTrackingRegion&) = delete;

  // Takes the record out of the table and deletes it.
  void Release();

  SCLView& GetView() const { return view_; }
  // Null while the view has no window.
  platform::MouseTrackingRef GetTrackingRef() const { return tracking_; }

  const SCLRect& GetRect() const { return rect_; }
  void SetRect(const SCLRect& rect);
  // Shapes the region as the visible part of the rectangle, in the view's present window.
  void UpdateRegion();

  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

  // A view has at most one auto-sized record.
  void MakeAutoSized();
  bool IsAutoSized() const { return auto_sized_; }

 private:
  SCLTrackingRegion(SCLView& view, const SCLRect& rect) : view_(view), rect_(rect) {}

  void Create(platform::WindowRef window, platform::RgnHandle region);
  void SetEnabled(bool enabled);

  SCLView& view_;
  SCLRect rect_;
  bool auto_sized_ = false;
  bool enabled_ = true;
  platform::WindowRef window_ = nullptr;  // where the region was made
  platform::MouseTrackingRef tracking_ = nullptr;
};
