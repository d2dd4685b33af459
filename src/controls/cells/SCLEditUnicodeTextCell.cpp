/*
 * Wraps the toolbox's edit control in a cell, keeping its text, font, place and state in step with
 * the cell's. The control exists apart from the cell's settings: it is made from them after Init,
 * reading or cloning, and again when it was lost with its window. Text is read from the control
 * while there is one, else from the base's title. Keys, loss of focus and menu commands turn into
 * commands to the owner's target, which may delete the cell, so code that goes on after sending
 * first checks that the cell is alive.
 */
#include "controls/cells/SCLEditUnicodeTextCell.h"

#include <algorithm>
#include <utility>

#include "app/windows/SCLWindow.h"
#include "controls/cells/TextEditing.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "platform/widgets/EditTextControl.h"
#include "platform/windows/Windows.h"

SCL_DEFINE_CLASS(SCLEditUnicodeTextCell);

namespace {

// Write and Read both test this, so that older streams carry no settings and the cell keeps the
// ones it has.
constexpr uint32_t kFirstVersionWithSettings = 23;

// Pairs a command of this library with the toolbox's own, and tells whether it makes sense without
// selected text.
struct EditCommand {
  OSType command;
  OSType system_command;
  bool needs_selection;
};

constexpr EditCommand kEditCommands[] = {
    {kCommandCut, platform::kHICommandCut, true},
    {kCommandCopy, platform::kHICommandCopy, true},
    {kCommandClear, platform::kHICommandClear, true},
    {kCommandPaste, platform::kHICommandPaste, false},
    {kCommandSelectAll, platform::kHICommandSelectAll, false},
};

// Gives the control a window to live in at all times: the hidden one when the cell has no toolbox
// window yet. A window without a parent gets the standard handler, which passes clicks to its
// controls; one with a parent is left as it is, and its clicks come through BeginTracking.
platform::WindowRef PrepareHost(const SCLWindow* window) {
  if (!window || !window->GetCarbonWindow()) return SCLGetHiddenHostWindow();
  if (!window->GetParentWindow()) {
    platform::ChangeWindowAttributes(window->GetCarbonWindow(),
                                     platform::kWindowStandardHandlerAttribute, 0);
  }
  return window->GetCarbonWindow();
}

}  // namespace

// Life

void SCLEditUnicodeTextCell::Init(SCLControl* control) {
  Inherited::Init(control);
  CreateControl();
}

// Needs the font to be ready. The old event handler is taken off first, and the new one is
// installed once the new control is known. The settings follow last, because each of them acts on
// the control.
void SCLEditUnicodeTextCell::CreateControl() {
  RemoveControlEventHandler();
  edit_control_ =
      platform::CreateEditUnicodeTextControl(PrepareHost(GetWindow()), {}, {},
                                             /*is_password=*/false, GetFont()->GetATSUStyle());
  platform::SetControlReference(edit_control_, reinterpret_cast<intptr_t>(this));
  // Reports a change made by typing. It stays silent during a system command, after which
  // PerformSystemCommand reports once, and while an input method is still composing, when the text
  // is not final.
  platform::SetControlAction(edit_control_, [this](platform::ControlRef control, auto /*part*/) {
    if (!is_performing_ && !platform::IsEditTextComposing(control)) Send(text_changed_command_);
  });
  InstallControlEventHandler();
  SetMultiLine(multi_line_);
  SetEnabled(IsEnabled());
  // Takes the base's title, because GetTitle would read the empty text of the new control.
  SetTitle(Inherited::GetTitle());
  // The control was made with empty bounds and gets its real place here, if there is an owner.
  if (GetControl()) PlaceChanged(GetControl()->GetBounds());
}

void SCLEditUnicodeTextCell::Finalize() {
  // Comes before the control is disposed of, while the handler still has something to be removed
  // from.
  RemoveControlEventHandler();
  platform::DisposeControl(GetControlRef());
  edit_control_ = nullptr;
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLEditUnicodeTextCell::Clone() {
  // Brings typed text into the base, from where CreateControl fills the copy's control.
  Inherited::SetTitle(GetTitle());
  std::unique_ptr<SCLEditUnicodeTextCell> copy =
      SCLCast<SCLEditUnicodeTextCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->return_command_ = return_command_;
  copy->enter_command_ = enter_command_;
  copy->text_changed_command_ = text_changed_command_;
  copy->multi_line_ = multi_line_;
  copy->swallows_tab_ = swallows_tab_;
  // The settings must be copied before this, as it applies the multi-line flag to the new control.
  copy->CreateControl();
  // It must not show on top of this one.
  ParkControl(copy->edit_control_);
  return copy;
}

// The order of the fields has to match Read.
void SCLEditUnicodeTextCell::Write(SCLObjStream& stream) {
  Inherited::SetTitle(GetTitle());
  Inherited::Write(stream);
  if (stream.GetVersion() < kFirstVersionWithSettings) return;
  stream.WriteBool(multi_line_);
  stream.WriteBool(swallows_tab_);
  stream.WriteULong(return_command_);
  stream.WriteULong(enter_command_);
  stream.WriteULong(text_changed_command_);
}

// Makes no control yet; that waits for AfterRead, since it needs the font.
void SCLEditUnicodeTextCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.GetVersion() < kFirstVersionWithSettings) return;
  multi_line_ = stream.ReadBool();
  swallows_tab_ = stream.ReadBool();
  return_command_ = stream.ReadULong();
  enter_command_ = stream.ReadULong();
  text_changed_command_ = stream.ReadULong();
}

