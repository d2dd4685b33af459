/*
 * Paints the finder view and picks its colours, stripes, highlights and printed look. Draw splits
 * the update region into rectangles, DrawClipRect paints a rectangle through a shared offscreen
 * buffer where it can, and DrawContents has the root draw its rows before the empty space gets its
 * stripes. The clip of the current port links these steps, since GetDrawRect reads from it what to
 * paint. The sort colour and shading are cached in members, so they have to be up to date before
 * the cell methods read them.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLOffscreen.h"
#include "graphics/draw/SCLPixMap.h"
#include "graphics/views/SCLPrintMgr.h"
#include "platform/draw/Offscreen.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"
#include "platform/text/Fonts.h"

namespace {

// No theme brush: the RGB colour is used.
constexpr int16_t kNoBrush = 0;

// The shared buffer of the update under way, so that a nested pass draws into it too.
const void*& BufferOwner() {
  return platform::Global<const void*, platform::kKeptForEver, struct BufferOwnerTag>();
}

SCLRect Offset(SCLRect rect, SCLPoint by) {
  rect.x += by.x;
  rect.y += by.y;
  return rect;
}

// Sets the drawing back colour, and the theme brush when there is one and the port is themed.
void SetBackground(SCLDraw& draw, int16_t brush, const platform::RGBColor& color) {
  // Printing takes the plain colour path. In both branches the setting that is to hold is made
  // last: the brush after the colour here, the colour after the theme is cleared below.
  if (brush != kNoBrush && brush != SCLView::kNoThemeValue && !SCLDraw::IsPrinting()) {
    draw.SetBackColor(color);
    draw.SetThemeBackground(brush);
    return;
  }
  draw.SetThemeBackground(SCLDraw::kNoTheme);
  draw.SetBackColor(color);
}

}  // namespace

// The update pass

void SCLFinderView::Draw(const SCLRect& area) {
  // This comes ahead of the checks, so it runs even when the area or the clip turns out to be
  // empty.
  PrepareDrawing();
  if (area.IsEmpty()) return;
  rows_drawn_ = 0;
  // The loop replaces the clip for each rectangle, so a copy is kept here and set again at the
  // end. The early returns leave before the clip has been touched.
  const platform::ScopedRgn clip;
  platform::GetClip(clip);
  if (platform::EmptyRgn(clip)) return;
  const platform::Rect bounds = platform::GetRegionBounds(clip);
  std::vector<platform::Rect> rects = platform::QDRegionToRects(clip);
  for (const platform::Rect& rect : rects) {
    // After a change of the grid's columns the whole picture area is painted once.
    const bool whole = IsPictureMode() && grid_.redraw_whole;
    // In the whole case one pass over the bounding box stands in for the separate rectangles: with
    // three pending, the first turn covers them all, clears the flag and leaves the loop.
    const platform::Rect& target = whole ? bounds : rect;
    platform::ClipRect(target);
    DrawClipRect(QDRectToSCLRect(target), QDRectToSCLRect(bounds));
    if (whole) {
      grid_.redraw_whole = false;
      break;
    }
  }
  platform::SetClip(clip);
}

// The caller must already have clipped the port to this rectangle, because GetDrawRect takes the
// area to paint from the port and not from the argument.
void SCLFinderView::DrawClipRect(const SCLRect& clip, const SCLRect& /*bounds*/) {
  SCLDraw& draw = GetDraw();
  const SCLPoint offset = GetContentOffset();
  if (SCLDraw::IsPrinting()) {
    DrawContents(Offset(GetBounds(), {-offset.x, -offset.y}));
    return;
  }
  SCLWindow* window = GetWindow();
  // An owner that is already set means an outer pass is drawing into the buffer, so this pass
  // paints straight into the current port. A rubber band drag and a view without a window do the
  // same.
  const bool fetch = window && !BufferOwner() && !rubber_banding_;
  if (!fetch) {
    const SCLRect rect = GetDrawRect();
    SetBackground(draw, GetModeBrush(), SCLView::GetBackColor());
    draw.EraseRect(rect);
    DrawContents(Offset(rect, {-offset.x, -offset.y}));
    return;
  }
  // Each rectangle is drawn whole into the shared buffer and copied once.
  const platform::GrafPtr port = platform::GetPort();
  const platform::Rect port_bounds = platform::GetPortBounds(port);
  // Sized by the right and bottom edges of the port, so that window coordinates can be used in the
  // buffer unchanged and one rectangle serves as source and destination of the copy.
  SCLPixMap& buffer = SCLOffscreen::Acquire(
      SCLSize{static_cast<float>(port_bounds.right), static_cast<float>(port_bounds.bottom)}, this);
  // Set before the contents are drawn and cleared only after the copy, so a nested pass in between
  // finds it.
  BufferOwner() = this;
  const platform::Rect target = clip.ToQDRect();
  // Read while the window's port and its clip are still current, before the switch to the buffer.
  const SCLRect rect = GetDrawRect();
  {
    // A port carries its own clip and colours, so after each switch the drawing settings are
    // applied again and the clip is set again.
    platform::SetPort(buffer.GetGWorld());
    draw.ApplyToPort();
    platform::ClipRect(target);
    SetBackground(draw, GetModeBrush(), SCLView::GetBackColor());
    draw.EraseRect(rect);
    DrawContents(Offset(rect, {-offset.x, -offset.y}));
    platform::SetPort(port);
    draw.ApplyToPort();
    platform::ClipRect(target);
  }
  // CopyBits tints the pixels with the port's fore and back colours, so these must be black and
  // white for a true copy. The colours found here are put back afterwards.
  const platform::RGBColor fore = platform::GetForeColor();
  const platform::RGBColor back = platform::GetBackColor();
  platform::RGBForeColor(platform::kBlack);
  platform::RGBBackColor(platform::kWhite);
  platform::CopyBits(buffer.GetGWorld(), port, target, target, platform::kSrcCopy);
  platform::RGBForeColor(fore);
  platform::RGBBackColor(back);
  BufferOwner() = nullptr;
  SCLOffscreen::ReleaseOwner();
}

