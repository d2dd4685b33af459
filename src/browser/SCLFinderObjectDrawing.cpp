// How a row paints itself, redraws after a change, marks a drop between rows, and draws and
// tracks its disclosure triangle.

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLOffscreen.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

namespace {

SCLFinderObject* AsRow(SCLHierObject* node) { return SCLCast<SCLFinderObject>(node); }

// Only the origin moves. Adding the content offset turns content coordinates into the view's;
// subtracting it goes back. A rect at y 140 under an offset of -100 lands at y 40.
SCLRect Moved(const SCLRect& rect, SCLPoint by) {
  return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// The comparison is by identity, so an offscreen owned by another view does not count. The answer
// is taken anew for each drawing and not kept, because the shared offscreen may be absent or
// change owner in between.
bool DrawsOffscreen(const SCLFinderView& view) {
  const SCLOffscreen* shared = SCLOffscreen::GetShared();
  return shared && shared->GetOwner() == &view;
}

// What every row shares: the triangle control with its colour flags, the icon triangles, the
// message of SendCommand and the text that cells are read into.
struct SharedObjects {
  // One control serves all rows. It is a plain platform reference, so DisposeSharedObjects
  // releases it by hand, unlike the icons below.
  platform::ControlRef triangle = nullptr;
  // The two flags hold the state of the row that has the control at the moment.
  // PrepareDisclosureTriangle sets them and HideDisclosureTriangle clears them.
  bool row_selected = false;
  bool view_focused = false;
  std::unique_ptr<SCLIcon> collapsed;
  std::unique_ptr<SCLIcon> expanded;
  SCLControlMsg message{SCLSender(), kCommandRowNone};
  SCLWString scratch_text;
};

// Returns a reference to the pointer so that it can be set through the call. It is null until
// PrepareSharedObjects runs and again after DisposeSharedObjects, so readers that do not prepare
// first test it.
SharedObjects*& Shared() {
  return platform::Global<SharedObjects*, platform::kKeptForEver, struct SharedObjectsTag>();
}

const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_disclosure_control,
                                &SCLFinderObject::DisposeSharedObjects);

constexpr platform::ControlPartCode kTrianglePart = 4;
constexpr int16_t kInactiveHighlight = 255;
constexpr float kTriangleSize = 12;
// Sets the size of the insertion mark's arrowhead: its length, and its reach above and below the
// line.
constexpr float kInsertionIndent = 3;

// The triangle stands on the row's selection while the row shows it, so that it takes its colour.
int16_t TriangleBackgroundBrush() {
  // The control's colour callback gets no row, so the row's state has to come from the shared
  // flags. Without objects, or for a row that does not show its selection across its width, the
  // list background is used.
  const SharedObjects* objects = Shared();
  if (!objects || !objects->row_selected) return SCLFinderView::kBrushListBackground;
  return objects->view_focused ? SCLFinderView::kBrushPrimaryHighlight
                               : SCLFinderView::kBrushSecondaryHighlight;
}

}  // namespace

// The shared objects.

void SCLFinderObject::PrepareSharedObjects() {
  if (Shared()) return;
  auto* shared = new SharedObjects;
  // Published before the icons and the control are built, so a nested call during the building
  // returns at once instead of starting a second set.
  Shared() = shared;
  // Lives until the function returns, so both icons are constructed while it is in force. It has
  // to stay above them.
  const SCLLibraryResourcesScope resources;
  shared->collapsed = std::make_unique<SCLIcon>(kTriangleCollapsedIconID);
  shared->expanded = std::make_unique<SCLIcon>(kTriangleExpandedIconID);
  shared->triangle =
      platform::CreateDisclosureTriangleControl(SCLGetHiddenHostWindow(), {}, 0, true);
  // Without a control the icons, message and scratch text still serve, and
  // IsTriangleControlAvailable stays false. The pointer is already set, so later calls do not try
  // again until the objects are disposed.
  if (!shared->triangle) return;
  // The hidden host window is the control's home between uses. PrepareDisclosureTriangle takes it
  // from there into a view's window and HideDisclosureTriangle brings it back.
  platform::EmbedControl(shared->triangle, platform::GetRootControl(SCLGetHiddenHostWindow()));
  platform::SetControlColorProc(shared->triangle, [](platform::ControlRef) {
    platform::SetThemeBackground(TriangleBackgroundBrush());
  });
}

// Calling this twice does no harm, as the second call finds null. The reset to null also lets a
// later PrepareSharedObjects build a new set. References from GetScratchText end here.
void SCLFinderObject::DisposeSharedObjects() {
  SharedObjects* shared = Shared();
  if (!shared) return;
  if (shared->triangle) platform::DisposeControl(shared->triangle);
  delete shared;
  Shared() = nullptr;
}

bool SCLFinderObject::SendCommand(SCLMessageHandler* handler, OSType command) {
  if (!handler) return false;
  PrepareSharedObjects();
  // There is one message object for all rows, refilled by each call. A handler that causes another
  // SendCommand while it works will find the sender and command of its message replaced, so it has
  // to read them first.
  SCLControlMsg& message = Shared()->message;
  message.Set(SCLSender(this), command);
  return handler->HandleMessage(message);
}

// Hands out the one shared string, not a copy. The text holds only until the next user of the
// scratch text writes to it.
SCLWString& SCLFinderObject::GetScratchText() {
  PrepareSharedObjects();
  return Shared()->scratch_text;
}

// Does not create anything: the answer is false until PrepareSharedObjects has run and made the
// control. It also needs an Appearance level above 0.
bool SCLFinderObject::IsTriangleControlAvailable() {
  return Shared() && Shared()->triangle && SCLGetAppearanceLevel() > 0;
}

platform::ControlRef SCLFinderObject::GetDisclosureTriangle() {
  return Shared() ? Shared()->triangle : nullptr;
}

// The update pass.

