// The events of menus. Each goes to the menu's target, and carries the menu as its direct object
// and the menu context.
#pragma once

#include "platform/windows/EventCodes.h"

namespace platform {

// To the menu that the user began with, after all menus have closed.
inline constexpr EventKind kEventMenuEndTracking = 2;
inline constexpr EventKind kEventMenuOpening = 4;
inline constexpr EventKind kEventMenuClosed = 5;
// The last moment to change the items: before the menu opens or is searched.
inline constexpr EventKind kEventMenuPopulate = 9;
// For items with kMenuItemAttrCustomDraw: the item's index, and the bounds of its content in the
// current port. The next handler draws all but the icon.
inline constexpr EventKind kEventMenuDrawItemContent = 103;

inline constexpr OSType kParamTypeMenuRef = FourCC("menu");  // MenuRef

inline constexpr OSType kEventParamMenuItemIndex = FourCC("item");   // SInt32
inline constexpr OSType kEventParamMenuItemBounds = FourCC("mitb");  // Rect

// The bits of the context, besides kMenuContextMenuBar.
inline constexpr uint32_t kMenuContextPopUp = 1 << 9;
inline constexpr uint32_t kMenuContextKeyMatching = 1 << 18;
inline constexpr uint32_t kMenuContextCommandIDSearch = 1 << 20;

// How far the middle of an item's icon is from the left edge of its content.
inline constexpr int kMenuItemIconCenter = 26;

}  // namespace platform
