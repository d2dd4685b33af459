#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLSerializable.h"

// A guide line of a container, in its content coordinates. It is a column boundary: a view that
// grows across it in the automatic layout pushes aside the views beyond.
struct SCLLayoutLineInfo final : SCLSerializable {
  static constexpr int32_t kRecordSize = 20;

  SCLLayoutLineInfo() = default;
  SCLLayoutLineInfo(SCLPoint from, SCLPoint to, bool follows_width = false)
      : start(from), end(to), moves_horizontally(follows_width) {}

  void Write(SCLObjStream& stream) const override;
  void Read(SCLObjStream& stream) override;

  void OffsetBy(SCLPoint delta);

  SCLPoint start;
  SCLPoint end;
  bool first_flag = false;          // Only stored.
  bool moves_horizontally = false;  // Such a line bounds the right-aligned views, not the others.
  bool moves_vertically = false;
};

// A count and the records. A count that the rest of the stream cannot hold gives no lines.
void SCLWriteLayoutLines(SCLObjStream& stream, std::span<const SCLLayoutLineInfo> lines);
std::vector<SCLLayoutLineInfo> SCLReadLayoutLines(SCLObjStream& stream);
