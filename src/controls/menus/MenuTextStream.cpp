/*
 * Turns menu texts into literals to localise, and stores them in a layout picked by the stream's
 * version; writer and reader test the same limit, so a change to one must be made to the other.
 */
#include "controls/menus/MenuTextStream.h"

#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"

namespace {

// Before it, texts are C strings.
constexpr uint32_t kFirstVersionWithCountedText = 12;

}  // namespace

SCLWString MakeMenuZString(const SCLWString& text) {
  return MakeZString(SCLWString(u"menu"), text);
}

void WriteMenuText(SCLObjStream& stream, const SCLWString& text) {
  if (stream.GetVersion() >= kFirstVersionWithCountedText) {
    stream << text.ToSystemText();
  } else {
    stream.WriteCString(text.ToSystemText());
  }
}

SCLWString ReadMenuText(SCLObjStream& stream) {
  SCLString text;
  if (stream.GetVersion() >= kFirstVersionWithCountedText) {
    stream >> text;
  } else {
    text.Assign(stream.ReadCString());
  }
  return SCLWString(text);
}
