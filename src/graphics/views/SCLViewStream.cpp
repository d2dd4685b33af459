// A view's stored form.
#include "app/windows/SCLWindow.h"
#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Memory.h"

namespace {

// The format versions from which each field is stored.
constexpr uint32_t kSinceFlags = 4;
constexpr uint32_t kSinceForeColor = 5;
constexpr uint32_t kSinceThemeValues = 15;
constexpr uint32_t kSinceShortToolTip = 17;
constexpr uint32_t kSinceLayoutLines = 19;
constexpr uint32_t kSinceLinkValue = 21;
constexpr uint32_t kSinceWideToolTips = 25;

constexpr size_t kMaxShortToolTip = 255;

// Regions have their places in the record, but are always computed anew.
void WriteEmptyRegion(SCLStream& stream) { stream.WriteHandle(nullptr); }
void SkipRegion(SCLStream& stream) { platform::DisposeHandle(stream.ReadHandle()); }

void WriteShortToolTip(SCLStream& stream, const SCLWString& text) {
  const SCLString literal =
      text.IsEmpty() ? SCLString() : MakeZString(SCLString("tooltip"), text.ToSystemText());
  const std::string_view bytes = std::string_view(literal).substr(0, kMaxShortToolTip);
  stream.WriteByte(static_cast<uint8_t>(bytes.size()));
  stream.WriteData(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void WriteWideToolTip(SCLStream& stream, const SCLWString& text) {
  stream << (text.IsEmpty() ? text : MakeZString(SCLWString(u"tooltip"), text));
}

SCLWString Localized(SCLWString text) {
  if (!text.IsEmpty()) text.Localize();
  return text;
}

SCLWString ReadShortToolTip(SCLStream& stream) {
  std::string bytes(stream.ReadByte(), '\0');
  stream.ReadData(bytes.data(), static_cast<int32_t>(bytes.size()));
  SCLWString text;
  text.AssignText(bytes);
  return Localized(text);
}

SCLWString ReadWideToolTip(SCLStream& stream) {
  SCLWString text;
  stream >> text;
  return Localized(text);
}

// A part that the stream lacks stays as the constructor made it.
template <typename Part>
void ReadPart(SCLObjStream& stream, std::unique_ptr<Part>& part) {
  if (auto stored = stream.ReadOwnedObject<Part>()) part = std::move(stored);
}

}  // namespace

void SCLView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(GetWindow());
  stream.WriteObject(parent_);
  stream.WriteObject(&subviews_);
  stream.WriteObject(frame_coord_.get());
  stream.WriteObject(content_coord_.get());
  stream.WriteObject(window_coord_.get());
  stream.WriteSize(size_);
  WriteEmptyRegion(stream);
  stream.WriteObject(draw_.get());
  WriteEmptyRegion(stream);
  stream.WriteShort(static_cast<int16_t>(resize_modes_.horizontal));
  stream.WriteShort(static_cast<int16_t>(resize_modes_.vertical));
  stream.WriteBool(auto_scrolls_horizontally_);
  stream.WriteBool(auto_scrolls_vertically_);
  stream.WriteObject(cursor_.get());
  stream.WriteRGBColor(back_color_);

  const uint32_t version = stream.GetVersion();
  if (version >= kSinceFlags) stream.WriteULong(flags_);
  if (version >= kSinceForeColor) stream.WriteRGBColor(fore_color_);
  if (version >= kSinceThemeValues) {
    stream.WriteShort(theme_pen_brush_);
    stream.WriteShort(theme_background_brush_);
    stream.WriteShort(theme_text_color_);
  }
  if (version >= kSinceWideToolTips) {
    WriteWideToolTip(stream, tool_tip_);
    WriteWideToolTip(stream, second_tool_tip_);
  } else if (version >= kSinceShortToolTip) {
    WriteShortToolTip(stream, tool_tip_);
  }
  if (version >= kSinceLayoutLines) SCLWriteLayoutLines(stream, layout_lines_);
  if (version >= kSinceLinkValue) stream.WriteLong(link_value_);
}

void SCLView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  window_ = stream.ReadObject<SCLWindow>();
  // The parent is whoever owns the view. A stored link could lead in a circle.
  stream.ReadObject<SCLView>();
  stream.ReadOwnedList(subviews_);
  for (SCLView* child : subviews_) child->SetParent(this);
  ReadPart(stream, frame_coord_);
  ReadPart(stream, content_coord_);
  ReadPart(stream, window_coord_);
  draw_->Init(window_coord_.get());
  size_ = stream.ReadSize();
  SkipRegion(stream);
  ReadPart(stream, draw_);
  if (draw_->GetCoord() != window_coord_.get()) draw_->Init(window_coord_.get());
  SkipRegion(stream);
  resize_modes_.horizontal = static_cast<SCLResizeMode>(stream.ReadShort());
  resize_modes_.vertical = static_cast<SCLResizeMode>(stream.ReadShort());
  auto_scrolls_horizontally_ = stream.ReadBool();
  auto_scrolls_vertically_ = stream.ReadBool();
  cursor_ = stream.ReadOwnedObject<SCLCursor>();
  back_color_ = stream.ReadRGBColor();

  const uint32_t version = stream.GetVersion();
  if (version >= kSinceFlags) flags_ = stream.ReadULong();
  if (version < kSinceAcceptsMouse) SetAcceptsMouse(true);
  if (version >= kSinceForeColor) fore_color_ = stream.ReadRGBColor();
  if (version >= kSinceThemeValues) {
    theme_pen_brush_ = stream.ReadShort();
    theme_background_brush_ = stream.ReadShort();
    theme_text_color_ = stream.ReadShort();
  }
  if (version >= kSinceWideToolTips) {
    tool_tip_ = ReadWideToolTip(stream);
    second_tool_tip_ = ReadWideToolTip(stream);
  } else if (version >= kSinceShortToolTip) {
    tool_tip_ = ReadShortToolTip(stream);
  }
  if (version >= kSinceLayoutLines) layout_lines_ = SCLReadLayoutLines(stream);
  if (version >= kSinceLinkValue) link_value_ = stream.ReadLong();
  last_frame_ = GetFrame();
}

void SCLView::AfterReadAll() {
  AutoLayoutViews();
  if (!parent_) UpdateRegions();
}
