// The interfaces of the replica manager. Its objects are counted like the core's: a new one has no
// reference until the client adds one, and each Delete procedure gives one back.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::arm {

// clang-format off
#define TESSARY_ARM_PROCS(PROC, NAMED) \
  NAMED(NewARM, "NewARMProc", Uncalled) \
  NAMED(NewARM2, "NewARM2Proc", Uncalled) \
  NAMED(DeleteARM, "DeleteARMProc", void(ARMManager* manager)) \
  PROC(AddRef, void(ARMManager* manager)) \
  PROC(LastHTTPStatus, Uncalled) \
  PROC(SetAuthentication, Uncalled) \
  PROC(SetChallengeAuthentication, Uncalled) \
  PROC(SetProgressUpdater, Uncalled) \
  PROC(PushProgressUpdater, Uncalled) \
  PROC(PopProgressUpdater, Uncalled) \
  PROC(ReplicaPath, Uncalled) \
  PROC(ResourcePath, Uncalled) \
  PROC(ReplicaState, Uncalled) \
  PROC(LockState, Uncalled) \
  PROC(VerifyReplicaState, Uncalled) \
  PROC(DownloadReplica, Uncalled) \
  PROC(ObtainLocalLock, Uncalled) \
  PROC(CheckOutReplica, Uncalled) \
  PROC(ReleaseLocalLock, Uncalled) \
  PROC(CheckInReplica, Uncalled) \
  PROC(MakeCollection, Uncalled) \
  PROC(ReleaseAnyLock, Uncalled) \
  PROC(ReplicaPathPlus, Uncalled) \
  PROC(ResourcePathPlus, Uncalled) \
  PROC(SetDefaultAuthenticationUI, Uncalled) \
  PROC(ReplicaState2, Uncalled) \
  PROC(ResourcePathFromID, Uncalled) \
  PROC(CheckInReplica2, Uncalled) \
  PROC(GetQSession, q::QCSession*(ARMManager* manager)) \
  PROC(EnsureVersion, Uncalled) \
  PROC(ValidateResourcePath, Uncalled) \
  PROC(SetParentWindow, Uncalled) \
  PROC(IsManagedResourcePath, Uncalled) \
  PROC(IsManagedResourcePathPlus, Uncalled) \
  PROC(EnsureVersion2, Uncalled) \
  PROC(ObtainLocalLock2, Uncalled) \
  PROC(UniqueReplicaPath, Uncalled) \
  PROC(IsProjectResourcePath, Uncalled) \
  PROC(IsProjectResourcePathPlus, Uncalled) \
  PROC(GetPreferenceState, Uncalled) \
  PROC(RequestUserPreferenceSetting, Uncalled) \
  PROC(RequestEnablementException, Uncalled) \
  PROC(MakeAlternates, Uncalled) \
  PROC(Pump, Uncalled) \
  PROC(PumpUI, Uncalled) \
  PROC(LogMessage, Uncalled) \
  PROC(StartBatch, Uncalled) \
  PROC(AddToBatch, Uncalled) \
  PROC(CheckInBatch, Uncalled) \
  PROC(LastErrorUI, Uncalled)
TESSARY_INTERFACE(ARMInterface, "ARM", TESSARY_ARM_PROCS);

#define TESSARY_ARM_FILE_SPEC_PLUS_PROCS(PROC, NAMED) \
  PROC(FileSpecPlusChar, Uncalled) \
  PROC(FileSpecPlusWCharT, ARMFileSpec*(const char16_t* path)) \
  PROC(FileSpecPlusFSRef, Uncalled) \
  PROC(FileSpecPlusFSSpec, Uncalled) \
  PROC(DeleteFileSpecPlusInternal, void(ARMFileSpec* spec)) \
  NAMED(AddRef, "FileSpecPlusAddRefProc", void(ARMFileSpec* spec)) \
  PROC(GetFullName, const char16_t*(ARMFileSpec* spec)) \
  PROC(GetFullNameFSRef, Uncalled) \
  PROC(GetFullNameFileSpec, Uncalled)
