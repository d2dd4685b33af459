#pragma once

#include "controls/cells/SCLButton.h"

// A button that shows as much of its title as fits, cut at the end with an ellipsis, and the whole
// title again once it is wide enough. Its text is always the whole title.
class CUITextButton : public SCLButton {
  SCL_CLASS(CUITextButton, SCLButton);

 public:
  // What the title leaves free of the button's width, for its edges.
  static constexpr int kTitleMargin = 20;

  // The whole title is stored, whatever the button showed last.
  void Write(SCLObjStream& stream) override;
  void AfterRead() override;
  void Draw(const SCLRect& area) override;
  void SetText(const SCLWString& text) override;
  void SetTextString(const SCLString& text) override { SetText(SCLWString(text)); }
  SCLWString GetText() override { return full_title_; }

 private:
  SCLWString full_title_;
};