void SCLFinderView::DrawContents(const SCLRect& rect) {
  if (root_) {
    // The column layouts have to exist for this rectangle before the rows are drawn. Without a
    // root both steps are left out, and the stripes alone fill the view.
    BuildColumnLayoutsForRect(rect);
    root_->DrawSubtree(rect, this);
  }
  DrawEmptyRowStripes();
}

// Works from the bounding box of the current clip, so a clip in several pieces gives one rectangle
// that covers them all, in view coordinates.
SCLRect SCLFinderView::GetDrawRect() const {
  const platform::ScopedRgn clip;
  platform::GetClip(clip);
  const platform::Rect bounds = platform::GetRegionBounds(clip);
  const SCLCoord& to_window = GetWindowCoord();
  const SCLPoint top_left =
      to_window.ParentToLocal({static_cast<float>(bounds.left), static_cast<float>(bounds.top)});
  const SCLPoint bottom_right = to_window.ParentToLocal(
      {static_cast<float>(bounds.right), static_cast<float>(bounds.bottom)});
  // Not grown by a row: rows are drawn whole whenever they meet it, so a scroll by one row draws
  // only the rows in the strip that comes into view.
  return SCLRectFromPoints(top_left, bottom_right);
}

// Colours and brushes

platform::RGBColor SCLFinderView::GetModeBackColor() const {
  const uint32_t flags = GetStyleFlags();
  const bool plain = (flags & (kStyleFlagListBackground | kStyleFlagPlainBackground)) == 0;
  // Only a list with neither background flag keeps the view's own colour; either flag, or a mode
  // other than list, gives the picture colour.
  return IsListMode() && plain ? SCLView::GetBackColor() : kPictureBackColor;
}

