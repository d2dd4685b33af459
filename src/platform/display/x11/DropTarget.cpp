/*
 * Turns the XDND messages of a foreign drag into DragChanged reports, and the answers to them into
 * status and finished messages. drag_ is the drag in progress. Each move or drop is also copied to
 * unanswered_, so that Read and Answer still have its source, types and time after the drag has
 * ended or another has begun. Answers are matched by order alone, so each reported move or drop
 * needs exactly one; a leave needs none.
 */
#include "platform/display/x11/DropTarget.h"

#include "platform/display/x11/DragProtocol.h"

namespace platform::display::x11 {

using Phase = DragChanged::Phase;

void DropTarget::NoteMessage(const xcb_client_message_event_t& message, WindowId window) {
  const auto is = [&](Atom type) { return message.type == connection_.atom(type); };
  const uint32_t* data = message.data.data32;
  if (is(Atom::kDragEnter)) return Enter(message, window);
  // Without an enter, or from a source other than the one that entered, the message is ignored.
  if (!drag_ || data[0] != drag_->source) return;

  if (is(Atom::kDragPosition)) {
    // The casts to 16 bits bring back the sign: 0x0064FFFF is 100 across and -1 down.
    drag_->change.where =
        layout_.ToGlobal(static_cast<int16_t>(data[2] >> 16), static_cast<int16_t>(data[2]));
    Report(Phase::kMoved, data[3]);
  } else if (is(Atom::kDragDrop)) {
    Report(Phase::kDropped, data[2]);
    drag_.reset();
  } else if (is(Atom::kDragLeave)) {
    Leave();
  }
}

void DropTarget::Enter(const xcb_client_message_event_t& message, WindowId window) {
  Leave();  // In case the source of the last drag died on the way.
  const uint32_t* data = message.data.data32;
  drag_ = Step{.source = data[0], .target = message.window, .change = {.window = window}};
  if (data[1] & kDragHasTypeList) {
    drag_->types = connection_.GetWords(drag_->source, Atom::kDragTypeList);
  } else {
    drag_->types.assign(data + 2, data + 2 + kDragTypesInMessage);
  }
}

void DropTarget::Report(Phase phase, xcb_timestamp_t time) {
  drag_->time = time;
  drag_->change.phase = phase;
  drag_->change.modifiers = pointer_.Query().modifiers;
  // The copy takes the types along, since drag_ may be reset before the answer comes.
  unanswered_.push_back(*drag_);
  reports_.emplace_back(drag_->change);
}

void DropTarget::Leave() {
  if (!drag_) return;
  drag_->change.phase = Phase::kLeft;
  reports_.emplace_back(drag_->change);
  drag_.reset();
}

TransferData DropTarget::Read() {
  if (unanswered_.empty()) return {};
  const Step& step = unanswered_.front();
  // The data has to be read before Answer, which removes the step.
  return selections_.Read(Atom::kDragSelection, step.types, step.time);
}

void DropTarget::Answer(bool accepted) {
  if (unanswered_.empty()) return;
  const Step& step = unanswered_.front();
  const uint32_t flags = accepted ? kDragAccepted : 0;
  const xcb_atom_t action = accepted ? connection_.atom(Atom::kDragActionCopy) : 0;
  if (step.change.phase == Phase::kDropped) {
    connection_.SendMessage(step.source, step.source, Atom::kDragFinished,
                            {step.target, flags, action});
  } else {
    // An accepted move gives the flags 3, a refused one 2. The two zeros are an empty rectangle,
    // so no area is exempt from further positions.
    connection_.SendMessage(step.source, step.source, Atom::kDragStatus,
                            {step.target, flags | kDragWantsEveryMove, 0, 0, action});
  }
  unanswered_.pop_front();
  connection_.Flush();
}

}  // namespace platform::display::x11
