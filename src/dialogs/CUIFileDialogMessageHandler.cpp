/*
 * Turns the commands of a file dialog's controls into module operations and messages to the page
 * browsers, and fills the result list on confirming. Commands enter through HandleCommand; OK
 * leads to Confirm, which has ConfirmItem or ConfirmSelection ask the module's Accept and store
 * results, and ends the dialog only if something was accepted. AcceptFile takes a shorter way: it
 * stores its file, sets accept_pending_ and sends OK, and Confirm then ends the dialog at once.
 * The look-in popup's order matters too, since the index of a chosen entry is used as the number
 * of levels to go up.
 */
#include "dialogs/CUIFileDialogMessageHandler.h"

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFlags.h"
#include "client/core/QImage.h"
#include "client/core/QLib.h"
#include "client/core/QNode.h"
#include "client/core/QServer.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/IconSets.h"
#include "dialogs/ToolCommands.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

SCL_DEFINE_CLASS(CUIFileDialogMessageHandler);

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QString;
using ostrel::q::QURL;

using namespace CUICommandCodes;

namespace {

// Names and types pair by position with the arguments in Read, so an entry added or moved here
// must move there too; "lookIn" fills look_in_popup_, for example.
const SCLReferences<SCLFinderView, SCLControl, CUIFileDialogModule, SCLObject, SCLObject, SCLPopup,
                    SCLSplitView>
    kReferences(CUIFileDialogMessageHandler::GetClassInfo(),
                {"browserView", "nameField", "module", "spare1", "spare2", "lookIn", "split"});

// In tenths of a percent: 1000 stands for a divider at 100 percent.
constexpr int32_t kMostSplitPosition = 1000;

// A null string, or one without characters, becomes empty text, since a std::u16string must not be
// built from a null pointer.
std::u16string TextOf(const QString& text) {
  const char16_t* chars = text ? text.GetUniString() : nullptr;
  return chars ? std::u16string(chars) : std::u16string();
}

// The asset that an item stands for: an alias's target's, else the node itself seen as one.
QAsset AssetOf(const QNode& node) {
  // A null node gives a null asset, and so does an alias whose target stays null after resolving;
  // callers therefore test the asset only.
  if (!node) return {};
  if (!node.IsAlias()) return CoreObjectCast<QAsset>(node);
  QNode target;
  node.ResolveAlias(target, QFlags::New());
  return target ? CoreObjectCast<QAsset>(target) : QAsset();
}

// A file name as the last part of a URL's text: the signs that would begin an escape, a query or a
// fragment stand escaped, so that the URL names the file as it is typed.
std::u16string InURL(std::u16string_view name) {
  // Each typed character is looked at once, so the percent sign of an added escape is not escaped
  // again: "a#1%.psd" becomes "a%231%25.psd".
  std::u16string text;
  for (const char16_t c : name) {
    switch (c) {
      case u'%':
        text += u"%25";
        break;
      case u'#':
        text += u"%23";
        break;
      case u'?':
        text += u"%3F";
        break;
      default:
        text += c;
    }
  }
  return text;
}

CUIFileDialogMessageHandler::FileSpec SpecOf(const std::u16string& path) {
  CUIFileDialogMessageHandler::FileSpec spec;
  spec.SetFullName(ostrel::ktl::gen::String<char16_t>(path.c_str()));
  return spec;
}

// The mode that comes after the one shown, when the view control itself is clicked.
OSType NextViewMode(int32_t mode) {
  // The cycle runs list, thumbnails, icons, tiles and back to list; a mode that is not named here
  // also leads to the list.
  switch (mode) {
    case CUIProjectBrowserHandler::kModeList:
      return kCommandThumbnailView;
    case CUIProjectBrowserHandler::kModeThumbnails:
      return kCommandIconView;
    case CUIProjectBrowserHandler::kModeIcons:
      return kCommandTileView;
    default:
      return kCommandListView;
  }
}

// The module's pair of operations that follows a code the browser answers.
struct CommandPair {
  // The code is sent to the browser as a query, and its answer picks which of the two methods is
  // called on the module.
  OSType code;
  void (CUIFileDialogModule::*enable)();
  void (CUIFileDialogModule::*disable)();
};

// Only commands that depend on one answer alone belong here. Those that join two codes, or that
// the dialog's limits can hold back, are handled after the loop in UpdateBrowserCommands.
constexpr CommandPair kCommandPairs[] = {
    {kCommandRestore, &CUIFileDialogModule::EnableRestoreCommand,
     &CUIFileDialogModule::DisableRestoreCommand},
    {kCommandNewProject, &CUIFileDialogModule::EnableNewProjectCommand,
     &CUIFileDialogModule::DisableNewProjectCommand},
    {kCommandConnectTo, &CUIFileDialogModule::EnableConnectToCommand,
     &CUIFileDialogModule::DisableConnectToCommand},
    {kCommandShowInExplorer, &CUIFileDialogModule::EnableShowInExplorerCommand,
     &CUIFileDialogModule::DisableShowInExplorerCommand},
    {kCommandAddToFavorites, &CUIFileDialogModule::EnableAddToFavoritesCommand,
     &CUIFileDialogModule::DisableAddToFavoritesCommand},
    {kCommandEditProperties, &CUIFileDialogModule::EnableEditPropertiesCommand,
     &CUIFileDialogModule::DisableEditPropertiesCommand},
    {kCommandShowVersions, &CUIFileDialogModule::EnableShowVersionsCommand,
     &CUIFileDialogModule::DisableShowVersionsCommand},
    {kCommandNewFolder, &CUIFileDialogModule::EnableNewFolderCommand,
     &CUIFileDialogModule::DisableNewFolderCommand},
    {kCommandRemoveFromList, &CUIFileDialogModule::EnableRemoveFromListCommand,
     &CUIFileDialogModule::DisableRemoveFromListCommand},
    {kCommandRefresh, &CUIFileDialogModule::EnableRefreshCommand,
     &CUIFileDialogModule::DisableRefreshCommand},
};

// The module takes this command by name through EnableCommand and DisableCommand, not through a
// pair of methods of its own.
constexpr const char* kFileInfoCommand = "show file info area";

// Includes the code of the view control itself, so that clicks on it and choices from its menu
// reach the same handler.
bool IsViewModeCode(OSType code) {
  return code == kCommandListView || code == kCommandThumbnailView || code == kCommandIconView ||
         code == kCommandTileView || code == kCommandViewMode;
}

}  // namespace

void CUIFileDialogMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, browser_view_, name_field_, module_, first_spare_, second_spare_,
                   look_in_popup_, split_view_);
  // The callback does not come from the stream and is cleared here, so SetAcceptCallback has to be
  // called after Read.
  accept_callback_ = nullptr;
  accept_reference_ = nullptr;
  accept_pending_ = false;
  look_in_count_ = 0;
}

// ---- What the flavours fill in ----

void CUIFileDialogMessageHandler::LocationChanged(SCLFinderObject*) {}
void CUIFileDialogMessageHandler::SelectionChanged() {}
void CUIFileDialogMessageHandler::TextChanged() {}
void CUIFileDialogMessageHandler::UpdateCommandStatus() {}
// With this default the current browser is always the page-0 one; a flavour with more pages must
// override it for the others to be reached.
int32_t CUIFileDialogMessageHandler::GetCurrentPage() { return 0; }

CUIProjectBrowserHandler* CUIFileDialogMessageHandler::GetCurrentBrowserHandler() {
  if (!module_) return nullptr;
  // Page 0 needs no check for usability. Null is an ordinary answer for the other pages, so
  // callers must test it.
  switch (GetCurrentPage()) {
    case 0:
      return module_->GetPage0Handler();
    case 1:
      return module_->AreOtherPagesUsable() ? module_->GetPage1Handler() : nullptr;
    case 2:
      return module_->AreOtherPagesUsable() ? module_->GetPage2Handler() : nullptr;
    default:
      return nullptr;
  }
}

