// The system file dialogs: get-file, choose-folder and put-file.
//
// A run calls the event procedure with customize (until the custom area is agreed), start, one null
// event, whatever the user causes, and terminate. From inside a callback the caller may hide the
// window, run another modal one, show it again or cancel the dialog. Files and folders are handed
// out as FSRef descriptors, and taken as any descriptor of a file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/system/AEDescriptors.h"
#include "platform/widgets/Dialogs.h"

namespace platform {

using NavDialogRef = struct NavDialog*;

// Options

// Other bits are allowed and change nothing. Bundles are always shown, and opened, as folders.
using NavDialogOptionFlags = uint32_t;
inline constexpr NavDialogOptionFlags kNavNoTypePopup = 0x1;
inline constexpr NavDialogOptionFlags kNavAllFilesInPopup = 0x10;
inline constexpr NavDialogOptionFlags kNavAllowPreviews = 0x40;
inline constexpr NavDialogOptionFlags kNavAllowMultipleFiles = 0x80;  // or folders to choose
inline constexpr NavDialogOptionFlags kNavAllowInvisibleFiles = 0x100;
inline constexpr NavDialogOptionFlags kNavDontResolveAliases = 0x200;
inline constexpr NavDialogOptionFlags kNavSelectAllReadableItem = 0x800;
inline constexpr NavDialogOptionFlags kNavSupportPackages = 0x1000;
inline constexpr NavDialogOptionFlags kNavAllowOpenPackages = 0x2000;
inline constexpr NavDialogOptionFlags kNavDontConfirmReplacement = 0x10000;
// A name that is typed without an extension gets that of the proposed name.
inline constexpr NavDialogOptionFlags kNavPreserveSaveFileExtension = 0x20000;
inline constexpr NavDialogOptionFlags kNavDefaultNavDlogOptions = 0xE4;

// An item of the type popup. The dialog's own items have neither creator nor type.
struct NavMenuItemSpec {
  OSType menu_creator = 0;
  OSType menu_type = 0;
  std::u16string menu_item_name = {};  // "-" is a separator.
};

// An empty text leaves the dialog its own. The dialog is always modal for the application.
struct NavDialogCreationOptions {
  NavDialogOptionFlags option_flags = kNavDefaultNavDlogOptions;
  std::optional<Point> location = std::nullopt;  // The top left corner. Otherwise it is centred.
  std::u16string client_name = {};
  std::u16string window_title = {};
  std::u16string action_button_label = {};
  std::u16string cancel_button_label = {};
  std::u16string save_file_name = {};
  std::u16string message = {};
  std::vector<NavMenuItemSpec> popup_extension = {};
  WindowRef parent_window = nullptr;
};

inline NavDialogCreationOptions NavGetDefaultDialogCreationOptions() { return {}; }

// The file types to offer; all, when it is empty. Files that have no type are always offered.
using NavTypeList = std::vector<OSType>;

// Callbacks

enum NavEventCallbackMessage : int32_t {
  // An event that the dialog's own parts had no use for, or an update of the custom area. A click
  // on a custom item comes once it has been tracked; a key that works one comes as a click on it.
  kNavCBEvent = 0,
  // The first offer has right and bottom 0: set them to ask for a custom area. Leave a later offer
  // as it is to accept it.
  kNavCBCustomize = 1,
  kNavCBStart = 2,
  kNavCBTerminate = 3,
  kNavCBAdjustRect = 4,  // The custom area has moved, and its items with it.
  kNavCBNewLocation = 5,
  kNavCBSelectEntry = 7,
  kNavCBPopupMenuSelect = 8,  // The list is filtered again afterwards.
  kNavCBAccept = 9,
  kNavCBCancel = 10,
  kNavCBUserAction = 12,  // After either of the two above.
};

enum NavUserAction : uint32_t {
  kNavUserActionNone = 0,
  kNavUserActionCancel = 1,
  kNavUserActionOpen = 2,
  kNavUserActionSaveAs = 3,
  kNavUserActionChoose = 4,
};

// Valid for the length of one callback. Rectangles are in the window's coordinates.
struct NavCBRec {
  NavDialogRef context = nullptr;
  WindowRef window = nullptr;
  Rect custom_rect = {};
  Rect preview_rect = {};
  const EventRecord* event = nullptr;          // kNavCBEvent
  DialogItemIndex item_hit = kNoDialogItem;    // kNavCBEvent: an enabled custom item
  const NavMenuItemSpec* menu_item = nullptr;  // kNavCBPopupMenuSelect
  // The new location, the list of selected items, or the file to preview.
  const AEDesc* descriptor = nullptr;
  NavUserAction user_action = kNavUserActionNone;
};

struct NavFileOrFolderInfo {
  bool is_folder = false;
  bool visible = true;
};

enum NavFilterModes : int16_t { kNavFilteringBrowserList = 0 };

using NavEventProc = std::function<void(NavEventCallbackMessage, NavCBRec&)>;
// Draws into the preview rectangle of the current port, or answers false for the usual preview.
using NavPreviewProc = std::function<bool(NavCBRec&)>;
// Answers whether the item is listed. It is asked about folders too.
using NavObjectFilterProc =
    std::function<bool(const AEDesc& item, const NavFileOrFolderInfo& info, NavFilterModes mode)>;

// Life. Any procedure may be empty. Every call answers kParamErr, or nothing, for null and for a
// dialog that has been disposed of.

OSStatus NavCreateGetFileDialog(const NavDialogCreationOptions& options, NavTypeList types,
                                NavEventProc event_proc, NavPreviewProc preview_proc,
                                NavObjectFilterProc filter_proc, NavDialogRef& dialog);
OSStatus NavCreateChooseFolderDialog(const NavDialogCreationOptions& options,
                                     NavEventProc event_proc, NavObjectFilterProc filter_proc,
                                     NavDialogRef& dialog);
// The type popup starts at the item that has this type, and this creator if several do.
OSStatus NavCreatePutFileDialog(const NavDialogCreationOptions& options, OSType file_type,
                                OSType file_creator, NavEventProc event_proc, NavDialogRef& dialog);

// Returns when the user has answered; a cancel is no error. It fails with kNoDisplayErr when there
// is no display, and with kNavWrongDialogStateErr while the dialog runs. A dialog can run again.
OSStatus NavDialogRun(NavDialogRef dialog);

// A dialog that is running is cancelled.
void NavDialogDispose(NavDialogRef dialog);

struct NavDialogDisposer {
  void operator()(NavDialogRef dialog) const { NavDialogDispose(dialog); }
};
using OwnedNavDialog = std::unique_ptr<NavDialog, NavDialogDisposer>;

// Null unless the dialog is running. GetDialogFromWindow gives the dialog of the custom items.
WindowRef NavDialogGetWindow(NavDialogRef dialog);

// Results of the last run

NavUserAction NavDialogGetUserAction(NavDialogRef dialog);

// A value: there is nothing to dispose of.
struct NavReplyRecord {
  bool valid_record = false;  // False after a cancel.
  bool replacing = false;
  AEDesc selection = {};  // A list: the files, the chosen folder, or the folder to save in.
  std::u16string save_file_name = {};
};

OSStatus NavDialogGetReply(NavDialogRef dialog, NavReplyRecord& reply);

// The name field of a put-file dialog, before, during and after a run.
std::u16string NavDialogGetSaveFileName(NavDialogRef dialog);
OSStatus NavDialogSetSaveFileName(NavDialogRef dialog, std::u16string_view name);

// Working a dialog that is running

// Beside each, what its parameter points at. None of them causes a callback.
enum NavCustomControlMessage : int32_t {
  kNavCtlGetLocation = 7,          // AEDesc, filled in
  kNavCtlSetLocation = 8,          // AEDesc: a folder
  kNavCtlGetSelection = 9,         // AEDesc, filled in with a list
  kNavCtlSetSelection = 10,        // AEDesc: items of one folder, which becomes the location
  kNavCtlCancel = 15,              // nothing
  kNavCtlAddControlList = 19,      // DialogItemList, counted from the custom area's corner
  kNavCtlGetFirstControlID = 20,   // DialogItemIndex, filled in: custom item n is this + n
  kNavCtlSelectCustomType = 21,    // NavMenuItemSpec: its type, and its creator if several match
  kNavCtlSelectAllType = 22,       // NavPopupMenuItem
  kNavCtlSelectEditFileName = 25,  // NavTextRange
  kNavCtlBrowserRedraw = 29,       // nothing; the folder is read and filtered again
};

enum class NavPopupMenuItem : uint16_t { kAllReadableFiles = 1, kAllFiles = 2 };

struct NavTextRange {
  int16_t start = 0;
  int16_t end = 0;
};

using NavControlParameter =
    std::variant<std::monostate, AEDesc*, const AEDesc*, const DialogItemList*, DialogItemIndex*,
                 const NavMenuItemSpec*, const NavPopupMenuItem*, const NavTextRange*>;

// A parameter of the wrong kind, or a popup item that is not there, gives kParamErr.
OSStatus NavCustomControl(NavDialogRef dialog, NavCustomControlMessage selector,
                          const NavControlParameter& parameter = {});

}  // namespace platform
