/* TessaryUI: the dialogs of a versioning client, for a host application.
 *
 * Call everything on one thread, between an initialisation and a termination. No function throws
 * or prints, and none changes the process's locale, signal handlers or working folder. */
#ifndef TESSARYUI_TESSARYUI_H_
#define TESSARYUI_TESSARYUI_H_

#include <stdint.h>

#include "tessaryui/toolbox.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the functions that answer a status answer. */
enum { kTessaryOK = 0, kTessaryFailed = -1, kTessaryNullArgument = 4 };

/* ---- Starting and stopping ---- */

/* The binding library's procedure finder. It answers null for a procedure that it lacks. */
typedef void* (*TessaryLookupCallback)(const char* interface_name, const char* proc_name,
                                       const char* type_name);

/* Each of these binds the framework to the core, and answers 1, or 0 when it cannot. Use one of
 * them; while the framework is initialised both answer 1 and change nothing. The framework takes
 * its own reference on the session or the replica manager's session, and copies the client name,
 * which is terminated UTF-16 and may be null. `reserved` is not read. */
int32_t TYUI_Initialize(TessaryLookupCallback lookup, void* reserved, void* session);
int32_t KTL_CUI_Initialize(TessaryLookupCallback lookup, void* replica_manager, void* reserved,
                           const uint16_t* client_name);

/* Both release all that the framework holds, also after a failed initialisation. Delete every alert
 * object first. The framework may then be initialised again, or unloaded. */
void TYUI_Terminate(void);
void KTL_CUI_Terminate(void);

/* The version of this interface. It may be asked at any time. */
uint32_t KTL_CUI_Version(void);

/* The system error or core status code behind the last failure, or 0. */
int32_t KTL_CUI_ComponentSpecificErr(void);

/* ---- Alerts ----
 *
 * An alert blocks the application until the user answers. Its texts are string handles of the core,
 * which stay the caller's: `file` and `user` are names, and `client` is the application's name, for
 * the window's title. Each function answers one of the results below. It answers 4 and shows
 * nothing when the alert object or a text is null, and 0 when it fails.
 *
 * `show_again` may be null. It becomes 0 if the user ticked "Don't show this again" or the alert
 * could not be shown, and otherwise 1. */

typedef struct TessaryAlert TessaryAlert;

enum {
  kTessaryAlertCancel = 0,
  kTessaryAlertOK = 1,
  kTessaryAlertDiscardEdit = 2,       /* Take the project's state, and drop the edit. */
  kTessaryAlertKeepEditing = 3,       /* Go on with the working copy. */
  kTessaryAlertSave = 4,              /* Save the working copy. */
  kTessaryAlertUseProjectVersion = 5, /* Settle the conflict with the project's version. */
  kTessaryAlertUseMine = 6,           /* Settle it with the working copy. */
  kTessaryAlertSaveVersion = 7,       /* Save a version into the project. */
  kTessaryAlertSaveNothing = 8,       /* Go on without saving more. */
  kTessaryAlertRevertToSave = 9,      /* Go back to the last save. */
  kTessaryAlertRevertToVersion = 10   /* Go back to the project's last version. */
};

/* As the first code of KTL_CUI_ExpectedErrorAlert_Internal, this lists the text of every error. */
enum { kTessaryErrorListCode = 0x6E2F5A08 };

/* Makes an alert object, which can show any number of alerts and which the caller deletes before
 * termination. The parent window may be null. Answers 0, 4 for a null `alert`, or -1 on failure. */
int32_t KTL_CUI_CreateAlert_Internal(TessaryAlert** alert, void* parent_window);

/* Null is ignored. Always answers 0. */
int32_t KTL_CUI_DeleteAlert_Internal(TessaryAlert* alert);

/* Someone else is editing a file that is being opened. OK opens it anyway; or Cancel. */
int32_t KTL_CUI_InUseAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client,
                                    unsigned char* show_again);

/* The user has begun to change a file that someone else is editing. KeepEditing or DiscardEdit. */
int32_t KTL_CUI_EditAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client);

/* Someone else has saved a version meanwhile. UseProjectVersion, UseMine or Cancel. */
int32_t KTL_CUI_ConflictAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client);

/* Saving will replace the current version in the project. OK or Cancel. */
int32_t KTL_CUI_NewVersionReplacingCurrentAlert_Internal(TessaryAlert* alert, void* file,
                                                         void* client);

