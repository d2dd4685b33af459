/*
 * Makes the built-in places and the user's saved favourites, both as Favorite objects. A Favorite
 * holds a trail of URLs whose last entry is its target; it answers from its own fields first where
 * they are set, then from the node the latest session knows for that target, and in several cases
 * from the trail itself. PlaceOfKind builds the built-in places from folder paths or the session's
 * URL, while LoadFavorites and SaveFavorites keep the others in the session's store. OfferPlaces
 * offers the table of procedures through which Favorite is used as an interface.
 */
#include "standins/core/Places.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "standins/core/Session.h"
#include "standins/core/Tree.h"
#include "standins/core/Values.h"
#include "standins/core/Wording.h"
#include "tessaryui/core/value_interfaces.h"

namespace standins {
namespace {

using platform::PathFromText;
using platform::TextFromPath;

QFavoriteInterface FavoriteProcs() {
  QFavoriteInterface procs;
  procs.New = [] { return HandleOf(new Favorite); };
  procs.Equals = kMember<&Favorite::IsSameAs>;
  procs.AppendBreadCrumb = kMember<&Favorite::AppendBreadCrumb>;
  procs.PrependBreadCrumb = kMember<&Favorite::PrependBreadCrumb>;
  procs.PrependURITypeBreadCrumb = kMember<&Favorite::PrependURITypeBreadCrumb>;
  procs.GetPlaceType = kMember<&Favorite::place_type>;
  procs.GetFinalURL = kMember<&Favorite::GetFinalURL>;
  procs.GetPathURLs = kMember<&Favorite::GetPathURLs>;
  procs.GetURIType = kMember<&Favorite::GetURIType>;
  procs.GetURITypeAndFinalURL = kMember<&Favorite::GetURITypeAndFinalURL>;
  procs.GetURITypeAndPathURLs = kMember<&Favorite::GetURITypeAndPathURLs>;
  return procs;
}

// The path of one of the user's folders, or empty if it is not there.
std::string UserFolder(OSType type) {
  platform::FSRef ref;
  std::string path;
  if (platform::FSFindFolder(platform::kUserDomain, type, false, ref) != platform::kNoErr ||
      platform::FSRefMakePath(ref, path) != platform::kNoErr) {
    return {};
  }
  return path;
}

// A null url leaves the trail empty for the caller to fill, as FolderPlace does.
Favorite* NewPlace(int32_t kind, std::u16string name, int32_t icon_code, URL* url) {
  auto* place = new Favorite;
  place->place_type = kind;
  place->name = std::move(name);
  place->icon_code = icon_code;
  if (url) place->trail.emplace_back(url);
  return place;
}

// Its trail leads from the disk's top down to the folder, as a browser walks it.
Favorite* FolderPlace(int32_t kind, std::u16string name, int32_t icon_code,
                      const std::string& path) {
  // No path means no place: a missing user folder passes through here as null, and PlacesOf then
  // skips it.
  if (path.empty()) return nullptr;
  Favorite* place = NewPlace(kind, std::move(name), icon_code, nullptr);
  // Walks from the folder up to its parents and puts each in front of the last, so the order comes
  // out reversed: /srv/data yields /, /srv, /srv/data.
  for (URL* url = URL::ForLocalPath(path, true); url; url = url->GetParent()) {
    place->trail.emplace(place->trail.begin(), url);
  }
  place->uri_type = u"fs";
  return place;
}

// The icon of a folder on the disk that a favourite leads to: one of the user's folders, a disk,
// or any other folder.
int32_t IconOfFolder(const std::string& path) {
  // Drops one closing slash so that /srv/data/ compares equal to /srv/data, but keeps the root as
  // it is.
  const std::string folder =
      path.size() > 1 && path.ends_with('/') ? path.substr(0, path.size() - 1) : path;
  if (folder == "/") return kIconComputer;
  const std::pair<OSType, int32_t> user_folders[] = {
      {platform::kDesktopFolderType, kIconDesktopPlace},
      {platform::kDocumentsFolderType, kIconDocumentsPlace},
      {platform::kDownloadsFolderType, kIconDownloadsPlace},
      {platform::kPicturesFolderType, kIconPicturesPlace},
  };
  for (const auto& [type, icon] : user_folders) {
    if (UserFolder(type) == folder) return icon;
  }
  // A disk is mounted where the device changes.
  struct stat here, above;
  // Keeps at least one character so that the parent of /srv is / and not an empty path; for
  // /srv/data the slash at 4 gives /srv.
  const std::string parent = folder.substr(0, std::max<size_t>(folder.rfind('/'), 1));
  // If either folder can't be examined, the plain folder icon is used.
  if (stat(folder.c_str(), &here) == 0 && stat(parent.c_str(), &above) == 0 &&
      here.st_dev != above.st_dev) {
    const bool is_removable = folder.starts_with("/media/") || folder.starts_with("/run/media/");
    return is_removable ? kIconRemovableDisk : kIconDisk;
  }
  return kIconFolderPlace;
}

// What a user's favourite shows: the icon of what it leads to.
int32_t IconOfFavorite(Node* node) {
  // An unknown target still needs an icon, so it gets the plain folder's.
  if (!node) return kIconFolderPlace;
  const std::optional<int32_t> icon = node->GetPropertyIcon(kPropertyDisplayName);
  // The node's own icon wins unless it is the general folder icon; then a file URL's path may
  // yield a more telling one.
  if (icon && *icon != kIconFolder) return *icon;
  URL* url = node->GetURL();
  if (url && url->GetProtocol() == u"file") return IconOfFolder(PathFromText(url->GetFullPath()));
  return kIconFolderPlace;
}

}  // namespace

// Name, icon and the earlier steps of the trail do not count. The final URLs are compared as
// pointers, so two empty trails match as null.
bool Favorite::Equals(const Object& other) const {
  const auto* favorite = dynamic_cast<const Favorite*>(&other);
  return favorite && favorite->place_type == place_type && favorite->GetFinalURL() == GetFinalURL();
}

void Favorite::AppendBreadCrumb(QCURL* url) {
  if (url) trail.emplace_back(As<URL>(url));
}

void Favorite::PrependBreadCrumb(QCURL* url) {
  if (url) trail.emplace(trail.begin(), As<URL>(url));
}
// The type is replaced even when the url is null and the trail stays as it was.
void Favorite::PrependURITypeBreadCrumb(QCString* type, QCURL* url) {
  uri_type = TextOf(type);
  PrependBreadCrumb(url);
}

QCURL* Favorite::GetFinalURL() const {
  return trail.empty() ? nullptr : HandleOf<URL>(trail.back());
}

QCContainer* Favorite::GetPathURLs() const { return NewContainer(trail); }

// An unset type counts as failure and leaves the caller's string untouched.
bool Favorite::GetURIType(QCString* type) const {
  return !uri_type.empty() && Fill(type, uri_type);
}

bool Favorite::GetURITypeAndFinalURL(QCString* type, QCURL** url) const {
  // The trail is checked first so that an empty one fails before the type is written; on failure
  // url is not assigned.
  if (trail.empty() || !GetURIType(type)) return false;
  *url = HandOver<URL>(trail.back());
  return true;
}

// The type is filled before the URLs, so it may have been written even when the result is false.
bool Favorite::GetURITypeAndPathURLs(QCString* type, QCContainer* urls) const {
  return GetURIType(type) && Fill(urls, trail);
}

bool Favorite::IsContainer() const {
  Session* session = Session::Latest();
  const Ref<Node> node(session && !trail.empty() ? FindKnownNode(*session, trail.back()) : nullptr);
  // A target with no known node counts as a container.
  return !node || node->IsContainer();
}

// Looks the target up afresh on each call, so the answer can change with the latest session. Null
// means no session, no trail or no known node, and callers must handle it.
Node* Favorite::PreflightTargetNode() {
  Session* session = Session::Latest();
  return session && !trail.empty() ? FindKnownNode(*session, trail.back()) : nullptr;
}

int32_t Favorite::Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) {
  // Cleared before the lookup so that a missing target does not leave old children behind.
  children.clear();
  const Ref<Node> node(PreflightTargetNode());
  return node ? node->ExploreShown(flags, children) : kQStatusCodeNoSuchResource;
}

