#pragma once

#include "controls/cells/SCLButton.h"

class SCLMenu;

// An icon button with an arrow strip at its right edge, which pops up a menu. With a target it is a
// split button, whose left part sends its command. Without one, all of it pops up the menu.
class SCLButtonPopup : public SCLButton {
  SCL_CLASS(SCLButtonPopup, SCLButton);

 public:
  static constexpr int32_t kDefaultArrowWidth = 12;

  // The button starts with the library's icons.
  void InitWithFrame(const SCLRect& frame) override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;

  // Borrowed, and may be null. The chosen item sends its own command.
  void SetMenu(SCLMenu* menu);
  SCLMenu* GetMenu() const;
  void SetArrowWidth(int32_t width) { arrow_width_ = width; }
  int32_t GetArrowWidth() const { return arrow_width_; }

 private:
  SCLWeakRef<SCLMenu> menu_;
  int32_t arrow_width_ = kDefaultArrowWidth;
};
