// How a button follows the mouse and answers messages.
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButtonCell.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/system/Global.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/windows/Timers.h"
#include "platform/windows/Windows.h"

namespace {

// In seconds: fifteen commands a second while the button is held.
constexpr platform::EventTime kAutoRepeatInterval = 1.0 / 15;
// A tick is a sixtieth of a second, so the button looks pressed for about 0.13 seconds.
constexpr uint32_t kSimulatedClickTicks = 8;

// One reference shared by all buttons. It is weak, so it reads as null once the cell is deleted.
SCLWeakRef<SCLButtonCell>& RolloverCell() {
  return platform::Global<SCLWeakRef<SCLButtonCell>, platform::kKeptWhileLoaded,
                          struct CellGlobal>();
}

void SetRolloverCell(SCLButtonCell* cell) {
  SCLButtonCell* previous = RolloverCell().get();
  // Null events come constantly; without this test each would redraw the same cell.
  if (cell == previous) return;
  // Must change before the drawing, because ChooseIcon and IsUnderMouse ask GetRolloverCell()
  // which look to show.
  RolloverCell() = cell;
  if (previous) previous->GetControl()->DrawNow();
  if (cell) cell->GetControl()->DrawNow();
}

// The point is in window coordinates. The first subview that contains it decides: later siblings
// are not tried, even if nothing deeper is found. The parent itself is never the answer, so null
// means that no subview was hit.
SCLView* FindDeepestViewAt(const SCLView& parent, platform::Point point) {
  for (SCLView* view : parent.GetSubviews()) {
    if (!platform::PtInRgn(point, view->GetVisibleRegion())) continue;
    SCLView* deeper = FindDeepestViewAt(*view, point);
    return deeper ? deeper : view;
  }
  return nullptr;
}

// Null for anything but an enabled icon or single-icon button in the content of a hilited window.
// UpdateButtonRollover passes that null on, which takes the look from the cell that had it.
SCLButtonCell* FindRolloverCellAt(platform::Point global) {
  const platform::WindowHit hit = platform::FindWindow(global);
  if (hit.part != platform::kInContent) return nullptr;
  const SCLWindow* window = SCLWindow::FindByWindowRef(hit.window);
  if (!window || !window->IsHilited() || !window->GetRootView()) return nullptr;

  const auto* control = SCLCast<SCLControl>(
      FindDeepestViewAt(*window->GetRootView(), platform::GlobalToWindow(hit.window, global)));
  auto* cell = control ? SCLCast<SCLButtonCell>(control->GetCell()) : nullptr;
  if (!cell || !cell->IsEnabled()) return nullptr;
  const SCLButtonKind kind = cell->GetButtonKind();
  return kind == SCLButtonKind::kIcon || kind == SCLButtonKind::kSingleIcon ? cell : nullptr;
}

// These two answer whether the mouse was released inside. The cell may be deleted meanwhile.

bool TrackWithAction(const SCLWeakRef<SCLButtonCell>& cell, platform::Point start) {
  // The command sent by ControlAction may delete the cell, so the reference is tested at each
  // call. Capturing it by reference is enough, as the action is used only until TrackControl
  // returns.
  const auto action = [&cell](platform::ControlRef control, platform::ControlPartCode part) {
    if (cell) cell->ControlAction(control, part);
  };
  return platform::TrackControl(cell->GetControlRef(), start, action) != platform::kControlNoPart;
}

bool TrackWithRepeatTimer(const SCLWeakRef<SCLButtonCell>& cell, platform::Point start) {
  // Due at once and then at each interval, whether or not the mouse moves. The callback holds its
  // own copy of the weak reference.
  const platform::EventLoopTimerRef timer =
      platform::InstallEventLoopTimer(0, kAutoRepeatInterval, [cell] {
        const platform::ControlRef control = cell ? cell->GetControlRef() : nullptr;
        if (!control) return;
        const platform::Point mouse = platform::GlobalToWindow(platform::GetControlOwner(control),
                                                               platform::GetGlobalMouse());
        // Outside the control TestControl answers no part, and ControlAction then sends nothing.
        cell->ControlAction(control, platform::TestControl(control, mouse));
      });
  const platform::ControlPartCode part = platform::TrackControl(cell->GetControlRef(), start);
  // The timer repeats until it is removed, so this must happen on the way out, even if the cell is
  // gone.
  platform::RemoveEventLoopTimer(timer);
  return part != platform::kControlNoPart;
}

}  // namespace

