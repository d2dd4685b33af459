#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "controls/cells/SCLCell.h"
#include "platform/text/TextEngine.h"

// The occasions on which a text field sends a command. For the first three it sends its own command
// unless another is set; for the last two, none.
enum class SCLFieldEvent { kReturn, kEnter, kTab, kFocusLost, kTextChanged };

// What a field leaves with the application as its undo action.
inline constexpr OSType kCommandUndoTyping = FourCC("UNTY");
inline constexpr OSType kCommandRedoTyping = FourCC("RETY");
inline constexpr OSType kCommandReleaseTyping = FourCC("CLTY");

// One line of editable text in a frame. An object of the text engine does the editing; the title
// catches up with it when it is asked for.
class SCLTextFieldCell : public SCLCell {
  SCL_CLASS(SCLTextFieldCell, SCLCell);

 public:
  // Whether the text is a number or the beginning of one, after any white space.
  static bool IsFloatString(std::string_view text);
  static bool IsIntegerString(std::string_view text);

  using SCLCell::Init;
  void Init(SCLControl* control) override;
  void InitWithText(const SCLWString& text, SCLControl* control);
  void InitWithText(const SCLString& text, SCLControl* control);
  void Finalize() override;
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Text and numbers. The setters show the new text at once.

  using SCLCell::SetTitle;
  // A text that differs puts the caret at the start.
  void SetTitle(const SCLWString& title) override;
  SCLWString GetTitle() override;
  void SetFloatValue(float value) override;
  float GetFloatValue() override;
  void SetLongValue(int32_t value) override;
  int32_t GetLongValue() override;
  bool IsFloatText() { return IsFloatString(GetTitleString()); }
  bool IsIntegerText() { return IsIntegerString(GetTitleString()); }

  // Editing

  platform::TXNObject GetTXNObject() const { return text_object_.get(); }
  void SetTXNObject(platform::OwnedTXNObject object);

  platform::TXNRange GetSelection() const;
  void SetSelection(platform::TXNRange range);
  // Acts only while an input method is composing text, which this confirms.
  void SelectAll();
  bool IsInlineInputPending() const;

  // A password shows as bullets, and leaves the field only through the title.
  void SetPasswordEcho(bool echo);
  bool IsPasswordEcho() const { return password_echo_; }

  // 0 stands for none.
  void SetEventCommand(OSType command, SCLFieldEvent event);
  OSType GetEventCommand(SCLFieldEvent event) const;

  // A stored flag for the cell's owner.
  void SetAuxFlag(bool flag) { aux_flag_ = flag; }
  bool GetAuxFlag() const { return aux_flag_; }

  // Appearance

  void SetEnabled(bool enabled) override;
  void SetFont(std::shared_ptr<SCLFont> font) override;
  void SetTextBackColor(const platform::RGBColor& color);
  // Null stands for the control's colour. A disabled cell's text is grey.
  void SetTextColor(const platform::RGBColor* color);
  // Gives the text the cell's font and the control's colour.
  void UpdateTextStyle();

  void SetWindow(SCLWindow* window) override;
  void PlaceChanged(const SCLRect& bounds) override;
  void Draw(const SCLRect& bounds) override;

  // Input

  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  SCLCursor* GetCursorAt() override;

  bool CanTakeKeyFocus() override { return IsEnabled(); }
  void KeyFocusGained() override;
  void KeyFocusLost() override;
  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

  bool CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) override;
  bool DragEnter(SCLDragMessage& drag) override;
  bool DragExit(SCLDragMessage& drag) override;
  bool DragWithin(SCLDragMessage&) override { return true; }
  bool Drop(SCLDragMessage& drag) override;

 private:
  static constexpr size_t kEventCount = 5;

  void CreateTextObject();
  void AdoptTextObject(platform::OwnedTXNObject object);
  void AttachTextObject();
  void PushText();
  void PullText();

  bool ShowsFocusRing() const;
  void EraseFocusRing();
  void DrawFrame(const SCLRect& bounds);
  void StopEditing();

  // The target may delete the control, and the cell with it.
  void Commit(SCLFieldEvent event);
  void SendEventCommand(SCLFieldEvent event);
  void UserTyped();
  void TextEdited();

  void RegisterUndo(const SCLWString& name);
  void ForgetUndo();
  bool HandleShortcut(char character);
  bool HandleEditCommand(SCLControlMsg& message);
  bool CanPerform(OSType command) const;
  void Perform(OSType command);
  void PrepareContextMenu();
  bool TakeValue(SCLControlMsg& message);

  platform::OwnedTXNObject text_object_;
  platform::FontSpec shown_font_;
  std::array<OSType, kEventCount> commands_ = {};
  int32_t reserved_value_ = 0;  // Only stored.
  bool editing_ = false;
  bool text_changed_ = false;  // The text object is ahead of the title.
  bool aux_flag_ = false;
  bool password_echo_ = false;
  bool typing_undo_registered_ = false;
};
