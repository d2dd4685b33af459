// How messages and the mouse reach a view.
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/basic-controls/ButtonHelper.h"
#include "graphics/draw/SCLTrackingRegion.h"
#include "graphics/views/SCLView.h"
#include "platform/windows/MouseTracking.h"

namespace {

// Seconds to wait for the mouse in one step of TrackMouse. The timeout wakes the loop while the
// mouse rests, so that auto-scrolling and repeats go on.
constexpr platform::EventTime kTrackingInterval = 1.0 / 60;
constexpr platform::EventModifiers kDebugClickKeys =
    platform::kCmdKey | platform::kOptionKey | platform::kControlKey;

// For loops that send messages, since a handler may delete any of the views.
std::vector<SCLWeakRef<SCLView>> GetSubviewsFromTop(const SCLView& view) {
  // Later subviews lie on top, so the copy is reversed. Being a copy, it also stays steady if a
  // handler adds or removes children.
  const std::vector<SCLView*> children = view.GetSubviews().Snapshot();
  return {children.rbegin(), children.rend()};
}

// The first answer other than null that a child gives, asking from the top.
template <typename Query>
auto AskFromTop(const SCLView& view, Query query) -> decltype(query(std::declval<SCLView&>())) {
  // Reads the live list and holds no weak references, so the query must not delete views, unlike
  // the handlers called through GetSubviewsFromTop.
  for (int32_t i = view.GetSubviews().GetCount() - 1; i >= 0; --i) {
    SCLView* child = view.GetSubviews().GetItem(i);
    if (auto* answer = child ? query(*child) : nullptr) return answer;
  }
  return nullptr;
}

platform::Point GlobalToWindow(const SCLWindow& window, platform::Point global) {
  return SCLPointToQDPoint(window.GlobalToLocal(QDPointToSCLPoint(global)));
}

bool IsUnder(const SCLView& view, platform::Point global) {
  const SCLWindow* window = view.GetWindow();
  // The visible region is in window coordinates and already clipped by the ancestors, so a part of
  // the view that is scrolled out of sight does not count.
  return window && platform::PtInRgn(GlobalToWindow(*window, global), view.GetVisibleRegion());
}

void FocusNearest(SCLView& clicked) {
  SCLView* view = &clicked;
  while (view && !view->CanTakeKeyFocus()) view = view->GetParent();
  // The search ends at the nearest view able to take the focus. If that one does not take it on a
  // click, its parents are not tried.
  if (!view || !view->TakesFocusOnClick()) return;
  // The window can't be null, because HandleMouseDownEvent has passed IsUnder before it calls
  // this.
  SCLWindow& window = *clicked.GetWindow();
  if (window.GetKeyFocus() != view) window.SetKeyFocus(view);
}

SCLString DescribeFrame(const SCLView& view) {
  const SCLRect frame = view.GetFrame();
  return SCLFormat(" x=%d, y=%d, w=%d, h=%d", Truncate(frame.x), Truncate(frame.y),
                   Truncate(frame.width), Truncate(frame.height));
}

SCLString Describe(const SCLView& view, bool in_detail) {
  // A detailed text might begin "okay(SCLView) x=10, y=20, w=80, h=20", followed by a line for
  // each ancestor up to the root.
  SCLString text = SCLFormat("%s(%s)", SCLOSTypeToString(view.GetID()), view.GetClassName());
  if (!in_detail) return text;
  text += DescribeFrame(view);
  for (const SCLView* above = view.GetParent(); above; above = above->GetParent()) {
    text += SCLFormat("\r%s (%s)%s", SCLOSTypeToString(above->GetID()), above->GetClassName(),
                      DescribeFrame(*above));
  }
  return text;
}

// Shows a developer which view this is, for as long as the button is down.
void IdentifyWhilePressed(SCLView& clicked, const platform::EventRecord& click) {
  // The view may go away while the button is held, so it is checked again before the cleanup
  // touches it.
  const SCLWeakRef<SCLView> view(&clicked);
  // Caps Lock asks for the detailed text.
  ButtonHelper::ShowHelpTag(clicked, /*side=*/0, /*alignment=*/0,
                            SCLWString(Describe(clicked, click.modifiers & platform::kAlphaLock)));
  {
    const SCLFocusScope focus(clicked);
    clicked.DrawDebugInfo();
  }
  while (platform::TrackMouseLocation().result != platform::kMouseTrackingMouseUp) {
  }
  ButtonHelper::HideHelpTag();

  if (!view) return;
  // Invalidating erases the debug drawing. The frame is in the parent's coordinates, so it is the
  // parent that must invalidate it; a view without one invalidates itself.
  if (SCLView* parent = view->GetParent()) return parent->InvalidateRect(view->GetFrame());
  view->InvalidateAll();
}

// A window hears of mouse moves only while the mouse is over a view that wants them.
void ListenForMouseMoves(SCLWindow& window, bool listen) {
  const std::vector<platform::EventTypeSpec> moves = {
      {platform::kEventClassMouse, platform::kEventMouseMoved}};
  if (listen) {
    platform::AddEventTypesToHandler(window.GetEventHandlerRef(), moves);
  } else {
    platform::RemoveEventTypesFromHandler(window.GetEventHandlerRef(), moves);
  }
}

}  // namespace

