// Where the Drag Manager meets the drags of other programs.
#pragma once

#include <functional>
#include <memory>

#include "platform/Types.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Transfer.h"
#include "platform/windows/Keys.h"

namespace platform::internal {

// One step of a drag that another program has brought over our windows.
struct ForeignDrag {
  using Phase = display::DragChanged::Phase;  // kLeft and kDropped end the drag.

  Phase phase = Phase::kMoved;
  WindowRef window = nullptr;  // Null when the window under it is blocked by a modal one.
  Point where;                 // Global.
  EventModifiers modifiers = 0;
  TransferData data;  // Text has carriage returns for line ends.
};

// The event loop calls the handler for every step. It answers whether a drop would be, or was,
// taken. Without a handler such drags are refused.
void SetForeignDragHandler(std::function<bool(const ForeignDrag&)> handler);

// The event loop's side of that.
void ServeForeignDrag(const display::DragChanged& change);

// Offers one of our drags to other programs. Null when there is no display.
std::unique_ptr<OutgoingDrag> BeginOutgoingDrag(TransferData data);

}  // namespace platform::internal