std::optional<std::u16string> Favorite::GetProperty(int32_t property, Node* context) {
  if (property != kPropertyName && property != kPropertyDisplayName &&
      property != kPropertyHelpText) {
    return std::nullopt;
  }
  // The help text is the target's full address, even for a favourite with a name. With an empty
  // trail it falls through to the name.
  if (property == kPropertyHelpText && !trail.empty()) return trail.back()->GetCompleteURL();
  if (!name.empty()) return name;
  const Ref<Node> node(PreflightTargetNode());
  // Once a node is known its answer is final, even if it has none; the file name serves just for
  // targets without a node.
  if (node) return node->GetProperty(property, context);
  if (trail.empty()) return std::nullopt;
  return trail.back()->GetFileName();
}

std::optional<int32_t> Favorite::GetPropertyIcon(int32_t property) {
  if (property != kPropertyDisplayName) return std::nullopt;
  // Zero means no icon of its own, as for favourites from LoadFavorites, and the target then
  // decides.
  if (icon_code) return icon_code;
  const Ref<Node> node(PreflightTargetNode());
  return IconOfFavorite(node);
}

std::string Favorite::GetIconData() {
  // A fixed icon code takes precedence, so the node's image data is withheld to avoid two
  // competing icons.
  if (icon_code) return {};
  const Ref<Node> node(PreflightTargetNode());
  return node ? node->GetIconData() : std::string();
}

