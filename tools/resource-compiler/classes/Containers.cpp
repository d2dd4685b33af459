/*
 * Builds the views that hold or divide up other views: boxes, pictures, split views, grids, pages
 * and tab views. Each builder makes its view from the layout item, applies the keys that are
 * given, and only then adds the content. Children are built through the same Layout, so containers
 * can nest. The order matters because a child placed in a pane or a cell takes the bounds its
 * parent has at that moment.
 */
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/container-views/SCLGridView.h"
#include "graphics/container-views/SCLPictureView.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/container-views/SCLSplitView.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Theme.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// The one view of a pane or a cell takes up all of it.
void Fill(SCLView& parent, const Item& item, Layout& layout) {
  // The parent takes over the built view and gives back a plain pointer, which is used only to
  // place it.
  SCLView* view = parent.AddSubview(layout.BuildView(item));
  view->SetFrame(parent.GetBounds());
  // The frame is right only for the present bounds; growing both ways keeps the view filling its
  // parent when that is resized.
  view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
}

void ThemePage(SCLView& page) {
  page.SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  page.SetThemePenBrush(platform::kThemeBrushDialogBackgroundActive);
}

// Gives null when the item has no icon, and callers pass that on as "no picture".
std::unique_ptr<SCLPicture> FindIcon(const Item& item) {
  const std::optional<Item> id = item.Find("icon");
  return id ? std::make_unique<SCLIcon>(id->AsID()) : nullptr;
}

std::unique_ptr<SCLView> BuildBox(const Item& item, Layout& layout) {
  auto box = layout.MakeView<SCLBoxView>(item);
  if (const auto kind = item.Find("kind")) {
    using enum SCLBoxStyle;
    box->SetStyle(kind->AsOneOf<SCLBoxStyle>({{"box", kBox}, {"separator", kSeparator}}));
  }
  box->SetFrameStyle(SCLBoxFrame::kPrimaryGroup);
  const std::optional<Item> text = item.Find("text");
  // The title is always set, so a box without `text` gets an empty one and not whatever a new box
  // has.
  box->SetTitle(text ? text->AsText() : SCLWString());
  return box;
}

std::unique_ptr<SCLView> BuildPictureView(const Item& item, Layout& layout) {
  // Made with Make, not MakeView, because the view is initialised here, together with its picture.
  auto view = layout.Make<SCLPictureView>(item);
  view->InitWithPicture(item["frame"].AsRect(), FindIcon(item));
  view->SetStretch(item.Flag("stretch"));
  return view;
}

std::unique_ptr<SCLView> BuildSplitView(const Item& item, Layout& layout) {
  auto split = layout.MakeView<SCLSplitView>(item);
  split->SetSideBySide(!item.Flag("stacked"));
  split->SetThickDivider(!item.Flag("thin"));
  if (const auto sizes = item.Find("minimums")) {
    // The size serves as a pair of numbers, not as a width and a height: 120 by 80 passes 120 and
    // 80 as the two minimums, also when the panes are stacked.
    split->SetMinimumPaneSizes(Truncate(sizes->AsSize().width), Truncate(sizes->AsSize().height));
  }
  if (const auto grows = item.Find("grows")) {
    using enum SCLSplitResizeMode;
    split->SetResizeMode(grows->AsOneOf<SCLSplitResizeMode>(
        {{"first", kFirst}, {"second", kSecond}, {"both", kProportional}}));
  }
  if (const auto percent = item.Find("percent")) split->SetDividerPercent(percent->AsNumber());
  // The panes are filled last, so each view takes the bounds its pane has after the settings
  // above.
  if (const auto view = item.Find("first")) Fill(*split->GetFirstPane(), *view, layout);
  if (const auto view = item.Find("second")) Fill(*split->GetSecondPane(), *view, layout);
  return split;
}

