// For tests: ways to watch the stand-ins, to make them fail, and to play the core's part.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "standins/core/Requests.h"
#include "standins/core/Script.h"
#include "tessaryui/core/types.h"

namespace standins {

// The objects, texts, errors and memory blocks that have been made and not given back.
int LiveObjectCount();

// Makes the lookup callback deny one procedure, and changes the unregister counter.
void WithholdProc(std::string_view interface_name, std::string_view proc_name);
void ChangeUnregisterCount();
// How often the lookup callback has been asked.
int LookupCount();
// How many statements the core has put to its stores.
int CountStoreQueriesForTests();
// How many URL objects there are now.
int CountURLsForTests();

// Records the calls into the core, the replica manager and the generic objects from now on.
void StartCallLog();
// Ends the recording. An entry reads "QSessionInterface.PopNotifyCallback".
std::vector<std::string> TakeCallLog();

// Makes one of those calls do nothing and answer a failing status, null or false. The count starts
// at 1 and leaves out the procedures that answer nothing or a number, which cannot say so.
void FailNthCall(int n);
// The same for the calls of one procedure, named as in the call log, whose status has this code and
// generator code.
void FailNthCallOf(std::string_view proc, int n, int32_t code, int32_t generator_code);
// Makes the nth call of that procedure throw instead of answering, as a core's call that breaks off
// with an exception; it does nothing.
void ThrowAtNthCallOf(std::string_view proc, int n);
// How many calls since the aids were last reset could have been made to fail: the n of a failure
// of the next one, less one.
int CountFailableCalls();
// Whether that call has yet to come.
bool IsFailurePending();
// The name of that call once it has come, as in the call log.
std::string GetFailedCall();

// Withholds, records and fails nothing any more.
void ResetTestAids();

// Logs the session in to a Workspace of the store, named by its address or name, as a login dialog
// would. False unless the password is the user's. A login that is remembered also logs in the
// sessions that come after, without the password.
bool LogInForTests(ostrel::q::QCSession* session, const char* workspace, const char* user,
                   const char* password, bool remember = false);

// A file of a Workspace, named by its URL, as the Workspace would change it for another user.
// Puts the file in use by a user of its Workspace, or out of use for a null or empty user.
bool SetLockForTests(ostrel::q::QCSession* session, const char* url, const char* user);
// The name of the user who has the file in use; empty while nobody has.
std::string GetLockForTests(ostrel::q::QCSession* session, const char* url);
// Adds a version with these bytes by a user, which becomes the head. Answers its number, or 0.
int32_t AddVersionForTests(ostrel::q::QCSession* session, const char* url, const char* user,
                           std::string_view bytes, const char* comment);
// The numbers of the file's versions, oldest first.
std::vector<int32_t> GetVersionsForTests(ostrel::q::QCSession* session, const char* url);
// The bytes of every version of every file of the store's Workspaces, in no order.
std::vector<std::string> GetAllVersionBytesForTests(ostrel::q::QCSession* session);
// The comment of a version of the file, in UTF-8; empty if there is none.
std::string GetCommentForTests(ostrel::q::QCSession* session, const char* url, int32_t version);

// A version of a file as the store holds it.
struct VersionForTests {
  int32_t number = 0;
  // In UTF-8.
  std::string comment;
  std::string bytes;
  bool operator==(const VersionForTests&) const = default;
};
// A file of a Workspace as the store holds it, with its versions, oldest first.
struct FileForTests {
  bool in_trash = false;
  std::vector<VersionForTests> versions;
  bool operator==(const FileForTests&) const = default;
};
// Every file that the folder of the file at `url` holds under the file's name, in the project's
// trash or out of it, in the order in which they were made; none if there is no file at `url`.
std::vector<FileForTests> GetFilesNamedForTests(ostrel::q::QCSession* session, const char* url);
// Writes the working copy from a version, or removes it for version 0. A changed copy is newer
// than what was written, as one that the user has edited since.
bool SetWorkingCopyForTests(ostrel::q::QCSession* session, const char* url, int32_t version,
                            bool changed);

// Has another user of the Workspaces take the steps, each at its time from now on the platform's
// clock, inside the session's Pump. Answers how many steps there are.
int PlayScriptForTests(ostrel::q::QCSession* session, std::vector<OtherUserStep> steps);

// Makes a folder of `count` JPEG files, "Picture 000001.jpg" and on, with one version each, under
// a Workspace folder or project named by its URL, in one transaction. The first thousand carry a
// thumbnail. Answers the count, or 0 if nothing was made.
int32_t AddBenchFolderForTests(ostrel::q::QCSession* session, const char* parent_url,
                               const char* name, int32_t count);

// Gives every file of a Workspace folder named by its URL a working copy of its first version, an
// empty file; every other one, from the first, is in use by the user, and the copies of the rest
// were edited since. In one transaction. Answers the number of files, or 0 if nothing was done.
int32_t AddBenchWorkingCopiesForTests(ostrel::q::QCSession* session, const char* folder_url,
                                      const char* user);

// Adds `count` favourites of folders on the disk, "Folder 000001" and on under `folder`, which
// need not exist, after the session's own, in one transaction. Answers the count, or 0.
int32_t AddBenchFavoritesForTests(ostrel::q::QCSession* session, const char* folder, int32_t count);

// Makes a JPEG file of `count` versions, each with a thumbnail of 8 x 8 pixels, in a Workspace
// folder or project named by its URL, in one transaction. Answers the count, or 0 if nothing was
// made.
int32_t AddBenchVersionsForTests(ostrel::q::QCSession* session, const char* parent_url,
                                 const char* name, int32_t count);

// A Workspace as a test wants it. Without a GUID it gets a new one, or keeps the one it has; two of
// one GUID are one Workspace that has moved.
struct WorkspaceForTests {
  std::string address;
  std::string name;
  std::string guid;
  std::string provider = "TY20";
  std::string version = "2.0";
  int32_t origin = 0;
  bool is_local = false;
  bool broadcasts = false;
  bool online = true;
  bool visited = true;
};
// Adds it to the store, or changes the one at its address. False if that fails.
bool AddWorkspaceForTests(ostrel::q::QCSession* session, const WorkspaceForTests& workspace);

// The names of a Workspace's projects, named by its address or name, in the order of their names.
std::vector<std::string> GetProjectNamesForTests(ostrel::q::QCSession* session,
                                                 const char* workspace);

// A new JPEG file of one version in a Workspace folder named by its URL, as another user adds it.
bool AddFileForTests(ostrel::q::QCSession* session, const char* folder_url, const char* name);

// How fast downloads, uploads and check-ins move their bytes, on the platform's clock, reporting
// their progress as they go. At 0, the default, they move at once.
void SetTransferSpeedForTests(uint64_t bytes_per_second);

// Another application that has a file open, or linked into a document of its own, by the file's
// path, under its product id and the name that it shows.
void DeclareOpenFileForTests(const char* path, const char* product_id, const char* name,
                             bool is_linked);
void ForgetOpenFilesForTests();

// The last click on a file's presentation that the core received, in the coordinates that it
// was given, with the box that it marked (-1 for none); taken once.
struct PresentationClick {
  int32_t x = 0;
  int32_t y = 0;
  int32_t box = -1;
};
std::optional<PresentationClick> TakePresentationClickForTests();
// How often the client has pumped the session.
int CountPumpsForTests(ostrel::q::QCSession* session);

// Calls the purge callbacks, as the binding library does when memory is short.
void PurgeCaches();

// What the client has told a session.
ostrel::q::QUILayerInterface* GetUILayer(ostrel::q::QCSession* session);
int GetNotifyCallbackCount(ostrel::q::QCSession* session);
std::u16string GetLocalizationString(ostrel::q::QCSession* session, std::u16string_view section,
                                     std::u16string_view key);

// Objects that only a core can make. They have no reference until they are wrapped.
ostrel::q::QCImage* NewImage(std::u16string_view mime_type, std::span<const uint8_t> bytes);
ostrel::q::QCDateTime* NewDateTime(std::time_t time);

}  // namespace standins
