/*
 * Draws and tracks a slider whose track shows a blend between two colours. The value lives in the
 * cell, while the colours and the tracking state live in the slider. ThumbLeft turns a value into
 * a position and TakeValueFromPoint turns a point into a value, so their geometry has to stay in
 * step. The images are shared by all sliders, loaded on first use and freed by DisposeImages.
 * During a drag, each accepted change sets the value, redraws and then sends the command.
 */
#include "controls/cells/SCLColorSlider.h"

#include <algorithm>
#include <utility>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLCell.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

constexpr OSType kCommandIgnored = FourCC("AAAA");

// The numbers have to stay consecutive, since the loader counts up from the first and Get uses the
// distance from it as an index.
enum ImageID : int16_t {
  kThumbImageID = 3000,
  kBlueThumbImageID = 3001,
  kThumbMaskID = 3002,
  kDimmedThumbMaskID = 3003,
  kTrackLeftMaskID = 3004,
  kTrackMiddleMaskID = 3005,
  kTrackRightMaskID = 3006,
  kActiveTrackImageID = 3007,
  kInactiveTrackImageID = 3008,
};

// The track's ends are square; the band lies inside it, inset by 2.
constexpr float kTrackInset = 5;
constexpr float kTrackEnd = 7;
constexpr float kBandInset = 2;
constexpr float kThumbTop = 2;
constexpr float kThumbOffset = 2;
// How far the mouse may stray from the band and still steer the value.
constexpr float kTrackingSlackX = 64;
constexpr float kTrackingSlackY = 32;

// The first and last IDs give 3008 - 3000 + 1 = 9 images. An image added at either end has to move
// the bound used here.
constexpr int kImageCount = kInactiveTrackImageID - kThumbImageID + 1;

struct Images {
  Images() {
    const SCLLibraryResourcesScope resources;
    for (int i = 0; i < kImageCount; ++i)
      icons[i].LoadResource(static_cast<int16_t>(kThumbImageID + i));
  }

  SCLIcon& Get(ImageID id) { return icons[id - kThumbImageID]; }

  SCLIcon icons[kImageCount];
};

// Returns a reference to the shared pointer itself, so that callers can fill and clear it.
Images*& LoadedImages() {
  return platform::Global<Images*, platform::kKeptForEver, struct ColorSliderImagesTag>();
}

platform::CIconHandle Image(ImageID id) {
  // Loading here lets drawing go on after DisposeImages, as the images are simply loaded again.
  SCLColorSlider::LoadImages();
  return LoadedImages()->Get(id).GetHandle();
}

// Constructing this object links DisposeImages to the application's cache disposal.
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_color_slider_caches,
                                &SCLColorSlider::DisposeImages);

void DrawMasked(ImageID image, ImageID mask, const SCLRect& rect) {
  SCLDraw::DrawMaskedPixMap(Image(image), Image(mask),
                            SCLDraw::GetCurrentOrPlain().RectToPort(rect), false);
}

uint16_t Blend(uint16_t from, uint16_t to, float fraction) {
  // The difference may be negative, so either end may be the brighter one. Halfway from 65535 to 0
  // is 32767.5, cut to 32767.
  return Truncate<uint16_t>(from + (static_cast<float>(to) - from) * fraction);
}

}  // namespace

SCL_DEFINE_CLASS(SCLColorSlider);

void SCLColorSlider::LoadImages() {
  if (!LoadedImages()) LoadedImages() = new Images;
}

// The pointer is cleared along with the deletion, so the next LoadImages starts afresh and a
// second disposal deletes null.
void SCLColorSlider::DisposeImages() { delete std::exchange(LoadedImages(), nullptr); }

void SCLColorSlider::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  tracking_ = false;
  outside_ = false;
  LoadImages();
  start_color_ = platform::kWhite;
  end_color_ = platform::kBlack;
  web_safe_ = false;
}

void SCLColorSlider::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteRGBColor(start_color_);
  stream.WriteRGBColor(end_color_);
}

void SCLColorSlider::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  start_color_ = stream.ReadRGBColor();
  end_color_ = stream.ReadRGBColor();
  // The web-safe setting is not in the stream, so a slider that is read starts without it.
  web_safe_ = false;
  tracking_ = false;
  outside_ = false;
  LoadImages();
}

bool SCLColorSlider::HandleCommand(SCLControlMsg& message) {
  // This command is reported as handled and goes no further.
  if (message.GetWhat() == kCommandIgnored) return true;
  return Inherited::HandleCommand(message);
}

// Geometry

