// The managed dialog's commands: the tools menu's items and the controls that stand for them, the
// view menu and the view modes.
#include "browser/SCLFinderView.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/ToolCommands.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/text/SCLString.h"
#include "graphics/basic-controls/SCLControl.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"

using namespace CUICommandCodes;

namespace {

// The mark of the view menu's item of the mode in use: the bullet of the Mac Roman set.
constexpr int16_t kCurrentModeMark = 165;
constexpr int16_t kNoMark = 0;

// The view menu's items, by mode: list, thumbnails, icons, tiles.
constexpr OSType kModeCommands[] = {kCommandListView, kCommandThumbnailView, kCommandIconView,
                                    kCommandTileView};
constexpr int32_t kModeCount = 4;

// The keys 1 to 4 go by the view menu's order, which is not the modes' order.
constexpr OSType kModeKeyCommands[] = {kCommandListView, kCommandIconView, kCommandThumbnailView,
                                       kCommandTileView};

constexpr char16_t kDeleteTitle[] = u"$$$/reusable/menu/Delete=Delete";
constexpr char16_t kDeletePermanentlyTitle[] = u"$$$/reusable/menu/Expunge=Delete Permanent...";
constexpr char16_t kShareTitle[] = u"$$$/reusable/menu/ShareProject=Share Project";
constexpr char16_t kUnshareTitle[] =
    u"$$$/generalStrings/ContextMenuItem/Unshare Project=Unshare Project";

// The menu of a popup, or of a button with a menu.
SCLMenu* MenuOf(SCLControl* control) {
  if (auto* popup = SCLCast<SCLPopup>(control)) return popup->GetMenu();
  if (auto* button = SCLCast<SCLButtonPopup>(control)) return button->GetMenu();
  return nullptr;
}

void SetControlEnabled(SCLControl* control, bool enabled) {
  if (control) control->SetEnabled(enabled);
}

void SetItemEnabled(SCLMenuItem* item, bool enabled) {
  if (item) item->SetEnabled(enabled);
}

void RedrawControl(SCLControl* control) {
  if (control) control->Redraw();
}

SCLString NameOf(std::string_view name) { return SCLString(name); }

}  // namespace

SCLMenuItem* CUIFileDialogModule::FindCommandItem(const SCLString& name) {
  SCLMenu* menu = MenuOf(tools_menu_);
  const int32_t row = CUIToolCommands::IndexOf(name.View());
  if (!menu || row == CUIToolCommands::kNoRow) return nullptr;
  return SCLCast<SCLMenuItem>(menu->GetItem(row));
}

void CUIFileDialogModule::EnableCommand(const SCLString& name) {
  SetItemEnabled(FindCommandItem(name), true);
}

void CUIFileDialogModule::DisableCommand(const SCLString& name) {
  SetItemEnabled(FindCommandItem(name), false);
}

SCLMenuItem* CUIFileDialogModule::GetViewMenuItem(int32_t index) {
  SCLMenu* menu = MenuOf(view_menu_);
  return menu && index >= 0 && index < menu->CountItems() ? menu->GetItem(index) : nullptr;
}

void CUIFileDialogModule::SetCommandEnabled(std::string_view name, bool enabled) {
  SetItemEnabled(FindCommandItem(NameOf(name)), enabled);
}

void CUIFileDialogModule::EnableLookInControl() { SetControlEnabled(look_in_popup_, true); }
void CUIFileDialogModule::DisableLookInControl() { SetControlEnabled(look_in_popup_, false); }
void CUIFileDialogModule::EnableUpControl() { SetControlEnabled(up_button_, true); }
void CUIFileDialogModule::DisableUpControl() { SetControlEnabled(up_button_, false); }

void CUIFileDialogModule::EnableNewProjectCommand() {
  SetCommandEnabled(CUIToolCommands::kNewProject, true);
}
void CUIFileDialogModule::DisableNewProjectCommand() {
  SetCommandEnabled(CUIToolCommands::kNewProject, false);
}
void CUIFileDialogModule::EnableConnectToCommand() {
  SetCommandEnabled(CUIToolCommands::kConnectTo, true);
}
void CUIFileDialogModule::DisableConnectToCommand() {
  SetCommandEnabled(CUIToolCommands::kConnectTo, false);
}

void CUIFileDialogModule::SetDeleteCommandEnabled(bool enabled) {
  SetControlEnabled(remove_button_, enabled);
  SCLMenuItem* item = FindCommandItem(NameOf(CUIToolCommands::kDelete));
  if (!item) return;
  // The deleted-items page deletes for good, and its item says so.
  CUIProjectBrowserHandler* browser = GetCurrentBrowserHandler();
  const bool permanently = browser && SendControlMessage(this, browser, kCommandDeletePermanently);
  item->SetText(LocalizeZString(SCLWString(permanently ? kDeletePermanentlyTitle : kDeleteTitle)));
  item->SetEnabled(enabled);
}

void CUIFileDialogModule::EnableDeleteCommand() { SetDeleteCommandEnabled(true); }
void CUIFileDialogModule::DisableDeleteCommand() { SetDeleteCommandEnabled(false); }

void CUIFileDialogModule::EnableViewMenu() { SetControlEnabled(view_menu_, true); }
void CUIFileDialogModule::DisableViewMenu() { SetControlEnabled(view_menu_, false); }

void CUIFileDialogModule::EnableNewFolderCommand() {
  SetControlEnabled(new_folder_button_, true);
  SetCommandEnabled(CUIToolCommands::kNewFolder, true);
}
void CUIFileDialogModule::DisableNewFolderCommand() {
  SetControlEnabled(new_folder_button_, false);
  SetCommandEnabled(CUIToolCommands::kNewFolder, false);
}

