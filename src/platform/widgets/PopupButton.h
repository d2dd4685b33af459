// For the platform layer only.
#pragma once

#include "platform/widgets/ButtonControls.h"

namespace platform::internal {

// A button that stands for a menu. Its value is the number of the chosen item.
struct PopupButton final : ButtonControl {
  ControlPartCode PartAt(Point /*where*/) const override { return kControlMenuPart; }
  ThemeButtonKind Kind() const override;

  MenuRef menu = nullptr;
};

}  // namespace platform::internal
