#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/core/QContainer.h"
#include "client/core/QNode.h"
#include "client/core/QProject.h"
#include "dialogs/CUIFileDialogModule.h"

class CUIPlacesBarHandler;

namespace test {

// What a managed dialog answers its page browsers, over views and handlers that a test gives it.
// The dialog's own run is left to the module that derives from it.
class BrowserModule : public CUIFileDialogModule {
 public:
  struct Fields {
    CUIProjectBrowserHandler* pages[3] = {};
    bool other_pages_usable = true;
    SCLRiderView* rider_view = nullptr;
    SCLSplitView* split_view = nullptr;
    SCLWindow* window = nullptr;
    SCLControl* ok_button = nullptr;
    SCLMessageHandler* message_handler = nullptr;
    SCLFinderView* places_view = nullptr;
    // Told of each location, as the dialog tells its places bar.
    CUIPlacesBarHandler* places_bar = nullptr;
    bool has_file_info = false;
    bool file_info_visible = false;
    bool has_custom_area = true;
    // What the OK button reads when it does not read "Open".
    std::u16string action_title = u"Choose";
    void* dialog_data = nullptr;
  };

  // What the browsers told the dialog.
  struct Notes {
    std::vector<SCLFinderObject*> locations;
    int selection_changes = 0;
    int places_rebuilds = 0;
    std::vector<int32_t> ended;
    std::vector<ostrel::q::QNode> file_info_nodes;
    int file_info_updates = 0;
    int command_status_updates = 0;
    // The files that the message handler took as the dialog's result, in order.
    std::vector<std::u16string> accepted;
    // The names that the pages put in the dialog's file name field.
    std::vector<std::u16string> file_names;
    bool restore_enabled = false;
    bool delete_enabled = false;
    // The other commands and controls that the message handler enabled (true) or disabled, by
    // the name of their pair: "look in", "up", "new project", ..., and by command name for
    // EnableCommand. Share and unshare are "share project", with "unshare project" for the one.
    std::map<std::string, bool> enabled;
    int navigation_redraws = 0;
    int file_name_updates = 0;
    int format_choices = 0;
  };

  Fields fields;
  Notes notes;
  // The host's filter, by complete URL; none lets everything through.
  std::function<bool(const std::u16string&)> filter;

  CUIProjectBrowserHandler* GetPage0Handler() override { return fields.pages[0]; }
  CUIProjectBrowserHandler* GetPage1Handler() override { return fields.pages[1]; }
  CUIProjectBrowserHandler* GetPage2Handler() override { return fields.pages[2]; }
  bool AreOtherPagesUsable() override { return fields.other_pages_usable; }
  SCLRiderView* GetRiderView() override { return fields.rider_view; }
  SCLSplitView* GetSplitView() override { return fields.split_view; }
  int32_t GetSplitPosition() override;
  void SetSplitPosition(int32_t position) override;
  SCLWindow* GetDialogWindow() override { return fields.window; }
  SCLControl* GetOKButton() override { return fields.ok_button; }
  SCLMessageHandler* GetMessageHandler() override { return fields.message_handler; }

  void SetLocationKind(int32_t kind) override { location_kind_ = kind; }
  int32_t GetLocationKind() override { return location_kind_; }
  void SetLocation(SCLFinderObject* item) override;
  void UpdateLocationInfo(SCLFinderObject* item, bool location) override;
  void NotifySelectionChanged() override { ++notes.selection_changes; }
  // As the dialog does, with its places bar.
  void NotifyPageShown() override;
  bool IsProjectLocation() override;
  ostrel::q::QProject GetLocationProject() override { return location_project_; }
  bool IsProjectFromLocationChange() override { return location_project_ && from_location_; }
  void EndDialog(int32_t result) override;

