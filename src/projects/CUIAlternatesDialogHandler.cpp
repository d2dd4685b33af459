/*
 * Fills the list with the members of one file's group of alternates and runs the commands on the
 * selected row. FillList keeps the project and the file, asks the core for the members, turns each
 * into a row with MakeRow and moves the primary member to the front. HandleCommand sends a query
 * and a real run through the same functions, so what a query allows is tested again when the
 * command runs. A successful change of the group ends in Refill, while opening a member hands its
 * path to EndWithPath.
 */
#include "projects/CUIAlternatesDialogHandler.h"

#include <algorithm>
#include <string>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/core/QContainer.h"
#include "client/strings/UIStrings.h"
#include "client/xmp/TXMPMeta.h"
#include "entry/FileSizeText.h"
#include "entry/LastError.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLFileSpec.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLPixMap.h"
#include "projects/CUIAlternateInfoView.h"
#include "projects/CUIInfoRows.h"
#include "projects/CUIQAssets.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"

namespace {

namespace q = ostrel::q;

constexpr int32_t kExploreFlagA = 11;
constexpr int32_t kExploreFlagB = 12;
constexpr int32_t kLocationProperty = 7;
constexpr std::u16string_view kDimensionsJoiner = u" x ";

using AlternateRow = std::unique_ptr<CUIAlternateInfoItem>;

SCLWString DateText(const q::QDateTime& date) { return date.GetDateString().GetUniString(); }

// "640 x 427", either number alone, or empty.
SCLWString GetDimensionsText(const q::QFile& file) {
  const char* packet = nullptr;
  int32_t length = 0;
  // A length of zero or less must stop here, because the cast to size_t below would turn a
  // negative one into a huge size.
  if (!file.GetXMP(packet, length) || !packet || length <= 0) return {};
  std::string width;
  std::string height;
  // The XMP toolkit throws on a packet that it cannot parse. Such a member still gets its row,
  // only without dimensions. A property that is missing does not throw and leaves its string
  // empty.
  try {
    TXMPMeta<std::string> metadata;
    metadata.ParseFromBuffer(packet, static_cast<size_t>(length));
    metadata.GetProperty(kXMPSchemaEXIF, "PixelXDimension", &width);
    metadata.GetProperty(kXMPSchemaEXIF, "PixelYDimension", &height);
  } catch (const XMP_Error&) {
    return {};
  }
  SCLWString text = SCLWString::FromUTF8(width);
  // The joiner needs both numbers: 640 and 427 give "640 x 427", while 640 alone gives "640" and
  // 427 alone gives "427".
  if (!text.IsEmpty() && !height.empty()) text += kDimensionsJoiner;
  text += SCLWString::FromUTF8(height);
  return text;
}

// Builds a row even when the file is no asset: name and dates then stay empty, while size and kind
// still come from the file itself.
AlternateRow MakeRow(const q::QFile& file) {
  const q::QAsset asset = q::CoreObjectCast<q::QAsset>(file);
  const q::QURL url = asset ? asset.GetURL() : q::QURL();
  CUIAlternateInfoItem::Texts texts;
  if (asset) {
    texts.modified = DateText(asset.GetModificationDate(0));
    texts.created = DateText(asset.GetCreationDate(0));
  }
  std::string extension;
  if (url) {
    texts.name = url.GetFileName().GetUniString();
    extension = url.GetFileExtension().GetString();
  }
  texts.kind =
      CUIQUtilities::GetAssetKindText(file.GetMimeType(0), extension.c_str()).GetUniString();
  texts.size = FormatFileSizeText(file.GetSize64(0));
  // The location is a property of the node, not of the file or asset, hence the second cast. It
  // stays empty when the cast or the read fails.
  if (const q::QNode node = q::CoreObjectCast<q::QNode>(file)) {
    q::QString location = q::QString::New();
    if (node.GetPropertyString(kLocationProperty, location)) {
      texts.location = location.GetUniString();
    }
  }
  texts.dimensions = GetDimensionsText(file);
  auto data = std::make_unique<CUIQDataObj>();
  data->SetAsset(asset);
  return std::make_unique<CUIAlternateInfoItem>(CUIInfoRows::GetThumbnail(asset), std::move(texts),
                                                std::move(data));
}

}  // namespace

SCL_DEFINE_CLASS(CUIAlternatesDialogHandler);

// The names stand in the order of the types, and Read must pass its members in that same order:
// window, list, action.
const SCLReferences<SCLWindow, CUIAlternateInfoView, SCLControl> kReferences(
    CUIAlternatesDialogHandler::GetClassInfo(), {"window", "list", "action"});

void CUIAlternatesDialogHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, window_, list_, action_control_);
}

// Until the list has this pointer, a double click in it selects the row but opens nothing.
void CUIAlternatesDialogHandler::AfterRead() {
  Inherited::AfterRead();
  if (list_) list_->SetHandler(this);
}

