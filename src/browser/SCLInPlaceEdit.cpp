/*
 * Edits one line of text in a temporary field laid over a host view, inside an event loop of its
 * own, and offers the result to a target. Run, which needs the font from Init, builds the field,
 * then alternates RunEventLoop and Commit until the text is settled or the field or window is
 * gone. Commands and delegated messages arrive in HandleCommand and end up changing current_text_
 * or clearing the flag that keeps the loop running. Weak references guard the objects that
 * dispatched events may destroy.
 */
#include "browser/SCLInPlaceEdit.h"

#include <algorithm>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "graphics/basic-controls/SCLEditUnicodeText.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLView.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Global.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

SCL_DEFINE_CLASS(SCLInPlaceEdit);

namespace {

constexpr char16_t kEscape = 27;
constexpr float kRefreshMargin = 5;

bool& EditRunning() {
  return platform::Global<bool, platform::kKeptForEver, struct EditRunningTag>();
}

bool IsCommandKey(platform::EventModifiers modifiers) {
  return (modifiers & platform::kCmdKey) != 0;
}

// The text before the last ".", when there is one after the first unit.
int32_t NamePartEnd(const SCLWString& text) {
  // A leading dot does not start an extension: "report.txt" gives 6, "a.tar.gz" gives 5, and
  // ".profile" and "notes" give -1.
  const std::u16string_view units = text.View();
  const size_t dot = units.rfind(u'.');
  return dot == std::u16string_view::npos || dot < 1 ? -1 : static_cast<int32_t>(dot);
}

}  // namespace

SCLInPlaceEdit::SCLInPlaceEdit() = default;

bool SCLInPlaceEdit::IsRunning() { return EditRunning(); }

void SCLInPlaceEdit::Init(SCLView* host_view, const SCLFont* font, bool auto_grow, uint8_t option,
                          SCLMessageHandler* target) {
  Inherited::Init();
  host_view_ = host_view;
  target_ = target ? target : host_view;
  font_ = std::make_unique<SCLFont>();
  font_->Init();
  if (font) *font_ = *font;
  max_width_ = 0;
  auto_grow_ = auto_grow;
  option_ = option;
  // Cleared here, so SetSelectNamePart has to be called after Init, as EditText does.
  select_name_part_ = false;
}

void SCLInPlaceEdit::Finalize() {
  font_.reset();
  Inherited::Finalize();
}

// Running an edit

