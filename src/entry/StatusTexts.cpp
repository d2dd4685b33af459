/*
 * Builds the status words and tooltip texts for servers, projects, folders and files. An asset's
 * state is reduced to one Wording, which holds a short form for list columns and a sentence for
 * tooltips, and the mode picks between them. Who has the working copy open or linked is worked out
 * from its path alone, then appended to the status or given its own tooltip line. The tooltip
 * builders query the core and collect lines in a ToolTip, whose text they hand out once at the
 * end. Missing data mostly gives an empty text or leaves a line out.
 */
#include "entry/StatusTexts.h"

#include <optional>
#include <string_view>

#include "client/core/QClient.h"
#include "client/strings/UIStrings.h"
#include "entry/FileSizeText.h"
#include "projects/CUIQAssets.h"

namespace ostrel::ktl {
namespace {

using namespace ui_strings;

// The core's answers that the texts tell apart.
constexpr int32_t kPropertyFileVersion = 3;
constexpr int32_t kPropertyModified = 5;
constexpr int32_t kPropertyLocation = 7;
constexpr int32_t kPropertyName = 13;
constexpr int32_t kPropertyCreated = 14;
constexpr int32_t kPropertyProject = 15;
constexpr int32_t kPropertyWorkspace = 16;

// A hint that has no name here, such as 2, falls to the default case in AddProjectStatusLines and
// adds no status line.
constexpr int32_t kHintReachable = 1;
constexpr int32_t kHintUnavailable = 3;
constexpr int32_t kHintNotLoggedIn = 4;
constexpr int32_t kHintUnshared = 5;
constexpr int32_t kHintDeleted = 6;

constexpr int32_t kLockedByMe = 1;
constexpr int32_t kLockedByOther = 2;

// What GetVersionBadge answers. BadgeWording turns it into words when nobody holds a lock on the
// file.
enum VersionBadge : int32_t {
  kBadgeSynchronized = 0,
  kBadgeOutdated = 1,
  kBadgeLocalChanges = 2,
  kBadgeConflicting = 3,
  kBadgeDeleted = 4,
  kBadgeOnlyLocal = 5,
};

// What GetVersionState answers, asked only when another user has the file locked. The numbers do
// not match those of VersionBadge: 2 is a conflicting use here but local changes there, so the two
// must not be mixed.
enum VersionState : int32_t {
  kStateSynchronized = 0,
  kStateOutdated = 1,
  kStateConflictingUse = 2,
  kStateConflictingCopy = 3,
};

// The selector of the working copy, for GetExists.
constexpr int32_t kWorkingCopy = 1;

// What IsEditing and IsLinked are asked.
constexpr bool kEditingFirstOption = true;
constexpr bool kEditingSecondOption = true;
constexpr bool kEditingThirdOption = false;
constexpr bool kLinkedOption = false;

// Keeps a property that does not exist (nullopt) apart from one that exists but is empty. LineIf
// relies on this: the first gives no line, the second a label without a value.
std::optional<std::u16string> PropertyOf(const q::QNode& node, int32_t property) {
  q::QString text = q::QString::New();
  if (!node.GetPropertyString(property, text)) return std::nullopt;
  return std::u16string(text.GetUniString());
}

std::u16string TextOf(const q::QString& text) { return text.GetUniString(); }

// The path of the URL's working copy, when it has one.
std::optional<q::QString> WorkingCopyPathOf(const q::QURL& url) {
  q::QString path = q::QString::New();
  if (!url.GetReplicaPath(path, false)) return std::nullopt;
  return path;
}

// A state in the two wordings: the short one of a list column and the tooltip's sentence.
struct Wording {
  // References, not copies, so InUseByOtherWords can tell by address which text a wording uses.
  // The texts referred to must outlive the wording.
  const LocalizedString& status;
  const LocalizedString& tooltip;
};

constexpr Wording kDeleted{kAssetStatusDeleted, kAssetToolTipDeleted};
constexpr Wording kNotLoggedIn{kAssetStatusUnauthorized1, kAssetToolTipUnauthorized1};
constexpr Wording kOfflinePresent{kAssetStatusOfflinePresent, kAssetToolTipOfflinePresent};
constexpr Wording kOfflineMissing{kAssetStatusOfflineMissing, kAssetToolTipOfflinePresent};
constexpr Wording kInUseByMe{kAssetStatusInUseByMe1, kAssetToolTipInUseByMe};
// This wording and the next two share the column's word and differ only in the tooltip. Because
// they share it, a single address comparison finds all three.
constexpr Wording kSynchronizedInUseBy{kAssetStatusInUseBy, kAssetToolTipSynchronizedInUseBy};
constexpr Wording kOutdatedInUseBy{kAssetStatusInUseBy, kAssetToolTipOutdatedCopyInUseBy};
constexpr Wording kMissingInUseBy{kAssetStatusInUseBy, kAssetToolTipMissingCopyInUseBy};
constexpr Wording kConflictingUse{kAssetStatusConflictingCopies, kAssetToolTipConflictingUse};
constexpr Wording kConflictingCopyInUseBy{kAssetStatusConflictingCopies,
                                          kAssetToolTipConflictingCopyInUseBy};
constexpr Wording kSynchronized{kAssetStatusSynchronized, kAssetToolTipSynchronized};
constexpr Wording kOutdatedPresent{kAssetStatusDownloadPresent, kAssetToolTipDownloadPresent};
constexpr Wording kOutdatedMissing{kAssetStatusDownloadMissing, kAssetToolTipDownloadMissing};
constexpr Wording kLocalChanges{kAssetStatusLocalChanges, kAssetToolTipLocalChanges};
constexpr Wording kConflictingVersions{kAssetStatusConflictingCopies,
                                       kAssetToolTipConflictingVersions};
constexpr Wording kOnlyLocal{kAssetStatusNew, kAssetToolTipNew};

// Returns a reference to the localized text itself, so callers that append a name have to build a
// new string, as InUseByOtherWords does with operator+.
const std::u16string& Words(const Wording& wording, bool tooltip) {
  return (tooltip ? wording.tooltip : wording.status).GetText();
}

// The words for a file that another user has in use, which name that user.
std::u16string InUseByOtherWords(const q::QAsset& asset, const q::QFile& file, bool tooltip) {
  const q::QLockInfo lock = file.GetLockInfo();
  // The lock state and the lock's details are separate questions to the core. Without details
  // there is no name to show, so the text stays empty rather than ending in a bare "In Use by ".
  if (!lock) return {};
  const std::u16string owner = TextOf(lock.GetOwnerDisplayName());
  const Wording* wording = nullptr;
  switch (file.GetVersionState()) {
    case kStateSynchronized:
      wording = &kSynchronizedInUseBy;
      break;
    case kStateOutdated:
      // An outdated file is worded by whether a working copy exists at all: with one it is an
      // outdated copy, without one a missing copy.
      wording = asset.GetExists(kWorkingCopy) ? &kOutdatedInUseBy : &kMissingInUseBy;
      break;
    case kStateConflictingUse:
      wording = &kConflictingUse;
      break;
    case kStateConflictingCopy:
      wording = &kConflictingCopyInUseBy;
      break;
    default:
      return {};
  }
  // Every sentence names the user, but of the column's words only "In Use by ".
  const bool names_owner = tooltip || &wording->status == &kAssetStatusInUseBy;
  // The owner goes at the very end, so a translated text has to be worded to end where the name
  // follows. For a conflicting copy the column shows the bare status word, while the tooltip shows
  // its sentence and then the name.
  return names_owner ? Words(*wording, tooltip) + owner : Words(*wording, tooltip);
}

// Null for a badge without words, which FileStateWords turns into an empty text.
const Wording* BadgeWording(const q::QAsset& asset, int32_t badge) {
  switch (badge) {
    case kBadgeSynchronized:
      return &kSynchronized;
    case kBadgeOutdated:
      return asset.GetExists(kWorkingCopy) ? &kOutdatedPresent : &kOutdatedMissing;
    case kBadgeLocalChanges:
      return &kLocalChanges;
    case kBadgeConflicting:
      return &kConflictingVersions;
    case kBadgeDeleted:
      return &kDeleted;
    case kBadgeOnlyLocal:
      return &kOnlyLocal;
    default:
      return nullptr;
  }
}

// The words for a file of a Workspace project.
std::u16string FileStateWords(const q::QAsset& asset, const q::QFile& file,
                              const q::QProject& project, int32_t badge, bool tooltip) {
  // The order of the checks decides which state wins: first a project that cannot be reached, then
  // a lock, and last the version badge. A file that is both outdated and locked by this user is
  // therefore shown as in use, not as outdated.
  const int32_t hint = q::CoreObjectCast<q::QNode>(project).GetContactHint();
  const bool reachable = project.GetOnline() && hint != kHintNotLoggedIn;
  // A file that exists only locally keeps its own words even when the project cannot be reached.
  // With hint 4 and badge 5 the code goes on to the lock state and, if there is no lock, ends at
  // kOnlyLocal; with hint 4 and badge 1 it returns kNotLoggedIn here.
  if (!reachable && badge != kBadgeOnlyLocal) {
    // Asked before the working copy, so a missing login is named as the reason even when the
    // project is offline as well.
    if (hint == kHintNotLoggedIn) return Words(kNotLoggedIn, tooltip);
    return Words(asset.GetExists(kWorkingCopy) ? kOfflinePresent : kOfflineMissing, tooltip);
  }
  switch (file.GetLockState()) {
    case kLockedByMe:
      return Words(kInUseByMe, tooltip);
    case kLockedByOther:
      return InUseByOtherWords(asset, file, tooltip);
    default: {
      const Wording* wording = BadgeWording(asset, badge);
      return wording ? Words(*wording, tooltip) : std::u16string();
    }
  }
}

// "Open" when only this application has it, else the prefix and every name.
void AppendWho(std::u16string& text, const q::QTypedContainer<q::QString>& ids,
               const q::QTypedContainer<q::QString>& names, const q::QString& this_product,
               const LocalizedString& alone, const LocalizedString& prefix) {
  // The ids decide who it is and the names are only shown, so entry 0 of both containers must
  // belong to the same application. With this application and one other in the list, the prefix is
  // used and both names follow, this one's included.
  if (ids.Size() == 1 && ids.GetAt(0) == this_product) {
    text += alone.GetText();
    return;
  }
  text += prefix.GetText();
  if (ids.Size() == 1) {
    text += TextOf(names.GetAt(0));
    return;
  }
  bool first = true;
  for (const q::QString& name : names) {
    // The divider goes before each name but the first, so two names have one divider between them
    // and none at the end.
    if (!first) text += kGenDividerMinordelim.GetText();
    text += TextOf(name);
    first = false;
  }
}

// Lines of a tooltip, a label and its value each.
class ToolTip {
 public:
  // Appends the label and the value with nothing between them, so any colon or space has to be
  // part of the label's text. The value is copied at once, which lets callers pass a view of a
  // temporary.
  void Line(const LocalizedString& label, std::u16string_view value) {
    Break();
    text_ += label.GetText();
    text_ += value;
  }
  void Line(const LocalizedString& label, const LocalizedString& value) {
    Line(label, value.GetText());
  }
  // With an empty value when the property does not exist.
  void Line(const LocalizedString& label, const q::QNode& node, int32_t property) {
    // Kept in a local because the view passed on below points into it.
    const auto value = PropertyOf(node, property);
    Line(label, value ? std::u16string_view(*value) : std::u16string_view());
  }
  // Only when the property exists.
  void LineIf(const LocalizedString& label, const q::QNode& node, int32_t property) {
    if (const auto value = PropertyOf(node, property)) Line(label, *value);
  }
  void PlainLine(std::u16string_view text) {
    Break();
    text_ += text;
  }
  // A value that stands on a line of its own below its label's line.
  void Detail(std::u16string_view text) {
    // Always starts with a line feed and does not mark the tooltip as having lines, so it has to
    // follow a Line that gave the label.
    text_ += u'\n';
    text_ += kDash.GetText();
    text_ += u' ';
    text_ += text;
  }
  // Moves the text out, so it is the last call on a ToolTip. Lines added later would still start
  // with a line feed, since has_lines_ stays set.
  std::u16string Take() { return std::move(text_); }

