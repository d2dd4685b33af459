#pragma once

#include <memory>

#include "graphics/basic-controls/SCLControl.h"
#include "platform/text/TextEngine.h"

class SCLEditUnicodeTextCell;

// The occasions on which an SCLEditUnicodeText sends a command. That of the first is the control's
// own; Return counts on a single line only.
enum class SCLEditEvent { kFocusLost, kReturn, kEnter, kTextChanged };

// Editable text in the toolbox's own control, on many lines unless it is told otherwise. The text
// is the control's title.
class SCLEditUnicodeText : public SCLControl {
  SCL_CLASS(SCLEditUnicodeText, SCLControl);

 public:
  std::unique_ptr<SCLCell> CreateCell() override;

  void SetMultiLine(bool multi_line);
  void SetFont(const SCLFont& font) override;
  // 0 and kCommandNull stand for none.
  void SetEventCommand(SCLEditEvent event, OSType command);
  OSType GetEventCommand(SCLEditEvent event) const;
  void SetSelection(platform::TXNRange range);
  platform::TXNRange GetSelection() const;

  bool HandleControlEvent(SCLCarbonEvent& event) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;

 private:
  SCLEditUnicodeTextCell& GetEditCell() const;
  void TakeFocusForClick();
};
