// Synchronising Workspace files with their working copies: the core says what each file needs,
// the user gives one comment for what goes up, the core moves the files in batches, and each file
// that changed on both sides is settled by the user through the collision dialog.
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
#include "entry/UIDataInternal.h"
#include "platform/system/Files.h"
#include "projects/CUIQErrors.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;
using ostrel::ktl::UIDataInternal;
using String = ostrel::ktl::gen::String<char16_t>;

// The flags with which the assets are looked up, the preflight is asked to look further, and a
// settled conflict's working copy replaces a newer version.
constexpr int32_t kFlagsLookUp[] = {1, 9};
constexpr int32_t kFlagPreflightFurther = 14;
constexpr int32_t kFlagKeepWorkingCopy = 19;
// A file that the user has checked out.
constexpr int32_t kLockedByUser = 1;
// A copy that could not be made, with the toolbox's reason.
constexpr int32_t kErrorCopy = kErrorSystemDialog;

// The assets of the URLs, each once, found with one set of its own rather than the container's
// scan of itself.
class AssetList {
 public:
  void AddOnce(const q::QAsset& asset) {
    if (added_.insert(asset.GetBaseHandle()).second) assets_.Add(asset);
  }
  const q::QContainer& Get() const { return assets_; }
  bool IsEmpty() const { return added_.empty(); }

 private:
  q::QContainer assets_;
  std::unordered_set<const void*> added_;
};

// The first failure of the conflicts, which a later conflict's comment dialog would clear. A
// transfer that the user stopped is kept only until something fails in earnest.
struct KeptFailure {
  std::optional<q::QStatus> status;
  int32_t code = kErrorNone;
  int32_t component_error = kErrorNone;

  bool IsKept() const { return code != kErrorNone; }
  void KeepStatus(const q::QStatus& failed) {
    if (failed.IsSuccess() || !MayKeep(failed.GetStatusCode())) return;
    status = failed;
    code = kErrorCoreStatus;
    component_error = failed.GetStatusCode();
  }
  void KeepCode(int32_t failed_code, int32_t failed_error) {
    if (!MayKeep(failed_error)) return;
    status.reset();
    code = failed_code;
    component_error = failed_error;
  }
  bool MayKeep(int32_t failed_error) const {
    return !IsKept() || (component_error == kErrorCancelled && failed_error != kErrorCancelled);
  }
  void Restore() const {
    if (status) {
      SetLastErrorFromStatus(*status);
    } else if (IsKept()) {
      SetLastError(code, component_error);
    }
  }
};

// The lists that the preflight's files are sorted into.
struct SyncLists {
  q::QContainer comment;
  q::QContainer download;
  q::QContainer upload;
  q::QContainer check_in;
  q::QContainer cancel;
  q::QContainer conflicts;
};

void SortFiles(const q::QContainer& files, SyncLists& lists, q::QContainer* handed_back) {
  for (const q::QFile& file : q::QTypedContainer<q::QFile>(files.GetHandle())) {
    const auto asset = q::CoreObjectCast<q::QAsset>(file);
    const int32_t action = file.GetSyncAction();
    q::QContainer product_ids;
    q::QContainer names;
    if (file.IsEditing(product_ids, names, true, true, false)) {
      if (handed_back) handed_back->Add(file);
      continue;
    }
    switch (action) {
      case q::kQSyncDownload:
        lists.download.Add(asset);
        break;
      case q::kQSyncUpload:
        lists.comment.Add(asset);
        lists.upload.Add(asset);
        break;
      case q::kQSyncCheckIn:
        lists.comment.Add(asset);
        lists.check_in.Add(asset);
        break;
      case q::kQSyncCancelCheckOut:
        lists.cancel.Add(asset);
        break;
      case q::kQSyncConflict:
        lists.conflicts.Add(asset);
        break;
      case q::kQSyncByCaller:
        if (handed_back) handed_back->Add(file);
        break;
      default:
        break;
    }
  }
}

// The whole text of a string of the core's; none when the core could not hand it over.
std::optional<std::u16string> WholeText(const String& text) {
  const std::u16string_view view = text.View();
  if (view.size() != text.Length()) return std::nullopt;
  return std::u16string(view);
}

// The working copy at `from`, copied to `to`; replaces only when the user agreed to it.
platform::OSErr CopyWorkingCopy(const std::u16string& from, const std::u16string& folder,
                                const std::u16string& name, bool replacing) {
  platform::FSRef source;
  platform::FSRef destination;
  if (const platform::OSErr error = platform::FSPathMakeRef(platform::PathFromText(from), source)) {
    return error;
  }
  if (const platform::OSErr error =
          platform::FSPathMakeRef(platform::PathFromText(folder), destination)) {
    return error;
  }
  return platform::FSCopyObject(
      source, destination, name,
      replacing ? platform::kFSFileOperationOverwrite : platform::kFSFileOperationDefaultOptions);
}

}  // namespace

