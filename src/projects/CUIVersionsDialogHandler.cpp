/*
 * Runs the versions dialog: it asks the core for a file's versions, shows the newest in one list
 * and the others in a second, and carries out deleting, opening, promoting and refreshing.
 * FillList stores the project and file, and opening uses that project later. The message's flag
 * tells two kinds of call apart: a query, which only answers whether the command is available, and
 * the command itself. Deleting, opening and promoting read the selection of the earlier list
 * alone.
 */
#include "projects/CUIVersionsDialogHandler.h"

#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/core/QContainer.h"
#include "entry/LastError.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLCursor.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIVersionInfoView.h"

namespace {

namespace q = ostrel::q;

constexpr int32_t kExploreFlag = 11;
constexpr int32_t kOperationDelete = 0;
constexpr int32_t kOperationPromote = 16;

using VersionRow = std::unique_ptr<CUIVersionInfoItem>;

VersionRow MakeRow(const q::QVersion& version) {
  const q::QAsset asset = q::CoreObjectCast<q::QAsset>(version);
  // The data object travels with the row, which is how a command gets from a selected row back to
  // the core's asset.
  auto data = std::make_unique<CUIQDataObj>();
  data->SetAsset(asset);
  // The row's place and its number come from its text: a number that the core could not write
  // is written here.
  const int32_t number = version.GetVersion();
  SCLWString text(q::QString::NewInt32String(number).GetUniString());
  if (text.View().empty()) text = SCLWString(number);
  return std::make_unique<CUIVersionInfoItem>(
      text, asset.GetModificationDate(0).GetDateString().GetUniString(),
      version.GetUserDisplayName().GetUniString(), version.GetComment().GetUniString(),
      std::move(data));
}

}  // namespace

SCL_DEFINE_CLASS(CUIVersionsDialogHandler);

// The names and types stand in the order in which Read passes the members, so a change to one must
// be made to the other.
const SCLReferences<SCLWindow, CUIVersionInfoView, CUIVersionInfoView, SCLControl> kReferences(
    CUIVersionsDialogHandler::GetClassInfo(), {"window", "earlier", "current", "open"});

void CUIVersionsDialogHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, window_, earlier_list_, current_list_, open_button_);
}

void CUIVersionsDialogHandler::AfterRead() {
  Inherited::AfterRead();
  open_disabled_ = false;
  // The newest version takes part in no command: the keys would only choose its row, so Tab
  // passes it by. A click still chooses it.
  if (current_list_) current_list_->SetTakesKeyFocus(false);
}

CUIVersionInfoView* CUIVersionsDialogHandler::GetVersionList() const { return earlier_list_.get(); }

CUIVersionInfoView* CUIVersionsDialogHandler::GetCurrentVersionList() const {
  return current_list_.get();
}

SCLView* CUIVersionsDialogHandler::GetFirstFocus() const { return earlier_list_.get(); }

void CUIVersionsDialogHandler::FillList(const q::QProject& project, const q::QFile& file) {
  project_ = project;
  file_ = file;
  // The pair is stored before this check, so an empty project or file still replaces the former
  // one, while the lists keep their rows.
  if (!project_ || !file_) return;
  q::QTypedContainer<q::QVersion> versions;
  const q::QStatus status =
      project_.ExploreVersions(file_, q::QFlags::New1(kExploreFlag), versions);
  // Both lists delete their rows: the newest one's picture and asset go with it.
  if (earlier_list_) earlier_list_->DeleteAllItems();
  if (current_list_) current_list_->DeleteAllItems();
  // Checked only after both lists are emptied, so that no rows of an earlier fill remain beside
  // the error.
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError(u"", u"", status, GetWindowRef());
    return;
  }

  // Each number stands beside its row, so the sort need not parse the texts again. The sort is
  // stable: versions with equal numbers stay in the core's order.
  std::vector<std::pair<int32_t, VersionRow>> rows;
  // The count is signed, and a negative one would become huge in the cast, hence the floor of
  // zero.
  rows.reserve(static_cast<size_t>(std::max(versions.Size(), 0)));
  for (const q::QVersion& version : versions) {
    VersionRow row = MakeRow(version);
    const int32_t number = row->GetVersionNumber();
    rows.emplace_back(number, std::move(row));
  }
  // Highest number first, whatever order the core lists them in.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // From here on there is at least one row, on which front() and the subtraction rely: 0 - 1 would
  // wrap round to a huge size.
  if (rows.empty()) return;
  CUIVersionInfoView::Rows earlier;
  earlier.reserve(rows.size() - 1);
  // Versions 3, 7 and 5 are by now sorted to 7, 5 and 3, so 5 and 3 go to the earlier list and 7
  // to the current one.
  for (size_t i = 1; i < rows.size(); ++i) earlier.push_back(std::move(rows[i].second));
  if (current_list_) current_list_->AddItem(std::move(rows.front().second));
  if (earlier_list_) earlier_list_->AddItems(std::move(earlier));
}

