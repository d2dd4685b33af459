/*
 * Keeps one column title of a title bar: its geometry, text and icon, its hit tests and its saved
 * state. PlaceAt and SetFrame set the frame and go through UpdateTextRect to CalcTextRect, which
 * caches the text measure. State is saved as a whole object by Write, or as a plain or tagged
 * column record. Both record parsers fill a ColumnState, which ApplyState copies into the title.
 * ResetState ends both Init and AfterRead.
 */
#include "browser/SCLTitle.h"

#include <algorithm>
#include <optional>

#include "browser/SCLTitleBar.h"
#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLIcon.h"

SCL_DEFINE_CLASS(SCLTitle);

namespace {

constexpr int32_t kClassicSortSpace = 20;
constexpr int32_t kTextEndSpace = 5;
constexpr float kTextSlack = 2;

}  // namespace

SCLTitle::SCLTitle() = default;

void SCLTitle::Init() {
  Inherited::Init();
  hideable_ = true;
  hidden_ = false;
  hidden_position_ = -1;
  title_bar_ = nullptr;
  title_ = u"untitled";
  measure_ = {};
  icon_name_.Clear();
  column_data_ = 0;
  alignment_ = kTitleAlignLeft;
  column_id_ = -1;
  width_ = 50;
  min_width_ = 15;
  margin_ = 5;
  icon_gap_ = 6;
  step_growth_ = 0;
  sort_column_ = false;
  sortable_ = true;
  grows_with_step_ = false;
  movable_ = true;
  resizable_ = true;
  sort_direction_ = true;
  spare_flag_ = false;
  shows_in_picture_modes_ = false;
  frame_ = {};
  text_rect_ = {};
  ResetState();
}

void SCLTitle::Finalize() {
  icon_.reset();
  passed_records_.clear();
  Inherited::Finalize();
}

// Clears what Write leaves out. Passing icon_name_ to SetIconName keeps the name and loads the
// icon anew, so the name has to be set before this runs.
void SCLTitle::ResetState() {
  pressed_ = false;
  refresh_on_change_ = false;
  transient_ = false;
  previous_width_ = -1;
  fitted_width_ = -1;
  scale_step_ = 1;
  passed_records_.clear();
  icon_.reset();
  SetIconName(icon_name_);
}

void SCLTitle::Setup(SCLTitleBar* bar, const SCLWString& title, int32_t width, int16_t alignment,
                     int32_t column_data) {
  Init();
  title_bar_ = bar;
  title_ = title;
  measure_ = {};
  width_ = width;
  alignment_ = alignment;
  column_data_ = column_data;
  CreateSharedControls(bar);
}

// The object stream

void SCLTitle::Write(SCLObjStream& stream) {
  // The order has to match what Read takes for version 6. The unnamed strings fill slots that Read
  // still takes, so dropping one would shift the fields after it.
  Inherited::Write(stream);
  stream.WriteLong(kStreamVersion);
  stream << MakeZString(SCLWString(u"control"), title_);
  stream << SCLWString();
  stream << icon_name_;
  stream.WriteBool(shows_in_picture_modes_);
  stream.WriteBool(spare_flag_);
  stream << SCLString();
  stream << SCLString();
  stream.WriteBool(hideable_);
  stream.WriteBool(hidden_);
  stream.WriteLong(hidden_position_);
  stream.WriteLong(column_data_);
  stream.WriteLong(icon_gap_);
  stream.WriteBool(grows_with_step_);
  stream.WriteLong(step_growth_);
  stream.WriteBool(sort_direction_);
  stream.WriteBool(movable_);
  stream.WriteLong(min_width_);
  stream.WriteBool(sortable_);
  stream.WriteObject(title_bar_);
  stream.WriteLong(column_id_);
  stream << SCLString();
  stream.WriteLong(width_);
  stream.WriteLong(margin_);
  stream.WriteShort(alignment_);
  stream.WriteBool(resizable_);
  stream.WriteBool(sort_column_);
}

