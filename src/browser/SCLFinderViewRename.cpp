// The browser view's delayed rename, its tool tips, and the submenus that it adds to a context
// menu.

#include <array>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/localisation/Localize.h"

namespace {

// Turns a view point into a content point when b is the content offset: y 10 at an offset of -40
// is 50 in the content.
SCLPoint Minus(SCLPoint a, SCLPoint b) { return {a.x - b.x, a.y - b.y}; }

// The literals hold a key and, after the equals sign, the English text.
SCLWString Localized(const char16_t* literal) { return LocalizeZString(SCLWString(literal)); }

}  // namespace

// Names

bool SCLFinderView::CanEditObjectName(SCLFinderObject* object, const SCLWString& name) {
  // Without a handler any name may be edited.
  return !handler_ || handler_->CanEditObjectName(this, object, name);
}

// The handler does the renaming and its answer is the result; without one the answer is true.
bool SCLFinderView::RenameObject(SCLFinderObject* object, const SCLWString& name) {
  return !handler_ || handler_->RenameObject(this, object, name);
}

// A click on the name of the one selected row opens its editor after a pause, unless a second
// click, a drag or a key comes first.
bool SCLFinderView::ArmDelayedRename(SCLPoint point, SCLEventMessage& /*event*/) {
  // The row test comes first because tracked_.row is dereferenced below.
  if (!AllowsRenaming() || !tracked_.IsRow() || IsEditing() || SCLIsCommandKeyDown()) {
    return false;
  }
  // Labels lie in content coordinates, so the hit test needs the shifted point, while the column
  // lookup takes the unshifted one.
  const SCLPoint p = Minus(point, content_offset_);
  // Columns lie in the view, as the header bar above it shows them.
  edit_column_ = GetColumnAt(point);
  SCLRect label;
  tracked_.row->GetLabelRect(label, edit_column_, true);
  // Exactly one row may be selected, and it must be the row under the click, with the point inside
  // the label of a valid column.
  if (edit_column_ == -1 || drag_during_click_ || CountSelected() != 1 ||
      GetSelectedObject(0) != tracked_.row || !SCLPointInRect(p, label)) {
    return false;
  }
  // A rename_tick_ of 0 means that no rename is waiting. A tick count of 0 is therefore stored as
  // 1, or the armed state would be lost.
  if (!idle_end_posted_ && rename_tick_ == 0) {
    rename_tick_ = std::max<uint32_t>(SCLTickCount(), 1);
    StartIdleTimers();
    return true;
  }
  ResetTypeSelect();
  return false;
}

// Tool tips

void SCLFinderView::PostToolTipCheck() {
  // Nothing may be posted once the view is being finalized, since the message would arrive later.
  if (finalizing_) return;
  tool_tip_hidden_ = false;
  PostDeferredMessage(tool_tip_posted_, kCommandFinderToolTip);
}

// Fills in object and rect, in content coordinates, even when it returns false. True means that
// the handler has a tag for the object and did not suppress it.
bool SCLFinderView::FindToolTipObject(SCLPoint point, SCLFinderObject*& object, SCLRect& rect,
                                      bool& suppress) {
  const SCLPoint p = Minus(point, content_offset_);
  object = FindObjectAt(p);
  suppress = false;
  rect = object ? object->GetItemRect() : SCLRect{};
  if (object && handler_ && handler_->HasObjectHelpTag(this, object, p, suppress) && !suppress) {
    return true;
  }
  // The pointer has gone from an object to empty space, so the old tip must go.
  if (!object && object != tool_tip_object_) HideToolTip(nullptr);
  return false;
}

// Expects a content point. True means that the point is on the name and the name runs past the
// left or right edge of the view; rect is changed in either case.
bool SCLFinderView::GetTruncatedLabelRect(SCLFinderObject* object, SCLPoint point, SCLRect& rect) {
  if (!object) return false;
  SCLRect name;
  object->GetNameRect(name);
  const SCLRect& item = object->GetItemRect();
  rect = {name.x, item.y, name.width, item.height};
  // The name as it lies in the view.
  const float left = rect.x + content_offset_.x;
  // A name at 180 that is 100 wide ends at 280 without scrolling, so a view 250 wide cuts it.
  const float right = left + rect.width;
  const bool cut = left < 0 || right > GetSize().width;
  if (!SCLPointInRect(point, rect) || !cut) return false;
  rect = {rect.x - 3, item.y - 1, rect.width + 6, item.height};
  return true;
}

