/*
 * Answers questions about a file from its type or from the core's global session. The kind text
 * comes from a table of MIME types and extensions, then from the localized strings, and last from
 * a general phrase built around the extension. Lock and project lookups go through the session;
 * the two project lookups share one way of turning a missing project into an error status.
 */
#include "projects/CUIQAssets.h"

#include <algorithm>

#include "client/core/QClient.h"
#include "client/strings/UIStrings.h"
#include "foundation/text/SCLStringUtilities.h"
#include "projects/CUIQUtilities.h"

namespace CUIQUtilities {
namespace {

namespace q = ostrel::q;

// An empty MIME type or extension matches any.
struct KindRow {
  // Rows that name both a type and an extension must stand above the row for the type alone, or
  // they would never be reached.
  std::string_view mime_type;
  std::string_view extension;
  const LocalizedString* kind;
};

// The first row that matches counts.
constexpr KindRow kKindRows[] = {
    {"application/pdf", "vx", &ui_strings::kAssetKindVX},
    {"application/postscript", "vx", &ui_strings::kAssetKindVX},
    {"image/jpeg", "", &ui_strings::kAssetKindJPEG},
    {"image/gif", "", &ui_strings::kAssetKindGIF},
    {"application/pdf", "", &ui_strings::kAssetKindPDF},
    {"text/html", "", &ui_strings::kAssetKindHTML},
    {"text/plain", "", &ui_strings::kAssetKindTXT},
    {"application/postscript", "", &ui_strings::kAssetKindPS},
    {"image/tiff", "", &ui_strings::kAssetKindTIFF},
    {"image/epsf", "", &ui_strings::kAssetKindEPSF},
    {"text/css", "", &ui_strings::kAssetKindCSS},
    {"", "db", &ui_strings::kAssetKindSystemfile},
};

// Case is ignored, so "IMAGE/JPEG" matches the row for "image/jpeg".
bool Matches(std::string_view pattern, std::string_view text) {
  return pattern.empty() || CompareNoCase(pattern, text) == 0;
}

// PDF data with the extension "vx" stops at the first row, while the same data with "pdf" goes on
// to the plain PDF row.
std::u16string FindKind(std::string_view mime_type, std::string_view extension) {
  for (const KindRow& row : kKindRows) {
    if (Matches(row.mime_type, mime_type) && Matches(row.extension, extension)) {
      return row.kind->GetText();
    }
  }
  // With no row and no extension there is nothing to name the kind by, so the general document
  // text is used.
  if (extension.empty()) return ui_strings::kFileTypesDocument.GetText();

  // The capitals serve both as the lookup key and as the displayed text: "png" looks up
  // "generalStrings/AssetKind/PNG", and if that is empty, PNG fills the placeholder.
  std::u16string upper(SCLWString::FromUTF8(extension).View());
  std::transform(upper.begin(), upper.end(), upper.begin(), SCLUniToUpper);
  const std::u16string& kind = LookupLocalizedString(u"generalStrings/AssetKind/" + upper);
  if (!kind.empty()) return kind;
  return ReplacePlaceholders(ui_strings::kFileTypesAppDocument.GetText(), upper);
}

q::QStatus MakeLookupStatus(const q::QProject& found) {
  q::QStatus status = q::QStatus::New();
  if (!found) {
    q::QInternal::RaiseStatus(status, q::kQSeverityError, q::QString::NewString("ARM"),
                              q::kQStatusCodeNoSuchResource, q::kQStatusCodeNoSuchResource,
                              q::QString::New(), q::QString::New());
  }
  return status;
}

// An unknown URL, a failed lookup and an asset that is not a file all end in a null file, so
// callers need only one test.
q::QFile FindKnownFile(const q::QString& working_copy) {
  const q::QSession& session = q::GlobalSession();
  const q::QURL url = session.GetKnownURLForReplica(working_copy);
  if (!url) return {};
  q::QProject project;
  q::QAsset asset;
  if (!session.GetKnownProjectAssetForURL(url, project, asset, q::QFlags::New()).IsSuccess()) {
    return {};
  }
  return q::CoreObjectCast<q::QFile>(asset);
}

}  // namespace

q::QString GetAssetKindText(const q::QString& mime_type, const char* extension) {
  return q::QString::NewUniString(FindKind(mime_type.GetString(), extension ? extension : ""));
}

bool GetLockOwnerName(const ostrel::ktl::gen::FileSpecPlus<char16_t>& working_copy,
                      ostrel::ktl::gen::String<char16_t>& owner) {
  const q::QFile file = FindKnownFile(q::QString::NewUniString(working_copy.GetFullName().CStr()));
  // A lock state of 0 counts as unlocked, and so does a file that the session doesn't know.
  if (!file || file.GetLockState() == 0) return false;
  if (const q::QLockInfo lock = file.GetLockInfo()) owner = lock.GetOwnerName().GetUniString();
  return true;
}

q::QStatus FindProjectForReplicaSpec(const q::QFileSpec& working_copy, q::QProject& project) {
  // The caller's project is overwritten even when nothing is found, so it is null whenever the
  // status is an error.
  project = q::GlobalSession().FindProjectForReplicaSpec(working_copy);
  return MakeLookupStatus(project);
}

q::QStatus FindProjectForURL(const q::QURL& url, q::QProject& project) {
  project = q::GlobalSession().FindProjectForURL(url);
  return MakeLookupStatus(project);
}

}  // namespace CUIQUtilities
