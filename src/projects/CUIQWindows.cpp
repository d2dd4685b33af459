#include "projects/CUIQWindows.h"

#include <algorithm>

#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"
#include "platform/windows/Windows.h"

namespace CUIQUtilities {

int32_t RunWindowAppModal(platform::WindowRef /*owner*/, SCLWindow* window, SCLView* focus) {
  if (!window) return kModalResultCancel;
  const CursorScope arrow(SCLCursor::GetArrowCursor());
  const platform::AppModalScope modal(window->GetWindowRef());
  if (focus) {
    window->Show();
    window->SetKeyFocus(focus);
  }
  return window->RunModal();
}

void FitWindowToText(SCLWindow& window, SCLStaticText& text) {
  const SCLSize size = text.GetSize();
  const int width = Truncate(size.width);
  if (width <= 0) return;

  const SCLWString message = text.GetText();
  const platform::FontSpec font = text.GetFont().GetATSUStyle();
  const int line_height = platform::GetThemeTextDimensions(u"", font).height;
  const int lines = platform::TextWidth(message, font) / width + 2;
  // Line breaks and long words can take more than the line that this leaves to spare.
  const int wrapped_height = platform::GetThemeTextDimensions(message, font, width).height;
  const auto height = static_cast<float>(std::max(lines * line_height, wrapped_height));
  window.ResizeBy({0, height - size.height});
}

void GrowWindowForText(SCLWindow& window, SCLStaticText& text, SCLView* keep) {
  const SCLSize size = text.GetSize();
  const int width = Truncate(size.width);
  if (width <= 0) return;
  const platform::FontSpec font = text.GetFont().GetATSUStyle();
  const auto needed =
      static_cast<float>(platform::GetThemeTextDimensions(text.GetText(), font, width).height);
  if (needed <= size.height) return;

  const SCLResizeModes keep_modes = keep ? keep->GetResizeModes() : SCLResizeModes();
  const SCLResizeModes text_modes = text.GetResizeModes();
  if (keep) keep->SetResizeModes(keep_modes.horizontal, SCLResizeMode::kFixed);
  text.SetResizeModes(text_modes.horizontal, SCLResizeMode::kGrow);
  text.SetTruncation(SCLTruncation::kNone);
  window.ResizeBy({0, needed - size.height});
  if (keep) keep->SetResizeModes(keep_modes.horizontal, keep_modes.vertical);
  text.SetResizeModes(text_modes.horizontal, text_modes.vertical);
}

platform::WindowRef GetWindowRef(const SCLWindow* window) {
  return window ? window->GetWindowRef() : nullptr;
}

bool MoveKeyFocus(SCLView& view) {
  const bool backward = SCLIsShiftKeyDown();
  SCLMessageHandler* target = backward ? view.GetPrevFocus() : view.GetNextFocus();
  if (!target) target = view.GetNextFocusView(!backward);
  if (!target) return false;
  if (SCLWindow* window = view.GetWindow()) window->SetKeyFocus(target);
  return true;
}

void PushWatchCursor() { SCLCursor::PushCursor(SCLCursor::GetWatchCursor()); }
void PushArrowCursor() { SCLCursor::PushCursor(SCLCursor::GetArrowCursor()); }
void PopCursor() { SCLCursor::PopCursor(); }

}  // namespace CUIQUtilities
