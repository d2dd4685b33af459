// A tab view's rows, tabs and pages, and their layout.
#include "graphics/container-views/SCLRiderView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "platform/system/Global.h"

namespace {

constexpr platform::RGBColor kBackColor = platform::MakeColor(0xEEEEEE);

constexpr int32_t kTextPadding = 2;
constexpr float kIconPadding = 4;
constexpr float kTitleMargins = 17;
constexpr float kUntitledWidth = 10;
constexpr float kPreferredTitleMargins = 8;
constexpr float kLeastGapWithoutTabs = 5;

// Null unless the description is there and holds a page.
std::unique_ptr<SCLChapterView> LoadPage(int16_t id) {
  SCLListOf<SCLWindow> windows;
  SCLListOf<SCLObject> objects;
  SCLApplication* application = SCLApplication::Get();
  if (!application || !application->LoadObjectsFromResource(id, &windows, &objects)) return nullptr;
  SCLOwnedObjects<SCLObject> scaffolding;
  for (SCLWindow* window : windows) scaffolding.Add(std::unique_ptr<SCLObject>(window));
  for (SCLObject* object : objects) scaffolding.Add(std::unique_ptr<SCLObject>(object));

  const SCLView* root = windows.IsEmpty() ? nullptr : windows.GetFirst()->GetRootView();
  const SCLWeakRef page(root ? SCLCast<SCLChapterView>(root->GetSubviews().GetFirst()) : nullptr);
  if (page) page->NotifyBuilt();
  return page ? SCLCast<SCLChapterView>(page->RemoveFromParent()) : nullptr;
}

}  // namespace

SCL_DEFINE_CLASS(SCLRiderView);

void SCLRiderView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  SetBackColor(kBackColor);
  font_->InitStandard(SCLFont::kLocalized, platform::kFacePlain, platform::kPatCopy);
  AddRow();
  AddTab(0, u"Rider 1");
  SelectTab(0);
}

// Rows

void SCLRiderView::AddRow() {
  order_.push_back(GetRowCount());
  rows_.emplace_back();
  LayoutTabs();
  PlacePage();
}

void SCLRiderView::RemoveRow(int32_t row) {
  if (row < 0 || row >= GetRowCount()) return;
  for (Tab& tab : rows_[row]) tab.page.Reset();
  rows_.erase(rows_.begin() + row);
  SetRowOrder({});
  LayoutTabs();
  SelectTab(0);
}

// An order that does not name each row once gives way to the natural one.
void SCLRiderView::SetRowOrder(std::vector<int32_t> order) {
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), 0);
  if (std::ranges::is_permutation(order, order_)) order_ = std::move(order);
}

const SCLRiderView::Row& SCLRiderView::GetRowAt(int32_t position) const {
  if (position >= 0 && position < GetRowCount()) return rows_[order_[position]];
  return platform::Global<const Row, platform::kKeptWhileLoaded, struct NoRow>();
}

void SCLRiderView::BringPositionToFront(int32_t position) {
  if (position < 0 || position >= GetRowCount()) return;
  std::rotate(order_.begin(), order_.begin() + position, order_.begin() + position + 1);
}

void SCLRiderView::BringRowToFront(int32_t row) {
  BringPositionToFront(static_cast<int32_t>(std::ranges::find(order_, row) - order_.begin()));
}

// Tabs

int32_t SCLRiderView::GetTabCount(int32_t row) const {
  return row >= 0 && row < GetRowCount() ? static_cast<int32_t>(rows_[row].size()) : 0;
}

const SCLRiderView::Tab* SCLRiderView::GetTab(int32_t row, int32_t index) const {
  return index >= 0 && index < GetTabCount(row) ? &rows_[row][index] : nullptr;
}

SCLRiderView::Tab* SCLRiderView::FindTab(int32_t row, int32_t index) {
  return GetTab(row, index) ? &rows_[row][index] : nullptr;
}

const SCLRiderView::Tab* SCLRiderView::GetTabAt(TabPlace place) const {
  const Row& row = GetRowAt(place.position);
  return place.index >= 0 && place.index < std::ssize(row) ? &row[place.index] : nullptr;
}

SCLChapterView* SCLRiderView::GetTabPage(int32_t row, int32_t index) const {
  const Tab* tab = GetTab(row, index);
  return tab ? tab->page.get() : nullptr;
}