void SCLInPlaceEdit::Run(const SCLWString& text, const SCLRect& text_rect, int32_t width,
                         int32_t /*min_width*/, int32_t /*max_width*/, int32_t /*height*/,
                         bool fit_to_text, bool /*picture_mode*/, bool /*flag*/,
                         int32_t /*max_length*/) {
  if (!host_view_ || !host_view_->GetWindow()) return;
  // Events handled during the loop may destroy the window, the host view or the earlier focus
  // holder, so they are reached through weak references afterwards.
  const SCLWeakRef<SCLWindow> window(host_view_->GetWindow());
  const SCLWeakRef<SCLView> host(host_view_);
  const SCLWeakRef<SCLMessageHandler> focus_holder(window->GetKeyFocus());
  const platform::FontInfo info = font_->GetFontInfo();
  const auto line_height = static_cast<float>(info.ascent + info.descent);

  max_width_ = width;
  starting_text_ = text;
  current_text_ = text;

  // Without fit_to_text the field is the given width plus 8. With it, the text decides up to that
  // limit: width 100 and text 60 wide give min(108, 70) = 70, while text 150 wide gives 108.
  float field_width = static_cast<float>(width) + kFieldPadding;
  if (fit_to_text) {
    field_width = std::min(field_width, font_->GetThemeTextWidth(text.View()) + kFitSlack);
  }
  const SCLRect frame = {text_rect.x - kFieldInsetX, text_rect.y - kFieldInsetY, field_width,
                         line_height + kFieldPadding};
  // The host view owns the field until RemoveFromParent hands it back below; field_ is a plain
  // pointer that must be cleared when the edit ends.
  auto* field = host_view_->AddSubview(SCLNewView<SCLEditUnicodeText>(frame));
  field_ = field;
  const SCLWeakRef<SCLEditUnicodeText> field_alive(field);
  field->SetFont(*font_);
  field->SetMultiLine(false);
  field->SetTarget(this);
  field->SetCommand(kCommandInPlaceEditEnd);
  field->SetEventCommand(SCLEditEvent::kTextChanged, kCommandInPlaceTextChanged);
  field->SetEventCommand(SCLEditEvent::kReturn, kCommandInPlaceEditEnd);
  field->SetEventCommand(SCLEditEvent::kEnter, kCommandInPlaceEditEnd);
  field->AddDelegate(this);
  window->AddDelegate(this);
  field->SetPrevFocus(focus_holder.get());
  field->SetNextFocus(focus_holder.get());
  window->SetKeyFocus(field);
  field->SetTitle(text);
  field->SetVisible(true);
  field->Redraw();

  SCLCursor::PushCursor(SCLCursor::GetTopCursor());
  while (true) {
    RunEventLoop();
    // The order matters: a vanished field or window ends the edit without asking the target.
    if (!field_alive || !window || Commit()) break;
    // Refused: the edit goes on with the text that it started with, in the field as it started.
    current_text_ = starting_text_;
    // The end command may have hidden the field and AutoGrow may have resized it, so title, size,
    // visibility and focus are put back before the next round.
    field->SetTitle(starting_text_);
    field->ResizeTo({frame.width, frame.height});
    field->SetVisible(true);
    window->SetKeyFocus(field);
    field->Redraw();
  }
  SCLCursor::PopCursor();

  // The edit may be a local object, as in EditText, so a window that outlives it must not keep it
  // as a delegate.
  if (window) window->RemoveDelegate(this);
  field_ = nullptr;
  if (!field_alive) return;
  // Cut before the field is taken out, so that nothing it sends on the way reaches this edit as
  // its target.
  field->SetTarget(nullptr);
  const SCLRect grown = {field->GetFrame().x - kRefreshMargin, field->GetFrame().y - kRefreshMargin,
                         field->GetFrame().width + 2 * kRefreshMargin,
                         field->GetFrame().height + 2 * kRefreshMargin};
  // Holding the removed view keeps the field alive until Run returns, through the change of focus
  // and the redraw.
  std::unique_ptr<SCLView> removed = field->RemoveFromParent();
  if (!window) return;
  window->SetKeyFocus(focus_holder.get());
  if (!host) return;
  SCLView* root = window->GetRootView();
  if (!root) return;
  // The enlarged rectangle can stick out of the host view, so the window's root view redraws it,
  // with the corners converted by way of window coordinates.
  const platform::Rect in_window = host->LocalToWindow(grown);
  const SCLPoint top_left = root->WindowToLocal(platform::MakePoint(in_window.left, in_window.top));
  const SCLPoint bottom_right =
      root->WindowToLocal(platform::MakePoint(in_window.right, in_window.bottom));
  root->RedrawRect(
      {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y});
}

// Runs at the start of each loop, so a refused edit gets its selection again.
void SCLInPlaceEdit::SelectInitialText() {
  if (!field_) return;
  const int32_t name_end = select_name_part_ ? NamePartEnd(starting_text_) : -1;
  if (name_end > 0) {
    field_->SetSelection({0, static_cast<platform::TXNOffset>(name_end)});
  } else {
    field_->SetSelection({0, static_cast<platform::TXNOffset>(field_->GetTitle().GetLength())});
  }
}

void SCLInPlaceEdit::RunEventLoop() {
  SelectInitialText();
  EditRunning() = true;
  const SCLWeakRef<SCLEditUnicodeText> field(field_);
  const SCLWeakRef<SCLInPlaceEdit> alive(this);
  // The application counts as active while the edit runs, unless it is seen to lose the front.
  bool was_front = SCLApplication::IsFrontProcess();
  while (EditRunning()) {
    platform::OwnedEvent event;
    const platform::OSStatus error =
        platform::ReceiveNextEvent(platform::kEventDurationForever, event);
    // A request to quit the event loop does not end the edit: the flag is tested again and the
    // wait goes on. Other errors end it.
    if (error) {
      SCLDebugPrintf("ReceiveNextEvent() failed with %ld", static_cast<long>(error));
      if (error != platform::kEventLoopQuitErr) break;
      continue;
    }
    const OSType event_class = platform::GetEventClass(event.get());
    const platform::EventKind kind = platform::GetEventKind(event.get());
    if (event_class == platform::kEventClassAppleEvent && kind == platform::kEventAppleEvent) {
      platform::AEProcessAppleEvent();
    } else if (event_class == platform::kEventClassMouse && kind == platform::kEventMouseDown &&
               field && !field->GetBounds().IsEmpty()) {
      const platform::Point global = platform::GetEventMouseLocation(event.get());
      const SCLPoint local =
          field->GlobalToLocal({static_cast<float>(global.h), static_cast<float>(global.v)});
      const SCLRect bounds = field->GetBounds();
      const bool inside = local.x >= bounds.x && local.x < bounds.Right() && local.y >= bounds.y &&
                          local.y < bounds.Bottom();
      if (!inside) {
        // The click goes back into the queue, so it can still act on what it hit once the edit is
        // over. No last read of the field is needed, as the change commands keep current_text_ up
        // to date.
        platform::PostEventToQueue(event.get(), platform::EventPriority::kStandard);
        break;
      }
      platform::SendEventToEventTarget(event.get(), platform::GetEventDispatcherTarget());
    } else {
      platform::SendEventToEventTarget(event.get(), platform::GetEventDispatcherTarget());
    }
    if (!alive) return;
    const bool front = SCLApplication::IsFrontProcess();
    // Just the step from front to behind drops the typed text; an edit that starts behind and
    // stays there keeps it.
    if (was_front && !front) current_text_ = starting_text_;
    was_front = front;
    const SCLApplication* application = SCLApplication::Get();
    const SCLRunState state = application ? application->GetState() : SCLRunState::kNotStarted;
    if (state != SCLRunState::kRunning && state != SCLRunState::kModal) break;
    if (!field) break;
  }
  EditRunning() = false;
}