/* The version in the project at the URL could not be replaced. Always OK. */
int32_t KTL_CUI_OverrideFailureAlert_Internal(TessaryAlert* alert, void* url, void* client);

/* A changed file is being closed. Save, SaveVersion, SaveNothing or Cancel. `unused` must be a text
 * all the same. */
int32_t KTL_CUI_SaveAlert_Internal(TessaryAlert* alert, void* file, void* unused, void* client);

/* A file has changes that the project does not. SaveVersion, SaveNothing or Cancel. */
int32_t KTL_CUI_SaveVersionAlert_Internal(TessaryAlert* alert, void* file, void* client,
                                          unsigned char* show_again);

/* The project has a newer version than the working copy. OK updates it; or Cancel. */
int32_t KTL_CUI_OutOfDateAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* Shows the host's own message. Always OK. */
int32_t KTL_CUI_MultiPurposeAlert_Internal(TessaryAlert* alert, void* message, void* client);

/* A file that is being edited has a new version in the project. DiscardEdit or KeepEditing. */
int32_t KTL_CUI_ServerUpdateAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* A file that is being edited was deleted from the project. SaveVersion or DiscardEdit. */
int32_t KTL_CUI_ServerVersionDeletedAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* A file that is being edited was moved within the project. SaveVersion or Cancel. */
int32_t KTL_CUI_ServerVersionMovedAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* Asks how far back to go. RevertToSave, RevertToVersion or Cancel. */
int32_t KTL_CUI_RevertAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* The project of the file at the URL cannot be reached. Always OK. `show_again` is required. */
int32_t KTL_CUI_ServerDisconnectAlert_Internal(TessaryAlert* alert, void* url, void* client,
                                               unsigned char* show_again);

/* The connection to the project at the URL broke during a transfer. OK tries again; or Cancel. */
int32_t KTL_CUI_DisconnectInMiddleAlert_Internal(TessaryAlert* alert, void* url, void* file,
                                                 void* client);

/* Asks whether to discard the local changes to a linked file or, with `keep_local_version`, the
 * project's. OK or Cancel. */
int32_t KTL_CUI_SaveOrUpdateLinkAlert_Internal(TessaryAlert* alert, void* link, void* client,
                                               unsigned char keep_local_version);

/* The same for the selected links. */
int32_t KTL_CUI_SaveOrUpdateMultipleLinkAlert_Internal(TessaryAlert* alert, void* client,
                                                       unsigned char keep_local_version);

/* Asks whether the working copy is to replace the project's newer version. OK or Cancel. */
int32_t KTL_CUI_OverrideServerVersionAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* Promoting a version will replace the changes in the working copy. OK or Cancel. */
int32_t KTL_CUI_PromoteVersionWarningAlert_Internal(TessaryAlert* alert, void* file, void* client);

/* Someone else is editing the file whose version is being promoted. OK or Cancel. */
int32_t KTL_CUI_PromoteLockedWarningAlert_Internal(TessaryAlert* alert, void* file, void* user,
                                                   void* client);

/* Reports a failure by the text of a code of the core or of HTTP, the second code's by preference,
 * or else by the two numbers. 0 stands for no code. Always OK. */
int32_t KTL_CUI_ExpectedErrorAlert_Internal(TessaryAlert* alert, void* client, int32_t first_code,
                                            int32_t second_code);

/* The same for a failure that should not have happened. */
int32_t KTL_CUI_UnexpectedErrorAlert_Internal(TessaryAlert* alert, void* client, int32_t first_code,
                                              int32_t second_code);

/* ---- Versions and alternates ----
 *
 * These run a dialog over the alert's parent window: the versions of a Workspace file, or the
 * alternates of a working copy's file. `action` receives one of the kTessaryAction values, and 0
 * before anything else; `file` is a file-specification handle that receives the path of the copy to
 * open for kTessaryActionOpen, and is left alone otherwise. Each answers one of these, 4 when a
 * required argument is null, and 0 after an unexpected failure. A failure of the others has been
 * shown to the user. */

