/*
 * Checks how the browser view changes between its list and its picture modes: grid sizes, moves
 * between cells, the title bar's cover, icons, labels and drag images. Most of the grid tests set
 * the column count themselves through ComputeGridColumns, so their expected indices follow from
 * plain row and column arithmetic. Others compare painted pixels and therefore call Show after
 * each change of mode. Handler commands, columns and sort notices are tested here too, since they
 * share the rule that a real change scrolls the list back to its start.
 */
#include <tuple>

#include "browser/FinderViewFixture.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/menus/SCLMenuItem.h"
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Images.h"
#include "platform/draw/Regions.h"

namespace {

using Mode = SCLFinderDisplayMode;

class FinderViewModesTest : public test::FinderViewTest {
 protected:
  // Letters run on from 'A' into the characters after 'Z'. From the 33rd row on they are
  // lowercase, and such a name equals an earlier one when case is ignored, so tests that need a
  // definite order use fewer rows or other names.
  void AddRows(int count) {
    for (int i = 0; i < count; ++i)
      Add(u"Row " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
  }

  // Returns whether the view took the command, which doesn't mean that anything changed. With
  // query set, the message asks about the command's state instead of carrying it out.
  bool Command(OSType command, SCLObject* sender = nullptr, bool query = false) {
    SCLControlMsg message(sender, command, query);
    return message.Send(view);
  }
};

TEST_F(FinderViewModesTest, EachPictureModeHasItsGrid) {
  struct Case {
    Mode mode;
    SCLPoint origin;
    SCLSize pitch;
    float cell_width;
    float cell_height_without_labels;
  };
  const float l = view->GetLineHeight();
  const Case cases[] = {
      {Mode::kThumbnails, {3, 7}, {132, 132}, 133, 143 + 2},
      {Mode::kIcons, {0, 1}, {160, 54}, 160, 57 - 2},
      {Mode::kTiles, {6, 2}, {279, 79}, 283, 81},
  };
  for (const Case& c : cases) {
    view->SetDisplayMode(c.mode);
    EXPECT_EQ(view->GetDisplayMode(), c.mode);
    EXPECT_EQ(view->GetGridOrigin(), c.origin);
    EXPECT_EQ(view->GetGridPitch(), c.pitch);
    // Icons and thumbnails keep room for two lines of label, so an icon cell is 55 plus twice the
    // line height. The tile height has no such part and stays 81 here.
    const float labels = c.mode == Mode::kTiles ? 0 : 2 * l;
    EXPECT_EQ(view->GetGridCellSize(),
              (SCLSize{c.cell_width, c.cell_height_without_labels + labels}));
    EXPECT_EQ(view->GetRowHeight(), view->GetGridCellSize().height);
    // The scroll view steps by a row of the mode.
    EXPECT_EQ(scroll->GetLineSteps().y, view->GetRowHeight());
  }
  view->SetDisplayMode(Mode::kList);
  EXPECT_TRUE(view->IsListMode());
}

// Up and down go to the same column of the row above or below; the short last row is reached
// from every column past its end.
TEST_F(FinderViewModesTest, TheRowsAboveAndBelowInTheGridKeepTheColumn) {
  AddRows(10);
  view->SetDisplayMode(Mode::kIcons);
  // 650 units hold four cells of 160 and leave 10 over, too few for a fifth.
  view->ComputeGridColumns({4 * 160 + 10, 100});
  ASSERT_EQ(view->GetPictureGrid().columns, 4);  // rows of 0-3, 4-7 and 8-9
  // An index of -1 stands for "no such row" and becomes null, which is what the view must return
  // at the top and bottom edges.
  const auto icon = [this](int32_t index) {
    return index < 0 ? nullptr : static_cast<SCLFinderObject*>(root->GetChild(index));
  };
  // Row 5 is in column 1, and one row down is 5 + 4 = 9, which exists. Below 6 and 7 would be 10
  // and 11; both fall back to 9, the last child. From 8 and 9 there is no row below at all.
  for (const auto& [from, above, below] : {std::tuple{0, -1, 4},
                                           {3, -1, 7},
                                           {5, 1, 9},
                                           {6, 2, 9},
                                           {7, 3, 9},
                                           {8, 4, -1},
                                           {9, 5, -1}}) {
    EXPECT_EQ(icon(from)->ItemRowAbove(), icon(above)) << from;
    EXPECT_EQ(icon(from)->ItemRowBelow(), icon(below)) << from;
  }
}

TEST_F(FinderViewModesTest, TheGridMapsCellsToChildren) {
  AddRows(7);
  view->SetDisplayMode(Mode::kIcons);
  view->ComputeGridColumns({3 * 160 + 10, 100});
  EXPECT_EQ(view->GetPictureGrid().columns, 3);
  EXPECT_EQ(view->GetPictureGrid().rows, 3);
  // The arguments are row and column: 2 * 3 + 2 = 8, past the last index 6. In the next check 0 *
  // 3 + 5 = 5 is a valid child, although the grid has just three columns.
  EXPECT_EQ(view->GetObjectIndexAt(2, 2), 6);  // the last child, clamped
  EXPECT_EQ(view->GetObjectIndexAt(0, 5), 5);  // the column is not checked
  EXPECT_EQ(view->GetObjectIndexAt(-1, 0), -1);
  SCLFinderObject* fifth = static_cast<SCLFinderObject*>(root->GetChild(4));
  EXPECT_EQ(view->GetObjectAtGridCell(1, 1), fifth);
  EXPECT_EQ(view->GetGridCellOfObject(fifth), (SCLFinderView::GridCell{1, 1}));
  // The root is not one of its own children, so it has no cell and gets the first one.
  EXPECT_EQ(view->GetGridCellOfObject(root), (SCLFinderView::GridCell{0, 0}));
  const SCLSize cell = view->GetGridCellSize();
  // The x lies just past two cells, which gives column 2. The y above the grid is held at row 0
  // rather than giving a negative row.
  EXPECT_EQ(view->GetGridCellAtPoint({cell.width * 2 + 1, -5}), (SCLFinderView::GridCell{0, 2}));

  // A parent narrower than one cell still gives one column.
  view->ComputeGridColumns({40, 100});
  EXPECT_EQ(view->GetPictureGrid().columns, 1);
  EXPECT_EQ(view->GetPictureGrid().rows, 7);

  view->SetDisplayMode(Mode::kList);
  // The list has no grid, so no index is found and the cell of any row is the default one, even
  // for a row that had a cell a moment ago.
  EXPECT_EQ(view->GetObjectIndexAt(0, 0), -1);
  EXPECT_EQ(view->GetGridCellOfObject(fifth), SCLFinderView::GridCell{});
}

TEST_F(FinderViewModesTest, RangesOfTheGrid) {
  AddRows(7);
  view->SetDisplayMode(Mode::kIcons);
  view->ComputeGridColumns({3 * 160, 100});
  auto* b = static_cast<SCLFinderObject*>(root->GetChild(1));
  auto* f = static_cast<SCLFinderObject*>(root->GetChild(5));
  // The rows are at (0, 1) and (1, 2). A range over more than one row takes the full width,
  // columns 0 to 2, because going from child 1 to child 5 passes child 3 in column 0.
  const SCLFinderView::GridRowColRange across = view->GetGridRowColRange(b, f);
  EXPECT_EQ(across.row_min, 0);
  EXPECT_EQ(across.row_max, 1);
  EXPECT_EQ(across.column_min, 0);
  EXPECT_EQ(across.column_max, 2);
  auto* c = static_cast<SCLFinderObject*>(root->GetChild(2));
  // Both rows are in the first line and given in reverse order. The range is still sorted, and
  // within one line it keeps to the columns between them.
  const SCLFinderView::GridRowColRange along = view->GetGridRowColRange(c, b);
  EXPECT_EQ(along.column_min, 1);
  EXPECT_EQ(along.column_max, 2);

  const SCLSize cell = view->GetGridCellSize();
  // The selected row becomes the range's anchor, hence the 5 below.
  f->SetSelected(true, false, true);
  const SCLFinderView::GridRange range =
      view->GetGridRangeInRect({cell.width + 2, 2, cell.width, cell.height * 9});
  EXPECT_EQ(range.first, 1);
  EXPECT_EQ(range.last, 6);
  EXPECT_EQ(range.anchor, 5);
}

TEST_F(FinderViewModesTest, ThePictureModesCollapseTheRootsChildrenAndCoverTheBar) {
  SCLFinderObject* folder = Add(u"Folder", nullptr, true);
  Add(u"Inside", folder);
  // Add left the inner row unregistered because the folder was collapsed. It is opened here so
  // that the change of mode has something to collapse.
  folder->SetExpanded(true);
  const SCLRect bar_frame = bar->GetFrame();
  view->SetDisplayMode(Mode::kThumbnails);
  EXPECT_FALSE(folder->IsExpanded());
  ASSERT_NE(view->GetHeaderPlaceholder(), nullptr);
  EXPECT_EQ(view->GetHeaderPlaceholder()->GetFrame(), bar_frame);
  EXPECT_EQ(bar->GetFrame().y, bar_frame.y - SCLFinderView::kTitleBarHiddenOffset);
  EXPECT_EQ(view->GetBackColor(), SCLFinderView::kPictureBackColor);
  // Going from one picture mode to another must not move the bar a second time, or the list mode
  // could not put it back exactly where it was.
  view->SetDisplayMode(Mode::kIcons);
  view->SetDisplayMode(Mode::kList);
  EXPECT_EQ(view->GetHeaderPlaceholder(), nullptr);
  EXPECT_EQ(bar->GetFrame(), bar_frame);
}

TEST_F(FinderViewModesTest, TheBarsPlaceholderLooksLikeTheHeaderWithoutTitles) {
  Show();
  // A column of the header between its last title and its corner, top to bottom.
  const SCLRect frame = bar->GetFrame();
  // A spot 4 units after the last title shows bare header. The assertion makes sure that it is
  // still left of the corner, which looks different.
  const float right_of_titles = bar->TitleAt(1)->GetFrame().Right() + 4;
  ASSERT_LT(right_of_titles, bar->GetCornerRect().x);
  // Uses the frame from before the change of mode. The bar moves away then, but the strip stays in
  // place and so shows what covers it.
  const auto column_at = [&](float x) { return Picture({frame.x + x, frame.y, 1, frame.height}); };
  const std::vector<uint32_t> empty_header = column_at(right_of_titles);
  view->SetDisplayMode(Mode::kThumbnails);
  Show();
  // At x = 20 the Name title used to be, so an equal strip there proves that no title shows
  // through. The other two places are the bare header and the corner.
  for (const float x : {20.0F, right_of_titles, frame.width - 2}) {
    EXPECT_EQ(column_at(x), empty_header) << x;
  }
}

// Gives every name a small red icon.
struct SmallIconHandler : test::NamingHandler {
  using NamingHandler::GetCellData;
  // The icon pointer leads into this handler, so the view must not use it after the handler is
  // gone. The tests put the fixture's handler back before theirs goes out of scope.
  bool GetCellData(SCLFinderView* view, SCLFinderObject* object, int32_t column, SCLWString& text,
                   SCLFont*& font, SCLIcon*& given) override {
    NamingHandler::GetCellData(view, object, column, text, font, given);
    if (column == 0) given = &icon;
    return true;
  }

