/*
 * Sorts mouse, application, resize and keyboard events between the module with its host and the
 * base class. Clicks and activations are copied into the host's form of an event, hung on a nav
 * record from the module and sent as kNavCBEvent. The overrides for mouse, application and window
 * events do this only while routes_custom_area_ is set, which the longer constructor does;
 * shortcuts need just a module. Other code may end the dialog in the middle of a handler, so weak
 * references are tested before members are used again.
 */
#include "dialogs/MySCLDialog.h"

#include "app/application/SCLApplication.h"
#include "controls/cells/TextEditing.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/draw/Ports.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Events.h"
#include "platform/windows/Windows.h"
#include "projects/CUIQShortcuts.h"

SCL_DEFINE_CLASS(MySCLDialog);

namespace {

constexpr uintptr_t kMessageHighByteShift = 24;

// The point stays in global coordinates, as the event had it; only the hit test in
// RouteCustomAreaClick works in window coordinates.
ToolboxEventRecord HostEvent(const platform::EventRecord& event) {
  return {.what = event.what,
          .message = event.message,
          .when = event.when,
          .where = {.v = event.where.v, .h = event.where.h},
          .modifiers = event.modifiers};
}

}  // namespace

MySCLDialog::MySCLDialog(const SCLRect& frame, const SCLWString& title, NavEventUPP callback,
                         void* reference, CUIFileDialogModule* module)
    : SCLDialog(frame, title),
      host_event_(callback),
      callback_reference_(reference),
      routes_custom_area_(true),
      module_(module) {
  using namespace platform;
  // These events go to the application's target, not the window's. The handler is given `this`, so
  // it has to be removed before the object goes, which Finalize does.
  application_handler_ = InstallEventHandler(GetApplicationEventTarget(),
                                             {{kEventClassApplication, kEventAppActivated},
                                              {kEventClassApplication, kEventAppDeactivated}},
                                             SCLApplication::GetEventHandlerUPP(this));
}

void MySCLDialog::Finalize() {
  // The field is emptied as the handler is removed, so a second call removes nothing.
  if (application_handler_) platform::RemoveEventHandler(std::exchange(application_handler_, {}));
  Inherited::Finalize();
}

bool MySCLDialog::RouteCustomAreaClick(const platform::EventRecord& event) {
  if (event.what != platform::kMouseDown || !module_ || !GetWindowRef()) return false;
  const platform::PortScope port(platform::GetWindowPort(GetWindowRef()));
  const platform::Point where = platform::GlobalToWindow(GetWindowRef(), event.where);
  if (!module_->GetCustomRect().Contains(where)) return false;
  const ToolboxEventRecord host_event = HostEvent(event);
  NavCBRec record = module_->MakeNavRecord();
  // The nav record only points at this local copy, which is gone once the function returns.
  record.event = &host_event;
  const SCLWeakRef<MySCLDialog> alive(this);
  // DialogSelect can run code that ends the dialog, so `alive` is tested before host_event_ and
  // module_ are read.
  if (platform::IsDialogEvent(event) && platform::DialogSelect(event) && alive && host_event_) {
    module_->SendNavEvent(kNavCBEvent, &record);
  }
  // A click between the host's items counts as handled too, so it goes no further to the dialog's
  // own views.
  return true;
}

bool MySCLDialog::HandleMouseEvent(SCLCarbonEvent& event) {
  if (routes_custom_area_ && event.GetEventKind() == platform::kEventMouseDown) {
    const std::optional<platform::EventRecord> record =
        platform::ConvertEventRefToEventRecord(event.GetEventRef());
    if (record && platform::FindWindow(record->where).window == GetWindowRef() &&
        platform::FindWindow(record->where).part == platform::kInContent &&
        RouteCustomAreaClick(*record)) {
      return true;
    }
  }
  return Inherited::HandleMouseEvent(event);
}

void MySCLDialog::HandleMouseDown(const platform::EventRecord& event,
                                  platform::WindowPartCode part) {
  if (!routes_custom_area_) {
    Inherited::HandleMouseDown(event, part);
    return;
  }
  if (part != platform::kInGrow) {
    if (!RouteCustomAreaClick(event)) Inherited::HandleMouseDown(event, part);
    return;
  }
  const SCLWeakRef<MySCLDialog> alive(this);
  Inherited::HandleMouseDown(event, part);
  // The rectangle is asked for only after the base has handled the grow box, so it is the area as
  // it stands after the resize.
  if (alive && module_ && GetWindowRef()) {
    platform::InvalWindowRect(GetWindowRef(), module_->GetCustomRect());
  }
}

bool MySCLDialog::HandleApplicationEvent(SCLCarbonEvent& event) {
  if (routes_custom_area_ && module_ && host_event_) {
    const std::optional<platform::EventRecord> record =
        platform::ConvertEventRefToEventRecord(event.GetEventRef());
    // The kind of event is in the top byte: 0x01000001 shifted right by 24 leaves 1. The lower
    // bits are not compared, but reach the host in the copied message.
    if (record && (record->message >> kMessageHighByteShift) == platform::kSuspendResumeMessage) {
      const ToolboxEventRecord host_event = HostEvent(*record);
      NavCBRec nav = module_->MakeNavRecord();
      nav.event = &host_event;
      module_->SendNavEvent(kNavCBEvent, &nav);
    }
  }
  return Inherited::HandleApplicationEvent(event);
}

bool MySCLDialog::HandleWindowEvent(SCLCarbonEvent& event) {
  if (routes_custom_area_ && module_ &&
      event.GetEventKind() == platform::kEventWindowBoundsChanged) {
    const std::optional<platform::Rect> current =
        event.GetRectParameter(platform::kEventParamCurrentBounds);
    const std::optional<platform::Rect> previous =
        event.GetRectParameter(platform::kEventParamPreviousBounds);
    // The items move before the base sees the event, and stay put when either rectangle is
    // missing.
    if (current && previous) module_->MoveCustomItemsForResize(*previous, *current);
  }
  return Inherited::HandleWindowEvent(event);
}

bool MySCLDialog::HandleKeyboardEvent(SCLCarbonEvent& event) {
  const SCLWeakRef<MySCLDialog> alive(this);
  if (Inherited::HandleKeyboardEvent(event)) return true;
  if (!alive || !module_ || !IsKeyPress(event)) return false;
  const platform::EventRef key = event.GetEventRef();
  if (!(platform::GetEventKeyModifiers(key) & platform::kCmdKey)) return false;
  // Through unsigned char first, since a signed char would be sign-extended: 0xE9 would become
  // 0xFFE9 instead of 0x00E9.
  const auto character =
      static_cast<char16_t>(static_cast<unsigned char>(platform::GetEventCharCode(key)));
  return CUIQUtilities::HandleShortcutKey(module_, character, true);
}
