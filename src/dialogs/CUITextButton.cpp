/*
 * Keeps the whole title apart from the cell's text, which after a draw holds only what fitted.
 */
#include "dialogs/CUITextButton.h"

#include <algorithm>

#include "controls/cells/SCLButtonCell.h"
#include "graphics/draw/SCLFont.h"

SCL_DEFINE_CLASS(CUITextButton);

void CUITextButton::Write(SCLObjStream& stream) {
  SCLButtonCell* cell = GetCell();
  // The cell holds the whole title just while the inherited Write runs, then gets its shown text
  // back.
  const SCLWString shown = cell->GetText();
  cell->SetText(full_title_);
  Inherited::Write(stream);
  cell->SetText(shown);
}

void CUITextButton::AfterRead() {
  full_title_ = Inherited::GetText();
  Inherited::AfterRead();
}

void CUITextButton::SetText(const SCLWString& text) {
  full_title_ = text;
  Inherited::SetText(text);
}

void CUITextButton::Draw(const SCLRect& area) {
  SCLButtonCell* cell = GetCell();
  SCLWString shown = full_title_;
  // The whole button, whatever part of it is being redrawn.
  const int width = std::max(Truncate(GetBounds().width) - kTitleMargin, 0);
  if (cell->GetFont()) cell->GetFont()->TruncateThemeText(width, shown, false);
  cell->SetText(shown);
  Inherited::Draw(area);
}
