#pragma once

#include <cstdint>
#include <memory>

#include "controls/cells/SCLTextFieldCell.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/text/TextEngine.h"

// One line of editable text, which is the control's title.
class SCLTextField : public SCLControl {
  SCL_CLASS(SCLTextField, SCLControl);

 public:
  void InitWithFrame(const SCLRect& frame) override;
  virtual void InitWithText(const SCLRect& frame, const SCLWString& text);
  // The text is in the application's encoding.
  void InitWithText(const SCLRect& frame, const SCLString& text);
  void InitWithText(const SCLRect& frame, const char* text);
  void InitWithNumber(const SCLRect& frame, float number);
  void InitWithNumber(const SCLRect& frame, int32_t number);
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;

  // Text and numbers

  void SetTitle(const SCLWString& title) override;
  void SetTitleString(const SCLString& title) override;
  void SetFloatValue(float value) override;
  void SetLongValue(int32_t value) override;
  // These parse the text. In a visible window they also rewrite it as the number that they answer.
  float GetFloatValue() override;
  int32_t GetLongValue() override;

  bool IsEmpty();
  // Whether the text is a number, or the beginning of one.
  bool IsFloatText();
  bool IsIntegerText();
  // The text in the application's encoding, with full-width forms folded to ASCII.
  SCLString GetNarrowText();
  // Folds the full-width forms in a text of a double-byte script to ASCII.
  static SCLString TransliterateInput(int16_t script, const SCLString& input);

  // Editing

  void SetSelection(platform::TXNRange range);
  platform::TXNRange GetSelection() const;
  // Acts only while an input method is composing text, which this confirms.
  void SelectAll();
  void SetPasswordEcho(bool echo);
  void SetEventCommand(OSType command, SCLFieldEvent event);
  platform::TXNObject GetTXNObject() const;

  // A stored flag for the field's owner.
  bool GetAuxFlag() const;
  void SetAuxFlag(bool flag);

  void SetBackColor(const platform::RGBColor& color) override;
  void SetForeColor(const platform::RGBColor& color) override;

  SCLTextFieldCell& GetFieldCell() const;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;

 private:
  void ShowAsRead(const SCLString& number);
};
