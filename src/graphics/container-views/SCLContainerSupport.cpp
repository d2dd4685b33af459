#include "graphics/container-views/SCLContainerSupport.h"

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLView.h"

bool SCLLooksActive(const SCLView& view) { return view.IsEnabled(); }

platform::RGBColor SCLShadeOf(const platform::RGBColor& color, double factor) {
  return {Truncate<uint16_t>(color.red * factor), Truncate<uint16_t>(color.green * factor),
          Truncate<uint16_t>(color.blue * factor)};
}

bool SCLHandleFontCommand(const SCLView& view, SCLFont& font, SCLControlMsg& message) {
  if (message.GetWhat() != kCommandFont || view.GetWindow()) return false;
  if (message.GetFlag()) {
    message.SetSender(&font);
    return true;
  }
  const auto* chosen = SCLCast<SCLFont>(message.GetSender());
  if (chosen) chosen->CopyTo(font);
  return chosen != nullptr;
}