// Gives no tip unless the handler both reports a tag and supplies text that is not empty.
std::optional<SCLToolTip> SCLFinderView::GetCustomToolTip(SCLPoint point) {
  const SCLPoint p = Minus(point, content_offset_);
  SCLFinderObject* object = FindObjectAt(p);
  if (!object || !handler_) return std::nullopt;
  bool suppress = false;
  if (!handler_->HasObjectHelpTag(this, object, p, suppress)) return std::nullopt;
  SCLWString text;
  if (!handler_->GetObjectHelpTagText(this, object, GetColumnAt(point), text) || text.IsEmpty()) {
    return std::nullopt;
  }
  SCLRect area;
  // A cut name gets a tip over the name alone, other objects one over the whole item. The offset
  // is added below to return to view coordinates.
  if (!GetTruncatedLabelRect(object, p, area)) area = object->GetItemRect();
  return SCLToolTip{
      text, {area.x + content_offset_.x, area.y + content_offset_.y, area.width, area.height}};
}

// The context menu's submenus

void SCLFinderView::BuildSortMenu() {
  SCLTitleBar* bar = GetTitleBar();
  if (!bar) return;
  SCLMenu* menu = NewPooledMenu();
  // Hidden titles are counted too, so a column that is not shown can still be offered for sorting.
  const int32_t count = bar->GetTitleCount() + bar->GetHiddenCount();
  for (int32_t id = 0; id < count; ++id) {
    const SCLTitle* title = bar->TitleWithID(id, true);
    // A title that cannot sort is left out.
    if (!title || !title->IsSortable()) continue;
    // The title's ID travels with the item, and the bar is the target, not this view.
    SCLMenuItem* item =
        NewMenuItem(title->GetTitle(), bar, kCommandSortByColumn, nullptr, static_cast<OSType>(id));
    if (title->IsSortColumn()) item->SetMark(kModeMark);
    menu->AddBorrowedItem(*item);
  }
  AddMenuItem(IsListMode() ? Localized(u"$$$/SCLHVSortByCTM_MAC=Sort View By")
                           : Localized(u"$$$/SCLHVArrangeByCTM_MAC=Arrange by"),
              nullptr, kNoMenuCommand, menu);
}

void SCLFinderView::BuildDisplayModeMenu() {
  struct ModeItem {
    const char16_t* text;
    OSType command;
    SCLFinderDisplayMode mode;
  };
  // The array order is the menu order. HandleDisplayModeCommand must know each command, so a new
  // entry also needs a row in its table.
  static constexpr std::array<ModeItem, 4> kItems = {{
      {u"$$$/SCLHVModeLargeIconsSubCTM_MAC=Icons", kCommandShowAsIcons,
       SCLFinderDisplayMode::kIcons},
      {u"$$$/SCLHVModeDetailsSubCTM_MAC=List", kCommandShowAsList, SCLFinderDisplayMode::kList},
      {u"$$$/SCLHVModeThumbnailsSubCTM_MAC=Thumbnails", kCommandShowAsThumbnails,
       SCLFinderDisplayMode::kThumbnails},
      {u"$$$/SCLHVModeTilesSubCTM_MAC=Tiles", kCommandShowAsTiles, SCLFinderDisplayMode::kTiles},
  }};
  SCLMenu* menu = NewPooledMenu();
  for (const ModeItem& entry : kItems) {
    SCLMenuItem* item = NewMenuItem(Localized(entry.text), this, entry.command);
    // The bullet reflects the mode at the time the menu is built.
    if (entry.mode == display_mode_) SetMenuItemBullet(*item, true);
    menu->AddBorrowedItem(*item);
  }
  AddMenuItem(Localized(u"$$$/SCLHVViewCTM=View"), nullptr, kNoMenuCommand, menu);
}