// Settles one file that changed on both sides, as the user chooses; what fails is kept.
class ConflictSettler {
 public:
  ConflictSettler(AlertDataInternal& alerts, const q::QProject& project, q::QString& comment,
                  platform::WindowRef parent, int32_t count)
      : alerts_(alerts), project_(project), comment_(comment), parent_(parent), count_(count) {}

  void Settle(const q::QAsset& asset);
  bool IsStopped() const { return stopped_; }
  const KeptFailure& GetFailure() const { return failure_; }

 private:
  void KeepMine(const q::QAsset& asset, bool already);
  // Asks for the file's comment, or the one for all that remain, and hands it to the core whole.
  // False, with what went wrong kept, when the user gave none or it could not be had.
  bool AskComment(const q::QAsset& asset);
  void SaveAsNew(const q::QAsset& asset);
  void Keep(const q::QStatus& status) {
    SetLastErrorFromStatus(status);
    failure_.KeepStatus(status);
  }
  void KeepCode(int32_t code, int32_t component_error) {
    SetLastError(code, component_error);
    failure_.KeepCode(code, component_error);
  }

  AlertDataInternal& alerts_;
  const q::QProject& project_;
  q::QString& comment_;
  const platform::WindowRef parent_;
  const int32_t count_;
  int32_t choice_ = kTessaryCollisionSkip;
  bool apply_to_all_ = false;
  int32_t handled_ = 0;
  bool stopped_ = false;
  KeptFailure failure_;
};

void ConflictSettler::Settle(const q::QAsset& asset) {
  const q::QURL url = asset.GetURL();
  const bool already = apply_to_all_;
  bool settled = true;
  if (!already) {
    // A dialog that ends without asking must not leave the last file's choice to this one.
    choice_ = kTessaryCollisionSkip;
    const SCLWString url_text(std::u16string_view(url.GetCompleteURL().GetUniString()));
    settled =
        alerts_.DoFileCollisionDialog(url_text, &choice_, &apply_to_all_) == kTessaryCollisionRan;
  }
  if (settled && choice_ == kTessaryCollisionKeepMine) KeepMine(asset, already);
  if (settled && choice_ == kTessaryCollisionSaveAsNew) SaveAsNew(asset);
  ++handled_;
}

void ConflictSettler::KeepMine(const q::QAsset& asset, bool already) {
  // A comment given for all is reused by the files that follow: one that could not be had ends
  // them as a cancel does.
  if (!already && !AskComment(asset)) {
    if (apply_to_all_) stopped_ = true;
    return;
  }
  q::QContainer one;
  one.Add(asset);
  const auto file = q::CoreObjectCast<q::QFile>(asset);
  if (!file) return;
  const q::QFlags flags = q::QFlags::New1(kFlagKeepWorkingCopy);
  Keep(file.GetLockState() == kLockedByUser ? project_.CheckIn(one, comment_, flags)
                                            : project_.Upload(one, comment_, flags));
}

bool ConflictSettler::AskComment(const q::QAsset& asset) {
  // The file's own dialog, but for the first of the rest of them all when the choice is for all.
  const int32_t remaining = count_ - handled_;
  const int32_t count = remaining - 1 == 0 || !apply_to_all_ ? 1 : remaining;
  const int32_t result = AskVersionCommentFor(alerts_, asset, count, comment_);
  if (result == kTessaryCommentTaken) return true;
  // A later conflict's dialog would clear what went wrong in this one.
  if (result != kTessaryCommentCancelled) {
    failure_.KeepCode(GetLastErrorCode(), GetComponentSpecificError());
  }
  return false;
}

