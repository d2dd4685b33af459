// The core's interfaces for the documents that a host has open.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

// clang-format off
#define TESSARY_QDOCUMENT_PROCS(PROC, NAMED) \
  PROC(Lock, Uncalled) \
  PROC(Unlock, Uncalled) \
  PROC(GetLockState, Uncalled) \
  PROC(GetLockOwner, Uncalled) \
  PROC(RequestLock, Uncalled) \
  PROC(RequestUnlock, Uncalled) \
  PROC(IsNew, Uncalled) \
  PROC(LocalReplicaExists, Uncalled) \
  PROC(RefreshAssetState, Uncalled) \
  PROC(GetReplicaStatus, Uncalled) \
  PROC(SetIsEditingStatePublic, Uncalled) \
  PROC(NoteApplicationAction, Uncalled) \
  PROC(NoteDocumentAction, Uncalled) \
  PROC(Download, Uncalled) \
  PROC(DownloadRevert, Uncalled) \
  PROC(CheckIn, Uncalled) \
  PROC(EnsureVersion, Uncalled) \
  PROC(RevertVersionOnReopen, Uncalled) \
  PROC(NoteXMPMetadataChanged, Uncalled) \
  PROC(SetCookie, Uncalled) \
  PROC(GetCookie, Uncalled) \
  PROC(GetStatusText, Uncalled) \
  PROC(GetStatusIcon, Uncalled) \
  PROC(GetLinkStatusIcons, Uncalled) \
  PROC(IsDownloadNeeded, Uncalled) \
  PROC(UseVersionedClose, Uncalled) \
  PROC(UseVersionedRevert, Uncalled) \
  PROC(IsVersionDirty, Uncalled) \
  PROC(CanSaveVersion, Uncalled) \
  PROC(IsVersioned, Uncalled) \
  PROC(AddAlternate, Uncalled) \
  PROC(HasAlternates, Uncalled) \
  PROC(IsPreferredAlternate, Uncalled) \
  PROC(GetPreferredAlternate, Uncalled) \
  PROC(IsTemporaryVersion, bool(QCDocument*)) \
  PROC(GetReplicaFileSpec, QCFileSpec*(QCDocument*)) \
  PROC(GetAssetURL, QCURL*(QCDocument*)) \
  PROC(GetAssetID, Uncalled) \
  PROC(GetAssetReference, Uncalled) \
  PROC(GetETag, Uncalled) \
  PROC(GetDocumentFileSpec, Uncalled) \
  PROC(GetRelocatedFileSpec, Uncalled) \
  PROC(GetDocumentVersion, Uncalled) \
  PROC(GetReplicaVersion, Uncalled) \
  PROC(GetServerVersion, Uncalled) \
  PROC(GetNextVersion, Uncalled) \
  PROC(SetMonitoring, Uncalled) \
  PROC(GetTooltipText, Uncalled) \
  PROC(GetNextCommand, Uncalled) \
  PROC(GetPopupMenuItems, Uncalled) \
  PROC(GetMenuItemIDText, Uncalled) \
  PROC(IsCommandID, Uncalled) \
  PROC(IsCommandEnabled, Uncalled) \
  PROC(IsCommandModalUI, Uncalled) \
  PROC(IsCommandNotifyingProgress, Uncalled) \
  PROC(ExecuteCommandUI, Uncalled) \
  PROC(GetMenuItemText, Uncalled) \
  PROC(IsMenuItemEnabled, Uncalled) \
  PROC(SetIsLink, Uncalled) \
  PROC(IsLink, Uncalled) \
  PROC(NeedInteraction, Uncalled) \
  PROC(HandleInteraction, Uncalled) \
  PROC(HandleInteractionUI, Uncalled)
TESSARY_INTERFACE(QDocumentInterface, "QSDocument", TESSARY_QDOCUMENT_PROCS);

#define TESSARY_QDOCUMENT_UTILS_PROCS(PROC, NAMED) \
  NAMED(NewQDocumentUtils, "NewQDocumentUtilsProc", Uncalled) \
  PROC(CheckInBatch, Uncalled) \
  PROC(CreateDocumentForReference, Uncalled) \
  PROC(CreateDocumentForPair, Uncalled) \
  PROC(CreateDocumentForFileSpec, Uncalled) \
  PROC(UniqueReplicaPath, Uncalled) \
  PROC(HasPendingDocuments, Uncalled) \
  PROC(GetPendingDocuments, Uncalled) \
  PROC(AcknowledgePendingDocuments, Uncalled) \
  PROC(HasPendingLinks, Uncalled) \
  PROC(GetPendingLinks, Uncalled) \
  PROC(AcknowledgePendingLinks, Uncalled) \
  PROC(SetLarskTalkInstance, Uncalled) \
  PROC(TranslateDropURI, Uncalled) \
  PROC(ResetWarningDialogs, Uncalled)
TESSARY_INTERFACE(QDocumentUtilsInterface, "QSDocumentUtils", TESSARY_QDOCUMENT_UTILS_PROCS);

#define TESSARY_QASSET_REFERENCE_PROCS(PROC, NAMED) \
  PROC(NewQAssetReferenceFromString, Uncalled) \
  PROC(GetSerializedString, Uncalled)
TESSARY_INTERFACE(QAssetReferenceInterface, "QSAssetReference", TESSARY_QASSET_REFERENCE_PROCS);
// clang-format on

}  // namespace ostrel::q
