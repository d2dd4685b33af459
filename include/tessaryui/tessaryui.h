/* TessaryUI: the dialogs of a versioning client, for a host application.
 *
 * Call everything on one thread, between an initialisation and a termination. No function throws
 * or prints, and none changes the process's locale, signal handlers or working folder. */
#ifndef TESSARYUI_TESSARYUI_H_
#define TESSARYUI_TESSARYUI_H_

#include <stdint.h>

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

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_TESSARYUI_H_ */