void SCLFinderObject::DrawSubtree(const SCLRect& update_rect, SCLFinderView* view) {
  if (!view) return;
  // Comes before the root test below, so the separator is drawn for the root too when its band
  // meets the rect, and for a row whose own item lies outside it.
  if (RowBandMeetsRect(update_rect)) DrawRowSeparator(view);
  // With stripes or whole-row highlight the area beside the item belongs to the row as well. A row
  // is then painted even if the update touches only that empty part.
  const bool whole_rows =
      view->HasStripes() || view->HasOption(SCLFinderView::kOptionWholeRowHighlight);
  if (view->GetRootObject() != this &&
      (RectHitsItem(update_rect) || (whole_rows && FullRowMeetsRect(update_rect)))) {
    DrawItem(view, update_rect);
  }
  if (!IsExpanded() || !HasChildren()) return;
  if (view->IsPictureMode()) {
    // The grid gives the index range directly, so no search is needed. The range may reach past
    // the children at both ends: -1 to 5 with 4 children visits 0 to 3. Only direct children are
    // painted here, with DrawItem, so nothing deeper is visited.
    const SCLFinderView::GridRange range = view->GetGridRangeInRect(update_rect);
    SCLFinderObject* first_selected = view->GetFirstSelectedObject();
    bool first_in_range = false;
    for (int32_t i = std::max(range.first, 0); i <= range.last && i < CountChildren(); ++i) {
      SCLFinderObject* child = AsRow(GetChild(i));
      if (!child) continue;
      // The first selected item is held back and painted after the loop, and only if the range
      // contains it.
      if (child == first_selected) {
        first_in_range = true;
        continue;
      }
      if (child->RectHitsItem(update_rect)) child->DrawItem(view, update_rect);
    }
    // Its enlarged label lies over its neighbours.
    if (first_in_range && first_selected->RectHitsItem(update_rect)) {
      first_selected->DrawItem(view, update_rect);
    }
    return;
  }
  const float spacing = view->GetShadingHeight();
  const bool widen = whole_rows || view->ShadesSortColumn();
  // The view's right edge in content coordinates. A view 300 wide with a content offset of -50
  // gives 350.
  const float right = view->GetSize().width - view->GetContentOffset().x;
  // The frame decides whether a child's whole subtree is visited, so it has to cover all that the
  // subtree may paint. It grows below by four spacings, and where shading runs across the view it
  // reaches the right edge: a child at x 20, 100 wide, with the edge at 350 becomes 330 wide. A
  // frame that is already wider keeps its width.
  auto widened = [&](const SCLFinderObject& child) {
    SCLRect frame = child.GetPlacedFrameRect();
    frame.height += 4 * spacing;
    if (widen) frame.width = std::max(frame.width, right - frame.x);
    return frame;
  };
  // The first child that can meet the rect is found by its frame's bottom.
  int32_t low = 0;
  int32_t high = CountChildren();
  // Children before low end at or above the rect's top. With bottoms at 20, 40, 60 and 80 and a
  // rect from y 45, the middle goes to 2, then 1, and low ends at 2. This relies on bottoms that
  // do not decrease from child to child. A null child counts as a possible hit, so the search
  // cannot step past a row because of it; the loop below skips it.
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    SCLFinderObject* child = AsRow(GetChild(middle));
    if (child && widened(*child).Bottom() <= update_rect.y) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // The rows stand top to bottom: the first below the rect ends the pass. A row without any cell
  // content, a separator, has an empty frame and stands in its place all the same.
  for (int32_t i = low; i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (!child) continue;
    const SCLRect frame = widened(*child);
    if (frame.y >= update_rect.Bottom()) break;
    if (SCLRectsIntersect(frame, update_rect)) child->DrawSubtree(update_rect, view);
  }
}

void SCLFinderObject::DrawItem(SCLFinderView* view, const SCLRect& update_rect) {
  // The layout has to be settled before item_rect_ and size_ are read below. update_rect is in
  // content coordinates, so it is compared with unmoved rects, while what is painted gets the
  // offset added.
  EnsureCellsLaidOut();
  const SCLPoint offset = view->GetContentOffset();
  if (view->IsListMode()) {
    const int32_t style = view->GetListStyle();
    if (style != SCLFinderView::kListStyleStandard && style != SCLFinderView::kListStylePlain) {
      return;
    }
    // In plain style a row marked this way paints nothing at all and is not counted as drawn.
    if (style == SCLFinderView::kListStylePlain && secondary_hit_) return;
    view->CountRowDrawn();
    SCLRect band;
    // The order is from back to front: stripe, highlight, triangle, cells. Each step may cover the
    // one before. The stripe result is kept because the text painters need to know what they stand
    // on.
    const bool stripe = PaintRowStripe(view, band);
    DrawRowHighlight(view);
    if (IsContainer() && SCLRectsIntersect(TriangleRect(), update_rect)) {
      // The triangle does not lock the focus itself here. While the view draws offscreen it is
      // painted as a theme button, so the shared control is not made visible.
      DrawTriangle(0, IsExpanded(), false, true, DrawsOffscreen(*view));
    }
    const bool whole_row = view->HasOption(SCLFinderView::kOptionWholeRowHighlight);
    for (const SCLFinderColumnLayout& layout : view->GetLayoutList()) {
      SCLFinderView::ColumnGeometry geometry;
      if (!view->GetColumnGeometry(layout.column, geometry)) continue;
      // The cell is tested over the full row height and 16 beyond its column, so a column from 100
      // to 180 is repainted for an update that touches anything up to 196.
      const SCLRect cell_area = {geometry.rect.x, item_rect_.y, geometry.rect.width + 16,
                                 size_.height};
      if (!SCLRectsIntersect(cell_area, update_rect)) continue;
      SCLRect box;
      SCLCellKind kind = SCLCellKind::kText;
      SCLWString text;
      SCLIcon* icon = nullptr;
      SCLFont* font = nullptr;
      if (!LayoutCell(layout.column, box, kind, text, icon, font)) continue;
      FitCellContent(view, layout.column, box);
      box = Moved(box, offset);
      // With whole-row highlight any cell of a lit row takes the selected look; otherwise only the
      // name cell may, and DrawCellText then checks whether the row is selected.
      const bool may_select =
          whole_row ? (selected_ || IsHighlighted()) : layout.column == view->GetNameColumn();
      switch (kind) {
        case SCLCellKind::kIcon:
          DrawIconCell(view, layout.column, box, icon);
          break;
        case SCLCellKind::kIconAndText:
          DrawIconTextCell(view, layout.column, box, text, icon, font, may_select, stripe);
          break;
        default:
          DrawTextCell(view, layout.column, box, text, font, may_select, stripe);
      }
    }
    if (style == SCLFinderView::kListStylePlain) DrawRowExtras(view);
    return;
  }
  if (view->IsThumbnailOrIconMode()) {
    view->CountRowDrawn();
    SCLRect box;
    SCLCellKind kind = SCLCellKind::kIconAndText;
    SCLWString text;
    SCLIcon* icon = nullptr;
    SCLFont* font = nullptr;
    // LayoutCell is called for the text, icon and font. Its box is not used, as the item takes a
    // full grid cell from its own origin.
    if (!LayoutCell(view->GetNameColumn(), box, kind, text, icon, font)) return;
    const SCLSize cell = view->GetCellSize();
    DrawIconTextCell(view, view->GetNameColumn(),
                     Moved({item_rect_.x, item_rect_.y, cell.width, cell.height}, offset), text,
                     icon, font, true, false);
    return;
  }
  view->CountRowDrawn();
  SCLRect label;
  GetPictureLabelRect(label);
  view->DrawObjectBackground(this, Moved(label, offset));
  // The label is passed in content coordinates, unlike the background rect above, because
  // DrawTileLines and DrawTileText add the content offset themselves.
  DrawTileItem(view, &label);
}

