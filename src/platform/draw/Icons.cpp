/*
 * Makes, counts and draws two kinds of icon. A colour icon is one bitmap with a single owner, and
 * its two worlds are derived from it on demand. An icon reference is counted and holds either a
 * sorted family of bitmaps or the name of a system icon, which is rendered at the size asked for.
 * Each new reference enters a shared set of live icons, and acquiring, releasing and plotting
 * consult that set before they touch the pointer. Both kinds are drawn through Plot, which applies
 * the transform.
 */
#include "platform/draw/Icons.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "platform/draw/ImageData.h"
#include "platform/draw/Port.h"
#include "platform/draw/Rendering.h"
#include "platform/draw/SystemIcons.h"
#include "platform/system/Global.h"

namespace platform {

struct CIcon {
  internal::Bitmap bitmap;
  // Made on first use.
  std::unique_ptr<Port> pixels;
  // Like the other world, this goes when the icon is disposed of, so a GrafPtr from GetCIconMask
  // must not be kept longer.
  std::unique_ptr<Port> mask;
};

struct Icon {
  std::vector<internal::Bitmap> family;  // from small to large; none for one of the system's
  // Counts only while the family is empty.
  internal::SystemIcon system_icon{};
  int reference_count = 1;
};

namespace {

using internal::Bitmap;
using internal::Pixel;
using internal::SystemIcon;
using Format = internal::Surface::Format;

constexpr uint32_t kDisabledOpacity = 0x80;
// 153 of 255, or 60 percent.
constexpr uint32_t kSelectedBrightness = 0x99;

// Never destroyed, since icons may be released by other statics.
std::unordered_set<const Icon*>& LiveIcons() {
  return Global<std::unordered_set<const Icon*>, kKeptForEver, struct LiveIconsTag>();
}

// The caller gets the first reference, already counted. An icon left out of the set would be
// refused by ReleaseIconRef and never freed.
IconRef NewIconRef(Icon contents) {
  auto* icon = new Icon(std::move(contents));
  LiveIcons().insert(icon);
  return icon;
}

IconRef NewIconRef(SystemIcon system_icon) { return NewIconRef(Icon{.system_icon = system_icon}); }

// The smallest that is large enough, or else the largest.
Bitmap BitmapForSize(const Icon& icon, int size) {
  if (icon.family.empty()) return RenderSystemIcon(icon.system_icon, size);
  const auto fits = [size](const Bitmap& bitmap) { return bitmap.width() >= size; };
  // Relies on the family being sorted by width. The search stops before the last bitmap, which is
  // then the answer if none fits: from 16, 32 and 128, size 20 gets 32 and size 200 gets 128.
  return *std::find_if(icon.family.begin(), icon.family.end() - 1, fits);
}

void Plot(const Bitmap& bitmap, const Rect& rect, int16_t transform) {
  if (transform == kTransformNone) return internal::PlotBitmap(bitmap, rect);
  const auto apply = [transform](Pixel pixel) {
    if (transform & kTransformSelected) {
      // Darkens the colour but puts the old alpha back, so a selected icon covers as much as
      // before. With both bits set, the darkened pixel is then faded as a whole.
      pixel = (pixel & internal::kAlphaBits) |
              internal::Fade(pixel & internal::kColorBits, kSelectedBrightness);
    }
    return transform & kTransformDisabled ? internal::Fade(pixel, kDisabledOpacity) : pixel;
  };
  internal::PlotBitmap(bitmap.Transformed(apply), rect);
}

// The colour of a premultiplied pixel at full strength.
Pixel Opaque(Pixel pixel) {
  const uint32_t alpha = internal::Alpha(pixel);
  // Nothing can be restored from zero alpha, and the division below would fail.
  if (alpha == 0) return internal::kWhitePixel;
  const auto restore = [alpha](uint32_t component) {
    // Half the alpha is added to round to the nearest: 64 at alpha 128 gives 16384 / 128 = 128.
    return (component * 255 + alpha / 2) / alpha;
  };
  return internal::MakePixel(restore(internal::Red(pixel)), restore(internal::Green(pixel)),
                             restore(internal::Blue(pixel)));
}

Pixel MaskOf(Pixel pixel) { return internal::GrayPixel(0xFF - internal::Alpha(pixel)); }

std::unique_ptr<Port> NewWorld(const Bitmap& bitmap, Format format, Pixel (*convert)(Pixel)) {
  auto world = std::make_unique<Port>(bitmap.width(), bitmap.height(), format);
  const std::span<Pixel> pixels = world->surface.Pixels().Pixels();
  // The bitmap must have at least as many pixels as the world, which has the same width and
  // height.
  std::ranges::transform(bitmap.Pixels().first(pixels.size()), pixels.begin(), convert);
  return world;
}

}  // namespace

CIconHandle GetCIcon(int16_t id) {
  const std::optional<internal::ImageSet> set = internal::LoadImageSet(kColorIconResourceType, id);
  // Only the first image of the set is used.
  return set ? new CIcon{.bitmap = set->bitmaps.front()} : nullptr;
}

void DisposeCIcon(CIconHandle icon) { delete icon; }

Rect GetCIconBounds(const CIcon* icon) { return internal::ToRect(icon->bitmap.Bounds()); }

GrafPtr GetCIconPixels(CIconHandle icon) {
  // Made once, so later calls answer the same world, with anything drawn into it since.
  if (!icon->pixels) icon->pixels = NewWorld(icon->bitmap, Format::kColor, Opaque);
  return icon->pixels.get();
}

GrafPtr GetCIconMask(CIconHandle icon) {
  if (!icon->mask) icon->mask = NewWorld(icon->bitmap, Format::kGray, MaskOf);
  return icon->mask.get();
}

void PlotCIconHandle(const Rect& rect, int16_t transform, const CIcon* icon) {
  if (icon) Plot(icon->bitmap, rect, transform);
}

IconRef GetIconRef(OSType type) {
  switch (type) {
    case kGenericDocumentIcon:
      return NewIconRef(SystemIcon::kDocument);
    case kGenericFolderIcon:
      return NewIconRef(SystemIcon::kFolder);
    case kGenericApplicationIcon:
      return NewIconRef(SystemIcon::kApplication);
    case kGenericHardDiskIcon:
      return NewIconRef(SystemIcon::kDisk);
    default:
      return nullptr;
  }
}

IconRef GetIconRefFromFile(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::path file(path);
  std::error_code error;
  // Asks about the link itself, so a link whose target is gone still gets an icon, chosen by its
  // name. The error code keeps a failure from throwing.
  if (!fs::exists(fs::symlink_status(file, error))) return nullptr;
  const fs::file_status target = fs::status(file, error);
  if (fs::is_directory(target)) {
    // A path that is nothing but a root shows as a disk.
    return NewIconRef(file == file.root_path() ? SystemIcon::kDisk : SystemIcon::kFolder);
  }
  // Some file systems mark every file executable, so a name with an extension comes first.
  const bool is_program = fs::is_regular_file(target) && !file.has_extension() &&
                          (target.permissions() & fs::perms::owner_exec) != fs::perms::none;
  if (is_program) return NewIconRef(SystemIcon::kApplication);
  return GetIconRefFromFileName(file.filename().native());
}

IconRef GetIconRefFromFileName(std::string_view name) {
  return NewIconRef(internal::SystemIconForFileName(name));
}

IconRef GetIconRefFromIconFamily(std::span<const uint8_t> family) {
  std::optional<internal::ImageSet> set = internal::DecodeImageSet(kIconFamilyResourceType, family);
  if (!set) return nullptr;
  // BitmapForSize needs this order.
  std::ranges::sort(set->bitmaps, {}, &Bitmap::width);
  return NewIconRef(Icon{.family = std::move(set->bitmaps)});
}

// Compares the address alone and reads nothing through it, so a released reference may be asked
// about.
bool IsValidIconRef(const Icon* icon) { return LiveIcons().contains(icon); }

OSErr AcquireIconRef(IconRef icon) {
  if (!IsValidIconRef(icon)) return kParamErr;
  ++icon->reference_count;
  return kNoErr;
}

OSErr ReleaseIconRef(IconRef icon) {
  if (!IsValidIconRef(icon)) return kParamErr;
  if (--icon->reference_count == 0) {
    // Leaves the set before it is freed, so the set never holds a dead icon.
    LiveIcons().erase(icon);
    delete icon;
  }
  return kNoErr;
}

void PlotIconRef(const Rect& rect, int16_t transform, IconRef icon) {
  if (!IsValidIconRef(icon) || rect.IsEmpty()) return;
  // The longer side decides: a rectangle of 20 by 32 asks for size 32, so neither side needs a
  // larger bitmap than that.
  Plot(BitmapForSize(*icon, std::max(rect.Width(), rect.Height())), rect, transform);
}

}  // namespace platform