  void UpdateCommandStatus() override { ++notes.command_status_updates; }
  // Confirms the dialog, as the message handler's accepting does.
  void AcceptFile(const FileSpec& file) override;
  void EnableRestoreCommand() override { notes.restore_enabled = true; }
  void DisableRestoreCommand() override { notes.restore_enabled = false; }
  void EnableDeleteCommand() override { notes.delete_enabled = true; }
  void DisableDeleteCommand() override { notes.delete_enabled = false; }
  void EnableLookInControl() override { notes.enabled["look in"] = true; }
  void DisableLookInControl() override { notes.enabled["look in"] = false; }
  void EnableUpControl() override { notes.enabled["up"] = true; }
  void DisableUpControl() override { notes.enabled["up"] = false; }
  void EnableNewProjectCommand() override { notes.enabled["new project"] = true; }
  void DisableNewProjectCommand() override { notes.enabled["new project"] = false; }
  void EnableConnectToCommand() override { notes.enabled["connect to"] = true; }
  void DisableConnectToCommand() override { notes.enabled["connect to"] = false; }
  void EnableNewFolderCommand() override { notes.enabled["new folder"] = true; }
  void DisableNewFolderCommand() override { notes.enabled["new folder"] = false; }
  void EnableShowInExplorerCommand() override { notes.enabled["show in explorer"] = true; }
  void DisableShowInExplorerCommand() override { notes.enabled["show in explorer"] = false; }
  void EnableAddToFavoritesCommand() override { notes.enabled["add to favorites"] = true; }
  void DisableAddToFavoritesCommand() override { notes.enabled["add to favorites"] = false; }
  void EnableShowVersionsCommand() override { notes.enabled["show versions"] = true; }
  void DisableShowVersionsCommand() override { notes.enabled["show versions"] = false; }
  void EnableEditPropertiesCommand() override { notes.enabled["edit properties"] = true; }
  void DisableEditPropertiesCommand() override { notes.enabled["edit properties"] = false; }
  void EnableShowDeletedItemsCommand() override { notes.enabled["show deleted items"] = true; }
  void DisableShowDeletedItemsCommand() override { notes.enabled["show deleted items"] = false; }
  void EnableShareProjectCommand() override { SetSharing(true, false); }
  void DisableShareProjectCommand() override { SetSharing(false, false); }
  void EnableUnshareProjectCommand() override { SetSharing(true, true); }
  void EnableRemoveFromListCommand() override { notes.enabled["remove from list"] = true; }
  void DisableRemoveFromListCommand() override { notes.enabled["remove from list"] = false; }
  void EnableRefreshCommand() override { notes.enabled["refresh"] = true; }
  void DisableRefreshCommand() override { notes.enabled["refresh"] = false; }
  void EnableSynchronizeCommand() override { notes.enabled["synchronize"] = true; }
  void DisableSynchronizeCommand() override { notes.enabled["synchronize"] = false; }
  void EnableCommand(const SCLString& name) override;
  void DisableCommand(const SCLString& name) override;
  void RedrawNavigationControls() override { ++notes.navigation_redraws; }
  bool HasCustomArea() const override { return fields.has_custom_area; }
  void EnableOKButton() override;
  void DisableOKButton() override;
  bool IsOKButtonEnabled() const override;
  void RestoreOKButtonTitle() override;
  void SetOKButtonTitleToOpen() override;
  // The message handler's validator, when it is one of the dialog's handlers.
  int32_t Accept() override;
  void* GetHostDialogRef() const override { return fields.dialog_data; }
  void FormatPopupChanged() override { ++notes.format_choices; }
  void UpdateFileNameFromSelection() override { ++notes.file_name_updates; }
  // Takes any URL of the session that has a path as its folder.
  int32_t URLTextToFileSpec(const std::string& url, FileSpec& folder) override;

  int32_t GetViewMode() override { return view_mode_; }
  void SetViewMode(int32_t mode) override;
  bool HandleViewModeKey(char16_t key) override;
  bool GetShowDeletedItems() override { return show_deleted_; }
  void SetShowDeletedItems(bool show) override { show_deleted_ = show; }

  int32_t GetSelectionCount() override;
  SCLFinderObject* GetSelectedItem(int32_t index) override;
  CUIProjectBrowserHandler* GetCurrentBrowserHandler() override;
  SCLFinderView* GetCurrentBrowserView() override;
  int32_t GetCurrentPage();

  SCLMenuItem* FindCommandItem(const SCLString&) override { return nullptr; }
  bool HasItemFilter() override { return static_cast<bool>(filter); }
  bool FilterItem(const ostrel::q::QString& url) override;

  SCLFinderView* GetPlacesBarView() override { return fields.places_view; }
  void RebuildPlacesBar() override { ++notes.places_rebuilds; }
  bool HasFileInfoPane() override { return fields.has_file_info; }
  void SetFileInfoNodes(const ostrel::q::QTypedContainer<ostrel::q::QNode>& nodes) override;
  bool IsFileInfoPaneVisible() override { return fields.file_info_visible; }

  // The project of the location, as the dialog derives it from the row.
  bool HasLocationProject() const { return bool(location_project_); }
  // What the pages other than the first work on, set as the places bar's places would.
  void SetLocationProject(const ostrel::q::QProject& project) { location_project_ = project; }

 private:
  void SetSharing(bool enabled, bool unshare) {
    notes.enabled["share project"] = enabled;
    notes.enabled["unshare project"] = unshare;
  }

  int32_t location_kind_ = 0;
  int32_t view_mode_ = 0;
  bool show_deleted_ = false;
  ostrel::q::QProject location_project_;
  // The location project came with a change of location.
  bool from_location_ = false;
};

}  // namespace test