SCLFinderView* CUIFileDialogMessageHandler::GetCurrentBrowserView() {
  CUIProjectBrowserHandler* handler = GetCurrentBrowserHandler();
  return handler ? handler->GetFinderView() : nullptr;
}

// ---- Wiring ----

void CUIFileDialogMessageHandler::SetAcceptCallback(TessaryFileValidator callback,
                                                    void* reference) {
  accept_callback_ = callback;
  accept_reference_ = reference;
}

void CUIFileDialogMessageHandler::AcceptFile(const FileSpec& file) {
  // The list is emptied first, so that the file is the only result even if an earlier confirm left
  // entries. Without a list the dialog is still confirmed.
  if (result_list_) {
    result_list_->clear();
    result_list_->push_back(file);
  }
  // Must be set before OK is sent: Confirm reads the flag, and without it would go through the
  // selection and ask the validator.
  accept_pending_ = true;
  SendControlMessageNoFlag(module_ ? module_->GetOKButton() : nullptr, this, kCommandOK);
}

SCLWString CUIFileDialogMessageHandler::GetTypedName() const {
  return name_field_ ? name_field_->GetTitle() : SCLWString();
}

// ---- Commands ----

bool CUIFileDialogMessageHandler::HandleCommand(SCLControlMsg& message) {
  const OSType code = message.GetWhat();
  const bool query = message.GetFlag();
  // These act even as queries: OK, Cancel, the name field and the format popup send nothing else.
  switch (code) {
    case kCommandOK:
      Confirm();
      return true;
    case kCommandCancel:
      if (module_) module_->EndDialog(CUIFileDialogModule::kResultCancel);
      return true;
    case kCommandSystemDialog:
      if (module_) module_->EndDialog(CUIFileDialogModule::kResultSystemDialog);
      return true;
    case kCommandLocationChanged:
      ShowLocationInLookIn();
      return true;
    case kCommandNameChanged:
      TextChanged();
      return true;
    case kCommandFormatChoice:
      if (module_) module_->FormatPopupChanged();
      return true;
    default:
      break;
  }
  // The codes are sorted out before the query is answered, so that a query gets true for exactly
  // the commands that are handled below, and any other code goes to the inherited handler.
  const bool ours = code == kCommandNewFolderButton || code == kCommandRefreshButton ||
                    code == kCommandRemoveButton || code == kCommandGoUp ||
                    code == kCommandLookInChoice || code == kCommandToolsMenu ||
                    IsViewModeCode(code);
  if (!ours) return Inherited::HandleCommand(message);
  // A query only asks whether the command is taken; it must not create a folder, delete an item or
  // move the location.
  if (query) return true;
  switch (code) {
    case kCommandNewFolderButton:
      CUICommands::NewFolder(module_, 0, nullptr);
      break;
    case kCommandRefreshButton:
      CUICommands::PostRefresh(module_, 0, nullptr);
      break;
    case kCommandRemoveButton:
      CUICommands::PostDelete(module_, 0, nullptr);
      break;
    case kCommandGoUp:
      CUICommands::GoUp(module_, 0, nullptr);
      break;
    case kCommandLookInChoice:
      HandleLookInChoice(message);
      break;
    case kCommandToolsMenu:
      HandleToolsChoice(message);
      break;
    // Only the view mode codes are left here, because the test above let no other code through.
    default:
      HandleViewModeCommand(message);
      break;
  }
  return true;
}

