#pragma once

#include <cstdint>
#include <memory>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"

class SCLEditUnicodeText;
class SCLFont;
class SCLView;
class SCLWindow;

// The target is asked, and then told, with this: may the changed text be committed, and commit
// it. It reads the text with GetText, and answers handled when it took it.
inline constexpr OSType kCommandChangeName = FourCC("CHNM");
// What the edit field sends: the text changed, and the field's own command, Return or Enter.
inline constexpr OSType kCommandInPlaceTextChanged = FourCC("IPLV");
inline constexpr OSType kCommandInPlaceEditEnd = FourCC("IPEX");

// How EditText runs an edit.
struct SCLInPlaceEditOptions {
  uint32_t value = 0;  // Its low byte is the edit's option byte.
  bool picture_mode = false;
  bool fit = false;       // The field fits the text and grows with it, up to twice the width.
  int16_t alignment = 0;  // Left alignment selects the name before its extension.
  SCLMessageHandler* target = nullptr;
};

// Edits one line of text in place, over the place where it is drawn: a browser item's name when
// the user renames it.
//
// It puts a temporary edit field over the text and runs its own event loop until Return, Enter,
// Escape, Command-period, Command-Z, an undo command or a click outside ends the edit. Then it asks
// its target with kCommandChangeName whether to take the text. While it runs it sees the field's
// and the window's messages first, and keeps the window from closing.
//
//   SCLInPlaceEdit edit;
//   edit.Init(&view, view.GetFont(), true, 0, row);
//   edit.Run(name, rect, width, 0, width, height, true, false, true, 32767);
class SCLInPlaceEdit : public SCLMessageHandler {
  SCL_CLASS(SCLInPlaceEdit, SCLMessageHandler);

 public:
  // The inset of the field around the text, and how much wider than the text it starts.
  static constexpr float kFieldInsetX = 4;
  static constexpr float kFieldInsetY = 5;
  static constexpr float kFieldPadding = 8;
  static constexpr float kFitSlack = 10;
  static constexpr int32_t kMaxLength = 32767;

  SCLInPlaceEdit();

  using SCLMessageHandler::Init;
  // Without a target the host view gets kCommandChangeName. The font is copied.
  virtual void Init(SCLView* host_view, const SCLFont* font, bool auto_grow, uint8_t option,
                    SCLMessageHandler* target);
  void Finalize() override;

  void SetSelectNamePart(bool select) { select_name_part_ = select; }
  bool SelectsNamePart() const { return select_name_part_; }
  virtual bool IsAutoGrow() const { return auto_grow_; }
  virtual void SetAutoGrow(bool auto_grow) { auto_grow_ = auto_grow; }
  uint8_t GetOption() const { return option_; }

  // Returns when the edit is over; GetText then has the result. Only the text, the rectangle, the
  // width and the fit flag shape the edit.
  void Run(const SCLWString& text, const SCLRect& text_rect, int32_t width, int32_t min_width,
           int32_t max_width, int32_t height, bool fit_to_text, bool picture_mode, bool flag,
           int32_t max_length);
  SCLWString GetText() const { return current_text_; }

  // Edits the text in place and answers whether it changed.
  static bool EditText(SCLWString& text, const SCLRect& rect, SCLView* host_view,
                       const SCLFont* font, const SCLInPlaceEditOptions& options);

  // The part of `text` that differs from `other`: a start and a count of units, and the units.
  // Answers whether that part is not empty.
  virtual bool GetChangedPart(const SCLWString& text, const SCLWString& other, SCLWString& part,
                              int32_t& start, int32_t& count) const;

  bool HandleCommand(SCLControlMsg& message) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

  // Whether an edit's loop runs. One flag serves all edits: what ends one loop ends every one.
  static bool IsRunning();

  SCLEditUnicodeText* GetField() const { return field_; }

 private:
  void RunEventLoop();
  bool Commit();
  void SelectInitialText();
  void AutoGrow();
  void Cancel();
  void EndLoop();
  bool HandleDelegated(SCLControlMsg& delegated);
  bool HandleRawKey(SCLCarbonEvent& event);
  bool HandleUnicodeKey(SCLCarbonEvent& event);
  void TakeFieldText();
  void Finish(SCLMessageHandler* focus_holder);

  SCLMessageHandler* target_ = nullptr;
  bool auto_grow_ = false;
  SCLWString current_text_;
  SCLEditUnicodeText* field_ = nullptr;  // In the host view while the edit runs.
  SCLView* host_view_ = nullptr;
  std::unique_ptr<SCLFont> font_;
  SCLWString starting_text_;
  int32_t max_width_ = 0;
  bool select_name_part_ = false;
  uint8_t option_ = 0;
  SCLWindow* window_ = nullptr;
};