int16_t SCLFinderView::GetModeBrush() const {
  if (IsPictureMode()) return kBrushPictureBackground;
  const uint32_t flags = GetStyleFlags();
  // The plain flag beats the list flag: with both set the result is no brush, and SetBackground
  // falls back on the RGB colour.
  if ((flags & kStyleFlagListBackground) && !(flags & kStyleFlagPlainBackground)) {
    return kBrushListBackground;
  }
  return kNoBrush;
}

// Only the last case stores its colour in sort_color_. For the other two the caller has to store
// the result, as SaveColors does.
platform::RGBColor SCLFinderView::GetSortColumnColor() {
  if (!SCLIsPureTheme()) return kClassicSortColor;
  if (IsPictureMode() || (GetStyleFlags() & kStyleFlagPlainBackground)) return kPictureBackColor;
  sort_color_ = platform::GetThemeBrushAsColor(kBrushSortColumn);
  return sort_color_;
}

// The order of the tests decides. Picture mode wins over the plain flag, and both the plain flag
// and printing win over the sorted column.
int16_t SCLFinderView::GetCellBackgroundBrush(int32_t column) const {
  if (GetListStyle() != kListStyleStandard) return kNoBrush;
  if (IsPictureMode()) return kBrushPictureBackground;
  if (GetStyleFlags() & kStyleFlagPlainBackground) return kNoBrush;
  if (SCLDraw::IsPrinting()) return kNoBrush;
  return sort_shading_ && column == GetSortColumn() ? kBrushSortColumn : kBrushListBackground;
}

void SCLFinderView::GetCellColors(platform::RGBColor& back, platform::RGBColor& fore,
                                  int32_t column, SCLFinderObject* row) const {
  // Dimming is tested before tile mode, so a dimmed row has a grey name there while the names of
  // other rows are black. A null row gets black text.
  if (!row) {
    fore = platform::kBlack;
  } else if (row->IsDimmed()) {
    fore = kGrey;
  } else if (IsTileMode()) {
    fore = column == GetNameColumn() ? platform::kBlack : kGrey;
  } else {
    fore = platform::kBlack;
  }
  if (IsListMode()) {
    // This relies on the cached shading and colour. On paper the sorted column has the same
    // background as the rest.
    const bool shaded = sort_shading_ && !SCLDraw::IsPrinting() && column == GetSortColumn();
    back = shaded ? sort_color_ : SCLView::GetBackColor();
  } else {
    back = GetModeBackColor();
  }
}

void SCLFinderView::PrepareCellText(int32_t column, SCLFinderObject* row) {
  SCLDraw& draw = GetDraw();
  platform::RGBColor back;
  // The RGB colours are set first because printing stops at them. On screen the theme brush and
  // the theme text colour follow.
  platform::RGBColor fore;
  GetCellColors(back, fore, column, row);
  draw.SetBackColor(back);
  draw.SetForeColor(fore);
  if (SCLDraw::IsPrinting()) return;
  const int16_t brush = GetCellBackgroundBrush(column);
  if (brush != kNoBrush) draw.SetThemeBackground(brush);
  const bool dimmed = row && row->IsDimmed();
  // Only a highlighted cell takes the selected text colour; in another the text would vanish.
  const bool highlighted =
      IsPictureMode() || column == GetNameColumn() || HasOption(kOptionWholeRowHighlight);
  // Without key focus a selected row keeps the ordinary list text colour, to go with the secondary
  // highlight. Dimming wins over selection in the choice below.
  const bool selected = row && row->IsSelected() && key_focus_ && highlighted;
  draw.SetThemeTextColor(dimmed     ? kTextColorDimmed
                         : selected ? kTextColorSelected
                                    : kTextColorList);
}

void SCLFinderView::DrawRowBackground(const SCLRect& rect, int32_t /*column*/, bool striped) {
  SCLDraw& draw = GetDraw();
  if (striped) {
    SetBackground(draw, kNoBrush, kStripeColor);
  } else {
    SetBackground(draw, GetModeBrush(), SCLView::GetBackColor());
  }
  draw.EraseRect(rect);
}

