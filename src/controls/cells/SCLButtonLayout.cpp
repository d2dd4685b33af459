/*
 * Works out by plain arithmetic where a button's icon and text go, and keeps no state. Both
 * layouts take centred positions from SCLCenterIn, and the placement then decides which axis
 * departs from the centre. A placement outside the four sides centres both pieces, one over the
 * other.
 */
#include "controls/cells/SCLButtonLayout.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Justification;

// Between the icon and the text.
constexpr float kEdgeGap = 4;
constexpr float kTogetherGap = 3;

}  // namespace

SCLPoint SCLCenterIn(const SCLRect& bounds, SCLSize size) {
  // Something larger than the bounds hangs over equally on both sides: a width of 20 in bounds of
  // 10 starts 5 to the left.
  return {bounds.x + (bounds.width - size.width) / 2, bounds.y + (bounds.height - size.height) / 2};
}

SCLButtonLayout SCLLayOutAtEdge(const SCLRect& bounds, SCLSize icon, float text_height,
                                SCLTextPlacement placement) {
  const SCLPoint middle = SCLCenterIn(bounds, icon);
  // Only y is used here, so the width may be zero.
  const float line_y = SCLCenterIn(bounds, {0, text_height}).y;
  const float width_beside = bounds.width - icon.width - kEdgeGap;
  // Half the text height is cut to a whole number. An icon 32 high with text 15 high gives a band
  // of 32 + 7 = 39.
  const float icon_band = icon.height + std::trunc(text_height / 2);
  switch (placement) {
    case SCLTextPlacement::kLeft:
      return {{bounds.Right() - icon.width, middle.y},
              {bounds.x, line_y, width_beside, text_height},
              Justification::kFlushRight};
    case SCLTextPlacement::kRight:
      return {{bounds.x, middle.y},
              {bounds.x + icon.width + kEdgeGap, line_y, width_beside, text_height},
              Justification::kFlushLeft};
    case SCLTextPlacement::kBelow:
      return {{middle.x, bounds.y},
              {bounds.x, bounds.y + icon_band, bounds.width, bounds.height - icon_band},
              Justification::kCenter};
    case SCLTextPlacement::kAbove:
      return {{middle.x, bounds.Bottom() - icon.height},
              {bounds.x, bounds.y, bounds.width, bounds.height - icon_band},
              Justification::kCenter};
    default:
      return {middle, {bounds.x, line_y, bounds.width, text_height}, Justification::kCenter};
  }
}

SCLButtonLayout SCLLayOutTogether(const SCLRect& bounds, SCLSize icon, SCLSize text,
                                  SCLTextPlacement placement) {
  const bool in_a_row =
      placement == SCLTextPlacement::kLeft || placement == SCLTextPlacement::kRight;
  // Only a row makes the icon take width from the text. In bounds 100 wide, an icon of 16 leaves
  // the text at most 81.
  text.width = std::min(text.width, bounds.width - (in_a_row ? icon.width + kTogetherGap : 0));
  // The sizes are added on both axes, but a row reads only pair.x and a stack only pair.y. With
  // widths 41 and 16 in bounds of 100, the pair is 60 wide and starts at 20.
  const SCLPoint pair = SCLCenterIn(
      bounds, {text.width + kTogetherGap + icon.width, text.height + kTogetherGap + icon.height});
  const SCLPoint text_middle = SCLCenterIn(bounds, text);

  SCLButtonLayout layout = {SCLCenterIn(bounds, icon),
                            {text_middle.x, text_middle.y, text.width, text.height}};
  switch (placement) {
    case SCLTextPlacement::kLeft:
      // The text has to move first, because the icon is placed from its right edge.
      layout.text.x = pair.x;
      layout.icon.x = layout.text.Right() + kTogetherGap;
      layout.justification = Justification::kFlushRight;
      break;
    case SCLTextPlacement::kRight:
      layout.icon.x = pair.x;
      layout.text.x = pair.x + icon.width + kTogetherGap;
      break;
    case SCLTextPlacement::kBelow:
      layout.icon.y = pair.y;
      layout.text.y = pair.y + icon.height + kTogetherGap;
      break;
    case SCLTextPlacement::kAbove:
      layout.text.y = pair.y;
      layout.icon.y = layout.text.Bottom() + kTogetherGap;
      break;
    default:
      break;
  }
  return layout;
}
