#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "graphics/views/SCLLayoutLineInfo.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Regions.h"

class SCLCoord;
class SCLCursor;
class SCLDraw;
class SCLView;
class SCLWindow;

namespace platform {
struct EventRecord;
}

// Shows a hidden view and hides a shown one. As a query it answers whether the view is visible.
inline constexpr OSType kCommandToggleVisible = FourCC("HISH");

// How a view follows a change of its parent's size along one axis.
enum class SCLResizeMode : int16_t {
  kFixed = 0,
  kCenter = 1,  // moves by half the change
  kMove = 2,    // moves with the far edge
  kGrow = 3,    // changes its size by as much
  kScale = 4,   // keeps its position and size in proportion
};

struct SCLResizeModes {
  SCLResizeMode horizontal = SCLResizeMode::kFixed;
  SCLResizeMode vertical = SCLResizeMode::kFixed;

  friend constexpr bool operator==(const SCLResizeModes&, const SCLResizeModes&) = default;
};

// A tooltip that belongs to a part of a view.
struct SCLToolTip {
  SCLWString text;
  SCLRect area = {};  // In content coordinates. An empty one stands for the whole view.
};

struct SCLFoundToolTip {
  SCLView* view = nullptr;
  SCLWString text;
  SCLWString second_text;
  platform::Rect hot_rect;  // In window coordinates.
};

// Where a view lies on a printed page, and how large the page is in the view's coordinates.
struct SCLPagePlacement {
  SCLPoint origin;
  SCLSize page_size;
};

// A rectangular part of a window, which draws itself, takes input and owns the views inside it.
//
// A view draws, receives mouse points and places its children in its *content* coordinates. The
// content transform, which scrolls and zooms, maps them into the view's frame; the frame transform
// maps that into the parent's content; and the window transform is the whole way to the window's
// port. Regions and platform points are in window coordinates unless they are said to be global.
//
//   auto* box = root.AddSubview(SCLNewView<SCLBox>({10, 10, 200, 80}));
class SCLView : public SCLMessageHandler {
  SCL_CLASS(SCLView, SCLMessageHandler);

 public:
  // Bits of the flag word. Others are kept and stored as they are.
  static constexpr uint32_t kFlagOption = 0x2;  // Each class gives it a meaning of its own.
  static constexpr uint32_t kFlagAcceptsMouse = 0x8;
  static constexpr uint32_t kFlagNoErase = 0x10;
  static constexpr uint32_t kFlagWantsMouseMoved = 0x10000;
  static constexpr uint32_t kFlagHidden = 0x40000000;

  // In place of a theme brush or text colour.
  static constexpr int16_t kNoThemeValue = -1;

  // A hidden view lies this far above and left of its place.
  static constexpr float kHiddenOffset = 8000;

  // Streams older than this leave the accepts-mouse flag to each class's own default.
  static constexpr uint32_t kSinceAcceptsMouse = 8;

  SCLView();

  // Takes the place of Init. An override calls its base first.
  virtual void InitWithFrame(const SCLRect& frame);
  // A view that is deleted leaves its parent, and gives up the key focus.
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  // A view knows its parent from AfterRead on.
  void Read(SCLObjStream& stream) override;
  void AfterReadAll() override;

  // Geometry

  SCLSize GetSize() const { return size_; }
  virtual SCLPoint GetContentOrigin() const { return {}; }
  virtual SCLSize GetContentSize() const { return size_; }
  // In the parent's content coordinates.
  SCLRect GetFrame() const;
  SCLRect GetFrameRect() const { return GetFrame(); }
  // The content size, at (0, 0).
  SCLRect GetBounds() const;

  SCLCoord& GetFrameCoord() const { return *frame_coord_; }
  SCLCoord& GetContentCoord() const { return *content_coord_; }
  SCLCoord& GetWindowCoord() const { return *window_coord_; }
  // The part of the window that the view may paint.
  platform::RgnHandle GetVisibleRegion() const { return visible_region_; }

  // These leave the whole subtree's transforms and regions up to date. They draw nothing.
  virtual void SetFrame(const SCLRect& frame);
  virtual void MoveTo(SCLPoint origin);
  virtual void MoveBy(SCLPoint delta);
  virtual void ResizeTo(SCLSize size);
  virtual void ResizeBy(SCLSize delta);

  // These only store, and SetSize tells the children; UpdateRegions must follow. A view that
  // arranges its own content overrides SetSize.
  virtual void SetPosition(SCLPoint origin);
  virtual void OffsetPosition(SCLPoint delta);
  virtual void SetSize(SCLSize size);