  // SCLIcon is built from encoded bytes, so the square is drawn, encoded as PNG and decoded again.
  // PNG is lossless, which keeps the red exact for the tests that count its pixels.
  static SCLIcon RedSquare(int side) {
    const std::vector<uint32_t> pixels(static_cast<size_t>(side) * side, 0xFFFF0000);
    const platform::OwnedCGImage image(platform::CGImageCreate(side, side, pixels));
    const std::vector<uint8_t> png = platform::CGImageEncodePNG(image.get());
    return SCLIcon(std::span<const uint8_t>(png));
  }

  SCLIcon icon = RedSquare(16);
};

TEST_F(FinderViewModesTest, ATileShowsItsIconAtTheGridsIconSizeAndIconsTheirsToo) {
  Add(u"Only");
  bar->TitleAt(0)->SetColumnData(static_cast<int32_t>(SCLCellKind::kIconAndText));
  bar->TitleAt(0)->SetShowsInPictureModes(true);
  // The snapshot follows the changes to the title, so that it holds them when the picture modes
  // come to use it.
  bar->SnapshotInitialTitles();
  SmallIconHandler icons;
  // The view asks just the handler it has, so the names are copied over; without them the row
  // would be shown nameless.
  icons.names = handler.names;
  view->SetHandler(&icons);
  const auto red_pixels = [&] {
    Show();
    int red = 0;
    // Just the exact red counts. A scaled icon with blended edges would give fewer than the full
    // square.
    for (const uint32_t pixel : Picture(scroll->GetFrame())) red += pixel == 0xFF0000 ? 1 : 0;
    return red;
  };
  EXPECT_EQ(red_pixels(), 16 * 16) << "a list row shows the icon at its own size";
  for (const Mode mode : {Mode::kTiles, Mode::kIcons}) {
    view->SetDisplayMode(mode);
    const SCLSize side = view->GetPictureGrid().icon;
    ASSERT_EQ(side, (SCLSize{48, 48}));
    // The 16 pixel icon has to be scaled to the grid's 48 x 48, which makes 2304 red pixels
    // instead of 256.
    EXPECT_EQ(red_pixels(), 48 * 48) << static_cast<int>(mode);
  }
  // The local handler ends with this test, while the view lives on until the teardown.
  view->SetHandler(&handler);
}

TEST_F(FinderViewModesTest, TilesWithSixLinesAreTwoLinesTallerThanWithFour) {
  std::vector<SCLTitle*> titles = {bar->TitleAt(0), bar->TitleAt(1)};
  for (const char16_t* name : {u"Kind", u"Date", u"Owner", u"Label"}) {
    titles.push_back(bar->AddTitle(SCLWString(name), 60, -1, 0));
  }
  const auto tile_height = [&](size_t lines) {
    for (size_t i = 0; i < titles.size(); ++i) titles[i]->SetShowsInPictureModes(i < lines);
    bar->SnapshotInitialTitles();
    // Setting the current mode again does nothing, so the second call would keep the old tile
    // height. The detour through the list makes the view work out its grid anew.
    view->SetDisplayMode(Mode::kList);
    view->SetDisplayMode(Mode::kTiles);
    EXPECT_EQ(view->CountTileLines(), static_cast<int32_t>(lines));
    return view->GetGridCellSize().height;
  };
  const float four = tile_height(4);
  // Four lines fit the ordinary tile of 81. Each line beyond them adds one line height, so six
  // lines give 81 plus two.
  EXPECT_EQ(four, 81);
  EXPECT_EQ(tile_height(6), four + 2 * view->GetLineHeight());
  EXPECT_EQ(view->GetTileLineOfColumn(titles[5]->GetColumnID()), 5);
}

TEST_F(FinderViewModesTest, TheCurrentModeAgainChangesNothing) {
  AddRows(40);
  Show();
  // Offsets are negative below the top. The scroll gives the next check something to lose if the
  // mode were set up again.
  scroll->ScrollTo({0, -60}, false, true);
  view->SetDisplayMode(Mode::kList);
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{0, -60}));
  // Another mode starts at the top.
  view->SetDisplayMode(Mode::kTiles);
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
}

