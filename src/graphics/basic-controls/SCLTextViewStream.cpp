// The stored form of a text view.
#include <utility>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/basic-controls/SCLTextView.h"

namespace {

constexpr uint32_t kFirstVersionWithFont = 1;
constexpr uint32_t kFirstVersionWithOwnFlags = 8;

// A list of one style run, in little-endian words. Nothing reads it any more.
void WriteStyleRecord(SCLObjStream& stream, const SCLFont& font) {
  const platform::FontInfo info = font.GetFontInfo();
  const int words[] = {
      1,  // the number of runs
      0,
      0,  // the start
      info.LineHeight(),
      info.ascent,
      font.GetFontID(),
      font.GetStyle() & 0xFF,
      font.GetSize(),
      0,
      0,
      0,  // the colour
      0,
  };
  stream.WriteLong(static_cast<int32_t>(std::size(words) * sizeof(int16_t)));
  for (const int word : words) {
    stream.WriteByte(static_cast<uint8_t>(word));
    stream.WriteByte(static_cast<uint8_t>(word >> 8));
  }
}

}  // namespace

void SCLTextView::Write(SCLObjStream& stream) {
  // So that the bar is stored at its real place.
  ShowScrollBar(true);
  Inherited::Write(stream);
  stream.WriteObject(scroll_bar_.get());
  ShowScrollBar(false);

  stream.WriteBool(has_text_focus_);
  WriteStyleRecord(stream, *font_);
  stream << SCLString(GetAllText());
  if (stream.GetVersion() < kFirstVersionWithFont) return;
  stream.WriteObject(font_.get());
  stream.WriteBool(mono_styled_);
  stream.WriteBool(editable_);
  stream.WriteBool(selectable_);
}

void SCLTextView::Read(SCLObjStream& stream) {
  text_object_.reset();
  Inherited::Read(stream);
  SCLView* bar = stream.ReadObject<SCLView>();
  if (bar && bar->GetParent() == this) {
    bar->SetFlags(bar->GetFlags() | kFlagTextScrollBar);
    scroll_bar_ = bar;
  }

  has_text_focus_ = stream.ReadBool();
  stream.Skip(stream.ReadCount());  // the style record
  SCLString text;
  stream >> text;
  initial_text_ = SCLWString(text);
  if (stream.GetVersion() >= kFirstVersionWithFont) {
    if (auto font = stream.ReadOwnedObject<SCLFont>()) font_ = std::move(font);
    mono_styled_ = stream.ReadBool();
    editable_ = stream.ReadBool();
    selectable_ = stream.ReadBool();
  }

  SetRedrawWholeOnResize(true);
  if (stream.GetVersion() < kFirstVersionWithOwnFlags)
    SetFlag(kFlagAcceptsMouse | kFlagOption, true);
}

void SCLTextView::AfterRead() {
  Inherited::AfterRead();
  ShowScrollBar(false);
  CreateTextObject();
  SetText(std::exchange(initial_text_, {}));
}
