#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/text/SCLString.h"
#include "graphics/views/SCLView.h"

class SCLCell;
class SCLFont;

// The base of buttons, labels, fields, popups and sliders: a view that owns one cell. The cell has
// the state and does the drawing and tracking; the control ties it to the program, by sending a
// command to a target when it is used.
//
// A control that wants idle time keeps asking its target whether the command is available, and
// enables or disables itself to match.
class SCLControl : public SCLView {
  SCL_CLASS(SCLControl, SCLView);

 public:
  using CommitHook = std::function<void(SCLControl&)>;

  SCLControl();

  void InitWithFrame(const SCLRect& frame) override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // A new, initialised cell of the control's kind.
  virtual std::unique_ptr<SCLCell> CreateCell();
  // Never null once the control is initialised or read.
  SCLCell* GetCell() const { return cell_.get(); }
  // Takes over a cell of another kind than CreateCell makes, in place of the present one.
  void SetCell(std::unique_ptr<SCLCell> cell);

  // Target and command. The target is borrowed, and may be null or kRoutedTarget.

  virtual void SetTarget(SCLMessageHandler* target) { target_ = target; }
  SCLMessageHandler* GetTarget() const { return target_.get(); }
  virtual void SetCommand(OSType command) { command_ = command; }
  OSType GetCommand() const { return command_; }

  // These answer whether the command was handled. Its handler may delete the control.
  virtual bool SendCommand();
  // Sends another command than the control's own, unless the application is quitting.
  virtual bool SendCommandWithValue(OSType command);
  // Asks the target whether the command is available.
  virtual bool QueryCommandStatus();
  virtual std::unique_ptr<SCLControlMsg> CreateControlMessage();

  // Editable text calls the hook, if there is one, before it reports the end of an edit.
  const CommitHook& GetCommitHook() const { return commit_hook_; }
  void SetCommitHook(CommitHook hook) { commit_hook_ = std::move(hook); }

  // Value and texts. These setters redraw the control.

  virtual void SetFloatValue(float value);
  virtual float GetFloatValue();
  virtual void SetLongValue(int32_t value);
  virtual int32_t GetLongValue();
  // Editable fields show the title; labels and buttons show the text.
  virtual void SetTitle(const SCLWString& title);
  virtual SCLWString GetTitle();
  virtual void SetText(const SCLWString& text);
  virtual SCLWString GetText();
  // The same in the application's 8-bit encoding.
  virtual void SetTitleString(const SCLString& title);
  virtual SCLString GetTitleString();
  virtual SCLString GetStringValue() { return GetTitleString(); }
  virtual void SetTextString(const SCLString& text);
  virtual SCLString GetTextString();

  // Disabling takes the key focus away from the control.
  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const override;

  // These setters do not redraw.

  virtual void SetRange(float minimum, float maximum);
  void GetRange(float& minimum, float& maximum) const;
  SCLFont GetFont() const;
  virtual void SetFont(const SCLFont& font);
  virtual void SetSelected(bool selected);
  bool IsSelected() const;
  virtual void SetPressed(bool pressed);
  bool IsPressed() const;

  // Idle time

  virtual void SetWantsIdle(bool wants_idle);
  bool WantsIdle() const { return wants_idle_; }
  // Follows the availability of the command, and answers whether that changed the control. No
  // command is available in an inactive document window or behind a modal one.
  virtual bool Idle();
  // Serves the controls that want it and are in a visible window. Every event loop calls this.
  static void IdleAll();
  static SCLListOf<SCLControl>& GetIdleList();
  // Part of the application's end.
  static void DeleteIdleList();

  // Draws the cell at once, over what is there.
  virtual void DrawNow();
  // Has the parent draw what lies under a control that is marked not to erase, and answers whether
  // the control is such a one. Only while the control draws.
  bool DrawParentBackground();

  // What goes to the cell

  void SetWindow(SCLWindow* window) override;
  void ComputeVisibleRegion(const platform::Region* parent_region) override;
  void Draw(const SCLRect& area) override;
  bool GetPreferredSize(SCLSize& size) override;
  void ActivateChanged(bool active) override;

  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;
  bool MouseEntered() override;
  bool MouseExited() override;
  SCLCursor* GetCursorAt(SCLPoint point) override;

  bool CanTakeKeyFocus() override;
  bool TakesFocusOnClick() override;
  // The control is its window's key focus.
  bool HasKeyFocus() const;
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleKey(SCLEventMessage& event) override;
  bool HandleNullEvent(SCLEventMessage& event) override;
  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;
  bool HandleControlEvent(SCLCarbonEvent& event) override;

  bool CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) override;
  bool DragEnter(SCLDragMessage& drag) override;
  bool DragExit(SCLDragMessage& drag) override;
  bool DragWithin(SCLDragMessage& drag) override;
  bool Drop(SCLDragMessage& drag) override;

  // Scripting

  bool GetScriptProperty(OSType property, SCLASMessage& message) override;
  bool SetScriptProperty(OSType property, SCLASMessage& message) override;

 protected:
  // Older streams hold no usable accepts-mouse flag.
  static constexpr uint32_t kFirstVersionWithMouseFlag = 8;

  // Reads the stored cell. A control that needs a certain kind of cell reads it as that kind; when
  // damaged data gives none, the control gets a new one from CreateCell.
  virtual std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream);

 private:
  bool IsCommandAvailable();

  std::unique_ptr<SCLCell> cell_;
  SCLWeakRef<SCLMessageHandler> target_;
  OSType command_ = kCommandNull;
  CommitHook commit_hook_;
  bool wants_idle_ = false;
  bool drag_held_by_cell_ = false;
};