// The highlight brush stays set on return, so code that erases next has to choose its own
// background first.
void SCLFinderView::DrawSelectionBackground(const SCLRect& rect) {
  SCLDraw& draw = GetDraw();
  draw.SetThemeBackground(key_focus_ ? kBrushPrimaryHighlight : kBrushSecondaryHighlight);
  draw.EraseRect(rect);
}

// A rectangle more than a pixel shorter than the list cell grows by one pixel above and one below.
// With cells 18 high, a rectangle at y 20 and 16 high becomes y 19 and 18 high, while one 17 high
// stays as it is.
SCLRect SCLFinderView::MakeRowRect(const SCLRect& rect) const {
  SCLRect row = rect;
  if (rect.height < list_cell_size_.height - 1) {
    row.y -= 1;
    row.height += 2;
  }
  return row;
}

bool SCLFinderView::DrawObjectBackground(SCLFinderObject* row, const SCLRect& rect) {
  bool selected_look = false;
  // A row that is highlighted but not selected gets the selection background too, but its text
  // colour still follows IsSelected in PrepareCellText.
  if (row && (row->IsSelected() || row->IsHighlighted()) && HasOption(kOptionSelectable)) {
    PrepareCellText(GetNameColumn(), row);
    selected_look = true;
  }
  const SCLRect row_rect = MakeRowRect(rect);
  SCLDraw& draw = GetDraw();
  // The erase for a row without the selected look covers only the smaller rectangle, so during a
  // rubber band drag the full row is wiped first. Otherwise an old highlight could stay along its
  // edges.
  if (rubber_banding_) draw.EraseRect(row_rect);
  if (selected_look) {
    DrawSelectionBackground(row_rect);
  } else {
    draw.EraseRect(rect);
  }
  return true;
}

bool SCLFinderView::DrawCellText(const SCLWString& text, const SCLRect& rect, float baseline,
                                 bool selected, bool striped) {
  SCLDraw& draw = GetDraw();
  const SCLRect row_rect = MakeRowRect(rect);
  if (rubber_banding_) {
    if (striped) SetBackground(draw, kNoBrush, kStripeColor);
    draw.EraseRect(row_rect);
  }
  // Without a stripe the erase uses whatever background is current, so the caller has to set it
  // beforehand, for example through PrepareCellText.
  if (!selected) {
    if (striped) SetBackground(draw, kNoBrush, kStripeColor);
    draw.EraseRect(rect);
  } else {
    if (striped) {
      SetBackground(draw, kNoBrush, kStripeColor);
      draw.EraseRect(row_rect);
    }
    // With whole-row highlighting in a list this cell adds no highlight of its own, except after a
    // rubber band or stripe erase. Those have just wiped the row rectangle, so the highlight must
    // be painted again.
    const bool whole_row = HasOption(kOptionWholeRowHighlight) && IsListMode();
    if (!whole_row || rubber_banding_ || striped) DrawSelectionBackground(row_rect);
  }
  // The baseline is counted upwards from the bottom edge: a rectangle at y 20 and 16 high with a
  // baseline of 4 puts the pen at 32.
  draw.MoveTo(rect.x, rect.y + rect.height - baseline);
  draw.DrawThemeString(text);
  return true;
}