void SCLFinderObject::DrawItemByMode(SCLFinderView* view, const SCLRect& rect) {
  if (view->IsTileMode()) {
    DrawTileItem(view, &rect);
    return;
  }
  DrawItemContents(view, true);
}

// Paints the name cell only, without background or triangle. The caller has to provide what lies
// behind it.
void SCLFinderObject::DrawItemContents(SCLFinderView* view, bool with_row_band) {
  EnsureCellsLaidOut();
  if (view->IsTileMode()) {
    DrawTileItem(view, nullptr);
    return;
  }
  const SCLPoint offset = view->GetContentOffset();
  // A whole-row highlight cannot be renewed by painting one cell, so the band is invalidated and
  // nothing is drawn now. CreateDragImage passes false for with_row_band because it needs the
  // drawing at once.
  if (view->IsListMode() && view->HasOption(SCLFinderView::kOptionWholeRowHighlight) &&
      with_row_band) {
    SCLRect band;
    GetColumnRect(band, kWholeRow, false);
    view->InvalidateRect(Moved(band, offset));
    return;
  }
  SCLRect stripe_band;
  const bool stripe = view->IsStripedRow(this, stripe_band);
  const int32_t column = view->GetNameColumn();
  SCLRect box;
  SCLCellKind kind = SCLCellKind::kText;
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!LayoutCell(column, box, kind, text, icon, font)) return;
  if (view->IsListMode()) {
    FitCellContent(view, column, box);
  } else {
    const SCLSize cell = view->GetCellSize();
    box = {item_rect_.x, item_rect_.y, cell.width, cell.height};
  }
  box = Moved(box, offset);
  // A cell that holds only an icon is not painted here; just these two kinds are.
  if (kind == SCLCellKind::kText) DrawTextCell(view, column, box, text, font, true, stripe);
  if (kind == SCLCellKind::kIconAndText) {
    DrawIconTextCell(view, column, box, text, icon, font, true, stripe);
  }
}

void SCLFinderObject::DrawTileItem(SCLFinderView* view, const SCLRect* rect) {
  SCLRect tile;
  // A given rect is taken as the text block as it is. Without one the block is asked for, and a
  // tile that has none draws nothing, not even its picture.
  if (rect) {
    tile = *rect;
  } else if (!GetPictureLabelRect(tile)) {
    return;
  }
  for (const SCLFinderColumnLayout& layout : view->GetLayoutList()) {
    if (layout.column == view->GetNameColumn()) {
      DrawTileLines(view, layout.column, tile);
    } else {
      DrawTileText(view, layout.column, view->GetTileLineOfColumn(layout.column), tile);
    }
  }
}

// Cell painters.

void SCLFinderObject::DrawIconCell(SCLFinderView* view, int32_t column, const SCLRect& box,
                                   SCLIcon* icon) {
  EnsureCellsLaidOut();
  if (!icon) return;
  SCLSize size;
  GetIconSize(view, icon, column, size);
  if (size.width <= 0) return;
  const SCLPoint offset = view->GetContentOffset();
  // The box gives only the left edge; the vertical place comes from the row. The truncation keeps
  // the inset whole: an icon 17 high in a row of 20 starts 1 below the top, not 1.5.
  const SCLRect place = {box.x,
                         item_rect_.y + offset.y + std::trunc((size_.height - size.height) / 2),
                         size.width, size.height};
  view->DrawObject(icon, place, nullptr, column, this);
}

void SCLFinderObject::DrawTextCell(SCLFinderView* view, int32_t column, const SCLRect& box,
                                   const SCLWString& text, SCLFont* font, bool may_select,
                                   bool stripe) {
  EnsureCellsLaidOut();
  SCLSize size;
  float descent = 0;
  MeasureText(view, size, descent, font, text);
  const SCLPoint offset = view->GetContentOffset();
  // The height is the measured text's, centred in the row, but the width stays the box's, since
  // FitTextToRect truncates the text to it.
  const SCLRect rect = {box.x,
                        item_rect_.y + offset.y + std::trunc((size_.height - size.height) / 2),
                        box.width, size.height};
  DrawTextInRect(view, column, rect, text, font, may_select, stripe);
}

