#pragma once

#include "client/core/QStatus.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLFont.h"

class SCLIcon;

// A row of the multi-status list: an icon, the item's name in bold, and below it what went wrong.
class CUIMultiStatusItem {
 public:
  // The icon is borrowed, and may be null.
  CUIMultiStatusItem(SCLIcon* icon, const ostrel::q::QStatus& status);

  // Puts the row at `top` and answers its height. The name is cut to one line; the detail wraps.
  float LayoutForWidth(float top, float width);
  void Draw() const;

  const SCLRect& GetFrame() const { return frame_; }
  SCLIcon* GetIcon() const { return icon_; }
  const SCLWString& GetTitle() const { return title_; }
  const SCLWString& GetDetail() const { return detail_; }

 private:
  SCLIcon* icon_;
  SCLWString title_;
  SCLWString detail_;
  SCLFont title_font_;
  SCLFont detail_font_;
  SCLRect frame_;
  SCLRect title_rect_;
  SCLRect detail_rect_;
};
