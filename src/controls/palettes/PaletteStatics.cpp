/*
 * Loads the icons, the picture and the cursors that palette groups draw with, and keeps them in
 * the one Statics object that Shared returns. Each loader first looks whether its image is there,
 * so the resources are read on first use and the later calls find them ready. The getters hand out
 * bare pointers; Statics stays the owner, and a pointer is good only until its image is reset
 * there.
 */
#include "controls/palettes/PaletteStatics.h"

#include "app/application/SCLBundleResources.h"
#include "platform/system/Global.h"
#include "platform/windows/Windows.h"

namespace palettes {
namespace {

constexpr std::array<TabImage, 6> kImageKinds = {TabImage::kLeftCap,   TabImage::kMiddle,
                                                 TabImage::kRightCap,  TabImage::kGrip,
                                                 TabImage::kCollapsed, TabImage::kExpanded};

// The tab pieces come first, three states each, then the images of one state.
size_t SlotOf(TabImage image, TabState state) {
  const auto id = static_cast<int16_t>(image);
  if (id < static_cast<int16_t>(TabImage::kGrip)) {
    // The pieces' IDs lie four apart, so kRightCap gives (7008 - 7000) / 4 = 2, and its pressed
    // image goes to slot 2 * 3 + 2 = 8.
    const int16_t piece = (id - static_cast<int16_t>(TabImage::kLeftCap)) / 4;
    return static_cast<size_t>(piece * 3 + static_cast<int16_t>(state));
  }
  // The state plays no part here: kGrip takes slot 9 and kExpanded, 7025, slot 11, the last of the
  // twelve.
  return static_cast<size_t>(9 + id - static_cast<int16_t>(TabImage::kGrip));
}

std::unique_ptr<SCLIcon> LoadIcon(int16_t id) { return std::make_unique<SCLIcon>(id); }

}  // namespace

Statics& Shared() { return platform::Global<Statics>(); }

void LoadMenuButtonImages() {
  Statics& shared = Shared();
  if (shared.menu_button) return;
  const SCLLibraryResourcesScope library;
  shared.menu_button = LoadIcon(kMenuButtonID);
  shared.menu_button_pressed = LoadIcon(kMenuButtonPressedID);
}

void LoadTabImages() {
  Statics& shared = Shared();
  // Slot 0 is the first one filled, and it answers for all twelve.
  if (shared.tab_images[0]) return;
  const SCLLibraryResourcesScope library;
  for (const TabImage kind : kImageKinds) {
    const bool has_states = static_cast<int16_t>(kind) < static_cast<int16_t>(TabImage::kGrip);
    for (int16_t state = 0; state < (has_states ? 3 : 1); ++state) {
      const auto tab_state = static_cast<TabState>(state);
      // The state is also the offset of the resource ID: the pressed kMiddle is 7004 + 2 = 7006.
      shared.tab_images[SlotOf(kind, tab_state)] =
          LoadIcon(static_cast<int16_t>(static_cast<int16_t>(kind) + state));
    }
  }
}

SCLIcon* GetTabImage(TabImage image, TabState state) {
  LoadTabImages();
  return Shared().tab_images[SlotOf(image, state)].get();
}

SCLPict* GetBarPicture() {
  Statics& shared = Shared();
  if (!shared.bar_picture) {
    const SCLLibraryResourcesScope library;
    shared.bar_picture = std::make_unique<SCLPict>();
    shared.bar_picture->InitWithResource(kBarPictureID);
  }
  return shared.bar_picture.get();
}

SCLCursor* GetSplitterCursor() {
  Statics& shared = Shared();
  if (!shared.splitter_cursor) {
    shared.splitter_cursor = SCLCursor::CreateColorCursor(SCLCursor::kVerticalResizeID);
  }
  return shared.splitter_cursor.get();
}

SCLCursor* GetSideCursor() {
  Statics& shared = Shared();
  if (!shared.side_cursor) {
    shared.side_cursor = SCLCursor::CreateColorCursor(SCLCursor::kHorizontalResizeID);
  }
  return shared.side_cursor.get();
}

void FlushPendingUpdates() {
  platform::UpdateWindowsNow();
  platform::FlushWindows();
}

int GetTitleBarHeight(platform::WindowRef window) {
  if (!window) return platform::GetThemeMetric(platform::ThemeMetric::kFloatingTitleBarHeight);
  // With the content's top at 120 and the structure's at 98, the bar is 22 high.
  return platform::GetWindowBounds(window, platform::kWindowContentRgn).top -
         platform::GetWindowBounds(window, platform::kWindowStructureRgn).top;
}

}  // namespace palettes