bool SCLView::HandleControlMessage(SCLControlMsg& message) {
  const SCLWeakRef<SCLView> alive(this);
  // The inherited handler goes first and may delete this view, hence the check before any member
  // is used.
  if (Inherited::HandleControlMessage(message)) return true;
  if (!alive) return false;

  // With the flag set the sender is just asking: nothing changes, and the result is the answer.
  const bool is_query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandShow:
    case kCommandHide:
      if (!is_query) SetVisible(message.GetWhat() == kCommandShow);
      return true;
    case kCommandToggleVisible:
      if (is_query) return IsVisible();
      SetVisible(!IsShown());
      return true;
    default:
      return false;
  }
}

bool SCLView::HandleMessageInHierarchy(SCLMessage& message) {
  const SCLWeakRef<SCLView> alive(this);
  if (HandleMessage(message)) return true;
  // The weak reference must be tested before parent_ is read, as the handler may have deleted this
  // view. A message marked as handled climbs no further, even if the handler returned false.
  return alive && parent_ && !message.IsHandled() && parent_->HandleMessageInHierarchy(message);
}

bool SCLView::HandleMessageAtPoint(SCLMessage& message, platform::Point point) {
  if (!platform::PtInRgn(point, visible_region_)) return false;
  const SCLWeakRef<SCLView> alive(this);
  bool handled = false;
  for (const auto& child : GetSubviewsFromTop(*this)) {
    // A true answer does not stop the loop, so overlapping children can each get the message. What
    // holds a view back is the message being marked as handled.
    if (child && child->HandleMessageAtPoint(message, point)) handled = true;
  }
  if (alive && !message.IsHandled() && HandleMessage(message)) handled = true;
  return handled;
}

SCLView* SCLView::HitTestView(platform::Point point) {
  if (!platform::PtInRgn(point, visible_region_)) return nullptr;
  SCLView* hit = AskFromTop(*this, [point](SCLView& child) { return child.HitTestView(point); });
  // No child was hit, so the point belongs to this view itself. The result is thus the deepest
  // view on the topmost branch under the point.
  return hit ? hit : this;
}

bool SCLView::HandleMouseDownEvent(SCLEventMessage& event) {
  const SCLWeakRef<SCLView> alive(this);
  for (const auto& child : GetSubviewsFromTop(*this)) {
    // The children test the click against their own regions, so the first to claim it from the top
    // ends the search.
    if (child && child->HandleMouseDownEvent(event)) return true;
  }
  // If a child's handler deleted this view, the click counts as used up, which keeps the callers
  // from offering it to others.
  if (!alive) return true;

  const platform::EventRecord& click = event.GetEventRecord();
  if (!IsUnder(*this, click.where)) return false;
  // All three keys must be down; other modifiers don't matter.
  if ((click.modifiers & kDebugClickKeys) == kDebugClickKeys) {
    IdentifyWhilePressed(*this, click);
    return true;
  }
  FocusNearest(*this);
  // Moving the focus can run code that deletes this view, so it is checked again. The click has
  // then had its effect and counts as handled.
  return !alive || HandleMessage(event);
}

bool SCLView::HandleMouseDown(SCLEventMessage& event) {
  return AcceptsMouse() && TrackMouse(event);
}

// Calls BeginTracking once, ContinueTracking on each move or repeat, and EndTracking at the end,
// with points in local coordinates. Any of these may delete the view, so the loop keeps checking,
// and EndTracking is left out if the view is gone. Losing the window ends the loop too, but
// EndTracking still runs.
bool SCLView::TrackMouse(SCLEventMessage& event) {
  const SCLWeakRef<SCLView> alive(this);
  const SCLPoint start = GlobalToLocal(QDPointToSCLPoint(event.GetEventRecord().where));
  SCLPoint current = start;
  SCLPoint previous = start;
  uint32_t last_repeat = platform::TickCount();
  BeginTracking(start, event);

  while (alive) {
    const platform::MouseTrackingStep step = platform::TrackMouseLocation(kTrackingInterval);
    if (step.result == platform::kMouseTrackingMouseUp || !alive || !window_) break;
    const platform::Point in_window = GlobalToWindow(*window_, step.global);
    // Scrolling comes before the conversion to local coordinates: it may shift the content under a
    // resting mouse, which then shows up as a new local point and is reported as a move.
    AutoScroll(in_window, auto_scrolls_horizontally_, auto_scrolls_vertically_);
    if (!alive) break;

    if (const SCLPoint point = WindowToLocal(in_window); point != current) {
      // With current at (10, 10) and a new point (14, 10), previous becomes (10, 10) and current
      // (14, 10).
      previous = std::exchange(current, point);
      ContinueTracking(start, current, previous, true, event);
    } else if (platform::TickCount() - last_repeat > platform::LMGetKeyRepThresh()) {
      // A resting mouse is reported again at the pace of key repeat, with false for "moved". The
      // points stay as the last move left them.
      last_repeat = platform::TickCount();
      ContinueTracking(start, current, previous, false, event);
    }
  }
  if (alive) EndTracking(start, current, previous, event);
  return true;
}

