#include "graphics/container-views/SCLLineDraggerCarbonUtils.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "foundation/system/SCLGeometry.h"
#include "platform/draw/Contexts.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Timers.h"
#include "platform/windows/Windows.h"

using namespace platform;

namespace {

constexpr float kLineWidth = 2;
constexpr int kFlashCount = 3;
constexpr uint32_t kFlashTicks = 2;
constexpr int kSnapBackFrames = 6;

// The window, with a context whose coordinates are global.
class Overlay {
 public:
  Overlay(WindowRef window, const Rect& bounds)
      : window_(window), context_(CreateCGContextForPort(GetWindowPort(window))) {
    SetWindowGroup(window, GetWindowGroupOfClass(kAlertWindowClass));
    ShowHide(window, true);
    CGContextSetLineWidth(context_, kLineWidth);
    CGContextTranslateCTM(context_, -static_cast<float>(bounds.left), bounds.bottom);
    CGContextScaleCTM(context_, 1, -1);
  }
  ~Overlay() { CGContextRelease(context_); }
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  void Clear() {
    if (drawn_) CGContextClearRect(context_, *std::exchange(drawn_, std::nullopt));
  }
  void Flush() { CGContextFlush(context_); }

  void ShowLine(Point start, Point end) {
    BeginPathAt(start);
    CGContextAddLineToPoint(context_, end.h, end.v);
    ShowPath();
  }

  void ShowCurve(Point start, const SCLSnapBackCurve& curve) {
    BeginPathAt(start);
    CGContextAddCurveToPoint(context_, curve.control1.h, curve.control1.v, curve.control2.h,
                             curve.control2.v, curve.end.h, curve.end.v);
    ShowPath();
  }

  std::optional<std::pair<Point, Point>> line;

 private:
  void BeginPathAt(Point start) {
    Clear();
    CGContextBeginPath(context_);
    CGContextMoveToPoint(context_, start.h, start.v);
  }

  void ShowPath() {
    const CGRect box = CGContextGetPathBoundingBox(context_);
    drawn_ = CGRect{box.x - kLineWidth / 2, box.y - kLineWidth / 2, box.width + kLineWidth,
                    box.height + kLineWidth};
    CGContextStrokePath(context_);
    Flush();
  }

  OwnedWindow window_;
  CGContextRef context_ = nullptr;
  std::optional<CGRect> drawn_;
};

Overlay*& ShownOverlay() {
  return platform::Global<Overlay*, platform::kKeptForEver, struct ShownOverlayTag>();
}

}  // namespace

SCLSnapBackCurve::SCLSnapBackCurve(Point start, Point line_end, int frame, int frame_count) {
  const float elapsed = static_cast<float>(frame) / static_cast<float>(frame_count);
  const float progress = elapsed * elapsed;
  end = SCLPointToQDPoint({start.h * progress + line_end.h * (1 - progress),
                           start.v * progress + line_end.v * (1 - progress)});

  const auto half = [](int length) { return std::trunc(static_cast<float>(length) / 2); };
  const float swing = std::sin(2 * std::numbers::pi_v<float> * progress);
  const SCLPoint middle = {half(start.h + end.h), half(start.v + end.v)};
  const SCLPoint bulge = {std::trunc(half(start.v - end.v) * swing),
                          std::trunc(half(end.h - start.h) * swing)};
  control1 = SCLPointToQDPoint(middle + bulge);
  control2 = SCLPointToQDPoint(middle - bulge);
}

SCL_DEFINE_CLASS(SCLLineDraggerCarbonUtils);

bool SCLLineDraggerCarbonUtils::IsOverlayShown() { return ShownOverlay() != nullptr; }

void SCLLineDraggerCarbonUtils::OpenOverlay() {
  CloseOverlay();
  const Rect bounds = GetRegionBounds(GetGrayRgn());
  const WindowRef window = CreateNewWindow(
      kOverlayWindowClass, kWindowOpaqueForEventsAttribute | kWindowNoConstrainAttribute, bounds);
  if (window) ShownOverlay() = new Overlay(window, bounds);
}

void SCLLineDraggerCarbonUtils::CloseOverlay() { delete std::exchange(ShownOverlay(), nullptr); }

void SCLLineDraggerCarbonUtils::DrawOverlayLine(Point start, Point end) {
  if (!ShownOverlay()) return;
  ShownOverlay()->ShowLine(start, end);
  ShownOverlay()->line = {start, end};
}

void SCLLineDraggerCarbonUtils::FlashOverlayLine() {
  if (!ShownOverlay() || !ShownOverlay()->line) return;
  for (int flash = 0; flash < kFlashCount; ++flash) {
    ShownOverlay()->Clear();
    ShownOverlay()->Flush();
    Delay(kFlashTicks);
    ShownOverlay()->ShowLine(ShownOverlay()->line->first, ShownOverlay()->line->second);
    Delay(kFlashTicks);
  }
}

void SCLLineDraggerCarbonUtils::SnapBackOverlayLine() {
  if (!ShownOverlay() || !ShownOverlay()->line) return;
  const auto [start, end] = *ShownOverlay()->line;
  for (int frame = 0; frame < kSnapBackFrames; ++frame) {
    ShownOverlay()->ShowCurve(start, SCLSnapBackCurve(start, end, frame, kSnapBackFrames));
    Delay(1);
  }
}