void CUIFileDialogMessageHandler::HandleLookInChoice(SCLControlMsg& message) {
  auto* popup = SCLCast<SCLPopup>(message.GetSender());
  // The popup lists the current location at 0, its parent at 1 and so on, so the index is the
  // number of levels to climb. In Project > Art > Icons, choosing Project gives 2. Index 0, or a
  // sender that is not a popup, changes nothing.
  const int32_t levels = popup ? popup->GetSelectedIndex() : 0;
  if (levels <= 0) return;
  // The pointer argument carries the number of levels itself, not an address, and must not be
  // dereferenced.
  CUICommands::GoUp(module_, CUICommands::kGoUpLevels,
                    reinterpret_cast<void*>(static_cast<intptr_t>(levels)));
}

// The tools menu's button sends it too, when it is pressed; only its items choose a command.
void CUIFileDialogMessageHandler::HandleToolsChoice(SCLControlMsg& message) {
  SCLObject* sender = message.GetSender();
  if (!sender || SCLCast<SCLButtonPopup>(sender)) return;
  auto* item = SCLCast<SCLMenuItem>(sender);
  SCLMenu* menu = item ? item->GetMenu() : nullptr;
  const int32_t index = menu ? menu->IndexOfItem(item) : CUIToolCommands::kNoRow;
  // The item's position in its menu serves as the index into the table, so the menu has to list
  // the commands in the order of Rows. An item without a menu, or one past the table's end, runs
  // nothing.
  const auto rows = CUIToolCommands::Rows();
  if (index < 0 || static_cast<size_t>(index) >= rows.size()) return;
  CUIToolCommands::RunCommandByName(module_, rows[index].name);
}

void CUIFileDialogMessageHandler::HandleViewModeCommand(SCLControlMsg& message) {
  SCLObject* sender = message.GetSender();
  // The sender, not the message's code, decides the mode. A popup steps to the mode after the one
  // shown, so thumbnails lead to icons; a menu item gives its own command. The list is the answer
  // for its own item and for any other sender.
  OSType mode = kCommandListView;
  if (SCLCast<SCLPopup>(sender)) {
    mode = NextViewMode(module_ ? module_->GetViewMode() : CUIProjectBrowserHandler::kModeList);
  } else if (auto* item = SCLCast<SCLMenuItem>(sender)) {
    const OSType command = item->GetCommand();
    if (command == kCommandTileView || command == kCommandThumbnailView ||
        command == kCommandIconView) {
      mode = command;
    }
  }
  CUIProjectBrowserHandler* browser = GetCurrentBrowserHandler();
  if (!browser || !module_) return;
  // Sent without the flag that marks a query, so the browser is told to change its view and not
  // just asked whether it could.
  SendControlMessageNoFlag(module_->GetMessageHandler(), browser, mode);
}

// ---- Keeping the commands up to date ----

void CUIFileDialogMessageHandler::UpdateBrowserCommands(SCLObject* browser, CommandLimits limits) {
  if (!module_) return;
  CUIFileDialogModule& module = *module_;
  // Without a browser each question is answered no, so all the commands below end up disabled.
  const auto asks = [&](OSType code) { return browser && SendControlMessage(this, browser, code); };
  for (const CommandPair& pair : kCommandPairs) {
    (module.*(asks(pair.code) ? pair.enable : pair.disable))();
  }
  // Sharing and unsharing exclude each other, and sharing is asked first: it wins if the browser
  // would take both. The disabling call is made only when it takes neither.
  if (asks(kCommandShareProject)) {
    module.EnableShareProjectCommand();
  } else if (asks(kCommandUnshareProject)) {
    module.EnableUnshareProjectCommand();
  } else {
    module.DisableShareProjectCommand();
  }
  // One delete command in the module stands for two codes of the browser, and either of them is
  // enough to enable it.
  if (asks(kCommandDelete) || asks(kCommandDeletePermanently)) {
    module.EnableDeleteCommand();
  } else {
    module.DisableDeleteCommand();
  }
  // A limit can only take a command away: the browser must agree as well. The same holds for
  // showing deleted items.
  if (asks(kCommandSynchronize) && limits.synchronize) {
    module.EnableSynchronizeCommand();
  } else {
    module.DisableSynchronizeCommand();
  }
  if (asks(kCommandShowDeleted) && limits.show_deleted_items) {
    module.EnableShowDeletedItemsCommand();
  } else {
    module.DisableShowDeletedItemsCommand();
  }
  if (asks(kCommandFileInfoArea)) {
    module.EnableCommand(kFileInfoCommand);
  } else {
    module.DisableCommand(kFileInfoCommand);
  }
}