void SCLFinderObject::DrawIconTextCell(SCLFinderView* view, int32_t column, const SCLRect& box,
                                       const SCLWString& text, SCLIcon* icon, SCLFont* font,
                                       bool may_select, bool stripe) {
  if (view->IsThumbnailOrIconMode()) {
    SCLRect label = box;
    SCLSize cached;
    // The label starts as the whole cell and is narrowed in place to where the text goes, so the
    // cell itself has to stay in box for the picture below.
    view->LayoutPictureLabel(label, text, cached, font, false, HasOption(kOptionEnlargedLabel), 0,
                             false);
    if (icon && icon->GetSize().width > 0) {
      SCLRect picture = box;
      view->DrawPictureCellFrame(picture, selected_, IsHighlighted());
      if (view->IsIconMode()) {
        // An icon keeps its size, in the middle of the picture area.
        const SCLFinderPictureGrid& grid = view->GetPictureGrid();
        // With a margin of 4, a cell 96 wide and an icon 32 wide, the icon starts 4 + 32 = 36 from
        // the item's left edge. In thumbnail mode the picture keeps the rect from the frame call
        // above.
        const auto margin = static_cast<float>(grid.margin);
        picture = {box.x + margin + std::trunc((grid.cell.width - grid.icon.width) / 2),
                   box.y + margin + std::trunc((grid.cell.height - grid.icon.height) / 2),
                   grid.icon.width, grid.icon.height};
      }
      view->DrawObject(icon, picture, nullptr, column, this);
    }
    DrawTextInRect(view, column, label, text, font, may_select, false);
    return;
  }
  SCLFinderView::ColumnGeometry geometry;
  view->GetColumnGeometry(column, geometry);
  SCLRect text_box = box;
  if (icon) {
    SCLSize size;
    GetIconSize(view, icon, column, size);
    // The text gives way only to an icon that has a width. An icon of 16 with a gap of 4 moves a
    // text box of 100 by 20 and leaves 80. In a narrow column the width stops at 0 instead of
    // turning negative.
    if (size.width > 0) {
      DrawIconCell(view, column, box, icon);
      const float shift = size.width + static_cast<float>(geometry.icon_gap);
      text_box.x += shift;
      text_box.width = std::max(0.0F, text_box.width - shift);
    }
  }
  DrawTextCell(view, column, text_box, text, font, may_select, stripe);
}

// Prepares one line of text and tells whether to draw it. The font is passed by reference: a null
// font is replaced by the view's, so that the caller takes the descent from the font really used.
bool SCLFinderObject::FitTextToRect(SCLFinderView* view, int32_t column, const SCLRect& rect,
                                    const SCLWString& text, SCLFont*& font, SCLWString& shown) {
  if (rect.IsEmpty()) return false;
  // The editor stands over the text of the cell being edited.
  if (view->IsEditingObject(this) && view->GetEditingColumn() == column) return false;
  if (!font) font = view->GetFont();
  if (font) font->ApplyToDraw();
  view->PrepareCellText(column, this);
  // The truncation works on this copy, so the caller keeps the full text. The font is applied
  // before it, and the width is cut to a whole number so that the text cannot exceed the rect.
  shown = text;
  if (font) font->TruncateThemeText(Truncate(rect.width), shown, false);
  return true;
}

void SCLFinderObject::DrawTextInRect(SCLFinderView* view, int32_t column, const SCLRect& rect,
                                     const SCLWString& text, SCLFont* font, bool may_select,
                                     bool stripe) {
  SCLWString shown;
  if (!FitTextToRect(view, column, rect, text, font, shown)) return;
  DrawCellText(view, column, rect, shown, font, may_select, stripe);
}

void SCLFinderObject::DrawCellText(SCLFinderView* view, int32_t, const SCLRect& rect,
                                   const SCLWString& text, SCLFont* font, bool may_select,
                                   bool stripe) {
  const float descent = font ? static_cast<float>(font->GetFontInfo().descent) : 0;
  // All three conditions must hold: the cell may show selection, the row is selected or
  // highlighted, and the view allows selection.
  const bool selected_look = may_select && (selected_ || IsHighlighted()) &&
                             view->HasOption(SCLFinderView::kOptionSelectable);
  if (selected_look) {
    // The view reports whether it drew the selected text itself. If it did not, inverting the rect
    // marks the selection instead.
    if (!view->DrawCellText(text, rect, descent, true, stripe)) view->GetDraw().InvertRect(rect);
    return;
  }
  view->DrawCellText(text, rect, descent, false, stripe);
}

void SCLFinderObject::DrawTileLine(SCLFinderView* view, int32_t column, const SCLRect& rect,
                                   const SCLWString& text, SCLFont* font) {
  SCLWString shown;
  if (!FitTextToRect(view, column, rect, text, font, shown)) return;
  const float descent = font ? static_cast<float>(font->GetFontInfo().descent) : 0;
  SCLDraw& draw = view->GetDraw();
  // Text is drawn from its baseline, which lies the descent above the bottom. A rect at y 10, 14
  // high, with a descent of 3 puts it at 21.
  draw.MoveTo(rect.x, rect.Bottom() - descent);
  draw.DrawThemeString(shown.View());
}

void SCLFinderObject::DrawTileText(SCLFinderView* view, int32_t column, int32_t line,
                                   const SCLRect& tile) {
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!view->GetCellData(this, column, text, font, icon)) return;
  SCLSize size;
  float descent = 0;
  MeasureText(view, size, descent, font, text);
  const SCLFinderPictureGrid& grid = view->GetPictureGrid();
  const float step = 2 * grid.line_spacing + size.height;
  const SCLPoint offset = view->GetContentOffset();
  SCLRect rect = {tile.x, tile.y + static_cast<float>(std::max(line, 0)) * step,
                  std::min(size.width, tile.width), size.height};
  DrawTileLine(view, column, Moved(rect, offset), text, font);
}

