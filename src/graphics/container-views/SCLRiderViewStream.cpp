// A tab view's stored form, and the state that it keeps in preferences.
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLPrefStreams.h"
#include "app/windows/SCLWindow.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/container-views/SCLRiderView.h"
#include "graphics/views/SCLStoredTitle.h"

namespace {

// The format versions from which each field is stored.
constexpr uint32_t kSinceDragSwitching = 11;
constexpr uint32_t kSinceSecondColor = 13;
constexpr uint32_t kSincePageInset = 14;
constexpr uint32_t kSinceHelpTexts = 24;

constexpr int32_t kLeastRowSize = 4;
constexpr int32_t kLeastTabSize = 32;

void WriteTab(SCLObjStream& stream, const SCLRiderView::Tab& tab) {
  SCLWriteTitle(stream, tab.title);
  if (stream.GetVersion() >= kSinceHelpTexts) SCLWriteTitle(stream, tab.help_text, "tooltip");
  stream.WriteRect(tab.rect);
  stream.WriteObject(tab.page.get());
  stream.WriteObject(tab.icon.get());
  stream.WriteShort(static_cast<int16_t>(tab.kind));
  stream.WriteShort(tab.value);
}

void ReadTab(SCLObjStream& stream, const SCLView& owner, SCLRiderView::Tab& tab) {
  tab.title = SCLReadTitle(stream);
  if (stream.GetVersion() >= kSinceHelpTexts) tab.help_text = SCLReadTitle(stream);
  tab.rect = stream.ReadRect();
  tab.page.Read(stream, owner);
  tab.icon = stream.ReadOwnedObject<SCLPicture>();
  tab.kind = static_cast<SCLTabKind>(stream.ReadShort());
  tab.value = stream.ReadShort();
}

std::string SizeKey(std::string_view name) { return std::string(name) + "Size"; }

}  // namespace

void SCLRiderView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteRGBColor(tab_color_);
  stream.WriteLong(row_height_);
  stream.WriteObject(font_.get());
  SCLArray order(sizeof(int32_t));
  for (const int32_t row : order_) order.Add(row);
  SCLWriteArray(&order, stream, SCLSwapLong);
  stream.WriteLong(GetRowCount());
  for (const Row& row : rows_) {
    stream.WriteLong(static_cast<int32_t>(row.size()));
    for (const Tab& tab : row) WriteTab(stream, tab);
  }
  stream.WriteObject(current_page_.get());
  stream.WriteLong(selected_);

  const uint32_t version = stream.GetVersion();
  if (version >= kSinceDragSwitching) stream.WriteBool(drag_switching_);
  if (version >= kSinceSecondColor) {
    stream.WriteRGBColor(second_color_);
    stream.WriteBool(second_flag_);
  }
  if (version >= kSincePageInset) stream.WritePoint(page_inset_);
}

void SCLRiderView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  tab_color_ = stream.ReadRGBColor();
  row_height_ = stream.ReadLong();
  if (auto font = stream.ReadOwnedObject<SCLFont>()) font_ = std::move(font);
  std::vector<int32_t> order;
  if (const std::unique_ptr<SCLArray> stored = SCLReadArray(stream, SCLSwapLong)) {
    order.assign(stored->Items<int32_t>().begin(), stored->Items<int32_t>().end());
  }
  rows_.resize(stream.ReadCount(kLeastRowSize));
  SetRowOrder(std::move(order));
  for (Row& row : rows_) {
    row.resize(stream.ReadCount(kLeastTabSize));
    for (Tab& tab : row) ReadTab(stream, *this, tab);
  }
  auto* page = stream.ReadObject<SCLChapterView>();
  if (page && page->GetParent() == this) current_page_ = page;
  selected_ = stream.ReadLong();
  if (!GetFrontRowTab(selected_)) selected_ = 0;

  const uint32_t version = stream.GetVersion();
  if (version >= kSinceDragSwitching) drag_switching_ = stream.ReadBool();
  if (version >= kSinceSecondColor) {
    second_color_ = stream.ReadRGBColor();
    second_flag_ = stream.ReadBool();
  }
  if (version >= kSincePageInset) page_inset_ = stream.ReadPoint();
}

void SCLRiderView::AfterRead() {
  Inherited::AfterRead();
  FitTabs();
  const Tab* tab = GetFrontRowTab(selected_);
  if (!tab || tab->page.get() != current_page_.get()) HideCurrentPage();
  ShowSelectedPage();
}

std::unique_ptr<SCLStream> SCLRiderView::SaveState() const {
  auto stream = std::make_unique<SCLStream>();
  stream->OpenNew();
  stream->WriteLong(selected_);
  for (const int32_t row : order_) stream->WriteLong(row);
  stream->Rewind();
  return stream;
}

void SCLRiderView::RestoreState(SCLStream& stream) {
  const int32_t index = stream.ReadLong();
  std::vector<int32_t> order = order_;
  for (int32_t& row : order) {
    if (!stream.IsAtEnd()) row = stream.ReadLong();
  }
  SetRowOrder(std::move(order));
  LayoutTabs();
  SelectTabAt(GetFrontRowTab(index) ? index : 0, 0);
}

SCLPrefSpace* SCLRiderView::FindPrefSpace() const {
  if (const SCLWindow* window = GetWindow()) return window->GetPrefSpace();
  return GetApplicationPrefSpace();
}

void SCLRiderView::SaveStateToPrefs(std::string_view name) const {
  SCLPrefSpace* prefs = FindPrefSpace();
  if (!prefs) return;
  const std::unique_ptr<SCLStream> state = SaveState();
  prefs->SetLong(SizeKey(name), state->GetSize());
  prefs->SetStream(name, *state);
}

void SCLRiderView::RestoreStateFromPrefs(std::string_view name) {
  const SCLPrefSpace* prefs = FindPrefSpace();
  if (!prefs || !prefs->Exists(SizeKey(name))) return;
  if (const std::unique_ptr<SCLStream> state = prefs->GetStream(name)) RestoreState(*state);
}
