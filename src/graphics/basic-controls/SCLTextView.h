#pragma once

#include <memory>

#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLView.h"
#include "platform/text/TextEngine.h"

// Styled Unicode text on many lines, in a frame with a scroll bar. An object of the text engine
// does the editing; the view adds the editing commands, the font command, the focus and storage.
//
// Offsets count UTF-16 units. (0, kEnd) is the whole text and (kSelection, kSelection) the
// selection. A view that moves to another window keeps its text, but not its styles or selection.
class SCLTextView : public SCLView {
  SCL_CLASS(SCLTextView, SCLView);

 public:
  static constexpr int32_t kEnd = platform::kTXNEndOffset;
  static constexpr int32_t kSelection = platform::kTXNUseCurrentSelection;

  SCLTextView() = default;

  void InitWithFrame(const SCLRect& frame) override;
  void Finalize() override;
  // The text is stored without styles and in 8 bits, which loses what Mac Roman lacks.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Null between Read and AfterRead.
  virtual platform::TXNObject GetTXNObject() const { return text_object_.get(); }

  // Text. The stream arguments are not looked at.

  virtual SCLWString GetData(int32_t start, int32_t end) const;
  virtual SCLWString GetDataInRange(int32_t /*unused*/, int32_t start, int32_t end) const {
    return GetData(start, end);
  }
  virtual SCLWString GetAllText() const { return GetData(0, kEnd); }
  SCLWString GetSelectedText() const { return GetData(kSelection, kSelection); }
  virtual int32_t GetTextLength() const;

  virtual void SetData(const SCLWString& text, int32_t start, int32_t end);
  virtual void SetDataWithStream(const SCLWString& text, SCLObjStream& /*stream*/, int32_t start,
                                 int32_t end) {
    SetData(text, start, end);
  }
  virtual void SetText(const SCLWString& text) { SetData(text, 0, kEnd); }
  virtual void SetWideText(const SCLWString& text) { SetData(text, 0, kEnd); }
  virtual void SetTextWithStream(const SCLWString& text, SCLObjStream& stream) {
    SetDataWithStream(text, stream, 0, kEnd);
  }
  virtual void AppendText(const SCLWString& text) { SetData(text, kEnd, kEnd); }
  // Deletes the selection.
  virtual void Clear();

  // The same with 8-bit text. Inserting replaces the selection.
  virtual void SetTextString(const SCLString& text) { SetWideText(SCLWString(text)); }
  virtual void AppendTextString(const SCLString& text) { AppendText(SCLWString(text)); }
  virtual void SetTextBytes(const char* bytes, int32_t length);
  virtual void SetTextBytesWithStream(const char* bytes, int32_t length);
  virtual void InsertTextBytes(const char* bytes, int32_t length);
  virtual void InsertTextBytesWithStream(const char* bytes, int32_t length);

  // The selection

  virtual void SetSelection(int32_t start, int32_t end);
  virtual platform::TXNRange GetSelection() const;
  virtual void ShowSelection();

  // Styles

  // Applies whichever of the two is not null.
  virtual void SetTypeAttributes(const SCLFont* font, const platform::RGBColor* color,
                                 int32_t start, int32_t end);
  virtual void SetATSUIStyle(const platform::FontSpec& style, int32_t start, int32_t end);
  virtual int32_t CountStyleRuns() const;
  // Counts from 0. Fills in what is not null, and nothing when there is no such run.
  virtual void GetStyleRun(int32_t index, SCLWString* text, SCLFont* font) const;

  // The font command restyles all of a mono-styled text, and only the selection of another.
  virtual void SetMonoStyled(bool mono_styled) { mono_styled_ = mono_styled; }
  virtual bool IsMonoStyled() const { return mono_styled_; }
  virtual SCLFont* GetFont() const { return font_.get(); }

  void SetBackColor(const platform::RGBColor& color) override;
  // Also colours the selection.
  void SetForeColor(const platform::RGBColor& color) override;

  // Editing and the focus

  // An editable view is made selectable too.
  virtual void SetEditable(bool editable);
  virtual bool IsEditable() const { return editable_; }
  virtual void SetSelectable(bool selectable);
  virtual bool IsSelectable() const { return selectable_; }

  virtual void SetTextFocus(bool focus);
  bool CanTakeKeyFocus() override { return selectable_; }
  void KeyFocusGained() override { SetTextFocus(true); }
  void KeyFocusLost() override { SetTextFocus(false); }
  void ActivateChanged(bool active) override;

  // Hooks

  // After each change to the text, selection, styles or frame that is made through this class.
  // Typing goes past it.
  virtual void TextChanged() {}
  virtual void NotifyTextChanged() { TextChanged(); }
  virtual void DidDraw() {}

  // Place and drawing

  virtual void AdjustTextFrame();
  void ComputeWindowTransform(const SCLCoord* parent_transform) override;
  void ComputeVisibleRegion(const platform::Region* parent_region) override;
  void SetWindow(SCLWindow* window) override;
  void Draw(const SCLRect& area) override;

  // Input

  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  SCLCursor* GetCursorAt(SCLPoint point) override;
  bool DragEnter(SCLDragMessage&) override { return false; }
  bool DragExit(SCLDragMessage&) override { return false; }
  bool DragWithin(SCLDragMessage&) override { return false; }

 private:
  // The scroll bar carries this bit in streams.
  static constexpr uint32_t kFlagTextScrollBar = 0x4;

  static std::unique_ptr<SCLFont> NewDefaultFont();

  void AddScrollBar();
  void ShowScrollBar(bool shown);
  void CreateTextObject();
  void AttachToWindow(bool visible);

  bool CanPerform(OSType command) const;
  void Perform(OSType command);
  bool HandleFontCommand(SCLControlMsg& message);
  void DescribeFont(SCLFont& font) const;

  // A hidden subview that only the stream format needs: the text object has a bar of its own.
  SCLWeakRef<SCLView> scroll_bar_;
  bool has_text_focus_ = false;
  std::unique_ptr<SCLFont> font_ = NewDefaultFont();
  bool mono_styled_ = false;
  bool editable_ = true;
  bool selectable_ = true;
  SCLWString initial_text_;  // From Read until AfterRead.
  platform::OwnedTXNObject text_object_;
};
