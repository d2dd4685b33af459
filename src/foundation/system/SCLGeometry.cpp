#include "foundation/system/SCLGeometry.h"

#include <algorithm>
#include <cmath>

platform::Rect SCLRect::ToQDRect() const {
  return platform::MakeRect(Truncate(x), Truncate(y), Truncate(Right()), Truncate(Bottom()));
}

platform::Point SCLPointToQDPoint(SCLPoint point) {
  return platform::MakePoint(Truncate(point.x), Truncate(point.y));
}

platform::Point SCLSizeToQDPoint(SCLSize size) {
  return SCLPointToQDPoint({size.width, size.height});
}

platform::Rect SCLRectToQDRect(const SCLRect& rect) { return rect.ToQDRect(); }

SCLPoint QDPointToSCLPoint(platform::Point point) {
  return {static_cast<float>(point.h), static_cast<float>(point.v)};
}

SCLRect QDRectToSCLRect(const platform::Rect& rect) {
  return {static_cast<float>(rect.left), static_cast<float>(rect.top),
          static_cast<float>(rect.Width()), static_cast<float>(rect.Height())};
}

bool SCLPointInRect(SCLPoint point, const SCLRect& rect) {
  return point.x >= rect.x && point.y >= rect.y && point.x < rect.Right() &&
         point.y < rect.Bottom();
}

SCLRect SCLRectFromPoints(SCLPoint a, SCLPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

SCLRect SCLUnionRect(const SCLRect& a, const SCLRect& b) {
  const float x = std::min(a.x, b.x);
  const float y = std::min(a.y, b.y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

bool SCLSectRect(const SCLRect& a, const SCLRect& b, SCLRect& overlap) {
  const float x = std::max(a.x, b.x);
  const float y = std::max(a.y, b.y);
  overlap = {x, y, std::min(a.Right(), b.Right()) - x, std::min(a.Bottom(), b.Bottom()) - y};
  return !overlap.IsEmpty();
}

bool SCLRectsIntersect(const SCLRect& a, const SCLRect& b) {
  SCLRect overlap;
  return SCLSectRect(a, b, overlap);
}

void SCLInsetRect(SCLRect& rect, float dx, float dy) {
  rect = {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

SCLRect SCLInsetRectBy(SCLRect rect, float amount) {
  SCLInsetRect(rect, amount, amount);
  return rect;
}
