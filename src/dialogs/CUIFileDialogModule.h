// The module of the managed open, choose-folder and save dialogs, which browse Workspace projects
// as well as the disk. The modules "ManagedOpen", "ManagedFolder" and "ManagedSave" hold one; a
// file dialog loads it when the user leaves the system dialog for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/SCLModule.h"
#include "client/core/QProject.h"
#include "client/gen/FileSpecPlus.h"
#include "dialogs/MySCLDialog.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/Types.h"
#include "platform/windows/Timers.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"

class CUIFileDialogMessageHandler;
class CUIFileInfoHandler;
class CUIProjectBrowserHandler;
class SCLCarbonEvent;
class SCLControl;
class SCLFinderObject;
class SCLFinderView;
class SCLMenuItem;
class SCLMessageHandler;
class SCLRiderView;
class SCLSplitView;
class SCLString;
class SCLView;
class SCLWindow;

namespace ostrel::q {
class QAsset;
class QNode;
class QProject;
class QString;
template <class Element>
class QTypedContainer;
}  // namespace ostrel::q

namespace ostrel::ktl {
class UIDataInternal;
}

class CUIFileDialogModule : public SCLModule {
  SCL_CLASS(CUIFileDialogModule, SCLModule);

 public:
  using FileSpec = ostrel::ktl::gen::FileSpecPlus<char16_t>;
  using String = ostrel::ktl::gen::String<char16_t>;

  // 0 open, 1 choose folder, 2 save. The file dialog sets it before the run.
  int32_t GetDialogKind() const { return dialog_kind_; }
  void SetDialogKind(int32_t kind) { dialog_kind_ = kind; }
  // A location project is known, and a change of location set it rather than a selection.
  virtual bool IsProjectFromLocationChange() {
    return location_project_ && project_from_location_change_;
  }

  // The area that the host's own items take in the managed dialog.
  const platform::Rect& GetCustomRect() const { return custom_rect_; }
  void SetCustomRect(const platform::Rect& rect) { custom_rect_ = rect; }

  // Runs the dialog modally in `frame` (global; empty for wherever it likes), on behalf of
  // `dialog`, from which it takes the host's settings and into which it puts the outcome. It hides
  // the system dialog's window while it runs, stores its own frame as the dialog's saved window
  // rectangle at the end, and then calls the dialog's ShowDialogWindow. Answers 0 when the user
  // confirmed or asked for the system dialog, 1 when the user cancelled, 4 without a dialog.
  //
  // Confirmed: the open results, or the save folder, name, comment and replacing flag, are stored;
  // result-from-managed is set and back-to-system cleared. Back to the system dialog: the results
  // and the file name are cleared, back-to-system set, and CopyStateToPlatformDialog is called.
  // Cancelled: results, file name and both flags are cleared.
  virtual int32_t RunDialog(SCLWindow* window, const platform::Rect& frame,
                            ostrel::ktl::UIDataInternal* dialog);

  // The host's requests while the managed dialog is up. Statuses are those of the file dialog.
  virtual int32_t GetSelectionCount();
  // 0, or 2 when there is no further item.
  virtual int32_t GetFirstSelectedFile(FileSpec& folder, String& name);
  virtual int32_t GetNextSelectedFile(FileSpec& folder, String& name);
  virtual int32_t SetLocationAndSelectFile(const FileSpec& folder, const String& name);
  virtual int32_t GetTargetFileSpec(FileSpec& folder);
  virtual int32_t SetLocationFromPath(const FileSpec& folder);
  virtual void PostRefresh();
  // A file type of the host's type menu; '****' for all documents.
  virtual int32_t SetFormatIndex(OSType file_type);
  virtual OSType GetFormatIndex();
  virtual void GetFileName(String& name);
  virtual void SetFileName(const String& name);
  // The managed dialog's name field keeps its own selection.
  virtual void SelectFileNameRange(int16_t /*start*/, int16_t /*end*/) {}
  // The toolbox's window of the managed dialog; null before it exists.
  virtual platform::WindowRef GetDialogWindowRef() { return window_ref_; }
  // Ends the managed dialog as cancelled.
  virtual void CancelDialog();

  // Hands the chosen type, the location and the file name to the system dialog.
  virtual void CopyStateToPlatformDialog();
  // Closes the dialog's window; the file dialog then deletes the module.
  virtual void Close();

