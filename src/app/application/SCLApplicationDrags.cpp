// Drags over windows that have no drag handlers of their own.

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Ports.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/windows/Windows.h"

namespace {

// How often a target hears of a drag that rests on it, so that it can scroll or spring open.
constexpr platform::EventTime kRepeatInterval = platform::TicksToEventTime(8);

// Dropping the text of this resource switches the pattern backdrop.
constexpr OSType kBackdropTextType = FourCC("SCLi");
constexpr int16_t kBackdropTextID = 128;

void ToggleBackdropForItsText(const SCLDragMgrMsg& message) {
  if (!message.HasFlavor(platform::kDragFlavorTypeText)) return;
  const SCLLibraryResourcesScope library;
  const platform::Handle resource = platform::GetResource(kBackdropTextType, kBackdropTextID);
  // Without the resource there is nothing to compare with, and the drop goes on as usual.
  if (!resource) return;
  for (int32_t i = 0; i < message.CountItems(); ++i) {
    const auto text = GetFlavorData(message.GetDragRef(), message.GetItemReference(i),
                                    platform::kDragFlavorTypeText);
    // Compared byte for byte, so a text with one extra character at the end does not count.
    if (text && std::ranges::equal(*text, std::as_bytes(platform::GetHandleBytes(resource)))) {
      SCLDraw::TogglePatternBackdrop();
    }
  }
}

// Follows the drag from target to target, and tells each its phases.
class DragTracker {
 public:
  DragTracker() = default;
  // The timer's action holds a plain pointer to this tracker, so the timer must not outlive it.
  ~DragTracker() { StopTimer(); }
  DragTracker(const DragTracker&) = delete;
  DragTracker& operator=(const DragTracker&) = delete;

  // Entering only forgets the old target and starts the timer; the first Enter phase comes from
  // Step. Leaving sends Exit but keeps target_ until the next entry.
  void Track(platform::DragTrackingMessage what, platform::DragRef drag) {
    if (what == platform::DragTrackingMessage::kEnterWindow) {
      target_ = nullptr;
      StartTimer(drag);
    } else if (what == platform::DragTrackingMessage::kInWindow) {
      Step(drag);
    } else if (what == platform::DragTrackingMessage::kLeaveWindow) {
      StopTimer();
      Send(*MakeMessage(drag), kDragPhaseExit);
    }
  }

  // The drop goes to the target that Step found last, without another search. If there is none, or
  // it has been deleted, the drop is refused.
  platform::OSErr Receive(platform::DragRef drag) {
    if (!target_) return platform::kDragNotAcceptedErr;
    const auto message = MakeMessage(drag);
    ToggleBackdropForItsText(*message);
    // Stopped before the drop is sent, so that no further step can send phases while the target is
    // busy with it.
    StopTimer();
    return Send(*message, kDragPhaseDrop) ? platform::kNoErr : platform::kDragNotAcceptedErr;
  }

 private:
  static std::unique_ptr<SCLDragMgrMsg> MakeMessage(platform::DragRef drag) {
    auto message = std::make_unique<SCLDragMgrMsg>();
    message->AttachIncomingDrag(drag);
    return message;
  }

  bool Send(SCLDragMgrMsg& message, OSType phase) {
    message.SetWhat(phase);
    // The target is held weakly. If it was deleted during the drag, the phase is skipped and the
    // answer is false.
    return target_ && target_->HandleMessage(message);
  }

  void Step(platform::DragRef drag) {
    SCLApplication* application = SCLApplication::Get();
    if (!application) return;
    const auto message = MakeMessage(drag);
    // Held weakly because the old target's Exit phase runs before this one is stored, and may
    // delete it.
    const SCLWeakRef<SCLMessageHandler> found =
        application->FindDropTarget(message->GetMouse(), *message, kDragKindDragManager);
    // Two nulls are equal as well: a drag that stays over no target sends nothing.
    if (found.get() == target_.get()) {
      Send(*message, kDragPhaseWithin);
      return;
    }
    // Exit must go out while target_ is still the old target, since Send uses that member. Moving
    // from A to B gives A Exit and B Enter, and the next step gives B Within.
    Send(*message, kDragPhaseExit);
    target_ = found;
    Send(*message, kDragPhaseEnter);
  }