void SCLFinderObject::DrawTileLines(SCLFinderView* view, int32_t column, const SCLRect& tile) {
  EnsureCellsLaidOut();
  SCLWString text;
  SCLIcon* icon = nullptr;
  SCLFont* font = nullptr;
  if (!view->GetCellData(this, column, text, font, icon)) return;
  const SCLPoint offset = view->GetContentOffset();
  const SCLFinderPictureGrid& grid = view->GetPictureGrid();
  if (icon) {
    const float margin = static_cast<float>(grid.margin);
    const SCLRect area = {item_rect_.x + margin, item_rect_.y + margin, grid.tile_picture.width,
                          grid.tile_picture.height};
    // The grid's icon size, as far as the tile's picture area holds it, in the picture's shape.
    const SCLSize own = icon->GetSize();
    // The longer side of the picture is brought to this length, which also enlarges small
    // pictures. For a 128 by 64 picture and a side of 48 the scale is 0.375, giving 48 by 24,
    // centred in the area. A picture without size gets scale 0, which avoids a division by zero.
    const float side = std::min({grid.icon.width, grid.icon.height, area.width, area.height});
    const float longer = std::max(own.width, own.height);
    const float scale = longer > 0 ? side / longer : 0;
    const SCLSize size = {std::trunc(own.width * scale), std::trunc(own.height * scale)};
    const SCLRect place = {area.x + (area.width - size.width) / 2,
                           area.y + (area.height - size.height) / 2, size.width, size.height};
    view->DrawObject(icon, Moved(place, offset), nullptr, column, this);
  }
  // The tile's text block is placed already: the name is its first line.
  SCLSize size;
  float descent = 0;
  MeasureText(view, size, descent, font, text);
  const SCLRect label = {tile.x, tile.y, tile.width, size.height};
  DrawTileLine(view, column, Moved(label, offset), text, font);
}

int32_t SCLFinderObject::GetCellDrawState(SCLFinderView* view, int32_t column) {
  // The disabled part applies to any column, while the selected bit is added for the name column
  // only. Without a view just the disabled part is returned.
  int32_t state = IsDisabled() || IsDimmed() ? 1 : 0;
  if (view && column == view->GetNameColumn() && (selected_ || IsHighlighted())) {
    state |= kTransformSelected;
  }
  return state;
}

bool SCLFinderObject::GetViewStateFlag(SCLFinderView* view) { return view && view->HasKeyFocus(); }

// Backgrounds and lines.

bool SCLFinderObject::PaintRowStripe(SCLFinderView* view, SCLRect& rect) {
  if (!view->HasStripes()) return false;
  // Also fills rect with the row's band, which the caller gets back. The return value tells
  // whether the row is striped, not whether anything was painted: a selected row that is not
  // striped paints its band and still returns false.
  const bool stripe = view->IsStripedRow(this, rect);
  const bool offscreen = DrawsOffscreen(*view);
  // On screen a row that is neither striped nor selected leaves its background alone. Offscreen
  // its band is filled too.
  if (!stripe && !selected_ && !offscreen) return stripe;
  view->DrawRowBackground(rect, view->GetNameColumn(), stripe || selected_);
  return stripe;
}

bool SCLFinderObject::DrawRowHighlight(SCLFinderView* view) {
  if (!view->HasOption(SCLFinderView::kOptionWholeRowHighlight)) return false;
  const bool lit = selected_ || IsHighlighted();
  const bool offscreen = DrawsOffscreen(*view);
  if (!lit && !offscreen) return false;
  SCLRect band;
  GetColumnRect(band, kWholeRow, false);
  band = Moved(band, view->GetContentOffset());
  if (lit) {
    // With stripes on, an unlit offscreen row paints nothing here, because PaintRowStripe has
    // filled its band already. The result is true all the same.
    view->DrawSelectionBackground(band);
  } else if (!view->HasStripes()) {
    view->DrawRowBackground(band, view->GetNameColumn(), false);
  }
  return true;
}

void SCLFinderObject::GetSeparatorPoint(SCLPoint& point, SCLFinderView* view) {
  EnsureCellsLaidOut();
  const SCLPoint offset = view->GetContentOffset();
  // The bottom edge of the row in view coordinates: an item at y 40, 18 high, under an offset of
  // -10 gives 48.
  point = {0, item_rect_.y + size_.height + offset.y};
}

void SCLFinderObject::DrawRowSeparator(SCLFinderView* view) {
  SCLPoint point;
  GetSeparatorPoint(point, view);
  SCLDraw& draw = view->GetDraw();
  draw.SetThemePen(platform::kThemeBrushListViewSeparator);
  draw.DrawLine({0, point.y}, {view->GetSize().width, point.y});
}

void SCLFinderObject::GrowNameColumn() {
  SCLFinderView* view = GetFinderView();
  SCLTitleBar* bar = view ? view->GetTitleBar() : nullptr;
  if (!bar) return;
  SCLTitle* title = bar->TitleWithID(view->GetNameColumn(), false);
  if (!title || !title->IsResizable()) return;
  // Counts the ancestors below the root, so a direct child of the root has level 0. At level 2,
  // with a size_.width of 20 and a cell width of 120, the column needs 3 * 20 + 120 = 180.
  int32_t level = 0;
  for (SCLHierObject* node = GetParent(); node && node != view->GetRootObject();
       node = node->GetParent()) {
    ++level;
  }
  const auto needed =
      Truncate(static_cast<float>(level + 1) * size_.width + view->GetCellSize().width);
  // The column only grows. A wide enough title ends the call before any relayout is caused.
  if (needed <= title->GetWidth()) return;
  title->SetWidth(needed, true);
  bar->Relayout();
  view->PostRelayout();
}

