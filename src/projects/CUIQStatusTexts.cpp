// The texts of status codes, and the list that shows them all.
#include "client/core/QInternal.h"
#include "client/core/QString.h"
#include "client/strings/UIStrings.h"
#include "projects/CUIQErrors.h"

namespace CUIQUtilities {
namespace {

namespace q = ostrel::q;

struct StatusRow {
  int32_t code;
  const LocalizedString* text;
  const char* name;  // Null for a code that the diagnostic list leaves out.
};

#define STATUS_ROW(name, text) \
  { q::k##name, &ui_strings::text, #name }
constexpr StatusRow kStatusRows[] = {
    STATUS_ROW(QStatusCodeUnauthorized, kStatusCodeUnauthorized),
    STATUS_ROW(QStatusCodePermissionDenied, kStatusCodePermissionDenied),
    STATUS_ROW(QStatusCodeNoSuchResource, kStatusCodeNoSuchResource),
    STATUS_ROW(QStatusCodeNoContent, kStatusCodeNoContent),
    STATUS_ROW(QStatusCodeNoSuchReplica, kStatusCodeNoSuchReplica),
    STATUS_ROW(QStatusCodeRedirect, kStatusCodeRedirect),
    STATUS_ROW(QStatusCodeResourceMissing, kStatusCodeResourceMissing),
    STATUS_ROW(QStatusCodeLockedElsewhere, kStatusCodeLockedElsewhere),
    STATUS_ROW(QStatusCodeLockedByOther, kStatusCodeLockedByOther),
    STATUS_ROW(QStatusCodeLockedShared, kStatusCodeLockedShared),
    STATUS_ROW(QStatusCodeLockedExclusively, kStatusCodeLockedExclusively),
    STATUS_ROW(QStatusCodeLockRevoked, kStatusCodeLockRevoked),
    STATUS_ROW(QStatusCodeWouldClobberLocked, kStatusCodeWouldClobberLocked),
    STATUS_ROW(QStatusCodeWouldClobberModified, kStatusCodeWouldClobberModified),
    STATUS_ROW(QStatusCodeWouldClobberCurrent, kStatusCodeWouldClobberCurrent),
    STATUS_ROW(QStatusCodeNoSuchParent, kStatusCodeNoSuchParent),
    STATUS_ROW(QStatusCodeCollectionAlreadyExists, kStatusCodeCollectionAlreadyExists),
    STATUS_ROW(QStatusCodeNonCollectionAlreadyExists, kStatusCodeNonCollectionAlreadyExists),
    STATUS_ROW(QStatusCodeFileAlreadyExists, kStatusCodeFileAlreadyExists),
    STATUS_ROW(QStatusCodeItemWasNotAFolder, kStatusCodeItemWasNotAFolder),
    STATUS_ROW(QStatusCodeCantCreateFolder, kStatusCodeCantCreateFolder),
    STATUS_ROW(QStatusCodeIllegalURL, kStatusCodeIllegalURL),
    STATUS_ROW(QStatusCodeIllegalMountName, kStatusCodeIllegalMountName),
    STATUS_ROW(QStatusCodeNameTooLong, kAlertNameTooLong),
    STATUS_ROW(QStatusCodeEncodingError, kStatusCodeEncodingError),
    STATUS_ROW(QStatusCodeForbidden, kStatusCodeForbidden),
    STATUS_ROW(QStatusCodeClientNameError, kStatusCodeClientNameError),
    STATUS_ROW(QStatusCodeServerBusy, kStatusCodeServerBusy),
    STATUS_ROW(QStatusCodeServerFailure, kStatusCodeServerFailure),
    STATUS_ROW(QStatusCodeDatabaseFailure, kStatusCodeDatabaseFailure),
    STATUS_ROW(QStatusCodeDiskFailure, kStatusCodeDiskFailure),
    STATUS_ROW(QStatusCodeClientOutOfDiscSpace, kUnexpectedErrorAlertProblemAccessingTheDisk),
    STATUS_ROW(QStatusCodeConfigurationError, kStatusCodeConfigurationError),
    STATUS_ROW(QStatusCodeRequestError, kStatusCodeRequestError),
    STATUS_ROW(QStatusCodeFileOpenFailure, kStatusCodeFileOpenFailure),
    STATUS_ROW(QStatusCodeCantOpenResourceFork, kStatusCodeCantOpenResourceFork),
    STATUS_ROW(QStatusCodeMemoryFailure, kStatusCodeMemoryFailure),
    STATUS_ROW(QStatusCodeNetworkFailure, kStatusCodeNetworkFailure),
    STATUS_ROW(QStatusCodeCantFindMountPointFolder, kStatusCodeCantFindMountPointFolder),
    STATUS_ROW(QStatusCodeFileNotFound, kStatusCodeFileNotFound),
    STATUS_ROW(QStatusCodeFolderNotFound, kStatusCodeFolderNotFound),
    STATUS_ROW(QStatusCodeNoMountPointRoot, kStatusCodeNoMountPointRoot),
    STATUS_ROW(QStatusCodeCantResolveAlias, kStatusCodeCantResolveAlias),
    STATUS_ROW(QStatusCodeCantOpenOptionsFile, kStatusCodeCantOpenOptionsFile),
    STATUS_ROW(QStatusCodeCantCreateAlias, kStatusCodeCantCreateAlias),
    STATUS_ROW(QStatusCodeMountPointRootMissing, kStatusCodeMountPointRootMissing),
    STATUS_ROW(QStatusCodeCantMountParent, kStatusCodeCantMountParent),
    STATUS_ROW(QStatusCodeCantMountChild, kStatusCodeCantMountChild),
    STATUS_ROW(QStatusCodeMountPointsDiffer, kStatusCodeMountPointsDiffer),
    STATUS_ROW(QStatusCodeNotInARM, kStatusCodeNotInARM),
    STATUS_ROW(QStatusCodeNoMountPoint, kStatusCodeNoMountPoint),
    STATUS_ROW(QStatusCodeBadParameterPassed, kStatusCodeBadParameterPassed),
    STATUS_ROW(QStatusCodeCantCaptureUnlessCurrent, kStatusCodeCantCaptureUnlessCurrent),
    STATUS_ROW(QStatusCodeNotDAVResource, kStatusCodeNotDAVResource),
    STATUS_ROW(QStatusCodeNonSpecific, kStatusCodeNonSpecific),
    STATUS_ROW(QErrorCodeMultiStatus, kStatusCodeMultiStatus),
    STATUS_ROW(QStatusCodeSuccess, kStatusCodeSuccess),
    STATUS_ROW(QStatusCodeCancelled, kStatusCodeCancelled),
    STATUS_ROW(QStatusCodeTessary20Needed, kStatusCodeTessary20Needed),
    STATUS_ROW(QStatusCodeTooManyCollections, kStatusCodeTooManyCollections),
    STATUS_ROW(QStatusCodeCollectionOutOfSync, kStatusCodeCollectionOutOfSync),
    STATUS_ROW(QStatusCodeCollectionNotValid, kStatusCodeCollectionNotValid),
    STATUS_ROW(QStatusCodeMetadataOutOfSync, kStatusCodeMetadataOutOfSync),
    STATUS_ROW(QStatusCodeXMPOutOfSync, kStatusCodeXMPOutOfSync),
    STATUS_ROW(QStatusCodeCantAffectOpenFile, kStatusCodeCantAffectOpenFile),
    STATUS_ROW(QStatusCodeAssetURLAndIDOutOfSync, kStatusCodeAssetURLAndIDOutOfSync),
    STATUS_ROW(QStatusCodeProjectDeleted, kStatusCodeProjectDeleted),
    STATUS_ROW(QStatusCodeProjectUnshared, kStatusCodeProjectUnshared),
    STATUS_ROW(QStatusCodeServerOutOfDiscSpace, kStatusCodeServerOutOfDiscSpace),
    STATUS_ROW(QStatusCodeServerTransactionFailed, kStatusCodeServerTransactionFailed),
    STATUS_ROW(QStatusCodeTooManyFilesInTransaction, kAlertTooManyFilesInTransaction),
    STATUS_ROW(QStatusCodeFileInUse, kStatusCodeCantAffectFileInUse1),
    STATUS_ROW(QStatusCodeFileInUseBy, kStatusCodeCantAffectFileInUse1),
    STATUS_ROW(QStatusCodeFileNew, kStatusCodeCantAffectFileNew1),
    STATUS_ROW(QStatusCodeFileOpen, kStatusCodeCantAffectOpenFile),
    STATUS_ROW(QStatusCodeFileReadOnly, kStatusCodeCantAffectFileLockedMac),
    STATUS_ROW(QStatusCodeInvalidLocktokenError, kStatusCodeLockedElsewhere),
    {q::kQStatusCodeCantAffectImperativeReplica,
     &ui_strings::kStatusCodeCantAffectImperativeReplica, nullptr},
    {q::kQStatusCodeCantDisconnectServer, &ui_strings::kStatusCodeCantDisconnectServer, nullptr},
};
#undef STATUS_ROW

struct HTTPRow {
  int32_t first_code;
  int32_t last_code;
  const LocalizedString* text;
};

constexpr HTTPRow kHTTPRows[] = {
    {401, 401, &ui_strings::kStatusCodeUnauthorized},
    {403, 403, &ui_strings::kStatusCodeForbidden},
    {404, 404, &ui_strings::kStatusCodeFileNotFound},
    {410, 410, &ui_strings::kStatusCodeFileNotFound},
    {415, 415, &ui_strings::kStatusCodeIllegalURL},
    {500, 505, &ui_strings::kStatusCodeServerBusy},
};

void AddSample(q::QStatus& list, const StatusRow& row, int32_t severity) {
  q::QStatus sample = q::QInternal::StatusNew(
      severity, q::QString::NewString("Tessary"), row.code, q::kQStatusCodeNonSpecific,
      q::QString::NewString("Multi Status Test"), q::QString::NewString("Test"));
  q::QInternal::StatusAttachObject(sample, q::QString::NewString(row.name));
  q::QInternal::StatusAddSubStatus(list, sample);
}

}  // namespace

SCLWString GetStatusCodeText(int32_t code) {
  for (const StatusRow& row : kStatusRows) {
    if (row.code == code) return row.text->GetText();
  }
  return {};
}

SCLWString GetHTTPStatusText(int32_t code) {
  for (const HTTPRow& row : kHTTPRows) {
    if (row.first_code <= code && code <= row.last_code) return row.text->GetText();
  }
  return {};
}

void ShowMultiStatusTest(const SCLWString& title, const SCLWString& message) {
  q::QStatus list = q::QStatus::New();
  for (const StatusRow& row : kStatusRows) {
    if (row.name) AddSample(list, row, q::kQSeverityError);
  }
  AddSample(list, kStatusRows[0], q::kQSeverityWarning);
  AddSample(list, kStatusRows[0], q::kQSeverityNote);
  ShowMultiStatusDialog(title, message, list, nullptr);
}

}  // namespace CUIQUtilities
