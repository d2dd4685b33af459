// The core's interfaces for the providers that talk to servers.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

// clang-format off
#define TESSARY_QINTERNAL_PROCS(PROC, NAMED) \
  PROC(ProjectNew, Uncalled) \
  PROC(ProjectSetName, Uncalled) \
  PROC(ProjectSetDefaultSiteID, Uncalled) \
  PROC(AssetSetBasicData, Uncalled) \
  PROC(AssetSetServerContentTag, Uncalled) \
  PROC(AssetSetServerMetadataTag, Uncalled) \
  PROC(AssetSetServerXMPTag, Uncalled) \
  PROC(AssetSetServerThumbnailTag, Uncalled) \
  PROC(AssetSetServerAlternateTag, Uncalled) \
  PROC(AssetSetServerVersionTag, Uncalled) \
  PROC(AssetSetServerBasicTag, Uncalled) \
  PROC(AssetSetClientBasicTag, Uncalled) \
  PROC(AssetSetClientContentTag, Uncalled) \
  PROC(AssetSetClientMetadataTag, Uncalled) \
  PROC(AssetSetClientXMPTag, Uncalled) \
  PROC(AssetSetClientThumbnailTag, Uncalled) \
  PROC(AssetSetClientAlternateTag, Uncalled) \
  PROC(AssetSetClientVersionTag, Uncalled) \
  PROC(AssetGetServerBasicTag, Uncalled) \
  PROC(AssetGetServerMetadataTag, Uncalled) \
  PROC(AssetGetServerXMPTag, Uncalled) \
  PROC(AssetGetServerThumbnailTag, Uncalled) \
  PROC(AssetGetServerAlternateTag, Uncalled) \
  PROC(AssetGetServerVersionTag, Uncalled) \
  PROC(AssetGetServerContentTag, Uncalled) \
  PROC(AssetGetClientBasicTag, Uncalled) \
  PROC(AssetGetClientContentTag, Uncalled) \
  PROC(AssetGetClientMetadataTag, Uncalled) \
  PROC(AssetGetClientXMPTag, Uncalled) \
  PROC(AssetGetClientThumbnailTag, Uncalled) \
  PROC(AssetGetClientAlternateTag, Uncalled) \
  PROC(AssetGetClientVersionTag, Uncalled) \
  PROC(AssetSetThumbnailData, Uncalled) \
  PROC(AssetSetPreviewData, Uncalled) \
  PROC(AssetSetExistsOnServer, Uncalled) \
  PROC(AssetSetIsReplicaOriginal, Uncalled) \
  PROC(AssetSetLocalTempPath, Uncalled) \
  PROC(FileAcquire, Uncalled) \
  PROC(FileSetIsLockNullResource, Uncalled) \
  PROC(FileSetBasicData, Uncalled) \
  PROC(FileSetMimeType, Uncalled) \
  PROC(FileSetLockData, Uncalled) \
  PROC(FileSetXMPData, Uncalled) \
  PROC(FolderAcquire, Uncalled) \
  PROC(VersionNew, Uncalled) \
  PROC(VersionSetVersion, Uncalled) \
  PROC(VersionSetHeadVersion, Uncalled) \
  PROC(VersionSetComment, Uncalled) \
  PROC(VersionSetUserId, Uncalled) \
  PROC(VersionSetUserName, Uncalled) \
  PROC(VersionSetUserDisplayName, Uncalled) \
  PROC(VersionSetMimeType, Uncalled) \
  PROC(VersionSetSize, Uncalled) \
  NAMED(CreateLockUserName, "QSInternalProjectCreateLockUserNameProc", Uncalled) \
  PROC(ServerNew, Uncalled) \
  PROC(ServerSetName, Uncalled) \
  PROC(ServerSetLocation, Uncalled) \
  PROC(ServerSetVersion, Uncalled) \
  PROC(ServerSetAdmin, Uncalled) \
  PROC(ServerSetEmail, Uncalled) \
  PROC(ServerSetGUID, Uncalled) \
  PROC(ServerSetOnline, Uncalled) \
  PROC(UserNew, Uncalled) \
  PROC(StatusNew, \
      QCStatus*(int32_t severity, QCString* generator, int32_t code, int32_t generator_code, \
          QCString* text, QCString* more_text)) \
  PROC(RaiseStatus, \
      void(QCStatus* status, int32_t severity, QCString* generator, int32_t code, \
          int32_t generator_code, QCString* text, QCString* more_text)) \
  PROC(RaiseOSStatus, Uncalled) \
  PROC(StatusAttachObject, void(QCStatus* status, QCBase* object)) \
  PROC(StatusGetAttachedObject, Uncalled) \
  PROC(StatusAddSubStatusParams, Uncalled) \
  PROC(StatusAddSubStatus, QCStatus*(QCStatus* status, QCStatus* sub_status)) \
  PROC(StatusIsMultiStatus, Uncalled) \
  PROC(StatusGetMultiStatus, Uncalled) \
  PROC(StatusGetStatusForObject, Uncalled) \
  PROC(StatusReplaceStatusForObject, Uncalled) \
  PROC(StatusPushStatus, Uncalled) \
  PROC(StatusFlattenMultiStatus, Uncalled) \
  PROC(LockInfoNew, Uncalled) \
  PROC(ImageNew, Uncalled) \
  PROC(ImageInit, Uncalled) \
  PROC(ImageInitFromBuffer, Uncalled) \
  PROC(ImageSetSize, Uncalled) \
  PROC(ImageSetMimeType, Uncalled) \
  PROC(GetSessionFromAsset, Uncalled) \
  PROC(GetSessionFromProject, Uncalled) \
  PROC(GetSessionFromServer, Uncalled) \
  PROC(ReplicaStreamRead, Uncalled) \
  PROC(FileStreamRead, Uncalled) \
  PROC(FileStreamWrite, Uncalled) \
  PROC(DIMEAttachementStreamWrite, Uncalled) \
  PROC(DIMEAttachementCopyToReplica, Uncalled) \
  PROC(DIMEAttachementCopyToVersion, Uncalled) \
  PROC(DIMEAttachementCopyToImage, Uncalled) \
  PROC(DIMEAttachementCopyToFileXMP, Uncalled) \
  PROC(DIMEAttachementCopyToLocalFile, Uncalled) \
  PROC(StringStream, Uncalled) \
  PROC(ByteStream, Uncalled) \
  PROC(StreamAddCreateFlag, Uncalled) \
  PROC(StreamAddTruncateFlag, Uncalled) \
  PROC(StreamAddAppendFlag, Uncalled) \
  PROC(CreateVersionFile, Uncalled) \
  PROC(CreateLocalFile, Uncalled) \
  PROC(ProgressNew, Uncalled) \
  PROC(ServerProgressNew, Uncalled) \
  PROC(Notify, Uncalled) \
  PROC(HasNotificationClient, Uncalled) \
  PROC(GetDefaultUserName, Uncalled) \
  PROC(AuthenticationNew, Uncalled) \
  PROC(ServerSemaphoreNew, Uncalled) \
  PROC(ServerSemaphoreHasBasicDataChanged, Uncalled) \
  PROC(ServerSemaphoreUpdateBasicTag, Uncalled) \
  PROC(CreateEmptyTempFile, Uncalled) \
  PROC(AssetSetBasicData2, Uncalled) \
  PROC(AssetSetBundle, Uncalled) \
  PROC(FileSetBasicData2, Uncalled) \
  PROC(AssetSetAssetMetadata, Uncalled) \
  PROC(ServerSetBuild, Uncalled) \
  PROC(CollectionAcquire, Uncalled) \
  PROC(ProjectSetProjectMetadata, Uncalled) \
  PROC(AttributeListGetNode, Uncalled) \
  PROC(AttributeListGetNodeContainer, Uncalled) \
  PROC(GetSoap, Uncalled) \
  PROC(CanProcessCall, Uncalled) \
  PROC(IsAsyncCall, Uncalled) \
  PROC(ServerSetBroadcasting, Uncalled) \
  PROC(ServerAddAlternativeIP, Uncalled) \
  PROC(FileNew, Uncalled) \
  PROC(AssetSetClientPreviewTag, Uncalled) \
  PROC(FileUpdateVersionSearchResult, Uncalled) \
  PROC(CreateTemporaryFileEntryForAsset, Uncalled) \
  PROC(TemporaryFileEntryCopyToReplica, Uncalled) \
  PROC(SoapSetServerCancelRunning, Uncalled) \
  PROC(StatusResetStatus, Uncalled) \
  PROC(CleanupTemporaryFiles, Uncalled) \
  PROC(VisualTest, Uncalled) \
  PROC(ProjectUpdateIcons, Uncalled) \
  PROC(AssetUpdateIcons, Uncalled) \
  PROC(SessionFindCachedServerForGUID, Uncalled)
