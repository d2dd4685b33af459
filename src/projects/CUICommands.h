// The bodies of the managed dialogs' commands, one per command, so that a command behaves the same
// from the tools menu, a button, a key or a browser code. Each takes the dialog module, a set of
// option bits and an argument of its own, and answers 0 when done or when there was nothing to do,
// -1 when it could not start. The posters only hand their command on, as a control message, to
// the browser of the current page or to the dialog's message handler.
#pragma once

#include <cstdint>

#include "platform/Types.h"
#include "projects/CUICommandCodes.h"

class CUIFileDialogModule;

namespace CUICommands {

inline constexpr int32_t kDone = 0;
inline constexpr int32_t kCannotStart = -1;

// The codes that the posters hand on are those of every browser command.
using namespace CUICommandCodes;

// ---- Posters; each answers kDone ----
// Asks the current browser first, and sends only when it says yes.
int32_t PostRestore(CUIFileDialogModule* module, uint8_t options, void* argument);
int32_t PostShowDeletedItems(CUIFileDialogModule* module, uint8_t options, void* argument);
// Deletes permanently on the deleted-items page, else deletes, or deletes permanently when the
// browser offers only that.
int32_t PostDelete(CUIFileDialogModule* module, uint8_t options, void* argument);
// Also scrolls the current view back to its origin.
int32_t PostRefresh(CUIFileDialogModule* module, uint8_t options, void* argument);
int32_t PostSynchronize(CUIFileDialogModule* module, uint8_t options, void* argument);
int32_t PostShowOSDialog(CUIFileDialogModule* module, uint8_t options, void* argument);
int32_t PostShowFileInfoArea(CUIFileDialogModule* module, uint8_t options, void* argument);
// From the page-0 browser, to the message handler.
int32_t PostLocationChanged(CUIFileDialogModule* module, uint8_t options, void* argument);
// Clicks the dialog's OK button as the user would.
int32_t PressOKButton(CUIFileDialogModule* module, uint8_t options, void* argument);

// ---- Bodies ----
// GoUp's option: the argument, a number, says how many levels.
inline constexpr uint8_t kGoUpLevels = 8;
// ShowInExplorer's option: the argument, a String<char16_t>, is the path to reveal.
inline constexpr uint8_t kRevealPath = 1;

// Shows the parent of the first page's location, or the ancestor that many levels up.
int32_t GoUp(CUIFileDialogModule* module, uint8_t options, void* argument);
// Makes "untitled folder", or the first free "untitled folder N", in the location or the one
// selected container, and puts its row into renaming.
int32_t NewFolder(CUIFileDialogModule* module, uint8_t options, void* argument);
// Reveals the selected asset's working copy, downloading it first when there is none; with
// kRevealPath the given path, and the module may be null.
int32_t ShowInExplorer(CUIFileDialogModule* module, uint8_t options, void* argument);
// Shows the versions of the one selected asset; a version that the user opens there becomes the
// dialog's result. Answers the versions dialog's result, or kCannotStart.
int32_t ShowVersions(CUIFileDialogModule* module, uint8_t options, void* argument);
// Adds each selected item to the session's favourites and rebuilds the places bar.
int32_t AddToFavorites(CUIFileDialogModule* module, uint8_t options, void* argument);

// ConnectTo's options: both together, with a Workspace (ostrel::q::QServer) as the argument, make
// the dialog a reconnect that shows the Workspace's address.
inline constexpr uint8_t kConnectWithAddress = 16;
inline constexpr uint8_t kConnectReconnect = 32;
// EditServerProperties's answer for a row that is no Workspace.
inline constexpr int32_t kNoServer = 16001;

// Takes each selected item that the core can remove from its list off it, through the core's own
// questions; with Option held the core is told so.
int32_t RemoveFromList(CUIFileDialogModule* module, uint8_t options, void* argument);
// Shares each selected project that is not shared, and unshares each that is.
int32_t ShareProject(CUIFileDialogModule* module, uint8_t options, void* argument);
// The new-project dialog, on the Workspace of the selection or of the location; the browser then
// shows the new project selected. Answers the dialog's result.
int32_t NewProject(CUIFileDialogModule* module, uint8_t options, void* argument);
// The connect dialog; the browser then shows the Workspace connected to. Answers the dialog's
// result.
int32_t ConnectTo(CUIFileDialogModule* module, uint8_t options, void* argument);
// The properties of the Workspace selected, or shown when nothing is selected. kNoServer when the
// row is no Workspace.
int32_t EditServerProperties(CUIFileDialogModule* module, uint8_t options, void* argument);
// The properties of the project of the row selected, or shown, or of the location, once its
// connection answers. Answers the dialog's result or the failed check's status code.
int32_t EditProjectProperties(CUIFileDialogModule* module, uint8_t options, void* argument);
// Whichever of the two fits the one selected row, or the location when nothing is selected; 0
// when neither does.
int32_t EditProperties(CUIFileDialogModule* module, uint8_t options, void* argument);

}  // namespace CUICommands
