// For the platform layer only.
#pragma once

#include "platform/widgets/ButtonControls.h"

namespace platform::internal {

// A button with a picture, a title or both, which can stay down.
struct BevelButton final : ButtonControl {
  struct Alignment {
    Justification edge = Justification::kCenter;
    int offset = 0;

    friend bool operator==(const Alignment&, const Alignment&) = default;
  };

  BevelButton(ThemeButtonKind bevel_kind, int32_t button_behavior)
      : kind(bevel_kind), behavior(button_behavior) {}

  void Clicked() override;
  ThemeButtonKind Kind() const override { return kind; }
  void DrawContent(const Rect& content, const RGBColor& text_color) override;

  ThemeButtonKind kind;
  int32_t behavior;
  BevelButtonContent graphic;
  BevelTextPlacement placement = BevelTextPlacement::kNormally;
  Alignment text_alignment;
  Alignment graphic_alignment;
};

}  // namespace platform::internal
