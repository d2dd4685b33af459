/*
 * Keeps the pixels and the desktop state of one in-memory window. Present copies finished pixels
 * in, and DrawOver later blends them into a capture. Both index the buffer through the current
 * width, so a change of size has to rebuild it before anything else is drawn. The window edits the
 * display's stack, focus and event queue directly.
 */
#include "platform/display/headless/HeadlessWindow.h"

#include <algorithm>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Rects.h"

namespace platform::display {
namespace {

// Stands out in a capture wherever nothing has been sent.
constexpr uint32_t kUnpaintedPixel = 0xFFFF00FF;
constexpr uint32_t kOpaque = 0xFF;

}  // namespace

HeadlessWindow::HeadlessWindow(HeadlessDisplay& display, HeadlessDisplay::WindowState state)
    : display_(display), state_(std::move(state)) {
  ClearPixels();
}

HeadlessWindow::~HeadlessWindow() {
  // The stack does not own its windows, so a pointer left there would dangle. A window that was
  // never mapped is simply not found.
  std::erase(display_.stack_, this);
  if (display_.desktop_.focus == state_.id) display_.desktop_.focus = kNoWindow;
}

void HeadlessWindow::DrawOver(std::span<uint32_t> screen, const Rect& area) const {
  if (state_.minimized) return;
  const Rect& bounds = state_.bounds;
  // Only overlays keep the alpha they were sent; for other roles it is forced to opaque before the
  // window's opacity applies.
  const uint32_t forced_alpha = state_.role == WindowRole::kOverlay ? 0 : internal::kAlphaBits;
  // Adding a half rounds to the nearest step, so an opacity of 0.5 gives 128.
  const auto opacity = Truncate<uint32_t>(state_.hints.opacity * kOpaque + 0.5);
  for (const Rect& part : state_.shape.value_or(std::vector{LocalBounds()})) {
    // The shape is relative to the window, so it is moved to global coordinates first and then
    // clipped to the window and to the captured area.
    const Rect shown = SectRect(SectRect(OffsetRect(part, bounds.left, bounds.top), bounds), area);
    for (int y = shown.top; y < shown.bottom; ++y) {
      for (int x = shown.left; x < shown.right; ++x) {
        const uint32_t own = pixels_[IndexOf(x - bounds.left, y - bounds.top)] | forced_alpha;
        const uint32_t source = internal::Fade(own, opacity);
        // The buffer starts at the area's corner. With an area at 100, 50 that is 20 wide, the
        // pixel at 103, 52 has the index 2 * 20 + 3 = 43.
        uint32_t& below = screen[static_cast<size_t>(y - area.top) * area.Width() + x - area.left];
        below = source + internal::Fade(below, kOpaque - internal::Alpha(source));
      }
    }
  }
}

void HeadlessWindow::SetBounds(const Rect& bounds) {
  const Rect previous_size = LocalBounds();
  state_.bounds = bounds;
  // A mere move keeps the pixels. After a new size the old rows no longer fit, so the program is
  // asked to paint everything again.
  if (LocalBounds() == previous_size) return;
  ClearPixels();
  display_.events_.emplace_back(WindowExposed{state_.id, LocalBounds()});
}

void HeadlessWindow::Present(const PixelView& pixels, Point origin, std::span<const Rect> areas) {
  for (const Rect& area : areas) {
    // Areas are in source coordinates and the origin shifts them into the window. With an origin
    // of 10, 5, source pixel 0, 0 lands at 10, 5, and the subtractions below undo the shift for
    // reading.
    const Rect to = SectRect(OffsetRect(area, origin.h, origin.v), LocalBounds());
    for (int y = to.top; y < to.bottom; ++y) {
      const uint32_t* row = pixels.pixels + static_cast<size_t>(y - origin.v) * pixels.stride;
      std::copy_n(row + (to.left - origin.h), to.Width(), &pixels_[IndexOf(to.left, y)]);
    }
    // This counts the area as it was sent, before clipping.
    display_.desktop_.presented_pixels += int64_t{area.Width()} * area.Height();
  }
}

void HeadlessWindow::Map() { display_.stack_.insert(display_.stack_.begin(), this); }

void HeadlessWindow::ClearPixels() {
  // The index of the row just past the last one is the pixel count: 640 by 480 gives 307200.
  pixels_.assign(IndexOf(0, state_.bounds.Height()), kUnpaintedPixel);
}

}  // namespace platform::display
