#include "graphics/container-views/SCLLineDragger.h"

#include <algorithm>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLLineDraggerCarbonUtils.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Global.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Timers.h"

namespace {

using Overlay = SCLLineDraggerCarbonUtils;

constexpr const char* kTabClasses[] = {"SCLTabView", "SCLRiderView", "SCLDragPaletteContainer"};
constexpr SCLPoint kPointWithoutWindow = {-99, -99};

// A line that rests keeps sending messages, by which tabs switch and lists scroll.
constexpr platform::EventTime kRestingInterval = 0.05;

constexpr int kPenSize = 2;
constexpr int kBlinkCount = 4;
constexpr uint32_t kBlinkTicks = 3;
constexpr int kSnapBackFrames = 12;

SCLWeakRef<SCLLineDragger>& Active() {
  return platform::Global<SCLWeakRef<SCLLineDragger>, platform::kKeptWhileLoaded,
                          struct ActiveGlobal>();
}

struct OverlayScope {
  OverlayScope() { Overlay::OpenOverlay(); }
  ~OverlayScope() { Overlay::CloseOverlay(); }
};

bool HasTabs(const SCLView& view) {
  return std::ranges::any_of(kTabClasses,
                             [&](const char* name) { return SCLIsKindOf(&view, name); });
}

}  // namespace

platform::WindowHit FindWindowUnderPoint(platform::Point global) {
  for (const auto window_class : {platform::kFloatingWindowClass, platform::kDocumentWindowClass}) {
    const platform::WindowHit hit = platform::FindWindowOfClass(global, window_class);
    if (hit.window) return hit;
  }
  return platform::FindWindow(global);
}

SCL_DEFINE_CLASS(SCLLineDragger);

bool SCLLineDragger::TrackLine(intptr_t owner, SCLPoint point, SCLWindow& window) {
  SCLLineDragger dragger;
  dragger.InitWithOwner(owner);
  return dragger.TrackFrom(point, window);
}

SCLLineDragger* SCLLineDragger::GetActive() { return Active().get(); }

void SCLLineDragger::HideLine() {
  if (Active()) Active()->line_hidden_ = true;
}

void SCLLineDragger::ShowLine() {
  if (Active()) Active()->line_hidden_ = false;
}

void SCLLineDragger::Init() {
  Inherited::Init();
  Active() = this;
}

void SCLLineDragger::InitWithOwner(intptr_t owner) {
  Init();
  owner_ = owner;
}

bool SCLLineDragger::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (command != kCommandHideLine && command != kCommandShowLine) return false;
  if (!message.GetFlag()) command == kCommandHideLine ? HideLine() : ShowLine();
  return true;
}

void SCLLineDragger::OffsetStartPoint(float dx, float dy) {
  start_ = SCLPointToQDPoint(GetStartPoint() + QDPointToSCLPoint(SCLPointToQDPoint({dx, dy})));
}

// Tracking

bool SCLLineDragger::TrackFrom(SCLPoint point, SCLWindow& window) {
  source_window_ = &window;
  flag_ = false;
  return Track(SCLPointToQDPoint(window.LocalToGlobal(point)));
}

bool SCLLineDragger::TrackLoop(platform::Point global) {
  start_ = current_ = global;
  target_ = {};
  ChangeTarget(FindTargetAt(GetStartPoint()), GetStartPoint());

  bool accepted = false;
  {
    const OverlayScope overlay;
    platform::MouseTrackingStep step;
    step.global = global;
    while (step.result != platform::kMouseTrackingMouseUp &&
           step.result != platform::kMouseTrackingUserCancelled) {
      Follow(step.global);
      step = platform::TrackMouseLocation(kRestingInterval);
    }
    accepted = step.result == platform::kMouseTrackingMouseUp &&
               TellView(QDPointToSCLPoint(current_), kCommandLineRelease);
    accepted ? Overlay::FlashOverlayLine() : Overlay::SnapBackOverlayLine();
  }
  SendControlMessageNoFlag(this, target_.view.get(),
                           accepted ? kCommandLineAccepted : kCommandLineRejected);
  TellWindow(kCommandLineRelease);
  return accepted;
}

