// The core's interfaces for the session and for what it tells its client.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

// clang-format off
#define TESSARY_QLIB_PROCS(PROC, NAMED) \
  PROC(CreateSession, Uncalled) \
  PROC(ReleaseSession, void())
TESSARY_INTERFACE(QLibInterface, "QSLib", TESSARY_QLIB_PROCS);

#define TESSARY_QSESSION_PROCS(PROC, NAMED) \
  PROC(SetLocalizationStrings, void(QCSession*, QCAttributeList* strings)) \
  PROC(SuppressUI, void(QCSession*, bool suppress)) \
  PROC(SuppressUIIsEnabled, bool(QCSession*)) \
  PROC(SetUIData, Uncalled) \
  PROC(GetParentWindow, platform::WindowRef(QCSession*)) \
  PROC(SetParentWindow, Uncalled) \
  PROC(EnableMultiUserPerServer, Uncalled) \
  PROC(MultiUserPerServerIsEnabled, Uncalled) \
  PROC(ExplorePlugins, Uncalled) \
  PROC(GetPlugin, Uncalled) \
  PROC(ExploreServers, QCStatus*(QCSession*, QCContainer* servers, QCFlags* flags)) \
  PROC(FindServer, QCServer*(QCSession*, QCString* url, QCString* provider)) \
  PROC(DeclareServer, QCServer*(QCSession*, QCString* url, QCString* provider)) \
  PROC(VisitServer, QCStatus*(QCSession*, QCServer* server)) \
  PROC(UnvisitServer, QCStatus*(QCSession*, QCServer* server)) \
  PROC(FindProjectForURL, QCProject*(QCSession*, QCURL* url)) \
  PROC(FindProjectForURLString, Uncalled) \
  PROC(FindProjectForReplicaPath, QCProject*(QCSession*, QCString* path)) \
  PROC(GetURL, QCURL*(QCSession*, QCString* url_or_path)) \
  PROC(GetURLForFilePath, QCURL*(QCSession*, QCString* path)) \
  PROC(GetKnownURL, QCURL*(QCSession*, QCString* path)) \
  PROC(GetKnownURLForReplica, QCURL*(QCSession*, QCString* path)) \
  PROC(GetKnownProject, Uncalled) \
  PROC(GetKnownProjectAsset, Uncalled) \
  PROC(GetKnownProjectFile, \
      QCStatus*(QCSession*, QCString* url, QCProject** project, QCFile** file, QCFlags* flags)) \
  PROC(GetKnownProjectFolder, Uncalled) \
  PROC(GetKnownProjectForURL, QCStatus*(QCSession*, QCURL* url, QCProject** project)) \
  PROC(GetKnownProjectAssetForURL, \
      QCStatus*(QCSession*, QCURL* url, QCProject** project, QCAsset** asset, QCFlags* flags)) \
  PROC(GetKnownProjectFileForURL, Uncalled) \
  PROC(GetKnownProjectFolderForURL, \
      QCStatus*(QCSession*, QCURL* url, QCProject** project, QCFolder** folder, QCFlags* flags)) \
  PROC(GetMountRootPath, Uncalled) \
  PROC(SetMountRootPath, Uncalled) \
  PROC(GetWorkflowProgramPath, Uncalled) \
  PROC(GetWorkflowDataPath, Uncalled) \
  PROC(IsProjectMounted, Uncalled) \
  PROC(MountProject, QCStatus*(QCSession*, QCProject* project)) \
  PROC(MountProjectInfo, Uncalled) \
  PROC(MountProjectAt, Uncalled) \
  PROC(UnmountProject, QCStatus*(QCSession*, QCProject* project, QCFlags* flags)) \
  PROC(AutoMountProjectForURL, Uncalled) \
  PROC(AutoMountProjectForPair, Uncalled) \
  PROC(ExploreMountedProjects, Uncalled) \
  PROC(PushNotifyCallback, \
      void(QCSession*, QNotifyCallback callback, void* reference_value, int32_t kind)) \
  PROC(TopNotifyCallback, bool(QCSession*, QNotifyCallback* callback)) \
  PROC(PopNotifyCallback, void(QCSession*)) \
  PROC(AbandonAllProjects, Uncalled) \
  PROC(IsSettingAvailable, Uncalled) \
  PROC(GetSettingsValue, \
      bool(QCSession*, QCString* section, QCString* key, QCString* value, \
          QCString* default_value)) \
  PROC(SetSettingsValue, bool(QCSession*, QCString* section, QCString* key, QCString* value)) \
  PROC(GetSettingsTimestamp, Uncalled) \
  PROC(SetProxy, Uncalled) \
  PROC(GetProxy, Uncalled) \
  PROC(Pump, bool(QCSession*, QCFlags* flags)) \
  PROC(PumpUI, void(QCSession*, platform::WindowRef parent, QCFlags* flags)) \
  PROC(ErrorUI, void(QCSession*, platform::WindowRef parent, QCStatus* status)) \
  PROC(CreateProjectUI, Uncalled) \
  PROC(SetUILayerInterface, void(QCSession*, QUILayerInterface* layer)) \
  PROC(GetKnownNode, QCNode*(QCSession*, QCURL* url)) \
  PROC(GetSpecialNode, QCNode*(QCSession*, int32_t number)) \
  PROC(AcquireInterest, int32_t(QCSession*, int32_t changes)) \
  PROC(RelinquishInterest, void(QCSession*, int32_t interest)) \
  PROC(GetAffectedIndexedNode, QCNode*(QCSession*, int32_t interest, int32_t index)) \
  PROC(AcknowledgeAffectedNode, void(QCSession*, int32_t interest, QCNode* node)) \
  PROC(ExploreAffectedNodes, void(QCSession*, int32_t interest, QCContainer* nodes)) \
  PROC(AcknowledgeAffectedNodes, Uncalled) \
  PROC(FindProjectForReplicaSpec, QCProject*(QCSession*, QCFileSpec* spec)) \
  PROC(GetURLForFileSpec, Uncalled) \
  PROC(GetPreferenceState, int32_t(QCSession*)) \
  PROC(SetPreferenceState, Uncalled) \
  PROC(RequestUserPreferenceSetting, Uncalled) \
  PROC(RequestEnablementException, Uncalled) \
  PROC(SetProductData, Uncalled) \
  PROC(IsWorkAreaRoot, Uncalled) \
  PROC(IsWorkAreaPath, Uncalled) \
  PROC(ExploreWorkAreaRoots, Uncalled) \
  PROC(GetFavorites, QCContainer*(QCSession*)) \
  PROC(InsertFavoriteAt, Uncalled) \
  PROC(RemoveFavoriteAt, Uncalled) \
  PROC(RemoveFavorite, bool(QCSession*, QCFavorite* favorite)) \
  PROC(AddFavorite, bool(QCSession*, QCFavorite* favorite)) \
  PROC(SwapFavorites, Uncalled) \
  PROC(ExploreEditingOrLinked, Uncalled) \
  PROC(IsEditing, \
      bool(QCSession*, QCString* path, QCContainer* product_ids, QCContainer* names, \
          bool first_option, bool second_option, bool third_option)) \
  PROC(IsLinked, \
      bool(QCSession*, QCString* path, QCContainer* product_ids, QCContainer* names, bool option)) \
  PROC(TrackEditingState, Uncalled) \
  PROC(GetApplicationName, QCString*(QCSession*, bool full_name)) \
  PROC(GetProductID, QCString*(QCSession*)) \
  PROC(ExploreOpenFiles, Uncalled) \
  PROC(GetEditingText, Uncalled) \
  PROC(NoteApplicationAction, Uncalled) \
  PROC(GetPlaces, QCContainer*(QCSession*)) \
  PROC(GetMenuItemText, Uncalled) \
  PROC(GetStatusItemText, Uncalled) \
  PROC(GetSpecialNodeURL, QCURL*(QCSession*, int32_t number)) \
  PROC(IsAffectedNode, bool(QCSession*, int32_t interest, QCNode* node)) \
  PROC(GetFavoriteForPlace, QCFavorite*(QCSession*, int32_t place_type)) \
  PROC(GetDictionaryPath, QCFileSpec*(QCSession*)) \
  PROC(GetLocale, QCString*(QCSession*)) \
  PROC(GetLocalizedString, Uncalled) \
  PROC(FindProjectForProjectID, Uncalled) \
  PROC(IsSpinning, bool(QCSession*, int32_t selector)) \
  PROC(MountProjectIn, QCStatus*(QCSession*, QCProject* project, QCString* folder_path)) \
  PROC(UpdateFavoritesForRename, Uncalled) \
  PROC(ConnectServer, \
      QCStatus*(QCSession*, QCString* url, QCString* provider, QCServer** server, QCFlags* flags))