void SCLTitle::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  icon_.reset();
  const int32_t version = stream.ReadLong();
  SCLString old_icon_name;
  SCLString old_title;
  // Newer fields stand in front, so an older version starts further down: version 3 starts at the
  // reserved string, then takes the old icon name and the common block. A version outside the
  // range reads no fields.
  if (version >= 0 && version <= kStreamVersion) {
    if (version == 6) {
      SCLWString reserved;
      stream >> title_ >> reserved >> icon_name_;
    }
    if (version >= 5) shows_in_picture_modes_ = stream.ReadBool();
    if (version >= 4) spare_flag_ = stream.ReadBool();
    if (version >= 3) {
      SCLString reserved;
      stream >> reserved;
    }
    if (version >= 2) stream >> old_icon_name;
    if (version >= 1) {
      hideable_ = stream.ReadBool();
      hidden_ = stream.ReadBool();
      hidden_position_ = stream.ReadLong();
      column_data_ = stream.ReadLong();
      icon_gap_ = stream.ReadLong();
      grows_with_step_ = stream.ReadBool();
      step_growth_ = stream.ReadLong();
      sort_direction_ = stream.ReadBool();
      movable_ = stream.ReadBool();
      min_width_ = stream.ReadLong();
      sortable_ = stream.ReadBool();
      title_bar_ = stream.ReadObject<SCLTitleBar>();
      column_id_ = stream.ReadLong();
      stream >> old_title;
      width_ = stream.ReadLong();
      margin_ = stream.ReadLong();
      alignment_ = stream.ReadShort();
      resizable_ = stream.ReadBool();
      sort_column_ = stream.ReadBool();
    }
  }
  // At kStreamVersion the names come from the strings at the front, so the slots for the old names
  // must not replace them.
  if (version >= 2 && version < kStreamVersion) icon_name_.AssignText(old_icon_name.View());
  if (version >= 1 && version < kStreamVersion) title_.AssignText(old_title.View());
  title_.Localize();
  measure_ = {};
  if (version < 5) shows_in_picture_modes_ = false;
  if (version < 4) spare_flag_ = false;
  transient_ = false;
  CreateSharedControls(title_bar_);
}

void SCLTitle::AfterRead() {
  Inherited::AfterRead();
  ResetState();
}

// Identity and geometry

void SCLTitle::SetTitle(const SCLWString& title) {
  title_ = title;
  // The cached measure is keyed by the font alone, so a changed title has to clear it, or
  // CalcTextRect would go on using the old text width.
  measure_ = {};
  UpdateTextRect();
  Redraw();
}

void SCLTitle::SetIconName(const SCLWString& name) {
  icon_name_ = name;
  icon_.reset();
  if (icon_name_.IsEmpty()) return;
  icon_ = std::make_unique<SCLIcon>(icon_name_);
  // An icon that is not valid is dropped but its name stays, so Write still saves the name while
  // HasIcon answers false.
  if (!icon_->IsValid()) icon_.reset();
}

bool SCLTitle::HasIcon() const { return !icon_name_.IsEmpty() && icon_; }

bool SCLTitle::GetIconSize(SCLSize& size) const {
  const bool has_icon = HasIcon();
  const auto side = static_cast<float>(has_icon ? kIconSize : 0);
  size = {side, side};
  return has_icon;
}

int32_t SCLTitle::GetIconOffset() const { return HasIcon() ? kIconSize + icon_gap_ : 0; }

void SCLTitle::SetWidth(int32_t width, bool refresh) {
  SetWidthKeepPrevious(width);
  if (!title_bar_) return;
  // The layout comes before the redraw, which starts at frame_.x. Titles further right can move
  // too, so the area runs to the end of the bar: from 120 in a bar 400 wide, 280 are redrawn.
  title_bar_->Relayout();
  if (!refresh) return;
  const SCLSize bar_size = title_bar_->GetSize();
  title_bar_->RedrawRect({frame_.x, 0, bar_size.width - frame_.x, bar_size.height});
}

void SCLTitle::SetWidthKeepPrevious(int32_t width) {
  previous_width_ = width;
  width_ = width;
}

void SCLTitle::SetMargin(int32_t margin) {
  margin_ = margin;
  UpdateTextRect();
  Redraw();
}

void SCLTitle::SetAlignment(int16_t alignment, bool redraw) {
  alignment_ = alignment;
  UpdateTextRect();
  if (redraw) Redraw();
}

bool SCLTitle::SetAlignmentAndGap(int16_t alignment, int32_t gap) {
  if (alignment == alignment_) return false;
  // The gap is set first because SetAlignment recomputes the text rectangle with it. With the
  // alignment unchanged the gap is not applied.
  SetIconGap(gap);
  SetAlignment(alignment, false);
  return true;
}

void SCLTitle::SetScaleStep(int32_t step) {
  if (!grows_with_step_) return;
  // Relative to the present step, so going back undoes it: with a growth of 4, step 1 to 3 adds 8,
  // so a width of 50 becomes 58 and a minimum of 15 becomes 23.
  const int32_t delta = (step - scale_step_) * step_growth_;
  scale_step_ = step;
  min_width_ += delta;
  SetWidth(width_ + delta, true);
}

void SCLTitle::SetFrame(const SCLRect& frame) {
  frame_ = frame;
  width_ = Truncate(frame.width);
  UpdateTextRect();
}

// Takes its place at the left of running and moves running past it, ready for the next title: x
// 100 and width 50 leave x at 150. The frame's width comes from width_, not from running.
void SCLTitle::PlaceAt(SCLRect& running) {
  frame_ = running;
  frame_.width = static_cast<float>(width_);
  running.x += static_cast<float>(width_);
  UpdateTextRect();
}