std::unique_ptr<SCLView> BuildGrid(const Item& item, Layout& layout) {
  auto grid = layout.Make<SCLGridView>(item);
  const int32_t columns = item["columns"].AsID();
  grid->InitWithGrid(item["frame"].AsRect(), item["rows"].AsID(), columns);
  int32_t row = 0;
  for (const Item& height : item.List("heights")) {
    // The first cell of a row stands for the whole row. Fewer heights than rows leave the
    // remaining rows as they are. With two rows, a third height asks for row 2, gets null and
    // fails.
    const SCLGridViewCell* cell = grid->GetCell(row++, 0);
    if (!cell) height.Fail("the grid has no more rows");
    grid->SetRowHeight(*cell, static_cast<int32_t>(height.AsNumber()), false, true);
  }
  // Must come before the cells are filled, since Fill copies the bounds of each cell.
  if (row > 0) grid->Relayout();
  for (SCLView* cell : grid->GetSubviews()) {
    cell->SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  }
  int32_t index = 0;
  for (const Item& view : item.List("cells")) {
    // Views go into the cells in the order of the grid's subviews. Cells beyond the end of the
    // list stay empty, and a view too many fails.
    SCLView* cell = grid->GetSubviews().GetItem(index++);
    if (!cell) view.Fail("the grid has no more cells");
    Fill(*cell, view, layout);
  }
  return grid;
}

std::unique_ptr<SCLView> BuildPage(const Item& item, Layout& layout) {
  auto page = layout.MakeView<SCLChapterView>(item);
  ThemePage(*page);
  return page;
}

void AddTab(SCLRiderView& tabs, int32_t row, const Item& item, Layout& layout) {
  const std::optional<Item> stored = item.Find("page");
  // Tabs are added at the end of the row, so the count before the call is the index of the new
  // tab. Read after AddTab, it would be one too high.
  const int32_t index = tabs.GetTabCount(row);
  // The tab view takes over the icon, which is null if none is given. The last argument is the ID
  // of a stored page, or 0 for a page built here.
  tabs.AddTab(row, item["text"].AsText(), FindIcon(item).release(),
              stored ? SCLTabKind::kPageFromResource : SCLTabKind::kWithPage,
              stored ? stored->AsID() : 0);
  if (const auto tip = item.Find("tooltip")) tabs.SetTabHelpText(row, index, tip->AsText());
  ThemePage(*tabs.GetTabPage(row, index));
  // A handler that names the page hears when it is shown.
  if (const auto name = item.Find("name")) {
    layout.Name(name->AsString(), tabs.GetTabPage(row, index));
  }
  // Only a page without a stored ID gets its views from this item.
  if (!stored) layout.BuildSubviews(item, *tabs.GetTabPage(row, index));
}

std::unique_ptr<SCLView> BuildTabView(const Item& item, Layout& layout) {
  auto tabs = layout.MakeView<SCLRiderView>(item);
  // Before the pages, which take their frames from it.
  if (const auto inset = item.Find("page-inset")) {
    const SCLSize xy = inset->AsSize();
    tabs->SetPageInset({xy.width, xy.height});
  }
  tabs->RemoveRow(0);
  tabs->SetTabColour(platform::GetThemeBrushAsColor(platform::kThemeBrushDialogBackgroundActive));
  tabs->SetSecondColour(tabs->GetTabColour());
  const std::vector<Item> rows = item.List("rows");
  while (tabs->GetRowCount() < std::ssize(rows)) tabs->AddRow();
  // `rows` is indexed by the view's own row count, so that must not exceed the list. Row 0 was
  // removed above, and adding stops as soon as the two are equal.
  for (int32_t row = 0; row < tabs->GetRowCount(); ++row) {
    for (const Item& tab : rows[row].AsList()) AddTab(*tabs, row, tab, layout);
  }
  // A stored page is left for the program to read.
  const SCLRiderView::Tab* first = tabs->GetTab(0, 0);
  // `first` is null when there are no rows or the first has no tabs; nothing is selected then.
  if (first && first->kind == SCLTabKind::kWithPage) tabs->SelectTab(0);
  return tabs;
}

// Ties the class name in a layout to its builder.
const ViewClass kClasses[] = {
    {"SCLBoxView", BuildBox},         {"SCLPictureView", BuildPictureView},
    {"SCLSplitView", BuildSplitView}, {"SCLGridView", BuildGrid},
    {"SCLChapterView", BuildPage},    {"SCLRiderView", BuildTabView},
};

}  // namespace
}  // namespace compiler
