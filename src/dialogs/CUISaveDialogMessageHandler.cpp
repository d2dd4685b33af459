#include "dialogs/CUISaveDialogMessageHandler.h"

#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QDocument.h"
#include "client/core/QFileSpec.h"
#include "client/core/QLib.h"
#include "client/core/QNode.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/gen/CARM.h"
#include "client/strings/LocalizedString.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/AlertDataInternal.h"
#include "entry/CUISupportUILayer.h"
#include "entry/ItemNames.h"
#include "entry/LastError.h"
#include "entry/UIDataInternal.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQAssets.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"

SCL_DEFINE_CLASS(CUISaveDialogMessageHandler);

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QNode;
using ostrel::q::QString;
using ostrel::q::QURL;

namespace {

const SCLReferences<SCLControl> kReferences(CUISaveDialogMessageHandler::GetClassInfo(),
                                            {"comment"});

constexpr OSType kCommandSaveLocation = FourCC("SLOC");
constexpr char16_t kQuote = u'"';

constexpr char16_t kNoFolderAlert[] =
    u"$$$/generalStrings/Alert/NoSaveFolder=The document cannot be saved in this location. Please "
    u"choose a folder of a project or of your computer.";
constexpr char16_t kReplaceQuestion[] =
    u"$$$/generalStrings/AreYouSure/VerifyReplaceMac=An item named #{quot}${1}#{quot} already "
    u"exists in this location. Do you want to replace it with the one you are saving?";

void ShowCaution(const char16_t* text) {
  SCLAlertWindow::ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution,
                            LocalizeZString(SCLWString(text)));
}

std::u16string TextOf(const QString& text) {
  const char16_t* chars = text ? text.GetUniString() : nullptr;
  return chars ? std::u16string(chars) : std::u16string();
}

// Names that the disk takes for places rather than items, and that become no file.
bool IsReservedName(std::u16string_view name) {
  return name.empty() || name == u"." || name == u"..";
}

}  // namespace

void CUISaveDialogMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, comment_field_);
}

void CUISaveDialogMessageHandler::SetSaveResults(FileSpec* folder, String* name, String* comment,
                                                 bool* replacing) {
  save_folder_ = folder;
  save_name_ = name;
  comment_ = comment;
  replacing_ = replacing;
}

bool CUISaveDialogMessageHandler::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandCancel:
      if (CUIFileDialogModule* module = GetModule()) {
        module->EndDialog(CUIFileDialogModule::kResultCancel);
      }
      return true;
    case kCommandSaveLocation:
      if (save_name_) save_name_->Assign(std::u16string(GetTypedName().View()).c_str());
      return true;
    case kCommandNameChanged:
      TextChanged();
      return true;
    case kCommandOK:
      Confirm();
      return true;
    default:
      return Inherited::HandleCommand(message);
  }
}

void CUISaveDialogMessageHandler::LocationChanged(SCLFinderObject* item) {
  if (item) UpdateCommandStatus();
}

void CUISaveDialogMessageHandler::SelectionChanged() {
  if (CUIFileDialogModule* module = GetModule()) module->UpdateFileNameFromSelection();
  UpdateCommandStatus();
}

void CUISaveDialogMessageHandler::TextChanged() { UpdateCommandStatus(); }

void CUISaveDialogMessageHandler::UpdateCommandStatus() {
  CUIFileDialogModule* module = GetModule();
  if (!module) return;
  const int32_t count = module->GetSelectionCount();
  bool in_project = module->IsProjectLocation();
  UpdateBrowserCommands(GetBrowserView(), {});

  module->EnableLookInControl();
  CUIProjectBrowserHandler* first = module->GetPage0Handler();
  first && first->CanGoUp() ? module->EnableUpControl() : module->DisableUpControl();
  module->RestoreOKButtonTitle();
  const bool named = !GetTypedName().IsEmpty();

  if (count == 0) {
    SCLFinderView* view = GetBrowserView();
    const QNode root =
        CUIProjectBrowserHandler::GetItemNode(view ? view->GetRootObject() : nullptr);
    const QAsset target = CoreObjectCast<QAsset>(root ? root.PreflightTargetNode() : QNode());
    const QURL url = target ? target.GetURL() : QURL();
    QString path = QString::New();
    if (url && url.GetReplicaPath(path, false)) in_project = true;
    named&& in_project ? module->EnableOKButton() : module->DisableOKButton();
  } else if (count == 1) {
    SCLFinderObject* item = module->GetSelectedItem(0);
    if (item && item->IsContainer()) module->SetOKButtonTitleToOpen();
    module->EnableOKButton();
  } else {
    module->DisableOKButton();
  }
  module->RedrawNavigationControls();
}

std::u16string CUISaveDialogMessageHandler::StripQuotes(std::u16string_view text) {
  const size_t first = text.find(kQuote);
  if (first == std::u16string_view::npos) return std::u16string(text);
  if (first == 0) {
    const std::u16string_view rest = text.substr(1);
    return std::u16string(rest.substr(0, rest.find(kQuote)));
  }
  if (first == text.size() - 1) return std::u16string(text.substr(0, first));
  return std::u16string(text);
}

