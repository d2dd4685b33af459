// What the versions and alternates lists share: rows of one height, each with a thumbnail fitted
// into a box at its left and a shadow under it, drawn on the list's colour or on the selection's
// grey and divided by grey lines. Only the rows that meet the area being painted are drawn.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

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

// The rows of such a list, top to bottom, owned, with their total height kept as they come and go.
template <typename Item>
class CUIInfoRowList {
 public:
  using Rows = std::vector<std::unique_ptr<Item>>;

  size_t Size() const { return rows_.size(); }
  Item* At(size_t index) const { return index < rows_.size() ? rows_[index].get() : nullptr; }
  float GetHeight() const { return height_; }

  // At the index clamped to the rows.
  void Insert(std::unique_ptr<Item> row, int32_t index) {
    if (!row) return;
    const size_t at = std::clamp<int64_t>(index, 0, static_cast<int64_t>(rows_.size()));
    height_ += row->GetHeight();
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
  }
  void Append(Rows rows) {
    rows_.reserve(rows_.size() + rows.size());
    for (std::unique_ptr<Item>& row : rows) {
      if (!row) continue;
      height_ += row->GetHeight();
      rows_.push_back(std::move(row));
    }
  }
  // Hands the row to the caller; null for an index out of range.
  std::unique_ptr<Item> Remove(size_t index) {
    if (index >= rows_.size()) return nullptr;
    std::unique_ptr<Item> row = std::move(rows_[index]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    height_ -= row->GetHeight();
    return row;
  }
  Rows RemoveAll() {
    height_ = 0;
    return std::exchange(rows_, {});
  }
  int32_t IndexOf(const Item* row) const {
    for (size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].get() == row) return static_cast<int32_t>(i);
    }
    return -1;
  }

 private:
  Rows rows_;
  float height_ = 0;
};

}  // namespace CUIInfoRows
