// Going to a stored location: a location is a trail of URLs from the top of the browser down, and
// showing it walks the trail, finding or making the row of each step and listing containers on the
// way. Back and forward, favourites and places, revealing an asset and the dialog's start location
// all end here, always in the browser of the first page.
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QAsset.h"
#include "client/core/QFavorite.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QProject.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/NavigationHistory.h"
#include "entry/RevealItems.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"

using ostrel::q::CoreObjectCast;
using ostrel::q::QAsset;
using ostrel::q::QFavorite;
using ostrel::q::QNode;
using ostrel::q::QString;
using ostrel::q::QURL;
using URLList = CUIProjectBrowserHandler::URLList;

namespace {

// The node under which the disk's places are listed.
constexpr int32_t kDiskNode = 100;
// Places that the browser shows: the one that is revealed in the Finder instead, and the one
// shown in its stead.
constexpr int32_t kPlaceRevealedInFinder = 5;
constexpr int32_t kPlaceShownForRevealed = 4;

// A null URL or one without a protocol gives empty text here, which matches neither name.
// GoToPathURLs therefore treats such a URL as one that belongs under the disk.
bool IsWorkspaceProtocol(const QURL& url) {
  const QString protocol = url ? url.GetProtocol() : QString();
  const char* text = protocol ? protocol.GetString() : nullptr;
  const std::string_view name = text ? text : "";
  return name == "http" || name == "intrinsic";
}

bool IsFileProtocol(const QURL& url) {
  const QString protocol = url ? url.GetProtocol() : QString();
  const char* text = protocol ? protocol.GetString() : nullptr;
  return text && std::string_view(text) == "file";
}

QURL LastOf(const URLList& urls) { return urls.Size() > 0 ? urls.GetAt(urls.Size() - 1) : QURL(); }

QNode SessionNode() { return CoreObjectCast<QNode>(ostrel::q::GlobalSession()); }

}  // namespace

bool CUIProjectBrowserHandler::GoBack(SCLControlMsg& message) {
  if (!CanGoBackInHistory()) return false;
  // With the flag set, the call just answers whether the command is available. It must return
  // before GoBackInHistory, or asking would already move the position in the history.
  if (message.GetFlag()) return true;
  return GoToFavorite(GoBackInHistory(), true, false);
}

bool CUIProjectBrowserHandler::GoForward(SCLControlMsg& message) {
  if (!CanGoForwardInHistory()) return false;
  if (message.GetFlag()) return true;
  return GoToFavorite(GoForwardInHistory(), true, false);
}

// Tries the stored trail first and falls back on the canonical trail of its last URL. Both a final
// URL and at least one path URL are required; the final URL is not walked, it just decides whether
// selecting is allowed.
bool CUIProjectBrowserHandler::GoToFavorite(const QFavorite& favorite, bool enter, bool select) {
  if (!favorite) return false;
  QURL final_url;
  URLList path;
  QString type = QString::New();
  if (favorite.GetURIType(type)) {
    QString kept = QString::New();
    if (!favorite.GetURITypeAndFinalURL(kept, final_url)) return false;
    if (!favorite.GetURITypeAndPathURLs(kept, path)) return false;
  } else {
    final_url = favorite.GetFinalURL();
    path = favorite.GetPathURLs();
  }
  if (!final_url) return false;
  // Selection is kept for files alone. For anything else it is dropped, so with enter set
  // RevealItem opens a container itself instead of marking it in its parent.
  if (!final_url.IsFile()) select = false;
  if (path.Size() == 0) return false;
  // A single URL names the target but not the steps down to it, so the whole trail is worked out
  // before walking.
  if (path.Size() == 1) {
    URLList canonical;
    if (!path.GetAt(0).ExploreCanonicalPathURLs(canonical)) return false;
    return GoToPathURLs(canonical, enter, select);
  }
  // A failed walk has already moved the browser to the deepest row it reached. The second walk
  // does not continue from there: it starts again at the topmost row.
  if (GoToPathURLs(path, enter, select)) return true;
  URLList canonical;
  if (!LastOf(path).ExploreCanonicalPathURLs(canonical)) return false;
  return GoToPathURLs(canonical, enter, select);
}