enum {
  kTessaryVersionsRan = 0,            /* The dialog ran, whatever the user chose. */
  kTessaryVersionsCoreError = 16003,  /* The core failed. */
  kTessaryVersionsLogicError = 16004, /* The dialog could not be loaded. */
  kTessaryVersionsOtherError = 16000  /* Any other failure. */
};

enum {
  kTessaryActionNothing = 0,  /* The user closed the dialog, or changed only the group. */
  kTessaryActionPromoted = 1, /* A version became the newest one. */
  kTessaryActionOpen = 2      /* The user chose the copy in `file` to be opened. */
};

/* The versions of the file at `url` (a text). The user can open a copy of one, promote one or
 * delete them; with `disable_open` Open is never offered. Also answers 0, without a window and
 * with the action 0, when the core does not know the file or cannot list its versions. */
int32_t KTL_CUI_GetVersionedFile_Internal(TessaryAlert* alert, void* url,
                                          unsigned char disable_open, int32_t* action, void* file);

/* The alternates of the working copy that the replica monitor watches. The user can open one,
 * make one the primary member or take one out of the group; with `relink` the Open button reads
 * Relink. A null monitor answers 4. */
int32_t KTL_CUI_GetAlternateFile_Internal(TessaryAlert* alert, void* monitor, unsigned char relink,
                                          int32_t* action, void* file);

/* The same for a document of the core; 0, with the action 0, for one without a Workspace URL. */
int32_t KTL_CUI_GetAlternateDocument_Internal(TessaryAlert* alert, void* document,
                                              unsigned char relink, int32_t* action, void* file);

/* ---- Check-in comments and collisions ----
 *
 * These run a dialog over the alert's parent window. Every handle stays the caller's; the string
 * handles receive what the user answered. Each answers 4, showing nothing and writing nothing, when
 * a required argument is null, and -1 after an unexpected failure.
 *
 * The comment dialogs ask for the comment of a check-in, of at most 2048 UTF-16 units (a longer
 * text is cut, never inside a character). They answer one of these, which is also the last error,
 * with the component-specific error beside it (KTL_CUI_ComponentSpecificErr). `comment` becomes
 * empty at once, and receives the text only when it is taken. */

enum {
  kTessaryCommentTaken = 0,           /* The user confirmed; `comment` holds the text. */
  kTessaryCommentCancelled = 1,       /* The user cancelled, or refused to promote a temporary
                                       * version. */
  kTessaryCommentNoField = -1,        /* The user confirmed a dialog that has no comment field. */
  kTessaryCommentUnknownFile = 16001, /* The core does not know the file; the error was shown. */
  kTessaryCommentNotShown = 16004     /* The dialog could not be shown. */
};

/* The comment for a check-in of the working copy `file` (a file-specification handle); the dialog
 * names the file and the version that the check-in makes. */
int32_t KTL_CUI_GetVersionComments_Internal(TessaryAlert* alert, void* file, void* comment);

/* The same for the working copy that a replica monitor watches, and for an open document of the
 * core, whose `comment` is a core string. A temporary version is first offered for promotion, and
 * the dialog runs only if the user agrees. The document's `comment` is also written, empty, when
 * the user cancels. Both numbers of the last error are then the answer. */
int32_t KTL_CUI_GetMonitorVersionComments_Internal(TessaryAlert* alert, void* monitor,
                                                   void* comment);
int32_t KTL_CUI_GetDocumentVersionComments_Internal(TessaryAlert* alert, void* document,
                                                    void* comment);

/* One comment for a check-in of `count` files, at least 2 (fewer answer 4). */
int32_t KTL_CUI_GetBatchVersionComments_Internal(TessaryAlert* alert, int32_t count, void* comment);

/* The collision dialog, for a Workspace file that has changed both in its working copy and in the
 * project: it names the file, its folder and its project, and describes both copies. It answers one
 * of these; any failure has been shown to the user first. */

enum {
  kTessaryCollisionRan = 0,           /* The dialog ran, or there was none to show. */
  kTessaryCollisionCoreError = 16003, /* The core does not know the file, or failed. */
  kTessaryCollisionDamaged = 16004,   /* A module of the framework is damaged. */
  kTessaryCollisionOtherError = 16000 /* Any other failure. */
};

enum {
  kTessaryCollisionSkip = 0,     /* Leave both copies as they are. */
  kTessaryCollisionKeepMine = 1, /* The working copy wins. */
  kTessaryCollisionSaveAsNew = 2 /* Save the working copy as a new file. */
};

