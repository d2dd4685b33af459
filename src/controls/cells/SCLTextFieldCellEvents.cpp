// The focus, keys, commands and drags of a text field.
#include <span>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLTextFieldCell.h"
#include "controls/cells/TextEditing.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/windows/Scrap.h"
#include "platform/windows/Windows.h"

namespace {

constexpr float kDragHiliteInset = 1;

template <typename Char>
std::basic_string<Char> ReadFlavor(const SCLDragMgrMsg& drag, platform::DragItemRef item,
                                   OSType type) {
  // The size counts bytes. Seven bytes read as char16_t give 7 / 2 + 1 = 4 units, so the buffer of
  // 8 bytes holds them all, and dropping the last unit leaves 3 whole ones. With six bytes the
  // fourth unit is just the zero fill.
  const auto size = static_cast<size_t>(drag.GetFlavorDataSize(item, type));
  // With room for an odd byte, which is then dropped.
  std::basic_string<Char> text(size / sizeof(Char) + 1, Char{});
  if (!drag.GetFlavorData(item, type, std::as_writable_bytes(std::span(text)))) return {};
  text.pop_back();
  return text;
}

// The order of the items counts before the flavor: narrow text in item 0 is taken ahead of Unicode
// text in item 1. Within one item Unicode is preferred. No value at all means that no item has
// either flavor.
std::optional<SCLWString> FirstTextOf(const SCLDragMgrMsg& drag) {
  for (int32_t index = 0; index < drag.CountItems(); ++index) {
    const platform::DragItemRef item = drag.GetItemReference(index);
    if (drag.ItemHasFlavor(item, platform::kScrapFlavorTypeUnicode)) {
      return ReadFlavor<char16_t>(drag, item, platform::kScrapFlavorTypeUnicode);
    }
    if (drag.ItemHasFlavor(item, platform::kScrapFlavorTypeText)) {
      return SCLWString(SCLString(ReadFlavor<char>(drag, item, platform::kScrapFlavorTypeText)));
    }
  }
  return std::nullopt;
}

}  // namespace

// The focus and the mouse

void SCLTextFieldCell::KeyFocusGained() {
  // The text object is attached even when the field is disabled. Such a field then stops here, so
  // `editing_` stays as it was and the text engine gets no focus.
  AttachTextObject();
  if (!IsEnabled()) return;
  editing_ = true;
  if (GetWindow()) platform::SetUserFocusWindow(GetWindow()->GetCarbonWindow());
  SetTextColor(nullptr);
  // With the whole text selected, the first character typed replaces it.
  SetSelection(platform::kTXNWholeText);
  platform::TXNFocus(GetTXNObject(), true);
  GetControl()->DrawNow();
}

void SCLTextFieldCell::KeyFocusLost() {
  // Selecting and committing can both end with this cell destroyed. The weak reference is
  // therefore tested before the code goes back to members or to the control.
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  SelectAll();
  if (!alive) return;
  // Editing ends before the commit, so whatever the command sets off finds a field that is no
  // longer being edited and has no typing left to undo.
  StopEditing();
  // The test for a command of its own matters because Commit falls back on the control's plain
  // command. Without it, each loss of focus would send that command from fields that never asked
  // for one.
  if (IsEnabled() && GetEventCommand(SCLFieldEvent::kFocusLost)) Commit(SCLFieldEvent::kFocusLost);
  if (alive) GetControl()->DrawNow();
}

void SCLTextFieldCell::StopEditing() {
  if (!editing_) return;
  // The ring is asked about while the field still counts as editing, and erased only after the
  // flag and the engine's focus are gone. A second call returns at the top and does nothing.
  const bool had_ring = ShowsFocusRing();
  editing_ = false;
  ForgetUndo();
  platform::TXNFocus(GetTXNObject(), false);
  if (had_ring) EraseFocusRing();
}

void SCLTextFieldCell::BeginTracking(SCLPoint /*start*/, SCLEventMessage& event,
                                     const SCLRect& /*bounds*/) {
  if (IsEnabled()) platform::TXNClick(GetTXNObject(), event.GetEventRecord());
}

SCLCursor* SCLTextFieldCell::GetCursorAt() {
  return editing_ ? SCLCursor::GetIBeamCursor() : nullptr;
}

// What the target and the application hear

void SCLTextFieldCell::Commit(SCLFieldEvent event) {
  // The order is hook, selection, command. The hook may change or destroy the field, so the cell
  // is checked after it and again after the selection. An event with its own command sends that
  // one instead of the control's plain command, not both.
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  if (const SCLControl::CommitHook hook = GetControl()->GetCommitHook()) hook(*GetControl());
  const bool is_return = event == SCLFieldEvent::kReturn || event == SCLFieldEvent::kEnter;
  if (alive && is_return) SetSelection(platform::kTXNWholeText);
  if (!alive) return;
  if (GetEventCommand(event)) {
    SendEventCommand(event);
  } else {
    GetControl()->SendCommand();
  }
}

void SCLTextFieldCell::SendEventCommand(SCLFieldEvent event) {
  if (const OSType command = GetEventCommand(event)) GetControl()->SendCommandWithValue(command);
}