void SCLEditUnicodeTextCell::AfterRead() {
  Inherited::AfterRead();
  if (!GetControlRef()) CreateControl();
}

// Text and settings

void SCLEditUnicodeTextCell::SetTitle(const SCLWString& title) {
  // The base's copy is what a newly made control is filled with.
  Inherited::SetTitle(title);
  // Confirming a composition sends a command, whose handler may delete the cell.
  const platform::ControlRef control = GetControlRef();
  // From here on only the local reference is used, not the cell's members.
  platform::SetEditText(control, title);
  platform::SetEditTextSelection(control, {});
}

SCLWString SCLEditUnicodeTextCell::GetTitle() {
  const platform::ControlRef control = GetControlRef();
  return control ? SCLWString(platform::GetEditText(control)) : Inherited::GetTitle();
}

void SCLEditUnicodeTextCell::SetFont(std::shared_ptr<SCLFont> font) {
  Inherited::SetFont(std::move(font));
  platform::SetControlFontStyle(GetControlRef(), GetFont()->GetATSUStyle());
  if (GetControl()) GetControl()->Redraw();
  // Ends a composition begun in the old font. It comes last, since confirming the text can send a
  // command that deletes the cell.
  if (platform::IsEditTextComposing(GetControlRef())) platform::FixTextInput();
}

void SCLEditUnicodeTextCell::SetEnabled(bool enabled) {
  Inherited::SetEnabled(enabled);
  (enabled ? platform::ActivateControl : platform::DeactivateControl)(GetControlRef());
}

void SCLEditUnicodeTextCell::SetMultiLine(bool multi_line) {
  // Kept for a control made later, and for the Return key, which acts by it.
  multi_line_ = multi_line;
  platform::SetEditTextSingleLine(GetControlRef(), !multi_line);
}

void SCLEditUnicodeTextCell::SetSelection(platform::TXNRange range) {
  platform::SetEditTextSelection(GetControlRef(), range);
}

platform::TXNRange SCLEditUnicodeTextCell::GetSelection() {
  return platform::GetEditTextSelection(GetControlRef());
}

// The command for lost focus is the owner's ordinary command, which KeyFocusLost sends; the other
// three are kept in the cell. An owner is needed for the first only.
void SCLEditUnicodeTextCell::SetEventCommand(SCLEditEvent event, OSType command) {
  if (event == SCLEditEvent::kFocusLost) GetControl()->SetCommand(command);
  if (event == SCLEditEvent::kReturn) return_command_ = command;
  if (event == SCLEditEvent::kEnter) enter_command_ = command;
  if (event == SCLEditEvent::kTextChanged) text_changed_command_ = command;
}

OSType SCLEditUnicodeTextCell::GetEventCommand(SCLEditEvent event) const {
  if (event == SCLEditEvent::kFocusLost) return GetControl()->GetCommand();
  if (event == SCLEditEvent::kReturn) return return_command_;
  if (event == SCLEditEvent::kEnter) return enter_command_;
  // An event of another kind answers 0, which Send treats as no command.
  return event == SCLEditEvent::kTextChanged ? text_changed_command_ : 0;
}

// Place and drawing

void SCLEditUnicodeTextCell::SetWindow(SCLWindow* window) {
  // It is lost when its toolbox window is disposed of.
  if (window && !GetControlRef()) CreateControl();
  // Without a window the control moves to the hidden one, so that it does not stay behind in the
  // old window.
  if (GetControlRef()) SCLWindow::EmbedControlInWindow(GetControlRef(), PrepareHost(window));
}

// The toolbox draws the control too, and gives it clicks.
void SCLEditUnicodeTextCell::PlaceChanged(const SCLRect& bounds) {
  constexpr int kInset = platform::kEditTextOutset;
  const platform::ControlRef control = GetControlRef();
  const SCLControl& owner = *GetControl();
  // The toolbox draws the frame outside the control's bounds, so they are made smaller by that
  // much and the frame falls inside the cell.
  platform::SetControlBounds(control, InsetRect(owner.LocalToWindow(bounds), kInset, kInset));
  // Since the toolbox draws the control and gives it clicks on its own, it must be hidden when no
  // part of the owner shows. Only the state is set here; nothing is drawn.
  platform::SetControlVisibility(control, !platform::EmptyRgn(owner.GetVisibleRegion()),
                                 /*draw=*/false);
}

