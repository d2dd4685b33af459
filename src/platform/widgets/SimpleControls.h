// The controls that take no clicks. For the platform layer only.
#pragma once

#include "platform/text/TextDrawing.h"
#include "platform/widgets/Control.h"

namespace platform::internal {

// Only encloses other controls. The root control is one.
struct UserPane final : Control {
  void Erase() override {}
};

struct StaticText final : Control {
  void Draw() override;

  Justification justification = Justification::kFlushLeft;
};

struct SeparatorLine final : Control {
  void Draw() override { DrawThemeSeparator(bounds, DrawState()); }
};

// A frame under a title. What lies inside is left alone.
struct GroupBox final : Control {
  void Erase() override;
  void Draw() override;

  Rect TitleBounds() const;
};

// Shows whatever its painter draws into its bounds.
struct PaintedControl final : Control {
  using Painter = std::function<void(const Rect& bounds)>;

  void Draw() override;

  Painter painter;
};

ControlRef NewPaintedControl(WindowRef window, const Rect& bounds, PaintedControl::Painter painter);

}  // namespace platform::internal