 private:
  // Puts the separator before a line rather than after it, so three lines get two line feeds and
  // the text never ends in one.
  void Break() {
    if (has_lines_) text_ += u'\n';
    has_lines_ = true;
  }

  std::u16string text_;
  bool has_lines_ = false;
};

// Switches the core's questions to the user off, and back to as they were.
class SuppressUIScope {
 public:
  SuppressUIScope() : was_suppressed_(q::GlobalSession().SuppressUIIsEnabled()) {
    q::GlobalSession().SuppressUI(true);
  }
  ~SuppressUIScope() { q::GlobalSession().SuppressUI(was_suppressed_); }
  SuppressUIScope(const SuppressUIScope&) = delete;
  SuppressUIScope& operator=(const SuppressUIScope&) = delete;

 private:
  bool was_suppressed_;
};

void AddProjectTypeLine(ToolTip& tip, const q::QProject& project) {
  tip.Line(kToolTipLabelType, project.IsShared() ? kToolTipLabelShared : kToolTipLabelNotShared);
}

void AddProjectStatusLines(ToolTip& tip, const q::QProject& project, int32_t hint) {
  // The server's own connection is asked here, not the project's. While it is offline the hint
  // matters only for the type line: hint 1 gives the offline status and then the type, any other
  // hint the offline status alone.
  if (!project.GetServer().GetOnline()) {
    tip.Line(kToolTipLabelStatusInfo, kProjectToolTipOffline);
    if (hint == kHintReachable) AddProjectTypeLine(tip, project);
    return;
  }
  switch (hint) {
    case kHintNotLoggedIn:
      tip.Line(kToolTipLabelStatusInfo, kProjectToolTipUnauthorized);
      break;
    case kHintUnavailable:
      tip.Line(kToolTipLabelStatusInfo, kProjectToolTipUnavailable);
      break;
    case kHintUnshared:
      tip.Line(kToolTipLabelStatusInfo, kProjectToolTipUnshared);
      break;
    case kHintDeleted:
      tip.Line(kToolTipLabelStatusInfo, kProjectToolTipDeleted);
      break;
    case kHintReachable:
      AddProjectTypeLine(tip, project);
      break;
    default:
      break;
  }
}

// The first match wins, so a server that is offline is reported as such even when it is local.
// Remote is what remains when no other test holds.
const LocalizedString& ServerStatusInfo(const q::QServer& server) {
  if (!server.GetOnline()) return kServerToolTipOffline;
  if (server.IsLocal()) return kServerToolTipLocal;
  if (server.IsBroadcasting()) return kServerToolTipAdjacent;
  return kServerToolTipRemote;
}

}  // namespace

// Folders have words only when deleted, and a node that is neither folder nor file gives an empty
// text. Files of desktop projects get no state words, but in the two modes with the editing state
// they can still show who has them open.
std::u16string BuildAssetStatusText(const q::QAsset& asset, int32_t mode) {
  const bool tooltip = mode == kAssetStatusToolTip;
  if (q::CoreObjectCast<q::QFolder>(asset)) {
    return asset.GetIsDeleted() ? Words(kDeleted, tooltip) : std::u16string();
  }
  const q::QFile file = q::CoreObjectCast<q::QFile>(asset);
  if (!file) return {};
  const int32_t badge = file.GetVersionBadge();
  const q::QProject project = asset.GetProject();
  std::u16string text;
  if (!project.IsDesktopProject()) text = FileStateWords(asset, file, project, badge, tooltip);
  // The tooltip mode leaves here as well, so BuildFileToolTip adds the editing state itself, on a
  // separate line.
  if (mode != kAssetStatusWithEditingState && mode != kAssetStatusColumnWithEditingState) {
    return text;
  }
  const auto path = WorkingCopyPathOf(asset.GetURL());
  std::u16string editing;
  if (path && BuildEditingStateText(*path, editing)) {
    // A plain divider, not the localised one, as the core's columns have always shown it.
    if (!text.empty()) text += u"; ";
    text += editing;
  }
  return text;
}

// Overwrites whatever text held before. Open and linked are asked one after the other into the
// same containers, so the first answer must be written out before the second question. A file open
// only here and linked by C gives "Open", the major divider and "Linked by C".
bool BuildEditingStateText(const q::QString& path, std::u16string& text) {
  text.clear();
  const q::QSession& session = q::GlobalSession();
  // The core replaces what the containers hold on each question.
  q::QTypedContainer<q::QString> ids;
  q::QTypedContainer<q::QString> names;
  if (session.IsEditing(path, ids, names, kEditingFirstOption, kEditingSecondOption,
                        kEditingThirdOption)) {
    AppendWho(text, ids, names, session.GetProductID(), kStatusTextOpen, kStatusTextOpenIn);
  }
  if (session.IsLinked(path, ids, names, kLinkedOption)) {
    // The text was cleared at the start, so it is filled here only if the file is open somewhere.
    if (!text.empty()) text += kGenDividerMajordelim.GetText();
    AppendWho(text, ids, names, session.GetProductID(), kStatusTextLinked, kStatusTextLinkedBy);
  }
  return !text.empty();
}

std::u16string BuildAlternatesStatusText(const q::QFile& file) {
  const int32_t count = file.GetAlternatesCount();
  // Zero and negative counts alike mean that there is nothing to say.
  if (count <= 0) return {};
  std::u16string text =
      ReplacePlaceholders(kAlternatesStatusCountAlternates.GetText(), ToDecimalString(count));
  if (file.IsPreferredAlternate()) text += kAlternatesStatusPrimaryAlternate.GetText();
  return text;
}

std::u16string BuildToolTipText(const q::QNode& node) {
  if (const auto server = q::CoreObjectCast<q::QServer>(node)) return BuildServerToolTip(server);
  if (const auto project = q::CoreObjectCast<q::QProject>(node)) {
    return BuildProjectToolTip(project);
  }
  const auto asset = q::CoreObjectCast<q::QAsset>(node);
  // A folder is told by IsFolder before the file cast is tried. The null test has to come first,
  // as the node may be no asset at all.
  if (asset && asset.IsFolder()) return BuildFolderToolTip(asset);
  if (const auto file = q::CoreObjectCast<q::QFile>(node)) return BuildFileToolTip(file);
  return {};
}

std::u16string BuildServerToolTip(const q::QServer& server) {
  ToolTip tip;
  std::u16string name = TextOf(server.GetLocalNickname());
  // The nickname given on this machine goes before the server's own name.
  if (name.empty()) name = TextOf(server.GetName());
  tip.Line(kToolTipLabelName, name);
  const std::u16string location = TextOf(server.GetLocation());
  if (!location.empty()) tip.Line(kToolTipLabelLocation, location);
  tip.Line(kToolTipLabelStatusInfo, ServerStatusInfo(server));
  tip.Line(kToolTipLabelAddress, TextOf(server.GetServerURL()));
  tip.Line(kToolTipLabelServerVersion, TextOf(server.GetVersion()));
  return tip.Take();
}

std::u16string BuildProjectToolTip(const q::QProject& project) {
  // Has to stand before the first question to the core and last until the text is finished, since
  // any of the calls below might otherwise bring up a question.
  const SuppressUIScope no_questions;
  const q::QNode node = q::CoreObjectCast<q::QNode>(project);
  const int32_t hint = node.GetContactHint();
  ToolTip tip;
  tip.Line(kToolTipLabelName, node, kPropertyName);
  tip.LineIf(kToolTipLabelWorkspace, node, kPropertyWorkspace);
  AddProjectStatusLines(tip, project, hint);
  const std::u16string user_info = TextOf(project.GetUserinfo());
  if (!user_info.empty()) tip.Line(kToolTipLabelProjectInfo, user_info);
  // A mounted project whose path is not known gets no files line at all: the else belongs to
  // IsMounted, so it is not described as merely available.
  if (project.IsMounted()) {
    if (const auto path = WorkingCopyPathOf(project.GetProjectURL())) {
      tip.Line(kToolTipLabelFiles, kProjectToolTipMounted);
      tip.Detail(TextOf(*path));
    }
  } else if (project.GetOnline()) {
    tip.Line(kToolTipLabelFiles, kProjectToolTipAvailable);
  }
  return tip.Take();
}

std::u16string BuildFolderToolTip(const q::QAsset& folder) {
  const q::QNode node = q::CoreObjectCast<q::QNode>(folder);
  ToolTip tip;
  tip.Line(kToolTipLabelName, node, kPropertyName);
  tip.LineIf(kToolTipLabelCreated, node, kPropertyCreated);
  tip.LineIf(kToolTipLabelModified, node, kPropertyModified);
  tip.LineIf(kToolTipLabelLocation, node, kPropertyLocation);
  // The project and Workspace lines are left out for a desktop project, as in the file's tooltip.
  if (!node.GetProject().IsDesktopProject()) {
    tip.LineIf(kToolTipLabelProject, node, kPropertyProject);
    tip.LineIf(kToolTipLabelWorkspace, node, kPropertyWorkspace);
  }
  return tip.Take();
}

std::u16string BuildFileToolTip(const q::QFile& file) {
  const q::QNode node = q::CoreObjectCast<q::QNode>(file);
  const q::QAsset asset = q::CoreObjectCast<q::QAsset>(file);
  const q::QURL url = asset.GetURL();
  const q::QString kind = CUIQUtilities::GetAssetKindText(
      file.GetMimeType(0), url.GetFileExtension().GetString(q::kQStringFormatASCII));
  const bool desktop = asset.GetProject().IsDesktopProject();
  const std::u16string status = BuildAssetStatusText(asset, kAssetStatusToolTip);

  ToolTip tip;
  tip.Line(kToolTipLabelType, TextOf(kind));
  // The view points into a temporary that lives until the end of this statement, and Line copies
  // it before then.
  tip.Line(kToolTipLabelSize, FormatFileSizeText(file.GetSize64(0)).View());
  tip.Line(kToolTipLabelModified, node, kPropertyModified);
  tip.LineIf(kToolTipLabelLocation, node, kPropertyLocation);
  if (!desktop) {
    // Added even when the status is empty, so the label then stands alone. For a desktop project
    // the status is always empty, which is why the whole line is skipped there.
    tip.Line(kToolTipLabelStatus, status);
    tip.LineIf(kToolTipLabelProject, node, kPropertyProject);
    tip.LineIf(kToolTipLabelWorkspace, node, kPropertyWorkspace);
  }
  tip.LineIf(kToolTipLabelFileVersion, node, kPropertyFileVersion);
  if (!desktop) {
    const q::QVersion version = q::CoreObjectCast<q::QVersion>(file);
    const q::QString comment = version.GetComment();
    // Without a comment the line with the user's name is dropped too, since its label announces
    // the comment that follows below.
    if (comment && !comment.IsEmpty()) {
      tip.Line(kToolTipLabelLastVersionComment, TextOf(version.GetUserDisplayName()));
      tip.Detail(TextOf(comment));
    }
  }
  std::u16string editing;
  // Added for desktop projects too. Without a working copy path, or when nobody has the file open
  // or linked, there is no line.
  if (const auto path = WorkingCopyPathOf(url); path && BuildEditingStateText(*path, editing)) {
    tip.PlainLine(editing);
  }
  return tip.Take();
}

}  // namespace ostrel::ktl