TESSARY_INTERFACE(QSessionInterface, "QSSession", TESSARY_QSESSION_PROCS);

#define TESSARY_QNOTIFY_PROCS(PROC, NAMED) \
  PROC(GetNotifyType, int32_t(QCNotify*)) \
  PROC(GetData, void*(QCNotify*)) \
  PROC(SetHandled, void(QCNotify*)) \
  PROC(GetHandled, Uncalled) \
  PROC(ResetHandled, Uncalled)
TESSARY_INTERFACE(QNotifyInterface, "QSNotify", TESSARY_QNOTIFY_PROCS);

#define TESSARY_QPROGRESS_PROCS(PROC, NAMED) \
  PROC(SetProgressInfoSize, Uncalled) \
  PROC(GetProgressInfoSize, Uncalled) \
  PROC(SetRefCon, Uncalled) \
  PROC(GetRefCon, Uncalled) \
  PROC(SetHttpToken, Uncalled) \
  PROC(GetHttpToken, Uncalled) \
  PROC(SetBytesTransferred, Uncalled) \
  PROC(GetBytesTransferred, Uncalled) \
  PROC(SetContentLength, Uncalled) \
  PROC(GetContentLength, Uncalled) \
  PROC(SetServer, Uncalled) \
  PROC(GetServer, Uncalled) \
  PROC(SetUri, Uncalled) \
  PROC(GetUri, Uncalled) \
  PROC(SetMethod, Uncalled) \
  PROC(GetMethod, Uncalled) \
  PROC(SetContentType, Uncalled) \
  PROC(GetContentType, Uncalled) \
  PROC(SetPercentDone, Uncalled) \
  PROC(GetPercentDone, int16_t(QCProgress*)) \
  PROC(SetProgressMessage, Uncalled) \
  PROC(GetProgressMessage, QCString*(QCProgress*)) \
  PROC(Stop, void(QCProgress*)) \
  PROC(HasStopped, Uncalled) \
  PROC(SetBytesTransferred64, Uncalled) \
  PROC(GetBytesTransferred64, Uncalled) \
  PROC(SetContentLength64, Uncalled) \
  PROC(GetContentLength64, Uncalled) \
  PROC(GetStartupMessage, bool(QCProgress*)) \
  PROC(GetShutdownMessage, bool(QCProgress*)) \
  PROC(GetProgressTitle, QCString*(QCProgress*)) \
  PROC(GetProgressUpTime, uint32_t(QCProgress*)) \
  PROC(GetProgressStallTime, uint32_t(QCProgress*)) \
  PROC(GetProgressStatus, Uncalled) \
  PROC(GetDisableCancelMessage, bool(QCProgress*)) \
  PROC(GetTotalSizeIsKnown, Uncalled)
