/*
 * Stores a palette's title, menu, limits and tab place, and carries out its part in hiding and
 * showing tabs. InitWithFrame and Read both enter the palette in one process-wide list, which
 * FindByName searches and Finalize leaves. Write and Read must keep the same field order, with a
 * version number deciding which later fields are present. Hide and Unhide edit the container's tab
 * list directly, then have the container lay out its tabs and select one.
 */
#include "controls/palettes/SCLDragPaletteView.h"

#include <algorithm>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "foundation/localisation/Localize.h"
#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/system/Global.h"

namespace {

// Each constant below is the first version that holds its field. A new field goes at the end of
// the stream with a higher version, or older streams are read out of step.
constexpr int32_t kStreamVersion = 4;
constexpr int32_t kSinceMenu = 1;
constexpr int32_t kSinceFixed = 2;
constexpr int32_t kSinceOrderKey = 3;
constexpr int32_t kSinceSizeLimits = 4;
// Streams without size limits give the palettes this largest size.
constexpr SCLSize kOlderMaximumSize = {1000, 1000};

constexpr const char* kMinimumWidthKey = "GlobalMacMinPaletteWidth";

std::vector<SCLDragPaletteView*>& AllPaletteViews() {
  return platform::Global<std::vector<SCLDragPaletteView*>, platform::kKeptWhileLoaded,
                          struct AllPaletteViewsTag>();
}

// One object may pass through both InitWithFrame and Read, so a second entry is refused.
void Join(SCLDragPaletteView* view) {
  std::vector<SCLDragPaletteView*>& views = AllPaletteViews();
  if (std::ranges::find(views, view) == views.end()) views.push_back(view);
}

// A translation may give palettes another least width.
int32_t LookUpMinimumWidth() {
  const SCLString key = SCLString("$$$/") + kMinimumWidthKey + "=" + kMinimumWidthKey;
  const SCLString translated = LocalizeZString(key);
  // The key doubles as its own default text, so getting it back means there is no translation and
  // 222 applies. A translation of "240" gives 240.
  if (translated == SCLString(kMinimumWidthKey)) return SCLDragPaletteView::kDefaultMinimumWidth;
  return translated.ToLong();
}

// Looked up once, for the life of the process.
int32_t GetGlobalMinimumWidth() {
  return platform::Global<int32_t, platform::kKeptWhileLoaded, struct MinimumWidthTag>(
      LookUpMinimumWidth);
}

void WriteText(SCLObjStream& stream, const SCLWString& text) {
  stream.WriteCString(SCLString(text).GetCString());
}

SCLWString ReadText(SCLObjStream& stream) { return SCLWString(SCLString(stream.ReadCString())); }

}  // namespace

SCL_DEFINE_CLASS(SCLDragPaletteView);

SCLDragPaletteView::SCLDragPaletteView() = default;

SCLDragPaletteView* SCLDragPaletteView::FindByName(const SCLWString& name) {
  for (SCLDragPaletteView* view : AllPaletteViews()) {
    if (view->name_ == name) return view;
  }
  return nullptr;
}

void SCLDragPaletteView::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  container_ = nullptr;
  menu_ = nullptr;
  fixed_ = false;
  order_key_ = 0;
  minimum_size_ = {10, 10};
  maximum_size_ = {9999, 9999};
  Join(this);
}

void SCLDragPaletteView::Finalize() {
  // The list holds bare pointers, so a palette that stayed in it would leave FindByName reading a
  // dead object.
  std::erase(AllPaletteViews(), this);
  Inherited::Finalize();
}

void SCLDragPaletteView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kStreamVersion);
  stream.WriteObject(container_.get());
  // The title goes out as a localisable string, which Read turns into the user's language with
  // Localize. The name goes out plain, as lookups compare it exactly.
  MakeZString(SCLString("control"), SCLString(title_)).WriteTo(stream);
  WriteText(stream, name_);
  WriteText(stream, extra_text_);
  stream.WriteRect(tab_rect_);
  stream.WriteObject(menu_.get());
  stream.WriteBool(fixed_);
  stream.WriteLong(order_key_);
  stream.WriteFloat(minimum_size_.width);
  stream.WriteFloat(minimum_size_.height);
  stream.WriteFloat(maximum_size_.width);
  stream.WriteFloat(maximum_size_.height);
}

