/*
 * Collects outlines as a list of moves and lines, and turns them into pen strokes or filled areas.
 * The Add methods append to the list without clearing it, so several shapes can share one outline,
 * and curves are flattened to points as they are added. Stroke replays the list through the
 * current draw object; BuildRgn captures that replay as a platform region, and Draw hands the
 * region to a brush. Write and Read carry the list to and from an object stream, reducing the
 * coordinates to whole numbers.
 */
#include "graphics/draw/SCLRegion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"

SCL_DEFINE_CLASS(SCLRegion);

namespace {

constexpr size_t kArcPointCount = 20;
constexpr int32_t kStoredEntrySize = 10;

SCLPoint CenterOf(const SCLRect& rect) {
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// Both ends are included, so 20 points make 19 steps: an extent of 90 advances about 4.74 degrees
// at a time, and the last point lies exactly at start + extent.
std::array<SCLPoint, kArcPointCount> ArcPoints(const SCLRect& rect, float start, float extent) {
  const SCLPoint center = CenterOf(rect);
  std::array<SCLPoint, kArcPointCount> points;
  for (size_t i = 0; i < points.size(); ++i) {
    const double degrees = static_cast<double>(i) * extent / (kArcPointCount - 1) + start;
    const double radians = degrees * std::numbers::pi / 180;
    // Sine goes with x and minus cosine with y because y grows downwards. In a rectangle {0, 0,
    // 100, 50}, 0 degrees gives (50, 0) and 90 degrees gives (100, 25).
    points[i] = {center.x + static_cast<float>(std::sin(radians)) * rect.width / 2,
                 center.y - static_cast<float>(std::cos(radians)) * rect.height / 2};
  }
  return points;
}

// Whether two points differ by no more than rounding.
bool Coincide(SCLPoint a, SCLPoint b) {
  constexpr float kTolerance = 0.01F;
  return std::abs(a.x - b.x) < kTolerance && std::abs(a.y - b.y) < kTolerance;
}

// A coordinate is stored as the little-endian float whose value is its whole part with the bytes
// reversed. The conversion is its own inverse for magnitudes below 2^24.
float ReverseWholePart(float value) {
  const auto magnitude = static_cast<uint32_t>(Truncate<int64_t>(std::abs(value)));
  const auto reversed = static_cast<float>(SCLSwap32(magnitude));
  // Values between -1 and 0 have no whole part and come out as plain zero, not as negative zero.
  return value <= -1 ? -reversed : reversed;
}

void WriteCoordinate(SCLStream& stream, float value) {
  stream.WriteULong(SCLSwap32(std::bit_cast<uint32_t>(ReverseWholePart(value))));
}

float ReadCoordinate(SCLStream& stream) {
  return ReverseWholePart(std::bit_cast<float>(SCLSwap32(stream.ReadULong())));
}

}  // namespace

void SCLRegion::Init() {
  Inherited::Init();
  Clear();
}

void SCLRegion::AddRect(const SCLRect& rect) {
  MoveTo(rect.x, rect.y);
  LineTo(rect.Right(), rect.y);
  LineTo(rect.Right(), rect.Bottom());
  LineTo(rect.x, rect.Bottom());
  LineTo(rect.x, rect.y);
}

// The first point is a move and the rest are lines, so an arc starts a piece of its own unless
// Stroke finds that it continues the one before.
void SCLRegion::AddArc(const SCLRect& rect, float start, float extent) {
  bool is_first = true;
  for (const SCLPoint point : ArcPoints(rect, start, extent)) {
    entries_.push_back({std::exchange(is_first, false), point});
  }
}

// The first arc point is reached by a line, unlike in AddArc, which gives the wedge its first
// straight side.
void SCLRegion::AddWedge(const SCLRect& rect, float start, float extent) {
  const SCLPoint center = CenterOf(rect);
  MoveTo(center.x, center.y);
  for (const SCLPoint point : ArcPoints(rect, start, extent)) LineTo(point.x, point.y);
  LineTo(center.x, center.y);
}

void SCLRegion::AddRoundRect(const SCLRect& rect, float oval_width, float oval_height) {
  // An oval larger than the rectangle is cut to its size; the straight edges then shrink to
  // nothing and the corners meet.
  const float width = std::min(rect.width, oval_width);
  const float height = std::min(rect.height, oval_height);
  const float right = rect.Right();
  const float bottom = rect.Bottom();

  // Runs clockwise, each piece starting where the last one ended. With {0, 0, 100, 50} and a 20 by
  // 20 oval, the top edge goes from (10, 0) to (90, 0) and the first corner from there to (100,
  // 10). The moves between pieces fall on the spot, and Stroke drops them so that the outline
  // stays whole.
  MoveTo(rect.x + width / 2, rect.y);
  LineTo(right - width / 2, rect.y);
  AddArc({right - width, rect.y, width, height}, 0, 90);
  MoveTo(right, rect.y + height / 2);
  LineTo(right, bottom - height / 2);
  AddArc({right - width, bottom - height, width, height}, 90, 90);
  MoveTo(right - width / 2, bottom);
  LineTo(rect.x + width / 2, bottom);
  AddArc({rect.x, bottom - height, width, height}, 180, 90);
  MoveTo(rect.x, bottom - height / 2);
  LineTo(rect.x, rect.y + height / 2);
  AddArc({rect.x, rect.y, width, height}, 270, 90);
}

void SCLRegion::Stroke() const {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const Entry* previous = nullptr;
  for (const Entry& entry : entries_) {
    if (!entry.is_move) {
      draw.LineTo(entry.point.x, entry.point.y);
    } else if (!previous || !Coincide(previous->point, entry.point)) {
      // A move on the spot is left out: it would cut one outline into several.
      draw.MoveTo(entry.point.x, entry.point.y);
    }
    previous = &entry;
  }
}

void SCLRegion::BuildRgn(platform::RgnHandle region) const {
  // Between OpenRgn and CloseRgn the lines are gathered into the region instead of being drawn, so
  // the replay has to happen between these two calls.
  platform::OpenRgn();
  Stroke();
  platform::CloseRgn(region);
}

void SCLRegion::Draw(const platform::Brush& brush) const {
  const platform::ScopedRgn region;
  BuildRgn(region);
  platform::DrawRgn(region, brush);
}

void SCLRegion::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  const auto count = static_cast<int32_t>(entries_.size());
  stream.WriteLong(count);
  // The length in bytes follows the count: one flag byte, one filler byte and two coordinates of
  // four bytes make 10, so three entries state 30.
  stream.WriteLong(count * kStoredEntrySize);
  for (const Entry& entry : entries_) {
    stream.WriteBool(entry.is_move);
    stream.WriteByte(0);
    WriteCoordinate(stream, entry.point.x);
    WriteCoordinate(stream, entry.point.y);
  }
}

void SCLRegion::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const int32_t stated_count = stream.ReadLong();
  const int32_t length = stream.ReadCount();
  // The count is held to what the length has room for. A stated count of 5 with a length of 34
  // reads 3 entries and leaves 4 bytes for the final Skip; a negative count reads none.
  const int32_t count = std::clamp(stated_count, 0, length / kStoredEntrySize);

  entries_.resize(static_cast<size_t>(count));
  for (Entry& entry : entries_) {
    entry.is_move = stream.ReadBool();
    stream.Skip(1);
    // Braces evaluate from left to right, so x is read before y, as written. Function arguments in
    // parentheses would not promise that order.
    entry.point = {ReadCoordinate(stream), ReadCoordinate(stream)};
  }
  stream.Skip(length - count * kStoredEntrySize);
}