/* `url` is a string handle. `choice` receives a kTessaryCollision choice and `apply_to_all` whether
 * the user ticked "Apply to all", nonzero or 0, both only when the dialog ran, and the box only
 * when the dialog has it; neither may be null. */
int32_t KTL_CUI_DoFileCollisionDialog_Internal(TessaryAlert* alert, void* url, int32_t* choice,
                                               unsigned char* apply_to_all);

/* ---- File dialogs ----
 *
 * A file dialog lets the user open files, choose folders or save a file. The host makes one with a
 * create function, configures it, runs it with KTL_CUI_ExecuteDialog_Internal, reads the results
 * and frees it with KTL_CUI_DeleteDialog_Internal. The selection, location, file-name, type-menu,
 * redraw and cancel functions work the dialog while it runs, from inside the host's callbacks.
 *
 * Texts are string handles of the core and files and folders its file-specification handles; all
 * stay the caller's, and results are written into them. A folder never ends with "/" (so the root
 * folder is the empty path). A dialog's user may choose TessaryUI's own dialog in place of the
 * system's, unless the dialog was made system-only; results come back the same way from both.
 *
 * Unless a function says otherwise it answers one of these, and 4 when the dialog handle or a
 * required argument is null. */

typedef struct TessaryFileDialog TessaryFileDialog;

enum {
  kTessaryFileDialogCancelled = 1,      /* The user cancelled. */
  kTessaryFileDialogNoMoreItems = 2,    /* There is no further item. */
  kTessaryFileDialogWrongState = 3,     /* Not now: before, during or after the run, as said. */
  kTessaryFileDialogSystemError = 16000 /* The system's dialog failed; see
                                         * KTL_CUI_ComponentSpecificErr. */
};

/* Called when the user confirms TessaryUI's own dialog, with the dialog and the reference value;
 * answering 0 keeps the dialog open. */
typedef uint8_t (*TessaryFileValidator)(void* dialog, void* reference);

/* Each makes a dialog and stores it in `*dialog`, which the caller then deletes. With
 * `system_only` the system's dialog is always used. Answers 0, 4 for a null `dialog`, or -1 when
 * the dialog cannot be made (after a -1 that came late, `*dialog` may hold a dialog all the same,
 * to be deleted as usual). */
int32_t KTL_CUI_CreateOpenDialog_Internal(TessaryFileDialog** dialog, uint8_t allow_multiple,
                                          uint8_t system_only);
int32_t KTL_CUI_CreateOpenFolderDialog_Internal(TessaryFileDialog** dialog, uint8_t allow_multiple,
                                                uint8_t system_only);
/* `name` is the name that the dialog proposes (the empty text for none); it is required. */
int32_t KTL_CUI_CreateSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                          uint8_t system_only);
/* The same for saving the working copy that a replica monitor watches; the dialog takes its own
 * reference on the monitor, which may be null. */
int32_t KTL_CUI_CreateMonitorSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                                 uint8_t system_only, void* replica_monitor);
/* The same for saving a core document; the dialog takes its own reference on it. */
int32_t KTL_CUI_CreateDocumentSaveDialog_Internal(TessaryFileDialog** dialog, void* name,
                                                  uint8_t system_only, void* document);

/* Frees the dialog and all it holds. Answers 0, 4 for a null dialog, or 3 and frees nothing while
 * the dialog runs. */
int32_t KTL_CUI_DeleteDialog_Internal(TessaryFileDialog* dialog);

/* Shows the dialog and returns when the user has finished with it: 0 chosen, 1 cancelled, 3 while
 * it already runs, -1 nothing usable was chosen, 16000 the system's dialog failed. A dialog may be
 * run again; each run replaces the results and keeps the configuration. */
int32_t KTL_CUI_ExecuteDialog_Internal(TessaryFileDialog* dialog);

/* Ends the running dialog as cancelled. 3 when it does not run, -1 on failure. */
int32_t KTL_CUI_CancelDialog(TessaryFileDialog* dialog);

/* After an open or choose-folder run, the number of chosen items; 0 for a save dialog and before
 * the end, -1 for a null dialog or on failure. */
int32_t KTL_CUI_GetResultCount(TessaryFileDialog* dialog);

