// The class library's float geometry, and its conversions to and from pixels.
#pragma once

#include "platform/Types.h"

struct SCLPoint {
  float x = 0;
  float y = 0;

  friend constexpr bool operator==(const SCLPoint&, const SCLPoint&) = default;
  friend constexpr SCLPoint operator+(SCLPoint a, SCLPoint b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr SCLPoint operator-(SCLPoint a, SCLPoint b) { return {a.x - b.x, a.y - b.y}; }
};

struct SCLSize {
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(const SCLSize&, const SCLSize&) = default;
};

struct SCLRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  constexpr SCLPoint Origin() const { return {x, y}; }
  constexpr SCLSize Size() const { return {width, height}; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

  // Each edge is truncated toward zero.
  platform::Rect ToQDRect() const;

  friend constexpr bool operator==(const SCLRect&, const SCLRect&) = default;
};

// Conversions to pixels truncate toward zero.
platform::Point SCLPointToQDPoint(SCLPoint point);
// The width as h and the height as v, as the toolbox gives sizes.
platform::Point SCLSizeToQDPoint(SCLSize size);
platform::Rect SCLRectToQDRect(const SCLRect& rect);
SCLPoint QDPointToSCLPoint(platform::Point point);
SCLRect QDRectToSCLRect(const platform::Rect& rect);

// The left and top edges are inside; the right and bottom edges are not.
bool SCLPointInRect(SCLPoint point, const SCLRect& rect);

// The rectangle that has the two points as opposite corners.
SCLRect SCLRectFromPoints(SCLPoint a, SCLPoint b);

// The smallest rectangle that contains both.
SCLRect SCLUnionRect(const SCLRect& a, const SCLRect& b);

// Answers whether the two overlap. `overlap` is set either way, and may get a negative size.
bool SCLSectRect(const SCLRect& a, const SCLRect& b, SCLRect& overlap);
bool SCLRectsIntersect(const SCLRect& a, const SCLRect& b);

// Moves the edges inward; negative amounts move them outward.
void SCLInsetRect(SCLRect& rect, float dx, float dy);
// A copy with every edge moved in by the amount.
SCLRect SCLInsetRectBy(SCLRect rect, float amount);