  // The icon of a file of this name at `size` points square, for files of a Workspace that have no
  // local copy: the system's icon for a file with its extension, looked up once per extension and
  // size, the extension's case counting. A folder, and a file whose icon cannot be had, get the
  // generic folder or document icon at 32 or 64 points, or 16 for any other size. The module keeps
  // the icon. Null only when the system has no generic icons.
  SCLIcon* GetIconForItem(const SCLWString& name, bool is_folder, int32_t size);
  SCLIcon* GetIconForAsset(const ostrel::q::QAsset& asset, int32_t size);

  // ---- What the page browsers ask of the dialog ----
  // Pages 1 and 2 exist only while the other pages are usable; each answer may be null.
  virtual CUIProjectBrowserHandler* GetPage0Handler();
  virtual CUIProjectBrowserHandler* GetPage1Handler();
  virtual CUIProjectBrowserHandler* GetPage2Handler();
  virtual bool AreOtherPagesUsable();
  // The tab view of the pages and the split view beside the file information; null when absent.
  virtual SCLRiderView* GetRiderView();
  virtual SCLSplitView* GetSplitView();
  // The divider's percentage times ten, 1111 without a split view; other values set nothing.
  virtual int32_t GetSplitPosition();
  virtual void SetSplitPosition(int32_t position);
  virtual SCLWindow* GetDialogWindow();
  virtual SCLControl* GetOKButton();
  virtual SCLMessageHandler* GetMessageHandler();
  // What the dialog's message handler does for the pages: brings the commands and the OK button up
  // to date, and takes one file as the dialog's only result and confirms the dialog.
  virtual void UpdateCommandStatus();
  virtual void AcceptFile(const FileSpec& file);

  // The tools menu's restore and delete commands, and whatever else stands for them.
  virtual void EnableRestoreCommand();
  virtual void DisableRestoreCommand();
  virtual void EnableDeleteCommand();
  virtual void DisableDeleteCommand();

  // ---- What the message handler keeps up to date ----
  // Each pair enables or disables a control, or the tools menu's item of a command, or both; what
  // is missing is skipped.
  virtual void EnableLookInControl();
  virtual void DisableLookInControl();
  virtual void EnableUpControl();
  virtual void DisableUpControl();
  virtual void EnableNewProjectCommand();
  virtual void DisableNewProjectCommand();
  virtual void EnableConnectToCommand();
  virtual void DisableConnectToCommand();
  virtual void EnableNewFolderCommand();
  virtual void DisableNewFolderCommand();
  virtual void EnableShowInExplorerCommand();
  virtual void DisableShowInExplorerCommand();
  virtual void EnableAddToFavoritesCommand();
  virtual void DisableAddToFavoritesCommand();
  virtual void EnableShowVersionsCommand();
  virtual void DisableShowVersionsCommand();
  virtual void EnableEditPropertiesCommand();
  virtual void DisableEditPropertiesCommand();
  virtual void EnableShowDeletedItemsCommand();
  virtual void DisableShowDeletedItemsCommand();
  // Share and unshare are one item, titled for what it would do.
  virtual void EnableShareProjectCommand();
  virtual void DisableShareProjectCommand();
  virtual void EnableUnshareProjectCommand();
  virtual void EnableRemoveFromListCommand();
  virtual void DisableRemoveFromListCommand();
  virtual void EnableRefreshCommand();
  virtual void DisableRefreshCommand();
  virtual void EnableSynchronizeCommand();
  virtual void DisableSynchronizeCommand();
  // The view menu's control, and the menu's item at an index; null when either is missing.
  virtual void EnableViewMenu();
  virtual void DisableViewMenu();
  SCLMenuItem* GetViewMenuItem(int32_t index);
  // The view menu marks the item of the mode in use.
  void UpdateViewMenuMarks();
  // The tools menu has no row for this command, so these change nothing.
  virtual void EnableShowAlternatesCommand();
  virtual void DisableShowAlternatesCommand();
  // The tools menu's item of the command, by its name.
  virtual void EnableCommand(const SCLString& name);
  virtual void DisableCommand(const SCLString& name);
  // Draws the look-in, up, new-folder and radio controls anew, and the other buttons and the name
  // field that the command updates change.
  virtual void RedrawNavigationControls();
  // Puts the one selected file's name into the name field, or empties it for several items.
  virtual void UpdateFileNameFromSelection();
  // The first item of the current page's view that is named exactly so; null when none is.
  virtual SCLFinderObject* FindItemByName(const SCLWString& name);
  // The folder that a URL names, or holds, on the disk: 0 with `folder` set to its path, or 16003
  // with `folder` left as it was.
  virtual int32_t URLTextToFileSpec(const std::string& url, FileSpec& folder);

