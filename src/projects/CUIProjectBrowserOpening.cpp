// What the project browser does when the user opens, selects, names or points at a row.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QContainer.h"
#include "client/core/QFile.h"
#include "client/core/QFlags.h"
#include "client/core/QFolder.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIToolTip.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "projects/CUIQWindows.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFlags;
using ostrel::q::QNode;
using ostrel::q::QString;

using namespace CUICommandCodes;

namespace {

constexpr int32_t kPropertyHelpText = 10;
constexpr int32_t kPropertyDisplayName = 13;
constexpr int32_t kOperationRename = 2;

SCLWString TextOf(const QString& text) {
  const char16_t* chars = text ? text.GetUniString() : nullptr;
  return chars ? SCLWString(std::u16string_view(chars)) : SCLWString();
}

bool ReadProperty(const QNode& node, int32_t property, SCLWString& text) {
  QString value = QString::New();
  if (!node || !node.GetPropertyString(QNode(), property, value)) return false;
  text = TextOf(value);
  return true;
}

bool Supports(const QNode& node, int32_t operation) {
  QString label = QString::New();
  return node && node.SupportsOperation(operation, QNode(), label);
}

// The one selected row of the view that stands for a container, or null.
SCLFinderObject* SelectedContainer(SCLFinderView* view) {
  if (!view || view->CountSelected() != 1) return nullptr;
  SCLFinderObject* item = view->GetSelectedObject(0);
  if (!CUIProjectBrowserHandler::GetItemNode(item) || !item->IsContainer()) return nullptr;
  return item;
}

// A file or folder listed in a row's children is called by its own name, the last part of its
// path and so of its URL, and reading that makes no URL: a disk item keeps the URL it is asked
// for, so a large folder put in name order would otherwise keep one for every row. A version is
// called after its file, and the top of a listing has a name of its own ("Computer" for the disk,
// whose URL ends in none): those, and a name that is not one part of a path, go by the URL.
bool ReadOwnName(SCLFinderObject* object, const QNode& node, const QAsset& asset,
                 SCLWString& name) {
  if (!CUIProjectBrowserHandler::GetItemData(CUIProjectBrowserHandler::GetParentItem(object))) {
    return false;
  }
  if (asset.IsVersion() || !ReadProperty(node, kPropertyDisplayName, name)) return false;
  const std::u16string_view text = name.View();
  return !text.empty() && text.find(u'/') == std::u16string_view::npos;
}

// Whose watch cursor stays up for a scope.
struct WatchCursor {
  WatchCursor() { CUIQUtilities::PushWatchCursor(); }
  ~WatchCursor() { CUIQUtilities::PopCursor(); }
  WatchCursor(const WatchCursor&) = delete;
  WatchCursor& operator=(const WatchCursor&) = delete;
};

}  // namespace

// Help tags

bool CUIProjectBrowserHandler::HasObjectHelpTag(SCLFinderView* view, SCLFinderObject* object,
                                                SCLPoint /*point*/, bool& suppress) {
  if (!object || (view && view->IsRubberBanding())) return false;
  SCLWString text;
  if (!ReadProperty(GetItemNode(object), kPropertyHelpText, text)) return false;
  suppress = false;
  return true;
}

bool CUIProjectBrowserHandler::GetObjectHelpTagText(SCLFinderView* /*view*/,
                                                    SCLFinderObject* object, int32_t /*column*/,
                                                    SCLWString& text) {
  return object && ReadProperty(GetItemNode(object), kPropertyHelpText, text);
}

bool CUIProjectBrowserHandler::ShowToolTip(SCLFinderView* view, SCLFinderObject* object,
                                           int32_t /*column*/) {
  if (GetToolTip() || !object) return false;
  SCLWString text;
  ReadProperty(GetItemNode(object), kPropertyHelpText, text);
  SCLFinderView* owner = view ? view : GetFinderView();
  SetToolTip(std::make_unique<CUIToolTip>(owner ? static_cast<int32_t>(owner->GetID()) : 0));
  GetToolTip()->Show(text);
  return true;
}

// Names