bool CUIVersionsDialogHandler::HandleCommand(SCLControlMsg& message) {
  const bool query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandDelete:
      return DeleteVersions(query);
    case kCommandOpen:
      return OpenVersion(query);
    case kCommandPromote:
      return PromoteVersion(query);
    case kCommandRefresh:
      return Refresh(query);
    default:
      return Inherited::HandleCommand(message);
  }
}

bool CUIVersionsDialogHandler::DeleteVersions(bool query) {
  if (!earlier_list_ || earlier_list_->GetSelectedCount() == 0) return false;
  q::QTypedContainer<q::QNode> nodes;
  q::QNode first;
  for (int32_t i = 0; i < earlier_list_->GetSelectedCount(); ++i) {
    const CUIQDataObj* data = earlier_list_->GetSelectedItem(i)->GetItemData();
    const q::QNode node = data ? q::CoreObjectCast<q::QNode>(data->GetAsset()) : q::QNode();
    // A row without data, or whose asset is no node, is passed over, and the other selected rows
    // still count.
    if (!node) continue;
    nodes.Add(node);
    // The calls for several nodes are themselves made on a node, so the first usable one speaks
    // for the group.
    if (!first) first = node;
  }
  if (nodes.Size() == 0) return false;
  q::QString label = q::QString::New();
  const bool supported = first.MultiSupportsOperation(kOperationDelete, q::QNode(), nodes, label);
  if (query) return supported;
  const q::QStatus status = first.DeleteUI(nodes, GetWindowRef(), q::QFlags::New());
  if (!status.IsSuccess()) q::GlobalSession().ErrorUI(GetWindowRef(), status);
  // Done after a failure too, so that the lists follow what the core then holds.
  Refill();
  return supported;
}

// Opening and promoting work on one version, so any other number of selected rows gives an empty
// asset. The callers need no check of their own for this: their cast of it comes out empty and
// they refuse.
q::QAsset CUIVersionsDialogHandler::GetSingleSelectedAsset(bool stored) const {
  if (!earlier_list_ || earlier_list_->GetSelectedCount() != 1) return {};
  const CUIQDataObj* data = earlier_list_->GetSelectedItem(0)->GetItemData();
  if (!data) return {};
  return stored ? data->GetStoredAsset() : data->GetAsset();
}

bool CUIVersionsDialogHandler::OpenVersion(bool query) {
  const q::QAsset asset = GetSingleSelectedAsset(/*stored=*/true);
  const q::QVersion version = q::CoreObjectCast<q::QVersion>(asset);
  // Tested when the command is sent as well as when it is queried, so a version deleted in between
  // is not opened.
  if (!version || asset.GetIsDeleted()) return false;
  // Disabled, it is not only refused when asked but also left undone when sent.
  if (open_disabled_) return false;
  if (query) return true;
  q::QString path = q::QString::New();
  q::QStatus status;
  {
    // The inner block ends the watch cursor before an error dialog can come up; the status is
    // declared outside because it is read afterwards.
    const WatchCursorScope busy;
    status = project_.PreviewVersion2(version, path, q::QFlags::New());
  }
  // A copy that cannot be had is no answer: say so and let the user choose again.
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError(u"", u"", status, GetWindowRef());
    // The command counts as handled although nothing was opened, and the dialog goes on because
    // EndWithPath is not reached.
    return true;
  }
  const SCLWString text = path.GetUniString();
  // Success without a path leaves the dialog nothing to end with, so it is reported as a missing
  // resource.
  if (text.IsEmpty()) {
    CUIQUtilities::ShowErrorForCode(u"", u"", kErrorCoreStatus, q::kQStatusCodeNoSuchResource,
                                    GetWindowRef());
    return true;
  }
  EndWithPath(text);
  return true;
}

bool CUIVersionsDialogHandler::PromoteVersion(bool query) {
  const q::QNode node = q::CoreObjectCast<q::QNode>(GetSingleSelectedAsset(/*stored=*/false));
  if (!node) return false;
  q::QString label = q::QString::New();
  const bool supported = node.SupportsOperation(kOperationPromote, q::QNode(), label);
  if (query) return supported;
  const q::QStatus status = node.PromoteUI(GetWindowRef(), q::QFlags::New());
  if (!status.IsSuccess()) {
    q::GlobalSession().ErrorUI(GetWindowRef(), status);
    // After a failure the dialog stays up with its lists and selection as they were.
    return supported;
  }
  // The result of its own lets whoever ran the window tell a promotion from other endings. Without
  // a window only this step is skipped, and the lists are still filled again.
  if (window_) window_->EndModal(kResultPromote);
  Refill();
  return supported;
}