// Redraws.

void SCLFinderObject::DrawNow(bool invalidate_only) {
  SCLFinderView* view = GetFinderView();
  if (!view || !view->GetWindow()) return;
  // The flag is tested first, so the view is asked only for a row that does not carry it. A row
  // the view does not know is neither painted nor invalidated.
  if (!in_view_lists_ && !view->IsRegisteredObject(this)) return;
  const SCLPoint offset = view->GetContentOffset();
  // A row whose cells wait has its band as its rect, which holds whatever they would cover.
  if (invalidate_only) {
    view->InvalidateRect(Moved(item_rect_, offset));
    return;
  }
  // The offscreen path paints the item alone: no background, no insertion line and no test for
  // being visible.
  if (DrawsOffscreen(*view)) {
    EnsureCellsLaidOut();
    view->LockFocus();
    DrawItemByMode(view, item_rect_);
    view->UnlockFocus();
    return;
  }
  const SCLSize size = view->GetSize();
  // The view's visible part in content coordinates: an offset of -200 and a height of 300 give y
  // 200 to 500. A row outside returns here, before its cells are laid out and before the focus is
  // locked.
  if (!SCLRectsIntersect(item_rect_, {-offset.x, -offset.y, size.width, size.height})) return;
  EnsureCellsLaidOut();
  SCLRect band;
  const bool stripe = view->IsStripedRow(this, band);
  view->LockFocus();
  SCLRect painted;
  if (view->IsListMode() && view->HasOption(SCLFinderView::kOptionWholeRowHighlight)) {
    GetColumnRect(painted, kWholeRow, false);
    painted = Moved(painted, offset);
    if (selected_ || IsHighlighted()) {
      view->DrawSelectionBackground(painted);
    } else {
      view->DrawRowBackground(painted, view->GetNameColumn(), stripe);
    }
    if (IsContainer()) DrawTriangle(0, IsExpanded(), false, true, false);
    // The band goes back to content coordinates, because DrawItem compares it with unmoved rects.
    DrawItem(view, Moved(painted, {-offset.x, -offset.y}));
  } else {
    GetMainRect(painted);
    painted = Moved(painted, offset);
    // The background extends past the item by 3 at the sides, 1 above and 2 below. A rect of 100
    // by 20 at (50, 40) becomes 106 by 23 at (47, 39).
    painted = {painted.x - 3, painted.y - 1, painted.width + 6, painted.height + 3};
    if (view->IsTileMode()) painted.width = view->GetCellSize().width;
    view->DrawRowBackground(painted, view->GetNameColumn(), stripe);
    DrawItemByMode(view, painted);
  }
  if (view->IsListMode() && painted.width > 0) {
    SCLDraw& draw = view->GetDraw();
    // The marks lie 2 outside the painted rect, so this row's background does not cover them. If
    // both marks are set, only the upper one is drawn.
    if (HasInsertMarkAbove()) {
      draw.DrawLine({painted.x, painted.y - 2}, {painted.Right(), painted.y - 2});
    } else if (HasInsertMarkBelow()) {
      draw.DrawLine({painted.x, painted.Bottom() + 2}, {painted.Right(), painted.Bottom() + 2});
    }
  }
  view->UnlockFocus();
}

void SCLFinderObject::InvalidateFromHere(bool, bool only_if_expanded) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  if (!view || (only_if_expanded && !IsExpanded())) return;
  // Both rects empty means the row has no place to start a relayout from. The root is exempt, as
  // its relayout covers everything.
  if (view->GetRootObject() != this && item_rect_.IsEmpty() && FrameRect().IsEmpty()) return;
  view->RelayoutFrom({item_rect_.x, item_rect_.y - GetVerticalInset(view)}, true);
}

void SCLFinderObject::InvalidateCell(int32_t column) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  // A posted relayout is carried out first; otherwise the cell's rect would come from the old
  // layout and the wrong area would be invalidated.
  if (view->IsRelayoutPosted()) view->Relayout();
  SCLRect rect;
  if (GetCellRect(view, column, rect)) view->InvalidateRect(Moved(rect, view->GetContentOffset()));
}

void SCLFinderObject::RefreshItem(int32_t mode, bool flag) {
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  view->RefreshObject(this, mode == 1 ? false : flag, false);
}

void SCLFinderObject::DrawInsertionMark(SCLFinderView* view, int32_t position) {
  EnsureCellsLaidOut();
  if (!view) return;
  float y = 0;
  // Position 1 marks the gap above the row and other values the gap below; 3 also indents the mark
  // by one default item width. The line goes midway between neighbours: a previous row ending at
  // 40 and this one starting at 44 give 42. Without a neighbour the row's own edge is used.
  if (position == 1) {
    auto* previous = AsRow(GetPrevVisible());
    y = previous && previous != view->GetRootObject()
            ? (previous->item_rect_.Bottom() + item_rect_.y) / 2
            : item_rect_.y;
  } else {
    auto* next = AsRow(GetNextVisible(true));
    y = next ? (item_rect_.Bottom() + next->item_rect_.y) / 2 : item_rect_.Bottom();
  }
  SCLRect name;
  GetColumnRect(name, kNameColumn, false);
  float start = name.x;
  if (position == 3) start += view->GetDefaultItemSize().width;
  const SCLPoint offset = view->GetContentOffset();
  start += offset.x;
  y += offset.y;
  view->LockFocus();
  SCLDraw& draw = view->GetDraw();
  // In xor mode drawing the same mark a second time removes it, so a second call has to meet the
  // same layout and scroll position. The mode is set back to copy before the focus is released.
  draw.SetPenMode(platform::kPatXor);
  draw.DrawLine({start, y}, {start + name.width, y});
  const float tip = start - 2;
  // Draws the arrowhead in horizontal lines whose lengths grow from 0 to 3 and fall back to 0. It
  // points right and ends 2 before the line, so the two do not overlap and cancel each other in
  // xor mode.
  for (float row = -kInsertionIndent; row <= kInsertionIndent; ++row) {
    const float reach = kInsertionIndent - std::abs(row);
    draw.DrawLine({tip - kInsertionIndent, y + row}, {tip - kInsertionIndent + reach, y + row});
  }
  draw.SetPenMode(platform::kPatCopy);
  view->UnlockFocus();
}

