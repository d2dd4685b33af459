// Views that draw themselves: shapes, shortened text and icons.
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/views/SCLView.h"

namespace {

using platform::Verb;

// Every shape in every operation. The layout's id says how the view is transformed.
class ShapesView : public SCLView {
  SCL_CLASS(ShapesView, SCLView);

 public:
  void AfterReadAll() override {
    Inherited::AfterReadAll();
    if (GetID() == FourCC("Scal")) SetContentScale(0.75F, 1.25F);
    if (GetID() == FourCC("Rota")) {
      SetContentRotation(12);
      SetContentOffset({42, 4});
    }
  }

  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    const platform::Brush brushes[] = {Verb::kFrame,  Verb::kPaint,  Verb::kErase,
                                       Verb::kInvert, Verb::kHilite, SCLDraw::GetGrayPattern()};
    float top = kGap;
    for (const platform::Brush& brush : brushes) {
      DrawRow(top, brush);
      top += kShapeSize.height + kGap;
    }
  }

 private:
  static constexpr SCLSize kShapeSize = {32, 24};
  static constexpr float kGap = 8;
  static constexpr float kCorner = 14;

  void DrawRow(float top, const platform::Brush& brush) {
    const auto cell = [top](float column) {
      return SCLRect{kGap + column * (kShapeSize.width + kGap), top, kShapeSize.width,
                     kShapeSize.height};
    };
    SCLDraw& draw = GetDraw();
    // A band behind the shapes gives erasing and inverting something to change.
    draw.SetForeColor(platform::MakeColor(0xF2C879));
    draw.PaintRect({kGap / 2, top + kGap, 4 * (kShapeSize.width + kGap), kGap});

    draw.SetForeColor(platform::MakeColor(0x2F6FDB));
    draw.DrawRect(cell(0), brush);
    draw.DrawRoundRect(cell(1), kCorner, kCorner, brush);
    draw.DrawOval(cell(2), brush);
    draw.DrawArc(cell(3), 45, 270, brush);
  }
};
SCL_DEFINE_CLASS(ShapesView);

// A name that is too long, cut at its end and in its middle.
class LongNameView : public SCLView {
  SCL_CLASS(LongNameView, SCLView);

 public:
  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    DrawName(0, /*middle=*/false);
    DrawName(kLineStep, /*middle=*/true);
  }

 private:
  static constexpr float kLineStep = 28;

  void DrawName(float top, bool middle) {
    SCLWString name = u"Фотографии из летнего путешествия по Карелии.tif";
    const float width = GetSize().width;
    SCLDraw::TruncateThemeText(Truncate(width), name, middle);
    GetDraw().DrawThemeTextBox(name, {0, top, width, kLineStep},
                               platform::Justification::kFlushLeft);
  }
};
SCL_DEFINE_CLASS(LongNameView);

// An icon as it is, dimmed and selected, and what stands in for one that is missing.
class IconsView : public SCLView {
  SCL_CLASS(IconsView, SCLView);

 public:
  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    icon_.Draw({0, 0});
    icon_.Draw({kStep, 0}, platform::kTransformDisabled);
    icon_.Draw({2 * kStep, 0}, platform::kTransformSelected);
    missing_.Draw({3 * kStep, 0});
  }

 private:
  static constexpr int16_t kLandscapeIconID = 200;
  static constexpr float kStep = 48;

  SCLIcon icon_{kLandscapeIconID};
  SCLIcon missing_{SCLWString(u"no such picture")};
};
SCL_DEFINE_CLASS(IconsView);

}  // namespace
