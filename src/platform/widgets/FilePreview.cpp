#include "platform/widgets/FilePreview.h"

#include <algorithm>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/Wording.h"

namespace platform::internal {
namespace {

// A larger picture would make the arrow keys lag.
constexpr int64_t kMaxPictureFileSize = 4'000'000;
constexpr int kIconSize = 80;
constexpr int kGap = 12;
constexpr int kLineHeight = 19;
constexpr int kMaxNameLines = 3;
constexpr size_t kMostUnitsOnALine = 80;

bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The name with `count` units taken out of its middle and an ellipsis in their place; no surrogate
// pair is split.
std::u16string CutMiddle(const std::u16string& name, size_t count) {
  size_t start = (name.size() - count) / 2;
  size_t end = start + count;
  if (start > 0 && IsTrailSurrogate(name[start])) --start;
  if (end < name.size() && IsTrailSurrogate(name[end])) ++end;
  return name.substr(0, start) + u"…" + name.substr(end);
}

// Whether the ellipsis ends the line of the text before it, rather than standing on a line of its
// own.
bool KeepsEllipsisOnItsLine(const std::u16string& cut, const FontSpec& font, int width) {
  const std::u16string before = cut.substr(0, cut.find(u'…'));
  return before.empty() || GetThemeTextDimensions(before + u"…", font, width).height ==
                               GetThemeTextDimensions(before, font, width).height;
}

}  // namespace

std::u16string FitNameToLines(std::u16string name, const FontSpec& font, int width, int lines) {
  const int room = lines * GetFontInfo(font).LineHeight();
  const auto fits = [&](const std::u16string& text) {
    return GetThemeTextDimensions(text, font, width).height <= room;
  };
  if (fits(name)) return name;
  // The fewest units to take out.
  size_t fewest = 1, most = name.size();
  while (fewest < most) {
    const size_t count = fewest + (most - fewest) / 2;
    if (fits(CutMiddle(name, count))) {
      most = count;
    } else {
      fewest = count + 1;
    }
  }
  // Taking out a few more lets the ellipsis end a line, where a name without spaces would leave it
  // alone on one; the shorter names fit as well.
  for (size_t count = fewest; count < std::min(name.size(), fewest + kMostUnitsOnALine); ++count) {
    const std::u16string cut = CutMiddle(name, count);
    if (KeepsEllipsisOnItsLine(cut, font, width)) return cut;
  }
  return CutMiddle(name, fewest);
}

FilePreview::FilePreview(std::string path, FolderEntry entry)
    : path_(std::move(path)), entry_(std::move(entry)), details_(GetFileDetails(path_)) {
  // Pipes and devices, which must not be opened, have no size.
  if (IconOf(entry_) == SystemIcon::kImageDocument && details_ && details_->size > 0 &&
      details_->size <= kMaxPictureFileSize) {
    image_.reset(CGImageCreateWithPNGFile(path_));
  }
}

int FilePreview::DrawPicture(const Rect& area) const {
  const int side = std::min(area.Width(), area.Height() / 2);
  const Rect stage = MakeRect(area.left, area.top, area.right, area.top + side);
  if (!image_) {
    const Rect icon = CenterRect(std::min(side, kIconSize), std::min(side, kIconSize), stage);
    PlotSystemIcon(icon, IconOf(entry_));
    return icon.bottom;
  }
  const int width = CGImageGetWidth(image_.get());
  const int height = CGImageGetHeight(image_.get());
  const double scale = std::min(1.0, static_cast<double>(side) / std::max(width, height));
  const Rect box = CenterRect(std::max(1, Truncate(width * scale)),
                              std::max(1, Truncate(height * scale)), stage);
  DrawCGImage(box, image_.get());
  return box.bottom;
}

void FilePreview::Draw(const Rect& area) const {
  int top = DrawPicture(area) + kGap;
  const FontSpec bold = GetThemeFont(ThemeFont::kEmphasizedSystem);
  const std::u16string name =
      FitNameToLines(DisplayText(entry_.name), bold, area.Width(), kMaxNameLines);
  const int name_height = GetThemeTextDimensions(name, bold, area.Width()).height;
  RGBForeColor(style::kText);
  DrawThemeTextBox(name, bold, ThemeDrawState::kActive, true,
                   MakeRect(area.left, top, area.right, top + name_height), Justification::kCenter);
  top += name_height + kGap / 2;

  const auto add_line = [&](const std::u16string& text) {
    DrawTextLabel(text, GetThemeFont(ThemeFont::kViews), style::kSecondaryText,
                  MakeRect(area.left, top, area.right, top + kLineHeight), Justification::kCenter);
    top += kLineHeight;
  };
  if (!details_) return;
  if (image_) {
    add_line(DisplayText(std::to_string(CGImageGetWidth(image_.get())) + " × " +
                         std::to_string(CGImageGetHeight(image_.get()))));
  }
  add_line(entry_.is_folder ? Localized(u"Folder") : FormatFileSize(details_->size));
  add_line(FormatFileDate(details_->modified, time(nullptr)));
}

}  // namespace platform::internal