SCLRect SCLColorSlider::GetThumbArea() const {
  const SCLSize size = GetSize();
  return {0, kTrackEnd, size.width, size.height - kTrackEnd};
}

SCLRect SCLColorSlider::GetBandRect() const {
  // A slider 200 wide has its track at x = 5, 190 wide and 7 high. The band inside it starts at
  // (7, 2) and is 186 by 3.
  return SCLInsetRectBy({kTrackInset, 0, GetSize().width - 2 * kTrackInset, kTrackEnd}, kBandInset);
}

float SCLColorSlider::ThumbLeft(float value) const {
  float minimum = 0;
  float maximum = 0;
  GetRange(minimum, maximum);
  // At a width of 200 the travel is 185, so the thumb's left edge runs from 2 to 187. That matches
  // the band's columns 7 to 192, always 5 further right.
  const float travel = static_cast<float>(Truncate(GetSize().width - 14) - 1);
  // An empty range or a slider too narrow for any travel puts the thumb at the left end, which
  // also avoids a division by zero.
  if (maximum <= minimum || travel <= 0) return kThumbOffset;
  return (value - minimum) / (maximum - minimum) * travel + kThumbOffset;
}

platform::RGBColor SCLColorSlider::ColorAt(float fraction) const {
  const platform::RGBColor color = {Blend(start_color_.red, end_color_.red, fraction),
                                    Blend(start_color_.green, end_color_.green, fraction),
                                    Blend(start_color_.blue, end_color_.blue, fraction)};
  // Snapping comes after the blend, so the steps fall on web-safe colours even if the two end
  // colours are not.
  return web_safe_ ? SCLSnapToWebSafeColor(color) : color;
}

// Drawing

bool SCLColorSlider::IsActive() const {
  const SCLWindow* window = GetWindow();
  return IsEnabled() && window && window->IsHilited();
}

void SCLColorSlider::Draw(const SCLRect& /*area*/) {
  PrepareDrawing();
  SCLDraw& draw = GetDraw();
  draw.EraseRect(GetBounds());
  const bool active = IsActive();
  // The gradient goes down first, because the track images are drawn over it through their masks.
  // An inactive slider shows no gradient.
  if (active) DrawGradient();

  const float width = GetSize().width;
  const ImageID track = active ? kActiveTrackImageID : kInactiveTrackImageID;
  DrawMasked(track, kTrackLeftMaskID, {kTrackInset, 0, kTrackEnd, kTrackEnd});
  // The middle piece fills what the two ends leave: at a width of 200 it starts at 12 and is 176
  // wide.
  DrawMasked(track, kTrackMiddleMaskID,
             {kTrackInset + kTrackEnd, 0, width - 2 * (kTrackInset + kTrackEnd), kTrackEnd});
  DrawMasked(track, kTrackRightMaskID, {width - kTrackInset - kTrackEnd, 0, kTrackEnd, kTrackEnd});

  const float value = GetCell()->GetFloatValue();
  if (tracking_) {
    // During a drag a dimmed thumb marks the value at the press. It is drawn first, so the live
    // thumb covers it where they overlap.
    DrawThumb(start_value_, /*dimmed=*/true);
    DrawThumb(value, /*dimmed=*/false);
  } else {
    DrawThumb(value, /*dimmed=*/!active);
  }
}

void SCLColorSlider::DrawGradient() {
  SCLDraw& draw = GetDraw();
  // The gradient reaches 1 beyond the band on each side, under the track's edge. A band of 186 by
  // 3 gives 188 columns, each 5 high.
  const SCLRect area = SCLInsetRectBy(GetBandRect(), -1);
  const int32_t columns = Truncate(area.width);
  for (int32_t i = 0; i < columns; ++i) {
    // Dividing by one less than the count gives the last column exactly the end colour: column 187
    // of 188 has the fraction 1. A single column takes the start colour.
    const float fraction =
        columns > 1 ? static_cast<float>(i) / static_cast<float>(columns - 1) : 0;
    draw.SetForeColor(ColorAt(fraction));
    const float x = area.x + static_cast<float>(i);
    draw.DrawLine({x, area.y}, {x, area.y + area.height - 1});
  }
  // Puts the control's own colour back for whatever is drawn next.
  draw.SetForeColor(GetForeColor());
}

void SCLColorSlider::DrawThumb(float value, bool dimmed) {
  SCLColorSlider::LoadImages();
  // The size is read from the plain thumb and used for the blue one and both masks as well.
  const SCLSize size = LoadedImages()->Get(kThumbImageID).GetSize();
  const SCLRect rect = {ThumbLeft(value), kThumbTop, size.width, size.height};
  if (dimmed) {
    DrawMasked(kThumbImageID, kDimmedThumbMaskID, rect);
    return;
  }
  const bool blue = platform::GetThemeVariant() == platform::ThemeVariant::kBlue;
  DrawMasked(blue ? kBlueThumbImageID : kThumbImageID, kThumbMaskID, rect);
}