// Tracking

void SCLButtonCell::BeginTracking(SCLPoint start, SCLEventMessage&, const SCLRect& bounds) {
  // Cleared before the test for enabled, so that EndTracking cannot find the result of an earlier
  // click.
  clicked_ = false;
  if (!IsEnabled()) return;
  // For the toolbox kinds the whole press takes place inside this call, since TrackControl returns
  // only on release. The icon kinds go on in ContinueTracking.
  if (UsesToolboxControl()) {
    TrackToolboxControl(start, bounds);
  } else {
    ShowPressed(true, bounds);
  }
}

void SCLButtonCell::TrackToolboxControl(SCLPoint start, const SCLRect& bounds) {
  const SCLWeakRef<SCLButtonCell> alive(this);
  SCLControl& control = *GetControl();
  const platform::Point where = control.LocalToWindow({start.x, start.y, 0, 0}).TopLeft();
  tracking_ = true;
  PlaceControl(bounds);
  {
    const SCLFocusScope focus(control);
    control.PrepareDrawing();
    const bool clicked =
        auto_repeat_ ? TrackWithRepeatTimer(alive, where) : TrackWithAction(alive, where);
    // The members are gone with the cell, so nothing below may run, not even the resetting of
    // tracking_.
    if (!alive) return;
    clicked_ = clicked;
  }
  tracking_ = false;
  EndVisit();
  // Keeps the button pressed after a release inside, until EndTracking has applied the click.
  ShowPressed(clicked_, bounds);
}

void SCLButtonCell::ControlAction(platform::ControlRef, platform::ControlPartCode part) {
  if (part != platform::kControlNoPart && auto_repeat_) GetControl()->SendCommand();
}

void SCLButtonCell::ContinueTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint previous,
                                     bool moved, SCLEventMessage&, const SCLRect& bounds) {
  // The toolbox kinds have finished tracking by now.
  if (!IsEnabled() || UsesToolboxControl()) return;
  const bool inside = SCLPointInRect(current, bounds);
  // Redraws only when the mouse crosses the edge; a move from one inside point to another changes
  // nothing.
  if (moved && inside != SCLPointInRect(previous, bounds)) ShowPressed(inside, bounds);
  // Sent at each call while inside, also when the mouse has not moved.
  if (auto_repeat_ && inside) GetControl()->SendCommand();
}

void SCLButtonCell::EndTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint /*previous*/,
                                SCLEventMessage&, const SCLRect& bounds) {
  // For the toolbox kinds clicked_ already holds the answer of TrackToolboxControl; for the others
  // the point of release decides.
  if (!UsesToolboxControl()) clicked_ = SCLPointInRect(current, bounds);
  const bool acts = clicked_ && IsEnabled();
  if (acts) ApplyClick();
  ShowPressed(false, bounds);
  // Comes last: the receiver then sees the new selection and a released button, and no member is
  // used after it, should the command delete the cell.
  if (acts) GetControl()->SendCommand();
}

void SCLButtonCell::ShowPressed(bool pressed, const SCLRect& bounds) {
  // The state must be set first, because drawing reads it.
  SetPressed(pressed);
  GetControl()->RedrawRect(bounds);
}

void SCLButtonCell::ApplyClick() {
  // A toggle button flips, so a selected one becomes unselected. With any other behavior a click
  // always leaves the button unselected.
  SetSelected(behavior_ == SCLButtonBehavior::kToggle && !IsSelected());
}

void SCLButtonCell::SimulateClick() {
  if (!IsEnabled()) return;
  SetPressed(true);
  // Draws at once, because Delay blocks and a mere invalidation would not show in time.
  GetControl()->DrawNow();
  platform::Delay(kSimulatedClickTicks);
  ApplyClick();
  // The command may delete the cell. Unlike in EndTracking, the button still counts as pressed
  // while the command runs.
  const SCLWeakRef<SCLButtonCell> alive(this);
  GetControl()->SendCommand();
  if (!alive) return;
  SetPressed(false);
  GetControl()->DrawNow();
}