TESSARY_INTERFACE(QInternalInterface, "QSInternal", TESSARY_QINTERNAL_PROCS);

#define TESSARY_QSERVER_PROGRESS_PROCS(PROC, NAMED) \
  PROC(SetProgress, Uncalled) \
  PROC(GetProgress, Uncalled) \
  PROC(SetBarberState, Uncalled) \
  PROC(GetBarberState, Uncalled)
TESSARY_INTERFACE(QServerProgressInterface, "QSServerProgress", TESSARY_QSERVER_PROGRESS_PROCS);

#define TESSARY_QSERVER_SEMAPHORE_PROCS(PROC, NAMED) \
  PROC(SetData, Uncalled) \
  PROC(GetData, Uncalled) \
  PROC(IncrementCallCount, Uncalled) \
  PROC(GetCallCount, Uncalled) \
  PROC(Pump, Uncalled) \
  PROC(IsPending, Uncalled) \
  PROC(ThreadPump, Uncalled) \
  PROC(IsThreadComplete, Uncalled)
TESSARY_INTERFACE(QServerSemaphoreInterface, "QSServerSemaphore", TESSARY_QSERVER_SEMAPHORE_PROCS);

#define TESSARY_QSOAP_PROCS(PROC, NAMED) \
  PROC(GetGSoap, Uncalled) \
  PROC(GetHTTP, Uncalled) \
  PROC(UserCancelled, Uncalled) \
  PROC(SetUserData, Uncalled) \
  PROC(GetUserData, Uncalled) \
  PROC(JobControlIdle, Uncalled) \
  PROC(SignalUpload, Uncalled) \
  PROC(SetContentLength, Uncalled) \
  PROC(SetServerProgress, Uncalled) \
  PROC(SetProviderMethod, Uncalled) \
  PROC(GetProgressObject, Uncalled)
TESSARY_INTERFACE(QSoapInterface, "QSSoap", TESSARY_QSOAP_PROCS);
// clang-format on

}  // namespace ostrel::q