void ConflictSettler::SaveAsNew(const q::QAsset& asset) {
  const q::QURL url = asset.GetURL();
  UIDataInternal* made = nullptr;
  if (UIDataInternal::Create(&made, /*system_only=*/false) != UIDataInternal::kSuccess) return;
  const std::unique_ptr<UIDataInternal, void (*)(UIDataInternal*)> dialog(made,
                                                                          &UIDataInternal::Destroy);
  if (dialog->CreateSaveDialog(String(url.GetFileName().GetUniString()), nullptr) !=
      UIDataInternal::kSuccess) {
    return;
  }
  dialog->SetParentWindow(parent_);
  // The new file is saved beside the user's copy unless the user goes elsewhere.
  q::QURL parent_url;
  q::QString parent_path = q::QString::New();
  if (url.GetParentURL(parent_url) && parent_url &&
      parent_url.GetReplicaPath(parent_path, /*create=*/false)) {
    dialog->SetLocation(UIDataInternal::FileSpec(parent_path.GetUniString()));
  }
  if (dialog->ExecuteDialog() != UIDataInternal::kSuccess) return;
  UIDataInternal::FileSpec folder;
  String name;
  String comment;
  bool replacing = false;
  if (dialog->GetSaveResult(folder, name, &comment, &replacing, nullptr) !=
      UIDataInternal::kSuccess) {
    return;
  }
  // The name and the comment are read once, whole: without the name the new path would be the
  // folder's, whose files would all go up.
  const std::optional<std::u16string> leaf = WholeText(name);
  const std::optional<std::u16string> note = WholeText(comment);
  if (!leaf || leaf->empty() || !note) {
    KeepCode(kTessaryFailed, kTessaryFailed);
    return;
  }
  const std::u16string folder_path(folder.GetFullName().View());
  std::u16string new_path = folder_path;
  const char16_t delimiter = UIDataInternal::FileSpec::GetDelimiter();
  if (new_path.empty() || new_path.back() != delimiter) new_path += delimiter;
  new_path += *leaf;

  q::QString working_copy = q::QString::New();
  const std::u16string from = url.GetReplicaPath(working_copy, /*create=*/false)
                                  ? std::u16string(working_copy.GetUniString())
                                  : std::u16string();
  if (const platform::OSErr error = CopyWorkingCopy(from, folder_path, *leaf, replacing)) {
    KeepCode(kErrorCopy, error);
    return;
  }
  // Only a copy inside a project goes up; the disk is not versioned.
  if (!dialog->ResultFromManagedDialog()) return;
  const q::QURL known = q::GlobalSession().GetKnownURL(q::QString::NewUniString(new_path));
  if (!known) return;
  q::QAsset copy;
  project_.GetAssetForURL(known, copy, q::QFlags::New());
  if (!copy) return;
  q::QContainer one;
  one.Add(copy);
  const q::QString text = q::QString::NewUniString(note->c_str());
  if (!text) {
    KeepCode(kTessaryFailed, kTessaryFailed);
    return;
  }
  Keep(project_.Upload(one, text, q::QFlags::New1(kFlagKeepWorkingCopy)));
}

int32_t AlertDataInternal::SynchronizeAssets(const q::QContainer& urls, q::QContainer* handed_back,
                                             bool preflight_further) {
  ClearLastError();
  const q::QSession& session = q::GlobalSession();
  q::QProject project;
  AssetList assets;
  const auto& [first_flag, second_flag] = kFlagsLookUp;
  for (const q::QURL& url : q::QTypedContainer<q::QURL>(urls.GetHandle())) {
    if (!IsLastErrorClear()) break;
    if (!project) project = session.FindProjectForURL(url);
    q::QAsset asset;
    SetLastErrorFromStatus(
        project ? project.GetAssetForURL(url, asset, q::QFlags::New2(first_flag, second_flag))
                : q::QStatus::New());
    if (IsLastErrorClear() && asset && !asset.GetIsDeleted()) assets.AddOnce(asset);
  }

  q::QContainer files;
  if (IsLastErrorClear() && !assets.IsEmpty()) {
    q::QFlags flags = q::QFlags::New();
    if (preflight_further) flags.AddFlag(kFlagPreflightFurther);
    SetLastErrorFromStatus(project.Preflight(0, files, assets.Get(), flags));
  }

  // The work below is only for what the core has agreed to.
  if (IsLastErrorClear()) {
    SyncLists lists;
    SortFiles(files, lists, handed_back);
    // The comment is asked for what goes up: with a list that the core could not make, files would
    // go up without it.
    if (lists.comment.Size() != lists.check_in.Size() + lists.upload.Size()) {
      SetLastError(kTessaryFailed, kTessaryFailed);
    }
    q::QString comment = q::QString::New();
    // A comment that the user declined ends it quietly; one that could not be had is a failure,
    // and nothing goes either.
    if (IsLastErrorClear() && lists.comment.Size() > 0 &&
        !AskBatchVersionComment(comment, lists.comment, parent_) &&
        (IsLastErrorClear() || GetComponentSpecificError() == kErrorCancelled)) {
      return kErrorCancelled;
    }
    const q::QFlags batch_flags = q::QFlags::New();
    if (lists.check_in.Size() > 0 && IsLastErrorClear()) {
      SetLastErrorFromStatus(project.CheckIn(lists.check_in, comment, batch_flags));
    }
    if (lists.upload.Size() > 0 && IsLastErrorClear()) {
      SetLastErrorFromStatus(project.Upload(lists.upload, comment, batch_flags));
    }
    if (lists.download.Size() > 0 && IsLastErrorClear()) {
      SetLastErrorFromStatus(project.Download(lists.download, batch_flags));
    }
    if (lists.cancel.Size() > 0 && IsLastErrorClear()) {
      SetLastErrorFromStatus(project.CancelCheckOut(lists.cancel, batch_flags));
    }
    if (lists.conflicts.Size() > 0 && IsLastErrorClear()) {
      ConflictSettler settler(*this, project, comment, parent_, lists.conflicts.Size());
      for (const q::QAsset& asset : q::QTypedContainer<q::QAsset>(lists.conflicts.GetHandle())) {
        if (settler.IsStopped()) break;
        settler.Settle(asset);
      }
      settler.GetFailure().Restore();
    }
  }

  if (!IsLastErrorClear() && GetComponentSpecificError() != kErrorCancelled) {
    CUIQUtilities::ShowLastError(u"", u"", parent_);
  }
  return GetComponentSpecificError();
}
