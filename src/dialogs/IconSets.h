// The framework's own icons for the icon codes by which the core says how a node looks: the status
// badges, the frames of the busy indicator, and the symbols of Workspaces, projects and places at
// 16, 32 and 48 pixels. One cache holds them for the process. Whoever draws first loads it, and
// it stays until the framework terminates.
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/draw/SCLIcon.h"

class CUIFileDialogModule;
class SCLFinderObject;

namespace ostrel::q {
class QImage;
class QNode;
}  // namespace ostrel::q

// The codes of files and folders, which have no artwork of their own: their icons follow their
// names' extensions or the system.
inline constexpr int32_t kIconCodeFile = 1;
inline constexpr int32_t kIconCodeFolder = 2;

// Later calls find the cache loaded. An icon that cannot be loaded stays empty in its place.
void LoadIconCache();
// Deletes the icons; the next LoadIconCache makes new ones. At termination.
void ReleaseIconCache();

// The icon of a code at 16, 32 or 48 pixels, which stays the cache's. Null when the code has none
// at that size, and while the cache is not loaded.
SCLIcon* GetIconForCode(int32_t code);
SCLIcon* GetIconForCode32(int32_t code);
SCLIcon* GetIconForCode48(int32_t code);

// A new icon from the PNG bytes of a core image, decoded in memory. Null for an empty image and for
// bytes that are no PNG image.
std::unique_ptr<SCLIcon> CreateIconFromPNGData(const ostrel::q::QImage& image);

// The system's icon of the node at `size` points square, which the row's data object keeps while
// the size stays the same. Asked at another size, the row's icon is made anew; when the node has
// none at that size, the icon held, of another size, or null. Null without a row or data object.
SCLIcon* GetNodeIcon(const ostrel::q::QNode& node, SCLFinderObject* item, int32_t size);

// The 16-pixel icon of a place of the places bar, which stays the cache's, the module's or the
// row's: a file or folder by its name's extension, any other node by its code, and a node without
// a code by the system's icon of it. Null when there is none.
SCLIcon* GetPlaceIcon(const ostrel::q::QNode& node, SCLFinderObject* item,
                      CUIFileDialogModule* module);

// A new 16-pixel icon of the framework's artwork of the code, which the caller keeps; null when
// the code has none. The cache need not be loaded.
std::unique_ptr<SCLIcon> NewIconForCode(int32_t code);

// A new 16-pixel icon of the node for a menu, which the caller keeps: the framework's artwork of
// its code, or for a file, a folder and a node without a code the system's icon of it. The cache
// need not be loaded. Null when there is none.
std::unique_ptr<SCLIcon> GetNodeMenuIcon(const ostrel::q::QNode& node);
