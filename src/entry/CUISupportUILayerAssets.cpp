// What the core asks before it deletes, reverts or trashes something, and the changes to projects,
// versions and assets that the layer carries out once the user agrees. The caller's status
// receives every status that the core answers on the way.
#include "client/core/QClient.h"
#include "client/gen/String.h"
#include "client/strings/UIStrings.h"
#include "entry/AlertDataInternal.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "graphics/draw/SCLCursor.h"
#include "tessaryui/tessaryui.h"

namespace ostrel::ktl {
namespace {

using namespace ui_strings;

// The core's options for its operations.
constexpr int32_t kFlagRemoveWorkingCopies = 1105;
constexpr int32_t kFlagVersionsAsTheyAre = 0;
constexpr int32_t kFlagAssetByIdentifier = 1;
constexpr int32_t kFlagCancelCheckOut = 19;

constexpr int32_t kNotLocked = 0;

constexpr int32_t kPropertyName = 13;

// Empty when the core cannot say it: no file or project is without a name.
std::u16string FileNameOf(const q::QAsset& asset) {
  return asset.GetURL().GetFileName().GetUniString();
}

// A ResourceScope with the progress callback pushed, for the operations that start core work.
class CoreWorkScope {
 public:
  explicit CoreWorkScope(platform::WindowRef parent) : resources_(parent) {}

 private:
  const ResourceScope resources_;
  const NotifyCallbackScope progress_;
};

}  // namespace

bool CUISupportUILayer::ConfirmPermanentDelete(platform::WindowRef parent) {
  return CatchAll(false, [parent] {
    const ResourceScope resources(parent);
    return ShowConfirmation(kDeletedFilesVerifyDelete.GetText());
  });
}

bool CUISupportUILayer::ConfirmRevertToLastVersion(q::QCFile* file, platform::WindowRef parent) {
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const q::QNode node = q::CoreObjectCast<q::QNode>(q::QFile(file));
    q::QString name = q::QString::New();
    if (!node.GetPropertyString(kPropertyName, name)) return false;
    return ShowConfirmation(
        ReplacePlaceholders(kAreYouSureVerifyReverToLastVersion.GetText(), name.GetUniString()));
  });
}

int32_t CUISupportUILayer::UnmountProject(q::QCProject* project, platform::WindowRef parent,
                                          q::QCFlags* flags, q::QCStatus* status) {
  constexpr int32_t kAlwaysDone = 1;
  return CatchAll(kAlwaysDone, [&] {
    const CoreWorkScope work(parent);
    // The caller's set stays as it was.
    q::QFlags options = q::QFlags::New();
    if (flags) options.Assign(q::QFlags(flags));
    options.AddFlag(kFlagRemoveWorkingCopies);
    q::QStatus(status).Assign(q::GlobalSession().UnmountProject(q::QProject(project), options));
    return kAlwaysDone;
  });
}

bool CUISupportUILayer::DeleteProject(q::QCProject* project_handle, platform::WindowRef parent,
                                      q::QCStatus* status_handle) {
  return CatchAll(false, [&] {
    const CoreWorkScope work(parent);
    const q::QProject project(project_handle);
    q::QStatus status(status_handle);
    // A deletion that cannot be undone is asked about only by the project's name.
    const std::u16string name(project.GetName().GetUniString());
    if (project && name.empty()) {
      status.Assign(NewFailure(q::kQStatusCodeNonSpecific));
      return false;
    }
    if (!ShowConfirmation(ReplacePlaceholders(kAreYouSureVerify.GetText(), name))) return false;
    const q::QServer server = project.GetServer();
    if (!project || !server) {
      status.Assign(NewFailure(q::kQStatusCodeBadParameterPassed));
      return true;
    }
    const WatchCursorScope busy;
    // Working copies that cannot be removed keep the project on the Workspace too.
    if (project.IsMounted()) {
      status.Assign(
          q::GlobalSession().UnmountProject(project, q::QFlags::New1(kFlagRemoveWorkingCopies)));
      if (!status.IsSuccess()) return true;
    }
    status.Assign(server.DeleteProject(project, q::QFlags::New()));
    return true;
  });
}

bool CUISupportUILayer::DeleteVersions(q::QCContainer* versions_handle, platform::WindowRef parent,
                                       q::QCStatus* status_handle) {
  return CatchAll(false, [&] {
    const CoreWorkScope work(parent);
    const q::QContainer versions(versions_handle);
    const int32_t count = versions.Size();
    if (count <= 0) return false;
    const q::QVersion first = q::CoreObjectCast<q::QVersion>(versions.GetAt(0));
    const q::QAsset asset = q::CoreObjectCast<q::QAsset>(first);
    const q::QProject project = asset.GetProject();
    q::QStatus status(status_handle);
    // A single version is asked about by its file's name.
    const std::u16string name = count == 1 ? FileNameOf(asset) : std::u16string();
    if (count == 1 && name.empty()) {
      status.Assign(NewFailure(q::kQStatusCodeNonSpecific));
      return false;
    }
    const std::u16string question =
        count == 1 ? ReplacePlaceholders(kVersionsDialogVerifyDelete.GetText(),
                                         ToDecimalString(first.GetVersion()), name)
                   : kVersionsDialogVerifyDeleteMultiple.GetText();
    if (!ShowConfirmation(question)) return false;
    if (!project) {
      status.Assign(NewFailure(q::kQStatusCodeBadParameterPassed));
      return false;
    }
    {
      const WatchCursorScope busy;
      status.Assign(project.DeleteVersions(versions, q::QFlags::New1(kFlagVersionsAsTheyAre)));
    }
    return status.IsSuccess();
  });
}

