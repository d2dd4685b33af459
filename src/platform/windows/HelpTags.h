// Help tags: the short texts that appear beside a resting mouse.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/Types.h"

namespace platform {

// Where a tag stands in relation to its hot rectangle.
enum HMTagDisplaySide : int16_t {
  kHMDefaultSide = 0,  // Below, centred.
  kHMOutsideTopScriptAligned = 1,
  kHMOutsideLeftCenterAligned = 2,
  kHMOutsideBottomScriptAligned = 3,
  kHMOutsideRightCenterAligned = 4,
  kHMOutsideTopLeftAligned = 5,
  kHMOutsideTopRightAligned = 6,
  kHMOutsideLeftTopAligned = 7,
  kHMOutsideLeftBottomAligned = 8,
  kHMOutsideBottomLeftAligned = 9,
  kHMOutsideBottomRightAligned = 10,
};

struct HMHelpContent {
  Rect hot_rect;  // Global. The tag goes when the mouse leaves it, and with any click or key.
  HMTagDisplaySide side = kHMDefaultSide;
  std::u16string text;           // With none, no tag is shown while the mouse is in the rectangle.
  std::u16string expanded_text;  // If there is one, it is shown instead while Command is held.
};

struct HMWindowContentCallback {
  // Asked when the mouse has come to rest in the window.
  std::function<std::optional<HMHelpContent>(WindowRef, Point global)> supply;
  // Told when supplied content is done with. May be empty.
  std::function<void(const HMHelpContent&)> dispose;
};

OSStatus HMInstallWindowContentCallback(WindowRef window, HMWindowContentCallback callback);

// Shows a tag now, in place of any other.
OSStatus HMDisplayTag(const HMHelpContent& content);
void HMHideTag();
// The text of the tag on the screen; empty when there is none.
std::u16string HMGetDisplayedText();

// Switching tags off also hides the one on the screen.
bool HMAreHelpTagsDisplayed();
void HMSetHelpTagsDisplayed(bool displayed);

}  // namespace platform
