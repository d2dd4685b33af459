// The core's interfaces for reference counting and for plain values.
#pragma once

#include "tessaryui/core/interface.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

// clang-format off
#define TESSARY_QCONCRETE_PROCS(PROC, NAMED) \
  PROC(AddRef, void(QCBase* object)) \
  PROC(Release, void(QCBase* object)) \
  PROC(RefCount, Uncalled) \
  PROC(Copy, QCBase*(QCBase* object)) \
  PROC(SupportsCoreType, bool(QCBase* object, const char* core_type)) \
  PROC(GetCoreObject, QCBase*(QCBase* object, const char* core_type)) \
  PROC(GetAttributeList, Uncalled) \
  PROC(DebugDump, Uncalled)
TESSARY_INTERFACE(QConcreteInterface, "QSConcrete", TESSARY_QCONCRETE_PROCS);

#define TESSARY_QSTRING_PROCS(PROC, NAMED) \
  PROC(New, QCString*()) \
  PROC(NewString, QCString*(const char* text, int32_t format)) \
  PROC(NewInt32String, QCString*(int32_t value)) \
  PROC(NewUniString, QCString*(const char16_t* text)) \
  PROC(Assign, void(QCString*, QCString* other)) \
  PROC(AssignBase, bool(QCString*, QCBase* object)) \
  PROC(Equals, bool(QCString*, QCString* other)) \
  PROC(EqualsUniString, Uncalled) \
  PROC(SetString, void(QCString*, const char* text, int32_t format)) \
  PROC(SetUniString, void(QCString*, const char16_t* text)) \
  PROC(Append, void(QCString*, QCString* other)) \
  PROC(GetString, const char*(QCString*, int32_t format)) \
  PROC(GetUniString, const char16_t*(QCString*)) \
  PROC(ToInt32, Uncalled) \
  PROC(IsEmpty, bool(QCString*))
TESSARY_INTERFACE(QStringInterface, "QSString", TESSARY_QSTRING_PROCS);

#define TESSARY_QFLAGS_PROCS(PROC, NAMED) \
  PROC(New, QCFlags*()) \
  PROC(New1, QCFlags*(int32_t flag)) \
  PROC(New2, QCFlags*(int32_t first, int32_t second)) \
  PROC(New3, QCFlags*(int32_t first, int32_t second, int32_t third)) \
  PROC(Equals, Uncalled) \
  PROC(Assign, void(QCFlags*, QCFlags* other)) \
  PROC(Append, Uncalled) \
  PROC(AddFlag, bool(QCFlags*, int32_t flag)) \
  PROC(AddStringFlag, Uncalled) \
  PROC(AddInt32Flag, Uncalled) \
  PROC(AddDateTimeFlag, Uncalled) \
  PROC(HasFlag, Uncalled) \
  PROC(HasStringFlag, Uncalled) \
  PROC(HasInt32Flag, Uncalled) \
  PROC(HasDateTimeFlag, Uncalled) \
  PROC(DeleteFlag, Uncalled) \
  PROC(DeleteAll, Uncalled)
TESSARY_INTERFACE(QFlagsInterface, "QSFlags", TESSARY_QFLAGS_PROCS);

#define TESSARY_QCONTAINER_PROCS(PROC, NAMED) \
  PROC(New, QCContainer*()) \
  PROC(Size, int32_t(QCContainer*)) \
  PROC(Reserve, Uncalled) \
  PROC(Capacity, Uncalled) \
  PROC(Add, void(QCContainer*, QCBase* object)) \
  PROC(AddOnce, void(QCContainer*, QCBase* object)) \
  PROC(InsertAt, void(QCContainer*, int32_t index, QCBase* object)) \
  PROC(RemoveAll, void(QCContainer*)) \
  PROC(RemoveAt, void(QCContainer*, int32_t index)) \
  PROC(Remove, Uncalled) \
  PROC(GetAt, QCBase*(QCContainer*, int32_t index)) \
  PROC(IndexOf, Uncalled) \
  PROC(Equals, Uncalled) \
  PROC(Contains, bool(QCContainer*, QCBase* object))
TESSARY_INTERFACE(QContainerInterface, "QSContainer", TESSARY_QCONTAINER_PROCS);

