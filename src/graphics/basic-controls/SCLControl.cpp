/*
 * Connects a view with the cell that holds its state and draws it, and with a target that receives
 * its command. The cell exists from InitWithFrame or Read until Finalize, and the value, text and
 * drawing methods use it without a check. Controls that want idle time are in one shared list of
 * plain pointers, which IdleAll walks so that each control can match its enabled state to what its
 * target answers. Commands and focus changes run other code that may delete the control, hence the
 * weak references around them.
 */
#include "graphics/basic-controls/SCLControl.h"

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLCell.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Global.h"

namespace {

// A plain pointer, since controls may be deleted after the static destructors have run.
SCLListOf<SCLControl>*& IdleList() {
  return platform::Global<SCLListOf<SCLControl>*, platform::kKeptForEver, struct IdleListTag>();
}

bool IsApplicationIn(SCLRunState state) {
  // Without an application the answer is false for every state.
  const SCLApplication* application = SCLApplication::Get();
  return application && application->GetState() == state;
}

}  // namespace

SCL_DEFINE_CLASS(SCLControl);

SCLControl::SCLControl() = default;

void SCLControl::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  // CreateCell is virtual, so a subclass can supply its own cell type. Called from the constructor
  // it would reach only the version of SCLControl.
  cell_ = CreateCell();
  SetRedrawWholeOnResize(true);
  SetTransparent(true);
}

void SCLControl::Finalize() {
  // The cell hears that it loses the focus while it is still there.
  if (cell_ && HasKeyFocus()) GetWindow()->SetKeyFocus(nullptr);
  cell_.reset();
  // Takes the control off the idle list, where its pointer would otherwise dangle. The qualified
  // call runs this class's version even if a subclass overrides it.
  SCLControl::SetWantsIdle(false);
  Inherited::Finalize();
}

// Read expects this order: cell, target, command, idle flag.
void SCLControl::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(cell_.get());
  stream.WriteObject(GetTarget());
  stream.WriteULong(command_);
  stream.WriteBool(wants_idle_);
}

void SCLControl::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  cell_ = ReadCell(stream);
  // A stream without a cell still has to leave the control with one, as the lines below and the
  // accessors dereference it.
  if (!cell_) cell_ = CreateCell();
  cell_->SetControl(this);
  target_ = stream.ReadObject<SCLMessageHandler>();
  command_ = stream.ReadULong();
  // Goes through the setter, not the field, because the setter also enters the control in the idle
  // list.
  SetWantsIdle(stream.ReadBool());
  SetRedrawWholeOnResize(true);
  SetTransparent(true);
  if (stream.GetVersion() < kFirstVersionWithMouseFlag) SetAcceptsMouse(true);
}

std::unique_ptr<SCLCell> SCLControl::ReadCell(SCLObjStream& stream) {
  return stream.ReadOwnedObject<SCLCell>();
}

// A null cell is ignored, so the control keeps the one it has. The focus is given up first, while
// the old cell is still in place, and the new cell is then tied to both the control and its
// window.
void SCLControl::SetCell(std::unique_ptr<SCLCell> cell) {
  if (!cell) return;
  if (cell_ && HasKeyFocus()) GetWindow()->SetKeyFocus(nullptr);
  cell_ = std::move(cell);
  cell_->SetControl(this);
  cell_->SetWindow(GetWindow());
}

std::unique_ptr<SCLCell> SCLControl::CreateCell() { return SCLNew<SCLCell>(this); }

// Commands

std::unique_ptr<SCLControlMsg> SCLControl::CreateControlMessage() {
  return std::make_unique<SCLControlMsg>(this, command_);
}

bool SCLControl::SendCommand() { return target_ && CreateControlMessage()->Send(GetTarget()); }

bool SCLControl::SendCommandWithValue(OSType command) {
  // While the application is quitting these commands are dropped, which SendCommand does not do.
  if (!target_ || IsApplicationIn(SCLRunState::kQuitRequested)) return false;
  const std::unique_ptr<SCLControlMsg> message = CreateControlMessage();
  // Changes the command in this one message; command_ stays as it is.
  message->SetWhat(command);
  return message->Send(GetTarget());
}

bool SCLControl::QueryCommandStatus() {
  // No target means false, and so Idle disables a control that has nobody to send to.
  return target_ && SendControlMessage(this, GetTarget(), command_);
}

// State

void SCLControl::SetFloatValue(float value) {
  cell_->SetFloatValue(value);
  Redraw();
}

void SCLControl::SetLongValue(int32_t value) {
  cell_->SetLongValue(value);
  Redraw();
}

void SCLControl::SetTitle(const SCLWString& title) {
  cell_->SetTitle(title);
  Redraw();
}

void SCLControl::SetText(const SCLWString& text) {
  cell_->SetText(text);
  Redraw();
}

void SCLControl::SetTitleString(const SCLString& title) {
  cell_->SetTitle(title);
  Redraw();
}

void SCLControl::SetTextString(const SCLString& text) {
  cell_->SetText(text);
  Redraw();
}

void SCLControl::SetEnabled(bool enabled) {
  // Setting the present state again neither touches the focus nor redraws.
  if (enabled == IsEnabled()) return;
  const SCLWeakRef<SCLControl> alive(this);
  // The focus goes while the cell is still enabled. Taking it away may run code that deletes the
  // control, so nothing of it may be touched before the test below.
  if (!enabled && HasKeyFocus()) GetWindow()->SetKeyFocus(nullptr);
  if (!alive) return;
  cell_->SetEnabled(enabled);
  Redraw();
}

