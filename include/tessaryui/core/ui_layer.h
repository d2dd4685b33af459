#pragma once

#include <cstdint>

#include "tessaryui/core/types.h"

namespace ostrel::q {

// What the core calls on its client, on the client's thread. No operation throws, and the core
// never deletes the object. Strings that are passed in are filled.
class QUILayerInterface {
 public:
  // Localised texts by code. A code without one gives the empty text.
  virtual void GetGeneralString(QCString* text, int32_t code) = 0;
  virtual void GetMenuString(QCString* text, int32_t code) = 0;
  virtual void GetStatusString(QCString* text, int32_t code) = 0;
  virtual void GetReplicaFolderName(QCString* text, int32_t code) = 0;
  virtual void GetProviderMethodString(QCString* text, int32_t code) = 0;
  virtual void GetNetworkMethodString(QCString* text, int32_t code) = 0;

  // Confirmations: a caution alert with OK, the default, and Cancel. They answer true for OK.

  // Before items of a project's trash are deleted for good.
  virtual bool ConfirmPermanentDelete(platform::WindowRef parent) = 0;
  // Before the file's local changes are given up; false without asking for a file without a name.
  virtual bool ConfirmRevertToLastVersion(QCFile* file, platform::WindowRef parent) = 0;

  // Texts about the core's objects. They show nothing and leave the string as it was after a
  // failure.

  // "0 Bytes", "1.50 KB", "3 GB". A null count writes nothing.
  virtual void FormatFileSize(QCString* text, const uint64_t* bytes) = 0;
  // The kind of a file by its MIME type, or else by its extension, which `kind` holds: "JPEG
  // image".
  virtual void GetAssetKindName(QCString* text, QCString* mime_type, QCString* kind) = 0;
  // The state of a file, or of a deleted folder, for a list column ("Outdated Copy"), or in mode 9
  // as a sentence for a tooltip. Modes 8 and 17 add who has the working copy open; the empty text
  // for anything else.
  virtual void GetAssetStatusText(QCString* text, QCAsset* asset, int32_t mode) = 0;
  // Who has the working copy at the path open or linked: "Open in A, B; Linked by C"; empty when
  // nobody has.
  virtual void GetEditingStateText(QCString* text, QCString* path) = 0;
  // "3 Alternates - Primary"; empty for a file without alternates.
  virtual void GetAlternatesStatusText(QCString* text, QCFile* file) = 0;
  // Lines that describe a Workspace, project, folder or file; empty for any other node.
  virtual void GetToolTipText(QCString* text, QCNode* node) = 0;
  // Shows a failed status to the user: a multi-status in the list of its items, any other in an
  // error window with the text for its code. Nothing for a success.
  virtual void ShowStatusAlert(QCStatus* status, platform::WindowRef parent) = 0;
  // The text for the status's code; empty for a code without one.
  virtual void GetStatusCodeText(QCStatus* status, QCString* text) = 0;

  // The Workspace and project dialogs. They answer true when the user confirmed and the change was
  // made, false when the user cancelled or it failed, which has then been shown.

  // Shows a Workspace's properties, where the user may change its address.
  virtual bool EditServerProperties(QCServer* server, platform::WindowRef parent) = 0;
  // Shows a project's properties, where the user may change its description and sharing.
  virtual bool EditProjectProperties(QCProject* project, platform::WindowRef parent) = 0;
  // Connects to a Workspace whose address the user types; with a Workspace given, its address is
  // shown to reconnect to. `connected` is set to null, and on true receives the Workspace, with a
  // reference for the caller.
  virtual bool ConnectToServer(QCServer** connected, QCServer* server,
                               platform::WindowRef parent) = 0;
  // Creates a project on one of the Workspaces that are online, `server` chosen first if it is one
  // of them. On true `created` receives the project, with a reference for the caller; otherwise it
  // stays as it was.
  virtual bool NewProject(QCProject** created, QCServer* server, platform::WindowRef parent) = 0;

  // Changes that the layer makes through the core. The status receives every status that the core
  // answers on the way, so after a failure it holds that failure; they show no error themselves.
  // Flags are the core's own; a 32-bit integer that stands for a yes or no counts by its low byte.