TEST_F(FinderViewModesTest, HandlerColumnsComeAndGoAndTheListScrollsBackToTheStart) {
  AddRows(40);
  Show();
  const auto titles = [this] {
    std::vector<std::u16string> texts;
    for (int32_t i = 0; i < bar->GetTitleCount(); ++i) {
      // Reads the titles in the order shown, which differs from the order of their IDs once a
      // column has been inserted.
      texts.emplace_back(bar->TitleAtIndex(i, false)->GetTitle().View());
    }
    return texts;
  };
  const SCLColumnTitleSettings settings{60, 0, 0};
  int32_t kind = -1;
  int32_t date = -1;
  scroll->ScrollTo({0, -60}, false, true);
  EXPECT_TRUE(handler.AddColumnTitle(view, SCLString("Kind"), settings, kind));
  // The two columns of the fixture have the IDs 0 and 1, so the next one is 2.
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
  // A title that is already there is refused and uses up no ID: the column added after it gets 3,
  // not 4.
  EXPECT_FALSE(handler.AddColumnTitle(view, SCLString("Kind"), settings, date));
  // The 1 is a place, not an ID. Date comes second in the bar but has the ID 3, and it is this ID
  // that removes it later.
  EXPECT_TRUE(handler.InsertColumnTitle(view, SCLString("Date"), 1, settings, date));
  EXPECT_EQ(date, 3);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Name", u"Date", u"Size", u"Kind"}));

  // The columns of the view's own description stay.
  EXPECT_FALSE(handler.RemoveColumnTitle(view, SCLString("Size")));
  EXPECT_FALSE(handler.RemoveColumnTitle(view, 0));
  scroll->ScrollTo({0, -60}, false, true);
  EXPECT_TRUE(handler.RemoveColumnTitle(view, date));
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
  EXPECT_TRUE(handler.RemoveColumnTitle(view, SCLString("Kind")));
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Name", u"Size"}));
  int32_t count = -1;
  EXPECT_TRUE(handler.CountColumnTitles(view, count));
  EXPECT_EQ(count, 2);

  view->SetTitleBar(nullptr);
  count = -1;
  // Without a bar there is nothing to count; the result is false and the caller's -1 stays
  // untouched.
  EXPECT_FALSE(handler.CountColumnTitles(view, count));
  EXPECT_EQ(count, -1);
  EXPECT_FALSE(handler.AddColumnTitle(view, SCLString("Kind"), settings, kind));
}

