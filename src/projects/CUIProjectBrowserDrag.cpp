// Rows dragged within the project browser: the core decides whether a drop moves or copies, and
// carries either out; the rows follow its change notices.
#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QFlags.h"
#include "client/core/QProject.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "dialogs/CUIFileDialogModule.h"
#include "foundation/containers/SCLList.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQUtilities.h"

using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QProject;
using ostrel::q::QStatus;
using ostrel::q::QString;

namespace {

platform::WindowRef DialogWindowOf(CUIFileDialogModule* module) {
  return CUIQUtilities::GetWindowRef(module ? module->GetDialogWindow() : nullptr);
}

}  // namespace

bool CUIProjectBrowserHandler::ViewDrop(SCLFinderView* view, SCLDragMessage& message,
                                        SCLFinderObject* target) {
  const QNode target_node = GetItemNode(target);
  // Both checks come before the downcast below: static_cast tests nothing at run time, so a
  // message that CanAcceptDrag turns down must not reach it.
  if (!target_node || !CanAcceptDrag(view, message)) return false;
  SCLList rows;
  CollectDraggedRows(view, static_cast<SCLDragMgrMsg&>(message), rows);
  NodeList nodes;
  for (SCLFinderObject* row : rows.Snapshot<SCLFinderObject>()) {
    // Rows without a node are left out here, so the verdict and any copy cover the remaining
    // nodes.
    if (const QNode node = GetItemNode(row)) nodes.Add(node);
  }
  const int32_t verdict = target_node.CanDrop(nodes, QFlags::New());
  if (verdict == kDropRefused) {
    ResetDragCursor();
    return false;
  }
  // A copy verdict (2) copies whether or not Option is held; a move verdict (1) copies with Option
  // down and otherwise falls through to the base class. Option cannot override a refusal (0),
  // which has returned by now.
  if (verdict == kDropCopy || (verdict == kDropMove && SCLIsOptionKeyDown())) {
    // The copy may ask questions, which want the arrow.
    ResetDragCursor();
    return CopyDroppedItems(view, message, target, nodes);
  }
  return SCLFinderViewHandler::ViewDrop(view, message, target);
}

void CUIProjectBrowserHandler::MoveObjects(SCLFinderView*, SCLFinderObject* target,
                                           SCLList& objects) {
  // The snapshot is taken before the caller's list is emptied, or there would be nothing left to
  // read. The list is emptied even when the target has no node and nothing moves.
  const std::vector<SCLFinderObject*> rows = objects.Snapshot<SCLFinderObject>();
  objects.RemoveAll();
  const QNode target_node = GetItemNode(target);
  if (!target_node) return;
  NodeList nodes;
  for (SCLFinderObject* row : rows) {
    if (const QNode node = GetItemNode(row)) nodes.Add(node);
  }
  NodeList moved;
  QStatus status = QStatus::New();
  {
    // The inner block ends the watch cursor's scope before an error is shown.
    const WatchCursorScope busy;
    status = target_node.Move(nodes, moved, QFlags::New());
  }
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError({}, {}, status, DialogWindowOf(module_));
  }
}

bool CUIProjectBrowserHandler::CopyDroppedItems(SCLFinderView* view, SCLDragMessage&,
                                                SCLFinderObject* target, const NodeList& nodes) {
  const QNode item_node = GetItemNode(target);
  const QNode target_node = item_node ? item_node.PreflightTargetNode() : QNode();
  // An empty list stops here, which keeps GetAt(0) below in range. The first node's project then
  // stands for the whole drop.
  if (!target_node || nodes.Size() == 0) return false;
  const QProject source = nodes.GetAt(0).GetProject();
  const QProject destination = target_node.GetProject();
  if (!source || !destination) return false;

  QStatus status = QStatus::New();
  NodeList conflicts;
  NodeList counterparts;
  {
    const WatchCursorScope busy;
    status = target_node.PreflightTargetConflicts(nodes, conflicts, counterparts, QFlags::New());
  }
  NodeList copying;
  // Nodes A, B and C with B in conflict leave A and C to copy. If all three conflict, the status
  // is still a success, so the call skips to the end and returns true with nothing copied.
  if (status.IsSuccess()) SubtractNodes(nodes, conflicts, copying);
  // With everything already there, there is nothing to bring up to date or to comment on.
  if (status.IsSuccess() && copying.Size() > 0) {
    NodeList copies;
    if (source == destination) {
      const WatchCursorScope busy;
      status = target_node.Copy(copying, copies, QFlags::New1(kFlagCopyWorkingCopies));
    } else {
      const bool into_workspace = !destination.IsDesktopProject();
      QString comment = QString::New();
      if (!source.IsDesktopProject()) PreflightAndSync(status, source, copying);
      // Each status is read once, so that no copy goes ahead unless its comment was asked.
      bool going = status.IsSuccess();
      // A cancelled comment returns at once, past the error report, since the status is still a
      // success and there is no failure to show.
      if (going && into_workspace && !AskVersionComment(comment)) return false;
      if (going) {
        const WatchCursorScope busy;
        going = CopyNodes(status, source, copying, target_node, copies).IsSuccess();
      }
      if (going && into_workspace) {
        const WatchCursorScope busy;
        // The status is passed by reference, so a failed upload reaches the error report below
        // rather than ObjectsMoved.
        UploadNodes(status, destination, copies, comment);
      }
    }
  }
  if (status.IsSuccess()) {
    ObjectsMoved(view, target);
    return true;
  }
  CUIQUtilities::ShowStatusError({}, {}, status, DialogWindowOf(module_));
  return false;
}