// ---- Confirming ----

void CUIFileDialogMessageHandler::Confirm() {
  // The flag is cleared as it is read, so it serves one OK only and the next goes through the
  // selection again. The result list was already filled by AcceptFile.
  if (std::exchange(accept_pending_, false)) {
    if (module_) module_->EndDialog(CUIFileDialogModule::kResultOK);
    return;
  }
  SCLFinderView* view = GetCurrentBrowserView();
  if (!view || !module_) return;
  const int32_t count = view->CountSelected();
  bool accepted = false;
  // With several items selected the typed name plays no part; it matters only for one item or
  // none.
  if (count >= 2) {
    accepted = ConfirmSelection(count);
  } else {
    SCLFinderObject* item = nullptr;
    const int32_t page = GetCurrentPage();
    if (count == 1) {
      // A selected item comes before the typed name, which is looked up only when nothing is
      // selected, and only on pages 0 and 1.
      item = view->GetSelectedObject(0);
    } else if (page == 0 || page == 1) {
      // The name as typed: the valid form of it may be another item's, or none.
      item = module_->FindItemByName(GetTypedName());
      // In a folder dialog a name that matches no item falls back to the view's root object, so
      // that OK with nothing selected takes the folder being shown.
      if (!item && module_->GetDialogKind() == CUIFileDialogModule::kFolderKind) {
        item = view->GetRootObject();
      }
    }
    if (!item) return;
    accepted = ConfirmItem(item);
  }
  // If nothing was accepted the dialog stays open, be it because the validator refused or because
  // the item was merely opened.
  if (accepted && module_) module_->EndDialog(CUIFileDialogModule::kResultOK);
}

std::u16string CUIFileDialogMessageHandler::RowName(SCLFinderObject* item) {
  CUIProjectBrowserHandler* browser = GetCurrentBrowserHandler();
  if (!browser) return {};
  return std::u16string(browser->GetObjectName(GetCurrentBrowserView(), item).View());
}

void CUIFileDialogMessageHandler::OpenInBrowser(SCLFinderObject* item) {
  if (CUIProjectBrowserHandler* browser = GetCurrentBrowserHandler()) {
    browser->OpenItem(GetCurrentBrowserView(), item);
  }
}

