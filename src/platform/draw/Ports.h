// Graphics ports: a place to draw, with its coordinates, clip, pen, colours and text state. Calls
// without a port act on the current one, and coordinates are local to it.
#pragma once

#include "platform/Types.h"
#include "platform/draw/Patterns.h"
#include "platform/draw/Regions.h"
#include "platform/text/Fonts.h"

namespace platform {

// How drawn pixels combine with those already there. A pen takes a source mode as the matching
// pattern mode, and a mode that it does not know as a copy.
enum TransferMode : int16_t {
  kSrcCopy = 0,
  kSrcOr = 1,
  kSrcXor = 2,
  kPatCopy = 8,  // set bits take the fore colour, clear ones the back colour
  kPatOr = 9,    // set bits take the fore colour
  kPatXor = 10,  // set bits invert
  kPatBic = 11,  // set bits take the back colour
  kGrayishTextOr = 49,
  kHiliteMode = 50,  // set bits exchange the back colour and the highlight colour
  kDitherCopy = 64,
};

struct PenState {
  Point location;
  Point size = MakePoint(1, 1);
  int16_t mode = kPatCopy;
  Pattern pattern = kBlackPattern;
};

struct TextState {
  int16_t font = 0;
  int16_t face = kFacePlain;
  int16_t size = 0;  // 0 stands for the font's usual size
  int16_t mode = kSrcOr;
};

// The current port

// Never null: while no port is set, it is one without pixels.
GrafPtr GetPort();
// Null and ports that no longer exist select the port without pixels.
void SetPort(GrafPtr port);

// Makes a port current for a scope.
class PortScope {
 public:
  explicit PortScope(GrafPtr port) { SetPort(port); }
  ~PortScope() { SetPort(previous_); }
  PortScope(const PortScope&) = delete;
  PortScope& operator=(const PortScope&) = delete;

 private:
  GrafPtr previous_ = GetPort();
};

// Coordinates

// Gives the port's top left pixel the local coordinates (h, v). The clip and the pen keep their
// local coordinates.
void SetOrigin(int h, int v);
Rect GetPortBounds(const Port* port);
// Bits per pixel: 1, 8 or 32.
int GetPortDepth(const Port* port);
[[nodiscard]] Point LocalToGlobal(Point point);
[[nodiscard]] Point GlobalToLocal(Point point);

// Clipping

void GetClip(RgnHandle region);
void SetClip(const Region* region);
void ClipRect(const Rect& rect);
// The part of the bounds that drawing can reach: during a window's update, what is being updated.
void GetPortVisibleRegion(const Port* port, RgnHandle region);

// Gives the current port its clip back at the end of a scope.
class ClipScope {
 public:
  ClipScope();
  // These also narrow the clip to an area.
  explicit ClipScope(const Rect& area);
  explicit ClipScope(const Region* area);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;

 private:
  GrafPtr port_ = GetPort();
  ScopedRgn saved_;
};

// The pen

PenState GetPenState();
// A pixel pattern stays in force only if the state's pattern is the pen's own.
void SetPenState(const PenState& state);
// A black 1 x 1 pen that copies, at the same location.
void PenNormal();
// A pen without width or height draws nothing.
void PenSize(int width, int height);
void PenMode(int16_t mode);
void PenPat(const Pattern& pattern);
// Null changes nothing.
void PenPixPat(const PixPat* pattern);
Point GetPen();
void MoveTo(int h, int v);
void Move(int dh, int dv);

// Colours and the background

void RGBForeColor(const RGBColor& color);
void RGBBackColor(const RGBColor& color);
RGBColor GetForeColor();
RGBColor GetBackColor();
void BackPat(const Pattern& pattern);
// Null changes nothing.
void BackPixPat(const PixPat* pattern);

// Text state

TextState GetTextState();
void SetTextState(const TextState& state);
void TextFont(int16_t font);
void TextFace(int16_t face);
void TextSize(int16_t size);
void TextMode(int16_t mode);

// Pixels

// Black outside the port's bounds, and on a port without pixels.
RGBColor GetCPixel(int h, int v);
// Sends what has been drawn in a window's port to the screen now.
void QDFlushPortBuffer(GrafPtr port);

}  // namespace platform