void SCLTitle::UpdateTextRect() { CalcTextRect(frame_, text_rect_); }

void SCLTitle::CalcTextRect(const SCLRect& frame, SCLRect& text_rect) const {
  const auto icon_offset = static_cast<float>(GetIconOffset());
  const int32_t sort_space = sortable_ && !ThemeControlsAvailable() ? kClassicSortSpace : 0;
  const auto end_space = static_cast<float>(std::max(kTextEndSpace, sort_space));
  float line_height = 0;
  float text_width = 0;
  if (const SCLFont* font = title_bar_ ? title_bar_->GetFont() : nullptr) {
    const TextMeasure key = {font->GetFontID(), font->GetSize(), font->GetFace()};
    if (!(measure_ == key)) {
      // A bar lays its titles out at every step of a resize, and measuring is the dear part.
      const platform::FontInfo info = font->GetFontInfo();
      measure_ = key;
      measure_.line_height = static_cast<float>(info.ascent + info.descent + info.leading);
      measure_.text_width = font->GetThemeTextWidth(title_.View());
    }
    line_height = measure_.line_height;
    text_width = measure_.text_width;
  }
  // With a frame 100 wide, margin 5, end space 5 and no icon, 90 are available: text 40 wide gives
  // 42 with the slack, and text 120 wide is cut to 90.
  const float available = frame.width - static_cast<float>(margin_) - end_space;
  const float wanted = icon_offset + text_width + kTextSlack;
  text_rect.width = wanted < available ? wanted : available;
  text_rect.height = line_height;
  text_rect.y = (frame.height - text_rect.height) / 2;
  // For that rectangle 42 wide and frame x 0, left gives 5, center (100 - 42) / 2 = 29, and right
  // 100 - 42 - 5 = 53. Another alignment leaves x as the caller passed it.
  switch (alignment_) {
    case kTitleAlignLeft:
      text_rect.x = frame.x + static_cast<float>(margin_) + icon_offset;
      break;
    case kTitleAlignCenter:
      text_rect.x = frame.x + (frame.width - text_rect.width) / 2 + icon_offset;
      break;
    case kTitleAlignRight:
      text_rect.x = frame.x + (frame.width - text_rect.width) - end_space + icon_offset;
      break;
    default:
      break;
  }
}

int32_t SCLTitle::GetTextSpace() const { return width_ - margin_ - kTextEndSpace; }

// State

void SCLTitle::SetSortColumn(bool sort_column, bool redraw) {
  if (sort_column == sort_column_) return;
  sort_column_ = sort_column;
  if (redraw) Redraw();
}

SCLRect SCLTitle::GetArrowRect() const {
  return {frame_.Right() - 14, frame_.y + (frame_.height - kSortArrowHeight) / 2,
          static_cast<float>(kSortArrowWidth), static_cast<float>(kSortArrowHeight)};
}

void SCLTitle::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // A sort column redraws just the arrow's rectangle, other titles the whole title.
  if (!sort_column_) return Redraw();
  if (title_bar_) title_bar_->RedrawRect(GetArrowRect());
}

// Hits

bool SCLTitle::ContainsPoint(SCLPoint point) const {
  return point.x >= frame_.x && point.x < frame_.Right() && point.y >= frame_.y &&
         point.y < frame_.Bottom();
}

bool SCLTitle::HitResizeEdge(SCLPoint point, bool& right) const {
  if (point.y < frame_.y || point.y >= frame_.Bottom()) return false;
  // The right zone reaches one unit past the edge: with Right() at 100, 100.5 hits and 101 does
  // not. It is tested first, so it wins where the zones of a narrow title overlap. A miss leaves
  // right unset.
  const float right_zone = frame_.Right() - kResizeZone;
  if (point.x >= right_zone && point.x < right_zone + kResizeZone + 1) {
    right = true;
    return true;
  }
  if (point.x >= frame_.x && point.x < frame_.x + kResizeZone) {
    right = false;
    return true;
  }
  return false;
}

// Column-state records

int32_t SCLTitle::NormalizedWidth() {
  // Takes the growth of SetScaleStep out again for the saved records: 58 at step 3 with a growth
  // of 4 gives 50. The result also goes into previous_width_, so writing a state changes the
  // title.
  const int32_t width = std::max(width_ - (scale_step_ - 1) * step_growth_, min_width_);
  previous_width_ = width;
  return width;
}

void SCLTitle::ApplyState(const ColumnState& state) {
  // The passed records are replaced even by an empty list, while the other fields change just
  // where the state has a value. No layout or redraw happens here.
  passed_records_ = state.passed_records;
  if (state.hidden) hidden_ = *state.hidden;
  if (state.hidden_position) hidden_position_ = *state.hidden_position;
  if (state.sort_direction) sort_direction_ = *state.sort_direction;
  if (state.width && resizable_) width_ = *state.width;
  if (state.sort_column) sort_column_ = *state.sort_column;
}