void SCLEditUnicodeTextCell::Draw(const SCLRect& bounds) {
  // Makes a lost control again and puts it in the present window before it is placed and drawn.
  SetWindow(GetWindow());
  PlaceChanged(bounds);
  platform::Draw1Control(GetControlRef());
}

// Input

// For a window that does not hand clicks to its controls by itself.
void SCLEditUnicodeTextCell::BeginTracking(SCLPoint start, SCLEventMessage& event,
                                           const SCLRect& /*bounds*/) {
  // The toolbox wants the point in window coordinates, so it is converted as an empty rectangle,
  // of which only the corner counts.
  const platform::Rect place = GetControl()->LocalToWindow({start.x, start.y, 0, 0});
  platform::HandleControlClick(GetControlRef(), platform::MakePoint(place.left, place.top),
                               event.GetEventRecord().modifiers);
}

void SCLEditUnicodeTextCell::KeyFocusGained() {
  if (!GetWindow()) return;
  const platform::WindowRef window = GetWindow()->GetCarbonWindow();
  // The window must have the user focus first, as typing goes to the focused control of that
  // window. PerformSystemCommand looks the control up in the same way.
  platform::SetUserFocusWindow(window);
  platform::SetKeyboardFocus(window, GetControlRef(), platform::kControlEditTextPart);
}

void SCLEditUnicodeTextCell::KeyFocusLost() {
  // Taking the focus away can end a composition and so send a command, after which the cell may be
  // gone.
  const SCLWeakRef<SCLEditUnicodeTextCell> alive(this);
  if (GetWindow()) platform::ClearKeyboardFocus(GetWindow()->GetCarbonWindow());
  if (alive) GetControl()->SendCommand();
}

// Both 0 and the null command mean that none was set.
bool SCLEditUnicodeTextCell::Send(OSType command) {
  if (command == 0 || command == kCommandNull) return false;
  GetControl()->SendCommandWithValue(command);
  return true;
}

// What is left goes on to the toolbox's control, whose action reports the change.
bool SCLEditUnicodeTextCell::HandleTextInputEvent(SCLCarbonEvent& event) {
  // An event without a typed character counts as 0 and goes on to the control.
  switch (GetTypedCharacter(event).value_or(0)) {
    case platform::kTabCharCode:
      return swallows_tab_;
    case platform::kReturnCharCode:
      // In multi-line text, Return goes on to the control, which breaks the line.
      if (multi_line_) return false;
      Send(return_command_);
      // Return is used up in single-line text even if it has no command. Enter, below, is used up
      // only when a command was sent.
      return true;
    case platform::kEnterCharCode:
      return Send(enter_command_);
    default:
      return false;
  }
}

// A message with its flag set only asks whether an edit command is available; without the flag the
// command is carried out. A disabled cell takes part in neither.
bool SCLEditUnicodeTextCell::HandleControlMessage(SCLControlMsg& message) {
  if (!IsEnabled()) return false;
  const OSType command = message.GetWhat();
  if (command == kCommandContextMenuTarget) return true;
  if (command == kCommandContextMenuForClick) {
    OfferTextToContextMenu(GetTitle());
    if (GetWindow()) GetWindow()->SetKeyFocus(GetControl());
    return true;
  }
  if (command == kCommandFont) {
    const FontMessage outcome = HandleFontMessage(message);
    // The message has changed the font in the base; this hands it on to the toolbox's control.
    if (outcome == FontMessage::kChanged) SetFont(GetFont());
    return outcome != FontMessage::kRefused;
  }

  const auto* edit = std::ranges::find(kEditCommands, command, &EditCommand::command);
  if (edit == std::end(kEditCommands)) return false;
  if (!message.GetFlag()) return PerformSystemCommand(edit->system_command);
  message.SetHandled(true);
  // With nothing selected, Copy is answered as unavailable while Paste and Select All are
  // available.
  return !edit->needs_selection || !GetSelection().IsEmpty();
}

// A system command goes to whichever control has the focus. One that no control takes comes back
// here through the application.
bool SCLEditUnicodeTextCell::PerformSystemCommand(OSType system_command) {
  const platform::ControlRef focus = platform::GetKeyboardFocus(platform::GetUserFocusWindow());
  // The flag stops a command that came back through the application from being sent out again
  // without end. The null test matters when the cell has lost its control: two null references
  // would otherwise count as equal.
  if (is_performing_ || !focus || focus != GetControlRef()) return false;
  const SCLWeakRef<SCLEditUnicodeTextCell> alive(this);
  is_performing_ = true;
  const bool handled =
      platform::ProcessHICommand({.command_id = system_command}) != platform::kEventNotHandledErr;
  // The command may have deleted the cell, so the flag must not be touched before this test.
  if (!alive) return handled;
  is_performing_ = false;
  // Makes up for the change reports held back while the flag was set. It stands last because the
  // target may delete the cell.
  if (handled) Send(text_changed_command_);
  return handled;
}