/* Writes the next chosen item, its folder into `folder` and its name into `name`, each in turn
 * once: 0, 2 after the last, 3 before the end of the run, -1 on failure. */
int32_t KTL_CUI_GetNextOpenResult_Internal(TessaryFileDialog* dialog, void* folder, void* name);

/* After a save run: the folder, the name and the comment (which may be null when not wanted;
 * empty except after TessaryUI's own dialog), and whether the user agreed to replace a file of that
 * name (`replacing` may be null). The outputs are cleared first. 3 before the end, -1 on failure.
 */
int32_t KTL_CUI_GetSaveResult_Internal(TessaryFileDialog* dialog, void* folder, void* name,
                                       void* comment, uint8_t* replacing);
/* The same, with `alternate`, which may be null and always becomes 0. */
int32_t KTL_CUI_GetSaveResultAlternate_Internal(TessaryFileDialog* dialog, void* folder, void* name,
                                                void* comment, uint8_t* replacing,
                                                uint8_t* alternate);

/* 1 when the results came from TessaryUI's own dialog, else 0; -1 on failure. */
int32_t KTL_CUI_ResultFromManagedDialog_Internal(TessaryFileDialog* dialog);
/* 1 when the user asked to see the result in the file browser, else 0; -1 on failure. */
int32_t KTL_CUI_ResultOpenInBrowser_Internal(TessaryFileDialog* dialog);
/* 1 while TessaryUI's own dialog answers the calls (whichever dialog is given), else 0. */
int32_t KTL_CUI_IsManagedFileMode_Internal(TessaryFileDialog* dialog);

/* Texts of the dialog, taken only before the run; later calls are ignored. Each answers 0. */
int32_t KTL_CUI_SetPromptMessage_Internal(TessaryFileDialog* dialog, void* text);
int32_t KTL_CUI_SetDialogTitle_Internal(TessaryFileDialog* dialog, void* text);
int32_t KTL_CUI_SetActionButtonTitle_Internal(TessaryFileDialog* dialog, void* text);
int32_t KTL_CUI_SetCancelButtonTitle_Internal(TessaryFileDialog* dialog, void* text);

/* Before the run, the name that a save dialog proposes; while it runs, the name in its field. After
 * a save run the dialog keeps the name chosen. Answers 0. */
int32_t KTL_CUI_SetFileName_Internal(TessaryFileDialog* dialog, void* name);
/* While the dialog runs, writes the name in its field (empty except in a save dialog). Answers 0.
 */
int32_t KTL_CUI_GetFileName_Internal(TessaryFileDialog* dialog, void* name);
/* While a save dialog runs, selects characters `start` to `end` of its name. Answers 0. */
int32_t KTL_CUI_SelectFileName_Internal(TessaryFileDialog* dialog, int16_t start, int16_t end);

/* While an open or choose-folder dialog runs, the number of selected items; otherwise 0, and -1
 * for a null dialog or on failure. */
int32_t KTL_CUI_GetSelectionCount(TessaryFileDialog* dialog);
/* While the dialog runs, the first and each next selected item, as folder and name: 0, 2 after the
 * last, 3 when it does not run, -1 on failure. */
int32_t KTL_CUI_GetFirstSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name);
int32_t KTL_CUI_GetNextSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name);
/* While the dialog runs, goes to `folder` and selects the item `name` in it. 3 when it does not
 * run, -1 on failure. */
int32_t KTL_CUI_SetSelection_Internal(TessaryFileDialog* dialog, void* folder, void* name);
/* While the dialog runs, writes the folder shown. 3 when it does not run, -1 when that folder
 * cannot be read, or on failure. */
int32_t KTL_CUI_GetLocation_Internal(TessaryFileDialog* dialog, void* folder);
/* Before the run, the folder that the dialog opens at; while it runs, goes there. 3 after the end,
 * -1 on failure. */
int32_t KTL_CUI_SetLocation_Internal(TessaryFileDialog* dialog, void* folder);
/* While the dialog runs, reads and filters the folder shown again. Answers 0. */
int32_t KTL_CUI_Redraw_Internal(TessaryFileDialog* dialog);

/* While the dialog runs, chooses the type of the type menu ('****' for all documents). 3 when it
 * does not run, -1 on failure. */