TESSARY_INTERFACE(ARMFileSpecPlusInterface, "", TESSARY_ARM_FILE_SPEC_PLUS_PROCS);

#define TESSARY_ARM_REPLICA_MONITOR_PROCS(PROC, NAMED) \
  NAMED(NewARMReplicaMonitor, "NewARMReplicaMonitorProc", Uncalled) \
  NAMED(DeleteARMReplicaMonitor, "DeleteARMReplicaMonitorProc", void(ARMMonitor* monitor)) \
  PROC(AddRef, void(ARMMonitor* monitor)) \
  NAMED(pump, "ARMReplicaMonitorPumpProc", Uncalled) \
  PROC(GetTimerValue, Uncalled) \
  PROC(SetTimerValue, Uncalled) \
  PROC(ObtainLocalLock, Uncalled) \
  PROC(Stop, Uncalled) \
  PROC(GetTransaction, Uncalled) \
  PROC(GetStatus, Uncalled) \
  PROC(GetReplicaStatus, Uncalled) \
  PROC(AcknowledgeReplicaStatus, Uncalled) \
  PROC(GetResult, Uncalled) \
  PROC(GetHttpResponseCode, Uncalled) \
  PROC(GetLockDuration, Uncalled) \
  NAMED(NewARMReplicaMonitor2, "NewARMReplicaMonitor2Proc", Uncalled) \
  NAMED(NewARMReplicaMonitor3, "NewARMReplicaMonitor3Proc", Uncalled) \
  PROC(SetCollaborationIdentity, Uncalled) \
  PROC(NoteBufferDirty, Uncalled) \
  PROC(NoteApplicationAction, Uncalled) \
  PROC(NoteDocumentAction, Uncalled) \
  PROC(GetStatusText, Uncalled) \
  PROC(GetStatusIcon, Uncalled) \
  PROC(GetLinkStatusIcons, Uncalled) \
  PROC(GetOpenTimeStatus, Uncalled) \
  PROC(UseVersionedClose, Uncalled) \
  PROC(UseVersionedRevert, Uncalled) \
  PROC(IsVersionDirty, Uncalled) \
  PROC(CanSaveVersion, Uncalled) \
  PROC(IsVersioned, Uncalled) \
  PROC(HasAlternates, Uncalled) \
  PROC(IsPreferredAlternate, Uncalled) \
  PROC(GetPreferredAlternate, Uncalled) \
  PROC(IsTemporaryVersion, bool(ARMMonitor* monitor)) \
  PROC(GetReplicaPath, const char16_t*(ARMMonitor* monitor)) \
  PROC(GetAssetUrl, Uncalled) \
  PROC(GetAssetID, Uncalled) \
  PROC(GetDocumentPath, Uncalled) \
  PROC(GetRelocatedPath, Uncalled) \
  PROC(GetDocumentVersion, Uncalled) \
  PROC(GetReplicaVersion, Uncalled) \
  PROC(GetServerVersion, Uncalled) \
  PROC(GetNextVersion, Uncalled) \
  PROC(StatusUpdatesAvailable, Uncalled) \
  PROC(StatusUpdateAvailable, Uncalled) \
  PROC(AcknowledgeStatusUpdate, Uncalled) \
  PROC(NeedsUserInteraction, Uncalled) \
  PROC(CompletedUserInteraction, Uncalled) \
  PROC(ReleaseLocalLock, Uncalled) \
  PROC(GetTooltipText, Uncalled) \
  PROC(GetMenuItemText, Uncalled) \
  PROC(IsMenuItemEnabled, Uncalled) \
  PROC(SetApplicationUse, Uncalled) \
  PROC(GetApplicationUse, Uncalled)
TESSARY_INTERFACE(ARMReplicaMonitorInterface, "ARMReplicaMonitor",
                  TESSARY_ARM_REPLICA_MONITOR_PROCS);
// clang-format on

}  // namespace ostrel::arm
