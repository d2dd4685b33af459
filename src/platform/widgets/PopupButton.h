// For the platform layer only.
#pragma once

#include "platform/widgets/ButtonControls.h"

namespace platform::internal {

// A button that stands for a menu. Its value is the number of the chosen item.
struct PopupButton final : ButtonControl {
  ControlPartCode PartAt(Point /*where*/) const override { return kControlMenuPart; }
  ThemeButtonKind Kind() const override;
  void DrawContent(const Rect& content, const RGBColor& text_color) override;
  ControlPartCode Track(Point start, ControlPartCode part,
                        const ControlAction& track_action) override;
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;

  // Pops the menu up over the button, which is in the current port. Answers whether the user chose.
  bool ChooseFromMenu();

  MenuRef menu = nullptr;
};

}  // namespace platform::internal