  // Location. The browsers' root-node setters store kind 1.
  virtual void SetLocationKind(int32_t kind) { location_kind_ = kind; }
  virtual int32_t GetLocationKind() { return location_kind_; }
  virtual void SetLocation(SCLFinderObject* item);
  virtual void UpdateLocationInfo(SCLFinderObject* item, bool location);
  virtual void NotifySelectionChanged();
  // A page was turned to: what is selected there counts, and the places bar marks its place.
  virtual void NotifyPageShown();
  virtual bool IsProjectLocation();
  // For the handlers' command status: the first page shows a node's root (kind 1), or kind 2.
  bool IsNodeRootOnFirstPage();
  bool IsLocationKind2OnFirstPage();
  // The project of the current location or selection; null when there is none.
  virtual ostrel::q::QProject GetLocationProject() { return location_project_; }
  // Ends the modal run with the result.
  virtual void EndDialog(int32_t result);

  // 0 list, 1 thumbnails, 2 icons, 3 tiles.
  virtual int32_t GetViewMode() { return view_mode_; }
  virtual void SetViewMode(int32_t mode);
  // '1' to '4'; true when the key chose a mode.
  virtual bool HandleViewModeKey(char16_t key);
  virtual bool GetShowDeletedItems() { return show_deleted_items_; }
  virtual void SetShowDeletedItems(bool show) { show_deleted_items_ = show; }

  // The selection of the current page's view, and that page's browser.
  virtual SCLFinderObject* GetSelectedItem(int32_t index);
  virtual CUIProjectBrowserHandler* GetCurrentBrowserHandler();
  virtual SCLFinderView* GetCurrentBrowserView();

  // The tools menu's item of that name, or null.
  virtual SCLMenuItem* FindCommandItem(const SCLString& name);
  // Whether the host has a filter, which FilterItem asks; without one every item is listed.
  virtual bool HasItemFilter() { return host_filter_ != nullptr; }
  // Whether the host's filter lets a file of this complete URL be listed.
  virtual bool FilterItem(const ostrel::q::QString& url);

  // The places bar: its view, null without one, and the rebuild that shows new favourites.
  virtual SCLFinderView* GetPlacesBarView();
  virtual void RebuildPlacesBar();
  // The file-information pane: false without one. It takes the nodes of the selection.
  virtual bool HasFileInfoPane();
  virtual void SetFileInfoNodes(const ostrel::q::QTypedContainer<ostrel::q::QNode>& nodes);
  virtual bool IsFileInfoPaneVisible();

  // ---- The module object and its run ----
  // The kinds of SetDialogKind.
  static constexpr int32_t kOpenKind = 0;
  static constexpr int32_t kFolderKind = 1;
  static constexpr int32_t kSaveKind = 2;
  // What a run that the user ended hands to EndDialog: confirmed, cancelled, or back to the
  // system dialog.
  static constexpr int32_t kResultCancel = 0;
  static constexpr int32_t kResultOK = 1;
  static constexpr int32_t kResultSystemDialog = FourCC("BNLC");
  // What the location and selection operations answer besides 0: no (further) selected item or
  // no such item, an item that is no file, no project for the path, a failed lookup in the core
  // (the last error holds its status), and no folder to save in.
  static constexpr int32_t kStatusNoMoreItems = 2;
  static constexpr int32_t kStatusNotAFile = 4;
  static constexpr int32_t kStatusNoProject = -1;
  static constexpr int32_t kStatusCoreFailed = 16001;
  static constexpr int32_t kStatusNoTargetFolder = 16003;

  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;
  // The idle pass: the core does its pending work, the busy indicator turns, and the rows follow
  // what the core reports as changed. Nothing happens while another modal window is in front, nor
  // while the first page's view edits a name or tracks the mouse.
  bool HandleIdle(SCLMessage& message) override;
  // Rows of the view over nodes that changed under the cookie look as their nodes are now; false
  // when none changed.
  bool RefreshAffectedItems(SCLFinderView* view, int32_t cookie);
  // True when the idle pass is done with the second page's changes.
  bool RefreshSecondPageItems();
  // The indicator turns while the core is busy and 1.5 s after, a frame every 0.1 s at most.
  void UpdateBusyIndicator();
  void AnimateBusyIndicator();