bool CUIFileDialogMessageHandler::ConfirmItem(SCLFinderObject* item) {
  // The item's node leads to an asset, and the asset's kind decides: a file becomes a result, a
  // folder does so only when folders are chosen, and other containers are opened. False means that
  // the dialog goes on, not that something failed.
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  const QNode node = data ? data->GetNode() : QNode();
  if (!node) return false;
  const bool choosing_folder = module_->GetDialogKind() == CUIFileDialogModule::kFolderKind;
  QAsset asset = AssetOf(node);
  // A project node that is no asset itself can still be chosen as a folder: its preflight target
  // node is taken in its place.
  if (!asset && choosing_folder && CoreObjectCast<ostrel::q::QProject>(node)) {
    asset = CoreObjectCast<QAsset>(node.PreflightTargetNode());
  }
  if (!asset) {
    if (node.IsContainer()) OpenInBrowser(item);
    return false;
  }
  const QURL url = asset.GetURL();
  if (asset.IsFile()) {
    // Accept has to answer 0 before anything is added to the list, so a refusal leaves the list as
    // it was.
    if (module_->Accept() != 0 || !url) return false;
    std::u16string path = TextOf(url.GetCompleteURL());
    const std::u16string typed(GetTypedName().View());
    // An alias's row shows the alias's name: typed as shown, it stands for the target.
    QURL parent;
    // The typed name replaces the file's own only if it differs from both the URL's file name and
    // the name in the row. With logo.psd selected and logo2.psd typed, the result is logo2.psd in
    // the same parent. The two parts are joined without a separator, so the parent's URL text has
    // to end with one.
    if (!typed.empty() && typed != TextOf(url.GetFileName()) && typed != RowName(item) &&
        url.GetParentURL(parent) && parent) {
      path = TextOf(parent.GetCompleteURL()) + InURL(typed);
      const ostrel::q::QSession& session = ostrel::q::GlobalSession();
      const QURL named = session.GetURL(QString::NewUniString(path));
      // The typed name may itself belong to an alias that the session knows; then its target's URL
      // is the result. A name without a known node keeps the path just built, so a file that does
      // not exist yet can be named.
      const QNode known = named ? session.GetKnownNode(named) : QNode();
      if (known && known.IsAlias()) {
        if (const QAsset target = AssetOf(known); target && target.GetURL()) {
          path = TextOf(target.GetURL().GetCompleteURL());
        }
      }
    }
    if (result_list_) result_list_->push_back(SpecOf(path));
    return true;
  }
  if (asset.IsVersion()) {
    // A version is never a result here. On page 1 that page's handler is told to open it, and the
    // dialog stays open.
    if (GetCurrentPage() == 1 && module_->AreOtherPagesUsable()) {
      SendControlMessageNoFlag(module_->GetMessageHandler(), module_->GetPage1Handler(),
                               kCommandOpenItem);
    }
    return false;
  }
  if (asset.IsFolder()) {
    // When files are being chosen, confirming a folder moves the browser into it and does not ask
    // the validator.
    if (!choosing_folder) {
      OpenInBrowser(item);
      return false;
    }
    if (module_->Accept() != 0 || !url) return false;
    const QString complete = url.GetCompleteURL();
    // Unlike a file's, the folder's URL is fetched as UTF-8 and converted; a null text becomes an
    // empty name.
    const char* text = complete ? complete.GetString(ostrel::q::kQStringFormatUTF8) : nullptr;
    if (result_list_) {
      result_list_->push_back(
          SpecOf(std::u16string(SCLWString::FromUTF8(text ? text : "").View())));
    }
    return true;
  }
  // Reached by assets that are neither file, version nor folder: they are opened if they can hold
  // items, and otherwise nothing happens.
  if (node.IsContainer()) OpenInBrowser(item);
  return false;
}

bool CUIFileDialogMessageHandler::ConfirmSelection(int32_t count) {
  SCLFinderView* view = GetCurrentBrowserView();
  // Only files count, with aliases followed to their targets; other items in the selection are
  // passed over. With a folder, a.psd and b.psd selected, the folder is skipped, a.psd brings the
  // one call to Accept, and both files are added.
  bool asked = false;
  bool accepted = false;
  for (int32_t i = 0; i < count; ++i) {
    const QAsset asset = AssetOf(CUIProjectBrowserHandler::GetItemNode(view->GetSelectedObject(i)));
    if (!asset || !asset.IsFile()) continue;
    // The validator is asked once for the whole selection, at its first file and before anything
    // is added, so a refusal leaves the list untouched.
    if (!std::exchange(asked, true) && module_->Accept() != 0) return false;
    const QURL url = asset.GetURL();
    // A file without a URL cannot be named in the result. If no file has one, the answer stays
    // false and the dialog remains open.
    if (!url) continue;
    if (result_list_) result_list_->push_back(SpecOf(TextOf(url.GetCompleteURL())));
    accepted = true;
  }
  return accepted;
}

// ---- The look-in popup ----

void CUIFileDialogMessageHandler::ShowLocationInLookIn() {
  // Rebuilding empties the popup, so the selection has to be set afterwards. Index 0 is the
  // current location, as the last entry to be inserted.
  RebuildLookInPopup();
  if (!look_in_popup_) return;
  look_in_popup_->SetSelectedIndex(0);
  look_in_popup_->DrawNow();
}

