#pragma once

#include <memory>

#include "controls/cells/SCLCell.h"
#include "graphics/basic-controls/SCLEditUnicodeText.h"

// Editable text that is the toolbox's own control. Unlike other cells' controls, this one stays in
// its owner's window.
class SCLEditUnicodeTextCell : public SCLCell {
  SCL_CLASS(SCLEditUnicodeTextCell, SCLCell);

 public:
  using SCLCell::Init;
  void Init(SCLControl* control) override;
  void Finalize() override;
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  using SCLCell::SetTitle;
  // Puts the caret at the start.
  void SetTitle(const SCLWString& title) override;
  SCLWString GetTitle() override;
  void SetFont(std::shared_ptr<SCLFont> font) override;
  void SetEnabled(bool enabled) override;

  void SetMultiLine(bool multi_line);
  bool IsMultiLine() const { return multi_line_; }
  void SetSelection(platform::TXNRange range);
  platform::TXNRange GetSelection();
  void SetEventCommand(SCLEditEvent event, OSType command);
  OSType GetEventCommand(SCLEditEvent event) const;

  platform::ControlRef GetControlRef() override { return OwnControlOrNull(edit_control_); }
  void SetWindow(SCLWindow* window) override;
  void PlaceChanged(const SCLRect& bounds) override;
  void Draw(const SCLRect& bounds) override;

  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  bool CanTakeKeyFocus() override { return IsEnabled(); }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

 private:
  void CreateControl();
  // Answers whether there was a command to send. Its target may delete the cell.
  bool Send(OSType command);
  bool PerformSystemCommand(OSType system_command);

  platform::ControlRef edit_control_ = nullptr;
  OSType return_command_ = kCommandNull;
  OSType enter_command_ = kCommandNull;
  OSType text_changed_command_ = kCommandNull;
  bool multi_line_ = true;
  bool swallows_tab_ = false;
  bool is_performing_ = false;
};
