// The core's interfaces for Workspaces and their contents.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

// clang-format off
#define TESSARY_QSERVER_PROCS(PROC, NAMED) \
  PROC(GetOrigin, int32_t(QCServer*)) \
  PROC(GetName, QCString*(QCServer*)) \
  PROC(GetLocation, QCString*(QCServer*)) \
  PROC(GetVersion, QCString*(QCServer*)) \
  PROC(GetAdmin, Uncalled) \
  PROC(GetEmail, Uncalled) \
  PROC(GetServerURL, QCString*(QCServer*)) \
  PROC(GetAdminURL, Uncalled) \
  PROC(GetGUID, QCString*(QCServer*)) \
  PROC(SupportsFunctionality, Uncalled) \
  PROC(GetProviderName, QCString*(QCServer*)) \
  PROC(GetLocalNickname, QCString*(QCServer*)) \
  PROC(FindProjectForName, Uncalled) \
  PROC(FindProjectForID, Uncalled) \
  PROC(SetLocalNickname, Uncalled) \
  PROC(GetSession, Uncalled) \
  PROC(VerifyConnection, QCStatus*(QCServer*, QCFlags* flags)) \
  PROC(GetOnline, bool(QCServer*)) \
  PROC(IsLocal, bool(QCServer*)) \
  PROC(IsVisited, Uncalled) \
  PROC(ExploreProjects, Uncalled) \
  PROC(DeclareProject, Uncalled) \
  PROC(CreateProject, \
      QCStatus*(QCServer*, QCString* name, QCString* user_info, QCFlags* flags, \
          QCProject** project)) \
  PROC(DeleteProject, QCStatus*(QCServer*, QCProject* project, QCFlags* flags)) \
  PROC(RenameProject, QCStatus*(QCServer*, QCProject* project, QCString* name, QCFlags* flags)) \
  PROC(CopyProject, Uncalled) \
  PROC(ShareProject, QCStatus*(QCServer*, QCProject* project, QCFlags* flags)) \
  PROC(UnShareProject, QCStatus*(QCServer*, QCProject* project, QCFlags* flags)) \
  PROC(RemoveCredentials, Uncalled) \
  PROC(GetBuild, Uncalled) \
  PROC(IsBroadcasting, bool(QCServer*))
TESSARY_INTERFACE(QServerInterface, "QSServer", TESSARY_QSERVER_PROCS);