  void StartTimer(platform::DragRef drag) {
    // Entering again without having left would otherwise leave the earlier timer running beside
    // the new one.
    StopTimer();
    // The first step comes after no delay, and later ones every 8 ticks, about 0.13 seconds at 60
    // ticks a second. The drag reference is captured, so the timer must stop when the drag leaves
    // or is received.
    timer_ = platform::InstallEventLoopTimer(0, kRepeatInterval, [this, drag] {
      // The timer can fire amid other drawing, so the current port is kept across the step.
      const platform::PortScope keep_port(platform::GetPort());
      Step(drag);
    });
  }

  // timer_ is cleared as it is handed over, so a second stop does not remove the same timer again.
  void StopTimer() { platform::RemoveEventLoopTimer(std::exchange(timer_, nullptr)); }

  SCLWeakRef<SCLMessageHandler> target_;
  platform::EventLoopTimerRef timer_ = nullptr;
};

// The handlers own the tracker, so it tells whether those that are installed are ours.
std::weak_ptr<DragTracker>& InstalledTracker() {
  return platform::Global<std::weak_ptr<DragTracker>, platform::kKeptWhileLoaded,
                          struct InstalledTrackerTag>();
}

}  // namespace

void SCLApplication::InstallDragHandlers(bool install) {
  // Returns if there is nothing to change. To install, the tracker must have expired; to remove,
  // it must still be there.
  if (install != InstalledTracker().expired()) return;
  if (!install) {
    platform::RemoveTrackingHandler(nullptr);
    platform::RemoveReceiveHandler(nullptr);
    // The reset makes the tracker read as expired at once, even if a running handler still holds a
    // copy.
    InstalledTracker().reset();
    return;
  }
  // This local keeps the tracker alive until the two handlers hold their copies, since
  // InstalledTracker refers to it only weakly.
  const auto tracker = std::make_shared<DragTracker>();
  InstalledTracker() = tracker;
  platform::InstallTrackingHandler(
      [tracker](auto what, platform::WindowRef, auto drag) { tracker->Track(what, drag); },
      nullptr);
  platform::InstallReceiveHandler(
      [tracker](platform::WindowRef, auto drag) { return tracker->Receive(drag); }, nullptr);
}

// A view under the point comes first, then the window, the window's handler and the application.
// The first of these last three that accepts the drag is the target, and null means that nobody
// does.
SCLMessageHandler* SCLApplication::FindDropTarget(SCLPoint global, SCLDragMessage& message,
                                                  OSType kind) {
  const platform::Point where = SCLPointToQDPoint(global);
  if (SCLView* view = SCLWindow::FindViewAtGlobalPoint(where, message, kind)) return view;

  const platform::WindowHit hit = FindWindow(where);
  // Outside a window's content, on a title bar for example, there is no window to ask and only the
  // application is left.
  SCLWindow* window =
      hit.part == platform::kInContent ? SCLWindow::FindByWindowRef(hit.window) : nullptr;
  const std::array<SCLMessageHandler*, 3> candidates = {
      window, window ? window->GetHandler() : nullptr, this};
  for (SCLMessageHandler* candidate : candidates) {
    if (candidate && candidate->CanAcceptDrag(message, kind)) return candidate;
  }
  return nullptr;
}

bool SCLApplication::TrackDrag(SCLDragMgrMsg& message) {
  const SCLEventMessage* mouse_down = message.GetSourceMessage();
  // Without the mouse down that began the drag, tracking cannot start and the answer is false.
  // After that, only cancelling by the user gives false.
  return mouse_down && platform::TrackDrag(message.GetDragRef(), mouse_down->GetEventRecord(),
                                           message.GetDragRegion()) != platform::kUserCanceledErr;
}