void SCLColorSlider::RedrawIfInWindow() {
  if (GetWindow()) Redraw();
}

// Values and colours

void SCLColorSlider::SetFloatValue(float value) {
  // The value goes to the cell as it is; neither this nor ThumbLeft clamps it to the range.
  GetCell()->SetFloatValue(value);
  RedrawIfInWindow();
}

void SCLColorSlider::SetLongValue(int32_t value) {
  GetCell()->SetLongValue(value);
  RedrawIfInWindow();
}

void SCLColorSlider::SetColors(const platform::RGBColor& start, const platform::RGBColor& end) {
  start_color_ = start;
  end_color_ = end;
  RedrawIfInWindow();
}

void SCLColorSlider::GetColors(platform::RGBColor& start, platform::RGBColor& end) const {
  start = start_color_;
  end = end_color_;
}

// Unlike SetColors this does not redraw, so the new colours show at the next drawing.
void SCLColorSlider::SetColorBytes(const SCLColorBytes& start, const SCLColorBytes& end) {
  start_color_ = SCLBytesToRGBColor(start);
  end_color_ = SCLBytesToRGBColor(end);
}

void SCLColorSlider::GetColorBytes(SCLColorBytes& start, SCLColorBytes& end) const {
  start = SCLRGBColorToBytes(start_color_);
  end = SCLRGBColorToBytes(end_color_);
}

void SCLColorSlider::SetWebSafe(bool web_safe, bool redraw) {
  if (std::exchange(web_safe_, web_safe) != web_safe && redraw) RedrawIfInWindow();
}

// Tracking. The command's handler may delete the slider, so nothing is touched after a send.

void SCLColorSlider::TakeValueFromPoint(SCLPoint point) {
  const SCLRect band = GetBandRect();
  // The maximum keeps the right limit from falling below the left one, which std::clamp requires.
  const float last = band.x + std::max(band.width - 1, 0.0f);
  const float x = std::clamp(point.x, band.x, last);
  // On a band from 7 to 192, x = 99.5 gives 92.5 / 185 = 0.5, the middle of the range. Points
  // beyond the ends give the minimum or the maximum.
  const float fraction = band.width > 1 ? (x - band.x) / (band.width - 1) : 0;
  float minimum = 0;
  float maximum = 0;
  GetRange(minimum, maximum);
  GetCell()->SetFloatValue(minimum + fraction * (maximum - minimum));
}

void SCLColorSlider::BeginTracking(SCLPoint start, SCLEventMessage& /*event*/) {
  if (!IsEnabled()) return;
  // The old value has to be saved before the point changes it, for the dimmed thumb and for a drag
  // that leaves the reach.
  start_value_ = GetCell()->GetFloatValue();
  tracking_ = true;
  outside_ = false;
  TakeValueFromPoint(start);
  Redraw();
  SendCommand();
}

void SCLColorSlider::ContinueTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint /*previous*/,
                                      bool moved, SCLEventMessage& /*event*/) {
  // A press on a disabled slider never sets tracking_, so enabling it in mid-drag does not start
  // one.
  if (!IsEnabled() || !tracking_ || !moved) return;
  SCLRect reach = GetBandRect();
  // Negative insets enlarge the rectangle. At a width of 200 the reach runs from -57 to 257 across
  // and from -30 to 37 down.
  SCLInsetRect(reach, -kTrackingSlackX, -kTrackingSlackY);
  if (SCLPointInRect(current, reach)) {
    outside_ = false;
    TakeValueFromPoint(current);
  } else if (!outside_) {
    // The first move out of reach restores the value from before the press and sends it once.
    // Further moves outside change nothing and send nothing, until the mouse comes back.
    outside_ = true;
    GetCell()->SetFloatValue(start_value_);
  } else {
    return;
  }
  Redraw();
  SendCommand();
}

void SCLColorSlider::EndTracking(SCLPoint /*start*/, SCLPoint /*current*/, SCLPoint /*previous*/,
                                 SCLEventMessage& /*event*/) {
  if (!tracking_) return;
  // Cleared before the redraw, so that the dimmed thumb disappears. The command then goes out once
  // more, even if the value has not changed since the last one.
  tracking_ = false;
  Redraw();
  SendCommand();
}
