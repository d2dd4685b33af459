// The commands and keys of a text view.
#include <optional>

#include "controls/cells/TextEditing.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "graphics/basic-controls/SCLTextView.h"

bool SCLTextView::HandleControlMessage(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  switch (command) {
    case kCommandCut:
    case kCommandCopy:
    case kCommandPaste:
    case kCommandSelectAll:
    case kCommandDuplicate:
      if (!CanPerform(command)) {
        // So that no other handler offers it in our place.
        message.SetHandled(true);
        return false;
      }
      if (!message.GetFlag()) Perform(command);
      return true;
    case kCommandClear:
      if (GetSelection().IsEmpty()) message.SetHandled(true);
      return false;
    case kCommandFont:
      return HandleFontCommand(message);
    case kCommandContextMenuForClick:
      OfferTextToContextMenu(GetSelectedText());
      return true;
    default:
      return command == kCommandContextMenuTarget;
  }
}

bool SCLTextView::CanPerform(OSType command) const {
  const bool has_selection = selectable_ && !GetSelection().IsEmpty();
  switch (command) {
    case kCommandCut:
      return editable_ && has_selection;
    case kCommandCopy:
      return has_selection;
    case kCommandPaste:
      return editable_ && text_object_ && platform::TXNIsScrapPastable();
    case kCommandSelectAll:
      return selectable_ && GetTextLength() > 0;
    default:
      return false;
  }
}

void SCLTextView::Perform(OSType command) {
  if (command == kCommandSelectAll) {
    platform::TXNSelectAll(GetTXNObject());
  } else if (command == kCommandCopy) {
    platform::TXNCopy(GetTXNObject());
  } else {
    (command == kCommandCut ? platform::TXNCut : platform::TXNPaste)(GetTXNObject());
    TextChanged();
  }
}

bool SCLTextView::HandleFontCommand(SCLControlMsg& message) {
  auto* font = SCLCast<SCLFont>(message.GetSender());
  if (!font) return message.GetFlag();
  if (message.GetFlag()) {
    DescribeFont(*font);
    return true;
  }
  font->CopyTo(*font_);
  const auto [start, end] = mono_styled_ ? platform::kTXNWholeText : platform::kTXNCurrentSelection;
  SetTypeAttributes(font_.get(), nullptr, start, end);
  TextChanged();
  return true;
}

// What differs within the selection stays as the menu has it.
void SCLTextView::DescribeFont(SCLFont& font) const {
  if (mono_styled_) return font_->CopyTo(font);
  const auto common = platform::TXNGetContinuousTypeAttributes(GetTXNObject());
  if (common.family) font.SetFontID(*common.family);
  if (common.size) font.SetSize(*common.size);
  if (common.face) font.SetFace(*common.face);
}

// Other keys go no further through the application, and come back as text input.
bool SCLTextView::HandleKeyboardEvent(SCLCarbonEvent& event) {
  if (!IsKeyPress(event)) return false;
  event.SetHandled(true);
  const platform::EventRef key = event.GetEventRef();
  if (!platform::ModifiersAre(platform::GetEventKeyModifiers(key), platform::kCmdKey)) return false;
  const std::optional<OSType> command = GetEditShortcut(platform::GetEventCharCode(key));
  return command && SendControlMessageNoFlag(this, this, *command);
}

bool SCLTextView::HandleTextInputEvent(SCLCarbonEvent& event) { return event.CallNextHandler(); }