bool Favorite::ExploreCanonicalPathURLs(QCContainer* urls) {
  const Ref<Node> node(PreflightTargetNode());
  // Without a known node, the stored trail stands in for the path.
  return node ? node->ExploreCanonicalPathURLs(urls) : Fill(urls, trail);
}

bool Favorite::ExploreBrowsedPathURLs(QCContainer* urls) {
  const Ref<Node> node(PreflightTargetNode());
  return node ? node->ExploreBrowsedPathURLs(urls) : Fill(urls, trail);
}

std::vector<Ref<Favorite>> PlacesOf(Session& session) {
  std::vector<Ref<Favorite>> places;
  // This order is the order of the result. The revealed home is left out and has to be asked for
  // through PlaceOfKind.
  for (const int32_t kind : {kPlaceProjects, kPlaceHome, kPlaceDesktop, kPlaceComputer}) {
    if (Favorite* place = PlaceOfKind(session, kind)) places.emplace_back(place);
  }
  return places;
}

Favorite* PlaceOfKind(Session& session, int32_t kind) {
  const char* home = std::getenv("HOME");
  // Only an absolute HOME is used; otherwise the empty path makes both home places null.
  const std::string home_path = home && *home == '/' ? home : "";
  switch (kind) {
    case kPlaceProjects: {
      // Unlike the folder places, its trail is the session's URL alone, without parents.
      Favorite* place = NewPlace(kind, Worded(u"Projects"), kIconProjectsPlace, session.GetURL());
      place->uri_type = u"ty";
      return place;
    }
    case kPlaceHome:
      return FolderPlace(kind, Worded(u"Home"), kIconHomePlace, home_path);
    case kPlaceRevealedHome:
      return FolderPlace(kind, Worded(u"Home"), kIconRevealedPlace, home_path);
    case kPlaceDesktop:
      return FolderPlace(kind, Worded(u"Desktop"), kIconDesktopPlace,
                         UserFolder(platform::kDesktopFolderType));
    case kPlaceComputer:
      return FolderPlace(kind, Worded(TextFromPath(platform::kRootVolumeName)), kIconComputer, "/");
    default:
      return nullptr;
  }
}

std::vector<Ref<Favorite>> LoadFavorites(Session& session) {
  std::vector<Ref<Favorite>> favorites;
  Store::Query rows = session.store("SELECT uri_type, trail FROM favourites ORDER BY position");
  while (rows.Step()) {
    Ref<Favorite> favorite(new Favorite);
    favorite->uri_type = rows.Text(0);
    const std::u16string trail = rows.Text(1);
    for (size_t start = 0; start < trail.size();) {
      // The last address has no newline after it, so find returns npos and the minimum turns that
      // into the end. For "a\nbc" the pieces are 0 to 1 and 2 to 4, and start 5 ends the loop.
      const size_t end = std::min(trail.find(u'\n', start), trail.size());
      if (URL* url = URL::Parse(trail.substr(start, end - start)))
        favorite->trail.emplace_back(url);
      start = end + 1;
    }
    // Addresses that don't parse are dropped, and a row with none left is omitted, so saving the
    // returned list removes it from the table.
    if (!favorite->trail.empty()) favorites.push_back(favorite);
  }
  return favorites;
}

// Replaces the whole table with the given list. Just the type and the trail are stored, so a name
// or icon code set on a favourite does not come back on loading.
bool SaveFavorites(Session& session, const std::vector<Ref<Favorite>>& favorites) {
  Store::Transaction transaction(session.store);
  bool is_saved = session.store("DELETE FROM favourites").Run();
  int64_t position = 0;
  for (const Favorite* favorite : favorites) {
    std::u16string trail;
    for (URL* url : favorite->trail) {
      if (!trail.empty()) trail += u'\n';
      trail += url->GetCompleteURL();
    }
    // Positions count from 1 in list order, which LoadFavorites sorts by. After one failure the
    // remaining inserts are skipped.
    is_saved = is_saved && session.store("INSERT INTO favourites VALUES (?, ?, ?)")
                               .Bind(++position, favorite->uri_type, trail)
                               .Run();
  }
  // The commit is reached only if the deletion and every insert succeeded.
  return is_saved && transaction.Commit();
}

void OfferPlaces() { Offer(FavoriteProcs()); }

}  // namespace standins
