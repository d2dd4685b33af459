#pragma once

#include "client/core/QStatus.h"
#include "tessaryui/core/ui_layer.h"

class SCLWString;

namespace ostrel::ktl {

// What the framework does for the core. It keeps nothing between calls.
class CUISupportUILayer final : public q::QUILayerInterface {
 public:
  void GetGeneralString(q::QCString* text, int32_t code) override;
  void GetMenuString(q::QCString* text, int32_t code) override;
  void GetStatusString(q::QCString* text, int32_t code) override;
  void GetReplicaFolderName(q::QCString* text, int32_t code) override;
  void GetProviderMethodString(q::QCString* text, int32_t code) override;
  void GetNetworkMethodString(q::QCString* text, int32_t code) override;

  bool ConfirmPermanentDelete(platform::WindowRef parent) override;
  bool ConfirmRevertToLastVersion(q::QCFile* file, platform::WindowRef parent) override;

  void FormatFileSize(q::QCString* text, const uint64_t* bytes) override;
  void GetAssetKindName(q::QCString* text, q::QCString* mime_type, q::QCString* kind) override;
  void GetAssetStatusText(q::QCString* text, q::QCAsset* asset, int32_t mode) override;
  void GetEditingStateText(q::QCString* text, q::QCString* path) override;
  void GetAlternatesStatusText(q::QCString* text, q::QCFile* file) override;
  void GetToolTipText(q::QCString* text, q::QCNode* node) override;
  void ShowStatusAlert(q::QCStatus* status, platform::WindowRef parent) override;
  void GetStatusCodeText(q::QCStatus* status, q::QCString* text) override;
  bool EditServerProperties(q::QCServer* server, platform::WindowRef parent) override;
  bool EditProjectProperties(q::QCProject* project, platform::WindowRef parent) override;
  bool ConnectToServer(q::QCServer** connected, q::QCServer* server,
                       platform::WindowRef parent) override;
  bool NewProject(q::QCProject** created, q::QCServer* server, platform::WindowRef parent) override;

  int32_t UnmountProject(q::QCProject* project, platform::WindowRef parent, q::QCFlags* flags,
                         q::QCStatus* status) override;
  bool DeleteProject(q::QCProject* project, platform::WindowRef parent,
                     q::QCStatus* status) override;
  bool SynchronizeAssets(q::QCContainer* urls, q::QCContainer* handed_back,
                         platform::WindowRef parent, q::QCStatus* status) override;
  bool GetBatchVersionComments(q::QCString* comment, q::QCContainer* assets,
                               platform::WindowRef parent, q::QCStatus* status) override;
  bool ShowEnableTessaryAlert(q::QCSession* session, platform::WindowRef parent) override;
  bool DeleteVersions(q::QCContainer* versions, platform::WindowRef parent,
                      q::QCStatus* status) override;
  bool PromoteVersion(q::QCVersion* version, platform::WindowRef parent,
                      q::QCStatus* status) override;
  bool ConfirmDeleteLocalFile(q::QCContainer* assets, platform::WindowRef parent,
                              q::QCStatus* status) override;
  bool ShowVersionsDialog(q::QCFile* file, platform::WindowRef parent, int32_t* action,
                          q::QCFileSpec* chosen, int32_t open_not_handled) override;
  bool ShowAlternatesDialog(q::QCFile* file, platform::WindowRef parent, int32_t* action,
                            q::QCFileSpec* chosen, int32_t relink) override;
  void DeleteOrUndeleteAssets(q::QCProject* project, q::QCContainer* assets,
                              platform::WindowRef parent, int32_t undelete, q::QCFlags* flags,
                              q::QCStatus* status) override;

  bool DecodeJpegImage(void* reserved, q::QCImage* image) override;
  bool GetXmpLabelAndRating(q::QCString* label, q::QCString* rating, const char* packet,
                            uint32_t length) override;
  int32_t ShowTestWindow(q::QCFile* file, platform::WindowRef parent) override;

  void ServerDisconnectAlert(q::QCFile* file, platform::WindowRef parent,
                             int32_t* check_flag) override;
  int32_t InUseAlert(q::QCFile* file, platform::WindowRef parent, int32_t* check_flag) override;
  int32_t EditAlert(q::QCFile* file, platform::WindowRef parent) override;
  int32_t OutOfDateAlert(q::QCFile* file, platform::WindowRef parent) override;
  int32_t ServerUpdateAlert(q::QCFile* file, platform::WindowRef parent) override;
  int32_t ServerVersionDeletedAlert(q::QCFile* file, platform::WindowRef parent) override;
  int32_t ServerVersionMovedAlert(q::QCFile* file, platform::WindowRef parent) override;
};

// The failure that the layer reports itself, when the core gave it none.
q::QStatus NewFailure(int32_t code);

// A yes or no from the core, which counts only the low byte.
inline bool IsTrue(int32_t flag) { return (flag & 0xFF) != 0; }

// Caution alerts with OK and Cancel, or Yes and No. They answer whether the user chose the first,
// and need an open ResourceScope.
bool ShowConfirmation(const SCLWString& question);
bool ShowYesNoAlert(const SCLWString& question);

}  // namespace ostrel::ktl
