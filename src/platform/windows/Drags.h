// The Drag Manager: items dragged between our own windows, and dropped on them by other programs.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

struct AEDesc;
struct EventRecord;

// Names an item within its drag. The sender chooses it.
using DragItemRef = uintptr_t;
using FlavorType = OSType;

// What other programs' drags carry: text, as Mac Roman and as UTF-16, and an item for each file,
// with its URL and an HFSFlavor (HFSFlavor.h).
inline constexpr FlavorType kDragFlavorTypeText = FourCC("TEXT");
inline constexpr FlavorType kDragFlavorTypeUnicodeText = FourCC("utxt");
inline constexpr FlavorType kDragFlavorTypeFileURL = FourCC("furl");
inline constexpr FlavorType kDragFlavorTypeHFS = FourCC("hfs ");

using FlavorFlags = uint32_t;
inline constexpr FlavorFlags kFlavorSenderOnly = 1 << 0;  // Never leaves the application.

using DragAttributes = uint32_t;
inline constexpr DragAttributes kDragHasLeftSenderWindow = 1 << 0;
inline constexpr DragAttributes kDragInsideSenderApplication = 1 << 1;
inline constexpr DragAttributes kDragInsideSenderWindow = 1 << 2;

DragRef NewDrag();
void DisposeDrag(DragRef drag);

// Every call below accepts a drag that is null or disposed of, and fails with kBadDragRefErr, 0 or
// nothing.

// Adds a flavour to an item, and the item to the drag when it is new. Null data is a promise: the
// send procedure is asked for it when a receiver first wants it.
OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                        size_t size, FlavorFlags flags);
// Stores `data` from `offset` on, which must not lie past the end of what is there.
OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type,
                            std::span<const std::byte> data, size_t offset = 0);

// Keeps a promise by calling SetDragItemFlavorData.
using DragSendDataProc = std::function<OSErr(FlavorType type, DragItemRef item, DragRef drag)>;
OSErr SetDragSendProc(DragRef drag, DragSendDataProc send);

// In global coordinates.
OSErr SetDragItemBounds(DragRef drag, DragItemRef item, const Rect& bounds);
std::optional<Rect> GetDragItemBounds(DragRef drag, DragItemRef item);

// Indexes count from 1.
int CountDragItems(DragRef drag);
std::optional<DragItemRef> GetDragItemReferenceNumber(DragRef drag, int index);
int CountDragItemFlavors(DragRef drag, DragItemRef item);
std::optional<FlavorType> GetFlavorType(DragRef drag, DragItemRef item, int index);
std::optional<FlavorFlags> GetFlavorFlags(DragRef drag, DragItemRef item, FlavorType type);
// Nothing also when a promise was not kept.
std::optional<std::vector<std::byte>> GetFlavorData(DragRef drag, DragItemRef item,
                                                    FlavorType type);

// Where the pointer is, or where it was at the drop, in global coordinates.
Point GetDragMouse(DragRef drag);
DragAttributes GetDragAttributes(DragRef drag);

// A receiver may tell the sender where the items went: to a folder, or to the trash.
inline constexpr OSType kDragStandardDropLocationUnknown = FourCC("unkn");
inline constexpr OSType kDragStandardDropLocationTrash = FourCC("trsh");
OSErr SetDropLocation(DragRef drag, const AEDesc& location);
OSErr GetDropLocation(DragRef drag, AEDesc& location);
OSErr SetStandardDropLocation(DragRef drag, OSType location);
OSType GetStandardDropLocation(DragRef drag);

using DragImageFlags = uint32_t;
inline constexpr DragImageFlags kDragRegionAndImage = 1 << 4;  // Shows the outline as well.

// Copies the part of the offscreen world `image` that lies in `mask` (all of it when that is null)
// to follow the pointer, translucent. `offset` takes the world's coordinates to global ones.
OSErr SetDragImage(DragRef drag, GrafPtr image, RgnHandle mask, Point offset, DragImageFlags flags);

// Frames a region of the current port, on its inside or its outside, as the place of the drop. A
// drag has one highlight at a time, and loses it when it ends.
OSErr ShowDragHilite(DragRef drag, RgnHandle region, bool inside);
OSErr HideDragHilite(DragRef drag);

enum class DragTrackingMessage {
  kEnterHandler = 1,
  kEnterWindow = 2,
  kInWindow = 3,
  kLeaveWindow = 4,
  kLeaveHandler = 5,
};

// Handlers run with the window's port current. After a drop the window is still left as usual.
using DragTrackingHandler = std::function<void(DragTrackingMessage, WindowRef, DragRef)>;
// Answers kNoErr to accept the drop.
using DragReceiveHandler = std::function<OSErr(WindowRef, DragRef)>;

// A window has one handler of each kind. Those for the null window serve the windows without.
OSErr InstallTrackingHandler(DragTrackingHandler handler, WindowRef window);
OSErr InstallReceiveHandler(DragReceiveHandler handler, WindowRef window);
OSErr RemoveTrackingHandler(WindowRef window);
OSErr RemoveReceiveHandler(WindowRef window);

// Runs the drag that `mouse_down` began until the button is released. `outline`, in global
// coordinates, follows the pointer. Answers kUserCanceledErr when Escape ended the drag, or when
// nobody accepted the drop.
OSErr TrackDrag(DragRef drag, const EventRecord& mouse_down, RgnHandle outline);

}  // namespace platform