// Rollover

SCLButtonCell* SCLButtonCell::GetRolloverCell() { return RolloverCell().get(); }

bool SCLButtonCell::MouseEntered() {
  if (IsEnabled()) SetRolloverCell(this);
  return IsEnabled();
}

bool SCLButtonCell::MouseExited() {
  // Only the holder gives up the look, so an exit that arrives late does not take it from the next
  // cell.
  if (GetRolloverCell() == this) SetRolloverCell(nullptr);
  return IsEnabled();
}

void UpdateButtonRollover(const platform::EventRecord& event) {
  if (event.what == platform::kNullEvent) SetRolloverCell(FindRolloverCellAt(event.where));
}

// The keyboard

bool SCLButtonCell::CanTakeKeyFocus() { return IsEnabled() && UsesToolboxControl(); }

void SCLButtonCell::KeyFocusGained() { ShowFocus(true); }
void SCLButtonCell::KeyFocusLost() { ShowFocus(false); }

// A live button is drawn by the window as well as by its view.
void SCLButtonCell::ShowFocus(bool shows) {
  // There may be no control yet; DrawToolboxControl sets the focus again when it draws.
  if (carbon_control_) platform::SetControlShowsFocus(carbon_control_, shows);
  GetControl()->InvalidateAll();
}

// Return presses a focused push button, as on every desktop; elsewhere it is the window's, which
// presses its default button.
bool SCLButtonCell::HandleKey(SCLEventMessage& event) {
  const platform::EventRecord& key = event.GetEventRecord();
  // Shift is not among the excluded keys, so Shift-Space still clicks.
  const bool is_plain =
      !(key.modifiers & (platform::kCmdKey | platform::kOptionKey | platform::kControlKey));
  // Repeats of a held key are a different event kind, so holding Space clicks once.
  if (key.what != platform::kKeyDown || !is_plain) return false;
  const char character = key.CharCode();
  const bool is_return =
      character == platform::kReturnCharCode || character == platform::kEnterCharCode;
  if (character != ' ' && !(is_return && kind_ == SCLButtonKind::kPush)) return false;
  SimulateClick();
  return true;
}

// Messages and events

bool SCLButtonCell::HandleControlMessage(SCLControlMsg& message) {
  if (message.GetWhat() == kCommandFont) {
    const FontMessage outcome = HandleFontMessage(message);
    if (outcome == FontMessage::kChanged) GetControl()->Redraw();
    return outcome != FontMessage::kRefused;
  }
  if (message.GetWhat() != kCommandClick || !IsEnabled()) return false;
  // With the flag set the message counts as handled, but nothing is clicked.
  if (!message.GetFlag()) SimulateClick();
  return true;
}

bool SCLButtonCell::HandleControlEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() == platform::kEventControlHit) return HandleHit(event);
  if (event.GetEventKind() != platform::kEventControlDraw || !ShowsImageOnBevel()) return false;
  // The toolbox must draw the bevel first, or it would cover the image and the text.
  event.CallNextHandler();
  DrawBevelContent();
  return true;
}

// In a window with the standard handler, the toolbox tracks a live button without the view.
bool SCLButtonCell::HandleHit(SCLCarbonEvent& event) {
  const SCLWindow* window = GetWindow();
  // Only a default push button in a window without a parent window is handled here; every other
  // hit is left to the next handler.
  if (kind_ != SCLButtonKind::kPush || !is_default_ || !window || window->GetParentWindow()) {
    return false;
  }
  const auto hit = event.GetWordParameter<platform::ControlRef>(platform::kEventParamDirectObject,
                                                                platform::kParamTypeControlRef);
  const platform::WindowRef owner = platform::GetControlOwner(hit.value_or(nullptr));
  // Without the standard handler the view tracks the click and EndTracking sends the command, so
  // answering here as well would send it twice.
  if (!owner ||
      !(platform::GetWindowAttributes(owner) & platform::kWindowStandardHandlerAttribute)) {
    return false;
  }
  GetControl()->SendCommand();
  return true;
}
