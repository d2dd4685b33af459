// What the versions and alternates lists share: rows of one height, each with a thumbnail fitted
// into a box at its left and a shadow under it, drawn on the list's colour or on the selection's
// grey and divided by grey lines. Only the rows that meet the area being painted are drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"

namespace ostrel::q {
class QAsset;
}  // namespace ostrel::q

class SCLDraw;
class SCLPicture;
class SCLPixMap;
class SCLView;

namespace CUIInfoRows {

inline constexpr float kRowHeight = 100;
inline constexpr float kTextLeft = 96;
inline constexpr float kLineHeight = 15;
inline constexpr int16_t kFontSize = 12;

// The asset's thumbnail decoded; null without one, for a type other than JPEG and for a picture
// that does not decode.
std::unique_ptr<SCLPixMap> GetThumbnail(const ostrel::q::QAsset& asset);

// Draws the picture into its box at the row whose top is `top`, and answers the top of what was
// drawn (that of the box without a picture). The colours are left as they were.
float DrawThumbnail(SCLDraw& draw, SCLPicture* picture, float top);

// The standard font at the rows' size.
SCLFont MakeFont(int16_t face);

// One line, shortened with an ellipsis to the box's width. The box is erased first.
void DrawLine(SCLDraw& draw, std::u16string_view text, const SCLFont& font, const SCLRect& box,
              platform::Justification justification = platform::Justification::kFlushLeft);
// Wrapped at the box's width; what does not fit is cut off.
void DrawWrapped(SCLDraw& draw, std::u16string_view text, const SCLFont& font, const SCLRect& box);
float TextWidth(std::u16string_view text, const SCLFont& font);

// The row under the point's height, or -1; the line between two rows belongs to neither.
int32_t RowAt(float y, size_t count);

// Draws the rows that meet the area: each on the list's back colour, or erased in grey when
// selected, then the separator at its foot.
void DrawRows(SCLView& view, const SCLRect& area, size_t count,
              const std::function<bool(size_t)>& is_selected,
              const std::function<void(size_t, float top)>& draw_row);

}  // namespace CUIInfoRows
