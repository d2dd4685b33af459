/*
 * Puts the text in a system help tag tied to a small square whose top left corner is the mouse's
 * position at the call.
 */
#include "dialogs/CUIToolTip.h"

#include "platform/windows/Events.h"
#include "platform/windows/HelpTags.h"

namespace {

constexpr int kHotSize = 16;

}  // namespace

void CUIToolTip::Show(const SCLWString& text) {
  const platform::Point mouse = platform::GetGlobalMouse();
  platform::HMHelpContent tag;
  tag.hot_rect = platform::MakeRect(mouse.h, mouse.v, mouse.h + kHotSize, mouse.v + kHotSize);
  tag.side = platform::kHMDefaultSide;
  tag.text = std::u16string(text.View());
  platform::HMDisplayTag(tag);
}
