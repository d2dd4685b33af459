/*
 * Simulates a desktop in memory on a clock that does not follow real time. Wait drives it: it
 * leaves at once while events are queued, then looks at the descriptors, then jumps to the next
 * script step or to the deadline. Input enters through Inject, which changes pointer, focus and
 * windows right away, while Poll hands out the same events later and in order. The window stack
 * holds bare pointers from front to back; windows enter it when they are mapped and leave it when
 * they are destroyed.
 */
#include "platform/display/headless/HeadlessDisplay.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/display/headless/HeadlessWindow.h"
#include "platform/system/Global.h"

namespace platform::display {
namespace {

constexpr double kPauseBetweenDisplays = 10;
// How long the program may wait for input after the script has ended.
constexpr double kPatience = 60;
// What a wait without a time-out costs, so that a loop of them gets somewhere.
constexpr double kPollTime = 0.0001;
// A program that reads the clock this often without waiting is watching it, so it starts to run.
constexpr int kMaxReadsOfStillClock = 5000;
// Past the limit, 1000 further reads move the clock by one second.
constexpr double kClockWatchingStep = 0.001;
// Real time for the peers behind descriptors, which know nothing of our clock.
constexpr double kPeerTimeWhenIdle = 0.002;
constexpr double kMaxPeerTime = 10;

// The latest time that any headless display has shown.
double& LatestTime() { return Global<double, kKeptForEver, struct LatestTimeTag>(); }

class HeadlessDrag : public OutgoingDrag {
 public:
  HeadlessDrag(HeadlessDisplay& display, TransferData data)
      : display_(display), data_(std::move(data)) {}

  Target MoveTo(Point global) override {
    // Our own windows cover the foreign one wherever they stand in the stack. Overlays and
    // tooltips do not count, so one that lies under the pointer does not block the drop.
    const bool over_own = std::ranges::any_of(display_.GetWindows(), [global](const auto& window) {
      return window.role != WindowRole::kOverlay && window.role != WindowRole::kTooltip &&
             !window.minimized && window.bounds.Contains(global);
    });
    accepted_ = !over_own && display_.desktop().foreign_window.Contains(global);
    if (over_own) return Target::kOwnWindow;
    return accepted_ ? Target::kAccepts : Target::kRefuses;
  }

  bool Drop() override {
    // This relies on the answer of the last MoveTo, so a drop without any move is refused.
    if (accepted_) display_.desktop().dropped_on_foreign_window = data_;
    return accepted_;
  }

 private:
  HeadlessDisplay& display_;
  TransferData data_;
  bool accepted_ = false;
};

}  // namespace

// Rounding up and adding the pause turns a latest time of 12.3 into a start at 23. Storing it at
// once keeps the next display apart even if this clock never moves.
HeadlessDisplay::HeadlessDisplay() : now_(std::ceil(LatestTime()) + kPauseBetweenDisplays) {
  LatestTime() = now_;
}

HeadlessDisplay::~HeadlessDisplay() = default;

void HeadlessDisplay::Inject(DisplayEvent event) {
  // The tests run at compile time for each kind of event, so an event changes just those parts of
  // the pointer state for which it has a field.
  std::visit(
      [this](const auto& report) {
        if constexpr (requires { report.where; }) pointer_.where = report.where;
        if constexpr (requires { report.modifiers; }) pointer_.modifiers = report.modifiers;
        if constexpr (requires { report.down; }) pointer_.button_down = report.down;
      },
      event);
  if (const auto* focus = std::get_if<FocusChanged>(&event)) desktop_.focus = focus->window;
  const auto* configured = std::get_if<WindowConfigured>(&event);
  const auto* minimized = std::get_if<WindowMinimized>(&event);
  // Windows that are not mapped are not in the stack and stay as they are. A new size makes
  // SetBounds queue a WindowExposed, which lands ahead of the event pushed below.
  for (HeadlessWindow* window : stack_) {
    const WindowId id = window->state().id;
    if (configured && configured->window == id) window->SetBounds(configured->bounds);
    if (minimized && minimized->window == id) window->SetMinimized(minimized->minimized);
  }
  events_.push_back(std::move(event));
}

void HeadlessDisplay::AdvanceClock(double seconds) { AdvanceClockTo(now_ + seconds); }

void HeadlessDisplay::AdvanceClockTo(double time) {
  // A target in the past, such as an overdue script step, leaves the clock where it is.
  now_ = std::max(now_, time);
  LatestTime() = std::max(LatestTime(), now_);
}

void HeadlessDisplay::SetMonitors(std::vector<Monitor> monitors) {
  monitors_ = std::move(monitors);
  Inject(ScreensChanged{});
}

std::vector<HeadlessDisplay::WindowState> HeadlessDisplay::GetWindows() const {
  std::vector<WindowState> windows;
  for (const HeadlessWindow* window : stack_) windows.push_back(window->state());
  return windows;
}

std::vector<uint32_t> HeadlessDisplay::Capture(const Rect& area) const {
  if (area.IsEmpty()) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(area.Width()) * area.Height(), kDesktopPixel);
  // Painting goes from back to front, because each window blends over what is already there.
  std::for_each(stack_.rbegin(), stack_.rend(),
                [&](const HeadlessWindow* window) { window->DrawOver(pixels, area); });
  return pixels;
}

