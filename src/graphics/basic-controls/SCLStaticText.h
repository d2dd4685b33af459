#pragma once

#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextLayout.h"

class SCLTextCell;

// A label. It ignores the mouse until it is given a target, and then sends its command on every
// click. One that is marked not to erase shows what its parent draws under it.
class SCLStaticText : public SCLControl {
  SCL_CLASS(SCLStaticText, SCLControl);

 public:
  virtual void InitWithText(const SCLRect& frame, const SCLWString& text);
  // The text is in the application's encoding.
  void InitWithText(const SCLRect& frame, const char* text);
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;

  // These setters do not redraw.
  void SetWraps(bool wraps);
  bool Wraps() const;
  void SetTruncation(SCLTruncation truncation);
  SCLTruncation GetTruncation() const;
  void SetJustification(SCLAlignment alignment);
  SCLAlignment GetJustification() const;
  void SetAlignment(SCLAlignment alignment) { SetJustification(alignment); }

  void SetTarget(SCLMessageHandler* target) override;
  bool IsColumnLabel() const override { return GetJustification() == SCLAlignment::kRight; }
  void Draw(const SCLRect& area) override;
  void DrawNow() override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;

 private:
  SCLTextCell& GetTextCell() const;

  SCLWString initial_text_;
};
