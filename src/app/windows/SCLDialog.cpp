#include "app/windows/SCLDialog.h"

#include <unordered_set>

#include "app/application/SCLApplication.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Theme.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Dialogs.h"

using namespace platform;

SCL_DEFINE_CLASS(SCLDialog);

namespace {

// Tab follows the previous links.
SCLMessageHandler* Neighbour(const SCLMessageHandler& handler, bool forward) {
  return forward ? handler.GetPrevFocus() : handler.GetNextFocus();
}

// The handlers from `start` on, each once.
std::vector<SCLMessageHandler*> WalkChain(SCLMessageHandler* start, bool forward) {
  std::vector<SCLMessageHandler*> chain;
  std::unordered_set<SCLMessageHandler*> seen;
  for (auto* link = start; link && seen.insert(link).second; link = Neighbour(*link, forward)) {
    chain.push_back(link);
  }
  return chain;
}

}  // namespace

SCLDialog::SCLDialog(const SCLRect& frame, const SCLWString& title) {
  SCLDialog::CreateDialog(frame, title, /*visible=*/false, kMovableModalDefinition);
}

bool SCLDialog::CreateDialog(const SCLRect& frame, const SCLWString& title, bool visible,
                             int16_t definition) {
  const DialogItemTemplate empty_item[] = {{}};
  dialog_ = NewFeaturesDialog(
      frame.ToQDRect(), title, visible, empty_item,
      definition == kMovableModalDefinition ? kMovableModalWindowClass : kModalWindowClass,
      kWindowStandardHandlerAttribute);
  const WindowRef window = GetDialogWindow(dialog_);
  InitWithWindowRef(window, kWindowKindDialog, {0, 0, frame.width, frame.height}, visible);
  AttachWindowRef(window);
  GetRootView()->SetThemeBackgroundBrush(kThemeBrushDialogBackgroundActive);
  GetRootView()->SetAcceptsMouse(false);
  return dialog_ != nullptr;
}

void SCLDialog::Finalize() {
  Inherited::Finalize();
  DisposeDialog(std::exchange(dialog_, nullptr));
}

void SCLDialog::Hide() {
  const SCLApplication* application = SCLApplication::Get();
  if (application && application->GetModalWindow() == this) EndModal(kModalResultHidden);
  Inherited::Hide();
}

void SCLDialog::Draw() {
  Inherited::Draw();
  DrawDialog(dialog_);
}

void SCLDialog::HandleDefaultCancelItem(int16_t item, SCLEventMessage&) {
  if (item == GetDialogDefaultItem(dialog_) || item == GetDialogCancelItem(dialog_)) EndModal(item);
}

bool SCLDialog::HandleEventMessage(SCLEventMessage& message) {
  const SCLWeakRef<SCLDialog> alive(this);
  if (Inherited::HandleEventMessage(message)) return true;
  if (!alive || !dialog_ || !IsDialogEvent(message.GetEventRecord())) return false;

  const DialogHit hit = DialogSelect(message.GetEventRecord());
  if (!hit || !alive) return static_cast<bool>(hit);
  if (GetKeyboardFocus(GetWindowRef())) SetKeyFocus(nullptr);
  HandleDefaultCancelItem(hit.item, message);
  return true;
}

bool SCLDialog::HandleWindowEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() != kEventWindowBoundsChanged) return Inherited::HandleWindowEvent(event);
  Inherited::HandleWindowEvent(event);
  DrawDialog(dialog_);
  return true;
}

bool SCLDialog::HandleKeyboardEvent(SCLCarbonEvent& event) {
  const EventKind kind = event.GetEventKind();
  if (kind != kEventRawKeyDown && kind != kEventRawKeyRepeat) return false;
  if (GetEventCharCode(event.GetEventRef()) != kTabCharCode) return false;
  const bool forward = !(GetEventKeyModifiers(event.GetEventRef()) & kShiftKey);
  return MoveKeyFocus(Neighbour(*this, forward), forward);
}

ControlRef SCLDialog::StepCarbonFocus(bool forward) {
  const WindowRef window = GetWindowRef();
  std::unordered_set<ControlRef> seen;
  for (;;) {
    forward ? AdvanceKeyboardFocus(window) : ReverseKeyboardFocus(window);
    const ControlRef control = GetKeyboardFocus(window);
    if (!control || GetControlReference(control) != kCellControlReference) return control;
    if (!seen.insert(control).second) break;
  }
  ClearKeyboardFocus(window);
  return nullptr;
}

void SCLDialog::PrepareFocusChain() {
  const WindowRef window = GetWindowRef();
  const ControlRef focused = GetKeyboardFocus(window);
  ClearKeyboardFocus(window);
  first_focus_control_ = StepCarbonFocus(true);
  ClearKeyboardFocus(window);
  last_focus_control_ = StepCarbonFocus(false);
  ClearKeyboardFocus(window);
  if (focused) SetKeyboardFocus(window, focused, kControlEditTextPart);

  SCLListOf<SCLView> order;
  GetRootView()->CollectFocusOrder(order);
  SetPrevFocus(order.GetFirst());
  SetNextFocus(order.GetLast());
  focus_chain_prepared_ = true;
}

bool SCLDialog::FocusFirstView(bool forward) {
  for (SCLMessageHandler* handler : WalkChain(Neighbour(*this, forward), forward)) {
    if (!SCLView::CanTakeFocusFromChain(*handler)) continue;
    SetKeyFocus(handler);
    return true;
  }
  return false;
}

bool SCLDialog::MoveKeyFocus(SCLMessageHandler*, bool forward) {
  if (!focus_chain_prepared_) PrepareFocusChain();
  if (GetKeyFocus()) {
    const SCLWeakRef<SCLView> view = SCLCast<SCLView>(GetKeyFocus());
    SetKeyFocus(nullptr);
    // Without an item to take over, the views keep the focus among themselves.
    if (!StepCarbonFocus(forward) && view) SetKeyFocus(view->GetNextFocusView(forward));
    return true;
  }
  const ControlRef control = StepCarbonFocus(forward);
  const bool has_wrapped = control == (forward ? first_focus_control_ : last_focus_control_);
  // Without a view to take over, the items keep the focus among themselves.
  return !has_wrapped || FocusFirstView(forward) || control;
}
