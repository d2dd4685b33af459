/* For a host that has no real core: what it takes to start TessaryUI on the stand-in library,
 * libtessary-core.so. All texts are UTF-8. Call everything on one thread. */
#ifndef TESSARYUI_STANDINS_H_
#define TESSARYUI_STANDINS_H_

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The lookup callback to initialise the framework with. */
void* StandInLookUp(const char* interface_name, const char* proc_name, const char* type_name);

/* Sessions and what hangs on them. Give each back with StandInRelease. */

/* Settings are kept in tessary/core.db under the user's data folder. */
void* StandInNewSession(const char* application_name);
void* StandInNewReplicaManager(void* session);
/* A working copy that the host watches, or has open. */
void* StandInNewReplicaMonitor(const char* path, int is_temporary_version);
void* StandInNewDocument(const char* path, int is_temporary_version);
void StandInRelease(void* object);

/* As in "de_de". A new session has the locale of the environment. */
void StandInSetLocale(void* session, const char* locale);
/* Where the locale files are. At first that is tessary/dictionaries under the user's data folder.
 */
void StandInSetDictionaryFolder(void* session, const char* path);
/* Whether the file dialogs may offer projects. At first they may not. */
void StandInEnableVersioning(void* session, int enable);
/* Stores a setting of the client's, as the framework keeps its own: the file dialogs read
 * "showSystemDialog" ("true" or "false") in the section "ui". Answers 1 once it is stored. */
int StandInSetSetting(void* session, const char* section, const char* key, const char* value);

/* Makes the sample Workspaces in the store unless it has them: "Design Studio" at
 * http://studio.example:3703/, which asks for a login and whose project Catalogue holds pictures
 * in every state a file can be in, and the local "My Computer". Answers 1 once they are there. */
int StandInUseSampleWorkspace(void* session);
/* Adds a user to a Workspace, named by its address or its name, or gives the user a new password
 * and display name. Only a salted hash of the password is kept. Answers 1, or 0 if there is no
 * such Workspace. */
int StandInAddUser(void* session, const char* workspace, const char* user, const char* password,
                   const char* display_name);

/* Has the user log in to a Workspace, and asks again until the answer is this user name and
 * password. Answers 1 then, and 0 if the user cancels or nobody shows the request. The parent
 * window may be null. */
int StandInLogIn(void* session, void* parent_window, const char* workspace, const char* user,
                 const char* password);

/* Logs the session in to a Workspace, named by its address or its name, as entering it does: by
 * the framework's login dialog, unless it is logged in already. Answers 1 when it is, 0 if the user
 * cancels, the Workspace is offline or there is no such Workspace. */
int StandInEnterWorkspace(void* session, void* parent_window, const char* workspace);

/* Asks the framework for a new project, as a core does for its own user: the user picks a
 * Workspace and names the project, which the session then holds. Answers 1 then, with a line such
 * as "Flyer on Design Studio" in `report`, 0 if the user cancelled and -1 on a failure; the report
 * is cut short to fit its size, and is empty but for 1. */
int StandInAskNewProject(void* session, void* parent_window, char* report, size_t size);

/* Synchronises working copies of the Workspaces with their files, as a core does for its own user:
 * the framework asks for one comment for what goes up, moves the files, and has the user settle
 * each file that changed on both sides. The paths are of working copies: files, new files in a
 * project's folders, folders, or a project's folder for all its files. Answers 1 once it ran, 0
 * if the user cancelled and -1 on a failure, which the framework has shown. Once it ran, cancelled
 * or not, `report` tells what became of each file, a line each, as "cover.jpg: checked in as
 * version 4", then one for each copy that the user saved beside them as a new file; a path that
 * is no working copy answers -1 at once, with a line that names it. The report is cut short to
 * fit its size. */
int StandInSynchronize(void* session, void* parent_window, const char* const* paths, size_t count,
                       char* report, size_t size);

/* Plays a script in which another user of the Workspaces changes them, as tests and demos want. Its
 * steps happen while the framework pumps the session (whose Pump answers true when a step needs
 * the user, and whose PumpUI then asks), each at its time on the toolbox's clock. One step a line:
 *
 *   at SECONDS ACTION ARGUMENTS        seconds from now; "#" starts a remark
 *
 * An argument with spaces stands in double quotes, in which \" and \\ stand for " and \. PATH is
 * "Workspace/project/folders/name", with the Workspace's name. The other user is the Workspace's
 * first user besides the one this computer works as there.
 *
 *   add PATH [COMMENT]       a new file, whose thumbnail comes later; a folder if PATH ends in "/"
 *   checkin PATH [COMMENT]   a new version with a new thumbnail
 *   lock PATH, unlock PATH   puts the file in the other user's use, and out of it
 *   delete PATH, restore PATH
 *   rename PATH NAME
 *   move PATH FOLDER         FOLDER as "Workspace/project/folders", also of another project
 *   thumbnail PATH           delivers the thumbnail of the file's current version
 *   offline WORKSPACE, online WORKSPACE
 *   logout WORKSPACE         ends the session's login there
 *   busy SECONDS             keeps the session busy
 *
 * A line that is no step, and a step that names nothing there, are reported to standard error and
 * left out. Answers the number of steps. */
int StandInPlayScript(void* session, const char* text);
/* Pumps the session, as the framework does while a window of the core is open: the steps of the
 * script that are due happen. Answers 1 when one of them needs the user. */
int StandInPump(void* session);

/* The string and file handles that the framework's functions take and fill. Give each back with
 * StandInDeleteText. */

void* StandInNewString(const char* text);
void* StandInNewFileSpec(const char* path);
/* Between a Workspace file's URL and the path of its working copy, where the session keeps one;
 * null when it does not know the file. */
void* StandInNewWorkingCopyPath(void* session, const char* url);
void* StandInNewURLOfWorkingCopy(void* session, const char* path);
/* A text of the core itself, as an open document's comment is. Give it back with StandInRelease.
 * Its text, in UTF-8, is valid until the next call. */
void* StandInNewCoreString(const char* text);
const char* StandInGetCoreText(void* core_string);
/* The string's text or the file's path, valid until the handle is next used. */
const char* StandInGetText(void* string_or_file);
void StandInDeleteText(void* string_or_file);

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_STANDINS_H_ */
