// The controls that are pressed and released. For the platform layer only.
#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/ControlKinds.h"

namespace platform::internal {

// A control that is all one part, drawn as a theme button with a title. The space bar presses it.
struct ButtonControl : Control {
  void Draw() override;
  ControlPartCode PartAt(Point /*where*/) const override { return kControlButtonPart; }
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;

  virtual ThemeButtonKind Kind() const = 0;
  virtual ThemeButtonDrawInfo Look() const;
  virtual void DrawContent(const Rect& content, const RGBColor& text_color);
};

struct PushButton final : ButtonControl {
  ThemeButtonKind Kind() const override { return ThemeButtonKind::kPush; }
  ThemeButtonDrawInfo Look() const override;
  void DrawContent(const Rect& content, const RGBColor& text_color) override;

  bool is_default = false;
};

// A control whose value a click may flip.
struct ToggleButton : ButtonControl {
  void Clicked() override;

  bool auto_toggles = false;
};

struct CheckBox final : ToggleButton {
  ControlPartCode PartAt(Point /*where*/) const override { return kControlCheckBoxPart; }
  ThemeButtonKind Kind() const override;
};

struct RadioButton final : ToggleButton {
  ControlPartCode PartAt(Point /*where*/) const override { return kControlCheckBoxPart; }
  void Clicked() override;
  ThemeButtonKind Kind() const override;
};

struct DisclosureTriangle final : ToggleButton {
  ControlPartCode PartAt(Point /*where*/) const override { return kControlTrianglePart; }
  ThemeButtonKind Kind() const override { return ThemeButtonKind::kDisclosure; }
};

}  // namespace platform::internal