  // Applies the resize modes.
  virtual void ParentSizeChanged(SCLSize old_size, SCLSize new_size);
  // Climbs from a view that ResizeTo has changed, until a container keeps it.
  virtual void NotifyFrameChanged();

  // Recomputes the window transforms and visible regions of the subtree.
  virtual void UpdateRegions();
  virtual void ComputeWindowTransform(const SCLCoord* parent_transform);
  virtual void ComputeVisibleRegion(const platform::Region* parent_region);

  // Each of these updates the regions. Angles are in degrees.
  void SetFrameScale(float x, float y);
  void ScaleFrameBy(float x, float y);
  void SetFrameRotation(float angle);
  void RotateFrameBy(float angle);
  virtual void SetContentOffset(SCLPoint offset);
  virtual void OffsetContentBy(SCLPoint delta);
  void SetContentScale(float x, float y);
  void ScaleContentBy(float x, float y);
  void SetContentRotation(float angle);
  void RotateContentBy(float angle);

  // "Local" is the content coordinates. Without a window the first two answer the point itself.
  [[nodiscard]] SCLPoint GlobalToLocal(SCLPoint global) const;
  [[nodiscard]] SCLPoint LocalToGlobal(SCLPoint local) const;
  [[nodiscard]] SCLPoint WindowToLocal(platform::Point point) const;
  [[nodiscard]] platform::Rect LocalToWindow(const SCLRect& rect) const;

  // Layout

  void SetResizeModes(SCLResizeMode horizontal, SCLResizeMode vertical) {
    resize_modes_ = {horizontal, vertical};
  }
  SCLResizeModes GetResizeModes() const { return resize_modes_; }

  // `size` comes in as the view's own and becomes what the content needs. False for no preference.
  virtual bool GetPreferredSize(SCLSize& /*size*/) { return false; }
  // Grows the view to its preferred size, and pushes aside what lies beyond its parent's lines.
  virtual void AutoLayoutViews();
  static void AdjustChildrenForWidthChange(SCLView& view, float delta);

  // What the automatic layout asks of a view. Column labels, which are right-aligned static texts,
  // widen together with those above and below. The inset is the margin between the frame and what
  // looks like the view's left and right edges, such as a default button has.
  virtual bool IsColumnLabel() const { return false; }
  virtual float GetLayoutInset() const { return 0; }

  const std::vector<SCLLayoutLineInfo>& GetLayoutLines() const { return layout_lines_; }
  void SetLayoutLines(std::vector<SCLLayoutLineInfo> lines) { layout_lines_ = std::move(lines); }
  // Siblings with the same value, other than 0, keep the same width in the automatic layout.
  int32_t GetLinkValue() const { return link_value_; }
  void SetLinkValue(int32_t value) { link_value_ = value; }

  // The tree

  // Null outside a window, and as soon as the window starts to be deleted.
  SCLWindow* GetWindow() const;
  // Sets it in the whole subtree.
  virtual void SetWindow(SCLWindow* window);
  SCLView* GetParent() const { return parent_; }
  // Only stores: AddSubview and RemoveFromParent are what changes the tree.
  void SetParent(SCLView* parent) { parent_ = parent; }
  // In drawing order: the last one is on top.
  const SCLListOf<SCLView>& GetSubviews() const { return subviews_; }

  // At the end, or at that index of the subviews when there is one.
  template <typename View>
  View* AddSubview(std::unique_ptr<View> view, int32_t index = -1) {
    View* added = view.get();
    AdoptSubview(std::move(view), index);
    return added;
  }
  // Hands the view over to the caller. Null, and nothing happens, when it has no parent.
  [[nodiscard]] std::unique_ptr<SCLView> RemoveFromParent();

  bool IsSelfOrDescendant(const SCLView* view) const;
  // This view or the first one below it with that id; null for none.
  SCLView* FindViewByID(OSType id);
  // Null also when that view is of another kind.
  template <typename View>
  View* FindViewByID(OSType id) {
    return SCLCast<View>(FindViewByID(id));
  }
  // Appends the subtree's views of that kind, each before its children.
  void CollectViewsOfClass(std::string_view class_name, SCLList& views);