void SCLView::SetAutoScroll(bool horizontal, bool vertical) {
  auto_scrolls_horizontally_ = horizontal;
  auto_scrolls_vertically_ = vertical;
}

void SCLView::AutoScroll(platform::Point point, bool horizontal, bool vertical) {
  // The request climbs through the parents until an override acts on it; at the root it ends
  // without effect.
  if (parent_) parent_->AutoScroll(point, horizontal, vertical);
}

void SCLView::SetMouseTracking(bool on) {
  SCLTrackingRegion* region = SCLTrackingRegion::FindAutoSized(*this);
  if (!region) {
    // The region is made when tracking is first turned on. After that the same one is enabled and
    // disabled, and turning off what was never on does nothing.
    if (on) SCLTrackingRegion::Add(*this, GetBounds()).MakeAutoSized();
  } else if (on) {
    region->Enable();
  } else {
    region->Disable();
  }
}

void SCLView::SetWantsMouseMoved(bool on) {
  SetFlag(kFlagWantsMouseMoved, on);
  // Moves are listened for between the entered and exited events, and those come from the tracking
  // region, so the flag alone would not be enough.
  SetMouseTracking(on);
}

bool SCLView::HandleMouseEvent(SCLCarbonEvent& event) {
  SCLTrackingRegion* region = SCLTrackingRegion::FromEvent(event);
  // Events from other tracking regions, even those of this view, are not handled here.
  if (!region || region != SCLTrackingRegion::FindAutoSized(*this)) return false;
  if (!window_) {
    region->Release();
    return false;
  }

  const bool wants_moves = HasFlag(kFlagWantsMouseMoved);
  switch (event.GetEventKind()) {
    case platform::kEventMouseEntered:
      // Paired with the removal on exit, so the window gets the extra events just while the mouse
      // is inside.
      if (wants_moves) ListenForMouseMoves(*window_, true);
      return MouseEntered();
    case platform::kEventMouseExited:
      if (wants_moves) ListenForMouseMoves(*window_, false);
      return MouseExited();
    case platform::kEventMouseMoved: {
      const platform::Point global = platform::GetEventMouseLocation(event.GetEventRef());
      return wants_moves && MouseMoved(GlobalToLocal(QDPointToSCLPoint(global)));
    }
    default:
      return false;
  }
}

SCLCursor* SCLView::GetCursorForEvent(const platform::EventRecord& event) {
  if (!IsUnder(*this, event.where)) return nullptr;
  SCLCursor* cursor =
      AskFromTop(*this, [&event](SCLView& child) { return child.GetCursorForEvent(event); });
  // A child without a cursor of its own answers null, which lets the siblings below it and finally
  // this view supply one.
  return cursor ? cursor : GetCursorAt(GlobalToLocal(QDPointToSCLPoint(event.where)));
}

SCLView* SCLView::FindViewAt(platform::Point global, SCLDragMessage& drag, OSType kind) {
  if (!IsUnder(*this, global)) return nullptr;
  const auto find = [&](SCLView& child) { return child.FindViewAt(global, drag, kind); };
  if (SCLView* found = AskFromTop(*this, find)) return found;
  // Children go first, so the deepest willing view gets the drag, and one that refuses leaves it
  // to those below and around it.
  return CanAcceptDrag(drag, kind) ? this : nullptr;
}

SCLObject* SCLView::DragOutline(const platform::Region* outline, SCLPoint start, SCLPoint current) {
  SCLApplication* application = SCLApplication::Get();
  if (!application || !window_) return nullptr;
  // The window's origin on the screen is the shift from window to global coordinates: with the
  // origin at (100, 60), the outline moves by h 100 and v 60.
  const platform::Point shift = SCLPointToQDPoint(window_->LocalToGlobal({0, 0}));
  const platform::ScopedRgn global(outline);
  platform::OffsetRgn(global, shift.h, shift.v);
  return application->NullQueryHook(global, window_->LocalToGlobal(start), current - start, *this);
}

void SCLView::SetToolTips(const SCLWString& text, const SCLWString& second_text) {
  tool_tip_ = text;
  second_tool_tip_ = second_text;
}

std::optional<SCLFoundToolTip> SCLView::FindToolTipAt(platform::Point point) {
  // Starts at the deepest view under the point and climbs, so the nearest view with a tip wins. At
  // each level a custom tip goes before the fixed one.
  for (SCLView* view = HitTestView(point); view; view = view->parent_) {
    if (const auto custom = view->GetCustomToolTip(view->WindowToLocal(point))) {
      // An empty area stands for the whole view.
      const SCLRect area = custom->area.IsEmpty() ? view->GetBounds() : custom->area;
      return SCLFoundToolTip{view, custom->text, {}, view->LocalToWindow(area)};
    }
    if (view->HasToolTip()) {
      return SCLFoundToolTip{view, view->tool_tip_, view->second_tool_tip_,
                             view->LocalToWindow(view->GetBounds())};
    }
  }
  return std::nullopt;
}
