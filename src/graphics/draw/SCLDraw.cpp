/*
 * Keeps a view's pen, colours and text style in a context, and passes each on to the current port.
 * The context holds unscaled sizes and the colours as requested; scaling by the transform and
 * reduction for a port of depth 1 happen only on the way to the port. `SetCurrent` therefore sends
 * the whole context again, which suits it to whatever port is current then. The current object and
 * the printing flag are global, not per object.
 */
#include "graphics/draw/SCLDraw.h"

#include <algorithm>
#include <utility>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLRegion.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLDraw);

namespace {

SCLDraw*& CurrentDraw() {
  return platform::Global<SCLDraw*, platform::kKeptForEver, struct CurrentDrawTag>();
}
bool& PrintingNow() {
  return platform::Global<bool, platform::kKeptForEver, struct PrintingNowTag>();
}

// A port of depth 1 takes black or white. Green plays no part in the choice.
platform::RGBColor ColorForPort(const platform::RGBColor& color) {
  constexpr int kWhiteThreshold = 8192;
  if (platform::GetPortDepth(platform::GetPort()) != 1) return color;
  // The sum of red and twice blue has to reach 49152 for white. Red 20000 with blue 15000 gives
  // 8333 and white; with blue 10000 it gives 6666 and black. Pure green is black.
  return (color.red + 2 * color.blue) / 6 >= kWhiteThreshold ? platform::kWhite : platform::kBlack;
}

}  // namespace

void SCLDraw::Init(SCLCoord* coord) {
  Inherited::Init();
  coord_ = coord;
  context_ = {};
}

void SCLDraw::Finalize() {
  // Clears the global pointer before the object goes, so that `GetCurrent` cannot return a dead
  // one.
  if (CurrentDraw() == this) CurrentDraw() = nullptr;
  platform::CGContextRelease(std::exchange(cg_context_, nullptr));
  cg_nesting_ = 0;
  Inherited::Finalize();
}

SCLDraw* SCLDraw::GetCurrent() { return CurrentDraw(); }

void SCLDraw::SetCurrent(SCLDraw* draw) {
  CurrentDraw() = draw;
  if (draw) draw->ApplyToPort();
}

SCLDraw& SCLDraw::GetCurrentOrPlain() {
  // The fallback is one shared object, so what a caller sets on it is still there for the next
  // caller.
  return CurrentDraw() ? *CurrentDraw()
                       : platform::Global<SCLDraw, platform::kKeptWhileLoaded, struct PlainDraw>();
}

bool SCLDraw::IsPrinting() { return PrintingNow(); }

bool SCLDraw::SetPrinting(bool printing) { return std::exchange(PrintingNow(), printing); }

SCLSize SCLDraw::GetScale() const { return coord_ ? coord_->GetScale() : SCLSize{1, 1}; }

float SCLDraw::GetTextScale() const {
  const SCLSize scale = GetScale();
  // Text has a single size, so the smaller scale is used: at {2, 1.5}, 12 points become 18.
  return std::min(scale.width, scale.height);
}

platform::Rect SCLDraw::RectToPort(const SCLRect& rect) const {
  return coord_ ? coord_->RectToParentQDRect(rect) : rect.ToQDRect();
}

platform::Point SCLDraw::PointToPort(SCLPoint point) const {
  return SCLPointToQDPoint(coord_ ? coord_->LocalToParent(point) : point);
}

// The patterns go straight to the port because `SetPenPattern` and `SetBackPattern` would also
// clear the pixel pattern flags in the context.
void SCLDraw::ApplyToPort() {
  SetPenSize(context_.pen_size.width, context_.pen_size.height);
  SetTextSize(context_.text_size);
  platform::PenMode(context_.pen_mode);
  platform::TextFont(context_.font);
  platform::TextMode(context_.text_mode);
  platform::TextFace(context_.face);
  platform::PenPat(context_.pen_pattern);
  if (!ApplyPatternBackdrop(false)) platform::BackPat(context_.back_pattern);
  SetForeColor(context_.fore_color);
  SetBackColor(context_.back_color);
  SetCurveSteps(context_.curve_steps);
}

void SCLDraw::SetPenSize(float width, float height) {
  context_.pen_size = {width, height};
  const SCLSize scale = GetScale();
  // The pen never gets thinner than one pixel: a width of 1 at half scale truncates to 0 and is
  // raised to 1.
  platform::PenSize(std::max<int>(1, Truncate<int16_t>(width * scale.width)),
                    std::max<int>(1, Truncate<int16_t>(height * scale.height)));
}

void SCLDraw::SetPenMode(int16_t mode) {
  context_.pen_mode = mode;
  platform::PenMode(mode);
}

void SCLDraw::SetPenPattern(const platform::Pattern& pattern) {
  context_.pen_pattern = pattern;
  context_.pen_uses_pixel_pattern = false;
  platform::PenPat(pattern);
}

void SCLDraw::SetBackPattern(const platform::Pattern& pattern) {
  if (ApplyPatternBackdrop(false)) return;
  context_.back_pattern = pattern;
  context_.back_uses_pixel_pattern = false;
  platform::BackPat(pattern);
}

void SCLDraw::SetForeColor(const platform::RGBColor& color) {
  context_.fore_color = color;
  platform::RGBForeColor(ColorForPort(color));
}

void SCLDraw::SetBackColor(const platform::RGBColor& color) {
  context_.back_color = color;
  platform::RGBBackColor(ColorForPort(color));
}

void SCLDraw::SetTextMode(int16_t mode) {
  context_.text_mode = mode;
  platform::TextMode(mode);
}

void SCLDraw::SetTextFont(int16_t font) {
  context_.font = font;
  platform::TextFont(font);
}

void SCLDraw::SetTextFace(int16_t face) {
  context_.face = face;
  platform::TextFace(face);
}

void SCLDraw::SetTextSize(float size) {
  context_.text_size = size;
  // Zero stands for the default size and stays zero in the context.
  const float points = size == 0 ? SCLDrawContext::kDefaultTextSize : size;
  platform::TextSize(Truncate<int16_t>(points * GetTextScale()));
}

void SCLDraw::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(coord_);
  stream.WriteObject(nullptr);  // Old streams may hold an outline here.
  context_.Write(stream);
}

// Restores the fields only; the port is unchanged until `ApplyToPort` runs. The object after the
// transform is read just to get past it.
void SCLDraw::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  coord_ = stream.ReadObject<SCLCoord>();
  stream.ReadTemporaryObject<SCLRegion>();
  context_.Read(stream);
}