  // Hiding moves the view out of sight, by kHiddenOffset.
  virtual void SetVisible(bool visible);
  bool IsShown() const { return !HasFlag(kFlagHidden); }
  // Whether it is in a window's tree, and it and all its ancestors are shown.
  virtual bool IsVisible() const;
  // A view that is not enabled draws as an inactive one.
  virtual bool IsEnabled() const { return true; }
  // The window was activated or deactivated. The base tells the children.
  virtual void ActivateChanged(bool active);

  // Drawing

  // Draws the view's own content, with the port, clip and draw object ready. The base prepares
  // drawing and, unless the view is marked not to, erases the area.
  virtual void Draw(const SCLRect& area);
  // Gives the current draw object the view's colours and theme values.
  virtual void PrepareDrawing();
  virtual void EraseBackground(const SCLRect& area);
  // What is visible of the area (null: of the whole view) and not covered by an opaque child.
  virtual void ClipRegionForUpdate(const SCLRect* area, platform::RgnHandle region);

  // These draw the subtree at once, if the window is visible and drawing is enabled.
  virtual void Redraw();
  virtual void RedrawRect(const SCLRect& area);
  virtual void RedrawRegion(const platform::Region* region);
  // Redraws this view if it is marked, and otherwise the marked ones below it.
  void RedrawMarkedViews();
  void SetRedrawMark(bool marked) { redraw_mark_ = marked; }

  // These draw the subtree into the current port, whatever the drawing switch says.
  virtual void DrawTree();
  virtual void DrawTreeInRect(const SCLRect& area);
  virtual void DrawTreeInRegion(const platform::Region* region);
  // The view's id, class and outline.
  void DrawDebugInfo();

  // These leave the drawing to the window's next update. InvalidateRect maps only the origin of
  // the area to the window, and takes its size as it is.
  virtual void InvalidateRect(const SCLRect& area);
  virtual void InvalidateAll();
  void InvalidateRegion(const platform::Region* region);

  // Makes the window's port, the view's clip and its draw object current, for drawing outside
  // Draw. Locks nest. A view without a window takes none. Prefer SCLFocusScope.
  virtual void LockFocus();
  virtual void UnlockFocus();
  // Whether the view holds a lock or is in a drawing pass.
  bool IsFocused() const { return !saved_states_.empty(); }
  SCLDraw& GetDraw() const { return *draw_; }

  // Send what has been drawn to the screen now.
  void FlushWindow();
  void FlushRect(const platform::Rect& rect);
  void FlushRegion(const platform::Region* region);

  // While drawing is disabled no view redraws or invalidates. Answers the former state.
  static bool SetDrawingEnabled(bool enabled);
  static bool IsDrawingEnabled();

  // During a live resize of a window, views add what their changes spoil to the damage region.
  static void SetLiveResize(bool resizing);
  static bool IsLiveResize();
  static platform::RgnHandle GetResizeDamageRegion();

  // Appearance. The setters only store.

  virtual platform::RGBColor GetBackColor() const { return back_color_; }
  virtual void SetBackColor(const platform::RGBColor& color) { back_color_ = color; }
  virtual platform::RGBColor GetForeColor() const { return fore_color_; }
  virtual void SetForeColor(const platform::RGBColor& color) { fore_color_ = color; }
  virtual int16_t GetThemePenBrush() const { return theme_pen_brush_; }
  virtual void SetThemePenBrush(int16_t brush) { theme_pen_brush_ = brush; }
  virtual int16_t GetThemeBackgroundBrush() const { return theme_background_brush_; }
  virtual void SetThemeBackgroundBrush(int16_t brush) { theme_background_brush_ = brush; }
  virtual int16_t GetThemeTextColor() const { return theme_text_color_; }
  virtual void SetThemeTextColor(int16_t color) { theme_text_color_ = color; }

  // The parent paints its background behind a transparent view too.
  bool IsTransparent() const { return transparent_; }
  void SetTransparent(bool transparent) { transparent_ = transparent; }
  // Whether a live resize spoils the whole view, and not just the strips along its far edges.
  bool RedrawsWholeOnResize() const { return redraws_whole_on_resize_; }
  void SetRedrawWholeOnResize(bool whole) { redraws_whole_on_resize_ = whole; }

  // Flags

  uint32_t GetFlags() const { return flags_; }
  virtual void SetFlags(uint32_t flags) { flags_ = flags; }
  bool AcceptsMouse() const { return HasFlag(kFlagAcceptsMouse); }
  void SetAcceptsMouse(bool accepts) { SetFlag(kFlagAcceptsMouse, accepts); }
  bool GetOptionFlag() const { return HasFlag(kFlagOption); }
  virtual void SetOptionFlag(bool on) { SetFlag(kFlagOption, on); }
  bool IsNoErase() const { return HasFlag(kFlagNoErase); }
  void SetNoErase(bool no_erase) { SetFlag(kFlagNoErase, no_erase); }
  // A number for the view's user. It is not stored.
  int16_t GetMarker() const { return marker_; }
  void SetMarker(int16_t marker) { marker_ = marker; }

