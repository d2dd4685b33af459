/*
 * Draws a stretchable background from three pictures, in a normal and a selected set. Get loads
 * both sets together on first use and hands out the shared copies until the dispose hook deletes
 * them.
 */
#include "graphics/container-views/SCLTabPictures.h"

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

// The first of three pictures each.
constexpr int16_t kBluePicturesID = 7030;
constexpr int16_t kNormalPicturesID = 7034;
constexpr int16_t kGraphitePicturesID = 7038;

struct Artwork {
  SCLTabPictures normal{kNormalPicturesID};
  // The theme variant is read once, when the artwork is loaded.
  SCLTabPictures selected{platform::GetThemeVariant() == platform::ThemeVariant::kBlue
                              ? kBluePicturesID
                              : kGraphitePicturesID};
};

Artwork*& LoadedArtwork() {
  return platform::Global<Artwork*, platform::kKeptForEver, struct LoadedArtworkTag>();
}

// The exchange clears the pointer as well, so a later Get would load the artwork again.
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_tab_view_caches,
                                [] { delete std::exchange(LoadedArtwork(), nullptr); });

}  // namespace

SCLTabPictures& SCLTabPictures::Get(bool selected) {
  if (!LoadedArtwork()) {
    const SCLLibraryResourcesScope resources;
    LoadedArtwork() = new Artwork;
  }
  return selected ? LoadedArtwork()->selected : LoadedArtwork()->normal;
}

SCLTabPictures::SCLTabPictures(int16_t first_id) {
  // The list order must match the resources: 7034 is the middle, 7035 the left and 7036 the right.
  for (SCLPict* picture : {&middle, &left, &right}) picture->InitWithResource(first_id++);
}

void SCLTabPictures::Draw(const SCLRect& rect) {
  left.DrawInRect({rect.x, rect.y, 1, rect.height}, platform::kTransformNone);
  // A width of 20 is split into 1, 18 and 1.
  middle.DrawInRect({rect.x + 1, rect.y, rect.width - 2, rect.height}, platform::kTransformNone);
  right.DrawInRect({rect.Right() - 1, rect.y, 1, rect.height}, platform::kTransformNone);
}
