/*
 * Paints controls by erasing each one and sending it a draw event. Draw1Control and DrawControls
 * first set up drawing in the window, while DrawControlInCurrentPort draws wherever its caller is
 * drawing. All three then pass through PaintTree, which skips what is hidden, to PaintControl,
 * which does not ask.
 */
#include <utility>

#include "platform/draw/DrawingScope.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/WindowControls.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

void PaintTree(Control& control) {
  // A draw handler may dispose of controls further on in the list. The shared pointers keep those
  // objects valid, so IsDisposed can still be asked.
  for (const std::shared_ptr<Control>& each : internal::ControlsIn(control)) {
    if (!each->IsDisposed() && each->IsShowing()) internal::PaintControl(*each);
  }
}

}  // namespace

void internal::PaintControl(Control& control) {
  const std::shared_ptr<Control> alive = control.shared_from_this();
  const DrawingScope scope(GetPort());
  // Must come before Erase, which fills the bounds with the background set here.
  if (control.set_up_background) control.set_up_background(&control);
  TextMode(kSrcOr);
  control.Erase();
  // Drawing by event lets a handler on the target take the place of Control::Draw, which the
  // control's own handler calls.
  SendEventToEventTarget(NewControlEvent(control, kEventControlDraw).get(), &control.target);
}

void DrawControlInCurrentPort(ControlRef control) {
  if (IsValidControlHandle(control)) PaintTree(*control);
}

void Draw1Control(ControlRef control) {
  if (!IsValidControlHandle(control)) return;
  const internal::DrawingScope scope(GetWindowPort(control->window));
  internal::UseWindowBackground(control->window);
  PaintTree(*control);
}

void DrawControls(WindowRef window) {
  const ControlRef root = GetRootControl(window);
  if (!root) return;
  const internal::WindowDrawingScope scope(window);
  PaintTree(*root);
}

void SetControlColorProc(ControlRef control, std::function<void(ControlRef)> set_up_background) {
  if (IsValidControlHandle(control)) control->set_up_background = std::move(set_up_background);
}

}  // namespace platform
