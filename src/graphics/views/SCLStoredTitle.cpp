/*
 * Writes a title to an object stream as a ZString literal made of its kind and text, and localises
 * the literal again on reading. Both directions must apply the same version test, or a stream
 * would be read in the wrong string form.
 */
#include "graphics/views/SCLStoredTitle.h"

#include <array>

#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"

namespace {

// Older streams hold C strings, of which at most 255 characters count.
constexpr uint32_t kFirstVersionWithStrings = 12;
constexpr size_t kCStringBufferSize = 256;

}  // namespace

void SCLWriteTitle(SCLObjStream& stream, const SCLWString& text, const char* kind) {
  const SCLString literal = MakeZString(SCLString(kind), SCLString(text));
  if (stream.GetVersion() >= kFirstVersionWithStrings) {
    literal.WriteTo(stream);
  } else {
    stream.WriteCString(literal);
  }
}

SCLWString SCLReadTitle(SCLObjStream& stream) {
  SCLString stored;
  if (stream.GetVersion() >= kFirstVersionWithStrings) {
    stored.ReadFrom(stream);
  } else {
    // Zeroed, and one larger than the 255 characters that count, which leaves room for the
    // terminator.
    std::array<char, kCStringBufferSize> buffer{};
    stream.ReadCString(buffer);
    stored = SCLString(buffer.data());
  }
  SCLWString text(stored);
  text.Localize();
  return text;
}
