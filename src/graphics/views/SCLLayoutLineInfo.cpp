/*
 * Writes and reads layout lines as a count followed by fixed-size records, with the fields in the
 * same order both ways.
 */
#include "graphics/views/SCLLayoutLineInfo.h"

#include "foundation/streams/SCLObjStream.h"

void SCLLayoutLineInfo::Write(SCLObjStream& stream) const {
  stream.WritePoint(start);
  stream.WritePoint(end);
  stream.WriteBool(first_flag);
  stream.WriteBool(moves_horizontally);
  stream.WriteBool(moves_vertically);
  // A filler byte brings the three flags to four bytes; Read skips it.
  stream.WriteByte(0);
}

void SCLLayoutLineInfo::Read(SCLObjStream& stream) {
  start = stream.ReadPoint();
  end = stream.ReadPoint();
  first_flag = stream.ReadBool();
  moves_horizontally = stream.ReadBool();
  moves_vertically = stream.ReadBool();
  stream.Skip(1);
}

void SCLLayoutLineInfo::OffsetBy(SCLPoint delta) {
  start = start + delta;
  end = end + delta;
}

void SCLWriteLayoutLines(SCLObjStream& stream, std::span<const SCLLayoutLineInfo> lines) {
  stream.WriteLong(static_cast<int32_t>(lines.size()));
  for (const SCLLayoutLineInfo& line : lines) line.Write(stream);
}

std::vector<SCLLayoutLineInfo> SCLReadLayoutLines(SCLObjStream& stream) {
  const int32_t count = stream.ReadLong();
  // Checked before the vector is sized, so a wrong count cannot cause a huge allocation. With 50
  // bytes left and records of 20, a count of 2 passes and 3 marks the stream as damaged.
  if (count < 0 || count > stream.GetRemaining() / SCLLayoutLineInfo::kRecordSize) {
    stream.MarkDamaged();
    return {};
  }
  std::vector<SCLLayoutLineInfo> lines(count);
  for (SCLLayoutLineInfo& line : lines) line.Read(stream);
  return lines;
}
