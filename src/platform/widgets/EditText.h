// For the platform layer only.
#pragma once

#include <memory>

#include "platform/text/TextEngine.h"
#include "platform/widgets/Control.h"

namespace platform::internal {

// A frame around an object of the text engine.
struct EditText final : Control {
  EditText(std::u16string_view text, bool is_password);
  ~EditText() override;

  void Erase() override;
  void Draw() override;
  ControlPartCode PartAt(Point /*where*/) const override { return kControlEditTextPart; }
  ControlPartCode Track(Point start, ControlPartCode part,
                        const ControlAction& track_action) override;
  ControlPartCode HandleKey(uint32_t key_code, char16_t character, uint32_t modifiers) override;

  void FocusChanged() override;
  void FontChanged() override;
  void BoundsChanged() override;
  void WindowChanged() override;

  OSStatus OnEvent(EventRef event);

  const std::shared_ptr<TextObject> editor;
};

}  // namespace platform::internal
