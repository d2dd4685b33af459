#pragma once

#include "foundation/object/SCLMessageHandler.h"
#include "graphics/basic-controls/SCLTextView.h"

// Sent to the target when Return or Enter is typed without Command.
inline constexpr OSType kCommandTextReturn = FourCC("rtrn");
// Sent to the target whenever a key is released, so that it can follow the text.
inline constexpr OSType kCommandTextKeyUp = FourCC("text");
// The text view takes it and does nothing with it.
inline constexpr OSType kCommandTextViewIgnored = FourCC("WWWW");

// A text view of many lines whose target ends its window on Return, as a one-line field would,
// and follows each key. A paste keeps the first 2048 characters.
class CUITextView : public SCLTextView {
  SCL_CLASS(CUITextView, SCLTextView);

 public:
  static constexpr int32_t kMostPastedLength = 2048;

  void Read(SCLObjStream& stream) override;

  // The view whose text a long paste is cut from; this one when none is given.
  void SetTextSource(SCLTextView* source) { text_source_ = source; }
  void SetTarget(SCLMessageHandler* target) { target_ = target; }

  bool HandleControlMessage(SCLControlMsg& message) override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool HandleKeyboardEvent(SCLCarbonEvent& event) override;
  bool HandleTextInputEvent(SCLCarbonEvent& event) override;

 private:
  SCLWeakRef<SCLTextView> text_source_;
  SCLWeakRef<SCLMessageHandler> target_;
};
