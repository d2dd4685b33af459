/*
 * Wraps a text-engine object as a control and gives callers free functions that reach it through a
 * ControlRef. Drawing, clicks, keys and focus arrive through the control's overrides, text input
 * and commands through a handler on its event target; both paths end in the same editor object.
 * The functions at the end look that object up first, and give an empty result or do nothing for a
 * control of another kind. Replacing the text or moving the selection first confirms a composition
 * that is under way.
 */
#include "platform/widgets/EditTextControl.h"

#include "platform/draw/Shapes.h"
#include "platform/text/TextObject.h"
#include "platform/widgets/EditText.h"

namespace platform {
namespace internal {
namespace {

constexpr TXNFrameOptions kOptions =
    kTXNSingleLineOnlyMask | kTXNMonostyledTextMask | kTXNDontDrawSelectionWhenInactiveMask;
constexpr TXNMargins kMargins = {.left = 3, .right = 3};

}  // namespace

EditText::EditText(std::u16string_view text, bool is_password)
    : editor(std::make_shared<TextObject>(kOptions)) {
  takes_focus = true;
  editor->visible = true;
  editor->types_tabs = false;
  editor->is_owner_showing = [this] { return !IsDisposed() && IsShowing(); };
  // The action may dispose of this control, so a reference holds it until the call returns. The
  // action is copied as well, so that it can be replaced while it runs.
  editor->change_handler = [this] {
    const std::shared_ptr<Control> alive = shared_from_this();
    if (const ControlAction changed = action) changed(this, kControlEditTextPart);
  };
  editor->SetEchoMode(is_password);
  editor->SetData(text, {});
  InstallEventHandler(&target,
                      {{kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
                       {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent},
                       {kEventClassCommand, kEventCommandProcess}},
                      [this](EventHandlerCallRef, EventRef event) { return OnEvent(event); });
}

// The editor is shared and may outlive the control, for instance in a caller of EditorOf, so it is
// detached from the window here.
EditText::~EditText() { editor->Attach(nullptr); }

void EditText::Erase() { EraseRect(InsetRect(bounds, -kEditTextOutset, -kEditTextOutset)); }

void EditText::Draw() {
  const RGBColor color =
      GetThemeTextColor(IsActive() ? kThemeTextColorDialogActive : kThemeTextColorDialogInactive);
  // The text has a single style, so its first character speaks for all of it. The comparison
  // spares a change of attributes at each drawing.
  if (editor->text().StyleAt(0).color != color) editor->SetAttributes({.color = color}, {});
  editor->read_only = !IsActive();

  const Rect field = InsetRect(bounds, -1, -1);
  PenNormal();
  RGBForeColor(editor->background);
  PaintRect(field);
  editor->Draw();
  DrawThemeEditTextFrame(field, ThemeStateFor(LooksActive()));
  if (ShowsFocus()) DrawThemeFocusRect(field, true);
}

ControlPartCode EditText::Track(Point start, ControlPartCode part,
                                const ControlAction& /*track_action*/) {
  const EventRef press = GetCurrentEvent();
  // The time is that of the press itself where an event is at hand, not that of its handling.
  editor->TrackClick(start, GetCurrentEventKeyModifiers(),
                     press ? EventTimeToTicks(GetEventTime(press)) : TickCount());
  return part;
}

ControlPartCode EditText::HandleKey(uint32_t /*key_code*/, char16_t character, uint32_t modifiers) {
  return editor->HandleKey({&character, 1}, modifiers) ? kControlEditTextPart : kControlNoPart;
}

OSStatus EditText::OnEvent(EventRef event) {
  // Without focus, or while hidden or inactive, the event is left to other handlers.
  if (!HasFocus() || !IsShowing() || !IsActive()) return kEventNotHandledErr;
  const std::shared_ptr<Control> alive = shared_from_this();
  // Only a command has an HICommand as its direct object; without one the event is text input.
  const auto command =
      GetEventParameter<HICommand>(event, kEventParamDirectObject, kParamTypeHICommand);
  const bool used =
      command ? editor->HandleCommand(command->command_id) : editor->HandleTextEvent(event);
  return used ? kNoErr : kEventNotHandledErr;
}

void EditText::FocusChanged() {
  if (HasFocus() && editor->IsSingleLine() && editor->Selection().IsEmpty()) editor->SelectAll();
  editor->SetFocus(HasFocus());
}

void EditText::FontChanged() { editor->SetAttributes(TXNAttributesOf(Font()), {}); }

void EditText::BoundsChanged() { editor->SetBounds(bounds, kMargins); }

// The first call comes when the new control has got its bounds and font.
void EditText::WindowChanged() {
  editor->Attach(window);
  BoundsChanged();
  FontChanged();
}

}  // namespace internal
namespace {

// Null for a control of another kind.
std::shared_ptr<TextObject> EditorOf(ControlRef control) {
  const auto* field = internal::ControlAs<internal::EditText>(control);
  return field ? field->editor : nullptr;
}

}  // namespace

ControlRef CreateEditUnicodeTextControl(WindowRef window, const Rect& bounds,
                                        std::u16string_view text, bool is_password,
                                        const std::optional<FontSpec>& font) {
  // Bounds and font are set before AddControl, because the first WindowChanged passes them on to
  // the editor.
  const auto control = std::make_shared<internal::EditText>(text, is_password);
  control->bounds = bounds;
  control->font_style = font;
  control->visible = true;
  return internal::AddControl(window, control);
}

bool IsEditTextControl(ControlRef control) { return EditorOf(control) != nullptr; }

std::u16string GetEditText(ControlRef control) {
  const auto editor = EditorOf(control);
  return editor ? std::u16string(editor->text().View(editor->Resolve(kTXNWholeText))) : u"";
}

void SetEditText(ControlRef control, std::u16string_view text) {
  const auto editor = EditorOf(control);
  if (!editor) return;
  editor->ConfirmComposition();
  // Resolve turns kTXNWholeText into the offsets of the present text, so all of it is replaced.
  editor->SetData(text, editor->Resolve(kTXNWholeText));
  // A long text shows its beginning, although the caret is at its end.
  editor->Reveal(0);
  editor->Refresh();
}

TXNRange GetEditTextSelection(ControlRef control) {
  const auto editor = EditorOf(control);
  return editor ? editor->Selection() : TXNRange{};
}

void SetEditTextSelection(ControlRef control, TXNRange range) {
  const auto editor = EditorOf(control);
  if (!editor) return;
  editor->ConfirmComposition();
  editor->Select(editor->Resolve(range));
  editor->Reveal(editor->Selection().start);
  editor->Refresh();
}

bool IsEditTextComposing(ControlRef control) {
  const auto editor = EditorOf(control);
  return editor && editor->IsComposing();
}

void SetEditTextSingleLine(ControlRef control, bool single_line) {
  const auto editor = EditorOf(control);
  if (!editor) return;
  editor->SetSingleLine(single_line);
  editor->Refresh();
}

}  // namespace platform
