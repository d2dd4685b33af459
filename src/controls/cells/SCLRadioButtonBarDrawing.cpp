// How a radio button bar looks.
#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "controls/cells/SCLButtonLayout.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "graphics/container-views/SCLTabPictures.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

constexpr int16_t kLeftArrowIconID = 10200;
constexpr int16_t kRightArrowIconID = 10201;

// Used for centering in place of asking the icon for its size.
constexpr SCLSize kArrowIconSize = {8, 8};
constexpr SCLPoint kPressedShift = {1, 1};

struct Artwork {
  SCLIcon left_arrow{kLeftArrowIconID};
  SCLIcon right_arrow{kRightArrowIconID};
};

// Gives a reference to the shared slot itself, so that callers can fill and empty it. It is null
// until an arrow is first drawn.
Artwork*& LoadedArtwork() {
  return platform::Global<Artwork*, platform::kKeptForEver, struct LoadedArtworkTag>();
}

Artwork& GetArtwork() {
  if (!LoadedArtwork()) {
    // Stays open until both icons have been made from their IDs.
    const SCLLibraryResourcesScope resources;
    LoadedArtwork() = new Artwork;
  }
  return *LoadedArtwork();
}

// Empties the slot as it deletes, so a second call does no harm and a later GetArtwork loads the
// icons again.
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_radio_bar_caches,
                                [] { delete std::exchange(LoadedArtwork(), nullptr); });

void DrawCentered(SCLPicture& image, SCLSize size, const SCLRect& frame, bool pressed) {
  const SCLPoint origin = SCLCenterIn(frame, size);
  // In an arrow's frame of {0, 1, 16, 30}, an icon of 8 by 8 goes to (4, 12), or to (5, 13) when
  // pressed.
  image.Draw(pressed ? origin + kPressedShift : origin);
}

// A bevel with a corner mark, which tells that there is a menu.
void DrawMenuButton(const SCLRect& rect, bool pressed) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  platform::DrawThemeButton(
      draw.RectToPort(rect), platform::ThemeButtonKind::kSmallBevel,
      {.state = pressed ? platform::ThemeDrawState::kPressed : platform::ThemeDrawState::kActive});
  // The lines are relative and close a small triangle. In a button of 60 by 20 they run from (57,
  // 15) to (57, 17), to (55, 17) and back.
  draw.MoveTo(rect.Right() - 3, rect.Bottom() - 5);
  draw.Line(0, 2);
  draw.Line(-2, 0);
  draw.Line(2, -2);
}

}  // namespace

void SCLRadioButtonBar::Draw(const SCLRect& /*area*/) {
  PrepareDrawing();
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const SCLRect bounds = GetBounds();
  if (IsSmall()) {
    draw.SetThemeBackground(platform::kThemeBrushDialogBackgroundActive);
    draw.EraseRect(bounds);
  } else {
    draw.DrawPlacard(bounds, /*active=*/true);
    // Leaves the top and bottom pixel rows of the placard uncovered.
    SCLTabPictures::Get(/*selected=*/false)
        .middle.DrawInRect({0, 1, bounds.width, bounds.height - 2}, platform::kTransformNone);
  }

  for (const Arrow arrow : {Arrow::kLeft, Arrow::kRight}) {
    // Both conditions are needed: a drag also sets tracked_, but must not make the part look
    // pressed.
    DrawArrow(arrow, pressed_ && tracked_.arrow == arrow);
  }
  for (int32_t index = 0; index < CountSegments(); ++index) {
    DrawSegment(segments_[index], pressed_ && tracked_.segment == index, index == selected_index_);
  }
}

void SCLRadioButtonBar::DrawSegmentFrame(const SCLRect& rect, bool pressed, bool selected) {
  if (IsSmall()) return DrawMenuButton(rect, pressed);
  // A pressed segment takes the selected look; the shift of its image tells the two apart.
  SCLTabPictures::Get(pressed || selected).Draw(rect);
  // Drawing is prepared again after the tab picture, before the caller puts an image on it.
  PrepareDrawing();
}

void SCLRadioButtonBar::DrawSegment(const Segment& segment, bool pressed, bool selected) {
  if (!segment.visible) return;
  DrawSegmentFrame(segment.frame, pressed, selected);
  if (segment.image) DrawCentered(*segment.image, segment.image->GetSize(), segment.frame, pressed);
}

void SCLRadioButtonBar::DrawArrow(Arrow arrow, bool pressed) {
  // Layout clears both arrow flags for a low bar, so none is drawn there.
  if (!IsArrowShown(arrow)) return;
  const SCLRect rect = GetArrowRect(arrow);
  DrawSegmentFrame(rect, pressed, /*selected=*/false);
  DrawCentered(arrow == Arrow::kLeft ? GetArtwork().left_arrow : GetArtwork().right_arrow,
               kArrowIconSize, rect, pressed);
}