  // Finds the dialog's controls in the current root view by their view IDs; each that is missing
  // stays null.
  void LocateDialogControls();
  // The layout has the placeholder 'CUST' of the host's area.
  virtual bool HasCustomArea() const;
  void SetOKButtonTitle(const String& title);
  void SetCancelButtonTitle(const String& title);
  virtual void EnableOKButton();
  virtual void DisableOKButton();
  // True without an OK button.
  virtual bool IsOKButtonEnabled() const;
  // The host's action-button title, or the layout's when the host gave none.
  virtual void RestoreOKButtonTitle();
  virtual void SetOKButtonTitleToOpen();
  // 0 when the host's validator (or, without one, nothing) lets the dialog end with the current
  // result; 1 when the validator refused. Without a validator the host is sent the accept event.
  virtual int32_t Accept();
  // The validator that Accept asks, with the reference value that it is given.
  void SetAcceptCallback(TessaryFileValidator callback, void* reference);
  // The file dialog that runs this module, as the host's callbacks know it; null when none.
  virtual void* GetHostDialogRef() const;
  // The page whose browser is current: 0, 1 or 2, as the message handler tells it.
  int32_t GetCurrentPage() const;
  // Brings the current page's selection up to date.
  void RefreshCurrentBrowser();
  // Tells the host that the dialog ends, and deletes the dialog's window.
  void DisposeDialog();
  // Hides the system dialog's window, if one is still open, and shows the managed one.
  void ShowManagedWindow();

  // ---- The host's customisations ----
  // Replaces the described window by a dialog that holds the host's items, asks the host for its
  // area, appends its 'DITL' at the placeholder, and fills the type popup. `frame` is global.
  void BuildCustomArea(const SCLRect& frame, SCLSize minimum);
  void ClearNavStartFlags();
  // Both the customize and the start events have gone to the host.
  bool IsNavStarted() const { return start_sent_ && customize_sent_; }
  // Calls the host's event callback, if it has one, with `record`, or with the dialog's own record
  // when that is null; drawing is clipped to the host's area meanwhile.
  void SendNavEvent(int32_t message, NavCBRec* record);
  // The record that the host is sent: the window, and the host's area with its left edge at 10.
  NavCBRec MakeNavRecord() const;
  // Moves the items from `first` to `last` of the dialog, and the host's area, by (dx, dy). Items
  // that lie at 8192 and further right are hidden ones, and stay hidden.
  void MoveDialogItems(platform::DialogRef dialog, int16_t first, int16_t last, int16_t dx,
                       int16_t dy);
  // Moves the host's items by the change of the window's height.
  void MoveCustomItemsForResize(const platform::Rect& previous, const platform::Rect& current);
  bool HandleWindowResize(SCLCarbonEvent& event);
  // The type popup: the host's format names, and its choice as the host's format index.
  void FillFormatPopup();
  int32_t GetFormatCount() const;
  String GetFormatName(int32_t index) const;
  virtual void FormatPopupChanged();
  // Shows the host's message at the top of the window, when there is one and the layout has the
  // browsing area 'MSPL' (the places and the browser): what stands above that moves down to make
  // room.
  void AddMessageText();
  // The host's items: IDs from 2 up to this; -1 before they exist.
  int16_t GetLastCustomItemID() const { return last_custom_item_; }

 private:
  struct ExtensionIcon {
    std::u16string key;  // "default" for a generic icon.
    std::unique_ptr<SCLIcon> icon;
  };

  void LoadGenericIcons();
  // The first page's root changed: its rows are listed again.
  void RefreshAffectedRoot(const ostrel::q::QNode& root);
  // The file of a row as a URL, and the selected file at an index as the host takes it.
  static int32_t FinderItemToFileSpec(SCLFinderObject* item, FileSpec& spec);
  int32_t ReadSelectedFile(int32_t index, FileSpec& folder, String& name);
  void SetCommandEnabled(std::string_view name, bool enabled);
  void SetDeleteCommandEnabled(bool enabled);
  void SetShareItem(const char16_t* title, bool enabled);
  SCLIcon* GetGenericIcon(bool folder, int32_t size) const;

  // The parts of a run.
  void TakeHostSettings(ostrel::ktl::UIDataInternal& dialog);
  void ConnectResults(ostrel::ktl::UIDataInternal& dialog);
  // A title that is wider than "Open" widens the OK button to the left.
  void WidenOKButtonForTitle();
  void SetPageOptions();
  void GoToStartLocation();
  // Hands the result over to the file dialog, and answers what RunDialog answers.
  int32_t TakeOutcome(ostrel::ktl::UIDataInternal& dialog, int32_t result);
  // The parts of building the host's area.
  void TakeCustomSettings();
  // The size of the area that the host asked for; empty without items of the host's.
  platform::Rect GetRequestedCustomSize() const;
  // Null, and the described window stays, when no dialog can be made.
  MySCLDialog* ReplaceDescribedWindow(SCLRect frame, SCLSize& minimum);
  void GrowForCustomArea(SCLSize custom);
  void AppendHostItems(platform::DialogRef dialog, SCLPoint origin);
  void SetUpFormatPopup();
  // A hidden type popup leaves no empty row: the rows between the browsing area and the popup
  // move down into its room, and the browsing area grows by it.
  void GiveFormatRowToBrowser();
  // The entries before the host's formats in the popup.
  int32_t LeadingFormatEntries() const;

