#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/windows/Events.h"

class SCLCarbonEvent;
class SCLControl;
class SCLControlMsg;
class SCLCursor;
class SCLDragMessage;
class SCLEventMessage;
class SCLFont;
class SCLWindow;

// The state and the behaviour of a control: value, range, texts, font and flags, and the drawing,
// tracking and key handling. The control, which is the view, owns the cell and passes its calls on.
// Points and bounds are in the control's coordinates. No setter of this class draws.
//
// Some cells are built on a toolbox control. That lives in the hidden host window, and visits the
// real one to be drawn or tracked.
class SCLCell : public SCLObject {
  SCL_CLASS(SCLCell, SCLObject);

 public:
  SCLCell() = default;

  using SCLObject::Init;
  virtual void Init(SCLControl* control);
  void Finalize() override;
  // The copy names the same control, and has a font of its own.
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  static platform::GrafPtr GetHiddenHostPort();

  virtual void SetControl(SCLControl* control);
  SCLControl* GetControl() const { return control_; }
  // The control's window has changed.
  virtual void SetWindow(SCLWindow*) {}
  // The control has moved in its window, or another part of it shows.
  virtual void PlaceChanged(const SCLRect& /*bounds*/) {}
  virtual void ActivateChanged(bool /*active*/) {}

  // State

  // Cells may share a font. It is never null once the cell is initialised or read.
  virtual void SetFont(std::shared_ptr<SCLFont> font) { font_ = std::move(font); }
  const std::shared_ptr<SCLFont>& GetFont() const { return font_; }

  virtual void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsEnabled() const { return enabled_; }
  // Selected is the on state, such as a tick; pressed is the look while the mouse is down.
  virtual void SetSelected(bool selected) { selected_ = selected; }
  bool IsSelected() const { return selected_; }
  virtual void SetPressed(bool pressed) { pressed_ = pressed; }
  bool IsPressed() const { return pressed_; }

  // A minimum above the maximum becomes the maximum. Only SetRange clamps the value.
  virtual void SetRange(float minimum, float maximum);
  void GetRange(float& minimum, float& maximum) const;
  float GetMinimum() const { return minimum_; }
  float GetMaximum() const { return maximum_; }
  virtual void SetFloatValue(float value) { value_ = value; }
  virtual float GetFloatValue() { return value_; }
  virtual void SetLongValue(int32_t value) { value_ = static_cast<float>(value); }
  virtual int32_t GetLongValue() { return Truncate(value_); }

  virtual void SetTitle(const SCLWString& title) { title_ = title; }
  virtual SCLWString GetTitle() { return title_; }
  virtual void SetText(const SCLWString& text) { text_ = text; }
  virtual SCLWString GetText() { return text_; }
  // The same in the application's 8-bit encoding. This SetText passes over overrides of the other.
  void SetTitle(const SCLString& title) { SetTitle(SCLWString(title)); }
  SCLString GetTitleString() { return SCLString(GetTitle()); }
  void SetText(const SCLString& text) { text_ = SCLWString(text); }
  SCLString GetTextString() { return SCLString(GetText()); }

  // Size and drawing

  virtual SCLSize GetMinimumSize();
  // `size` comes in as the room there is and becomes what is needed. False for no preference.
  virtual bool GetBestSize(SCLSize& /*size*/) { return false; }
  virtual void Draw(const SCLRect& /*bounds*/) {}

  // The mouse

  virtual void BeginTracking(SCLPoint /*start*/, SCLEventMessage&, const SCLRect& /*bounds*/) {}
  virtual void ContinueTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                                bool /*moved*/, SCLEventMessage&, const SCLRect& /*bounds*/) {}
  virtual void EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                           SCLEventMessage&, const SCLRect& /*bounds*/) {}
  virtual bool MouseEntered() { return false; }
  virtual bool MouseExited() { return false; }
  // Null leaves the choice to the control.
  virtual SCLCursor* GetCursorAt() { return nullptr; }

  // Keys, messages and events. Each answers whether it handled its argument.

  virtual bool CanTakeKeyFocus() { return false; }
  virtual bool TakesFocusOnClick() { return true; }
  virtual void KeyFocusGained() {}
  virtual void KeyFocusLost() {}
  virtual bool HandleKey(SCLEventMessage&) { return false; }
  virtual bool HandleNullEvent(SCLEventMessage&) { return false; }
  virtual bool HandleControlMessage(SCLControlMsg&) { return false; }
  virtual bool HandleKeyboardEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleTextInputEvent(SCLCarbonEvent&) { return false; }
  virtual bool HandleControlEvent(SCLCarbonEvent&) { return false; }

  // Drags. The last four come only after the first has answered true.

  virtual bool CanAcceptDrag(SCLDragMessage&, OSType /*drag_kind*/) { return false; }
  virtual bool DragEnter(SCLDragMessage&) { return false; }
  virtual bool DragExit(SCLDragMessage&) { return false; }
  virtual bool DragWithin(SCLDragMessage&) { return false; }
  virtual bool Drop(SCLDragMessage&) { return false; }

  // The toolbox control

  virtual platform::ControlRef GetControlRef() { return nullptr; }
  virtual void RecreateControlInWindow(platform::WindowRef) {}
  // Has its clicks and hits sent to the owner control. Without a toolbox control, or with the
  // handler in place, it does nothing.
  platform::OSStatus InstallControlEventHandler();
  void RemoveControlEventHandler();
  // The moment to add event types to GetControlEventHandler.
  virtual void ControlHandlerInstalled() {}

 protected:
  platform::EventHandlerRef GetControlEventHandler() const { return event_handler_; }

  // The owner control's window; null for none.
  SCLWindow* GetWindow() const;
  bool IsWindowHilited() const;
  // The font's ascent and descent together.
  float GetTextHeight() const;

  // Hides a toolbox control and moves it into the hidden host window.
  static void ParkControl(platform::ControlRef control);
  // For a toolbox control whose reference is this cell. One that was in a window when that was
  // disposed of has gone with it, and another one may have its address by now.
  platform::ControlRef OwnControlOrNull(platform::ControlRef control) const;

  enum class FontMessage { kRefused, kAnswered, kChanged };
  // Answers a kCommandFont query with the cell's font, or copies the sender into that font. The
  // message is refused in a window that has no parent window.
  FontMessage HandleFontMessage(SCLControlMsg& message);

 private:
  SCLControl* control_ = nullptr;
  SCLWString title_;
  SCLWString text_;
  std::shared_ptr<SCLFont> font_;
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 1;
  bool enabled_ = true;
  bool selected_ = false;
  bool pressed_ = false;
  platform::EventHandlerRef event_handler_ = nullptr;
};