// The drag image.

bool SCLFinderObject::CreateDragImage(std::unique_ptr<SCLPixMap>& image,
                                      platform::RgnHandle& region, SCLPoint& origin,
                                      uint32_t& flags) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  // content is disposed on failure and handed to the caller through region on success, so the
  // caller then has to dispose of it. On failure none of the four results is changed.
  platform::RgnHandle content = platform::NewRgn();
  platform::RgnHandle label = platform::NewRgn();
  SCLRect content_rect;
  SCLRect label_rect;
  const bool laid_out = CalcLayoutRegions(content_rect, label_rect, content, label);
  platform::UnionRgn(content, label, content);
  platform::DisposeRgn(label);
  if (!laid_out || platform::EmptyRgn(content)) {
    platform::DisposeRgn(content);
    return false;
  }
  const platform::Rect bounds = platform::GetRegionBounds(content);
  image = std::make_unique<SCLPixMap>();
  image->InitWithSize({static_cast<float>(bounds.right - bounds.left),
                       static_cast<float>(bounds.bottom - bounds.top)});
  {
    // The item draws at its place in the window, which the map's corner stands for.
    const SCLPixMap::DrawingScope drawing(*image);
    // What the cells draw goes through the view's draw object, icons too, and the clip does not
    // move with the origin: it is the map's whole area at its new place.
    SCLDraw* const own_draw = SCLDraw::GetCurrent();
    SCLDraw::SetCurrent(&view->GetDraw());
    // Makes the item's corner in the window the map's corner, so the painters need no special
    // coordinates: what they draw at bounds.left, bounds.top lands at pixel 0, 0.
    platform::SetOrigin(bounds.left, bounds.top);
    platform::ClipRect(bounds);
    DrawItemContents(view, false);
    // The origin is reset before the clip, because the clip is given in the port's current
    // coordinates. Both, and the current draw object, are restored before the drawing scope ends.
    platform::SetOrigin(0, 0);
    platform::ClipRect(platform::GetPortBounds(platform::GetPort()));
    SCLDraw::SetCurrent(own_draw);
  }
  // Brings the region into the image's coordinates. bounds still holds the old place, which the
  // origin below needs.
  platform::OffsetRgn(content, -bounds.left, -bounds.top);
  region = content;
  SCLWindow* window = view->GetWindow();
  const SCLPoint corner = {static_cast<float>(bounds.left), static_cast<float>(bounds.top)};
  origin = window ? window->LocalToGlobal(corner) : corner;
  flags = platform::kDragRegionAndImage;
  return true;
}

// The triangle.

SCLIcon* SCLFinderObject::GetTriangleIcon(SCLFinderView* view) {
  // Only the plain style has triangle icons. For other styles, or before the shared objects exist,
  // DrawTriangle gets null and paints no icon.
  if (!Shared() || !view || view->GetListStyle() != SCLFinderView::kListStylePlain) return nullptr;
  return IsExpanded() ? Shared()->expanded.get() : Shared()->collapsed.get();
}

void SCLFinderObject::CenterDisclosureTriangle(SCLPoint& origin, SCLSize& size) {
  // Without the control the rect stays as it is, since DrawTriangle centres an icon itself. With
  // it, a rect of 30 by 18 moves by 9 and 3 and becomes 12 by 12.
  if (!IsTriangleControlAvailable()) return;
  origin.x += (size.width - kTriangleSize) / 2;
  origin.y += (size.height - kTriangleSize) / 2;
  size = {kTriangleSize, kTriangleSize};
}

void SCLFinderObject::PrepareDisclosureTriangle(platform::ControlRef control, SCLFinderView* view,
                                                const SCLRect& rect, bool tracking,
                                                bool as_button) {
  if (!control || !view || !view->GetWindow()) return;
  SCLRect place = rect;
  const bool offscreen = DrawsOffscreen(*view);
  if (offscreen || tracking || !as_button || SCLDraw::IsPrinting()) {
    if (!offscreen) place = Moved(place, {0, 0});
  }
  // The flags must be set before the control is drawn, because its colour callback chooses the
  // background from them.
  Shared()->row_selected =
      view->HasOption(SCLFinderView::kOptionWholeRowHighlight) && (selected_ || IsHighlighted());
  Shared()->view_focused = view->HasKeyFocus();
  // Hidden first, so that neither the move to another window nor the new bounds, highlight and
  // value show on screen. Each use must be followed by HideDisclosureTriangle.
  platform::HideControl(control);
  platform::EmbedControl(control, platform::GetRootControl(view->GetWindow()->GetWindowRef()));
  platform::SetControlBounds(control, view->LocalToWindow(place));
  platform::HiliteControl(control, IsTriangleInactive() ? kInactiveHighlight : 0);
  platform::SetControlValue(control, IsExpanded() ? 1 : 0);
}

void SCLFinderObject::ShowDisclosureTriangle(platform::ControlRef control, SCLFinderView* view,
                                             bool draw_in_current_port) {
  if (!control) return;
  if (draw_in_current_port) {
    // Makes the control visible without drawing it. The next call then draws it into the current
    // port, which need not be its window's.
    platform::SetControlVisibility(control, true, false);
    platform::DrawControlInCurrentPort(control);
    return;
  }
  if (view && view->GetWindow()) platform::ShowControl(control);
}