// Asks first, with the flag set, then commits with a second message without it. Unchanged text, a
// declined question and a commit that was taken all give true and end the edit. A commit that
// fails after the question was accepted gives false, and Run starts another round.
bool SCLInPlaceEdit::Commit() {
  if (current_text_ == starting_text_) return true;
  const SCLWeakRef<SCLMessageHandler> target(target_);
  SCLControlMsg query(SCLSender(this), kCommandChangeName, /*flag=*/true);
  if (!query.Send(target.get())) {
    // The target does not take this text, so the edit ends with the one that it started with.
    current_text_ = starting_text_;
    return true;
  }
  SCLControlMsg commit(SCLSender(this), kCommandChangeName);
  return commit.Send(target.get());
}

void SCLInPlaceEdit::EndLoop() { EditRunning() = false; }

// With the starting text back, Commit returns without sending the target anything.
void SCLInPlaceEdit::Cancel() {
  current_text_ = starting_text_;
  EndLoop();
}

void SCLInPlaceEdit::TakeFieldText() {
  if (field_) current_text_ = field_->GetTitle();
}

// Also shrinks the field when the text gets shorter. With max_width_ 100, text 60 wide gives 68
// and a field of 76; text 150 wide is capped at 100 and gives 108.
void SCLInPlaceEdit::AutoGrow() {
  if (!auto_grow_ || !field_) return;
  const float text_width = font_->GetThemeTextWidth(current_text_.View()) + kFieldPadding;
  const float width = std::min(text_width, static_cast<float>(max_width_));
  field_->ResizeTo({width + kFieldPadding, field_->GetSize().height});
  if (SCLView* parent = field_->GetParent()) parent->Redraw();
}

// Messages

bool SCLInPlaceEdit::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  const bool from_field = field_ && message.GetSender() == field_;
  switch (command) {
    case kCommandInPlaceEditEnd:
      // From another sender, or once field_ is cleared, the command is claimed without effect.
      if (!from_field) return true;
      field_->SetVisible(false);
      TakeFieldText();
      EndLoop();
      return true;
    case kCommandInPlaceTextChanged:
      if (!from_field) return true;
      TakeFieldText();
      AutoGrow();
      return true;
    case kCommandDelegate: {
      auto* offer = SCLCast<SCLDelegateMsg>(&message);
      return offer && HandleDelegated(*offer);
    }
    default:
      return false;
  }
}

// True claims the message ahead of the object it was meant for. The static_cast relies on
// HandleCommand having checked the type.
bool SCLInPlaceEdit::HandleDelegated(SCLControlMsg& offer) {
  SCLMessage* carried = static_cast<SCLDelegateMsg&>(offer).GetCarriedMessage();
  if (!carried) return false;
  if (auto* event = SCLCast<SCLCarbonEvent>(carried)) {
    const OSType event_class = platform::GetEventClass(event->GetEventRef());
    if (event_class == platform::kEventClassKeyboard) return HandleRawKey(*event);
    if (event_class == platform::kEventClassTextInput) return HandleTextInputEvent(*event);
    return false;
  }
  auto* control = SCLCast<SCLControlMsg>(carried);
  if (!control) return false;
  switch (control->GetWhat()) {
    case kCommandHideWindow:
      return true;
    case kCommandUndo:
    case kCommandUndoAction:
    case kCommandRedoAction:
      // A set flag marks a question, as in Commit, so it is answered without ending the edit.
      if (control->GetFlag()) return true;
      Cancel();
      return true;
    default:
      return false;
  }
}