bool CUIProjectBrowserHandler::GoToPlace(int32_t place) {
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  QFavorite favorite = session.GetFavoriteForPlace(place);
  if (!favorite) return false;
  // Place 5 takes both steps: its folder is revealed in the Finder if it has a file path, then the
  // browser goes to place 4. Without a path the reveal is skipped, but place 4 is still shown.
  if (place == kPlaceRevealedInFinder) {
    QString path = QString::New();
    const QURL url = favorite.GetFinalURL();
    if (url && url.GetFilePath(path, false) && path) {
      ostrel::ktl::gen::FileSpecPlus<char16_t> spec;
      spec.SetFullName(ostrel::ktl::gen::String<char16_t>(path.GetUniString()));
      RevealInFinder(spec, true);
    }
    favorite = session.GetFavoriteForPlace(kPlaceShownForRevealed);
    if (!favorite) return false;
  }
  return GoToPathURLs(favorite.GetPathURLs(), true, false);
}

bool CUIProjectBrowserHandler::OpenContainingFolder(SCLControlMsg& message) {
  if (!module_ || module_->GetSelectionCount() != 1) return false;
  const QNode node = GetItemNode(module_->GetSelectedItem(0));
  if (!node) return false;
  URLList path;
  // A node with no canonical trail can still be a favorite, which carries a trail of its own.
  if (!node.ExploreCanonicalPathURLs(path)) {
    const QFavorite favorite = CoreObjectCast<QFavorite>(node);
    if (!favorite) return false;
    path = favorite.GetPathURLs();
  }
  // This test comes before the flag is read, so that a mere query also reports the command as
  // unavailable on page 0.
  if (GetCurrentPage() == 0) return false;
  if (message.GetFlag()) return true;
  if (CUIProjectBrowserHandler* first = ShowProjectsPage()) first->GoToPathURLs(path, true, true);
  return true;
}

bool CUIProjectBrowserHandler::RevealAsset(const QAsset& asset) {
  if (!asset) return false;
  const QNode node = CoreObjectCast<QNode>(asset);
  URLList canonical;
  if (!node.ExploreCanonicalPathURLs(canonical)) {
    BrowseSession();
    return false;
  }
  CUIProjectBrowserHandler* first = ShowProjectsPage();
  if (!first) first = this;
  // File URLs are walked from the disk node, first along the browsed trail and, if that is missing
  // or breaks off, along the canonical one. Other URLs take the listing walk of GoToPathURLs.
  if (IsFileProtocol(LastOf(canonical))) {
    URLList browsed;
    if (node.ExploreBrowsedPathURLs(browsed) && first->WalkBrowsedPath(browsed, true, false)) {
      return true;
    }
    return first->WalkCanonicalPath(canonical, true, false);
  }
  return first->GoToPathURLs(canonical, true, false);
}

bool CUIProjectBrowserHandler::GoToPathURLs(const URLList& urls, bool enter, bool select) {
  if (module_) {
    CUIProjectBrowserHandler* first = ShowProjectsPage();
    // The comparison with this ends the hand-over: the first page's handler gets itself back from
    // ShowProjectsPage and goes on to do the walk.
    if (first && first != this) return first->GoToPathURLs(urls, enter, select);
  }
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  view->DeselectAll(false, true);
  const QNode top_node = GetItemNode(view->GetTopmostObject());
  // The last URL picks the root: "http" or "intrinsic" leads to the session, any other protocol to
  // the disk. An empty list also leads to the session, and the loop below then leaves the top row
  // as the target.
  const bool from_disk = urls.Size() > 0 && !IsWorkspaceProtocol(LastOf(urls));
  const QNode root =
      from_disk ? ostrel::q::GlobalSession().GetSpecialNode(kDiskNode) : SessionNode();
  // An unchanged root is left alone, so rows already listed can be reused. The topmost row is read
  // again afterwards because a new root replaces it.
  if (!(top_node == root)) SetRootNode(root, false);

  SCLFinderObject* item = view->GetTopmostObject();
  for (const QURL url : urls) {
    const QNode node = GetItemNode(item);
    if (!node) {
      NavigateTo(item, true);
      return false;
    }
    // A trail may name the row already reached, typically the root. For root, A, B the first URL
    // is skipped, then A is looked up under the root and B under A.
    if (url == node.GetURL()) continue;
    SCLFinderObject* child = nullptr;
    if (item->IsExpanded()) {
      child = FindChildByURL(item, url);
      // The listed children may be out of date. Clearing the row makes the next test list it
      // afresh, and the child is then looked up once more.
      if (!child) CollapseAndClear(item);
    }
    if (!item->IsExpanded()) {
      view->ObjectExpanding(item, true);
      item->LoadChildren();
    }
    if (!child) child = FindChildByURL(item, url);
    // Last attempt: if the refresh reports success, the children are searched again before the
    // walk gives up at this row.
    if (!child && RefreshChangedItem(item)) child = FindChildByURL(item, url);
    if (!child) {
      NavigateTo(item, true);
      return false;
    }
    item = child;
  }
  return RevealItem(item, enter, select);
}