bool CUISaveDialogMessageHandler::FindSaveFolder() {
  CUIFileDialogModule* module = GetModule();
  bool found = module->GetTargetFileSpec(*save_folder_) == 0;
  SCLFinderView* view = GetBrowserView();
  SCLFinderObject* item = view ? view->GetRootObject() : nullptr;
  if (view && view->GetDisplayMode() == SCLFinderDisplayMode::kList && view->CountSelected() == 1) {
    item = view->GetSelectedObject(0);
  }
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  const QNode content = data ? data->GetContentNode() : QNode();
  const QAsset asset = CoreObjectCast<QAsset>(content ? content.PreflightTargetNode() : QNode());
  QURL url = asset ? asset.GetURL() : QURL();
  // A folder's URL says so too: a type check that fails must not put the file in the folder above.
  if (url && !asset.IsFolder() && !url.IsFolder()) {
    QURL parent;
    url = url.GetParentURL(parent) ? parent : QURL();
  }
  const QString text = url ? url.GetCompleteURL() : QString();
  const char* chars = text ? text.GetString(ostrel::q::kQStringFormatURL) : nullptr;
  if (chars && module->URLTextToFileSpec(chars, *save_folder_) == 0) found = true;
  return found;
}

void CUISaveDialogMessageHandler::Confirm() {
  CUIFileDialogModule* module = GetModule();
  if (!module || !module->IsOKButtonEnabled() || module->Accept() != 0) return;
  if (module->GetSelectionCount() > 0) {
    SCLFinderObject* first = module->GetSelectedItem(0);
    CUIProjectBrowserHandler* browser = module->GetPage0Handler();
    if (first && first->IsContainer()) {
      if (browser) browser->OpenItem(module->GetCurrentBrowserView(), first);
      return;
    }
  }
  // A folder that neither the location nor the selection gives would be a stale one, or none.
  if (save_folder_ && !FindSaveFolder()) {
    ShowCaution(kNoFolderAlert);
    return;
  }
  const std::u16string name = StripQuotes(GetTypedName().View());
  if (IsReservedName(name) || !IsValidItemName(String(name.c_str()))) {
    ShowBadItemNameAlert();
    return;
  }
  if (save_name_) save_name_->Assign(name.c_str());
  bool existed = false;
  if (!CheckSaveOverExisting(name, existed)) return;
  if (comment_) {
    const SCLWString typed = comment_field_ ? comment_field_->GetTitle() : SCLWString();
    comment_->Assign(std::u16string(CutComment(typed.View())).c_str());
  }
  if (replacing_) *replacing_ = existed;
  module->EndDialog(CUIFileDialogModule::kResultOK);
}

bool CUISaveDialogMessageHandler::CheckSaveOverExisting(const std::u16string& name, bool& existed) {
  existed = false;
  if (!save_folder_) return true;
  std::u16string path(save_folder_->GetFullName().View());
  if (!path.empty() && path.back() != FileSpec::GetDelimiter()) path += FileSpec::GetDelimiter();
  path += name;

  // A path the core cannot be given whole would be looked up as no file, and the file replaced.
  const QString path_text = QString::NewUniString(path);
  if (!path_text || TextOf(path_text) != path) {
    SetLastError(kErrorCoreStatus, ostrel::q::kQStatusCodeNonSpecific);
    CUIQUtilities::ShowLastError({}, {},
                                 CUIQUtilities::GetWindowRef(GetModule()->GetDialogWindow()));
    return false;
  }
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  const QURL url = session.GetKnownURLForReplica(path_text);
  const ostrel::q::QProject project = url ? session.FindProjectForURL(url) : ostrel::q::QProject();
  if (!project) return true;
  bool exists = false;
  bool is_local = false;
  project.AssetExists(url, exists, is_local);
  existed = exists || is_local;
  if (!existed) return true;

  if (replacing_) *replacing_ = true;
  if (project.IsDesktopProject()) {
    const SCLWString question(ReplacePlaceholders(
        std::u16string(LocalizeZString(SCLWString(kReplaceQuestion)).View()), name));
    return ostrel::ktl::ShowYesNoAlert(question);
  }
  return AskToReplaceInWorkspace(name, path);
}

bool CUISaveDialogMessageHandler::AskToReplaceInWorkspace(const std::u16string& name,
                                                          const std::u16string& path) {
  CUIFileDialogModule* module = GetModule();
  auto* dialog = static_cast<ostrel::ktl::UIDataInternal*>(module->GetHostDialogRef());
  bool own_document = false;
  if (const CARMReplicaMonitor* monitor = dialog ? dialog->GetReplicaMonitor() : nullptr) {
    own_document = monitor->IsTemporaryVersion() && monitor->GetReplicaPath().GetFullName() == path;
  }
  if (const ostrel::q::QDocument* document = dialog ? dialog->GetDocument() : nullptr;
      !own_document && document && document->IsTemporaryVersion()) {
    const ostrel::q::QFileSpec replica = document->GetReplicaFileSpec();
    own_document = replica && TextOf(replica.GetPathString()) == path;
  }
  AlertDataInternal alerts(CUIQUtilities::GetWindowRef(module->GetDialogWindow()));
  const SCLWString file(name);
  if (!own_document) {
    // An empty client leaves the product's name alone as the title.
    return alerts.RunAlert("SaveOverExistingAlert", file, SCLWString(), SCLWString()) ==
           kModalResultOK;
  }
  String owner;
  const int32_t answer =
      CUIQUtilities::GetLockOwnerName(FileSpec(path.c_str()), owner)
          ? alerts.PromoteLockedWarningAlert(file, SCLWString(owner.View()), SCLWString())
          : alerts.PromoteVersionWarningAlert(file, SCLWString());
  return answer == kTessaryAlertOK;
}
