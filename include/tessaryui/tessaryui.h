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

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_TESSARYUI_H_ */
