/*
 * Relays drags, drops and dragged-line messages to a browser view that it refers to weakly.
 * Without a target, the acceptance test, the drop and the forwarded line messages answer false,
 * while entering, moving within and leaving answer true. Movement over the area makes the target
 * scroll vertically and nothing more. The target comes from SetTarget or from the stream, and once
 * it has gone the methods fall back to their answers for no target.
 */
#include "browser/SCLDropView.h"

#include "browser/SCLFinderView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/container-views/SCLLineDragger.h"
#include "graphics/views/SCLAutoScrollTarget.h"

namespace {

// Marks a record in which the target follows; Read takes no target after any other value.
constexpr int32_t kRecordWithTarget = 1;

// The messages of a dragged line that the browser answers itself.
bool IsForwardedLineCommand(OSType command) {
  // The two continue commands are left out because HandleCommand turns them into scrolling itself.
  switch (command) {
    case kCommandLineTest:
    case kCommandLineTestAlternate:
    case kCommandLineEnter:
    case kCommandLineEnterAlternate:
    case kCommandLineExit:
    case FourCC("LIex"):
    case kCommandLineAccepted:
    case FourCC("LIac"):
    case kCommandLineRejected:
    case FourCC("LIrj"):
      return true;
    default:
      return false;
  }
}

}  // namespace

SCL_DEFINE_CLASS(SCLDropView);

void SCLDropView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SetTransparent(true);
}

void SCLDropView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kRecordWithTarget);
  stream.WriteObject(GetTarget());
}

void SCLDropView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // Set again here so that a view from a stream is transparent whatever the inherited record held.
  SetTransparent(true);
  if (stream.ReadLong() == kRecordWithTarget) target_ = stream.ReadObject<SCLFinderView>();
}

void SCLDropView::SetTarget(SCLFinderView* view) { target_ = view; }

SCLFinderView* SCLDropView::GetTarget() const { return target_.get(); }

bool SCLDropView::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (IsForwardedLineCommand(command)) {
    SCLFinderView* target = GetTarget();
    return target && target->HandleMessage(message);
  }
  if (command == kCommandLineContinue || command == kCommandLineContinueAlternate) {
    if (SCLFinderView* view = GetTarget()) {
      SCLAutoScrollTarget& target = *view;
      const std::optional<SCLPoint> point = target.GetLineDragPoint();
      // No known drag point means no scrolling, and the delay is then not even asked about.
      if (point && target.AutoScrollDelayElapsed()) {
        target.ScrollForDragIfNeeded(*point, /*horizontal=*/false, /*vertical=*/true);
      }
    }
    return true;
  }
  return Inherited::HandleCommand(message);
}

bool SCLDropView::CanAcceptDrag(SCLDragMessage& message, OSType kind) {
  SCLFinderView* target = GetTarget();
  return target && target->CanAcceptDrag(message, kind);
}

bool SCLDropView::DragEnter(SCLDragMessage& message) {
  SCLFinderView* target = GetTarget();
  return !target || target->DragEnter(message);
}

bool SCLDropView::DragWithin(SCLDragMessage& message) {
  if (SCLFinderView* view = GetTarget()) {
    SCLAutoScrollTarget& target = *view;
    // The target's own DragWithin is not called, since the mouse is over this area and not over
    // the browser's rows. Until the delay has passed, movement has no effect.
    if (target.AutoScrollDelayElapsed()) {
      target.AutoScrollDuringDrag(message, /*horizontal=*/false, /*vertical=*/true,
                                  /*hide_highlight=*/true);
    }
  }
  return true;
}

bool SCLDropView::DragExit(SCLDragMessage& message) {
  SCLFinderView* target = GetTarget();
  return !target || target->DragExit(message);
}

bool SCLDropView::Drop(SCLDragMessage& message) {
  SCLFinderView* target = GetTarget();
  if (!target) return false;
  // What is dropped here goes into the folder that the browser shows.
  target->SetDropTarget(target->GetRootObject());
  return target->Drop(message);
}