TEST_F(FinderViewModesTest, ASortNoticeResortsAndScrollsBackToTheStart) {
  for (int i = 0; i < 40; ++i) {
    // Two digits with a leading zero make the order of the names that of the numbers, R00 to R39.
    Add(std::u16string{u'R', static_cast<char16_t>(u'0' + i / 10),
                       static_cast<char16_t>(u'0' + i % 10)});
  }
  Show();
  const auto first = [this] {
    // Reads the root's first child, so the test sees the children themselves put in order, not
    // just the painted rows.
    return std::u16string(handler.names[static_cast<SCLFinderObject*>(root->GetChild(0))].View());
  };
  scroll->ScrollTo({0, -60}, false, true);
  // True asks for descending order, which puts R39 first. The column notice below brings back
  // ascending order and R00.
  handler.SortOrderChanged(view, 0, true);
  EXPECT_EQ(first(), u"R39");
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
  scroll->ScrollTo({0, -60}, false, true);
  handler.SortColumnChanged(view, 0);
  EXPECT_EQ(first(), u"R00");
  EXPECT_EQ(view->GetContentOffset(), (SCLPoint{}));
}

TEST_F(FinderViewModesTest, ModeCommandsAskTheHandlerAndMarkTheCurrentMode) {
  handler.modes_allowed = false;
  // A mode that the handler forbids still counts as taken, so the command doesn't go on to someone
  // else; the list mode staying is the sign of the refusal.
  EXPECT_TRUE(Command(kCommandShowAsIcons));
  EXPECT_TRUE(view->IsListMode());
  handler.modes_allowed = true;
  EXPECT_TRUE(Command(kCommandShowAsIcons));
  EXPECT_TRUE(view->IsIconMode());
  EXPECT_FALSE(Command(FourCC("HVDX")));

  auto item = std::make_unique<SCLMenuItem>();
  item->Init(SCLWString(u"Icons"));
  // As a query the command marks the item that sent it. For a mode that is not the current one the
  // mark is cleared to 0, and the mode itself stays.
  EXPECT_TRUE(Command(kCommandShowAsIcons, item.get(), true));
  EXPECT_EQ(item->GetMark(), SCLFinderView::kModeMark);
  EXPECT_TRUE(Command(kCommandShowAsTiles, item.get(), true));
  EXPECT_EQ(item->GetMark(), 0);
  EXPECT_TRUE(view->IsIconMode());

  // Without a handler the commands are taken and nothing changes.
  view->SetHandler(nullptr);
  EXPECT_TRUE(Command(kCommandShowAsList));
  EXPECT_TRUE(view->IsIconMode());
}

