// How a radio button bar looks.
#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "controls/cells/SCLButtonLayout.h"
#include "controls/cells/SCLRadioButtonBar.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPict.h"
#include "platform/draw/Theme.h"

namespace {

// The first of three pictures each: the middle, the left edge and the right edge.
constexpr int16_t kBluePicturesID = 7030;
constexpr int16_t kNormalPicturesID = 7034;
constexpr int16_t kGraphitePicturesID = 7038;
constexpr int16_t kLeftArrowIconID = 10200;
constexpr int16_t kRightArrowIconID = 10201;

constexpr SCLSize kArrowIconSize = {8, 8};
constexpr SCLPoint kPressedShift = {1, 1};

// The background of a segment, which stretches to any size.
struct FramePictures {
  explicit FramePictures(int16_t id) {
    for (SCLPict* picture : {&middle, &left, &right}) picture->InitWithResource(id++);
  }

  void Draw(const SCLRect& rect) {
    left.DrawInRect({rect.x, rect.y, 1, rect.height}, platform::kTransformNone);
    middle.DrawInRect({rect.x + 1, rect.y, rect.width - 2, rect.height}, platform::kTransformNone);
    right.DrawInRect({rect.Right() - 1, rect.y, 1, rect.height}, platform::kTransformNone);
  }

  SCLPict middle;
  SCLPict left;
  SCLPict right;
};

struct Artwork {
  FramePictures normal{kNormalPicturesID};
  FramePictures selected{platform::GetThemeVariant() == platform::ThemeVariant::kBlue
                             ? kBluePicturesID
                             : kGraphitePicturesID};
  SCLIcon left_arrow{kLeftArrowIconID};
  SCLIcon right_arrow{kRightArrowIconID};
};

Artwork* artwork = nullptr;

Artwork& GetArtwork() {
  if (!artwork) {
    const SCLLibraryResourcesScope resources;
    artwork = new Artwork;
  }
  return *artwork;
}

const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_radio_bar_caches,
                                [] { delete std::exchange(artwork, nullptr); });

void DrawCentered(SCLPicture& image, SCLSize size, const SCLRect& frame, bool pressed) {
  const SCLPoint origin = SCLCenterIn(frame, size);
  image.Draw(pressed ? origin + kPressedShift : origin);
}

// A bevel with a corner mark, which tells that there is a menu.
void DrawMenuButton(const SCLRect& rect, bool pressed) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  platform::DrawThemeButton(
      draw.RectToPort(rect), platform::ThemeButtonKind::kSmallBevel,
      {.state = pressed ? platform::ThemeDrawState::kPressed : platform::ThemeDrawState::kActive});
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
    GetArtwork().normal.middle.DrawInRect({0, 1, bounds.width, bounds.height - 2},
                                          platform::kTransformNone);
  }

  for (const Arrow arrow : {Arrow::kLeft, Arrow::kRight}) {
    DrawArrow(arrow, pressed_ && tracked_.arrow == arrow);
  }
  for (int32_t index = 0; index < CountSegments(); ++index) {
    DrawSegment(segments_[index], pressed_ && tracked_.segment == index, index == selected_index_);
  }
}

void SCLRadioButtonBar::DrawSegmentFrame(const SCLRect& rect, bool pressed, bool selected) {
  if (IsSmall()) return DrawMenuButton(rect, pressed);
  (pressed || selected ? GetArtwork().selected : GetArtwork().normal).Draw(rect);
  PrepareDrawing();
}

void SCLRadioButtonBar::DrawSegment(const Segment& segment, bool pressed, bool selected) {
  if (!segment.visible) return;
  DrawSegmentFrame(segment.frame, pressed, selected);
  if (segment.image) DrawCentered(*segment.image, segment.image->GetSize(), segment.frame, pressed);
}

void SCLRadioButtonBar::DrawArrow(Arrow arrow, bool pressed) {
  if (!IsArrowShown(arrow)) return;
  const SCLRect rect = GetArrowRect(arrow);
  DrawSegmentFrame(rect, pressed, /*selected=*/false);
  DrawCentered(arrow == Arrow::kLeft ? GetArtwork().left_arrow : GetArtwork().right_arrow,
               kArrowIconSize, rect, pressed);
}
