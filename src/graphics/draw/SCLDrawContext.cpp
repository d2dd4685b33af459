/*
 * Saves and restores the drawing state as a flat run of fields, with no tags or lengths. `Write`
 * and `Read` must therefore agree exactly on order and on the stream's version. The curve steps
 * are not stored.
 */
#include "graphics/draw/SCLDrawContext.h"

#include "foundation/streams/SCLObjStream.h"

namespace {

constexpr uint32_t kFirstVersionWithFace = 5;
constexpr uint32_t kFirstVersionWithFaceBeforeColors = 7;
constexpr int32_t kPatternSize = sizeof(platform::Pattern::rows);

}  // namespace

void SCLDrawContext::Write(SCLObjStream& stream) const {
  const uint32_t version = stream.GetVersion();
  // The place of the face depends on the version: from 7 on it follows the font, in 5 and 6 it
  // comes after the colours, and before 5 it is absent.
  const bool face_comes_first = version >= kFirstVersionWithFaceBeforeColors;

  stream.WriteSize(pen_size);
  stream.WriteShort(pen_mode);
  stream.WriteData(pen_pattern.rows.data(), kPatternSize);
  stream.WriteData(back_pattern.rows.data(), kPatternSize);
  stream.WriteBool(pen_uses_pixel_pattern);
  stream.WriteBool(back_uses_pixel_pattern);
  stream.WriteShort(text_mode);
  stream.WriteFloat(text_size);
  stream.WriteShort(font);
  if (face_comes_first) stream.WriteShort(face);
  stream.WriteRGBColor(fore_color);
  stream.WriteRGBColor(back_color);
  if (!face_comes_first && version >= kFirstVersionWithFace) stream.WriteShort(face);
}

// Everything is reset first, so that what the stream lacks, such as the curve steps or an old
// version's face, gets its default and not a leftover value.
void SCLDrawContext::Read(SCLObjStream& stream) {
  *this = {};
  const uint32_t version = stream.GetVersion();
  const bool face_comes_first = version >= kFirstVersionWithFaceBeforeColors;

  pen_size = stream.ReadSize();
  pen_mode = stream.ReadShort();
  stream.ReadData(pen_pattern.rows.data(), kPatternSize);
  stream.ReadData(back_pattern.rows.data(), kPatternSize);
  pen_uses_pixel_pattern = stream.ReadBool();
  back_uses_pixel_pattern = stream.ReadBool();
  text_mode = stream.ReadShort();
  text_size = stream.ReadFloat();
  font = stream.ReadShort();
  if (face_comes_first) face = stream.ReadShort();
  fore_color = stream.ReadRGBColor();
  back_color = stream.ReadRGBColor();
  if (!face_comes_first && version >= kFirstVersionWithFace) face = stream.ReadShort();
}