void SCLFinderObject::HideDisclosureTriangle(platform::ControlRef control) {
  if (!control) return;
  platform::HideControl(control);
  // Undoes PrepareDisclosureTriangle. Left in the view's window, the control would be disposed
  // along with that window while the shared pointer still referred to it.
  platform::EmbedControl(control, platform::GetRootControl(SCLGetHiddenHostWindow()));
  if (Shared()) {
    Shared()->row_selected = false;
    Shared()->view_focused = false;
  }
}

void SCLFinderObject::DrawDisclosureTriangle(SCLFinderView* view, const SCLRect& rect,
                                             int32_t column, bool as_theme_button) {
  platform::ControlRef control = GetDisclosureTriangle();
  if (!control || !view) return;
  SCLDraw& draw = view->GetDraw();
  // Saved because the background is changed below for the cell; it is put back as the last step.
  const platform::RGBColor back = draw.GetBackColor();
  const int16_t brush = view->GetCellBackgroundBrush(column);
  if (SCLIsPureTheme() && brush != -1) {
    draw.SetThemeBackground(brush);
  } else {
    platform::RGBColor cell_back;
    platform::RGBColor cell_fore;
    view->GetCellColors(cell_back, cell_fore, column, this);
    draw.SetBackColor(cell_back);
  }
  // Needed for the theme button too, although the control is not shown then: the button takes its
  // bounds from the control and its selection state from the flags.
  PrepareDisclosureTriangle(control, view, rect, false, as_theme_button);
  if (as_theme_button) {
    // DrawThemeButton does not go through the control's colour callback, so the selection
    // background is set by hand. This has to happen before HideDisclosureTriangle clears the flag.
    if (Shared()->row_selected) draw.SetThemeBackground(TriangleBackgroundBrush());
    platform::ThemeButtonDrawInfo info;
    info.state = IsTriangleInactive() ? platform::ThemeDrawState::kInactive
                                      : platform::ThemeDrawState::kActive;
    info.value = IsExpanded() ? platform::ThemeButtonValue::kOn : platform::ThemeButtonValue::kOff;
    platform::DrawThemeButton(platform::GetControlBounds(control),
                              platform::ThemeButtonKind::kDisclosure, info);
  } else {
    ShowDisclosureTriangle(control, view, true);
  }
  HideDisclosureTriangle(control);
  draw.SetBackColor(back);
}

void SCLFinderObject::DrawTriangle(int32_t transform, bool, bool lock_focus, bool offset_by_content,
                                   bool as_button) {
  EnsureCellsLaidOut();
  SCLFinderView* view = GetFinderView();
  const SCLRect triangle = TriangleRect();
  if (!view || !IsContainer() || view->GetRootObject() == this || triangle.IsEmpty()) return;
  if (!view->GetWindow()) return;
  SCLRect rect = triangle;
  if (offset_by_content) rect = Moved(rect, view->GetContentOffset());
  if (lock_focus) view->LockFocus();
  if (!IsTriangleControlAvailable() || view->GetListStyle() != SCLFinderView::kListStyleStandard) {
    if (SCLIcon* icon = GetTriangleIcon(view)) {
      const int16_t flags =
          static_cast<int16_t>(transform | (IsTriangleInactive() ? kTransformDisabled : 0));
      // In the middle of the triangle's width and of the row's height.
      const SCLSize size = icon->GetSize();
      // rect.y - triangle.y is the offset added above, or 0 if none was. Adding it to the item's
      // top keeps the icon in the middle of the row in both cases.
      const float row_top = rect.y - triangle.y + item_rect_.y - GetVerticalInset(view);
      icon->Draw({rect.x + std::trunc((rect.width - size.width) / 2),
                  row_top + std::trunc((size_.height - size.height) / 2)},
                 flags);
    }
  } else {
    SCLTitleBar* bar = view->GetTitleBar();
    // The cell background behind the triangle is that of the leftmost title's column, or of column
    // 0 without a title bar.
    SCLTitle* first = bar ? bar->TitleAt(0) : nullptr;
    // Tracking draws from the content point, so the triangle's own rect is the content one.
    DrawDisclosureTriangle(
        view,
        offset_by_content ? Moved(rect, {-view->GetContentOffset().x, -view->GetContentOffset().y})
                          : rect,
        first ? first->GetColumnID() : 0, as_button);
  }
  if (lock_focus) view->UnlockFocus();
}

void SCLFinderObject::TrackDisclosureTriangle(SCLPoint point, SCLFinderView* view,
                                              const SCLRect& rect, SCLEventMessage&) {
  platform::ControlRef control = GetDisclosureTriangle();
  if (!IsTriangleControlAvailable() || !view || !view->GetWindow()) return;
  // The conversion takes rects, so the point goes through as one without size; its top and left
  // are then passed to TrackControl vertical first.
  const platform::Rect in_window = view->LocalToWindow({point.x, point.y, 0, 0});
  view->LockFocus();
  if (SCLFont* font = view->GetFont()) font->ApplyToDraw();
  PrepareDisclosureTriangle(control, view, rect, true, false);
  // Visible but not yet drawn, so that TrackControl has a visible control to work with. It returns
  // when the mouse button is released.
  platform::SetControlVisibility(control, true, false);
  const platform::ControlPartCode part =
      platform::TrackControl(control, {in_window.top, in_window.left});
  view->UnlockFocus();
  // The control is back in its hidden window before the row opens or closes, because rows redrawn
  // by that change borrow the same control.
  HideDisclosureTriangle(control);
  // A release outside the triangle gives another part and leaves the row as it was. With the
  // Option key down, the new state goes to the rows below as well.
  if (part != kTrianglePart) return;
  if (platform::GetCurrentKeyModifiers() & platform::kOptionKey) {
    SetExpandedRecursive(view, !IsExpanded());
  } else {
    SetExpanded(!IsExpanded());
  }
}