bool SCLTitle::ParsePlainState(SCLStream& stream, ColumnState& state) {
  state = {};
  const int32_t version = stream.ReadLong();
  if (version > kPlainStateVersion) return !stream.IsDamaged();
  // Fields that a version lacks get defaults: version 1 holds just width and sort column, so
  // hidden becomes false, hidden_position -1 and sort_direction true. Version 0 stops after the
  // defaults, and a version above kPlainStateVersion leaves the state empty.
  if (version < 3) {
    state.hidden = false;
    state.hidden_position = -1;
  }
  if (version < 2) state.sort_direction = true;
  if (version < 1) return !stream.IsDamaged();
  if (version >= 3) {
    state.hidden = stream.ReadBool();
    state.hidden_position = stream.ReadLong();
  }
  if (version >= 2) state.sort_direction = stream.ReadBool();
  state.width = stream.ReadLong();
  state.sort_column = stream.ReadBool();
  return !stream.IsDamaged();
}

void SCLTitle::ReadPlainState(SCLStream& stream) {
  ColumnState state;
  ParsePlainState(stream, state);
  ApplyState(state);
}

void SCLTitle::WritePlainState(SCLStream& stream) {
  stream.WriteLong(kPlainStateVersion);
  stream.WriteBool(hidden_);
  stream.WriteLong(hidden_position_);
  stream.WriteBool(sort_direction_);
  stream.WriteLong(NormalizedWidth());
  stream.WriteBool(sort_column_);
}

namespace {

void WriteRecord(SCLStream& stream, int32_t tag, const SCLStream& data) {
  stream.WriteLong(tag);
  SCLStreamPutStream(data, stream);
}

SCLStream& OpenRecord(SCLStream& record) {
  record.OpenNew();
  return record;
}

}  // namespace

// True means that the end tag was reached. A stream that runs out before it, or a record whose
// bytes cannot be had, gives false with the state perhaps partly filled.
bool SCLTitle::ParseTaggedState(SCLStream& stream, ColumnState& state) {
  state = {};
  if (stream.GetRemaining() < 4) return false;
  stream.ReadLong();
  while (stream.GetRemaining() >= 4) {
    const int32_t tag = stream.ReadLong();
    if (tag == kTagEnd) return true;
    std::optional<std::string> data = SCLStreamGetStreamBytes(stream);
    if (!data) return false;
    // Each value is read from a stream of its own, so a record longer than expected does not shift
    // the next one.
    SCLStream record;
    record.OpenWithBytes(data->data(), static_cast<int32_t>(data->size()));
    switch (tag) {
      case kTagHidden:
        state.hidden = record.ReadBool();
        break;
      case kTagHiddenPosition:
        state.hidden_position = record.ReadLong();
        break;
      case kTagSortDirection:
        state.sort_direction = record.ReadBool();
        break;
      case kTagSortColumn:
        state.sort_column = record.ReadBool();
        break;
      case kTagWidth:
        state.width = record.ReadLong();
        break;
      default:
        // Unknown tags are kept with their bytes for WriteTaggedState to write back, so they
        // survive a read and a save.
        state.passed_records.emplace_back(tag, std::move(*data));
        break;
    }
  }
  return false;
}

bool SCLTitle::ReadTaggedState(SCLStream& stream) {
  ColumnState state;
  // Parsing goes into a local state first, so a cut-off stream leaves the title unchanged.
  if (!ParseTaggedState(stream, state)) return false;
  ApplyState(state);
  return true;
}

void SCLTitle::WriteTaggedState(SCLStream& stream) {
  stream.WriteLong(kTaggedStateVersion);
  SCLStream record;
  OpenRecord(record).WriteBool(hidden_);
  WriteRecord(stream, kTagHidden, record);
  OpenRecord(record).WriteLong(hidden_position_);
  WriteRecord(stream, kTagHiddenPosition, record);
  OpenRecord(record).WriteBool(sort_direction_);
  WriteRecord(stream, kTagSortDirection, record);
  OpenRecord(record).WriteBool(sort_column_);
  WriteRecord(stream, kTagSortColumn, record);
  OpenRecord(record).WriteLong(NormalizedWidth());
  WriteRecord(stream, kTagWidth, record);
  // Written as tag, length and bytes, and ahead of the end tag, where ParseTaggedState stops.
  for (const auto& [tag, data] : passed_records_) {
    stream.WriteLong(tag);
    stream.WriteLong(static_cast<int32_t>(data.size()));
    stream.WriteData(data.data(), static_cast<int32_t>(data.size()));
  }
  stream.WriteLong(kTagEnd);
}
