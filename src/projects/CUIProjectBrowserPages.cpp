// What the search and deleted-items pages share: a root that stands for the project, and one flat
// row for each asset that they list under it.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

SCLFinderObject* CUIProjectBrowserHandler::InstallListRoot(const ostrel::q::QNode& node) {
  SCLFinderView* view = GetFinderView();
  if (!view) return nullptr;
  SCLFinderObject* root = NewRootRow(node, view->GetDefaultItemSize());
  if (view->GetTopmostObject()) ClearBrowser();
  root->SetDisabled(true);
  view->InstallRootObject(root);
  return root;
}

SCLFinderObject* CUIProjectBrowserHandler::AddListedAsset(SCLFinderObject* root,
                                                          const ostrel::q::QAsset& asset,
                                                          SCLSize item_size) {
  if (!root || !asset) return nullptr;
  const ostrel::q::QURL url = asset.GetURL();
  if (!FilterURL(url ? url.GetCompleteURL() : ostrel::q::QString())) return nullptr;
  auto* data = new CUIQDataObj;
  data->SetNode(ostrel::q::CoreObjectCast<ostrel::q::QNode>(asset));
  auto* row = new SCLFinderObject;
  row->InitItem(data, root, false, &item_size, false, false, true, 0, false, false);
  row->SetOwnsData(true);
  return row;
}
