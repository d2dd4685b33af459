/*
 * Follows drags over a window and supplies its help tags. Tracking messages and a repeating timer
 * both lead to a search for the handler that accepts the drag, which is remembered between calls
 * so that it can be told of entering, staying, leaving and dropping. A drop goes to the handler
 * found last, without a new search. Help tags are looked up among the views under the mouse, and
 * the last one placed beside the mouse is remembered to avoid giving its text again.
 */
#include "app/windows/SCLWindowServices.h"

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "graphics/basic-controls/ButtonHelper.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/system/Global.h"

using namespace platform;

namespace {

// A drag that rests keeps its target informed at this pace.
constexpr EventTime kHoverDelay = 0.5;
constexpr EventTime kHoverInterval = 0.2;

constexpr OSType kBackdropPhraseType = FourCC("SCLi");
constexpr int16_t kBackdropPhraseID = 128;

// A view up to this size gets its tag beside it, and a larger one beside the mouse.
constexpr int kMaxSmallViewWidth = 199;
constexpr int kMaxSmallViewHeight = 41;
// Relative to the mouse. At (100, 200) it covers (96, 196) to (104, 212).
constexpr Rect kMouseArea = MakeRect(-4, -4, 4, 12);

// One drag runs at a time, and one tag shows.
struct SharedState {
  // Weak, since a target can be deleted in the middle of a drag. TellTarget then finds nothing and
  // reports the message as not handled.
  SCLWeakRef<SCLMessageHandler> drag_target;
  EventLoopTimerRef hover_timer = nullptr;
  SCLWeakRef<SCLView> tagged_view;
  SCLWString tag_text;
};

SharedState& Shared() { return platform::Global<SharedState>(); }

void StopHoverTimer() { RemoveEventLoopTimer(std::exchange(Shared().hover_timer, nullptr)); }

void DragHoverTimerProc(SCLWindow* window, DragRef drag) {
  // The window was deleted while the timer ran, so nothing is left to track.
  if (!window) return StopHoverTimer();
  const PortScope keep_port(GetPort());
  ::DragTrackingHandler(DragTrackingMessage::kInWindow, window, drag);
}

bool TellTarget(SCLDragMgrMsg& message, OSType phase) {
  message.SetWhat(phase);
  return Shared().drag_target && Shared().drag_target->HandleMessage(message);
}

// The view under the mouse comes first, then the window, its handler and the application. The
// first that accepts the drag gets it; null means that nobody does.
SCLMessageHandler* FindDragTarget(SCLWindow& window, SCLDragMgrMsg& message) {
  const Point mouse = GetDragMouse(message.GetDragRef());
  if (SCLView* view = window.GetRootView()->FindViewAt(mouse, message, kDragKindDragManager)) {
    return view;
  }
  SCLMessageHandler* const others[] = {&window, window.GetHandler(), SCLApplication::Get()};
  for (SCLMessageHandler* handler : others) {
    if (handler && handler->CanAcceptDrag(message, kDragKindDragManager)) return handler;
  }
  return nullptr;
}

void FollowDrag(SCLWindow* window, SCLDragMgrMsg& message) {
  const SCLWeakRef<SCLMessageHandler> target = window ? FindDragTarget(*window, message) : nullptr;
  const bool is_same = target.get() == Shared().drag_target.get();
  // The exit message must go out before the new target is stored, because TellTarget sends to the
  // stored one.
  if (!is_same) TellTarget(message, kDragPhaseExit);
  Shared().drag_target = target;
  TellTarget(message, is_same ? kDragPhaseWithin : kDragPhaseEnter);
}

// Dropping the library's secret phrase switches the pattern backdrop.
void CheckForBackdropPhrase(const SCLDragMgrMsg& message) {
  if (!message.HasFlavor(kDragFlavorTypeText)) return;
  const SCLLibraryResourcesScope library;
  SCLStream phrase;
  phrase.OpenWithResource(kBackdropPhraseType, kBackdropPhraseID);
  const auto expected = std::as_bytes(std::span(phrase.GetBytes()));
  const DragRef drag = message.GetDragRef();
  // Drag items count from 1. An empty phrase ends the loop at once, as it would otherwise match
  // empty text.
  for (int index = 1; index <= CountDragItems(drag) && !expected.empty(); ++index) {
    const auto text = GetFlavorData(drag, GetDragItemReferenceNumber(drag, index).value_or(0),
                                    kDragFlavorTypeText);
    if (text && std::equal(text->begin(), text->end(), expected.begin(), expected.end())) {
      SCLDraw::TogglePatternBackdrop();
    }
  }
}

}  // namespace

