/*
 * Paints a file list: the headings with the sort arrow, the rows in view, and a notice in place of
 * rows when there are none. Draw clips to the bounds and leads the other steps, which read the
 * listing, selection, cursor and scroll position without changing them. The geometry comes from
 * HeaderBounds and RowBounds: a cell takes its left and right from the heading and its top and
 * bottom from the row. Titles and error reasons are held untranslated and go through Localized
 * just before they are drawn.
 */
#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/Wording.h"
#include "platform/widgets/FileList.h"

namespace platform::internal {
namespace {

constexpr int kSizeWidth = 92;
constexpr int kModifiedWidth = 144;
constexpr int kRowInset = 6;
constexpr int kTextInset = 14;
constexpr int kIconSize = 16;
constexpr int kIconGap = 8;
constexpr int kSortArrowRoom = 12;

struct Heading {
  FileColumn column;
  std::u16string_view title;
  Justification justification;
};

constexpr Heading kHeadings[] = {{FileColumn::kName, u"Name", Justification::kFlushLeft},
                                 {FileColumn::kSize, u"Size", Justification::kFlushRight},
                                 {FileColumn::kModified, u"Modified", Justification::kFlushLeft}};

// Gives untranslated text, which DrawNotice localizes. An error without a case of its own is told
// as a disk that could not be read.
std::u16string_view ReasonFor(OSErr error) {
  switch (error) {
    case kPermissionErr:
    case kAccessDeniedErr:
      return u"You do not have permission to see what is in it.";
    case kFileNotFoundErr:
    case kFolderNotFoundErr:
      return u"It has been moved or deleted.";
    default:
      return u"The disk could not be read.";
  }
}

}  // namespace

// A column lies between its own edge and the next, so the edges must keep the order of FileColumn.
// The name gets what the two fixed widths leave: with bounds from 0 to 500, Name ends at 264, Size
// at 356 and Modified at 500.
Rect FileList::HeaderBounds(FileColumn column) const {
  const int edges[] = {bounds.left, bounds.right - kModifiedWidth - kSizeWidth,
                       bounds.right - kModifiedWidth, bounds.right};
  const auto index = static_cast<size_t>(column);
  return MakeRect(edges[index], bounds.top, edges[index + 1], bounds.top + kHeaderHeight);
}

// Places count from the top row: when that is row 10, row 12 lies two row heights below it. The
// right edge gives way to a visible scroll bar, but the headings, and with them the cells, stay
// where they are.
Rect FileList::RowBounds(int row) const {
  constexpr int kGapBelowHeader = 4;
  const int top = bounds.top + kHeaderHeight + kGapBelowHeader + (row - TopRow()) * kRowHeight;
  const int right =
      IsControlVisible(scroll_bar_) ? GetControlBounds(scroll_bar_).left : bounds.right;
  return MakeRect(bounds.left + kRowInset, top, right - kRowInset, top + kRowHeight);
}

// Draw fills no background except a selected row's and the line under the headings, so clearing
// the rest is left to this.
void FileList::Erase() { ThemePainter(bounds).Fill(bounds, style::kContent); }

void FileList::Draw() {
  const ClipScope clip(bounds);
  DrawHeaders();
  if (listing_.size() == 0) DrawNotice();
  // Ends at the first row that starts at or below the bottom edge. The last row may thus be cut by
  // the clip, and the work depends on the height of the list, not on the size of the folder.
  for (int row = TopRow(); row < listing_.size() && RowBounds(row).top < bounds.bottom; ++row) {
    DrawRow(row);
  }
}

void FileList::DrawHeaders() const {
  const int bottom = bounds.top + kHeaderHeight;
  ThemePainter(bounds).Fill(MakeRect(bounds.left, bottom - 1, bounds.right, bottom),
                            style::kRowSeparator);
  const FontSpec font = GetThemeFont(ThemeFont::kSmallEmphasizedSystem);
  for (const Heading& heading : kHeadings) {
    const bool sorts = heading.column == order_.column;
    const Rect box = InsetRect(HeaderBounds(heading.column), kTextInset, 0);
    const std::u16string title = Localized(heading.title);
    DrawTextLabel(title, font, sorts ? style::kText : style::kSecondaryText, box,
                  heading.justification);
    if (!sorts) continue;
    // The arrow stands on the free side of the title. A title 30 wide gives a reach of 42: x is 42
    // from the left edge of the box, or 42 from its right edge under the flush-right Size.
    const int reach = TextWidth(title, font) + kSortArrowRoom;
    const int x =
        heading.justification == Justification::kFlushRight ? box.right - reach : box.left + reach;
    ThemePainter(bounds).Chevron(
        {static_cast<double>(x), ThemePainter::CenterOf(box).y},
        order_.descending ? ThemeArrowOrientation::kDown : ThemeArrowOrientation::kUp, 3.5,
        style::kSecondaryText);
  }
}

void FileList::DrawRow(int row) const {
  const Rect box = RowBounds(row);
  const bool has_focus = ShowsFocus();
  // Without focus a selected row keeps a highlight, in the inactive color, and its text keeps the
  // ordinary colors.
  const bool accented = IsSelected(row) && has_focus;
  if (IsSelected(row)) {
    ThemePainter(box).Fill(InsetRect(box, 0, 1),
                           accented ? style::kAccent : style::kInactiveSelection,
                           style::kButtonRadius);
  }
  // The cursor shows wherever the selection alone would not tell where it is.
  if (has_focus && row == std::max(cursor_, 0) && (!accented || cursor_ != anchor_)) {
    // A negative cursor counts as row 0. With cursor and anchor both at 4, a selected row 4 gets
    // no frame; with the anchor at 4 and the cursor at 7, row 7 gets one even when it is selected.
    ThemePainter(box).Frame(InsetRect(box, 0, 1), style::kAccentTintOutline, style::kButtonRadius);
  }

  const auto cell = [&](FileColumn column) {
    const Rect header = InsetRect(HeaderBounds(column), kTextInset, 0);
    return MakeRect(header.left, box.top, header.right, box.bottom);
  };
  const FolderEntry& entry = listing_.At(row);
  Rect name = cell(FileColumn::kName);
  const Rect icon_cell = MakeRect(name.left, box.top, name.left + kIconSize, box.bottom);
  PlotSystemIcon(CenterRect(kIconSize, kIconSize, icon_cell), IconOf(entry));
  // The name starts 24 after the left of its cell, 16 for the icon and 8 for the gap, whatever
  // icon is drawn.
  name.left = ToCoordinate(icon_cell.right + kIconGap);
  FontSpec font = GetThemeFont(ThemeFont::kSystem);
  if (entry.is_alias) font.face = kFaceItalic;
  DrawTextLabel(DisplayText(entry.name), font, accented ? style::kTextOnAccent : style::kText, name,
                Justification::kFlushLeft, Truncation::kMiddle);

  // Asked again at each drawing, but just for the rows in view. An alias whose target is gone has
  // no details, so its row shows the icon and name alone.
  const std::optional<FileDetails> details = GetFileDetails(listing_.PathAt(row));
  if (!details) return;
  const FontSpec small = GetThemeFont(ThemeFont::kViews);
  const RGBColor color = accented ? style::kTextOnAccent : style::kSecondaryText;
  if (!entry.is_folder) {
    DrawTextLabel(FormatFileSize(details->size), small, color, cell(FileColumn::kSize),
                  Justification::kFlushRight);
  }
  DrawTextLabel(FormatFileDate(details->modified, time(nullptr)), small, color,
                cell(FileColumn::kModified));
}

void FileList::DrawNotice() const {
  constexpr int kNoticeIconSize = 40;
  const Rect line = CenterRect(bounds.Width() - 2 * kTextInset, kRowHeight, bounds);
  const FontSpec font = GetThemeFont(ThemeFont::kSystem);
  // An empty listing without an error is an ordinary state, so it gets the plain text and no
  // caution icon.
  if (listing_.error() == kNoErr) {
    return DrawTextLabel(empty_text, font, style::kSecondaryText, line, Justification::kCenter);
  }
  // The icon is centered 40 above the middle of the line, and the reason stands one row height
  // below it.
  PlotSystemIcon(
      CenterRect(kNoticeIconSize, kNoticeIconSize, OffsetRect(line, 0, -kNoticeIconSize)),
      SystemIcon::kCaution);
  DrawTextLabel(Localized(u"This folder cannot be opened."),
                GetThemeFont(ThemeFont::kEmphasizedSystem), style::kText, line,
                Justification::kCenter);
  DrawTextLabel(Localized(ReasonFor(listing_.error())), font, style::kSecondaryText,
                OffsetRect(line, 0, kRowHeight), Justification::kCenter);
}

}  // namespace platform::internal