int32_t KTL_CUI_SelectTypeMenu(TessaryFileDialog* dialog, ToolboxType type);
/* While the dialog runs the type chosen in the type menu, after the end the last one chosen (0 if
 * none was), 3 before the run, 4 for a null dialog, and 0 on failure. */
ToolboxType KTL_CUI_GetTypeMenuResult(TessaryFileDialog* dialog);
/* Before the run, gives the dialog a type menu: `extension` (which may be null, and is copied) adds
 * the host's types, `file_type` and `file_creator` name the type a save dialog starts at, and
 * `all_files_in_popup` adds "All files" (open and choose-folder dialogs). Answers 0. */
int32_t KTL_CUI_SetTypeMenu(TessaryFileDialog* dialog, uint8_t show_popup,
                            const NavMenuItemArray* extension, ToolboxType file_type,
                            ToolboxType file_creator, uint8_t all_files_in_popup);

/* Before the run, the window that the dialog belongs to (see ToolboxWindowFromXID). Answers 0. */
int32_t KTL_CUI_SetParentWindow_Internal(TessaryFileDialog* dialog, void* window);
/* While the dialog runs, its window when the host may draw into it, else null. */
void* KTL_CUI_GetDialogWindow_Internal(TessaryFileDialog* dialog);
/* While the dialog runs, the system dialog, else null. */
NavDialogRef KTL_CUI_GetNavDialogRef(TessaryFileDialog* dialog);

/* Before the run, the host's callbacks and the reference value handed to them (one value for the
 * three: the last given). A dialog with a type list lists only files of those types, and the filter
 * is asked about each item. The preview is used by open dialogs. Each answers 0. */
int32_t KTL_CUI_SetEventFilter(TessaryFileDialog* dialog, NavEventUPP procedure, void* reference);
int32_t KTL_CUI_SetObjectFilter(TessaryFileDialog* dialog, NavTypeListHandle types,
                                NavObjectFilterUPP procedure, void* reference);
int32_t KTL_CUI_SetPreviewProc(TessaryFileDialog* dialog, NavPreviewUPP procedure, void* reference);
/* Until the end of the run, the validator of TessaryUI's own dialog. Answers 0, -1 on failure. */
int32_t KTL_CUI_SetValidator(TessaryFileDialog* dialog, TessaryFileValidator validator,
                             void* reference);
/* Before the run, the system dialog's option flags (kNav... of the toolbox). Answers 0. */
int32_t KTL_CUI_SetDialogOptions(TessaryFileDialog* dialog, uint32_t flags);
/* Before the run, a record that the dialog fills with its reply; it stays the host's, which
 * disposes of it (NavDisposeReply). Answers 0. */
int32_t KTL_CUI_SetReplyRecord_Deprecated(TessaryFileDialog* dialog, NavReplyRecord* reply);

/* Before the run, shows the items of the host's 'DITL' resource `item_list_id` in
 * an area below the file list. 3 after the start, 0 otherwise. */
int32_t KTL_CUI_AppendDialogItems(TessaryFileDialog* dialog, int16_t item_list_id);
/* The number before the host's first item: its item n is this + n. -1 until the items are shown,
 * and for a null dialog or on failure. */
int32_t KTL_CUI_GetFirstControlID(TessaryFileDialog* dialog);
/* While the dialog offers the host's area (kNavCBCustomize), asks for an area of that size. A null
 * dialog does nothing; answers 0, or 4 for a null `rect`. */
int32_t KTL_CUI_MakeCustomRectRequest(TessaryFileDialog* dialog, const ToolboxRect* rect);
/* While the dialog runs, writes the host's area, in the window's coordinates. A null dialog writes
 * nothing; answers 0, or 4 for a null `rect`. */
int32_t KTL_CUI_GetCustomRect(TessaryFileDialog* dialog, ToolboxRect* rect);
/* After the run, what the user did; otherwise, and for a null dialog, kNavUserActionNone. */
NavUserAction KTL_CUI_GetUserAction(TessaryFileDialog* dialog);

/* Shows the file or folder `path` (a file-specification handle) in the desktop's file browser,
 * starting the browser when it does not run. Whether the browser showed it is not known, so the
 * answer is -1 in any case, and 4 for a null `path`. */
int32_t KTL_CUI_OpenInBrowser_Internal(void* path);

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_TESSARYUI_H_ */