// Counts the measurements, which a label whose size is known needs none of.
struct MeasuringView : SCLFinderView {
  // Counts the call and then measures as usual, so the layout gets real sizes.
  SCLSize MeasureLabel(const SCLWString& text, SCLFont* font, bool enlarged, int32_t truncation,
                       int32_t width, int32_t max_lines) override {
    ++measured;
    return SCLFinderView::MeasureLabel(text, font, enlarged, truncation, width, max_lines);
  }
  int measured = 0;
};

TEST(FinderViewLabelTest, AKnownLabelSizeIsNotMeasuredAgain) {
  const auto view = SCLNewView<MeasuringView>({0, 0, 400, 300});
  view->SetDisplayModeValue(Mode::kIcons);
  // This view has no window or root, so the mode's grid is set directly; the label's place is
  // worked out from it.
  view->SetGridParametersForMode(Mode::kIcons);
  SCLRect rect = {0, 0, 0, 0};
  SCLSize cached = {40, 12};
  // A size other than zero is taken as already measured. The label is then centred with (160 - 40)
  // / 2 = 60 and placed at 54 - 2 = 52.
  view->LayoutPictureLabel(rect, SCLWString(u"Short"), cached, nullptr, true, false, 0, false);
  EXPECT_EQ(view->measured, 0);
  // Centred over the 160 wide picture area, below it.
  EXPECT_EQ(rect, (SCLRect{60, 54 - 2, 40, 12}));

  // No size yet: it is measured, and a long name shortened to one line.
  cached = {};
  SCLRect wide = {0, 0, 0, 0};
  view->LayoutPictureLabel(wide, SCLWString(u"A name much too long for one line of an icon label"),
                           cached, nullptr, true, false, 0, false);
  EXPECT_EQ(view->measured, 1);
  // The label keeps 6 units free within the 160 of the picture area, which leaves at most 154.
  EXPECT_LE(wide.width, 160 - 6);
  EXPECT_EQ(wide.height, view->GetFont()->GetLineHeight());
  EXPECT_EQ(cached, (SCLSize{wide.width, wide.height}));
}

}  // namespace