// Command-Z caught here ends the edit, while HandleUnicodeKey puts the starting text back and lets
// the edit go on.
bool SCLInPlaceEdit::HandleRawKey(SCLCarbonEvent& event) {
  if (event.GetEventKind() != platform::kEventRawKeyDown) return false;
  const platform::EventRef key = event.GetEventRef();
  const char character = platform::GetEventCharCode(key);
  if (!IsCommandKey(platform::GetEventKeyModifiers(key)) ||
      (character != 'z' && character != 'Z')) {
    return false;
  }
  Cancel();
  return true;
}

bool SCLInPlaceEdit::HandleTextInputEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() == platform::kEventTextInputUpdateActiveInputArea) {
    // The field has to take the composed input first; read earlier, its title would still be the
    // old one.
    const bool handled = event.CallNextHandler();
    TakeFieldText();
    AutoGrow();
    return handled;
  }
  if (event.GetEventKind() != platform::kEventTextInputUnicodeForKeyEvent) return false;
  return HandleUnicodeKey(event);
}

bool SCLInPlaceEdit::HandleUnicodeKey(SCLCarbonEvent& event) {
  const std::u16string text = platform::GetEventText(event.GetEventRef());
  if (text.empty()) return false;
  const char16_t unit = text.front();
  if (IsCommandKey(platform::GetEventKeyModifiers(event.GetEventRef()))) {
    if (unit == u'z' || unit == u'Z') {
      current_text_ = starting_text_;
      if (field_) field_->SetTitle(starting_text_);
      AutoGrow();
      return true;
    }
    // Command-period and Escape without Command go on to Cancel; Command-Escape does not.
    if (unit != u'.') return false;
  } else if (unit != kEscape) {
    return false;
  }
  Cancel();
  return true;
}

// The convenience form

bool SCLInPlaceEdit::EditText(SCLWString& text, const SCLRect& rect, SCLView* host_view,
                              const SCLFont* font, const SCLInPlaceEditOptions& options) {
  const auto width = Truncate(rect.width);
  const int32_t max_width = options.fit ? 2 * width : width;
  SCLInPlaceEdit edit;
  edit.Init(host_view, font, options.fit, static_cast<uint8_t>(options.value & 0xFF),
            options.target);
  edit.SetSelectNamePart(options.alignment == -2);
  edit.Run(text, rect, width, width, max_width, Truncate(rect.height), options.fit,
           options.picture_mode, false, kMaxLength);
  const SCLWString result = edit.GetText();
  if (result == text) return false;
  text = result;
  return true;
}

// Which part of a text differs from another

bool SCLInPlaceEdit::GetChangedPart(const SCLWString& text, const SCLWString& other,
                                    SCLWString& part, int32_t& start, int32_t& count) const {
  // Strips the common start, then the common end. "report2.txt" against "report.txt" shares
  // "report", so first is 6; the shared ".txt" begins at 7, which leaves start 6, count 1 and "2".
  // When the other text is empty, the whole text is the part.
  const std::u16string_view units = text.View();
  const std::u16string_view others = other.View();
  const auto length = static_cast<int32_t>(units.size());
  int32_t first = 0;
  int32_t end = length;
  if (!others.empty()) {
    // The longest start of `other` that `text` starts with.
    for (size_t n = 1;; ++n) {
      const size_t found = units.find(others.substr(0, n));
      if (found == std::u16string_view::npos || found > n - 1) {
        first = static_cast<int32_t>(n - 1);
        break;
      }
      if (n >= others.size()) {
        first = static_cast<int32_t>(n);
        break;
      }
    }
    // The longest end of `other` that `text` has after that.
    for (size_t k = 1;; ++k) {
      const size_t found = units.rfind(others.substr(others.size() - k));
      if (found == std::u16string_view::npos || static_cast<int32_t>(found) < first) {
        end = length - static_cast<int32_t>(k) + 1;
        break;
      }
      if (k >= others.size()) {
        end = static_cast<int32_t>(found);
        break;
      }
    }
  }
  // Clamping keeps substr within the text and the count at zero or more: "ab" against "abc" gives
  // start 2, count 0 and false.
  start = std::min(first, length);
  count = std::max(std::min(end, length) - start, 0);
  part = SCLWString(units.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
  return !part.IsEmpty();
}