  // Messages

  bool HandleControlMessage(SCLControlMsg& message) override;
  // Offers the message to this view and then to its ancestors.
  virtual bool HandleMessageInHierarchy(SCLMessage& message);
  // Offers it to every view under the point, from the top, until it is marked as handled.
  virtual bool HandleMessageAtPoint(SCLMessage& message, platform::Point point);

  // The mouse

  // The topmost view of the subtree under the point; null outside this view.
  virtual SCLView* HitTestView(platform::Point point);
  // Takes a click in the window to the view under it, which may get the key focus.
  virtual bool HandleMouseDownEvent(SCLEventMessage& event);
  bool HandleMouseDown(SCLEventMessage& event) override;

  // Follows the mouse until its button is released, and calls the three hooks, which may delete the
  // view. While the mouse rests, ContinueTracking repeats with `moved` false.
  virtual bool TrackMouse(SCLEventMessage& event);
  virtual void BeginTracking(SCLPoint /*start*/, SCLEventMessage&) {}
  virtual void ContinueTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                                bool /*moved*/, SCLEventMessage&) {}
  virtual void EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                           SCLEventMessage&) {}

  // Along which axes tracking may scroll. AutoScroll climbs until a container keeps it.
  void SetAutoScroll(bool horizontal, bool vertical);
  virtual void AutoScroll(platform::Point point, bool horizontal, bool vertical);

  // SetMouseTracking brings MouseEntered and MouseExited; SetWantsMouseMoved adds MouseMoved.
  void SetMouseTracking(bool on);
  void SetWantsMouseMoved(bool on);
  bool HandleMouseEvent(SCLCarbonEvent& event) override;
  virtual bool MouseEntered() { return false; }
  virtual bool MouseExited() { return false; }
  virtual bool MouseMoved(SCLPoint /*point*/) { return false; }

  // The cursor of the topmost view under the event that has one; null for none.
  virtual SCLCursor* GetCursorForEvent(const platform::EventRecord& event);
  virtual SCLCursor* GetCursorAt(SCLPoint /*point*/) { return cursor_.get(); }
  SCLView* SetCursor(std::unique_ptr<SCLCursor> cursor);

  // Drags

  // The topmost view of the subtree that is under the point and accepts the drag; null for none.
  virtual SCLView* FindViewAt(platform::Point global, SCLDragMessage& drag, OSType kind);
  // Has the application track an outline, and answers what that does. The points are the window's.
  SCLObject* DragOutline(const platform::Region* outline, SCLPoint start, SCLPoint current);
  bool DragEnter(SCLDragMessage&) override { return true; }
  bool DragExit(SCLDragMessage&) override { return true; }
  bool DragWithin(SCLDragMessage&) override { return true; }

  // Tooltips

  const SCLWString& GetToolTip() const { return tool_tip_; }
  const SCLWString& GetSecondToolTip() const { return second_tool_tip_; }
  virtual void SetToolTips(const SCLWString& text, const SCLWString& second_text = {});
  bool HasToolTip() const { return !tool_tip_.IsEmpty(); }
  // For a view whose tooltip depends on the point. It wins over the stored one.
  virtual std::optional<SCLToolTip> GetCustomToolTip(SCLPoint /*point*/) { return std::nullopt; }
  // The tooltip of the view under the point, or of its nearest ancestor that has one.
  std::optional<SCLFoundToolTip> FindToolTipAt(platform::Point point);

  // The order of the key focus

  // -1 when `a` is read first, else 1: by x within a row, otherwise by y.
  virtual int CompareReadingOrder(const SCLRect& a, const SCLRect& b) const;
  // Adds the shown views below this one that can take the focus, in reading order.
  virtual void CollectFocusOrder(SCLListOf<SCLView>& order);
  // A view that Tab reaches may still leave the focus where it is when it is clicked, as buttons
  // do, so that a click beside a text field does not end its editing.
  virtual bool TakesFocusOnClick() { return true; }
  // This view's neighbour in its tree's order, which wraps around; null when the order is empty.
  virtual SCLView* GetNextFocusView(bool forward);
  bool MoveKeyFocus(SCLMessageHandler* candidate, bool forward) override;
  // Whether a link of the focus chain may give `handler` the keys: it takes them and, when it is a
  // view, it can be seen. The chain keeps the controls of a row that is hidden.
  static bool CanTakeFocusFromChain(SCLMessageHandler& handler);

  // Printing and pictures. Pages count from 0.

  // Asks for the pages and the file, and prints the pages that RecordPages records, each scaled to
  // the printable area of the application's page format. Nothing happens without a window.
  virtual void PrintView();

  // Records each page as a picture and lends it to `print`, until that answers false. The picture
  // is to be scaled to the paper. Nothing happens without a window.
  void RecordPages(SCLSize page_size, const std::function<bool(platform::PicHandle)>& print);
  virtual int32_t GetPageCount(SCLSize /*page_size*/) { return 1; }
  // The base centres the view, on a page that is enlarged in proportion if it is too small.
  virtual SCLPagePlacement GetPageRect(int32_t page, SCLSize page_size);
  virtual void DrawPage(int32_t page);
  // A picture of the subtree, which the caller owns. Null without a window.
  [[nodiscard]] virtual platform::PicHandle CreatePicture();

 protected:
  bool HasFlag(uint32_t flag) const { return (flags_ & flag) != 0; }
  void SetFlag(uint32_t flag, bool on) { flags_ = on ? flags_ | flag : flags_ & ~flag; }

  // The frame at the last update of the regions. While SetSize runs, its size is the old one.
  const SCLRect& GetLastFrame() const { return last_frame_; }

 private:
  class AutoLayout;
  class SavedState;

  void AdoptSubview(std::unique_ptr<SCLView> view, int32_t index);

  SCLWeakRef<SCLWindow> window_;
  SCLView* parent_ = nullptr;
  SCLListOf<SCLView> subviews_;  // Owned.

  std::unique_ptr<SCLCoord> frame_coord_;
  std::unique_ptr<SCLCoord> content_coord_;
  std::unique_ptr<SCLCoord> window_coord_;
  SCLSize size_;
  SCLRect last_frame_;
  platform::ScopedRgn visible_region_;

  SCLResizeModes resize_modes_;
  int32_t link_value_ = 0;
  std::vector<SCLLayoutLineInfo> layout_lines_;

  std::unique_ptr<SCLDraw> draw_;
  std::vector<std::unique_ptr<SavedState>> saved_states_;  // One for each lock or pass.
  platform::RGBColor back_color_ = platform::kWhite;
  platform::RGBColor fore_color_ = platform::kBlack;
  int16_t theme_pen_brush_ = kNoThemeValue;
  int16_t theme_background_brush_ = kNoThemeValue;
  int16_t theme_text_color_ = kNoThemeValue;

  std::unique_ptr<SCLCursor> cursor_;
  SCLWString tool_tip_;
  SCLWString second_tool_tip_;

  uint32_t flags_ = kFlagAcceptsMouse;
  int16_t marker_ = 0;
  bool redraws_whole_on_resize_ = false;
  bool redraw_mark_ = false;
  bool transparent_ = false;
  bool auto_scrolls_horizontally_ = false;
  bool auto_scrolls_vertically_ = false;
};

// Makes a view and gives it its frame.
template <typename View = SCLView>
std::unique_ptr<View> SCLNewView(const SCLRect& frame) {
  auto view = std::make_unique<View>();
  view->InitWithFrame(frame);
  return view;
}

// Holds a view's drawing focus for a scope, if the view has a window. The view may be deleted
// meanwhile.
class SCLFocusScope {
 public:
  explicit SCLFocusScope(SCLView& view);
  ~SCLFocusScope();
  SCLFocusScope(const SCLFocusScope&) = delete;
  SCLFocusScope& operator=(const SCLFocusScope&) = delete;

 private:
  SCLWeakRef<SCLView> view_;
};

// Keeps all views from redrawing and invalidating for a scope.
class SCLDrawingDisabledScope {
 public:
  SCLDrawingDisabledScope() = default;
  ~SCLDrawingDisabledScope() { SCLView::SetDrawingEnabled(was_enabled_); }
  SCLDrawingDisabledScope(const SCLDrawingDisabledScope&) = delete;
  SCLDrawingDisabledScope& operator=(const SCLDrawingDisabledScope&) = delete;

 private:
  bool was_enabled_ = SCLView::SetDrawingEnabled(false);
};
