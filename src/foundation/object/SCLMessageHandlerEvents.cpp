// How a handler dispatches event records and Carbon events, and what the Tab key does.

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLCarbonEvent.h"

namespace {

bool IsTabKey(const SCLCarbonEvent& event) {
  // Kind numbers are unique only within an event class, so the kind means nothing until the class
  // is known to be the keyboard's.
  const platform::EventKind kind = event.GetEventKind();
  return event.GetWhat() == platform::kEventClassKeyboard &&
         (kind == platform::kEventRawKeyDown || kind == platform::kEventRawKeyRepeat) &&
         event.GetCharParameter(platform::kEventParamKeyMacCharCodes) == platform::kTabCharCode;
}

bool DispatchCarbonEvent(SCLMessageHandler& handler, SCLCarbonEvent& event) {
  switch (event.GetWhat()) {
    case platform::kEventClassMouse:
      return handler.HandleMouseEvent(event);
    case platform::kEventClassKeyboard:
      return handler.HandleKeyboardEvent(event);
    case platform::kEventClassTextInput:
      return handler.HandleTextInputEvent(event);
    case platform::kEventClassApplication:
      return handler.HandleApplicationEvent(event);
    case platform::kEventClassAppleEvent:
      return handler.HandleAppleEventEvent(event);
    case platform::kEventClassMenu:
      return handler.HandleMenuEvent(event);
    case platform::kEventClassWindow:
      return handler.HandleWindowEvent(event);
    case platform::kEventClassControl:
      return handler.HandleControlEvent(event);
    case platform::kEventClassCommand:
      return handler.HandleCommandEvent(event);
    case platform::kEventClassTablet:
      return handler.HandleTabletEvent(event);
    case platform::kEventClassVolume:
      return handler.HandleVolumeEvent(event);
    case platform::kEventClassAppearance:
      return handler.HandleAppearanceEvent(event);
    case platform::kEventClassService:
      return handler.HandleServiceEvent(event);
    case platform::kEventClassAccessibility:
      return handler.HandleAccessibilityEvent(event);
    default:
      return handler.HandleOtherCarbonEvent(event);
  }
}

// Runs the hook of a key press and then HandleKey, unless the hook has deleted the handler.
bool DispatchKey(SCLMessageHandler& handler, bool (SCLMessageHandler::*hook)(SCLEventMessage&),
                 SCLEventMessage& message) {
  // The weak reference is taken before the hook runs, since afterwards `handler` may refer to a
  // deleted object.
  const SCLWeakRef<SCLMessageHandler> alive(&handler);
  const bool handled = (handler.*hook)(message);
  // While the handler lives, the hook's own answer is dropped: if HandleKeyDown answers true and
  // HandleKey false, the result is false. A subclass that takes a key must therefore say so in
  // HandleKey.
  return alive ? handler.HandleKey(message) : handled;
}

}  // namespace

bool SCLMessageHandler::HandleEventMessage(SCLEventMessage& message) {
  switch (message.GetEventRecord().what) {
    case platform::kKeyDown:
      return DispatchKey(*this, &SCLMessageHandler::HandleKeyDown, message);
    case platform::kAutoKey:
      return DispatchKey(*this, &SCLMessageHandler::HandleAutoKey, message);
    // A release goes to its hook alone; HandleKey runs only for presses and repeats.
    case platform::kKeyUp:
      return HandleKeyUp(message);
    case platform::kNullEvent:
      return HandleNullEvent(message);
    case platform::kMouseDown:
      return HandleMouseDown(message);
    case platform::kMouseUp:
      return HandleMouseUp(message);
    case platform::kUpdateEvent:
      return HandleUpdate(message);
    case platform::kDiskEvent:
      return HandleDiskEvent(message);
    case platform::kActivateEvent:
      return HandleActivate(message);
    case platform::kOSEvent:
      return HandleOSEvent(message);
    default:
      return false;
  }
}

bool SCLMessageHandler::HandleCarbonEvent(SCLCarbonEvent& event) {
  const SCLWeakRef<SCLMessageHandler> alive(this);
  // The hooks come first, so a subclass that takes Tab in HandleKeyboardEvent keeps the focus from
  // moving.
  if (DispatchCarbonEvent(*this, event)) return true;
  if (!alive || !IsTabKey(event)) return false;
  const bool handled = HandleTabKey(event);
  // Marked whatever HandleTabKey answered, so the Tab is not routed on to another handler that
  // would move the focus again. The handler may be gone by now, so only the event and locals are
  // touched from here.
  event.SetHandled(true);
  return handled;
}

bool SCLMessageHandler::HandleTabKey(SCLCarbonEvent& event) {
  // An event without the modifiers parameter counts as a plain Tab.
  const uint32_t modifiers =
      event.GetUInt32Parameter(platform::kEventParamKeyModifiers).value_or(0);
  // Control is tested before Shift, so Control-Shift-Tab toggles the palettes too and moves no
  // focus.
  if (modifiers & platform::kControlKey) return SCLAppServices::Get().TogglePalettes();

  // A handler that wants Tab as a key takes it in its classic form.
  const SCLWeakRef<SCLMessageHandler> alive(this);
  platform::EventRecord record;
  const auto key = event.CreateEventMessage(record);
  // This goes back through HandleMessage, so delegates are offered the classic key before
  // HandleKeyDown or HandleAutoKey, and HandleKey, see it. If that deletes the handler, the answer
  // is true and its links are not read.
  if ((key && HandleMessage(*key)) || !alive) return true;

  const bool along_previous = !(modifiers & platform::kShiftKey);
  // The target may be null when the handler is in no ring. The result is ignored: Tab counts as
  // handled even if the focus stays put, as it does with the base MoveKeyFocus.
  MoveKeyFocus(along_previous ? GetPrevFocus() : GetNextFocus(), along_previous);
  return true;
}
