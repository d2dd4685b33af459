// The binding library's own interfaces. NewError, GetCoreError, NewStringAtom and GetMethod answer
// a reference for the caller; other results are borrowed. An error's AddRef and Release accept
// null.
#pragma once

#include "tessaryui/core/binder.h"
#include "tessaryui/core/interface.h"

namespace QEF_T_NMT {

// clang-format off
#define TESSARY_QEF_MEMORY_PROCS(PROC, NAMED) \
  NAMED(Alloc, "QEFMemAllocProc", void*(size_t size)) \
  NAMED(Realloc, "QEFMemReallocProc", Uncalled) \
  NAMED(Free, "QEFMemFreeProc", void(void* block)) \
  NAMED(GetBlockSize, "QEFMemGetBlockSizeProc", Uncalled)
TESSARY_INTERFACE(QEFMemoryInterface, "", TESSARY_QEF_MEMORY_PROCS);

#define TESSARY_QEF_ERROR_PROCS(PROC, NAMED) \
  NAMED(NewError, "QEFNewErrorProc", \
      QEFError*(const char* message, const char* component, int32_t id, const void* info, \
          size_t info_size)) \
  NAMED(GetCoreError, "QEFGetCoreErrorProc", QEFError*(int32_t id)) \
  NAMED(AddRef, "QEFErrorAddRefProcV2", void(QEFError* error)) \
  NAMED(Release, "QEFErrorReleaseProc", void(QEFError* error)) \
  NAMED(GetErrorMessage, "QEFErrorGetMessageProc", QEFAtom*(QEFError* error)) \
  NAMED(GetComponent, "QEFErrorGetComponentProc", QEFAtom*(QEFError* error)) \
  NAMED(GetID, "QEFErrorGetIDProc", int32_t(QEFError* error)) \
  NAMED(GetErrorInfo, "QEFGetErrorInfoProc", Uncalled)
TESSARY_INTERFACE(QEFErrorInterface, "", TESSARY_QEF_ERROR_PROCS);

#define TESSARY_QEF_STRING_PROCS(PROC, NAMED) \
  NAMED(NewStringAtom, "QEFNewStringAtomProc", QEFAtom*(const char* text)) \
  NAMED(DeleteStringAtom, "QEFDeleteStringAtomProc", void(QEFAtom* atom)) \
  NAMED(GetCString, "QEFGetCStringProc", const char*(QEFAtom* atom)) \
  NAMED(AddRef, "QEFAddRefStringAtomProc", void(QEFAtom* atom))
TESSARY_INTERFACE(QEFStringInterface, "", TESSARY_QEF_STRING_PROCS);

#define TESSARY_QEF_CONTAINER_PROCS(PROC, NAMED) \
  NAMED(NewFullContainer, "QEFNewFullContainerV5Proc", Uncalled) \
  NAMED(NewContainer, "QEFNewContainerV2Proc", Uncalled) \
  NAMED(CloneContainer, "QEFCloneContainerProc", Uncalled) \
  NAMED(AddRef, "QEFAddRefContainerV2Proc", Uncalled) \
  NAMED(Release, "QEFReleaseContainerProc", Uncalled) \
  NAMED(DecrementWithoutDelete, "QEFDecrementWithoutDeleteProc", Uncalled) \
  NAMED(DeleteUnownedContainer, "QEFDeleteUnownedContainerProc", Uncalled) \
  NAMED(RegisterInterface, "QEFRegisterInterfaceV2Proc", Uncalled) \
  NAMED(RegisterInstance, "QEFRegisterInstanceV2Proc", Uncalled) \
  NAMED(GetMethod, "QEFGetMethodV3Proc", \
      QEFError*(QEFContainer* container, QEFAtom* name, QEFAtom* type_name, bool optional, \
          void** method)) \
  NAMED(GetParentMethod, "QEFGetParentMethodV2Proc", Uncalled) \
  NAMED(GetInstance, "QEFGetInstanceProc", Uncalled) \
  NAMED(NGetInstance, "QEFNGetInstanceProc", Uncalled) \
  NAMED(GetSignature, "QEFGetSignatureProc", Uncalled) \
  NAMED(DebugGetRefCountAddr, "QEFGetRefCountAddrProc", Uncalled) \
  NAMED(GetOffsetToPrimaryInstance, "QEFGetOffsetToPrimaryInstProc", int32_t())
TESSARY_INTERFACE(QEFContainerInterface, "", TESSARY_QEF_CONTAINER_PROCS);

#define TESSARY_QEF_CACHE_PROCS(PROC, NAMED) \
  NAMED(NewCacheID, "QEFCacheNewCacheIDProc", Uncalled) \
  NAMED(AddRef, "QEFCacheAddRefProc", Uncalled) \
  NAMED(Release, "QEFCacheReleaseProc", Uncalled) \
  NAMED(Attach, "QEFCacheAttachProcV2", Uncalled) \
  NAMED(Add, "QEFCacheAddProc", Uncalled) \
  NAMED(UpdateCost, "QEFCacheUpdateCostProc", Uncalled) \
  NAMED(ReturnCost, "QEFCacheReturnCostProc", Uncalled) \
  NAMED(MarkNoPurge, "QEFCacheMarkNoPurgeProcV2", Uncalled) \
  NAMED(MarkPurge, "QEFCacheMarkPurgeProc", Uncalled) \
  NAMED(GetCacheTime, "QEFCacheGetCacheTimeProc", Uncalled) \
  NAMED(CurrentCacheSize, "QEFCurrentCacheSizeProc", Uncalled) \
  NAMED(NewCachePurge, "QEFCacheNewCachePurgeProc", Uncalled) \
  NAMED(PurgeNextBlock, "QEFCachePurgeNextBlockProc", Uncalled) \
  NAMED(DeleteCachePurge, "QEFCacheDeleteCachePurgeProc", Uncalled) \
  NAMED(PurgeAllStaticCaches, "QEFCachePurgeAllStaticCachesProc", Uncalled) \
  NAMED(AddClientPurge, "QEFCacheAddRemoveClientPurgeProcV2", \
      void(QEFPurgeCallback callback, void* data)) \
  NAMED(RemoveClientPurge, "QEFCacheAddRemoveClientPurgeProcV2", \
      void(QEFPurgeCallback callback, void* data)) \
  NAMED(NewCacheSet, "QEFCacheNewCacheSetProc", Uncalled) \
  NAMED(AddRefCacheSet, "QEFCacheAddRefCacheSetProc", Uncalled) \
  NAMED(DeleteCacheSet, "QEFCacheDeleteCacheSetProc", Uncalled) \
  NAMED(SearchForID, "QEFCacheSearchForIDProc", Uncalled) \
  NAMED(RemoveID, "QEFCacheRemoveIDProc", Uncalled) \
  NAMED(RemoveIDs, "QEFCacheRemoveIDsProc", Uncalled)
TESSARY_INTERFACE(QEFCacheInterface, "", TESSARY_QEF_CACHE_PROCS);

#define TESSARY_QEF_SHARED_BUFF_PROCS(PROC, NAMED) \
  NAMED(NewBuffer, "QEFSharedBuffNewBufferV2Proc", Uncalled) \
  NAMED(DeleteUnowned, "QEFSharedBuffDelUnownedProc", Uncalled) \
  NAMED(AddRef, "QEFSharedBuffAddRefProc", Uncalled) \
  NAMED(Release, "QEFSharedBuffReleaseProc", Uncalled) \
  NAMED(GetBuffer, "QEFSharedBuffGetBufferProc", Uncalled) \
  NAMED(GetSize, "QEFSharedBuffGetSizeProc", Uncalled)
TESSARY_INTERFACE(QEFSharedBuffInterface, "", TESSARY_QEF_SHARED_BUFF_PROCS);

#define TESSARY_QEF_FILTER_PROCS(PROC, NAMED) \
  NAMED(NewNullDataSink, "QEFFilterNewNullDataSinkV2Proc", Uncalled) \
  NAMED(NewClientDataSink, "QEFFilterNewClientDataSinkV2Proc", Uncalled) \
  NAMED(NewIdentityFilter, "QEFFilterNewIdentityFilterV2Proc", Uncalled) \
  NAMED(NewClientFilter, "QEFFilterNewClientFilterV2Proc", Uncalled) \
  NAMED(NewFilterJPEG, "QEFFilterNewFilterJPEGV2Proc", Uncalled) \
  NAMED(AddRef, "QEFFilterAddRefV2Proc", Uncalled) \
  NAMED(Release, "QEFFilterReleaseProc", Uncalled) \
  NAMED(Write, "QEFFilterWriteV2Proc", Uncalled) \
  NAMED(IsFilter, "QEFFilterIsFilterProc", Uncalled) \
  NAMED(Close, "QEFFilterCloseProc", Uncalled) \
  NAMED(GetPostScriptFilter, "QEFFilterGetPostScriptFilterProc", Uncalled) \
  NAMED(SetDataSink, "QEFFilterSetDataSinkV2Proc", Uncalled) \
  NAMED(PeekTarget, "QEFFilterPeekTargetProc", Uncalled) \
  NAMED(SetImageParameters, "QEFFilterJPEGSetImageParametersProc", Uncalled) \
  NAMED(SetCompressionParameters, "QEFFilterJPEGSetCompressionParametersProc", Uncalled) \
  NAMED(GetChainState, "QEFFilterGetChainStateV2Proc", Uncalled) \
  NAMED(ResetChainState, "QEFFilterResetChainStateProc", Uncalled)
TESSARY_INTERFACE(QEFFilterInterface, "", TESSARY_QEF_FILTER_PROCS);
// clang-format on

}  // namespace QEF_T_NMT