float SCLControl::GetFloatValue() { return cell_->GetFloatValue(); }
int32_t SCLControl::GetLongValue() { return cell_->GetLongValue(); }
SCLWString SCLControl::GetTitle() { return cell_->GetTitle(); }
SCLWString SCLControl::GetText() { return cell_->GetText(); }
SCLString SCLControl::GetTitleString() { return cell_->GetTitleString(); }
SCLString SCLControl::GetTextString() { return cell_->GetTextString(); }
bool SCLControl::IsEnabled() const { return cell_ && cell_->IsEnabled(); }

// Unlike the setters for value and text, this asks for no redraw; nor do SetFont, SetSelected and
// SetPressed.
void SCLControl::SetRange(float minimum, float maximum) { cell_->SetRange(minimum, maximum); }

void SCLControl::GetRange(float& minimum, float& maximum) const {
  cell_->GetRange(minimum, maximum);
}

// Answers a copy: changing it does not affect the control until it is passed to SetFont.
SCLFont SCLControl::GetFont() const { return *cell_->GetFont(); }
void SCLControl::SetFont(const SCLFont& font) { font.CopyTo(*cell_->GetFont()); }
void SCLControl::SetSelected(bool selected) { cell_->SetSelected(selected); }
bool SCLControl::IsSelected() const { return cell_->IsSelected(); }
void SCLControl::SetPressed(bool pressed) { cell_->SetPressed(pressed); }
bool SCLControl::IsPressed() const { return cell_->IsPressed(); }

bool SCLControl::HasKeyFocus() const {
  const SCLWindow* window = GetWindow();
  // True implies that there is a window, which is why callers use GetWindow() unchecked after it.
  return window && window->GetKeyFocus() == this;
}

// Idle time

SCLListOf<SCLControl>& SCLControl::GetIdleList() {
  if (!IdleList()) IdleList() = new SCLListOf<SCLControl>;
  return *IdleList();
}

void SCLControl::DeleteIdleList() {
  if (!IdleList()) return;
  // With the flag cleared, a later SetWantsIdle(false), such as the one in Finalize, returns at
  // once and does not create the list anew.
  for (SCLControl* control : *IdleList()) control->wants_idle_ = false;
  // The pointer is null before the list goes, so a loop in IdleAll that is under way finds no list
  // and ends.
  delete std::exchange(IdleList(), nullptr);
}

void SCLControl::SetWantsIdle(bool wants_idle) {
  // Keeps the flag and the list in step: a control is added once however often it asks.
  if (wants_idle == wants_idle_) return;
  wants_idle_ = wants_idle;
  if (wants_idle) {
    GetIdleList().Add(this);
  } else {
    GetIdleList().Remove(this);
  }
}

// Reads the list pointer and the count afresh on each turn, as a handler may change or delete the
// list. Controls in hidden windows are passed over and keep their state until the window shows.
void SCLControl::IdleAll() {
  // By index, since a handler may add or delete controls.
  for (int32_t i = 0; IdleList() && i < IdleList()->GetCount(); ++i) {
    SCLControl* control = IdleList()->GetItem(i);
    const SCLWindow* window = control->GetWindow();
    if (window && window->IsVisible()) control->Idle();
  }
}

// True only if the enabled state was changed. Asking for the command's status runs the target's
// code, so the control may be gone afterwards and is tested before its state is read.
bool SCLControl::Idle() {
  if (!wants_idle_) return false;
  const SCLWeakRef<SCLControl> alive(this);
  const bool available = IsCommandAvailable();
  if (!alive || available == IsEnabled()) return false;
  SetEnabled(available);
  return true;
}

bool SCLControl::IsCommandAvailable() {
  const SCLWindow* window = GetWindow();
  if (!window) return false;
  // While a modal window is up, controls in other windows count as unavailable. IsApplicationIn
  // has already established that there is an application to dereference.
  if (IsApplicationIn(SCLRunState::kModal) && SCLApplication::Get()->GetModalWindow() != window) {
    return false;
  }
  // A document window must be the active one, while a window of another layer need only be
  // visible. The target is asked only once this holds.
  const bool is_in_use = window->GetEffectiveLayer() == SCLWindowLayer::kDocument
                             ? window == SCLWindow::GetActiveWindow()
                             : window->IsVisible();
  return is_in_use && QueryCommandStatus();
}

// Drawing

void SCLControl::Draw(const SCLRect& /*area*/) {
  PrepareDrawing();
  cell_->Draw(GetBounds());
}

void SCLControl::DrawNow() {
  if (!GetWindow()) return;
  // Draw relies on its caller for the focus; this method can be called at other times and sets it
  // up for itself.
  const SCLFocusScope focus(*this);
  PrepareDrawing();
  cell_->Draw(GetBounds());
}

bool SCLControl::DrawParentBackground() {
  SCLCoord* coord = SCLDraw::GetCurrentOrPlain().GetCoord();
  if (!IsNoErase() || !GetParent() || !coord) return false;
  const SCLRect frame = GetFrame();
  const SCLPoint offset = coord->GetOffset();
  // The parent draws in its own coordinates, so the origin moves back by the control's position in
  // it. With an offset of (100, 100) and a frame at (20, 30) it becomes (80, 70), and the parent's
  // point (20, 30) falls where the control's (0, 0) was.
  coord->SetOffset(offset - frame.Origin());
  GetParent()->Draw(frame);
  coord->SetOffset(offset);
  // The parent's drawing may have left other settings behind, so the control's own are applied
  // again before it goes on.
  PrepareDrawing();
  return true;
}
