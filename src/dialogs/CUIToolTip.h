// The help tag that the places bar and the project browser show at the mouse.
#pragma once

#include <cstdint>

#include "foundation/text/SCLWString.h"

class CUIToolTip {
 public:
  explicit CUIToolTip(int32_t owner_value) : owner_value_(owner_value) {}
  CUIToolTip(const CUIToolTip&) = delete;
  CUIToolTip& operator=(const CUIToolTip&) = delete;
  virtual ~CUIToolTip() = default;

  // Shows the text in a tag below the mouse, in place of any other tag. The tag goes when the mouse
  // leaves the 16-point square at it, or with a click or a key.
  virtual void Show(const SCLWString& text);
  // Leaves the tag up: it goes by itself. Its owners delete the tooltip when they are done with it.
  virtual void Hide() {}

 private:
  [[maybe_unused]] int32_t owner_value_;  // Whatever the owner gave; nothing here reads it.
};