// Common start of the two disk walks. It hands back the disk node through the parameter and
// returns the top row, replacing the root if another node was shown.
SCLFinderObject* CUIProjectBrowserHandler::StartWalkAtDisk(SCLFinderView& view, QNode& disk) {
  view.DeselectAll(false, true);
  disk = ostrel::q::GlobalSession().GetSpecialNode(kDiskNode);
  SCLFinderObject* item = view.GetTopmostObject();
  if (!(GetItemNode(item) == disk)) item = SetRootNode(disk);
  return item;
}

bool CUIProjectBrowserHandler::WalkBrowsedPath(const URLList& urls, bool enter, bool select) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  QNode disk;
  SCLFinderObject* item = StartWalkAtDisk(*view, disk);
  bool first = true;
  for (const QURL url : urls) {
    // The disk is already the starting row, so a trail that opens with its URL must not add it
    // beneath itself. Later URLs are not compared.
    const bool is_disk_url = first && disk && url == disk.GetURL();
    first = false;
    if (is_disk_url) continue;
    if (!FindOrAddChild(item, ostrel::q::GlobalSession().GetKnownNode(url))) {
      NavigateTo(item, true);
      return false;
    }
  }
  return RevealItem(item, enter, select);
}

bool CUIProjectBrowserHandler::WalkCanonicalPath(const URLList& urls, bool enter, bool select) {
  SCLFinderView* view = GetFinderView();
  if (!view) return false;
  QNode disk;
  SCLFinderObject* item = StartWalkAtDisk(*view, disk);
  for (const QURL url : urls) {
    ostrel::q::QProject project;
    // Declared inside the loop so that a step whose lookup finds nothing cannot reuse the asset of
    // the step before.
    QAsset asset;
    ostrel::q::GlobalSession().GetKnownProjectAssetForURL(url, project, asset,
                                                          ostrel::q::QFlags::New());
    if (!FindOrAddChild(item, CoreObjectCast<QNode>(asset))) {
      NavigateTo(item, true);
      return false;
    }
  }
  return RevealItem(item, enter, select);
}

bool CUIProjectBrowserHandler::RevealItem(SCLFinderObject* item, bool enter, bool select) {
  SCLFinderView* view = GetFinderView();
  if (!item || !view) return false;
  // An alias to a container is entered rather than selected, even if the caller did not ask to
  // enter.
  if (select && item->IsContainer() && GetItemNode(item).IsAlias()) {
    select = false;
    enter = true;
  }
  // The container about to be shown: the item itself when it is entered, otherwise its parent. For
  // a file in folder D this is D, and also for D entered without selection.
  SCLFinderObject* kept = item->IsContainer() && enter && !select ? item : GetParentItem(item);
  SCLFinderObject* top = view->GetTopmostObject();
  if (!top) {
    top = item;
    while (SCLFinderObject* parent = GetParentItem(top)) top = parent;
  }
  ResetInterestInSubtree(top, kept);

  if (!enter) {
    if (IsListMode(view)) {
      // Climbs from the current root just until a container holds the item, so the view moves no
      // further up than needed. With root B in A and the item in C, also in A, B fails and A is
      // shown.
      for (SCLFinderObject* ancestor = view->GetRootObject(); ancestor;
           ancestor = GetParentItem(ancestor)) {
        if (ancestor != item && ancestor->ContainsItem(item)) {
          NavigateTo(ancestor, true);
          break;
        }
      }
    } else if (SCLFinderObject* parent = GetParentItem(item)) {
      NavigateTo(parent, true);
    }
  } else if (item->IsContainer() && !select) {
    CollapseChildren(item);
    NavigateTo(item, true);
    return true;
  } else if (SCLFinderObject* parent = GetParentItem(item)) {
    CollapseChildren(parent);
    NavigateTo(parent, true);
  } else {
    NavigateTo(item, true);
    return false;
  }
  // The view's root is what the list is showing the contents of, not a row within it, so it is
  // left unselected.
  if (select && item != view->GetRootObject()) item->SelectAndScrollIntoView();
  return true;
}
