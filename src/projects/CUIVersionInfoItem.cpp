/*
 * Draws one version row: a thumbnail, a line with the version and date, a line with the comments
 * heading and the user, and the comment wrapped below. Widths are worked out from left to right,
 * each part taking what the earlier ones leave. The picture is either handed in or made from the
 * data object's asset on the first call that needs it, and then kept.
 */
#include "projects/CUIVersionInfoItem.h"

#include <algorithm>
#include <utility>

#include "client/strings/UIStrings.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPicture.h"
#include "graphics/draw/SCLPixMap.h"
#include "graphics/views/SCLView.h"
#include "projects/CUIInfoRows.h"
#include "projects/CUIQDataObj.h"

namespace {

namespace rows = CUIInfoRows;

constexpr float kRightMargin = 16;
constexpr float kUserGap = 4;

}  // namespace

CUIVersionInfoItem::CUIVersionInfoItem(std::unique_ptr<SCLPicture> picture,
                                       const SCLWString& version, const SCLWString& date,
                                       const SCLWString& user, const SCLWString& comment,
                                       std::unique_ptr<CUIQDataObj> data)
    : picture_(std::move(picture)),
      version_(version),
      date_(date),
      user_(user),
      comment_(comment),
      data_(std::move(data)) {}

CUIVersionInfoItem::CUIVersionInfoItem(const SCLWString& version, const SCLWString& date,
                                       const SCLWString& user, const SCLWString& comment,
                                       std::unique_ptr<CUIQDataObj> data)
    : CUIVersionInfoItem(nullptr, version, date, user, comment, std::move(data)) {
  // The member starts as true, which marks a picture as settled and suits the other constructor.
  // Only here is it cleared, so that GetPicture makes one later.
  picture_made_ = false;
}

// Defined here because deleting through the unique_ptr members needs the complete types of the
// picture and the data object.
CUIVersionInfoItem::~CUIVersionInfoItem() = default;

SCLPicture* CUIVersionInfoItem::GetPicture() const {
  if (!picture_made_) {
    // Set before the attempt, so a row whose thumbnail cannot be had stays without one instead of
    // trying again at each paint.
    picture_made_ = true;
    if (data_) picture_ = rows::GetThumbnail(data_->GetAsset());
  }
  return picture_.get();
}

float CUIVersionInfoItem::GetHeight() const { return rows::kRowHeight; }

int32_t CUIVersionInfoItem::GetVersionNumber() const { return version_.ToLong(); }

void CUIVersionInfoItem::Draw(SCLView& view, float top) const {
  SCLDraw& draw = view.GetDraw();
  const float picture_top = rows::DrawThumbnail(draw, GetPicture(), top);
  const SCLFont plain = rows::MakeFont(platform::kFacePlain);
  const SCLFont bold = rows::MakeFont(platform::kFaceBold);
  const SCLFont italic = rows::MakeFont(platform::kFaceItalic);
  const float left = rows::kTextLeft;
  // Held at zero for a view narrower than the text's left edge and the margin together, so that no
  // negative width is passed on.
  const float width = std::max(view.GetSize().width - left - kRightMargin, 0.0f);
  const float right = left + width;

  SCLRect line = {left, picture_top, width, rows::kLineHeight};
  const std::u16string label =
      ui_strings::kVersionsDialogVersion.GetText() + u" " + std::u16string(version_.View());
  rows::DrawLine(draw, label, bold, line);
  // The date gets what the label leaves: of 200 points with a label of 80, the remaining 120.
  // Capping the label at the full width keeps that rest from going below zero.
  const float label_width = std::min(rows::TextWidth(label, bold), width);
  rows::DrawLine(draw, date_.View(), plain,
                 {left + label_width, line.y, width - label_width, line.height},
                 platform::Justification::kFlushRight);

  line.y += rows::kLineHeight;
  const std::u16string& comments = ui_strings::kVersionsDialogComments.GetText();
  rows::DrawLine(draw, comments, bold, line);
  const float comments_width = std::min(rows::TextWidth(comments, bold), width);
  float x = left + comments_width;
  float after_width = width;
  if (!user_.IsEmpty()) {
    const std::u16string user = u" " + std::u16string(user_.View());
    const SCLRect box = {x, line.y, width - comments_width, line.height};
    rows::DrawLine(draw, user, italic, box);
    x += rows::TextWidth(user, italic) + kUserGap;
    after_width = box.width;
  }
  // A long user name can push x past the right edge, and the dash is then left out: with 200
  // points, a heading of 70 and a user of 140, x stands 214 from the left edge.
  if (!comment_.IsEmpty() && x < right) {
    rows::DrawLine(draw, u" - ", bold, {x, line.y, std::min(after_width, right - x), line.height});
  }

  rows::DrawWrapped(draw, comment_.View(), plain,
                    {left, line.y + rows::kLineHeight, width, 2 * rows::kLineHeight});
}