void DragTrackingHandler(DragTrackingMessage message, SCLWindow* window, DragRef drag) {
  SCLDragMgrMsg wrapped;
  wrapped.AttachIncomingDrag(drag);
  if (message == DragTrackingMessage::kEnterWindow) {
    // A target left from an earlier drag must not get an exit message from this one.
    Shared().drag_target = nullptr;
    StopHoverTimer();
    // The timer repeats the tracking while the mouse rests. It holds the window weakly, so it can
    // outlive the window without touching it.
    Shared().hover_timer = InstallEventLoopTimer(
        kHoverDelay, kHoverInterval,
        [alive = SCLWeakRef(window), drag] { DragHoverTimerProc(alive.get(), drag); });
  } else if (message == DragTrackingMessage::kInWindow) {
    FollowDrag(window, wrapped);
  } else if (message == DragTrackingMessage::kLeaveWindow) {
    StopHoverTimer();
    TellTarget(wrapped, kDragPhaseExit);
  }
}

OSErr DragReceiveHandler(DragRef drag) {
  // Stopped before the drop is handled, so that the timer sends no more tracking messages for this
  // drag.
  StopHoverTimer();
  SCLDragMgrMsg message;
  message.AttachIncomingDrag(drag);
  CheckForBackdropPhrase(message);
  return TellTarget(message, kDragPhaseDrop) ? kNoErr : kDragNotAcceptedErr;
}

std::optional<HMHelpContent> HelpContentCallback(SCLWindow* window, Point global) {
  if (!ButtonHelper::AreHelpTagsEnabled() || !window || !window->IsHilited()) return std::nullopt;
  // Tips are found in window coordinates but tags are placed in global ones. This origin converts
  // both ways.
  const Point origin = WindowToGlobal(window->GetWindowRef(), {});
  const std::optional<SCLFoundToolTip> tip = window->GetRootView()->FindToolTipAt(global - origin);
  if (!tip) return std::nullopt;

  HMHelpContent content{.text = std::u16string(tip->text),
                        .expanded_text = std::u16string(tip->second_text)};
  const Rect& area = tip->hot_rect;
  SharedState& shared = Shared();
  // A view of 120 by 20 gets the tag beside its own area, while one of 300 by 20, or one without
  // height, gets it at the mouse.
  if (area.Height() > 0 && area.Height() <= kMaxSmallViewHeight &&
      area.Width() <= kMaxSmallViewWidth) {
    content.hot_rect = OffsetRect(area, origin.h, origin.v);
    shared.tagged_view = nullptr;
    return content;
  }

  content.hot_rect = OffsetRect(kMouseArea, global.h, global.v);
  content.side = kHMOutsideBottomScriptAligned;
  // The tag for this view is already known, so only its new place is returned, without text.
  if (shared.tagged_view.get() == tip->view && shared.tag_text == tip->text) {
    return HMHelpContent{content.hot_rect, content.side};
  }
  shared.tagged_view = tip->view;
  shared.tag_text = tip->text;
  return content;
}

void ForgetHelpContent(const HMHelpContent& content) {
  // The text is compared so that the end of some other tag does not clear the remembered view.
  if (Shared().tag_text == content.text) Shared().tagged_view = nullptr;
}