SCLWString SCLRiderView::GetTabHelpText(int32_t row, int32_t index) const {
  const Tab* tab = GetTab(row, index);
  return tab ? tab->help_text : SCLWString();
}

void SCLRiderView::SetTabHelpText(int32_t row, int32_t index, const SCLWString& text) {
  if (Tab* tab = FindTab(row, index)) tab->help_text = text;
}

void SCLRiderView::AddTab(int32_t row, const SCLWString& title, SCLPicture* icon, SCLTabKind kind,
                          int16_t value) {
  InsertTab(row, GetTabCount(row), title, icon, kind, value);
}

void SCLRiderView::InsertTab(int32_t row, int32_t index, const SCLWString& title, SCLPicture* icon,
                             SCLTabKind kind, int16_t value) {
  Tab tab;
  tab.title = title;
  tab.icon.reset(icon);
  tab.kind = kind;
  tab.value = value;
  if (row < 0 || row >= GetRowCount()) return;
  if (kind == SCLTabKind::kWithPage || kind == SCLTabKind::kPageFromResource) {
    tab.page.Reset(NewPage());
  }
  index = std::clamp(index, 0, GetTabCount(row));
  if (row == order_[0] && index <= selected_ && GetFrontRowTab(selected_)) ++selected_;
  rows_[row].insert(rows_[row].begin() + index, std::move(tab));
  LayoutTabs();
}

void SCLRiderView::SetTab(int32_t row, int32_t index, const SCLWString& title, SCLPicture* icon,
                          SCLTabKind kind, int16_t value) {
  Tab* tab = FindTab(row, index);
  if (!tab) return delete icon;
  if (icon != tab->icon.get()) tab->icon.reset(icon);
  tab->title = title;
  tab->kind = kind;
  tab->value = value;
  LayoutTabs();
}

void SCLRiderView::RemoveTab(int32_t row, int32_t index) {
  if (GetSelection() == Selection{index, row}) SelectTab(index == 0 ? 1 : 0);
  Tab* tab = FindTab(row, index);
  if (!tab) return;
  tab->page.Reset();
  rows_[row].erase(rows_[row].begin() + index);
  if (row == order_[0] && index < selected_) --selected_;
  LayoutTabs();
}

// Pages

std::unique_ptr<SCLChapterView> SCLRiderView::NewPage() const {
  auto page = SCLNewView<SCLChapterView>(GetContentRect());
  page->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
  page->SetBackColor(GetBackColor());
  if (const SCLChapterView* model = GetTabPage(0, 0)) {
    page->SetBackColor(model->GetBackColor());
    page->SetForeColor(model->GetForeColor());
    page->SetThemePenBrush(model->GetThemePenBrush());
    page->SetThemeBackgroundBrush(model->GetThemeBackgroundBrush());
    page->SetThemeTextColor(model->GetThemeTextColor());
  }
  return page;
}

void SCLRiderView::SelectTab(int32_t index) {
  if (!GetFrontRowTab(index)) return;
  const SCLWeakRef<SCLView> alive(this);
  if (current_page_) current_page_->NotifyHidden();
  if (!alive) return;
  HideCurrentPage();
  selected_ = index;
  ShowSelectedPage();
  if (!alive) return;
  current_page_ ? current_page_->Redraw() : RedrawRect(GetContentRect());
  // The tabs show which one is selected.
  RedrawTabs();
}

void SCLRiderView::SelectTabAt(int32_t index, int32_t position) {
  if (!GetTabAt({index, position})) return;
  const SCLWeakRef<SCLView> alive(this);
  BringPositionToFront(position);
  LayoutTabs();
  SelectTab(index);
  if (alive) RedrawTabs();
}

void SCLRiderView::HideCurrentPage() {
  current_page_ = nullptr;
  for (Row& row : rows_) {
    for (Tab& tab : row) tab.page.Detach();
  }
}

// The blank page stays when the stored one cannot be had.
void SCLRiderView::BuildSelectedPage() {
  Tab* tab = FindTab(GetSelection().row, selected_);
  if (!tab || tab->kind != SCLTabKind::kPageFromResource || tab->page_built) return;
  tab->page_built = true;
  if (auto page = LoadPage(tab->value)) tab->page.Reset(std::move(page));
}

