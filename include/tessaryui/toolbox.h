/* What a host may need of the window toolbox that TessaryUI runs on, libtessary-platform.so. Call
 * everything on the thread that calls TessaryUI. */
#ifndef TESSARYUI_TOOLBOX_H_
#define TESSARYUI_TOOLBOX_H_

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Connects to the display, unless that has happened, and answers whether there is one. Without a
 * display every window ends at once, as if it had been cancelled. */
int ToolboxOpenDisplay(void);
/* Answers whether the display that was opened has been lost since, so that a window that ended as
 * cancelled was not answered by the user. */
int ToolboxIsDisplayLost(void);

/* ---- Resources ---- */

/* Opens a resource file of the host's, as the resource compiler writes it, so that TessaryUI finds
 * the host's resources in it, such as the items of KTL_CUI_AppendDialogItems. The newest file is
 * searched first. Answers the number to close it with, or -1 when it cannot be read. */
int32_t ToolboxOpenResourceFile(const char* path);
/* Closes a file that ToolboxOpenResourceFile opened. -1 is ignored. */
void ToolboxCloseResourceFile(int32_t file);

/* ---- Values ---- */

/* In pixels, in the coordinates that the function or record names. */
typedef struct ToolboxPoint {
  int16_t v;
  int16_t h;
} ToolboxPoint;

typedef struct ToolboxRect {
  int16_t top;
  int16_t left;
  int16_t bottom;
  int16_t right;
} ToolboxRect;

/* A four-character code, such as 'TEXT', or '****' for every document. */
typedef uint32_t ToolboxType;

/* ---- Windows ---- */

/* Stands for a window of the host's own toolkit, given by its X window id, so that it can own
 * TessaryUI's windows: pass it as the parent of a dialog or an alert. It is never shown or drawn.
 * Answers null when there is no display or no such window. The caller releases it with
 * ToolboxReleaseForeignWindow once no dialog uses it any more. */
void* ToolboxWindowFromXID(unsigned long xid);
void ToolboxReleaseForeignWindow(void* window);

/* ---- Descriptors ----
 *
 * The files and folders that a dialog names in its callbacks are descriptors. They belong to the
 * dialog and stay valid for the length of the callback. */

typedef struct ToolboxDescriptor ToolboxDescriptor;

/* The descriptor's type: 'fsrf' for a file or folder, 'furl' for a file or folder named by its URL
 * (a file of a Workspace's, or one on this disk: the managed dialog hands its object filter these),
 * 'list' for a list, 0 for null. */
ToolboxType ToolboxDescriptorType(const ToolboxDescriptor* descriptor);

/* The number of items of a list; 0 for anything else, and for null. */
long ToolboxDescriptorCount(const ToolboxDescriptor* descriptor);

/* The list's item at `index`, counted from 1; null when there is none. */
const ToolboxDescriptor* ToolboxDescriptorItem(const ToolboxDescriptor* descriptor, long index);

/* Writes the full path of the file or folder that the descriptor names, in UTF-8 and terminated,
 * into `buffer` of `size` bytes, cut at a whole character when it is too long (`buffer` may be null
 * when `size` is 0). Answers the length of the whole path in bytes, without the terminator, or -1
 * when the descriptor names no file or folder. */
long ToolboxDescriptorGetPath(const ToolboxDescriptor* descriptor, char* buffer, size_t size);

/* Writes the URL of a 'furl' descriptor, such as "file:///home/ann/a.txt" or
 * "http://workspace:3703/Catalogue/Spring/a.txt", into `buffer` in the same way. Answers its
 * length, or -1 for any other descriptor. ToolboxDescriptorGetPath answers a file URL's path, and
 * -1 for a Workspace's. */
long ToolboxDescriptorGetURL(const ToolboxDescriptor* descriptor, char* buffer, size_t size);

/* ---- The host's own dialog items ----
 *
 * A file dialog can show items of the host's below its file list ("KTL_CUI_AppendDialogItems").
 * They come from a 'DITL' resource of the host's resource files; the host works them in its
 * callbacks by their number in the dialog: the first is KTL_CUI_GetFirstControlID + 1. */

/* The value of an item of the dialog whose window the callback record names: 1 for a ticked check
 * box or a chosen radio button, 0 otherwise; -1 when the window has no such item. */
int ToolboxGetDialogItemValue(void* window, int16_t item);
/* Ticks (1) or clears (0) a check box or radio button. Answers 0, or -1 when there is no such item.
 */
int ToolboxSetDialogItemValue(void* window, int16_t item, int value);
/* The item of that window's dialog that shows at a point of the screen, such as where a click of a
 * callback's event record happened; -1 when there is none. TessaryUI's own dialog names no item in
 * its event records, so that its host finds the item this way. */
int16_t ToolboxFindDialogItem(void* window, ToolboxPoint where);

/* ---- File dialogs: what the host gives them ---- */

