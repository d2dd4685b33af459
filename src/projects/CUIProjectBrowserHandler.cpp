#include "projects/CUIProjectBrowserHandler.h"

#include "browser/SCLFinderObject.h"
#include "dialogs/CUIToolTip.h"
#include "projects/CUIQDataObj.h"

using ostrel::q::QNode;

CUIQDataObj* CUIProjectBrowserHandler::GetItemData(SCLFinderObject* item) {
  return item ? SCLCast<CUIQDataObj>(item->GetData()) : nullptr;
}

QNode CUIProjectBrowserHandler::GetItemNode(SCLFinderObject* item) {
  const CUIQDataObj* data = GetItemData(item);
  return data ? data->GetNode() : QNode();
}

QNode CUIProjectBrowserHandler::GetTargetNode(SCLFinderObject* item) {
  const CUIQDataObj* data = GetItemData(item);
  if (!data) return {};
  return data->GetAliasTarget() ? data->GetAliasTarget() : data->GetNode();
}

SCLFinderObject* CUIProjectBrowserHandler::GetParentItem(SCLFinderObject* item) {
  return item ? SCLCast<SCLFinderObject>(item->GetParent()) : nullptr;
}
