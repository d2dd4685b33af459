/*
 * Adds three things to a text view: a length limit after a paste, a message to the target for a
 * plain Return or Enter, and another for each key release. The target decides what these messages
 * mean; the view itself neither closes a window nor changes a button.
 */
#include "dialogs/CUITextView.h"

#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/windows/Events.h"

SCL_DEFINE_CLASS(CUITextView);

namespace {

const SCLReferences<SCLTextView, SCLMessageHandler> kReferences(CUITextView::GetClassInfo(),
                                                                {"text source", "target"});

constexpr char16_t kReturn = 13;
constexpr char16_t kEnter = 3;

// In UTF-16 these units are the first half of a pair and mean nothing without the second.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

void CUITextView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, text_source_, target_);
}

bool CUITextView::HandleControlMessage(SCLControlMsg& message) {
  // The text view keeps its own commands; the others come here.
  bool handled = Inherited::HandleControlMessage(message);
  if (!handled && !message.IsHandled()) handled = HandleCommand(message);
  // Checked after the inherited handling, when the pasted text is already in. The limit therefore
  // covers the whole text, what was typed before included, while typing alone is not cut.
  if (message.GetWhat() == kCommandPaste && !message.GetFlag() &&
      GetTextLength() > kMostPastedLength) {
    const SCLTextView* source = text_source_ ? text_source_.get() : this;
    const SCLWString text = source->GetAllText();
    // A text of 3000 units keeps 2048, or 2047 if the last one kept would be the first half of a
    // pair.
    std::u16string_view kept = text.View().substr(0, kMostPastedLength);
    // Half of a character would be no character at all.
    if (kept.size() == static_cast<size_t>(kMostPastedLength) && IsHighSurrogate(kept.back())) {
      kept.remove_suffix(1);
    }
    SetText(SCLWString(kept));
  }
  return handled;
}

bool CUITextView::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() == kCommandTextViewIgnored) return true;
  return SCLMessageHandler::HandleCommand(message);
}

bool CUITextView::HandleTextInputEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() == platform::kEventTextInputUnicodeForKeyEvent) {
    const platform::EventRef ref = event.GetEventRef();
    const std::u16string text = platform::GetEventText(ref);
    const bool command = platform::GetEventKeyModifiers(ref) & platform::kCmdKey;
    if (!command && !text.empty() && (text.front() == kReturn || text.front() == kEnter)) {
      SendControlMessageNoFlag(this, target_.get(), kCommandTextReturn);
      // The event ends here and does not reach the inherited handler, so the key adds no line to
      // the text.
      event.SetHandled(true);
      return true;
    }
  }
  return Inherited::HandleTextInputEvent(event);
}

bool CUITextView::HandleKeyboardEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() == platform::kEventRawKeyUp) {
    SendControlMessageNoFlag(this, target_.get(), kCommandTextKeyUp);
  }
  return Inherited::HandleKeyboardEvent(event);
}