SCLControl* CUIAlternatesDialogHandler::GetActionControl() const { return action_control_.get(); }
CUIAlternateInfoView* CUIAlternatesDialogHandler::GetList() const { return list_.get(); }

SCLView* CUIAlternatesDialogHandler::GetFirstFocus() const { return list_.get(); }

// Changes the label only; kCommandOpen still runs OpenMember.
void CUIAlternatesDialogHandler::UseRelinkTitle() {
  if (action_control_) action_control_->SetText(ui_strings::kButtonRelink.GetText());
}

void CUIAlternatesDialogHandler::FillList(const q::QProject& project, const q::QFile& file) {
  project_ = project;
  file_ = file;
  if (!project_ || !file_) return;
  q::QTypedContainer<q::QFile> members;
  const q::QStatus status =
      project_.ExploreAlternates(file_, q::QFlags::New2(kExploreFlagA, kExploreFlagB), members);
  // Cleared before the status is tested, so that a failure leaves an empty list and not the
  // members of an earlier fill.
  if (list_) list_->DeleteAllItems();
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError(u"", u"", status, GetWindowRef());
    return;
  }
  CUIAlternateInfoView::Rows rows;
  for (const q::QFile& member : members) rows.push_back(MakeRow(member));
  // The core's order, with the primary member first.
  q::QFile primary;
  // The partition is stable: A, B, C, D with C as primary becomes C, A, B, D. ChangeGroup relies
  // on this when it takes row 0 for the primary member.
  if (project_.GetPreferredAlternate(file_, primary).IsSuccess() && primary) {
    std::stable_partition(rows.begin(), rows.end(),
                          [](const AlternateRow& row) { return row->IsPrimary(); });
  }
  if (list_) list_->AddItems(std::move(rows));
}

// The selected index is -1 when no row is selected, so the row is tested before use. A deleted
// asset counts as no selection, which turns the commands off for it.
q::QAsset CUIAlternatesDialogHandler::GetSelectedAsset() const {
  if (!list_) return {};
  const CUIAlternateInfoItem* row = list_->GetItem(list_->GetSelectedIndex());
  if (!row || !row->GetItemData()) return {};
  q::QAsset asset = row->GetItemData()->GetStoredAsset();
  if (!asset || asset.GetIsDeleted()) return {};
  return asset;
}

bool CUIAlternatesDialogHandler::HandleCommand(SCLControlMsg& message) {
  // With the flag set the sender only asks whether the command is available, and nothing may
  // change.
  const bool query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandRemove:
    case kCommandMakePrimary:
      return ChangeGroup(message.GetWhat(), query);
    case kCommandOpen:
      return OpenMember(query);
    case kCommandRefresh:
      return Refresh(query);
    default:
      return Inherited::HandleCommand(message);
  }
}

bool CUIAlternatesDialogHandler::ChangeGroup(OSType command, bool query) {
  // The first row is the primary member already, or stands for it.
  if (command == kCommandMakePrimary && list_ && list_->GetSelectedIndex() == 0) return false;
  const q::QAsset asset = GetSelectedAsset();
  if (!asset) return false;
  // Everything below changes the group, so a query must have left by here.
  if (query) return true;
  const q::QFile member = q::CoreObjectCast<q::QFile>(asset);
  q::QStatus status;
  if (command == kCommandRemove) {
    q::QTypedContainer<q::QFile> members;
    members.Add(member);
    status = project_.RemoveAlternates(members);
  } else {
    status = project_.SetPreferredAlternate(member);
  }
  ShowChangeOutcome(status);
  // The command counts as handled even if the core refused it, since the outcome has been shown.
  return true;
}

void CUIAlternatesDialogHandler::ShowChangeOutcome(const q::QStatus& status) {
  // Code 1 is the user's own cancel: nothing to show and nothing changed.
  if (status.GetStatusCode() == q::kQStatusCodeCancelled) return;
  if (!status.IsSuccess()) {
    CUIQUtilities::ShowStatusError(u"", u"", status, GetWindowRef());
    return;
  }
  Refill();
}

// A query answers true for any selected member that is not deleted; whether it has a working copy
// is found out only on the real run.
bool CUIAlternatesDialogHandler::OpenMember(bool query) {
  const q::QAsset asset = GetSelectedAsset();
  if (!asset) return false;
  if (query) return true;
  q::QString path = q::QString::New();
  const q::QURL url = asset.GetURL();
  // A member without a working copy cannot be opened here: say so and stay. The core names the
  // place of a copy that it has not made yet, so the place must also hold a file.
  const SCLWString text = url && url.GetReplicaPath(path, false) ? path.GetUniString() : u"";
  if (text.IsEmpty() || !SCLPathExists(text.ToUTF8())) {
    CUIQUtilities::ShowErrorForCode(u"", u"", kErrorCoreStatus, q::kQStatusCodeNoSuchReplica,
                                    GetWindowRef());
    return true;
  }
  EndWithPath(text);
  return true;
}