void SCLRiderView::ShowSelectedPage() {
  BuildSelectedPage();
  Tab* tab = FindTab(GetSelection().row, selected_);
  if (!tab || !tab->page) return;
  const SCLDrawingDisabledScope quiet;
  const SCLWeakRef<SCLView> alive(this);
  tab->page.AttachTo(*this);
  current_page_ = tab->page.get();
  current_page_->NotifyShown();
  if (alive) PlacePage();
}

void SCLRiderView::PlacePage() {
  if (current_page_) current_page_->SetFrame(GetContentRect());
}

// Layout

float SCLRiderView::GetRowsHeight() const {
  return static_cast<float>(GetRowCount()) * static_cast<float>(row_height_);
}

SCLRect SCLRiderView::GetContentRect() const {
  float gap = std::trunc(page_inset_.y);
  if (!IsShown()) gap = std::max(gap, kLeastGapWithoutTabs);
  const float top = GetRowsHeight() + gap;
  return {page_inset_.x, top, GetSize().width - 2 * page_inset_.x - GetRowsIndent(),
          GetSize().height - top - (page_inset_.x != 0 ? gap : 0)};
}

float SCLRiderView::MeasureTab(const Tab& tab, const SCLFont& font) const {
  const bool shows_title = !tab.title.IsEmpty() && !(compact_ && tab.icon);
  const float width =
      shows_title ? font.GetThemeTextWidth(tab.title) + kTitleMargins : kUntitledWidth;
  return tab.icon ? std::trunc(width + kIconPadding + tab.icon->GetWidth()) : width;
}

void SCLRiderView::LayoutTabs() {
  row_height_ = font_->GetLineHeight() + kTextPadding;
  for (const Row& row : rows_) {
    for (const Tab& tab : row) {
      if (tab.icon)
        row_height_ = std::max(row_height_, Truncate(tab.icon->GetHeight() + kIconPadding));
    }
  }
  if (!IsShown()) row_height_ = 0;

  SCLFont bold = *font_;
  bold.SetFace(platform::kFaceBold);
  const auto height = static_cast<float>(row_height_);
  SCLPoint row_start = {0, GetRowsHeight() - height};
  for (const int32_t row : order_) {
    float x = row_start.x;
    for (Tab& tab : rows_[row]) {
      tab.rect = {x, row_start.y, MeasureTab(tab, bold), height + kTabOverhang};
      x = tab.rect.Right();
    }
    row_start = row_start + SCLPoint{kRowIndent, -height};
  }
}

bool SCLRiderView::TabsOverflow() const {
  return std::ranges::any_of(rows_, [this](const Row& row) {
    return !row.empty() && row.back().rect.Right() > GetSize().width;
  });
}

void SCLRiderView::FitTabs() {
  compact_ = false;
  LayoutTabs();
  compact_ = TabsOverflow();
  if (compact_) LayoutTabs();
}

void SCLRiderView::SetSize(SCLSize size) {
  const bool was_compact = compact_;
  Inherited::SetSize(size);
  FitTabs();
  if (compact_ == was_compact || !IsLiveResize()) return;
  const platform::ScopedRgn strip(LocalToWindow({0, 0, size.width, GetContentRect().y}));
  platform::UnionRgn(GetResizeDamageRegion(), strip, GetResizeDamageRegion());
}

bool SCLRiderView::GetPreferredSize(SCLSize& size) {
  size = {0, GetSize().height};
  for (int32_t index = 0; const Tab* tab = GetTab(0, index); ++index) {
    size.width += font_->GetThemeTextWidth(tab->title) + kPreferredTitleMargins;
  }
  return true;
}

std::optional<SCLRiderView::TabPlace> SCLRiderView::FindTabAt(SCLPoint point) const {
  if (row_height_ <= 0 || point.y < 0 || point.y >= GetRowsHeight() + kTabOverhang) {
    return std::nullopt;
  }
  const int32_t from_top = Truncate(point.y / static_cast<float>(row_height_));
  TabPlace place = {0, std::max(GetRowCount() - 1 - from_top, 0)};
  for (; const Tab* tab = GetTabAt(place); ++place.index) {
    if (SCLPointInRect(point, tab->rect)) return place;
  }
  return std::nullopt;
}
