/*
 * Carries drags between this program and others. The display's report of each step goes to
 * ServeForeignDrag, which passes it to the installed handler and sends the answer back. The
 * handler and the data of the current drag live in one global.
 */
#include "platform/windows/ForeignDrags.h"

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/KeyMap.h"
#include "platform/windows/LineEnds.h"
#include "platform/windows/Support.h"
#include "platform/windows/WindowData.h"

namespace platform::internal {
namespace {

struct IncomingDrag {
  std::function<bool(const ForeignDrag&)> handler;
  std::optional<TransferData> data;  // Kept from the first step of a drag to its last.
};

}  // namespace

void SetForeignDragHandler(std::function<bool(const ForeignDrag&)> handler) {
  Global<IncomingDrag, kKeptForEver>().handler = std::move(handler);
}

std::unique_ptr<OutgoingDrag> BeginOutgoingDrag(TransferData data) {
  return IsDisplayLost() ? nullptr : GetDisplay()->BeginDrag(ForOtherPrograms(std::move(data)));
}

void ServeForeignDrag(const display::DragChanged& change) {
  using Phase = ForeignDrag::Phase;
  IncomingDrag& incoming = Global<IncomingDrag, kKeptForEver>();
  // A copy, so the handler can install another while it runs.
  const auto handler = incoming.handler;
  // The data is read once per drag, and not at all if nobody would look at it.
  if (handler && !incoming.data && change.phase != Phase::kLeft) {
    incoming.data = FromOtherPrograms(GetDisplay()->ReadDrag());
  }

  NoteWindowUnderMouse(change.window, change.where);
  const WindowRef window = FindWindow(change.where).window;
  const ForeignDrag drag{.phase = change.phase,
                         .window = IsWindowBlockedByModalState(window) ? nullptr : window,
                         .where = change.where,
                         .modifiers = ToEventModifiers(change.modifiers),
                         .data = incoming.data.value_or(TransferData{})};
  // The drag is over, but the handler still has its own copy in `drag`. Clearing first lets the
  // next drag read fresh data.
  if (change.phase != Phase::kMoved) incoming.data.reset();
  const bool accepted = handler && handler(drag);
  // A drag that has left expects no answer.
  if (change.phase != Phase::kLeft) GetDisplay()->AnswerDrag(accepted);
}

}  // namespace platform::internal