// While an input method is composing, the text is only marked as changed: no undo step is
// registered and no command goes out. Otherwise the first call of a run registers the undo step
// and later calls join it. Three calls in a row give one step but three kTextChanged commands.
void SCLTextFieldCell::UserTyped() {
  text_changed_ = true;
  if (IsInlineInputPending()) return;
  if (!std::exchange(typing_undo_registered_, true))
    RegisterUndo(u"$$$/SCLTextField/Typing=Typing");
  SendEventCommand(SCLFieldEvent::kTextChanged);
}

// For changes made other than by typing. Clearing the flag ends the current run, so the next typed
// character registers an undo step of its own.
void SCLTextFieldCell::TextEdited() {
  text_changed_ = true;
  typing_undo_registered_ = false;
  SendEventCommand(SCLFieldEvent::kTextChanged);
}

// Only the name and the commands are handed over, not the text. The undo and redo commands are
// answered in HandleControlMessage, where the text engine restores the text from its own record.
void SCLTextFieldCell::RegisterUndo(const SCLWString& name) {
  if (SCLApplication* application = SCLApplication::Get()) {
    application->SetUndoAction(GetControl(), kCommandUndoTyping, kCommandRedoTyping,
                               kCommandReleaseTyping, LocalizeZString(name), 0);
  }
}

void SCLTextFieldCell::ForgetUndo() {
  typing_undo_registered_ = false;
  if (SCLApplication* application = SCLApplication::Get()) {
    application->ClearUndoTarget(GetControl());
  }
}

// Keys

// Keys that it leaves go no further through the application, and come back as text input.
bool SCLTextFieldCell::HandleKeyboardEvent(SCLCarbonEvent& event) {
  if (!IsKeyPress(event)) return false;
  event.SetHandled(true);
  const platform::EventRef key = event.GetEventRef();
  const char character = platform::GetEventCharCode(key);
  // This test comes before those for Tab and Return, so Return with Command goes to the shortcuts,
  // finds no match there and commits nothing.
  if (platform::ModifiersAre(platform::GetEventKeyModifiers(key), platform::kCmdKey)) {
    return HandleShortcut(character);
  }
  // Tab commits but answers false, unlike Return and Enter, so it counts as a key that the cell
  // leaves.
  if (character == platform::kTabCharCode) {
    const SCLWeakRef<SCLTextFieldCell> alive(this);
    SelectAll();
    if (alive) Commit(SCLFieldEvent::kTab);
    return false;
  }
  const bool is_return = character == platform::kReturnCharCode;
  // During inline input, Return and Enter belong to the input method, which uses them to confirm
  // its text. They must not commit a half-composed value.
  if ((!is_return && character != platform::kEnterCharCode) || IsInlineInputPending()) return false;
  Commit(is_return ? SCLFieldEvent::kReturn : SCLFieldEvent::kEnter);
  return true;
}

// The command is sent to the field's own control rather than performed here, so a key passes the
// same tests as a menu command. The message carries no flag, which makes it an order and not a
// query.
bool SCLTextFieldCell::HandleShortcut(char character) {
  const std::optional<OSType> command = GetEditShortcut(character);
  return command && SendControlMessageNoFlag(GetControl(), GetControl(), *command);
}

// The text engine inserts the text, and calls UserTyped. A field that reports its changes takes the
// event, so that the change is made by the time that its control has handled it.
bool SCLTextFieldCell::HandleTextInputEvent(SCLCarbonEvent& event) {
  // An event without a typed character becomes 0, which is below the space and so is no edit. Tab
  // and Return are also below it; backspace is the one control character let through.
  const char16_t character = GetTypedCharacter(event).value_or(0);
  const bool edits = character >= u' ' || character == platform::kBackspaceCharCode;
  // The next handler runs only if both tests before it pass. Moving the call forward would insert
  // text for fields that do not report their changes.
  return edits && GetEventCommand(SCLFieldEvent::kTextChanged) && event.CallNextHandler();
}

// Commands

bool SCLTextFieldCell::HandleControlMessage(SCLControlMsg& message) {
  switch (const OSType command = message.GetWhat()) {
    case kCommandContextMenuTarget:
      return true;
    case kCommandContextMenuForClick:
      PrepareContextMenu();
      return true;
    case kCommandTakeFloatValue:
    case kCommandTakeLongValue:
      // A set flag marks a query. It gets false here and takes no value, whereas the undo commands
      // below answer it with true and leave the text alone.
      return !message.GetFlag() && TakeValue(message);
    case kCommandUndoTyping:
    case kCommandRedoTyping:
      if (message.GetFlag()) return true;
      (command == kCommandUndoTyping ? platform::TXNUndo : platform::TXNRedo)(GetTXNObject());
      // Undoing also ends the typing run, so text typed afterwards gets a fresh undo step.
      TextEdited();
      return true;
    case kCommandFont: {
      const FontMessage outcome = HandleFontMessage(message);
      if (outcome == FontMessage::kChanged) {
        UpdateTextStyle();
        GetControl()->Redraw();
      }
      return outcome != FontMessage::kRefused;
    }
    case kCommandCut:
    case kCommandCopy:
    case kCommandPaste:
    case kCommandClear:
    case kCommandSelectAll:
    // CanPerform always refuses this command. It is listed so that an enabled field claims it and
    // no other handler duplicates something while the field has it.
    case kCommandDuplicate:
      return IsEnabled() && HandleEditCommand(message);
    default:
      return false;
  }
}

