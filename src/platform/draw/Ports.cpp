/*
 * Keeps the state of graphics ports and tracks which port is current. The calls for clip, pen,
 * colours and text read or write the `state` of whatever `GetPort` returns, so `SetPort` has to
 * come before calls meant for a particular port. A port's address stays in a shared set for as
 * long as it lives, and `SetPort` and the end of a `ClipScope` look there before they rely on a
 * pointer. Clip and pen are held in local coordinates, visible and drawable regions in device
 * coordinates, and the port's origin is the difference between the two.
 */
#include "platform/draw/Ports.h"

#include <unordered_set>

#include "platform/draw/PictureRecorder.h"
#include "platform/draw/Port.h"
#include "platform/draw/ShapeRegions.h"
#include "platform/system/Global.h"

namespace platform {
namespace {

Port*& CurrentPort() { return Global<Port*, kKeptForEver, struct CurrentPortTag>(); }

// Never destroyed, since ports may outlive other statics.
std::unordered_set<const Port*>& LivePorts() {
  return Global<std::unordered_set<const Port*>, kKeptForEver, struct LivePortsTag>();
}

internal::DrawingState& State() { return GetPort()->state; }

internal::Box DeviceBounds(const Port& port) {
  if (port.page) return {0, 0, port.page->width, port.page->height};
  return {0, 0, port.surface.width(), port.surface.height()};
}

// In device coordinates. Without a `visible` region the whole bounds count; whatever one holds
// outside the bounds is cut off.
Region VisibleRegion(const Port& port) {
  const Region bounds(DeviceBounds(port));
  return port.visible ? bounds & *port.visible : bounds;
}

}  // namespace

Port::Port(int width, int height, internal::Surface::Format format)
    : surface(width, height, format) {
  LivePorts().insert(this);
}

Port::~Port() {
  LivePorts().erase(this);
  // Without this, `GetPort` would return the address of a destroyed port; now it falls back to the
  // port without pixels.
  if (CurrentPort() == this) CurrentPort() = nullptr;
}

// Looks up the address and never reads through it, so it can be asked about a port that has been
// destroyed.
bool Port::Exists(const Port* port) { return LivePorts().contains(port); }

Region Port::DrawableRegion() const { return ReachableRegion() & ToDevice(state.clip); }

Region Port::ReachableRegion() const {
  // While a picture is recorded, the area of the last recorder replaces both the bounds and the
  // visible region.
  return recorders.empty() ? VisibleRegion(*this) : Region(recorders.back()->area());
}

GrafPtr GetPort() {
  if (CurrentPort()) return CurrentPort();
  return &Global<Port, kKeptForEver, struct WithoutPixels>([] { return Port(0, 0); });
}

void SetPort(GrafPtr port) { CurrentPort() = Port::Exists(port) ? port : nullptr; }

void SetOrigin(int h, int v) { GetPort()->origin = MakePoint(h, v); }

Rect GetPortBounds(const Port* port) {
  // A 100 x 50 port with origin (10, 20) has the local bounds left 10, top 20, right 110, bottom
  // 70.
  return OffsetRect(internal::ToRect(DeviceBounds(*port)), port->origin.h, port->origin.v);
}

int GetPortDepth(const Port* port) { return port->surface.Depth(); }

Point LocalToGlobal(Point point) {
  // With origin (10, 20) and screen position (100, 200), local (15, 25) becomes global (105, 205).
  return point + (GetPort()->screen_position - GetPort()->origin);
}

Point GlobalToLocal(Point point) {
  return point - (GetPort()->screen_position - GetPort()->origin);
}

void GetClip(RgnHandle region) { *region = State().clip; }

void SetClip(const Region* region) { State().clip = *region; }

void ClipRect(const Rect& rect) { State().clip = Region(rect); }

void GetPortVisibleRegion(const Port* port, RgnHandle region) {
  *region = port->ToLocal(VisibleRegion(*port));
}

// `port_` is declared before `saved_`, so it is already set when its clip is copied here.
ClipScope::ClipScope() : saved_(&port_->state.clip) {}

ClipScope::ClipScope(const Rect& area) : ClipScope() { port_->state.clip &= Region(area); }

ClipScope::ClipScope(const Region* area) : ClipScope() { port_->state.clip &= *area; }

ClipScope::~ClipScope() {
  // Restores the port that was current at construction, whichever is current now, unless it was
  // destroyed in the meantime.
  if (Port::Exists(port_)) port_->state.clip = std::move(*saved_.get());
}

PenState GetPenState() {
  const internal::DrawingState& state = State();
  return {state.pen_location, state.pen_size, state.pen_mode, state.pen_pattern.bits};
}

void SetPenState(const PenState& state) {
  State().pen_location = state.location;
  State().pen_size = state.size;
  State().pen_mode = state.mode;
  // `PenPat` replaces the whole pattern, pixel pattern included. Skipping it for equal bits lets a
  // state from `GetPenState`, which carries only the bits, be put back without losing that pixel
  // pattern.
  if (state.pattern != State().pen_pattern.bits) PenPat(state.pattern);
}

void PenNormal() {
  PenSize(1, 1);
  PenMode(kPatCopy);
  PenPat(kBlackPattern);
}

void PenSize(int width, int height) { State().pen_size = MakePoint(width, height); }

void PenMode(int16_t mode) { State().pen_mode = mode; }

void PenPat(const Pattern& pattern) { State().pen_pattern = {pattern}; }

void PenPixPat(const PixPat* pattern) {
  if (pattern) State().pen_pattern = *pattern;
}

Point GetPen() { return State().pen_location; }

void MoveTo(int h, int v) { State().pen_location = MakePoint(h, v); }

void Move(int dh, int dv) { State().pen_location = GetPen() + MakePoint(dh, dv); }

void RGBForeColor(const RGBColor& color) { State().fore_color = color; }

void RGBBackColor(const RGBColor& color) { State().back_color = color; }

RGBColor GetForeColor() { return State().fore_color; }

RGBColor GetBackColor() { return State().back_color; }

void BackPat(const Pattern& pattern) { State().back_pattern = {pattern}; }

void BackPixPat(const PixPat* pattern) {
  if (pattern) State().back_pattern = *pattern;
}

TextState GetTextState() { return State().text; }

void SetTextState(const TextState& state) { State().text = state; }

void TextFont(int16_t font) { State().text.font = font; }

void TextFace(int16_t face) { State().text.face = face; }

void TextSize(int16_t size) { State().text.size = size; }

void TextMode(int16_t mode) { State().text.mode = mode; }

RGBColor GetCPixel(int h, int v) {
  Port& port = *GetPort();
  const internal::Bitmap& pixels = port.surface.Pixels();
  // From local to surface coordinates: with origin (10, 20), the local point (12, 25) reads column
  // 2 of row 5.
  const int x = ToCoordinate(h) - port.origin.h;
  const int y = ToCoordinate(v) - port.origin.v;
  if (x < 0 || y < 0 || x >= pixels.width() || y >= pixels.height()) return kBlack;
  return MakeColor(pixels.Row(y)[x]);
}

void QDFlushPortBuffer(GrafPtr port) {
  if (port->flush) port->flush();
}

}  // namespace platform
