#include "controls/cells/SCLAutoScrollSlider.h"

#include "app/application/SCLApplication.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/views/SCLAutoScrollTarget.h"

namespace {

constexpr int32_t kRecordWithLinkedView = 1;

}  // namespace

SCL_DEFINE_CLASS(SCLAutoScrollSlider);

void SCLAutoScrollSlider::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SettleShape();
}

void SCLAutoScrollSlider::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kRecordWithLinkedView);
  stream.WriteObject(GetLinkedView());
}

void SCLAutoScrollSlider::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  if (stream.ReadLong() == kRecordWithLinkedView) linked_view_ = stream.ReadObject<SCLView>();
}

void SCLAutoScrollSlider::AfterRead() {
  Inherited::AfterRead();
  SettleShape();
}

void SCLAutoScrollSlider::SettleShape() { tall_ = GetSize().height >= GetSize().width; }

SCLAutoScrollTarget* SCLAutoScrollSlider::GetScrollTarget() const {
  return dynamic_cast<SCLAutoScrollTarget*>(GetLinkedView());
}

bool SCLAutoScrollSlider::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandLineContinue:
    case kCommandLineContinueAlternate:
      FollowLineDrag();
      return true;
    case kCommandLineEnter:
    case kCommandLineEnterAlternate:
    case kCommandLineTest:
    case kCommandLineTestAlternate:
      return linked_view_ && linked_view_->HandleMessage(message);
    default:
      return Inherited::HandleCommand(message);
  }
}

void SCLAutoScrollSlider::FollowLineDrag() {
  SCLAutoScrollTarget* view = GetScrollTarget();
  const std::optional<SCLPoint> point = view ? view->GetLineDragPoint() : std::nullopt;
  if (point && view->AutoScrollDelayElapsed()) {
    view->ScrollForDragIfNeeded(*point, /*horizontal=*/false, /*vertical=*/true);
  }
}

bool SCLAutoScrollSlider::CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) {
  SCLApplication* application = SCLApplication::Get();
  if (application && application->KeepsAllModules()) {
    return Inherited::CanAcceptDrag(drag, drag_kind);
  }
  drag_refused_ = !linked_view_ || !linked_view_->CanAcceptDrag(drag, drag_kind);
  return !drag_refused_;
}

bool SCLAutoScrollSlider::DragWithin(SCLDragMessage& drag) {
  SCLAutoScrollTarget* view = GetScrollTarget();
  if (view && view->AutoScrollDelayElapsed()) {
    view->AutoScrollDuringDrag(drag, /*horizontal=*/tall_, /*vertical=*/!tall_,
                               /*hide_highlight=*/false);
  }
  return true;
}
