// Colour icons, which have one size, and icon references, which suit any. Both keep full alpha.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// How an icon is shown. The bits combine.
enum IconTransform : int16_t {
  kTransformNone = 0,
  kTransformDisabled = 1,       // half transparent
  kTransformSelected = 0x4000,  // darkened
};

// Colour icons

using CIconHandle = struct CIcon*;

inline constexpr OSType kColorIconResourceType = FourCC("cicn");

// Makes an icon from a resource; null when that is missing or damaged.
[[nodiscard]] CIconHandle GetCIcon(int16_t id);
// Null is allowed.
void DisposeCIcon(CIconHandle icon);
// The top left corner is (0, 0).
Rect GetCIconBounds(const CIcon* icon);
// Worlds to copy from, which the icon owns: its colours, white where it is wholly transparent, and
// its alpha as a grey mask that is black where it is opaque.
GrafPtr GetCIconPixels(CIconHandle icon);
GrafPtr GetCIconMask(CIconHandle icon);
// Draws an icon scaled to a rectangle of the current port. Null draws nothing.
void PlotCIconHandle(const Rect& rect, int16_t transform, const CIcon* icon);

// Icon references

using IconRef = struct Icon*;

inline constexpr OSType kIconFamilyResourceType = FourCC("icns");

// The system's own icons.
inline constexpr OSType kGenericDocumentIcon = FourCC("docu");
inline constexpr OSType kGenericFolderIcon = FourCC("fldr");
inline constexpr OSType kGenericApplicationIcon = FourCC("APPL");
inline constexpr OSType kGenericHardDiskIcon = FourCC("hdsk");

// Each of these answers a reference that the caller releases, or null.
// One of the system's icons.
[[nodiscard]] IconRef GetIconRef(OSType type);
// The icon of a file or folder that exists.
[[nodiscard]] IconRef GetIconRefFromFile(const std::string& path);
// The icon that a document of this name would have.
[[nodiscard]] IconRef GetIconRefFromFileName(std::string_view name);
// An icon from the bytes of an icon family.
[[nodiscard]] IconRef GetIconRefFromIconFamily(std::span<const uint8_t> family);

// False for null and for a reference that has been released for the last time.
bool IsValidIconRef(const Icon* icon);
// Both answer a parameter error for a reference that is not valid.
OSErr AcquireIconRef(IconRef icon);
OSErr ReleaseIconRef(IconRef icon);
// Draws an icon scaled to a rectangle of the current port. One that is not valid draws nothing.
void PlotIconRef(const Rect& rect, int16_t transform, IconRef icon);

}  // namespace platform