// The picture that follows the pointer in a drag is the row as it stands in the list: its icon
// where the row's outline has it, and its name beside it.
TEST_F(FinderViewModesTest, ARowsDragImageShowsItsIconAndName) {
  SCLFinderObject* row = Add(u"Only one");
  bar->TitleAt(0)->SetColumnData(static_cast<int32_t>(SCLCellKind::kIconAndText));
  SmallIconHandler icons;
  icons.names = handler.names;
  view->SetHandler(&icons);
  Show();
  std::unique_ptr<SCLPixMap> image;
  platform::RgnHandle region = nullptr;
  SCLPoint corner;
  uint32_t flags = 0;
  ASSERT_TRUE(row->CreateDragImage(image, region, corner, flags));
  const platform::Rect outline = platform::GetRegionBounds(region);
  // CreateDragImage hands over the region, so it is disposed of here, after its bounds have been
  // read.
  platform::DisposeRgn(region);
  // The outline has to begin at the image's own corner, or the outline and the picture would be
  // apart during the drag.
  EXPECT_EQ(outline.left, 0);
  EXPECT_EQ(outline.top, 0);
  int red = 0;
  int ink = 0;
  // GetCPixel reads from whatever is being drawn into, so the image must be current while its
  // pixels are counted.
  image->BeginDrawing();
  const SCLSize size = image->GetSize();
  for (int y = 0; y < Truncate(size.height); ++y) {
    for (int x = 0; x < Truncate(size.width); ++x) {
      const platform::RGBColor pixel = platform::GetCPixel(x, y);
      if (pixel == platform::MakeColor(0xFF0000)) {
        ++red;
        EXPECT_LT(x, 16) << "the icon is at the image's left";
      } else if (pixel.red < 0x8000 && pixel.green < 0x8000) {
        ++ink;
      }
    }
  }
  image->EndDrawing();
  EXPECT_EQ(red, 16 * 16);
  EXPECT_GT(ink, 20) << "the name";
  view->SetHandler(&handler);
}
