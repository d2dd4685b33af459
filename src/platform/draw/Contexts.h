// Antialiased paths and images on a port. A context starts with y growing upwards from the bottom
// of the port's bounds and with the port's own x. It always draws within the port's clip.
#pragma once

#include "platform/Types.h"
#include "platform/draw/Images.h"

namespace platform {

using CGContextRef = struct CGContext*;

struct CGRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend constexpr bool operator==(const CGRect&, const CGRect&) = default;
};

// The caller releases the context. One that outlives its port draws nothing.
[[nodiscard]] CGContextRef CreateCGContextForPort(GrafPtr port);
// Null is allowed.
void CGContextRelease(CGContextRef context);
// Sends what has been drawn to the screen.
void CGContextFlush(CGContextRef context);

void CGContextTranslateCTM(CGContextRef context, float dx, float dy);
void CGContextScaleCTM(CGContextRef context, float sx, float sy);
void CGContextSetLineWidth(CGContextRef context, float width);

void CGContextBeginPath(CGContextRef context);
void CGContextMoveToPoint(CGContextRef context, float x, float y);
void CGContextAddLineToPoint(CGContextRef context, float x, float y);
void CGContextAddCurveToPoint(CGContextRef context, float x1, float y1, float x2, float y2, float x,
                              float y);
// The box around the path, without the line's width.
CGRect CGContextGetPathBoundingBox(CGContextRef context);
// Strokes the path in black and empties it.
void CGContextStrokePath(CGContextRef context);

// Makes every pixel that the rectangle touches transparent, or white where the port has no alpha.
void CGContextClearRect(CGContextRef context, const CGRect& rect);
// Draws an image upright on the nearest whole pixels. Null draws nothing.
void CGContextDrawImage(CGContextRef context, const CGRect& rect, const CGImage* image);

}  // namespace platform