  // Removes the project's working copies, with the caller's flags and the core's flag for that;
  // the caller's set stays as it was. Answers 1 whatever happens.
  virtual int32_t UnmountProject(QCProject* project, platform::WindowRef parent, QCFlags* flags,
                                 QCStatus* status) = 0;
  // Asks, then removes the working copies and deletes the project from its Workspace. Answers
  // whether the user agreed, and false after a failure before that; the status tells how it went,
  // and holds a failure for a project without a Workspace.
  virtual bool DeleteProject(QCProject* project, platform::WindowRef parent, QCStatus* status) = 0;
  // Brings the Workspace files at the URLs and their working copies into step, with one check-in
  // comment and the user's choice for each file that changed on both sides; what went wrong has
  // been shown. Files being edited, and those left to the caller, go into `handed_back`. Answers
  // false only when the user declined the comment; after any other failure the status holds it.
  virtual bool SynchronizeAssets(QCContainer* urls, QCContainer* handed_back,
                                 platform::WindowRef parent, QCStatus* status) = 0;
  // One check-in comment for all the assets: the comment dialog of the file for one asset, the
  // dialog that counts the files for any other number. On true the string holds the comment; on
  // false, when the user cancelled or no dialog could be shown, it is not written. The status is
  // not written.
  virtual bool GetBatchVersionComments(QCString* comment, QCContainer* assets,
                                       platform::WindowRef parent, QCStatus* status) = 0;
  // Asks whether to turn versioning on; true when the user agrees. The session is not read.
  virtual bool ShowEnableTessaryAlert(QCSession* session, platform::WindowRef parent) = 0;
  // Asks, then deletes versions of one file. Answers true when the user agreed and the core
  // succeeded; false, asking nothing, for no versions.
  virtual bool DeleteVersions(QCContainer* versions, platform::WindowRef parent,
                              QCStatus* status) = 0;
  // Makes an older version its file's current one. A file that someone has in use is first
  // confirmed, and taken out of use; a file with a working copy asks for a check-in comment.
  // Answers whether the version became current; false when the user declined either.
  virtual bool PromoteVersion(QCVersion* version, platform::WindowRef parent, QCStatus* status) = 0;
  // Asks before the working copies of the assets go to the trash, and writes no status. False,
  // asking nothing, for no assets.
  virtual bool ConfirmDeleteLocalFile(QCContainer* assets, platform::WindowRef parent,
                                      QCStatus* status) = 0;

  // A file's versions and its group of alternates. `action` receives 2 when the user chose a copy
  // to open, whose path `chosen` then receives, 1 when a version was promoted (versions only), and
  // 0 otherwise. With `open_not_handled` true the versions dialog offers no Open; with `relink`
  // the alternates dialog offers to relink. They answer whether the dialog ran; what stopped it
  // has been shown to the user, and neither output is written then.
  virtual bool ShowVersionsDialog(QCFile* file, platform::WindowRef parent, int32_t* action,
                                  QCFileSpec* chosen, int32_t open_not_handled) = 0;
  virtual bool ShowAlternatesDialog(QCFile* file, platform::WindowRef parent, int32_t* action,
                                    QCFileSpec* chosen, int32_t relink) = 0;

  // Moves assets of the project to its trash, or back from it when `undelete` is true. Nothing is
  // asked.
  virtual void DeleteOrUndeleteAssets(QCProject* project, QCContainer* assets,
                                      platform::WindowRef parent, int32_t undelete, QCFlags* flags,
                                      QCStatus* status) = 0;

  // Whether the image is of the type "image/jpeg" and can be shown.
  virtual bool DecodeJpegImage(void* reserved, QCImage* image) = 0;
  // Whether the packet has either. One that does not parse leaves both strings as they are.
  virtual bool GetXmpLabelAndRating(QCString* label, QCString* rating, const char* packet,
                                    uint32_t length) = 0;
  // The test window, in which the core draws its presentation of the file and hears its clicks
  // until the user presses OK. Answers 1, also when the window cannot be shown.
  virtual int32_t ShowTestWindow(QCFile* file, platform::WindowRef parent) = 0;

  // The versioning alerts about a file, titled with the application's name. They answer one of the
  // kTessaryAlert results of tessaryui.h, or 1 when the alert cannot be shown. A check flag, when
  // given, is read by its low byte and written back as 0 when the user ticked "Don't show this
  // again" or the alert could not be shown, else 1.

  // The file's project cannot be reached; the answer is always OK.
  virtual void ServerDisconnectAlert(QCFile* file, platform::WindowRef parent,
                                     int32_t* check_flag) = 0;
  // Another user has the file in use.
  virtual int32_t InUseAlert(QCFile* file, platform::WindowRef parent, int32_t* check_flag) = 0;
  // Another user is editing the file: keep editing, or discard the edit.
  virtual int32_t EditAlert(QCFile* file, platform::WindowRef parent) = 0;
  // The working copy is older than the project's: update, or not.
  virtual int32_t OutOfDateAlert(QCFile* file, platform::WindowRef parent) = 0;
  // A new version came in while the user was editing: discard the edit, or keep editing.
  virtual int32_t ServerUpdateAlert(QCFile* file, platform::WindowRef parent) = 0;
  // The file was deleted while the user was editing it: save a version, or discard the edit.
  virtual int32_t ServerVersionDeletedAlert(QCFile* file, platform::WindowRef parent) = 0;
  // The file was moved while the user was editing it: save a version, or not.
  virtual int32_t ServerVersionMovedAlert(QCFile* file, platform::WindowRef parent) = 0;

 protected:
  ~QUILayerInterface() = default;
};

}  // namespace ostrel::q
