/*
 * Draws a button that holds a graphic, a title or both, and sets the fields that describe it.
 * DrawContent asks LayOut for two rectangles; LayOut measures the graphic and picks one of three
 * arrangements, and DrawGraphic and DrawTextLabel then fill the rectangles. No layout is kept, so
 * each drawing works from the current fields and needs no invalidation. The setters share
 * ChangeSetting, which ignores controls of other kinds and redraws only when the value differs.
 */
#include "platform/widgets/BevelButton.h"

#include <algorithm>

#include "platform/draw/Ports.h"

namespace platform {
namespace {

using internal::BevelButton;

// The space between graphic and title when they stand side by side. Stacked, they get half of it.
constexpr int kGap = 4;
constexpr int kSmallIconSize = 16;
constexpr int kLargeIconSize = 32;

struct Layout {
  Rect graphic;
  Rect text;
  Justification justification = Justification::kCenter;
};

// Only the size of the answer counts.
Rect GraphicBounds(const BevelButtonContent& graphic, const Rect& content) {
  // A null icon handle fails this test and is neither a picture nor an IconRef, so it ends at the
  // empty rectangle below and the button is laid out as if it had no graphic.
  if (const auto* icon = std::get_if<CIconHandle>(&graphic); icon && *icon) {
    return GetCIconBounds(*icon);
  }
  if (const auto* picture = std::get_if<PicHandle>(&graphic)) return GetPictureFrame(*picture);
  if (!std::holds_alternative<IconRef>(graphic)) return {};
  // The shorter side decides, so that the icon fits both ways: content of 40 by 30 gets the 16
  // pixel icon, content of 40 by 32 the large one.
  const bool has_room = std::min(content.Width(), content.Height()) >= kLargeIconSize;
  const int size = has_room ? kLargeIconSize : kSmallIconSize;
  return MakeRect(0, 0, size, size);
}

// A picture takes no transform and so looks the same on a disabled button.
void DrawGraphic(const BevelButtonContent& graphic, const Rect& where, int16_t transform) {
  if (const auto* icon = std::get_if<CIconHandle>(&graphic)) {
    PlotCIconHandle(where, transform, *icon);
  } else if (const auto* picture = std::get_if<PicHandle>(&graphic)) {
    DrawPicture(*picture, where);
  } else if (const auto* reference = std::get_if<IconRef>(&graphic)) {
    PlotIconRef(where, transform, *reference);
  }
}

// Places graphic and title independently of each other, each by its own alignment, so the two may
// overlap.
Layout LayOutApart(const BevelButton& button, const Rect& content, const Rect& graphic) {
  Layout layout = {CenterRect(graphic.Width(), graphic.Height(), content), content,
                   button.text_alignment.edge};
  const auto [edge, offset] = button.graphic_alignment;
  // The centered rectangle is shifted by its distance from the wanted edge. In content from 0 to
  // 100, a graphic 16 wide starts out at 42 to 58; flush right with offset 4 it moves by 100 - 4 -
  // 58 = 38, to 80 to 96. A centered graphic ignores the offset.
  if (edge == Justification::kFlushRight) {
    layout.graphic = OffsetRect(layout.graphic, content.right - offset - layout.graphic.right, 0);
  } else if (edge != Justification::kCenter) {
    layout.graphic = OffsetRect(layout.graphic, content.left + offset - layout.graphic.left, 0);
  }
  if (layout.justification == Justification::kFlushRight) {
    layout.text.right = ToCoordinate(content.right - button.text_alignment.offset);
  } else {
    // This also applies to centered text, which therefore moves by half the offset: with 10 in
    // content from 0 to 100, it is centered in 10 to 100, around 55.
    layout.text.left = ToCoordinate(content.left + button.text_alignment.offset);
  }
  return layout;
}

Layout LayOutSideBySide(const BevelButton& button, const Rect& content, const Rect& graphic) {
  // The title gives way, not the graphic. In content 100 wide, a graphic of 32 leaves the title at
  // most 64. A title of 40 makes a block of 76 from 12 to 88, with the graphic at 12 to 44 and the
  // text at 48 to 88.
  const int text_width =
      std::min(TextWidth(button.title, button.Font()), content.Width() - graphic.Width() - kGap);
  const Rect both = CenterRect(graphic.Width() + kGap + text_width, content.Height(), content);
  const bool text_first = button.placement == BevelTextPlacement::kLeftOfGraphic;
  const int graphic_left = text_first ? both.right - graphic.Width() : both.left;
  const int text_left = text_first ? both.left : both.right - text_width;
  const Rect slot = MakeRect(graphic_left, both.top, graphic_left + graphic.Width(), both.bottom);
  return {CenterRect(graphic.Width(), graphic.Height(), slot),
          MakeRect(text_left, both.top, text_left + text_width, both.bottom)};
}

// Centers graphic and title as one block, with room for a single line of text. A graphic 32 high
// and a line of 16 make a block of 50, in which the text starts at 34. The text gets the full
// width, and the layout's default justification centers it there.
Layout LayOutStacked(const BevelButton& button, const Rect& content, const Rect& graphic) {
  const int text_height = GetFontInfo(button.Font()).LineHeight();
  const Rect both = CenterRect(content.Width(), graphic.Height() + kGap / 2 + text_height, content);
  const bool text_first = button.placement == BevelTextPlacement::kAboveGraphic;
  const int graphic_top = text_first ? both.bottom - graphic.Height() : both.top;
  const int text_top = text_first ? both.top : both.bottom - text_height;
  const Rect slot = MakeRect(both.left, graphic_top, both.right, graphic_top + graphic.Height());
  return {CenterRect(graphic.Width(), graphic.Height(), slot),
          MakeRect(both.left, text_top, both.right, text_top + text_height)};
}

Layout LayOut(const BevelButton& button, const Rect& content) {
  const Rect graphic = GraphicBounds(button.graphic, content);
  // With only one of the two there is nothing to place side by side or stacked, so the alignments
  // decide, whatever the placement. An empty graphic stays empty here, and DrawContent skips it.
  if (graphic.IsEmpty() || button.title.empty()) return LayOutApart(button, content, graphic);
  switch (button.placement) {
    case BevelTextPlacement::kRightOfGraphic:
    case BevelTextPlacement::kLeftOfGraphic:
      return LayOutSideBySide(button, content, graphic);
    case BevelTextPlacement::kBelowGraphic:
    case BevelTextPlacement::kAboveGraphic:
      return LayOutStacked(button, content, graphic);
    default:
      return LayOutApart(button, content, graphic);
  }
}

// Value must have an operator==, as Control::Change compares before it stores and redraws.
template <typename Value>
void ChangeSetting(ControlRef control, Value BevelButton::*setting, const Value& value) {
  if (auto* button = internal::ControlAs<BevelButton>(control)) {
    button->Change(button->*setting, value);
  }
}

}  // namespace

// Toggling turns any value but 0 into 0, a mixed one too. Sticky comes second, so a button with
// both behaviors ends up at 1.
void BevelButton::Clicked() {
  if (behavior & kControlBehaviorToggles) SetControlValue(this, value == 0 ? 1 : 0);
  if (behavior & kControlBehaviorSticky) SetControlValue(this, 1);
}

void BevelButton::DrawContent(const Rect& content, const RGBColor& text_color) {
  // The layouts do not shrink a graphic to fit. Without the clip, a large one would spill over the
  // button's frame.
  const ClipScope clip(content);
  const Layout layout = LayOut(*this, content);
  if (!layout.graphic.IsEmpty()) {
    DrawGraphic(graphic, layout.graphic, LooksActive() ? kTransformNone : kTransformDisabled);
  }
  DrawTextLabel(title, Font(), text_color, layout.text, layout.justification);
}

void SetBevelButtonContentInfo(ControlRef button, const BevelButtonContent& content) {
  ChangeSetting(button, &BevelButton::graphic, content);
}

void SetBevelButtonTextPlacement(ControlRef button, BevelTextPlacement placement) {
  ChangeSetting(button, &BevelButton::placement, placement);
}

void SetBevelButtonTextAlignment(ControlRef button, Justification alignment, int offset) {
  // The braces have no type of their own; Value is deduced from the member pointer, which makes
  // them an Alignment.
  ChangeSetting(button, &BevelButton::text_alignment, {alignment, offset});
}

void SetBevelButtonGraphicAlignment(ControlRef button, Justification alignment, int offset) {
  ChangeSetting(button, &BevelButton::graphic_alignment, {alignment, offset});
}

}  // namespace platform