bool SCLTextFieldCell::HandleEditCommand(SCLControlMsg& message) {
  if (!CanPerform(message.GetWhat())) {
    // So that no other handler offers it in our place.
    message.SetHandled(true);
    return false;
  }
  if (!message.GetFlag()) Perform(message.GetWhat());
  return true;
}

// A password field refuses to cut or copy, since either would put its text on the clipboard.
// Clearing and pasting stay possible.
bool SCLTextFieldCell::CanPerform(OSType command) const {
  switch (command) {
    case kCommandCut:
    case kCommandCopy:
      return !password_echo_ && !GetSelection().IsEmpty();
    case kCommandClear:
      return !GetSelection().IsEmpty();
    case kCommandPaste:
      return platform::TXNIsScrapPastable();
    case kCommandSelectAll:
      return platform::TXNDataSize(GetTXNObject()) > 0;
    default:
      return false;
  }
}

// Selecting and copying leave the text as it is, so they return early without an undo step or a
// change command. The other commands need the weak reference, because the engine's work may end
// with the cell gone.
void SCLTextFieldCell::Perform(OSType command) {
  const platform::TXNObject object = GetTXNObject();
  if (command == kCommandSelectAll) return platform::TXNSelectAll(object);
  if (command == kCommandCopy) {
    platform::TXNCopy(object);
    return;
  }
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  const bool pastes = command == kCommandPaste;
  const auto removes = command == kCommandCut ? platform::TXNCut : platform::TXNClear;
  const bool done = (pastes ? platform::TXNPaste : removes)(object) == platform::kNoErr;
  if (!alive) return;
  // An undo step is registered only when the engine reports success. Clear shares the name of Cut.
  if (done) RegisterUndo(pastes ? u"$$$/SCLTextField/Paste=Paste" : u"$$$/SCLTextField/Cut=Cut");
  TextEdited();
}

void SCLTextFieldCell::PrepareContextMenu() {
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  // The focus is taken first, so that the menu's edit commands find a field being edited. That can
  // destroy the cell, hence the check before the title is read. The text of a password field is
  // never offered.
  if (!editing_ && IsEnabled() && GetWindow()) GetWindow()->SetKeyFocus(GetControl());
  if (alive && !password_echo_) OfferTextToContextMenu(GetTitle());
}

bool SCLTextFieldCell::TakeValue(SCLControlMsg& message) {
  auto* sender = SCLCast<SCLControl>(message.GetSender());
  if (!sender) return false;
  if (message.GetWhat() == kCommandTakeFloatValue) {
    SetFloatValue(sender->GetFloatValue());
  } else {
    SetLongValue(sender->GetLongValue());
  }
  return true;
}

// Drags

bool SCLTextFieldCell::CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) {
  const auto* items = SCLCast<SCLDragMgrMsg>(&drag);
  if (!IsEnabled() || drag_kind != kDragKindDragManager || !items) return false;
  return items->HasFlavor(platform::kScrapFlavorTypeUnicode) ||
         items->HasFlavor(platform::kScrapFlavorTypeText);
}

bool SCLTextFieldCell::DragEnter(SCLDragMessage& drag) {
  if (auto* items = SCLCast<SCLDragMgrMsg>(&drag)) {
    const SCLRect area = SCLInsetRectBy(GetControl()->GetBounds(), kDragHiliteInset);
    const SCLFocusScope focus(*GetControl());
    items->ShowHilite(platform::ScopedRgn(GetControl()->LocalToWindow(area)), /*inside=*/true);
  }
  return true;
}

bool SCLTextFieldCell::DragExit(SCLDragMessage& drag) {
  if (auto* items = SCLCast<SCLDragMgrMsg>(&drag)) {
    const SCLFocusScope focus(*GetControl());
    items->HideHilite();
  }
  return true;
}

bool SCLTextFieldCell::Drop(SCLDragMessage& drag) {
  const auto* items = SCLCast<SCLDragMgrMsg>(&drag);
  const std::optional<SCLWString> text = items ? FirstTextOf(*items) : std::nullopt;
  if (!text) return false;
  // The highlight goes before the text changes. A drop without text has already returned false by
  // then.
  DragExit(drag);
  const SCLWeakRef<SCLTextFieldCell> alive(this);
  // Dropped text replaces the whole title instead of going in at the mouse. If that destroys the
  // cell the answer is still true, because the drop has been used.
  SetTitle(*text);
  if (!alive) return true;
  RegisterUndo(u"$$$/SCLTextField/Drag=Drag");
  SetSelection(platform::kTXNWholeText);
  GetControl()->DrawNow();
  TextEdited();
  return true;
}
