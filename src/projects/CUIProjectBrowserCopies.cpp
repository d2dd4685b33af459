// The core's steps of a copy dropped on the project browser: what is already in place is left
// out, files are brought up to date before they leave a Workspace's project, the copies are made
// between working copies and uploaded with one comment.
#include <exception>
#include <unordered_set>

#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QFlags.h"
#include "client/core/QInternal.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/gen/String.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/AlertDataInternal.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQUtilities.h"
#include "tessaryui/tessaryui.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFile;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QStatus;
using ostrel::q::QString;

namespace {

// The failure that the browser reports itself, when the core was not asked.
QStatus NewFailure(int32_t code) {
  return ostrel::q::QInternal::StatusNew(ostrel::q::kQSeverityError, QString::NewString("CUI"),
                                         code, code, QString::New(), QString::New());
}

}  // namespace

bool CUIProjectBrowserHandler::SubtractNodes(const NodeList& nodes, const NodeList& taken_out,
                                             NodeList& rest) {
  // The core holds one object per node, so a node is the same object wherever it is listed.
  std::unordered_set<const void*> excluded;
  excluded.reserve(static_cast<size_t>(taken_out.Size()));
  for (const QNode& node : taken_out) excluded.insert(node.GetBaseHandle());
  for (const QNode& node : nodes) {
    if (!excluded.contains(node.GetBaseHandle())) rest.Add(node);
  }
  return true;
}

QStatus& CUIProjectBrowserHandler::PreflightAndSync(QStatus& status, const QProject& project,
                                                    const NodeList& nodes) {
  status = QStatus::New();
  ostrel::q::QContainer assets;
  for (const QNode& node : nodes) {
    if (const auto asset = CoreObjectCast<QAsset>(node)) assets.Add(asset);
  }
  ostrel::q::QTypedContainer<QFile> files;
  {
    const WatchCursorScope busy;
    status = project.Preflight(0, files, assets, QFlags::New1(kFlagPreflightFurther));
  }
  if (!status.IsSuccess()) return status;
  NodeList unsettled;
  for (const QFile& file : files) {
    const int32_t action = file.GetSyncAction();
    // A copy settles a download, and a file changed both here and there, first.
    if (action != ostrel::q::kQSyncDownload && action != ostrel::q::kQSyncConflict) continue;
    if (const auto node = CoreObjectCast<QNode>(file)) unsettled.Add(node);
  }
  if (unsettled.Size() == 0) return status;
  const platform::WindowRef window =
      CUIQUtilities::GetWindowRef(module_ ? module_->GetDialogWindow() : nullptr);
  status = unsettled.GetAt(0).SyncUI(unsettled, window, QFlags::New());
  return status;
}

QStatus& CUIProjectBrowserHandler::CopyNodes(QStatus& status, const QProject& source,
                                             const NodeList& nodes, const QNode& target,
                                             NodeList& copies) {
  status = QStatus::New();
  const QNode target_copy = target.GetReplicaNode();
  if (!target_copy) {
    status = NewFailure(ostrel::q::kQStatusCodeNoSuchReplica);
    return status;
  }
  bool left_out = false;
  NodeList sources;
  if (!source.IsDesktopProject()) {
    for (const QNode& node : nodes) {
      const QNode replica = node.GetReplicaNode();
      if (replica) {
        sources.Add(replica);
      } else {
        left_out = true;
      }
    }
  } else {
    sources = nodes;
  }
  status = target_copy.Copy(sources, copies, QFlags::New1(kFlagCopyWorkingCopies));
  // A file that could not come along must not pass for copied.
  if (left_out && status.IsSuccess()) status = NewFailure(ostrel::q::kQStatusCodeNoSuchReplica);
  return status;
}

QStatus& CUIProjectBrowserHandler::UploadNodes(QStatus& status, const QProject& project,
                                               const NodeList& copies, const QString& comment) {
  status = QStatus::New();
  ostrel::q::QContainer assets;
  for (const QNode& copy : copies) {
    if (const auto asset = CoreObjectCast<QAsset>(copy.GetProjectNode())) assets.Add(asset);
  }
  if (assets.Size() > 0) status = project.Upload(assets, comment, QFlags::New());
  return status;
}

bool CUIProjectBrowserHandler::AskVersionComment(QString& comment) {
  try {
    AlertDataInternal alerts(
        CUIQUtilities::GetWindowRef(module_ ? module_->GetDialogWindow() : nullptr));
    ostrel::ktl::gen::String<char16_t> text;
    if (alerts.GetBatchVersionComments(1, text) != kTessaryCommentTaken) return false;
    comment.SetUniString(text.CStr());
    // A comment that the core could not take whole would go with the copies as theirs.
    return text.View() == comment.GetUniString();
  } catch (...) {
    return false;
  }
}