SCLWString CUIProjectBrowserHandler::GetObjectName(SCLFinderView* view, SCLFinderObject* object) {
  const QNode node = GetItemNode(object);
  if (!node) return SCLFinderViewHandler::GetObjectName(view, object);
  if (const QAsset asset = CoreObjectCast<QAsset>(node)) {
    SCLWString name;
    if (ReadOwnName(object, node, asset, name)) return name;
    const ostrel::q::QURL url = asset.GetURL();
    return url ? TextOf(url.GetFileName()) : SCLWString();
  }
  SCLWString name;
  ReadProperty(node, kPropertyDisplayName, name);
  return name;
}

bool CUIProjectBrowserHandler::CanRenameObject(SCLFinderView* /*view*/, SCLFinderObject* object) {
  return Supports(GetItemNode(object), kOperationRename);
}

// Expanding, collapsing and opening

bool CUIProjectBrowserHandler::CollapseSelectedItem() {
  SCLFinderObject* item = SelectedContainer(GetFinderView());
  if (!item) return false;
  item->Collapse();
  return true;
}

bool CUIProjectBrowserHandler::ExpandSelectedItem() {
  SCLFinderObject* item = SelectedContainer(GetFinderView());
  if (!item) return false;
  item->Expand();
  return true;
}

bool CUIProjectBrowserHandler::OpenSelection() {
  SCLFinderView* view = GetFinderView();
  if (!view || view->CountSelected() != 1) return false;
  SCLFinderObject* item = view->GetSelectedObject(0);
  if (item->IsContainer()) {
    NavigateTo(item, true);
  } else {
    OpenItem(module_ ? module_->GetCurrentBrowserView() : view, item);
  }
  return true;
}

void CUIProjectBrowserHandler::OpenItem(SCLFinderView* /*view*/, SCLFinderObject* item) {
  const WatchCursor busy;
  QNode node = GetItemNode(item);
  if (!node) return;
  if (node.IsAlias()) {
    QNode target;
    if (!ResolveItemAlias(item, target)) return;
    node = target;
  }
  if (CoreObjectCast<ostrel::q::QFile>(node)) {
    if (module_)
      SendControlMessageNoFlag(module_->GetOKButton(), module_->GetMessageHandler(),
                               kCommandAccept);
    return;
  }
  if (node.IsContainer()) {
    CollapseChildren(item);
    NavigateTo(item, true);
    AddItemToHistory(item);
  }
}

void CUIProjectBrowserHandler::ObjectDoubleClicked(SCLFinderView* view, SCLFinderObject* item,
                                                   SCLEventMessage* event) {
  SCLFinderViewHandler::ObjectDoubleClicked(view, item, event);
  // The logout shows the core's own windows, during which the rows may be listed again.
  const SCLWeakRef<SCLFinderObject> row(item);
  const QNode node = GetItemNode(item);
  const platform::EventModifiers modifiers = event ? event->GetEventRecord().modifiers : 0;
  if ((modifiers & (platform::kOptionKey | platform::kCmdKey)) != 0 &&
      Supports(node, kOperationRevokeLogin)) {
    ostrel::q::QTypedContainer<QNode> nodes;
    nodes.Add(node);
    SCLWindow* window = module_ ? module_->GetDialogWindow() : nullptr;
    node.RevokeUI(nodes, CUIQUtilities::GetWindowRef(window), QFlags::New());
  }
  if (module_) {
    CUIFileDialogModule::FileSpec folder;
    CUIFileDialogModule::String name;
    if (module_->GetFirstSelectedFile(folder, name) == 0) {
      CUIFileDialogModule::String shown;
      module_->GetFileName(shown);
      if (!(shown == name)) {
        SCLList none;
        SelectionChanged(view, none);
      }
    }
  }
  if (row) OpenItem(view, row.get());
}

void CUIProjectBrowserHandler::SelectionChanged(SCLFinderView* view, SCLList& /*selection*/) {
  if (module_) {
    for (int32_t i = 0; i < module_->GetSelectionCount(); ++i) {
      const ostrel::q::QFolder folder =
          CoreObjectCast<ostrel::q::QFolder>(GetItemNode(module_->GetSelectedItem(i)));
      if (folder) folder.EnsureReplicaPath();
    }
  }
  UpdateFileInfoPane();
  if (!module_) return;
  if (module_->GetSelectionCount() != 1) {
    SCLFinderView* shown = view ? view : GetFinderView();
    module_->UpdateLocationInfo(shown ? shown->GetRootObject() : nullptr, true);
  }
  module_->NotifySelectionChanged();
}