void SCLDragPaletteView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const int32_t version = stream.ReadLong();
  container_ = stream.ReadObject<SCLDragPaletteContainer>();
  title_ = ReadText(stream);
  title_.Localize();
  name_ = ReadText(stream);
  extra_text_ = ReadText(stream);
  tab_rect_ = stream.ReadRect();
  // The menu belongs to the description's menus, which come later.
  menu_ = version >= kSinceMenu ? stream.ReadObject<SCLMenu>() : nullptr;
  // The version is tested first, so ReadBool is not called on a stream without the field and the
  // position stays right.
  fixed_ = version >= kSinceFixed && stream.ReadBool();
  order_key_ = version >= kSinceOrderKey ? stream.ReadLong() : 0;
  minimum_size_ = {10, 10};
  maximum_size_ = kOlderMaximumSize;
  if (version >= kSinceSizeLimits) {
    minimum_size_.width = stream.ReadFloat();
    minimum_size_.height = stream.ReadFloat();
    maximum_size_.width = stream.ReadFloat();
    maximum_size_.height = stream.ReadFloat();
  }
  Join(this);
  // Whatever place the stream held, the palette starts just under the tab bar.
  SetPosition({0, SCLDragPaletteContainer::kBarHeight});
}

bool SCLDragPaletteView::HandleCommand(SCLControlMsg& message) {
  // Answering true ends this command here; it does not reach the inherited handling.
  if (message.GetWhat() == kCommandSwallowed) return true;
  return Inherited::HandleCommand(message);
}

void SCLDragPaletteView::Draw(const SCLRect& /*area*/) {
  if (IsNoErase()) return;
  PrepareDrawing();
  const SCLWindow* window = GetWindow();
  const SCLSize size = GetSize();
  // One pixel larger on each side, so the panel's outermost pixels fall outside the view: 222 by
  // 100 is drawn from -1, -1 as 224 by 102.
  GetDraw().DrawPanel({-1, -1, size.width + 2, size.height + 2}, window && window->IsHilited());
}

bool SCLDragPaletteView::GetMinimumSize(SCLSize* size) const {
  if (!size) return true;
  *size = minimum_size_;
  // Only the width is raised: a stored 10 becomes 222 by default, while 300 stays 300.
  size->width = std::max(size->width, static_cast<float>(GetGlobalMinimumWidth()));
  return true;
}

SCLSize SCLDragPaletteView::GetMinSize() const {
  SCLSize size;
  // Goes through the virtual method, so a subclass's own minimum counts here too.
  GetMinimumSize(&size);
  return size;
}

void SCLDragPaletteView::MoveToContainer(SCLDragPaletteContainer* target) {
  SCLDragPaletteContainer* container = GetContainer();
  if (!container || !target) return;
  container->MovePaletteTo(container->IndexOf(this), *target, true);
}

void SCLDragPaletteView::SetPaletteMenu(SCLMenu* menu) {
  const bool changed = menu != menu_.get();
  menu_ = menu;
  SCLDragPaletteContainer* container = GetContainer();
  if (!changed || !container) return;
  const SCLWindow* window = container->GetWindow();
  // The bar shows its menu button only for a palette with a menu, so a changed menu needs the bar
  // redrawn.
  if (window && window->IsVisible()) container->RedrawRect(container->GetBarRect());
}

SCLMenu* SCLDragPaletteView::GetPaletteMenu() const { return menu_.get(); }

bool SCLDragPaletteView::IsListed() const {
  const SCLDragPaletteContainer* container = GetContainer();
  return container && container->IndexOf(this) >= 0;
}

void SCLDragPaletteView::SetListed(bool listed) {
  SCLDragPaletteContainer* container = GetContainer();
  if (!container || listed == IsListed()) return;
  if (listed) return Unhide(*container);
  Hide(*container);
}

void SCLDragPaletteView::Hide(SCLDragPaletteContainer& container) {
  const int32_t count = container.palettes_.GetCount();
  if (count <= 1) return;
  const int32_t current = container.current_;
  const int32_t index = container.IndexOf(this);
  // Unhide puts the tab back at this index.
  saved_tab_index_ = index;
  // A shown palette leaves the view tree too, so that it takes no clicks under the new one.
  container.KeepView(container.TakeView(*this));
  container.palettes_.RemoveAt(index);
  // Keeps the same palette current where possible. With four tabs and current 2, hiding 1 gives 1.
  // Hiding the current tab passes to its right neighbour, or from the last, 3, to min(3, 2) = 2.
  const int32_t next = std::min(current > index ? current - 1 : current, count - 2);
  container.current_ = next;
  container.LayoutTabs();
  container.SelectPalette(next, true);
}

void SCLDragPaletteView::Unhide(SCLDragPaletteContainer& container) {
  // The group may have lost tabs meanwhile, so the index is held to the present count, which means
  // the end.
  const int32_t index = std::clamp(saved_tab_index_, 0, container.palettes_.GetCount());
  const int32_t current = container.current_;
  container.palettes_.Insert(this, index);
  container.LayoutTabs();
  // An insertion at or before the current tab pushes it up by one: current 1 with a tab put back
  // at 1 becomes 2, the same palette as before.
  container.SelectPalette(current >= index ? current + 1 : current, true);
}