void SCLFinderView::DrawObject(SCLIcon* picture, const SCLRect& rect, const SCLPoint* source,
                               int32_t column, SCLFinderObject* row) {
  if (!picture) return;
  SCLDraw& draw = GetDraw();
  const platform::ScopedRgn saved_clip;
  platform::GetClip(saved_clip);
  bool narrowed = false;
  if (IsListMode()) {
    const SCLTitle* title = title_bar_ ? title_bar_->TitleWithID(column, false) : nullptr;
    const SCLSize size = picture->GetSize();
    // A picture wider than the column's text space, say 32 against 20, would run into the next
    // column, so the clip is narrowed to that space.
    if (title && size.width > static_cast<float>(title->GetTextSpace())) {
      SCLRect cell = GetColumnRect(column);
      cell.x += static_cast<float>(title->GetMargin());
      cell.width = static_cast<float>(title->GetTextSpace());
      const platform::ScopedRgn narrow(LocalToWindow(cell));
      // Intersecting with the saved clip keeps the drawing inside the area being updated, as the
      // column alone may reach beyond it.
      platform::SectRgn(saved_clip, narrow, narrow);
      platform::SetClip(narrow);
      narrowed = true;
    }
    if (HasOption(kOptionWholeRowHighlight) && row && (row->IsSelected() || row->IsHighlighted())) {
      DrawSelectionBackground({rect.x, rect.y, size.width, size.height});
    }
  } else {
    SCLRect destination = {rect.x, rect.y, grid_.cell.width, grid_.cell.height};
    SCLRect source_rect;
    if (source) source_rect = {source->x, source->y, grid_.cell.width, grid_.cell.height};
    // The handler may paint the thumbnail itself, and then nothing more is drawn. The clip is
    // narrowed only in list mode, so this return has nothing to restore.
    if (handler_ && handler_->DrawObjectThumbnail(this, row, picture, destination, source_rect)) {
      return;
    }
  }
  draw.SetBackColor(platform::kWhite);
  draw.SetForeColor(platform::kBlack);
  const int32_t state = row ? row->GetCellDrawState(this, column) : 0;
  // The selected transform is masked out of the row's state, so the picture itself is not drawn as
  // selected.
  picture->DrawInRect(rect, static_cast<int16_t>(state & ~SCLFinderObject::kTransformSelected));
  if (narrowed) platform::SetClip(saved_clip);
}

// Stripes

bool SCLFinderView::IsStripedRow(SCLFinderObject* row, SCLRect& band) const {
  if (!row || !HasStripes() || !IsListMode()) return false;
  // DrawEmptyRowStripes uses the same rounding and the same formula. They have to change together,
  // or the stripes below the last row fall out of step with the rows.
  const float row_height = std::round(default_item_size_.height);
  if (row_height <= 0) return false;
  const float top = row->GetItemRect().y;
  // Counts rows from 1 and stripes the odd ones. With rows 18 high, a top of 1 gives 19 / 18,
  // rounded to 1 and striped; a top of 19 gives 37 / 18, rounded to 2 and plain. The outer
  // rounding absorbs the odd pixel.
  const auto n = Truncate<int64_t>(std::round(std::round(top) + row_height) / row_height);
  // Across the whole visible row, however far the list is scrolled sideways.
  const SCLPoint offset = GetContentOffset();
  // The band is filled in for a plain row too; only the early returns above leave it untouched.
  band = {0, top - 1 + offset.y, GetSize().width, row_height};
  return n % 2 != 0;
}

void SCLFinderView::DrawEmptyRowStripes() {
  if (!HasStripes() || !IsListMode()) return;
  const float row_height = std::round(default_item_size_.height);
  if (row_height <= 0) return;
  const SCLPoint offset = GetContentOffset();
  const float content_bottom = GetContentExtent().height;
  const float view_bottom = GetSize().height - offset.y;
  if (root_ && content_bottom >= view_bottom) return;
  float top = root_ ? content_bottom + 1 : list_layout_origin_.y + row_height;
  SCLDraw& draw = GetDraw();
  SetBackground(draw, kNoBrush, kStripeColor);
  for (; top < view_bottom; top += row_height) {
    const auto n = Truncate<int64_t>(std::round(std::round(top) + row_height) / row_height);
    if (n % 2 == 0) continue;
    draw.EraseRect({0, top - 1 + offset.y, GetSize().width, row_height});
  }
  // Puts the mode's background back, so that later drawing does not erase in the stripe colour.
  SetBackground(draw, GetModeBrush(), SCLView::GetBackColor());
}

// Sort shading and the back colours

void SCLFinderView::UpdateSortShading() {
  // The cell methods read this flag without working it out again, so a change that alters the
  // answer of ShadesSortColumn has to be followed by this call.
  sort_shading_ = ShadesSortColumn();
  shading_height_ = GetShadingHeight();
}

