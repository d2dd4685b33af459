/*
 * Draws and hit-tests a list of equally high rows, where a row's top is simply its index times
 * kRowHeight. DrawRows walks the rows that need painting, sets the colours for each and calls back
 * for its content, which can use DrawThumbnail and the text helpers. The helpers draw with the
 * colours they find, so the back colour that DrawRows sets for a row also decides the shade of its
 * picture's shadow.
 */
#include "projects/CUIInfoRows.h"

#include <algorithm>
#include <cmath>

#include "client/core/QAsset.h"
#include "client/core/QImage.h"
#include "client/core/QString.h"
#include "dialogs/JPEGDecoder.h"
#include "foundation/streams/SCLStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPixMap.h"
#include "graphics/views/SCLView.h"

namespace CUIInfoRows {
namespace {

constexpr float kPictureLeft = 16;
// Leaves 18 above and below the box in a row of 100. The box ends at 80 and its shadow at 84,
// short of the text at kTextLeft, 96.
constexpr float kPictureSize = 64;
// Both the selection's back colour and the separators', so a selected row's own separator does not
// stand out from it.
constexpr SCLColorBytes kGrey = {136, 136, 136};
// From the line next to the picture outwards.
constexpr float kShadowFactors[] = {0.5f, 0.7f, 0.8f, 0.9f, 0.95f};
constexpr std::u16string_view kJPEGType = u"image/jpeg";

// Factors up to 1 keep each component within a byte: 136 at 0.5 gives 68.
SCLColorBytes Darkened(const SCLColorBytes& color, float factor) {
  SCLColorBytes dark;
  for (size_t i = 0; i < color.size(); ++i) {
    dark[i] = static_cast<uint8_t>(Truncate(static_cast<float>(color[i]) * factor));
  }
  return dark;
}

// Each pass draws one line down the right side and one along the bottom, a step further out and in
// a lighter shade. For a picture at 16, 18 of 64 by 64, the first pass draws at x 80 and y 82, the
// fifth at x 84 and y 86. The lines start a step later each time, which sets the shadow off to the
// lower right.
void DrawShadow(SCLDraw& draw, const SCLRect& picture, const SCLColorBytes& back) {
  for (size_t k = 0; k < std::size(kShadowFactors); ++k) {
    const float step = static_cast<float>(k);
    draw.SetForeColorBytes(Darkened(back, kShadowFactors[k]));
    const float right = picture.x + picture.width + step;
    const float bottom = picture.y + step + picture.height;
    draw.MoveTo(right, picture.y + step + 1);
    draw.LineTo(right, bottom + 1);
    draw.MoveTo(picture.x + step + 1, bottom);
    draw.LineTo(right, bottom);
  }
}

// The picture's size fitted into the box, keeping its proportions.
SCLRect FittedBox(const SCLPixMap& map, SCLPoint corner) {
  // The longer side fills the box and the shorter one is centred: 200 by 100 becomes 64 by 32,
  // moved down by 16. A square picture, or one without width or height, gets the whole box.
  const SCLSize size = map.GetPixelSize();
  SCLRect box = {corner.x, corner.y, kPictureSize, kPictureSize};
  if (size.width <= 0 || size.height <= 0) return box;
  if (size.height > size.width) {
    box.width = size.width / size.height * kPictureSize;
    box.x += (kPictureSize - box.width) * 0.5f;
  } else if (size.width > size.height) {
    box.height = size.height / size.width * kPictureSize;
    box.y += (kPictureSize - box.height) * 0.5f;
  }
  return box;
}

}  // namespace

std::unique_ptr<SCLPixMap> GetThumbnail(const ostrel::q::QAsset& asset) {
  if (!asset) return nullptr;
  const ostrel::q::QImage image = asset.GetThumbnail();
  if (!image) return nullptr;
  const ostrel::q::QString type = image.GetMimeType();
  // The type must match exactly; any other spelling of it counts as no thumbnail.
  if (!type || kJPEGType != type.GetUniString()) return nullptr;
  const std::span<const uint8_t> bytes = image.GetBytes();
  if (bytes.empty()) return nullptr;
  SCLStream stream;
  stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
  return DecodeJPEGToPixMap(stream);
}

float DrawThumbnail(SCLDraw& draw, SCLPicture* picture, float top) {
  const SCLPoint corner = {kPictureLeft, top + (kRowHeight - kPictureSize) * 0.5f};
  if (!picture) return corner.y;
  const platform::RGBColor fore = draw.GetForeColor();
  const platform::RGBColor back = draw.GetBackColor();
  SCLRect box = {corner.x, corner.y, kPictureSize, kPictureSize};
  if (auto* map = SCLCast<SCLPixMap>(picture)) {
    box = FittedBox(*map, corner);
    draw.SetForeColor(platform::kBlack);
    draw.SetBackColor(platform::kWhite);
    map->DrawInRect(box, 0);
    // Put back before the shadow is drawn, since the black and white were for the pixels alone.
    draw.SetBackColor(back);
  }
  DrawShadow(draw, box, SCLRGBColorToBytes(back));
  draw.SetForeColor(fore);
  return box.y;
}

SCLFont MakeFont(int16_t face) {
  SCLFont font;
  font.InitStandard(SCLFont::kLocalized, face, platform::kPatCopy);
  font.SetSize(kFontSize);
  return font;
}

void DrawLine(SCLDraw& draw, std::u16string_view text, const SCLFont& font, const SCLRect& box,
              platform::Justification justification) {
  if (box.width <= 0) return;
  // A copy, because the truncation shortens the text in place.
  SCLWString line(text);
  font.TruncateThemeText(Truncate(box.width), line, /*middle=*/false);
  font.ApplyToDraw();
  draw.DrawThemeTextBox(line.View(), box, justification);
}

void DrawWrapped(SCLDraw& draw, std::u16string_view text, const SCLFont& font, const SCLRect& box) {
  if (box.width <= 0) return;
  font.ApplyToDraw();
  draw.DrawThemeTextBox(text, box, platform::Justification::kFlushLeft);
}

float TextWidth(std::u16string_view text, const SCLFont& font) {
  return static_cast<float>(font.GetThemeTextWidth(text));
}

int32_t RowAt(float y, size_t count) {
  // With two rows, 0, 100 and 200 all give -1, while 150 gives row 1.
  if (!(y > 0)) return -1;
  const float index = std::floor(y / kRowHeight);
  if (index >= static_cast<float>(count)) return -1;
  // Strictly inside: a point on a row's top edge hits neither it nor the row above.
  if (!(y > index * kRowHeight)) return -1;
  return static_cast<int32_t>(index);
}

void DrawRows(SCLView& view, const SCLRect& area, size_t count,
              const std::function<bool(size_t)>& is_selected,
              const std::function<void(size_t, float top)>& draw_row) {
  SCLDraw& draw = view.GetDraw();
  const float width = view.GetSize().width;
  const platform::RGBColor list_back = draw.GetBackColor();
  const float first = std::max(0.0f, std::floor(area.y / kRowHeight));
  const float last = std::ceil((area.y + area.height) / kRowHeight);
  if (!(first < static_cast<float>(count))) return;
  // The range is generous by a row, and the overlap test below drops what does not meet the area.
  // For an area from 150 to 250, first is 1 and last is 3, so rows 1 to 3 are visited and row 3 is
  // skipped.
  const size_t end = std::min(count, static_cast<size_t>(std::max(first, last)) + 1);
  for (size_t index = static_cast<size_t>(first); index < end; ++index) {
    const float top = static_cast<float>(index) * kRowHeight;
    const SCLRect row = {0, top, width, kRowHeight};
    SCLRect overlap;
    if (!SCLSectRect(row, area, overlap)) continue;
    // Set anew for each row, since the one before left its separator's grey and perhaps the
    // selection's back colour.
    draw.SetForeColor(platform::kBlack);
    if (is_selected(index)) {
      draw.SetBackColorBytes(kGrey);
      draw.EraseRect(row);
    } else {
      draw.SetBackColor(list_back);
    }
    draw_row(index, top);
    draw.SetForeColorBytes(kGrey);
    draw.MoveTo(0, top + kRowHeight - 1);
    draw.LineTo(width, top + kRowHeight - 1);
  }
  draw.SetBackColor(list_back);
  draw.SetForeColor(platform::kBlack);
}

}  // namespace CUIInfoRows
