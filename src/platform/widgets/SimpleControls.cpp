/*
 * Draws the static controls and makes painted ones on request. A group box divides its bounds into
 * a title strip and a frame below it, and takes the strip from TitleBounds for both erasing and
 * drawing, so the two agree. Text and titles share one rule for their colour, which follows
 * whether the control looks active.
 */
#include "platform/widgets/SimpleControls.h"

#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/widgets/ControlKinds.h"

namespace platform {
namespace internal {
namespace {

ThemeTextColor TextColorOf(const Control& control) {
  return control.LooksActive() ? kThemeTextColorDialogActive : kThemeTextColorDialogInactive;
}

}  // namespace

void StaticText::Draw() {
  SetThemeTextColor(TextColorOf(*this));
  DrawThemeTextBox(title, Font(), ThemeDrawState::kActive, true, bounds, justification);
}

// A line height of 16 gives a strip 19 high. An empty title gives height 0, so the frame then
// takes the whole bounds.
Rect GroupBox::TitleBounds() const {
  constexpr int kGapBelowTitle = 3;
  const int height = title.empty() ? 0 : GetFontInfo(Font()).LineHeight() + kGapBelowTitle;
  return MakeRect(bounds.left, bounds.top, bounds.right, bounds.top + height);
}

void GroupBox::Erase() { EraseRect(TitleBounds()); }

void GroupBox::Draw() {
  const Rect heading = TitleBounds();
  DrawTextLabel(title, Font(), GetThemeTextColor(TextColorOf(*this)), heading);
  DrawThemePrimaryGroup(MakeRect(bounds.left, heading.bottom, bounds.right, bounds.bottom),
                        DrawState());
}

void PaintedControl::Draw() {
  // A control without a painter is legal and draws nothing.
  if (painter) painter(bounds);
}

ControlRef NewPaintedControl(WindowRef window, const Rect& bounds,
                             PaintedControl::Painter painter) {
  const auto control = std::make_shared<PaintedControl>();
  control->bounds = bounds;
  control->visible = true;
  control->painter = std::move(painter);
  return AddControl(window, control);
}

}  // namespace internal

// Controls that are not static text are left alone.
void SetStaticTextJustification(ControlRef text, Justification justification) {
  if (auto* label = internal::ControlAs<internal::StaticText>(text)) {
    label->Change(label->justification, justification);
  }
}

}  // namespace platform