void SCLFinderView::SaveColors(platform::RGBColor& back, platform::RGBColor& sort) {
  // The old colours are handed out before the mode's colours replace them, which lets the caller
  // restore both.
  back = SCLView::GetBackColor();
  sort = sort_color_;
  SetBackColor(GetModeBackColor());
  sort_color_ = GetSortColumnColor();
}

void SCLFinderView::ApplySortColor() {
  if (sort_shading_) GetDraw().SetBackColor(sort_color_);
}

void SCLFinderView::ApplyBackColor(bool on) {
  if (!on) return;
  SCLDraw& draw = GetDraw();
  platform::RGBColor color = SCLView::GetBackColor();
  // A port one bit deep can show only black or white, so the sum of the channels is held against
  // half of its range, 98304. Full red and green sum to 131070 and give white; full red alone
  // gives 65535 and black.
  if (SCLDraw::GetPortDepth(SCLDraw::GetCurrentPort()) == 1) {
    const uint32_t brightness = uint32_t{color.red} + color.green + color.blue;
    color = brightness >= 3U * 0x8000U ? platform::kWhite : platform::kBlack;
  }
  draw.SetBackColor(color);
}

void SCLFinderView::SetStyleWord(uint32_t word, bool relayout) {
  style_word_ = word;
  if (GetListStyle() == kListStyleStandard) {
    if (!SCLIsPureTheme()) {
      SetBackColor(kClassicListColor);
    } else {
      SetThemeBackgroundBrush(kBrushListBackground);
      SetBackColor(platform::GetThemeBrushAsColor(kBrushListBackground));
      sort_color_ = platform::GetThemeBrushAsColor(kBrushSortColumn);
    }
  } else {
    SetBackColor(GetModeBackColor());
    // GetModeBrush and the view mark a missing brush with different constants, so the one is
    // turned into the other here.
    SetThemeBackgroundBrush(GetModeBrush() == kNoBrush ? kNoThemeValue : GetModeBrush());
  }
  UpdateSortShading();
  list_style_ = GetListStyle();
  // Without relayout the new colours and style are recorded, but the layout stays as it was.
  if (!relayout) return;
  dirty_origin_ = GetFrame().Origin();
  Relayout();
}

// While a cell is being edited this reports the colour of the edited column. The drawing methods
// call the SCLView version by name, so an open edit does not recolour the rows.
platform::RGBColor SCLFinderView::GetBackColor() const {
  if (!IsEditing()) return SCLView::GetBackColor();
  return platform::GetThemeBrushAsColor(edit_column_ == GetSortColumn() ? kBrushSortColumn
                                                                        : kBrushListBackground);
}

int16_t SCLFinderView::GetThemeBackgroundBrush() const {
  if (!IsEditing()) return SCLView::GetThemeBackgroundBrush();
  const int16_t brush = GetCellBackgroundBrush(edit_column_);
  return brush == kNoBrush ? kNoThemeValue : brush;
}

// Printing

bool SCLFinderView::DoPrint(SCLControlMsg& message) {
  // A message with its flag set gets true as its answer and prints nothing.
  if (message.GetFlag()) return true;
  SCLPrintMgr* printer = SCLPrintMgr::GetPrintMgr();
  if (!printer) return false;
  const platform::RGBColor back = SCLView::GetBackColor();
  SetBackColor(platform::kWhite);
  // The view's own font object is changed for the printing, so its id and face are noted first and
  // put back afterwards, whether printing succeeded or not. A view without a font skips these
  // steps.
  const int16_t font_id = font_ ? font_->GetFontID() : 0;
  const int16_t face = font_ ? font_->GetFace() : 0;
  // Every font here writes the application's Roman encoding, so the application font prints.
  if (font_) font_->SetFontID(platform::GetAppFont());
  const bool printed = printer->Print(this, false);
  SetBackColor(back);
  if (font_) {
    font_->SetFontID(font_id);
    font_->SetFace(face);
  }
  return printed;
}