#define TESSARY_QSTATUS_PROCS(PROC, NAMED) \
  PROC(New, QCStatus*()) \
  PROC(Assign, void(QCStatus*, QCStatus* other)) \
  PROC(GetSeverity, int32_t(QCStatus*)) \
  PROC(GetStatusGenerator, QCString*(QCStatus*)) \
  PROC(GetStatusCode, int32_t(QCStatus*)) \
  PROC(GetGeneratorCode, int32_t(QCStatus*)) \
  PROC(GetStatusText, QCString*(QCStatus*)) \
  PROC(GetMoreStatusInfo, Uncalled) \
  PROC(IsError, bool(QCStatus*)) \
  PROC(CheckStatusByGenerator, bool(QCStatus*, QCString* generator, int32_t generator_code)) \
  PROC(CheckStatus, Uncalled) \
  PROC(IsWarning, Uncalled) \
  PROC(IsSuccess, bool(QCStatus*)) \
  PROC(IsMultiStatus, bool(QCStatus*)) \
  PROC(GetMultiStatus, bool(QCStatus*, QCContainer* statuses)) \
  PROC(GetAttachedObject, QCBase*(QCStatus*)) \
  PROC(StatusCodeToLocalizedMsg, Uncalled) \
  PROC(GetStatusForObject, QCStatus*(QCStatus*, QCBase* object))
TESSARY_INTERFACE(QStatusInterface, "QSStatus", TESSARY_QSTATUS_PROCS);

#define TESSARY_QATTRIBUTE_LIST_PROCS(PROC, NAMED) \
  PROC(New, QCAttributeList*()) \
  PROC(Equals, Uncalled) \
  PROC(Assign, Uncalled) \
  PROC(Append, Uncalled) \
  PROC(SetStringValue, bool(QCAttributeList*, QCString* section, QCString* key, QCString* value)) \
  PROC(SetInt32Value, Uncalled) \
  PROC(SetDateTimeValue, Uncalled) \
  PROC(SetBuffer, Uncalled) \
  PROC(GetStringValue, Uncalled) \
  PROC(GetInt32Value, Uncalled) \
  PROC(GetDateTimeValue, Uncalled) \
  PROC(GetBuffer, Uncalled) \
  PROC(DeleteAttribute, Uncalled) \
  PROC(DeleteAll, Uncalled) \
  PROC(SetBoolValue, Uncalled) \
  PROC(GetBoolValue, Uncalled) \
  PROC(GetAttributeCount, Uncalled) \
  PROC(GetAttributeInfo, Uncalled) \
  PROC(SetNode, Uncalled) \
  PROC(SetNodeContainer, Uncalled)
TESSARY_INTERFACE(QAttributeListInterface, "QSAttributeList", TESSARY_QATTRIBUTE_LIST_PROCS);

#define TESSARY_QFILE_SPEC_PROCS(PROC, NAMED) \
  PROC(New, Uncalled) \
  PROC(NewFilePath, QCFileSpec*(QCString* path)) \
  PROC(GetFilePath, QCString*(QCFileSpec*, bool with_trailing_delimiter)) \
  PROC(Equals, Uncalled) \
  PROC(Assign, void(QCFileSpec*, QCFileSpec* other)) \
  PROC(ResolveCreatorAndFileType, Uncalled) \
  PROC(NewFromString, Uncalled) \
  PROC(GetPathString, QCString*(QCFileSpec*)) \
  PROC(GetNameString, Uncalled) \
  PROC(IsDirectory, Uncalled) \
  PROC(IsEmpty, Uncalled)
TESSARY_INTERFACE(QFileSpecInterface, "QSFileSpec", TESSARY_QFILE_SPEC_PROCS);

#define TESSARY_QURL_PROCS(PROC, NAMED) \
  PROC(NewURL, QCURL*(QCSession* session, QCString* text)) \
  PROC(GetCompleteURL, QCString*(QCURL*)) \
  PROC(GetProtocol, QCString*(QCURL*)) \
  PROC(GetHostName, Uncalled) \
  PROC(GetHost, Uncalled) \
  PROC(GetPort, Uncalled) \
  PROC(GetFullPath, QCString*(QCURL*)) \
  PROC(GetProjectName, QCString*(QCURL*)) \
  PROC(GetFileName, QCString*(QCURL*)) \
  PROC(GetFileBase, Uncalled) \
  PROC(GetFileExtension, QCString*(QCURL*)) \
  PROC(GetQuery, Uncalled) \
  PROC(GetFragment, Uncalled) \
  PROC(QuerySplitURL, Uncalled) \
  PROC(GetRelativeURLPath, Uncalled) \
  PROC(GetFilePath, bool(QCURL*, QCString* path, bool create)) \
  PROC(GetReplicaPath, bool(QCURL*, QCString* path, bool create)) \
  PROC(GetParentURL, bool(QCURL*, QCURL** parent)) \
  PROC(GetRelativeURL, Uncalled) \
  PROC(GetRelativeLinkURL, Uncalled) \
  PROC(IsFolder, bool(QCURL*)) \
  PROC(IsFile, bool(QCURL*)) \
  PROC(NewURL8, QCURL*(QCSession* session, const char* text)) \
  PROC(GetURLString, Uncalled) \
  PROC(ExploreCanonicalPathURLs, bool(QCURL*, QCContainer* urls)) \
  PROC(IsRemote, bool(QCURL*, int32_t selector))
