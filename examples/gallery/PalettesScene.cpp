// Floating palettes: tabs that tear off, join, stack, collapse and dock, around a sample that they
// change.
#include <array>

#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLEventMessage.h"
#include "gallery/GalleryApplication.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLSlider.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

constexpr OSType kCommandBrushSize = FourCC("BRSZ");
constexpr OSType kCommandNewLayer = FourCC("NLay");
constexpr OSType kCommandDeleteLayer = FourCC("DLay");
constexpr OSType kSizeTextID = FourCC("SIZE");

// PaletteSample starts with the colour at index 3, so a new order here also changes what the
// sample looks like at first.
constexpr std::array<platform::RGBColor, 6> kSwatches = {
    platform::MakeColor(0xD9534F), platform::MakeColor(0xF0AD4E), platform::MakeColor(0x5CB85C),
    platform::MakeColor(0x2A6FDB), platform::MakeColor(0x8E5BD9), platform::MakeColor(0x4A515C)};
constexpr float kSwatchSize = 28;
constexpr float kSwatchGap = 8;

// What the palettes change. The scene's window shows it.
class PaletteSample : public SCLView {
  SCL_CLASS(PaletteSample, SCLView);

 public:
  // Null while no sample exists, so callers test it before use.
  static PaletteSample* Get() { return Shown().get(); }

  void AfterReadAll() override {
    Inherited::AfterReadAll();
    // The sample read last is the one that the palettes change.
    Shown() = this;
  }

  void SetColour(const platform::RGBColor& colour) {
    colour_ = colour;
    Redraw();
  }
  void SetBrush(float brush) {
    brush_ = brush;
    Redraw();
  }

  // Keeps the Info palette in step with each resize. A palette or text that cannot be found is
  // passed over in ShowSize, so the size may be set before either is there.
  void SetSize(SCLSize size) override {
    Inherited::SetSize(size);
    ShowSize();
  }

  void ShowSize() {
    SCLDragPaletteView* info = SCLDragPaletteView::FindByName(SCLWString(u"Info"));
    auto* text = info ? info->FindViewByID<SCLControl>(kSizeTextID) : nullptr;
    if (!text) return;
    const SCLSize size = GetSize();
    text->SetText(SCLWString(u"The sample is ") + SCLWString(Truncate(size.width)) +
                  SCLWString(u" by ") + SCLWString(Truncate(size.height)) +
                  SCLWString(u" pixels."));
    text->Redraw();
  }

  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    SCLDraw& draw = GetDraw();
    const SCLSize size = GetSize();
    // An inset of 8 on each side leaves room for the frame: a view 100 wide gives a shape from 8
    // to 92.
    const SCLRect shape = {8, 8, size.width - 16, size.height - 16};
    draw.SetForeColor(colour_);
    draw.DrawRoundRect(shape, 24, 24, platform::Verb::kPaint);
    draw.SetForeColor(platform::kBlack);
    draw.SetPenSize(brush_, brush_);
    draw.DrawRoundRect(shape, 24, 24, platform::Verb::kFrame);
    // Puts the pen back to 1 by 1, so that a thick brush does not carry over into what is drawn
    // next with this SCLDraw.
    draw.SetPenSize(1, 1);
  }

 private:
  static SCLWeakRef<PaletteSample>& Shown() {
    return platform::Global<SCLWeakRef<PaletteSample>, platform::kKeptWhileLoaded,
                            struct ShownSample>();
  }

  platform::RGBColor colour_ = kSwatches[3];
  float brush_ = 3;
};
SCL_DEFINE_CLASS(PaletteSample);

// A row of colours. A click gives the sample the one under the mouse.
class ColourSwatches : public SCLView {
  SCL_CLASS(ColourSwatches, SCLView);

 public:
  void Draw(const SCLRect& area) override {
    Inherited::Draw(area);
    SCLDraw& draw = GetDraw();
    for (size_t index = 0; index < kSwatches.size(); ++index) {
      const SCLRect swatch = SwatchRect(index);
      draw.SetForeColor(kSwatches[index]);
      draw.PaintRect(swatch);
      draw.SetForeColor(platform::MakeColor(0x8A909A));
      draw.FrameRect(swatch);
    }
    draw.SetForeColor(platform::kBlack);
  }

  void BeginTracking(SCLPoint start, SCLEventMessage&) override {
    for (size_t index = 0; index < kSwatches.size(); ++index) {
      // The swatches do not overlap, so one at most matches; a click in a gap matches none and
      // leaves the colour alone.
      if (!SCLPointInRect(start, SwatchRect(index))) continue;
      if (PaletteSample* sample = PaletteSample::Get()) sample->SetColour(kSwatches[index]);
    }
  }

