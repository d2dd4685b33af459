#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "platform/draw/Shapes.h"

// An outline in view coordinates. It is replayed point by point through the current draw object,
// which is how shapes follow a rotation. Degrees run clockwise from twelve o'clock.
class SCLRegion : public SCLObject {
  SCL_CLASS(SCLRegion, SCLObject);

 public:
  struct Entry {
    bool is_move = false;
    SCLPoint point;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  SCLRegion() = default;

  void Init() override;

  void Clear() { entries_.clear(); }
  void MoveTo(float x, float y) { entries_.push_back({true, {x, y}}); }
  void LineTo(float x, float y) { entries_.push_back({false, {x, y}}); }
  void AddRect(const SCLRect& rect);
  void AddArc(const SCLRect& rect, float start, float extent);
  void AddWedge(const SCLRect& rect, float start, float extent);
  void AddOval(const SCLRect& rect) { AddArc(rect, 0, 360); }
  void AddRoundRect(const SCLRect& rect, float oval_width, float oval_height);
  std::span<const Entry> GetEntries() const { return entries_; }

  // Draws the lines with the pen.
  void Stroke() const;

  // These act on the area inside the outline.
  void BuildRgn(platform::RgnHandle region) const;
  void Draw(const platform::Brush& brush) const;
  void Frame() const { Draw(platform::Verb::kFrame); }
  void Fill(const platform::Pattern& pattern) const { Draw(pattern); }
  void FillPixPat(const platform::PixPat* pattern) const { Draw(pattern); }
  void Paint() const { Draw(platform::Verb::kPaint); }
  void Erase() const { Draw(platform::Verb::kErase); }
  void Invert() const { Draw(platform::Verb::kInvert); }
  void Hilite() const { Draw(platform::Verb::kHilite); }

  // Only whole coordinates are stored.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  std::vector<Entry> entries_;
};