TESSARY_INTERFACE(QProgressInterface, "QSProgress", TESSARY_QPROGRESS_PROCS);

#define TESSARY_QLOGIN_DIALOG_PROCS(PROC, NAMED) \
  PROC(SetUser, void(QCLoginDialog*, QCString* user)) \
  PROC(GetUser, QCString*(QCLoginDialog*)) \
  PROC(SetPassword, void(QCLoginDialog*, QCString* password)) \
  PROC(GetPassword, QCString*(QCLoginDialog*)) \
  PROC(SetPersist, void(QCLoginDialog*, bool persist)) \
  PROC(GetPersist, Uncalled) \
  PROC(SetCanceled, void(QCLoginDialog*)) \
  PROC(GetCanceled, Uncalled) \
  PROC(GetServerName, QCString*(QCLoginDialog*)) \
  PROC(GetProjectName, QCString*(QCLoginDialog*)) \
  PROC(GetLoginType, int32_t(QCLoginDialog*)) \
  PROC(GetRealm, QCString*(QCLoginDialog*)) \
  PROC(GetRetries, int32_t(QCLoginDialog*)) \
  NAMED(GetParentWindow, "QSLoginDialogGetParentWindow", platform::WindowRef(QCLoginDialog*))
TESSARY_INTERFACE(QLoginDialogInterface, "QSLoginDialog", TESSARY_QLOGIN_DIALOG_PROCS);