/* The system dialog of a running file dialog. */
typedef struct ToolboxNavDialog* NavDialogRef;

/* What the user did to end a file dialog. */
typedef uint32_t NavUserAction;
enum {
  kNavUserActionNone = 0,
  kNavUserActionCancel = 1,
  kNavUserActionOpen = 2,
  kNavUserActionSaveAs = 3,
  kNavUserActionChoose = 4
};

/* One entry of the type menu. `menuItemName` is UTF-8; "-" is a separator. */
typedef struct NavMenuItemSpec {
  ToolboxType menuCreator;
  ToolboxType menuType;
  const char* menuItemName;
} NavMenuItemSpec;

/* The entries that a host adds to a dialog's type menu ("KTL_CUI_SetTypeMenu"), in order. The host
 * makes it, may release it as soon as it has handed it over (the dialog copies it), and releases it
 * with NavMenuItemArrayRelease. */
typedef struct NavMenuItemArray NavMenuItemArray;

/* Null when there is no memory. */
NavMenuItemArray* NavMenuItemArrayCreate(void);
/* Appends an entry; the name is copied. Answers 0, or -1 for a null array. */
int NavMenuItemArrayAppend(NavMenuItemArray* array, ToolboxType creator, ToolboxType type,
                           const char* name);
/* The number of entries, 0 for null. */
long NavMenuItemArrayCount(const NavMenuItemArray* array);
/* Null is ignored. */
void NavMenuItemArrayRelease(NavMenuItemArray* array);

/* The file types that a dialog lists ("KTL_CUI_SetObjectFilter"); all when there are none. The
 * dialog copies it. */
typedef struct NavTypeList {
  ToolboxType componentSignature;
  int16_t osTypeCount;
  const ToolboxType* osType;
} NavTypeList;
typedef const NavTypeList* NavTypeListHandle;

/* The reply of a finished dialog, for a host that asks to have it filled
 * ("KTL_CUI_SetReplyRecord_Deprecated"). `selection` is a list of the chosen items, or of the
 * folder to save in; the host disposes of it with NavDisposeReply. */
typedef struct NavReplyRecord {
  uint8_t validRecord;
  uint8_t replacing;
  ToolboxDescriptor* selection;
} NavReplyRecord;

/* Frees the selection and clears the record. Null is ignored. */
void NavDisposeReply(NavReplyRecord* reply);

/* ---- File dialogs: what they hand the host's callbacks ---- */

/* What an event callback is told. */
enum {
  kNavCBEvent = 0,     /* an event; `itemHit` names a host item that was clicked, or is 0 */
  kNavCBCustomize = 1, /* the first offer has right and bottom 0: ask for an area by
                        * KTL_CUI_MakeCustomRectRequest; a later offer is accepted as it is */
  kNavCBStart = 2,
  kNavCBTerminate = 3,
  kNavCBAdjustRect = 4, /* the host's area has moved, and its items with it */
  kNavCBNewLocation = 5,
  kNavCBSelectEntry = 7,
  kNavCBPopupMenuSelect = 8, /* `menuItem` is the chosen type */
  kNavCBAccept = 9,
  kNavCBCancel = 10,
  kNavCBUserAction = 12
};

typedef struct ToolboxEventRecord {
  uint16_t what;
  uintptr_t message;
  uint32_t when;
  ToolboxPoint where; /* global */
  uint32_t modifiers;
} ToolboxEventRecord;

/* Valid for the length of one callback. Rectangles are in the window's coordinates. */
typedef struct NavCBRec {
  NavDialogRef context; /* the system dialog; in TessaryUI's own dialog, the dialog's handle */
  void* window;
  ToolboxRect customRect;
  ToolboxRect previewRect;
  const ToolboxEventRecord* event; /* kNavCBEvent, else null */
  int16_t itemHit;
  const NavMenuItemSpec* menuItem;     /* kNavCBPopupMenuSelect, else null */
  const ToolboxDescriptor* descriptor; /* the new location, the selection, the file to preview */
  NavUserAction userAction;
} NavCBRec;

typedef struct NavFileOrFolderInfo {
  uint8_t isFolder;
  uint8_t visible;
} NavFileOrFolderInfo;

/* `callBackUD` is the reference value that the host gave with the procedure. */
typedef void (*NavEventUPP)(int32_t selector, NavCBRec* parameters, void* callBackUD);
/* Draws into the preview area, or answers 0 for the usual preview. */
typedef uint8_t (*NavPreviewUPP)(NavCBRec* parameters, void* callBackUD);
/* Answers 1 when the item is to be listed, 0 when not. Folders are asked about too. */
typedef uint8_t (*NavObjectFilterUPP)(const ToolboxDescriptor* item,
                                      const NavFileOrFolderInfo* info, void* callBackUD,
                                      int16_t filterMode);

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_TOOLBOX_H_ */