bool CUISupportUILayer::PromoteVersion(q::QCVersion* version_handle, platform::WindowRef parent,
                                       q::QCStatus* status_handle) {
  return CatchAll(false, [&] {
    const CoreWorkScope work(parent);
    const q::QVersion version(version_handle);
    q::QStatus status(status_handle);
    const q::QAsset asset = q::CoreObjectCast<q::QAsset>(version);
    const q::QProject project = asset.GetProject();
    const auto find_current = [&] {
      q::QAsset current;
      status.Assign(project.GetAssetForID(asset.GetAssetID(0), current,
                                          q::QFlags::New1(kFlagAssetByIdentifier)));
      return current;
    };

    const q::QFile current_file = q::CoreObjectCast<q::QFile>(find_current());
    const bool over_lock = current_file && current_file.GetLockState() != kNotLocked;
    if (over_lock &&
        !ShowConfirmation(ReplacePlaceholders(kVersionsDialogVerifyPromoteOverLocked.GetText(),
                                              ToDecimalString(version.GetVersion())))) {
      return false;
    }
    // Any answer of the comment dialog but a comment, one that could not be shown included, means
    // that the user declined.
    ostrel::ktl::gen::String<char16_t> comment;
    const q::QURL url = asset.GetURL();
    q::QString path = q::QString::New();
    if (url && path && url.GetReplicaPath(path, false)) {
      AlertDataInternal alert(parent);
      if (alert.GetVersionComments(path, comment) != kTessaryCommentTaken) return false;
    } else if (!url || !path || !project || project.IsMounted()) {
      // Only a project without working copies has none to ask the comment for: here the core
      // failed to say where it is.
      status.Assign(NewFailure(q::kQStatusCodeNoSuchReplica));
      return false;
    }
    // The comment goes with the version whole, or the version is not made.
    const std::u16string typed(comment.View());
    const q::QString text = q::QString::NewUniString(typed.c_str());
    if (typed.size() != comment.Length() || !text) {
      status.Assign(NewFailure(q::kQStatusCodeNonSpecific));
      return false;
    }
    if (over_lock) {
      const q::QAsset current = find_current();
      if (status.IsSuccess() && current) {
        q::QContainer in_use;
        in_use.Add(current);
        status.Assign(project.CancelCheckOut(in_use, q::QFlags::New1(kFlagCancelCheckOut)));
        if (!status.IsSuccess()) return false;
      }
    }
    {
      const WatchCursorScope busy;
      status.Assign(project.RollForward(version, text, q::QFlags::New1(kFlagVersionsAsTheyAre)));
    }
    return status.IsSuccess();
  });
}

bool CUISupportUILayer::ConfirmDeleteLocalFile(q::QCContainer* assets_handle,
                                               platform::WindowRef parent, q::QCStatus*) {
  return CatchAll(false, [&] {
    const ResourceScope resources(parent);
    const q::QContainer assets(assets_handle);
    const int32_t count = assets.Size();
    if (count <= 0) return false;
    // A single file is asked about by its name: without it, it is not asked about.
    const std::u16string name =
        count == 1 ? FileNameOf(q::CoreObjectCast<q::QAsset>(assets.GetAt(0))) : std::u16string();
    if (count == 1 && name.empty()) return false;
    const std::u16string question =
        count == 1 ? ReplacePlaceholders(kAreYouSureVerifyDeleteFileLocallyMac.GetText(), name)
                   : kAreYouSureVerifyDeleteMultipleFileLocallyMac.GetText();
    return ShowConfirmation(question);
  });
}

void CUISupportUILayer::DeleteOrUndeleteAssets(q::QCProject* project_handle,
                                               q::QCContainer* assets_handle,
                                               platform::WindowRef parent, int32_t undelete,
                                               q::QCFlags* flags_handle,
                                               q::QCStatus* status_handle) {
  CatchAll([&] {
    const CoreWorkScope work(parent);
    const q::QProject project(project_handle);
    const q::QContainer assets(assets_handle);
    const q::QFlags flags(flags_handle);
    const WatchCursorScope busy;
    q::QStatus(status_handle)
        .Assign(IsTrue(undelete) ? project.UnDeleteAssets(assets, flags)
                                 : project.DeleteAssets2(assets, parent, flags));
  });
}

}  // namespace ostrel::ktl
