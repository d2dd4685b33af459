/*
 * Wraps typed and composed text in text input events and sends them to the user focus, while
 * remembering the text that is still unconfirmed. Each composed event replaces the remembered
 * text, and a confirmed one empties it. Fixing the input ends the composition first and then sends
 * the remembered text once more, now as confirmed.
 */
#include "platform/windows/TextInput.h"

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/EventData.h"
#include "platform/windows/KeyMap.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

struct Composition {
  std::u16string unconfirmed_text;
};

}  // namespace

// The fixed length counts bytes, not characters: three UTF-16 units that are confirmed give 6.
// Unconfirmed text gives 0, which is how DispatchComposedText tells the two apart.
OwnedEvent NewComposedTextEvent(std::u16string_view text, bool confirmed) {
  OwnedEvent event = NewEvent(kEventClassTextInput, kEventTextInputUpdateActiveInputArea);
  SetEventText(event.get(), kEventParamTextInputSendText, text);
  SetEventParameter(event.get(), kEventParamTextInputSendFixLen, kParamTypeSInt32,
                    static_cast<int32_t>(confirmed ? text.size() * sizeof(char16_t) : 0));
  return event;
}

OSStatus DispatchKeyText(EventRef key_event) {
  const std::u16string text = GetEventText(key_event, kEventParamKeyUnicodes);
  if (text.empty()) return kEventNotHandledErr;
  const OwnedEvent event = NewEvent(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
  SetEventText(event.get(), kEventParamTextInputSendText, text);
  SetEventParameter(event.get(), kEventParamTextInputSendKeyboardEvent, kParamTypeEventRef,
                    key_event);
  return SendEventToEventTarget(event.get(), GetUserFocusEventTarget());
}

OSStatus DispatchComposedText(EventRef event) {
  const std::u16string text = GetEventText(event);
  const bool confirmed =
      GetEventParameter<int32_t>(event, kEventParamTextInputSendFixLen, kParamTypeSInt32) > 0;
  // Stored before the event goes out, so that a handler which calls FixTextInput finds the current
  // text.
  Global<Composition, kKeptForEver>().unconfirmed_text = confirmed ? u"" : text;
  const OSStatus status = SendEventToEventTarget(event, GetUserFocusEventTarget());
  // Unconfirmed text is not offered as typing, since it may still change.
  if (status != kEventNotHandledErr || !confirmed) return status;
  return DispatchKeyText(NewKeyEvent({.text = text}).get());
}

void EndComposition() {
  // A second call finds the text empty and leaves the display alone.
  if (std::exchange(Global<Composition, kKeptForEver>().unconfirmed_text, {}).empty()) return;
  if (display::Display* display = GetDisplayIfOpen()) display->ResetComposition();
}

}  // namespace internal

void EnableTextInput(WindowRef ref, const Rect& caret) {
  if (const auto window = internal::LockWindow(ref)) window->text_caret = caret;
}

void DisableTextInput(WindowRef ref) {
  if (const auto window = internal::LockWindow(ref)) window->text_caret.reset();
}

void FixTextInput() {
  // This has to be a copy, because EndComposition empties the stored text.
  const std::u16string text = Global<internal::Composition, kKeptForEver>().unconfirmed_text;
  if (text.empty()) return;
  internal::EndComposition();
  internal::DispatchComposedText(internal::NewComposedTextEvent(text, true).get());
}

}  // namespace platform