void CUIFileDialogMessageHandler::RebuildLookInPopup() {
  // Reset even without a popup, so that the count never tells of an earlier location.
  look_in_count_ = 0;
  if (!look_in_popup_) return;
  look_in_popup_->RemoveAllItems();
  // The popup follows page 0 whichever page is current.
  CUIProjectBrowserHandler* browser = module_ ? module_->GetPage0Handler() : nullptr;
  SCLFinderView* view = browser ? browser->GetFinderView() : nullptr;
  if (view) AddLookInEntries(view->GetRootObject(), 0);
}

int32_t CUIFileDialogMessageHandler::AddLookInEntries(SCLFinderObject* item, int32_t count) {
  const CUIQDataObj* data = CUIProjectBrowserHandler::GetItemData(item);
  // An item without data ends the climb, and neither it nor its ancestors are added.
  if (!data) return count;
  // The parent goes first because AddLookInEntry inserts at the top. For Project > Art > Icons the
  // popup grows from Project to Art, Project and then to Icons, Art, Project, which puts the
  // location at index 0.
  if (SCLFinderObject* parent = CUIProjectBrowserHandler::GetParentItem(item)) {
    count = AddLookInEntries(parent, count);
  }
  // Data without a node adds no entry and is not counted. The member and the returned count rise
  // together, but only the member is set back to 0, by RebuildLookInPopup.
  if (data->GetNode()) {
    AddLookInEntry(data->GetNode());
    ++look_in_count_;
    ++count;
  }
  return count;
}

void CUIFileDialogMessageHandler::AddLookInEntry(const QNode& node) {
  if (!look_in_popup_) return;
  QString name = QString::New();
  node.GetPropertyString(QNode(), CUIProjectBrowserHandler::kPropertySortName, name);
  SCLWString text(TextOf(name));
  // Only a node that has a server, and whose server is not online, gets the suffix.
  if (const ostrel::q::QServer server = node.GetServer(); server && !server.GetOnline()) {
    text = text + LocalizeZString(SCLWString(u"$$$/generalStrings/LookinPopup/Offline= [Offline]"));
  }
  // Inserted at the top, which is why the menu's item 0 below is this same entry.
  look_in_popup_->InsertItem(text, 0);
  SCLMenu* menu = look_in_popup_->GetMenu();
  SCLMenuItem* entry = menu ? menu->GetItem(0) : nullptr;
  if (!entry) return;
  std::unique_ptr<SCLIcon> icon;
  ostrel::q::QImage image;
  // The node's own icon is preferred. If it has none, or none can be made from its data, the
  // general menu icon for the node is used; without that too, the entry shows text only.
  if (node.GetPropertyIconData(CUIProjectBrowserHandler::kPropertySortName, 16, image) && image) {
    icon = CreateIconFromPNGData(image);
  }
  if (!icon) icon = GetNodeMenuIcon(node);
  if (icon) entry->SetIcon(std::move(icon));
}

// ---- The divider ----

int32_t CUIFileDialogMessageHandler::GetSplitPosition() {
  if (!split_view_) return kNoSplitPosition;
  // The fraction is cut off, not rounded: 33.37 percent gives 333. The range is tested on the
  // whole number that results.
  const int32_t position = Truncate(split_view_->GetDividerPercent() * 10.0);
  return position < 0 || position > kMostSplitPosition ? kNoSplitPosition : position;
}

void CUIFileDialogMessageHandler::SetSplitPosition(int32_t position) {
  // The answer kNoSplitPosition is above the limit, so handing back what GetSplitPosition returned
  // without a usable divider changes nothing.
  if (!split_view_ || position < 0 || position > kMostSplitPosition) return;
  // The conversion to float comes before the division and keeps the tenth: 333 sets 33.3 percent,
  // where whole numbers would give 33.
  split_view_->SetDividerPercent(static_cast<float>(position) / 10);
}