void CUIFileDialogModule::EnableRestoreCommand() {
  SetCommandEnabled(CUIToolCommands::kRestore, true);
}
void CUIFileDialogModule::DisableRestoreCommand() {
  SetCommandEnabled(CUIToolCommands::kRestore, false);
}
void CUIFileDialogModule::EnableShowInExplorerCommand() {
  SetCommandEnabled(CUIToolCommands::kShowInExplorer, true);
}
void CUIFileDialogModule::DisableShowInExplorerCommand() {
  SetCommandEnabled(CUIToolCommands::kShowInExplorer, false);
}
void CUIFileDialogModule::EnableAddToFavoritesCommand() {
  SetCommandEnabled(CUIToolCommands::kAddToFavorites, true);
}
void CUIFileDialogModule::DisableAddToFavoritesCommand() {
  SetCommandEnabled(CUIToolCommands::kAddToFavorites, false);
}
void CUIFileDialogModule::EnableShowVersionsCommand() {
  SetCommandEnabled(CUIToolCommands::kShowVersions, true);
}
void CUIFileDialogModule::DisableShowVersionsCommand() {
  SetCommandEnabled(CUIToolCommands::kShowVersions, false);
}
// The menu has no such row, so these find no item.
void CUIFileDialogModule::EnableShowAlternatesCommand() {
  SetCommandEnabled(CUIToolCommands::kShowAlternates, true);
}
void CUIFileDialogModule::DisableShowAlternatesCommand() {
  SetCommandEnabled(CUIToolCommands::kShowAlternates, false);
}
void CUIFileDialogModule::EnableEditPropertiesCommand() {
  SetCommandEnabled(CUIToolCommands::kEditProperties, true);
}
void CUIFileDialogModule::DisableEditPropertiesCommand() {
  SetCommandEnabled(CUIToolCommands::kEditProperties, false);
}
void CUIFileDialogModule::EnableShowDeletedItemsCommand() {
  SetCommandEnabled(CUIToolCommands::kShowDeletedItems, true);
}
void CUIFileDialogModule::DisableShowDeletedItemsCommand() {
  SetCommandEnabled(CUIToolCommands::kShowDeletedItems, false);
}

void CUIFileDialogModule::SetShareItem(const char16_t* title, bool enabled) {
  SCLMenuItem* item = FindCommandItem(NameOf(CUIToolCommands::kShareProject));
  if (!item) return;
  item->SetText(LocalizeZString(SCLWString(title)));
  item->SetEnabled(enabled);
}

void CUIFileDialogModule::EnableShareProjectCommand() { SetShareItem(kShareTitle, true); }
void CUIFileDialogModule::DisableShareProjectCommand() { SetShareItem(kShareTitle, false); }
void CUIFileDialogModule::EnableUnshareProjectCommand() { SetShareItem(kUnshareTitle, true); }

void CUIFileDialogModule::EnableRemoveFromListCommand() {
  SetCommandEnabled(CUIToolCommands::kRemoveFromList, true);
}
void CUIFileDialogModule::DisableRemoveFromListCommand() {
  SetCommandEnabled(CUIToolCommands::kRemoveFromList, false);
}
void CUIFileDialogModule::EnableRefreshCommand() {
  SetControlEnabled(refresh_button_, true);
  SetCommandEnabled(CUIToolCommands::kRefresh, true);
}
void CUIFileDialogModule::DisableRefreshCommand() {
  SetControlEnabled(refresh_button_, false);
  SetCommandEnabled(CUIToolCommands::kRefresh, false);
}
void CUIFileDialogModule::EnableSynchronizeCommand() {
  SetCommandEnabled(CUIToolCommands::kSynchronize, true);
}
void CUIFileDialogModule::DisableSynchronizeCommand() {
  SetCommandEnabled(CUIToolCommands::kSynchronize, false);
}

// The updates that end here may have run while the window was not being drawn, as when a page
// is turned to: the buttons that they enable and the name that they fill in are drawn anew too.
void CUIFileDialogModule::RedrawNavigationControls() {
  SCLView::SetDrawingEnabled(true);
  for (SCLControl* control :
       {look_in_popup_, up_button_, new_folder_button_, second_radio_, first_radio_,
        refresh_button_, remove_button_, ok_button_, name_field_}) {
    RedrawControl(control);
  }
}

void CUIFileDialogModule::PostRefresh() {
  SendControlMessageNoFlag(this, page0_handler_, kCommandRefresh);
}

// View modes.

void CUIFileDialogModule::SetViewMode(int32_t mode) {
  view_mode_ = mode;
  const auto display = static_cast<SCLFinderDisplayMode>(mode);
  for (CUIProjectBrowserHandler* page : {page0_handler_, page1_handler_, page2_handler_}) {
    if (page != page0_handler_ && !other_pages_usable_) continue;
    if (SCLFinderView* view = page ? page->GetFinderView() : nullptr) view->SetDisplayMode(display);
  }
  UpdateViewMenuMarks();
}

void CUIFileDialogModule::UpdateViewMenuMarks() {
  const OSType current = view_mode_ >= 0 && view_mode_ < kModeCount ? kModeCommands[view_mode_] : 0;
  for (int32_t i = 0; i < kModeCount; ++i) {
    SCLMenuItem* item = GetViewMenuItem(i);
    if (item) item->SetMark(item->GetCommand() == current ? kCurrentModeMark : kNoMark);
  }
}

bool CUIFileDialogModule::HandleViewModeKey(char16_t key) {
  if (key < u'1' || key > u'4') return false;
  SendControlMessageNoFlag(this, GetCurrentBrowserHandler(), kModeKeyCommands[key - u'1']);
  return true;
}
