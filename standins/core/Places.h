// Places and favourites: the trail of URLs that leads to a node, with a name and an icon.
#pragma once

#include <string>
#include <vector>

#include "standins/core/Node.h"

namespace standins {

struct Session;

// The kinds of places that a session has, in its order, and that of the home folder as the file
// manager opens it.
enum PlaceKind : int32_t {
  kPlaceProjects = kQPlaceProjects,
  kPlaceDesktop = 3,
  kPlaceComputer = 4,
  kPlaceRevealedHome = kQPlaceRevealed,
  kPlaceHome = 6,
};

struct Favorite : Node {
  using Handle = QCFavorite*;

  std::string_view CoreType() const override { return "QCFavorite"; }
  bool Equals(const Object& other) const override;

  bool IsSameAs(QCFavorite* other) const { return other && Equals(*As<Object>(other)); }
  void AppendBreadCrumb(QCURL* url);
  void PrependBreadCrumb(QCURL* url);
  void PrependURITypeBreadCrumb(QCString* type, QCURL* url);
  QCURL* GetFinalURL() const;
  QCContainer* GetPathURLs() const;
  bool GetURIType(QCString* type) const;
  bool GetURITypeAndFinalURL(QCString* type, QCURL** url) const;
  bool GetURITypeAndPathURLs(QCString* type, QCContainer* urls) const;

  // As a node, a favourite stands for the node at its final URL.
  URL* GetURL() override { return trail.empty() ? nullptr : static_cast<URL*>(trail.back()); }
  bool IsContainer() const override;
  Node* PreflightTargetNode() override;
  int32_t Explore(const ListingFlags& flags, std::vector<Ref<Node>>& children) override;
  std::optional<std::u16string> GetProperty(int32_t property, Node* context) override;
  std::optional<int32_t> GetPropertyIcon(int32_t property) override;
  // Its node's picture, unless it has an icon of its own.
  std::string GetIconData() override;
  // Those of its node, or else its trail.
  bool ExploreCanonicalPathURLs(QCContainer* urls) override;
  bool ExploreBrowsedPathURLs(QCContainer* urls) override;

  int32_t place_type = kQPlaceUserFavorite;
  std::u16string uri_type;
  std::vector<Ref<URL>> trail;
  // Empty for a user's favourite, which takes the name of its node.
  std::u16string name;
  int32_t icon_code = 0;
};

// The places of the session, in their order.
std::vector<Ref<Favorite>> PlacesOf(Session& session);
// Also the home folder as the file manager opens it. Null for a kind that the session lacks.
Favorite* PlaceOfKind(Session& session, int32_t kind);

// The user's favourites, as the store keeps them.
std::vector<Ref<Favorite>> LoadFavorites(Session& session);
bool SaveFavorites(Session& session, const std::vector<Ref<Favorite>>& favorites);

}  // namespace standins
