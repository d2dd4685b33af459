#pragma once

#include <span>
#include <vector>

#include "platform/display/headless/HeadlessDisplay.h"

namespace platform::display {

// A window of the headless display. It keeps the pixels that it has been sent, so a capture shows
// what a user would see and not what has merely been drawn.
class HeadlessWindow : public NativeWindow {
 public:
  HeadlessWindow(HeadlessDisplay& display, HeadlessDisplay::WindowState state);
  ~HeadlessWindow() override;

  const HeadlessDisplay::WindowState& state() const { return state_; }
  // Blends the window into the pixels of a global area.
  void DrawOver(std::span<uint32_t> screen, const Rect& area) const;

  uint64_t GetNativeId() const override { return state_.id; }
  Insets GetDecorations() const override { return kDefaultDecorations; }
  void SetHints(const WindowHints& hints) override { state_.hints = hints; }
  void SetBounds(const Rect& bounds) override;
  void SetShape(const std::optional<std::vector<Rect>>& shape) override { state_.shape = shape; }
  void Present(const PixelView& pixels, Point origin, std::span<const Rect> areas) override;
  void Map() override;
  void SetMinimized(bool minimized) override { state_.minimized = minimized; }
  void Focus() override { display_.desktop_.focus = state_.id; }
  void SetTextInput(const std::optional<Rect>& caret) override { state_.text_caret = caret; }

 private:
  Rect LocalBounds() const { return MakeRect(0, 0, state_.bounds.Width(), state_.bounds.Height()); }
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(y) * state_.bounds.Width() + x; }
  void ClearPixels();

  HeadlessDisplay& display_;
  HeadlessDisplay::WindowState state_;
  std::vector<uint32_t> pixels_;
};

}  // namespace platform::display