void SCLLineDragger::Follow(platform::Point global) {
  const SCLPoint point = QDPointToSCLPoint(global);
  const Target found = FindTargetAt(point);
  if (global != current_) {
    ChangeTarget(found, point);
    current_ = global;
    Overlay::DrawOverlayLine(start_, current_);
  }
  TellWindow(kCommandLineContinue);
  TellView(point, kCommandLineContinue);
}

void SCLLineDragger::ChangeTarget(const Target& found, SCLPoint global) {
  if (found.window.get() != target_.window.get()) {
    TellWindow(kCommandLineExit);
    target_.window = found.window;
    TellWindow(kCommandLineEnter);
  }
  if (found.view.get() != target_.view.get()) {
    TellView(global, kCommandLineExit);
    target_.view = found.view;
    TellView(global, kCommandLineEnter);
  }
}

bool SCLLineDragger::TellWindow(OSType command) {
  return SendControlMessageNoFlag(this, target_.window.get(), command);
}

bool SCLLineDragger::TellView(SCLPoint global, OSType command) {
  return target_.view && SendLineMessage(global, *target_.view, command);
}

SCLLineDragger::Target SCLLineDragger::FindTargetAt(SCLPoint global) {
  const platform::WindowHit hit = platform::FindWindow(SCLPointToQDPoint(global));
  Target found;
  if (hit.part == platform::kInContent) found.window = SCLWindow::FindByWindowRef(hit.window);
  if (SCLView* root = found.window ? found.window->GetRootView() : nullptr) {
    found.view = FindTargetInView(*root, found.window->GlobalToLocal(global), global);
  }
  return found;
}

SCLView* SCLLineDragger::FindTargetInView(SCLView& view, SCLPoint in_window, SCLPoint global) {
  if (!platform::PtInRgn(SCLPointToQDPoint(in_window), view.GetVisibleRegion())) return nullptr;
  // Any of the messages may change the tree.
  const SCLWeakRef<SCLView> alive(&view);
  const std::vector<SCLWeakRef<SCLView>> children(view.GetSubviews().begin(),
                                                  view.GetSubviews().end());
  for (const SCLWeakRef<SCLView>& child : children) {
    if (SCLView* found = child ? FindTargetInView(*child, in_window, global) : nullptr)
      return found;
  }
  return alive && SendLineMessage(global, view, kCommandLineTest) ? alive.get() : nullptr;
}

bool SCLLineDragger::SendLineMessage(SCLPoint global, SCLView& view, OSType command) {
  const SCLWeakRef<SCLView> alive(&view);
  if (HasTabs(view) && view.GetWindow() != source_window_.get()) {
    SendControlMessageNoFlag(this, &view, kCommandLineHover);
    if (!alive) return false;
  }
  global_point_ = global;
  local_point_ = view.GetWindow() ? view.GlobalToLocal(global) : kPointWithoutWindow;
  return SendControlMessageNoFlag(this, &view, command);
}

// Drawing into a port

void SCLLineDragger::PreparePen() {
  if (drawing_port_) platform::SetPort(drawing_port_);
  platform::PenMode(platform::kPatXor);
  platform::PenSize(kPenSize, kPenSize);
}

void SCLLineDragger::SetClipRegion(const platform::Region* region) { platform::SetClip(region); }

void SCLLineDragger::ClipToDesktop() { SetClipRegion(platform::GetGrayRgn()); }

void SCLLineDragger::DrawLine(platform::Point from, platform::Point to) {
  platform::MoveTo(from.h, from.v);
  platform::LineTo(to.h, to.v);
}

void SCLLineDragger::BlinkLine(platform::Point from, platform::Point to) {
  for (int phase = 0; phase < 2 * kBlinkCount; ++phase) {
    DrawLine(from, to);
    platform::Delay(kBlinkTicks);
  }
}

void SCLLineDragger::AnimateLineBack(platform::Point start, platform::Point end) {
  for (int frame = 0; frame < kSnapBackFrames; ++frame) {
    const SCLSnapBackCurve curve(start, end, frame, kSnapBackFrames);
    const auto invert = [&] {
      platform::MoveTo(start.h, start.v);
      SCLDraw::CurveTo(curve.control1, curve.control2, curve.end);
    };
    invert();
    platform::Delay(1);
    invert();
  }
}
