#pragma once

#include "controls/cells/SCLCell.h"
#include "graphics/basic-controls/SCLTextLayout.h"

// The cell of a label. It draws its text wrapped or truncated, dimmed when it is disabled or its
// window is inactive, and on the highlight when it is selected. As the target of another control,
// with kCommandTakeFloatValue or kCommandTakeLongValue, it shows that control's value.
class SCLTextCell : public SCLCell {
  SCL_CLASS(SCLTextCell, SCLCell);

 public:
  virtual void InitWithText(const SCLWString& text, SCLControl* control);
  void InitWithText(const SCLString& text, SCLControl* control);
  std::unique_ptr<SCLObject> Clone() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  void SetWraps(bool wraps) { truncation_ = wraps ? SCLTruncation::kNone : SCLTruncation::kEnd; }
  bool Wraps() const { return truncation_ == SCLTruncation::kNone; }
  void SetTruncation(SCLTruncation truncation) { truncation_ = truncation; }
  SCLTruncation GetTruncation() const { return truncation_; }
  void SetAlignment(SCLAlignment alignment) { alignment_ = alignment; }
  SCLAlignment GetAlignment() const { return alignment_; }

  SCLSize GetMinimumSize() override;
  // Only a text of one line, with no room for a second, has a best size.
  bool GetBestSize(SCLSize& size) override;
  void Draw(const SCLRect& bounds) override;
  bool HandleControlMessage(SCLControlMsg& message) override;

 private:
  SCLWString GetShownText(float width);
  bool TakeValue(SCLControlMsg& message);

  SCLTruncation truncation_ = SCLTruncation::kNone;
  SCLAlignment alignment_ = SCLAlignment::kLeft;
};
