/*
 * Draws one row of a list of alternates: a thumbnail with five lines of text beside it. The texts
 * arrive ready made and are only joined with labels here, while the data object is asked at each
 * drawing whether the row is the primary one. Draw works from the top position it is given and
 * keeps no layout between calls.
 */
#include "projects/CUIAlternateInfoItem.h"

#include <algorithm>

#include "client/core/QClient.h"
#include "client/strings/UIStrings.h"
#include "graphics/draw/SCLPicture.h"
#include "graphics/views/SCLView.h"
#include "projects/CUIInfoRows.h"
#include "projects/CUIQDataObj.h"

namespace {

namespace rows = CUIInfoRows;

constexpr float kFirstLineOffset = 12;
constexpr float kRightMargin = 16;
constexpr std::u16string_view kJoiner = u" - ";

}  // namespace

CUIAlternateInfoItem::CUIAlternateInfoItem(std::unique_ptr<SCLPicture> picture, Texts texts,
                                           std::unique_ptr<CUIQDataObj> data)
    : picture_(std::move(picture)), texts_(std::move(texts)), data_(std::move(data)) {}

CUIAlternateInfoItem::~CUIAlternateInfoItem() = default;

float CUIAlternateInfoItem::GetHeight() const { return rows::kRowHeight; }

// Without data, or when the stored asset is not a file, the answer is no and the row is drawn as
// an ordinary one.
bool CUIAlternateInfoItem::IsPrimary() const {
  if (!data_) return false;
  const auto file = ostrel::q::CoreObjectCast<ostrel::q::QFile>(data_->GetStoredAsset());
  return file && file.IsPreferredAlternate();
}

SCLWString CUIAlternateInfoItem::GetDetailLine() const {
  SCLWString line = texts_.dimensions;
  // A joiner goes only between two parts that both have text: "800 x 600" and "2 MB" give "800 x
  // 600 - 2 MB", while either alone stands without a dash.
  if (!line.IsEmpty() && !texts_.size.IsEmpty()) line += kJoiner;
  line += texts_.size;
  if (!line.IsEmpty() && !texts_.location.IsEmpty()) {
    line += kJoiner;
    line += ui_strings::kToolTipLabelLocation.GetText();
  }
  line += texts_.location;
  return line;
}

void CUIAlternateInfoItem::Draw(SCLView& view, float top) const {
  SCLDraw& draw = view.GetDraw();
  rows::DrawThumbnail(draw, picture_.get(), top);
  const SCLFont plain = rows::MakeFont(platform::kFacePlain);
  const SCLFont bold = rows::MakeFont(platform::kFaceBold);
  // In a view too narrow for the text the width stops at 0 instead of going negative.
  const float width = std::max(view.GetSize().width - rows::kTextLeft - kRightMargin, 0.0f);
  SCLRect line = {rows::kTextLeft, top + kFirstLineOffset, width, rows::kLineHeight};
  // Moves the shared rectangle down after each line, so the order of the calls is the order on
  // screen. An empty text still uses up its line, which keeps the later ones in place.
  const auto next = [&line](std::u16string_view text, const SCLFont& font, SCLDraw& on) {
    rows::DrawLine(on, text, font, line);
    line.y += rows::kLineHeight;
  };
  if (IsPrimary()) {
    next(ui_strings::kAlternatesDialogPrimaryMember.GetText() + u" " +
             std::u16string(texts_.name.View()),
         bold, draw);
  } else {
    next(texts_.name.View(), plain, draw);
  }
  next(ui_strings::kAlternatesDialogDateModified.GetText() + u" " +
           std::u16string(texts_.modified.View()),
       plain, draw);
  next(ui_strings::kAlternatesDialogDateCreated.GetText() + u" " +
           std::u16string(texts_.created.View()),
       plain, draw);
  next(GetDetailLine().View(), plain, draw);
  next(texts_.kind.View(), plain, draw);
}
