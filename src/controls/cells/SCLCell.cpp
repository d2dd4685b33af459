/*
 * Holds the state that controls have in common, copies and streams it, and manages the event
 * handler of a cell's toolbox control. The handler is bound to the owner control, so a change of
 * owner means installing it anew. Drawing and text measuring rely on a font being present, which
 * Init, Clone and Read each see to.
 */
#include "controls/cells/SCLCell.h"

#include <array>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/views/SCLStoredTitle.h"
#include "platform/widgets/ControlEvents.h"
#include "platform/widgets/Controls.h"

namespace {

constexpr SCLSize kMinimumSize = {10, 10};

std::shared_ptr<SCLFont> NewDefaultFont() {
  auto font = std::make_unique<SCLFont>();
  font->Init(0, 0, 0, 0);
  return font;
}

}  // namespace

SCL_DEFINE_CLASS(SCLCell);

void SCLCell::Init(SCLControl* control) {
  Inherited::Init();
  control_ = control;
  font_ = NewDefaultFont();
}

void SCLCell::Finalize() {
  font_.reset();
  // The handler was installed for the owner control, so it has to go before the cell does.
  RemoveControlEventHandler();
  Inherited::Finalize();
}

std::unique_ptr<SCLObject> SCLCell::Clone() {
  std::unique_ptr<SCLCell> copy = SCLCast<SCLCell>(Inherited::Clone());
  if (!copy) return nullptr;
  copy->control_ = control_;
  copy->title_ = title_;
  copy->text_ = text_;
  // The settings are copied into a new font, so a later font change in one cell does not show in
  // the other. The event handler is not copied.
  copy->font_ = NewDefaultFont();
  if (font_) font_->CopyTo(*copy->font_);
  copy->value_ = value_;
  copy->minimum_ = minimum_;
  copy->maximum_ = maximum_;
  copy->enabled_ = enabled_;
  copy->selected_ = selected_;
  copy->pressed_ = pressed_;
  return copy;
}

void SCLCell::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(control_);
  stream.WriteObject(font_.get());
  SCLWriteTitle(stream, title_);
  SCLWriteTitle(stream, text_);
  stream.WriteFloat(value_);
  stream.WriteFloat(minimum_);
  stream.WriteFloat(maximum_);
  stream.WriteBool(enabled_);
  stream.WriteBool(selected_);
  stream.WriteBool(pressed_);
}

// The fields come in exactly the order in which Write puts them out, and a change to one needs the
// same change in the other.
void SCLCell::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  control_ = stream.ReadObject<SCLControl>();
  font_ = stream.ReadOwnedObject<SCLFont>();
  // A stream may hold no font, while GetTextHeight and HandleFontMessage use it without a test.
  if (!font_) font_ = NewDefaultFont();
  title_ = SCLReadTitle(stream);
  text_ = SCLReadTitle(stream);
  value_ = stream.ReadFloat();
  minimum_ = stream.ReadFloat();
  maximum_ = stream.ReadFloat();
  enabled_ = stream.ReadBool();
  selected_ = stream.ReadBool();
  pressed_ = stream.ReadBool();
}

void SCLCell::SetControl(SCLControl* control) {
  // The new owner is stored in any case. The handler is renewed only if the owner differs and one
  // was installed.
  if (std::exchange(control_, control) == control || !event_handler_) return;
  // Removal has to come first, since installing does nothing while a handler is in place.
  RemoveControlEventHandler();
  InstallControlEventHandler();
}

void SCLCell::SetRange(float minimum, float maximum) {
  // The maximum wins: SetRange(10, 5) gives a range of 5 to 5, and the value becomes 5.
  minimum_ = minimum > maximum ? maximum : minimum;
  maximum_ = maximum;
  if (value_ < minimum_) value_ = minimum_;
  if (value_ > maximum_) value_ = maximum_;
}

void SCLCell::GetRange(float& minimum, float& maximum) const {
  minimum = minimum_;
  maximum = maximum_;
}

SCLSize SCLCell::GetMinimumSize() { return kMinimumSize; }

SCLWindow* SCLCell::GetWindow() const { return control_ ? control_->GetWindow() : nullptr; }

// Paper has no inactive windows: a page or picture shows the active look.
bool SCLCell::IsWindowHilited() const {
  // Printing is tested first, so a cell without a window also counts as active on paper.
  if (SCLDraw::IsPrinting()) return true;
  const SCLWindow* window = GetWindow();
  return window && window->IsHilited();
}

float SCLCell::GetTextHeight() const {
  // The leading between lines is not counted.
  const platform::FontInfo info = font_->GetFontInfo();
  return static_cast<float>(info.ascent + info.descent);
}

SCLCell::FontMessage SCLCell::HandleFontMessage(SCLControlMsg& message) {
  const SCLWindow* window = GetWindow();
  if (window && !window->GetParentWindow()) return FontMessage::kRefused;
  // The flag marks a query, answered by making the cell's font the sender. Without it, the sender
  // is the font to take over.
  if (message.GetFlag()) {
    message.SetSender(font_.get());
    return FontMessage::kAnswered;
  }
  const auto* font = SCLCast<SCLFont>(message.GetSender());
  if (!font) return FontMessage::kRefused;
  // The font is changed in place, so the change reaches every cell that shares it.
  font->CopyTo(*font_);
  return FontMessage::kChanged;
}

// The toolbox control

platform::GrafPtr SCLCell::GetHiddenHostPort() { return SCLGetHiddenHostPort(); }

void SCLCell::ParkControl(platform::ControlRef control) {
  if (!platform::IsValidControlHandle(control)) return;
  // Hidden first, so that the control is not visible while it changes windows.
  platform::HideControl(control);
  platform::EmbedControl(control, platform::GetRootControl(SCLGetHiddenHostWindow()));
}

platform::ControlRef SCLCell::OwnControlOrNull(platform::ControlRef control) const {
  const bool is_ours = platform::GetControlReference(control) == reinterpret_cast<intptr_t>(this);
  return is_ours ? control : nullptr;
}

platform::OSStatus SCLCell::InstallControlEventHandler() {
  const platform::ControlRef toolbox_control = GetControlRef();
  // Having nothing to install counts as success, not as an error.
  if (!toolbox_control || event_handler_) return platform::kNoErr;
  event_handler_ =
      platform::InstallEventHandler(platform::GetControlEventTarget(toolbox_control),
                                    {{platform::kEventClassControl, platform::kEventControlClick},
                                     {platform::kEventClassControl, platform::kEventControlHit}},
                                    SCLApplication::GetEventHandlerUPP(control_));
  // The field stays null after a failure, so a later call can try again.
  if (!event_handler_) return platform::kParamErr;
  // The hook runs once the handler is stored, because overrides reach it through
  // GetControlEventHandler.
  ControlHandlerInstalled();
  return platform::kNoErr;
}

void SCLCell::RemoveControlEventHandler() {
  // The field is cleared as the handler is handed over, so a second call cannot remove the same
  // handler twice.
  platform::RemoveEventHandler(std::exchange(event_handler_, nullptr));
}