#define TESSARY_QAUTHENTICATION_PROCS(PROC, NAMED) \
  PROC(SetUser, Uncalled) \
  PROC(GetUser, Uncalled) \
  PROC(SetPassword, Uncalled) \
  PROC(GetPassword, Uncalled) \
  PROC(SetPersist, Uncalled) \
  PROC(GetPersist, Uncalled) \
  PROC(SetCanceled, Uncalled) \
  PROC(GetCanceled, Uncalled) \
  PROC(SetLocation, Uncalled) \
  PROC(GetLocation, Uncalled) \
  PROC(SetRealm, Uncalled) \
  PROC(GetRealm, Uncalled) \
  PROC(SetRetries, Uncalled) \
  PROC(GetRetries, Uncalled)
TESSARY_INTERFACE(QAuthenticationInterface, "QSAuthentication", TESSARY_QAUTHENTICATION_PROCS);

#define TESSARY_QPLUGIN_PROCS(PROC, NAMED) \
  PROC(GetProviderName, Uncalled) \
  PROC(SupportsFunctionality, Uncalled) \
  PROC(ExploreServers, Uncalled)
TESSARY_INTERFACE(QPluginInterface, "QSPlugin", TESSARY_QPLUGIN_PROCS);

#define TESSARY_QSEMAPHORE_PROCS(PROC, NAMED) \
  PROC(GetExecutionState, Uncalled) \
  PROC(HasCompleted, Uncalled) \
  PROC(Pump, Uncalled) \
  PROC(GetStatus, Uncalled)
TESSARY_INTERFACE(QSemaphoreInterface, "QSSemaphore", TESSARY_QSEMAPHORE_PROCS);

#define TESSARY_QPRESENTATION_PROCS(PROC, NAMED) \
  PROC(NewSearchCenter, Uncalled) \
  PROC(NewProjectCenter, Uncalled) \
  PROC(NewFileCenter, QCPresentation*(QCFile* file)) \
  PROC(BuildCells, void(QCPresentation*)) \
  PROC(BuildVisuals, void(QCPresentation*)) \
  PROC(DrawVisuals, \
      void(QCPresentation*, platform::GrafPtr port, int32_t x, int32_t y, int32_t width, \
          int32_t height, platform::WindowRef window)) \
  PROC(Click, void(QCPresentation*, int32_t x, int32_t y))
TESSARY_INTERFACE(QPresentationInterface, "QSPresentation", TESSARY_QPRESENTATION_PROCS);
// clang-format on

}  // namespace ostrel::q
