#pragma once

#include "controls/cells/SCLButtonCell.h"

// The cell of an SCLButtonPopup, which has the menu and the width of the arrow strip.
class SCLButtonPopupCell : public SCLButtonCell {
  SCL_CLASS(SCLButtonPopupCell, SCLButtonCell);

 public:
  // Whether a press there pops up the menu, and so sends no command.
  virtual bool IsInMenuArea(SCLPoint point, const SCLRect& bounds) const;

  void Draw(const SCLRect& bounds) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event, const SCLRect& bounds) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event, const SCLRect& bounds) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous, SCLEventMessage& event,
                   const SCLRect& bounds) override;

 private:
  float GetArrowWidth() const;
  void DrawArrow(const SCLRect& strip);
  void PopUpMenu(const SCLRect& bounds);

  // Decided at the press, since the chosen item may give the button a target.
  bool press_is_for_menu_ = false;
};