  std::vector<ExtensionIcon> extension_icons_;
  CUIProjectBrowserHandler* page0_handler_ = nullptr;
  CUIProjectBrowserHandler* page2_handler_ = nullptr;
  CUIProjectBrowserHandler* page1_handler_ = nullptr;
  SCLMessageHandler* places_bar_handler_ = nullptr;
  CUIFileInfoHandler* file_info_handler_ = nullptr;
  CUIFileDialogMessageHandler* message_handler_ = nullptr;
  // The described window, and the dialog that takes its place once the host's area is built.
  SCLWindow* dialog_window_ = nullptr;
  std::unique_ptr<MySCLDialog> built_dialog_;
  SCLRiderView* rider_view_ = nullptr;
  SCLView* custom_placeholder_ = nullptr;
  SCLControl* ok_button_ = nullptr;
  SCLControl* cancel_button_ = nullptr;
  // In the file dialog, which outlives the run.
  std::vector<FileSpec>* open_results_ = nullptr;
  String* save_name_ = nullptr;
  SCLView* root_view_ = nullptr;
  // The open or choose-folder dialog allows several items.
  bool creation_flag_ = false;
  String* save_comment_ = nullptr;
  int32_t location_kind_ = 0;
  std::string location_url_;
  bool location_is_project_root_ = false;
  // Empty when the file dialog gave none. Made only for a run, since a spec needs the core.
  std::optional<FileSpec> initial_location_;
  ostrel::q::QProject location_project_;
  bool project_from_location_change_ = false;
  NavEventUPP host_event_ = nullptr;
  NavObjectFilterUPP host_filter_ = nullptr;
  void* callback_reference_ = nullptr;
  int16_t custom_item_list_id_ = -1;
  // In window coordinates.
  platform::Rect custom_rect_ = {};
  int16_t last_custom_item_ = -1;
  platform::Rect last_port_bounds_ = {};
  std::vector<std::u16string> format_names_;
  // The menu type of each of the host's formats, which is its format index.
  std::vector<OSType> format_types_;
  bool all_documents_entry_ = false;
  bool format_popup_wanted_ = false;
  int32_t native_format_index_ = 0;
  OSType host_creator_ = FourCC("****");
  bool start_sent_ = false;
  bool customize_sent_ = false;
  bool generic_icons_loaded_ = false;
  // Document and folder at 16, 32 and 64 points; borrowed from the list.
  std::array<SCLIcon*, 6> generic_icons_ = {};
  std::array<std::unique_ptr<SCLIcon>, 8> busy_icons_;
  int32_t busy_frame_ = 0;
  platform::EventTime last_busy_time_ = 0;
  platform::EventTime last_frame_time_ = 0;
  SCLControl* name_field_ = nullptr;
  SCLWString dialog_title_;
  SCLWString message_text_;
  SCLWString action_title_;
  SCLWString cancel_title_;
  SCLControl* up_button_ = nullptr;
  SCLControl* new_folder_button_ = nullptr;
  SCLControl* look_in_popup_ = nullptr;
  SCLControl* second_radio_ = nullptr;
  SCLControl* first_radio_ = nullptr;
  SCLControl* refresh_button_ = nullptr;
  SCLControl* busy_indicator_ = nullptr;
  SCLControl* remove_button_ = nullptr;
  SCLControl* tools_menu_ = nullptr;
  SCLControl* view_menu_ = nullptr;
  SCLControl* format_popup_ = nullptr;
  SCLControl* format_label_ = nullptr;
  int32_t last_format_index_ = -1;
  bool other_pages_usable_ = false;
  int32_t popup_format_count_ = 0;
  ostrel::ktl::UIDataInternal* dialog_data_ = nullptr;
  platform::WindowRef window_ref_ = nullptr;
  platform::WindowRef system_dialog_window_ = nullptr;
  int32_t result_ = 0;
  int32_t dialog_kind_ = 0;
  int32_t view_mode_ = 0;
  int32_t selection_iterator_ = -1;
  bool show_deleted_items_ = false;
};