#define TESSARY_QPROJECT_PROCS(PROC, NAMED) \
  PROC(GetServer, QCServer*(QCProject*)) \
  PROC(ExploreUsers, Uncalled) \
  PROC(ExploreUser, Uncalled) \
  PROC(GetCurrentUser, Uncalled) \
  PROC(ExploreLockedAssets, Uncalled) \
  PROC(ExploreDeletedAssets, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(CreateFolder, \
      QCStatus*(QCProject*, QCFolder* parent, QCString* name, QCFolder** folder, QCFlags* flags)) \
  PROC(CreateFile, Uncalled) \
  PROC(GetURL, Uncalled) \
  PROC(GetRootAsset, QCStatus*(QCProject*, QCAsset** asset, QCFlags* flags)) \
  PROC(GetSpecialFolder, Uncalled) \
  PROC(IsSpecialFolder, Uncalled) \
  PROC(GetAssetForID, QCStatus*(QCProject*, QCString* id, QCAsset** asset, QCFlags* flags)) \
  PROC(GetAssetForURL, QCStatus*(QCProject*, QCURL* url, QCAsset** asset, QCFlags* flags)) \
  PROC(RefreshAsset, Uncalled) \
  PROC(RefreshAssets, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(AsyncRefreshAsset, Uncalled) \
  PROC(AsyncRefreshAssets, Uncalled) \
  PROC(RegisterMonitor, Uncalled) \
  PROC(UnregisterMonitor, Uncalled) \
  PROC(AssetExists, QCStatus*(QCProject*, QCURL* url, bool* exists, bool* is_local)) \
  PROC(AssetExistsByID, Uncalled) \
  PROC(GetProjectURL, QCURL*(QCProject*)) \
  PROC(GetName, QCString*(QCProject*)) \
  PROC(GetUserinfo, QCString*(QCProject*)) \
  PROC(GetProjectID, Uncalled) \
  PROC(GetDefaultSiteID, Uncalled) \
  PROC(GetMountpointID, Uncalled) \
  PROC(IsShared, bool(QCProject*)) \
  PROC(IsMounted, bool(QCProject*)) \
  PROC(GetLocalNickname, Uncalled) \
  PROC(SetLocalNickname, Uncalled) \
  PROC(SetUserinfo, QCStatus*(QCProject*, QCString* user_info)) \
  PROC(ExploreChildren, Uncalled) \
  PROC(EnsureVersion, QCStatus*(QCProject*, QCFile* file, int32_t* version, QCFlags* flags)) \
  PROC(EnsureVersion2, Uncalled) \
  PROC(ExploreVersions, \
      QCStatus*(QCProject*, QCFile* file, QCFlags* flags, QCContainer* versions)) \
  PROC(RollForward, QCStatus*(QCProject*, QCVersion* version, QCString* comment, QCFlags* flags)) \
  PROC(DeleteVersions, QCStatus*(QCProject*, QCContainer* versions, QCFlags* flags)) \
  PROC(DeleteVersionHistory, Uncalled) \
  PROC(PreviewVersion, Uncalled) \
  PROC(RemoveCredentials, Uncalled) \
  PROC(ExpandFileList, Uncalled) \
  PROC(PreflightSync, Uncalled) \
  PROC(Preflight, \
      QCStatus*(QCProject*, int32_t mode, QCContainer* files, QCContainer* assets, \
          QCFlags* flags)) \
  PROC(Download, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(Upload, QCStatus*(QCProject*, QCContainer* assets, QCString* comment, QCFlags* flags)) \
  PROC(CancelCheckOut, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(CheckIn, QCStatus*(QCProject*, QCContainer* assets, QCString* comment, QCFlags* flags)) \
  PROC(CheckOut, Uncalled) \
  PROC(Lock, Uncalled) \
  PROC(AsyncLock, Uncalled) \
  PROC(Unlock, Uncalled) \
  PROC(AsyncUnlock, Uncalled) \
  PROC(ReleaseAnyLock, Uncalled) \
  PROC(CopyAssets, Uncalled) \
  PROC(DuplicateAsset, Uncalled) \
  PROC(MoveAssets, Uncalled) \
  PROC(RenameAsset, \
      QCStatus*(QCProject*, QCAsset* asset, QCString* name, QCAsset** renamed, QCFlags* flags)) \
  PROC(DeleteAssets, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(UnDeleteAssets, QCStatus*(QCProject*, QCContainer* assets, QCFlags* flags)) \
  PROC(RemoveReplicas, Uncalled) \
  PROC(Find, Uncalled) \
  PROC(SetThumbnail, Uncalled) \
  PROC(VerifyConnection, QCStatus*(QCProject*, QCFlags* flags)) \
  PROC(GetOnline, bool(QCProject*)) \
  PROC(GetLoginName, Uncalled) \
  PROC(GetLoginPassword, Uncalled) \
  PROC(GetAuthKey, Uncalled) \
  PROC(SearchText, \
      QCStatus*(QCProject*, QCContainer* properties, QCContainer* scope, QCString* text, \
          bool in_comments, QCContainer* results, QCFlags* flags)) \
  PROC(SearchProperty, Uncalled) \
  PROC(MakeAlternates, Uncalled) \
  PROC(MakeAlternateFromVersion, Uncalled) \
  PROC(RemoveAlternates, QCStatus*(QCProject*, QCContainer* files)) \
  PROC(ExploreAlternates, \
      QCStatus*(QCProject*, QCFile* file, QCFlags* flags, QCContainer* alternates)) \
  PROC(SetPreferredAlternate, QCStatus*(QCProject*, QCFile* file)) \
  PROC(GetPreferredAlternate, QCStatus*(QCProject*, QCFile* file, QCFile** preferred)) \
  PROC(CreateCollection, Uncalled) \
  PROC(AddMembers, Uncalled) \
  PROC(RemoveMembers, Uncalled) \
  PROC(SetAssetMetadata, Uncalled) \
  PROC(AddAssetMetadata, Uncalled) \
  PROC(RemoveAssetMetadata, Uncalled) \
  PROC(SetXMP, Uncalled) \
  PROC(PreflightSetXMP, Uncalled) \
  PROC(RemoveWorkingStore, Uncalled) \
  PROC(IsDesktopProject, bool(QCProject*)) \
  PROC(DownloadTemporaryVersion, Uncalled) \
  PROC(AsyncExploreChildren, Uncalled) \
  PROC(AsyncDownload, Uncalled) \
  PROC(AsyncVerifyConnection, Uncalled) \
  PROC(SetProjectMetadata, Uncalled) \
  PROC(GetProjectMetadata, Uncalled) \
  PROC(MoveAssetsWithExceptions, Uncalled) \
  PROC(RenameAssetWithExceptions, Uncalled) \
  PROC(DoGenericCall, Uncalled) \
  PROC(SearchProperties, Uncalled) \
  PROC(GetSpecialNode, QCNode*(QCProject*, int32_t number)) \
  PROC(AsyncDoGenericCall, Uncalled) \
  PROC(MarkInUse, Uncalled) \
  PROC(Revert, Uncalled) \
  PROC(ExplorePreviewData, Uncalled) \
  PROC(PreviewVersion2, QCStatus*(QCProject*, QCVersion* version, QCString* path, QCFlags* flags)) \
  PROC(DeleteAssets2, \
      QCStatus*(QCProject*, QCContainer* assets, platform::WindowRef parent, QCFlags* flags)) \
  PROC(GetProjectDetails, QCStatus*(QCProject*)) \
  PROC(AsyncSetXMP, Uncalled)
TESSARY_INTERFACE(QProjectInterface, "QSProject", TESSARY_QPROJECT_PROCS);

#define TESSARY_QNODE_PROCS(PROC, NAMED) \
  PROC(IsContainer, bool(QCNode*)) \
  PROC(IsDeleted, bool(QCNode*)) \
  PROC(IsHidden, Uncalled) \
  PROC(PreflightTargetNode, QCNode*(QCNode*)) \
  PROC(IsAlias, bool(QCNode*)) \
  PROC(ResolveAlias, QCStatus*(QCNode*, QCNode** target, QCFlags* flags)) \
  PROC(GetURL, QCURL*(QCNode*)) \
  PROC(GetID, Uncalled) \
  PROC(GetPropertyString, bool(QCNode*, QCNode* context, int32_t property, QCString* text)) \
  PROC(GetPropertyIcon, bool(QCNode*, int32_t property, int32_t* icon_code)) \
  PROC(ComparePropertyValue, int32_t(QCNode*, int32_t property, QCNode* other, QCFlags* flags)) \
  PROC(ExploreNodes, QCStatus*(QCNode*, QCContainer* children, QCFlags* flags)) \
  PROC(ExploreDifferences, Uncalled) \
  PROC(CalculateDifferences, \
      QCStatus*(QCNode*, QCContainer* added, void** rows, QCContainer* old_nodes, \
          QCContainer* new_nodes)) \
  PROC(HasSubNodes, Uncalled) \
  PROC(HasSubContainerNodes, Uncalled) \
  PROC(GetProject, QCProject*(QCNode*)) \
  PROC(GetServer, QCServer*(QCNode*)) \
  PROC(GetSession, Uncalled) \
  PROC(RegisterInterest, void(QCNode*, void* listener, int32_t interest)) \
  PROC(UnregisterInterest, void(QCNode*, void* listener, int32_t interest)) \
  PROC(GetCookieCount, Uncalled) \
  PROC(GetIndexedCookie, bool(QCNode*, int32_t interest, int32_t index, void** listener)) \
  PROC(SupportsOperation, bool(QCNode*, int32_t operation, QCNode* context, QCString* label)) \
  PROC(MultiSupportsOperation, \
      bool(QCNode*, int32_t operation, QCNode* context, QCContainer* nodes, QCString* label)) \
  PROC(CanDrop, int32_t(QCNode*, QCContainer* nodes, QCFlags* flags)) \
  PROC(Rename, Uncalled) \
  PROC(Move, QCStatus*(QCNode*, QCContainer* nodes, QCContainer* moved, QCFlags* flags)) \
  PROC(Copy, QCStatus*(QCNode*, QCContainer* nodes, QCContainer* copies, QCFlags* flags)) \
  PROC(MoveUI, Uncalled) \
  PROC(CopyUI, Uncalled) \
  PROC(PropertiesUI, Uncalled) \
  PROC(CreateUI, Uncalled) \
  PROC(SyncUI, QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(RevokeUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(RemoveUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(DeleteUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(RestoreUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(EnterUI, QCStatus*(QCNode*, platform::WindowRef parent, QCFlags* flags)) \
  PROC(ExpungeUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(RevertUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(CheckOutUI, Uncalled) \
  PROC(CheckInUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(GetCanonicalParentURL, Uncalled) \
  PROC(ExploreCanonicalPathURLs, bool(QCNode*, QCContainer* urls)) \
  PROC(GetCanonicalFavorite, Uncalled) \
  PROC(GetReplicaNode, QCNode*(QCNode*)) \
  PROC(GetProjectNode, QCNode*(QCNode*)) \
  PROC(PreflightTargetConflicts, \
      QCStatus*(QCNode*, QCContainer* nodes, QCContainer* conflicts, QCContainer* counterparts, \
          QCFlags* flags)) \
  PROC(GetPropertyIconRef, bool(QCNode*, int32_t property, int32_t size, void** icon_ref)) \
  PROC(IsPending, bool(QCNode*)) \
  PROC(WaitPending, bool(QCNode*, int32_t milliseconds)) \
  PROC(PriorityInterest, void(QCNode*, QCFlags* flags)) \
  PROC(ResolveContainerAlias, \
      QCStatus*(QCNode*, QCNode** target, bool* is_container, QCFlags* flags)) \
  PROC(MarkInUseUI, \
      QCStatus*(QCNode*, QCContainer* nodes, platform::WindowRef parent, QCFlags* flags)) \
  PROC(PromoteUI, QCStatus*(QCNode*, platform::WindowRef parent, QCFlags* flags)) \
  PROC(AlternatesUI, Uncalled) \
  PROC(VersionsUI, Uncalled) \
  PROC(GetContactHint, int32_t(QCNode*)) \
  PROC(IsDataStale, Uncalled) \
  PROC(DataRelease, void(QCNode*, QCFlags* flags)) \
  PROC(GetURITypeCanonicalFavorite, QCFavorite*(QCNode*)) \
  PROC(ExploreBrowsedPathURLs, bool(QCNode*, QCContainer* urls)) \
  PROC(IsWriteable, Uncalled) \
  PROC(GetPropertyIconData, bool(QCNode*, int32_t property, int32_t size, QCImage** image))
TESSARY_INTERFACE(QNodeInterface, "QSNode", TESSARY_QNODE_PROCS);

#define TESSARY_QASSET_PROCS(PROC, NAMED) \
  PROC(GetProject, QCProject*(QCAsset*)) \
  PROC(GetURL, QCURL*(QCAsset*)) \
  PROC(GetExists, bool(QCAsset*, int32_t selector)) \
  PROC(GetCreationDate, QCDateTime*(QCAsset*, int32_t selector)) \
  PROC(GetModificationDate, QCDateTime*(QCAsset*, int32_t selector)) \
  PROC(GetThumbnail, QCImage*(QCAsset*)) \
  PROC(GetIsDeleted, bool(QCAsset*)) \
  PROC(GetIsMonitored, Uncalled) \
  PROC(GetAssetID, QCString*(QCAsset*, int32_t selector)) \
  PROC(GetXMP, Uncalled) \
  PROC(GetIsReplicaOriginal, Uncalled) \
  PROC(GetLocalTempPath, Uncalled) \
  PROC(HasLocalTempCopy, Uncalled) \
  PROC(GetAssetMetadata, Uncalled) \
  PROC(GetPreviewData, Uncalled) \
  PROC(GetMetaBitMask, Uncalled) \
  PROC(HasXMP, Uncalled) \
  PROC(IsCameraRaw, Uncalled)
TESSARY_INTERFACE(QAssetInterface, "QSAsset", TESSARY_QASSET_PROCS);

#define TESSARY_QFILE_PROCS(PROC, NAMED) \
  PROC(GetMimeType, QCString*(QCFile*, int32_t selector)) \
  PROC(GetSize, Uncalled) \
  PROC(GetSize64, uint64_t(QCFile*, int32_t selector)) \
  PROC(GetMD5, Uncalled) \
  PROC(GetETag, Uncalled) \
  PROC(GetVersionState, int32_t(QCFile*)) \
  PROC(GetVersionBadge, int32_t(QCFile*)) \
  PROC(GetSyncAction, int32_t(QCFile*)) \
  PROC(GetLockState, int32_t(QCFile*)) \
  PROC(GetLockInfo, QCLockInfo*(QCFile*)) \
  PROC(Download, Uncalled) \
  PROC(OpenInExternalApp, Uncalled) \
  PROC(IsReplicaModified, Uncalled) \
  PROC(IsReplicaXMPModified, Uncalled) \
  PROC(GetXMP, bool(QCFile*, const char** packet, int32_t* length)) \
  PROC(GetAlternatesCount, int32_t(QCFile*)) \
  PROC(IsPreferredAlternate, bool(QCFile*)) \
  PROC(IsEditing, \
      bool(QCFile*, QCContainer* product_ids, QCContainer* names, bool first_option, \
          bool second_option, bool third_option)) \
  PROC(IsLinked, Uncalled) \
  PROC(GetPreferredAlternate, Uncalled) \
  PROC(CollectVersionSearchResult, Uncalled) \
  PROC(GetVersionNumber, int32_t(QCFile*, int32_t selector)) \
  PROC(SetMimeType, Uncalled)
TESSARY_INTERFACE(QFileInterface, "QSFile", TESSARY_QFILE_PROCS);

#define TESSARY_QFOLDER_PROCS(PROC, NAMED) \
  PROC(IsSpecialFolder, Uncalled) \
  PROC(EnsureReplicaPath, QCStatus*(QCFolder*))
TESSARY_INTERFACE(QFolderInterface, "QSFolder", TESSARY_QFOLDER_PROCS);

#define TESSARY_QVERSION_PROCS(PROC, NAMED) \
  PROC(GetVersion, int32_t(QCVersion*)) \
  PROC(IsHeadVersion, Uncalled) \
  PROC(GetComment, QCString*(QCVersion*)) \
  PROC(GetUserId, Uncalled) \
  PROC(GetUserName, Uncalled) \
  PROC(GetUserDisplayName, QCString*(QCVersion*)) \
  PROC(GetDownloadedSpec, Uncalled)
TESSARY_INTERFACE(QVersionInterface, "QSVersion", TESSARY_QVERSION_PROCS);

#define TESSARY_QLOCK_INFO_PROCS(PROC, NAMED) \
  PROC(GetLockToken, Uncalled) \
  PROC(GetOwnerName, QCString*(QCLockInfo*)) \
  PROC(GetUser, Uncalled) \
  PROC(GetOwnerDisplayName, QCString*(QCLockInfo*))
TESSARY_INTERFACE(QLockInfoInterface, "QSLockInfo", TESSARY_QLOCK_INFO_PROCS);

#define TESSARY_QUSER_PROCS(PROC, NAMED) \
  PROC(GetInfo, Uncalled) \
  PROC(GetCreationDate, Uncalled) \
  PROC(GetUserID, Uncalled) \
  PROC(GetEmail, Uncalled) \
  PROC(IsEnabled, Uncalled) \
  PROC(GetDisplayname, Uncalled) \
  PROC(GetModificationDate, Uncalled) \
  PROC(GetName, Uncalled)
TESSARY_INTERFACE(QUserInterface, "QSUser", TESSARY_QUSER_PROCS);
// clang-format on

}  // namespace ostrel::q
