/*
 * Builds and runs a column of folders to choose from. Create fills the rows once, and from then on
 * a row number is an index into places_. Clicks and keys end in on_choose with the row's path and
 * leave current_ alone; the mark moves only when SetLocation is called. Drawing and hit testing
 * both take their geometry from RowBounds, so they agree on where a row lies.
 */
#include "platform/widgets/PlaceList.h"

#include <algorithm>
#include <cstdlib>

#include "platform/draw/Ports.h"
#include "platform/draw/Rects.h"
#include "platform/draw/ThemePainter.h"
#include "platform/draw/ThemeStyle.h"
#include "platform/system/PosixFiles.h"
#include "platform/text/TextDrawing.h"
#include "platform/text/Wording.h"
#include "platform/widgets/FolderListing.h"

namespace platform::internal {
namespace {

using Glyph = PlaceList::Glyph;
using Place = PlaceList::Place;

constexpr int kRowHeight = 30;
constexpr int kInset = 8;
constexpr int kGlyphSize = 16;

void AddUserFolders(std::vector<Place>& places) {
  const std::string home = SpecialFolder(kHomeFolderType);
  if (!home.empty()) places.push_back({Localized(u"Home"), home, Glyph::kHome});
  constexpr std::pair<OSType, Glyph> kFolders[] = {{kDesktopFolderType, Glyph::kDesktop},
                                                   {kDocumentsFolderType, Glyph::kDocuments},
                                                   {kDownloadsFolderType, Glyph::kDownloads},
                                                   {kPicturesFolderType, Glyph::kPictures}};
  for (const auto& [type, glyph] : kFolders) {
    const std::string path = SpecialFolder(type);
    // A folder that resolves to the home folder would give a second row with the same path, which
    // SetLocation could never mark because it stops at the first match.
    if (path.empty() || path == home) continue;
    places.push_back({DisplayText(SplitPath(path).component), path, glyph});
  }
}

// Desktops mount a user's disks in one of two folders.
void AddRemovableDisks(std::vector<Place>& places) {
  const char* user = std::getenv("USER");
  if (!user || !*user) return;
  for (const char* root : {"/media", "/run/media"}) {
    const FolderListing disks(
        JoinPath(root, user),
        [](const std::string&, const FolderEntry& entry) { return entry.is_folder; }, {});
    for (int row = 0; row < disks.size(); ++row) {
      places.push_back({DisplayText(disks.At(row).name), disks.PathAt(row), Glyph::kDisk});
    }
  }
}

// Line drawings on a grid of 16 x 16 pixels.
void DrawGlyph(const Rect& box, Glyph glyph, const RGBColor& color) {
  ThemePainter painter(box);
  // Half a pixel moves the strokes from pixel edges to pixel centres, which keeps thin straight
  // lines crisp. Stroke is handed this origin, while Dot takes a finished position, so the dots
  // below add it themselves.
  const ThemePainter::Position origin = {box.left + 0.5, box.top + 0.5};
  const auto line = [&](std::initializer_list<ThemePainter::Position> points) {
    painter.Stroke(origin, points, color, 1.2);
  };
  switch (glyph) {
    case Glyph::kHome:
      line({{1, 7.5}, {7.5, 1.5}, {14, 7.5}});
      return line({{3, 6}, {3, 14}, {6, 14}, {6, 10}, {9, 10}, {9, 14}, {12, 14}, {12, 6}});
    case Glyph::kDesktop:
      line({{1, 2}, {14, 2}, {14, 11}, {1, 11}, {1, 2}});
      return line({{5, 14}, {10, 14}});
    case Glyph::kDocuments:
      line({{9, 1}, {3, 1}, {3, 14}, {13, 14}, {13, 5}, {9, 1}, {9, 5}, {13, 5}});
      return line({{6, 10}, {10, 10}});
    case Glyph::kDownloads:
      line({{8, 1}, {8, 10}});
      line({{4.5, 6.5}, {8, 10}, {11.5, 6.5}});
      return line({{2, 11}, {2, 14}, {14, 14}, {14, 11}});
    case Glyph::kPictures:
      line({{1, 2}, {14, 2}, {14, 13}, {1, 13}, {1, 2}});
      line({{1, 11}, {5, 7}, {9, 11}, {11, 9}, {14, 12}});
      return painter.Dot({origin.x + 10.5, origin.y + 5.5}, 1.2, color);
    case Glyph::kDisk:
      line({{1, 8}, {3.5, 2}, {11.5, 2}, {14, 8}, {14, 13}, {1, 13}, {1, 8}, {14, 8}});
      return painter.Dot({origin.x + 11, origin.y + 10.5}, 1, color);
  }
}

}  // namespace

std::string SpecialFolder(OSType folder_type) {
  FSRef folder;
  std::string path;
  // The false asks for the folder as it is, without creating a missing one.
  if (FSFindFolder(kUserDomain, folder_type, false, folder) != kNoErr) return {};
  return FSRefMakePath(folder, path) == kNoErr ? path : std::string();
}

std::shared_ptr<PlaceList> PlaceList::Create(WindowRef window) {
  const auto list = std::make_shared<PlaceList>();
  list->visible = list->takes_focus = true;
  AddUserFolders(list->places_);
  // The root is added unconditionally, so the list has at least one row; the clamp in HandleKey
  // needs that.
  list->places_.push_back({Localized(DisplayText(kRootVolumeName)), "/", Glyph::kDisk});
  AddRemovableDisks(list->places_);
  AddControl(window, list);
  return list;
}

void PlaceList::SetLocation(const std::string& folder) {
  // The paths are compared as plain strings, so "/media/" does not match a place stored as
  // "/media". Without a match the mark is removed.
  const auto place = std::ranges::find(places_, folder, &Place::path);
  Change(current_, place == places_.end() ? kNoRow : static_cast<int>(place - places_.begin()));
}

Rect PlaceList::RowBounds(int row) const {
  // With bounds.top at 0, row 2 runs from 8 + 2 * 30 = 68 to 98. Rows touch each other, and those
  // past the bottom edge are merely clipped by Draw.
  const int top = bounds.top + kInset + row * kRowHeight;
  return MakeRect(bounds.left + kInset, top, bounds.right - kInset, top + kRowHeight);
}

int PlaceList::RowAt(Point where) const {
  for (int row = 0; row < RowCount(); ++row) {
    if (RowBounds(row).Contains(where)) return row;
  }
  return kNoRow;
}

void PlaceList::Draw() {
  const ClipScope clip(bounds);
  for (int row = 0; row < RowCount(); ++row) {
    const Rect box = InsetRect(RowBounds(row), 0, 1);
    if (row == current_) {
      ThemePainter(box).Fill(box, style::kInactiveSelection, style::kButtonRadius);
    }
    // With no place marked the focus ring sits on row 0, which is also the row the next key press
    // chooses.
    if (ShowsFocus() && row == std::max(current_, 0)) {
      ThemePainter(box).Frame(box, style::kAccent, style::kButtonRadius);
    }
    const Rect cell = MakeRect(box.left, box.top, box.left + kGlyphSize + 2 * kInset, box.bottom);
    DrawGlyph(CenterRect(kGlyphSize, kGlyphSize, cell), places_[row].glyph,
              LooksActive() ? style::kAccent : style::kSecondaryText);
    DrawTextLabel(places_[row].name, Font(), style::kText,
                  MakeRect(cell.right, box.top, box.right - kInset, box.bottom));
  }
}

ControlPartCode PlaceList::PartAt(Point where) const {
  return RowAt(where) == kNoRow ? kControlNoPart : kControlLabelPart;
}

// Chooses at once from the starting point, without following the mouse. The start must lie on a
// row, which is when PartAt answers a part.
ControlPartCode PlaceList::Track(Point start, ControlPartCode part, const ControlAction&) {
  on_choose(places_[RowAt(start)].path);
  return part;
}

ControlPartCode PlaceList::HandleKey(uint32_t /*key_code*/, char16_t character,
                                     uint32_t /*modifiers*/) {
  int row = current_;
  if (character == kUpArrowCharCode) {
    --row;
  } else if (character == kDownArrowCharCode) {
    ++row;
  } else if (character != u' ') {
    return kControlNoPart;
  }
  // The clamp stops the arrows at both ends and covers the unmarked list: from -1, Up gives -2,
  // Space -1 and Down 0, and all three choose row 0.
  on_choose(places_[std::clamp(row, 0, RowCount() - 1)].path);
  return kControlLabelPart;
}

}  // namespace platform::internal