TESSARY_INTERFACE(QURLInterface, "QSURL", TESSARY_QURL_PROCS);

#define TESSARY_QFAVORITE_PROCS(PROC, NAMED) \
  PROC(New, QCFavorite*()) \
  PROC(GetPathURLs, QCContainer*(QCFavorite*)) \
  PROC(GetFinalURL, QCURL*(QCFavorite*)) \
  PROC(AppendBreadCrumb, void(QCFavorite*, QCURL* url)) \
  PROC(PrependBreadCrumb, void(QCFavorite*, QCURL* url)) \
  PROC(Equals, bool(QCFavorite*, QCFavorite* other)) \
  PROC(GetPlaceType, int32_t(QCFavorite*)) \
  PROC(GetURIType, bool(QCFavorite*, QCString* uri_type)) \
  PROC(GetURITypeAndPathURLs, bool(QCFavorite*, QCString* uri_type, QCContainer* urls)) \
  PROC(GetURITypeAndFinalURL, bool(QCFavorite*, QCString* uri_type, QCURL** url)) \
  PROC(AppendURITypeBreadCrumb, Uncalled) \
  PROC(PrependURITypeBreadCrumb, void(QCFavorite*, QCString* uri_type, QCURL* url))
TESSARY_INTERFACE(QFavoriteInterface, "QSFavorite", TESSARY_QFAVORITE_PROCS);

#define TESSARY_QDATE_TIME_PROCS(PROC, NAMED) \
  PROC(New, Uncalled) \
  PROC(NewDateTime, Uncalled) \
  PROC(GetISO8601, Uncalled) \
  PROC(GetDateString, QCString*(QCDateTime*)) \
  PROC(GetLocalTime, Uncalled) \
  PROC(Equals, Uncalled) \
  PROC(Assign, Uncalled) \
  PROC(NewDate, Uncalled)
TESSARY_INTERFACE(QDateTimeInterface, "QSDateTime", TESSARY_QDATE_TIME_PROCS);

#define TESSARY_QIMAGE_PROCS(PROC, NAMED) \
  PROC(New, Uncalled) \
  PROC(GetSize, Uncalled) \
  PROC(GetMimeType, QCString*(QCImage*)) \
  PROC(GetData, const uint8_t*(QCImage*)) \
  PROC(GetDataLength, int32_t(QCImage*))
TESSARY_INTERFACE(QImageInterface, "QSImage", TESSARY_QIMAGE_PROCS);

#define TESSARY_QSTREAM_PROCS(PROC, NAMED) \
  PROC(Open, Uncalled) \
  PROC(Close, Uncalled) \
  PROC(WriteData, Uncalled) \
  PROC(ReadData, Uncalled) \
  PROC(GetSize, Uncalled) \
  PROC(SetSize, Uncalled) \
  PROC(CanSeek, Uncalled) \
  PROC(Seek, Uncalled) \
  PROC(Good, Uncalled) \
  PROC(GetLastStatus, Uncalled)
TESSARY_INTERFACE(QStreamInterface, "QSStream", TESSARY_QSTREAM_PROCS);

#define TESSARY_QSEARCH_PROPERTY_PROCS(PROC, NAMED) \
  PROC(NewSearchProperty, Uncalled) \
  PROC(GetProperty, Uncalled) \
  PROC(GetOperator, Uncalled) \
  PROC(GetValue, Uncalled) \
  PROC(AddCategory, Uncalled) \
  PROC(CollectCategories, Uncalled)
TESSARY_INTERFACE(QSearchPropertyInterface, "QSSearchProperty", TESSARY_QSEARCH_PROPERTY_PROCS);
// clang-format on

}  // namespace ostrel::q