double HeadlessDisplay::Now() {
  if (reads_since_wait_ < kMaxReadsOfStillClock) {
    ++reads_since_wait_;
  } else {
    AdvanceClock(kClockWatchingStep);
  }
  return now_;
}

std::optional<DisplayEvent> HeadlessDisplay::Poll() {
  if (events_.empty()) return std::nullopt;
  DisplayEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void HeadlessDisplay::Wait(const WaitRequest& request) {
  reads_since_wait_ = 0;
  if (!events_.empty()) return;
  // A script step is looked for only when the caller wants input, so other waits cannot trigger
  // one.
  const std::optional<double> step_time =
      script_ && request.for_input && !lost_ ? script_->NextStepTime() : std::nullopt;
  // A readable descriptor ends the wait before the clock moves or a step is taken.
  if (WaitForPeers(request, !step_time)) return;

  // A deadline that has passed still costs a little: at time 20, a deadline of 5 ends at 20.0001.
  const double end = request.deadline > now_ ? request.deadline : now_ + kPollTime;
  // At most one step is taken, and the rest of the wait is dropped. At time 20 with a deadline of
  // 30 and a step at 24, the clock stops at 24.
  if (step_time && *step_time <= end) {
    AdvanceClockTo(*step_time);
    idle_time_ = 0;
    script_->TakeStep();
    return;
  }
  // An endless wait that reaches this line adds infinity and so exhausts the patience at once. The
  // clock must not follow it there, hence the test below.
  if (std::isinf(end) || lost_ || (request.for_input && !step_time)) Idle(end - now_);
  if (!std::isinf(end)) AdvanceClockTo(end);
}

// Answers whether a descriptor can be read.
bool HeadlessDisplay::WaitForPeers(const WaitRequest& request, bool script_is_over) {
  if (request.descriptors.empty()) return false;
  // The deadline is on our clock but the difference is spent in real time, so the limits below
  // keep it short. With steps left the descriptors are merely polled.
  const double timeout = request.deadline - now_;
  double limit = kMaxPeerTime;
  if (request.for_input && !script_is_over) {
    limit = 0;
  } else if (request.for_input && !std::isinf(timeout)) {
    limit = kPeerTimeWhenIdle;
  }
  return !WaitForDescriptors(request.descriptors, std::min(timeout, limit)).empty();
}

void HeadlessDisplay::Idle(double seconds) {
  // Idle time adds up over waits until a step resets it. Three waits of 25 seconds give 25, 50 and
  // 75, and the third one loses the display. Starting again from zero makes OnStarved repeat after
  // another such span.
  idle_time_ += seconds;
  if (idle_time_ <= kPatience) return;
  idle_time_ = 0;
  lost_ = true;
  if (script_) script_->OnStarved();
}

std::unique_ptr<NativeWindow> HeadlessDisplay::CreateWindow(WindowId id, WindowRole role,
                                                            const Rect& bounds) {
  // The window keeps a reference to this display, which must outlive it. It stays out of the stack
  // until Map.
  return std::make_unique<HeadlessWindow>(*this, WindowState{id, role, bounds});
}

void HeadlessDisplay::Restack(std::span<NativeWindow* const> front_to_back) {
  // The key is the position in the list. Windows that are not listed share the end position and
  // keep their order behind the others: A B C D with the list C A becomes C A B D.
  std::ranges::stable_sort(stack_, {}, [front_to_back](const NativeWindow* window) {
    return std::ranges::find(front_to_back, window) - front_to_back.begin();
  });
}

std::optional<Rect> HeadlessDisplay::GetForeignBounds(uint64_t native_id) {
  if (native_id != kForeignWindowId || desktop_.foreign_window.IsEmpty()) return std::nullopt;
  return desktop_.foreign_window;
}

void HeadlessDisplay::GrabInput(NativeWindow* window) {
  desktop_.grab = window ? window->GetNativeId() : kNoWindow;
}

bool HeadlessDisplay::ActivateProcess(int32_t pid) {
  // For another process, activation means that our windows lose the focus. For our own, the
  // frontmost window of a suitable role gets it, and without one the answer is false.
  if (pid != getpid()) {
    if (pid == desktop_.foreign_process) Inject(FocusChanged{kNoWindow});
    return pid == desktop_.foreign_process;
  }
  const auto front = std::ranges::find_if(stack_, [](const HeadlessWindow* window) {
    const WindowRole role = window->state().role;
    return role == WindowRole::kNormal || role == WindowRole::kDialog || role == WindowRole::kPlain;
  });
  if (front != stack_.end()) Inject(FocusChanged{(*front)->state().id});
  return front != stack_.end();
}

void HeadlessDisplay::SetClipboard(TransferData data) {
  desktop_.clipboard = std::move(data);
  desktop_.clipboard_is_ours = true;
}

std::unique_ptr<OutgoingDrag> HeadlessDisplay::BeginDrag(TransferData data) {
  return std::make_unique<HeadlessDrag>(*this, std::move(data));
}

}  // namespace platform::display