 private:
  // Draw and BeginTracking both use this, so a click hits just what is seen. Index 2 starts at 2 *
  // (28 + 8) = 72 and ends at 100, with the next one at 108.
  static SCLRect SwatchRect(size_t index) {
    return {static_cast<float>(index) * (kSwatchSize + kSwatchGap), 4, kSwatchSize, kSwatchSize};
  }
};
SCL_DEFINE_CLASS(ColourSwatches);

// Its menu adds and removes layers, each a check box.
class LayersPalette : public SCLDragPaletteView {
  SCL_CLASS(LayersPalette, SCLDragPaletteView);

 public:
  bool HandleCommand(SCLControlMsg& message) override {
    const OSType what = message.GetWhat();
    // Flagged messages ask whether the command applies: deleting needs a layer, adding needs a
    // free place. Both are answered before anything is changed.
    if (what == kCommandDeleteLayer && message.GetFlag()) return LayerCount() > 0;
    if (what == kCommandNewLayer && message.GetFlag()) return LayerCount() < kMostLayers;
    if (what != kCommandNewLayer && what != kCommandDeleteLayer) {
      return Inherited::HandleCommand(message);
    }
    if (message.GetFlag()) return true;
    if (what == kCommandNewLayer) {
      AddLayer();
    } else {
      RemoveLastLayer();
    }
    Redraw();
    return true;
  }

 private:
  // Each subview counts as a layer, so one added for another purpose would shift the places, the
  // titles and the limit.
  int32_t LayerCount() const { return GetSubviews().GetCount(); }

  void AddLayer() {
    // The count before adding picks the place, down a column first and then across. With three
    // layers, 3 / 2 and 3 % 2 are both 1, so the box goes to left 12 + 108 = 120 and top 12 + 24 =
    // 36, titled "Layer 4".
    const int32_t count = LayerCount();
    const float left = kLayerLeft + static_cast<float>(count / 2) * kColumnStep;
    const float top = kLayerTop + static_cast<float>(count % 2) * kLayerStep;
    auto box = std::make_unique<SCLButton>();
    box->InitCheckBox({left, top, kColumnStep - 4, 20});
    box->SetText(SCLWString(u"Layer ") + SCLWString(LayerCount() + 1));
    box->SetSelected(true);
    // On the palette's own background, as the boxes of the description are.
    box->SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
    AddSubview(std::move(box));
  }

  void RemoveLastLayer() {
    // Taking the last one keeps the places without holes, because AddLayer works out the next
    // place from the count alone. An empty palette is left as it is.
    if (SCLView* last = GetSubviews().GetLast()) delete last;
  }

  // Two rows of two columns fill the palette.
  static constexpr int32_t kMostLayers = 4;
  static constexpr float kLayerLeft = 12;
  static constexpr float kLayerTop = 12;
  static constexpr float kLayerStep = 24;
  static constexpr float kColumnStep = 108;
};
SCL_DEFINE_CLASS(LayersPalette);

// Shows the palettes, which the user may have hidden, and hands the brush's size over.
class PalettesScene : public SCLMessageHandler {
  SCL_CLASS(PalettesScene, SCLMessageHandler);

 public:
  bool HandleCommand(SCLControlMsg& message) override {
    switch (message.GetWhat()) {
      case GalleryApplication::kCommandSceneShown:
        // GalleryApplication::OpenScene sends this once the scene's window has been shown and
        // selected.
        if (!message.GetFlag()) ShowPalettes();
        return true;
      case kCommandBrushSize:
        // The cast guards against a sender that is not a slider; such a message is still taken,
        // but changes nothing.
        if (auto* slider = SCLCast<SCLSlider>(message.GetSender()); slider && !message.GetFlag()) {
          if (PaletteSample* sample = PaletteSample::Get())
            sample->SetBrush(slider->GetFloatValue());
        }
        return true;
      default:
        return false;
    }
  }

 private:
  static void ShowPalettes() {
    // A palette that is not found, or has no container or window, is skipped, and the others are
    // still shown.
    for (const char16_t* name : {u"Colour", u"Info"}) {
      SCLDragPaletteView* palette = SCLDragPaletteView::FindByName(SCLWString(name));
      SCLDragPaletteContainer* container = palette ? palette->GetContainer() : nullptr;
      if (container && container->GetWindow()) container->GetWindow()->Show();
    }
    // Fills in the Info text now, without waiting for the sample to be resized.
    if (PaletteSample* sample = PaletteSample::Get()) sample->ShowSize();
  }
};
SCL_DEFINE_CLASS(PalettesScene);

}  // namespace
