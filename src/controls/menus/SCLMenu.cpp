/*
 * Edits a list of menu items and the matching toolbox menu together. Insertions end in Attach and
 * removals in RemoveItemAt, which change the list, the items' place numbers and the toolbox's menu
 * in one go. The list holds plain pointers: Attach takes over an owned item, and RemoveItemAt
 * hands it back unless it is borrowed. Read fills the list directly, so its items wait as pending
 * until AfterRead or an earlier Attach puts them into the toolbox's menu. Work that spans submenus
 * goes through VisitSubmenus.
 */
#include "controls/menus/SCLMenu.h"

#include <algorithm>
#include <utility>

#include "controls/menus/MenuTextStream.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/streams/SCLObjStream.h"

namespace {

constexpr uint32_t kFirstVersionWithOptionFlag = 8;

}  // namespace

SCL_DEFINE_CLASS(SCLMenu);

void SCLMenu::InitWithTitle(const SCLWString& title) {
  Inherited::Init();
  RemoveAllItems();
  title_ = title;
  CreateMenuRef();
  InstallEventHandler();
}

void SCLMenu::Finalize() {
  // Comes first, because a bar that lists this menu calls RemoveFromMenuBar, which still uses the
  // menu ref and walks the items.
  SCLMenuBar::Forget(*this);
  DisposeMenuRef();
  RemoveAllItems();
  Inherited::Finalize();
}

SCLWString SCLMenu::GetDisplayTitle() const {
  if (kind_ != SCLMenuKind::kApplication) return title_;
  return SCLResourceLayer::ForBundle(platform::CFBundleGetMainBundle())
      ->GetInfoValue(SCLWString::FromUTF8(platform::kCFBundleNameKey));
}

// ---- Items ----

SCLMenuItem* SCLMenu::FindItemByID(OSType id) const {
  for (SCLMenuItem* item : items_) {
    if (item->GetID() == id) return item;
  }
  return nullptr;
}

int32_t SCLMenu::IndexOfItem(const SCLMenuItem* item) const {
  if (!item || item->GetMenu() != this) return kSCLNotFound;
  // Needs no search: with first_place_ at -2, an item whose place is 1 has index 3.
  return static_cast<int32_t>(item->place_ - first_place_);
}

void SCLMenu::RenumberFrom(int32_t index) {
  for (; index < CountItems(); ++index) GetItem(index)->place_ = first_place_ + index;
}

// A new first item takes the place before first_place_, so the others keep theirs: places 0 and 1
// become -1, 0 and 1, and the old first item now has index 0 - (-1) = 1. Elsewhere the items from
// the position on are renumbered.
SCLMenuItem* SCLMenu::Attach(SCLMenuItem& item, int32_t position, bool borrowed) {
  // Must precede the insertion into items_, or the new item would be inserted as a pending one and
  // then a second time below.
  InsertPendingItems();
  position = std::clamp(position, 0, CountItems());
  items_.Insert(&item, position);
  if (position == 0) {
    item.place_ = --first_place_;
  } else {
    RenumberFrom(position);
  }
  item.borrowed_ = borrowed;
  item.SetMenu(this);
  // The toolbox counts from 1 and inserts after the given item, so the index fits unchanged: 0
  // means before the first.
  platform::InsertMenuItem(GetMenuRef(), item.GetText(), position);
  item.SetInserted(true);
  item.SyncToMenuManager();
  return &item;
}

SCLMenuItem* SCLMenu::AddItem(std::unique_ptr<SCLMenuItem> item) {
  return InsertItemAt(std::move(item), CountItems());
}

SCLMenuItem* SCLMenu::InsertItemAt(std::unique_ptr<SCLMenuItem> item, int32_t position) {
  if (!item) return nullptr;
  // If it was lent to this same menu, the count drops by one and a position at the old end is now
  // too large; Attach clamps it.
  if (item->GetMenu()) item->GetMenu()->RemoveItem(item.get());  // It had been lent.
  return Attach(*item.release(), position, /*borrowed=*/false);
}

SCLMenuItem* SCLMenu::InsertItemAfter(std::unique_ptr<SCLMenuItem> item, int32_t index) {
  // The min comes before the addition so that a huge index cannot overflow. An index of -1 gives
  // position 0.
  return InsertItemAt(std::move(item), std::min(index, CountItems()) + 1);
}

SCLMenuItem* SCLMenu::AddBorrowedItem(SCLMenuItem& item) {
  // RemoveItem answers the item only if its old menu owned it. Ownership then passes to this menu;
  // otherwise the item is attached as borrowed.
  std::unique_ptr<SCLMenuItem> owned = item.GetMenu() ? item.GetMenu()->RemoveItem(&item) : nullptr;
  return owned ? AddItem(std::move(owned)) : Attach(item, CountItems(), /*borrowed=*/true);
}

SCLMenuItem* SCLMenu::InsertSubmenu(SCLMenu& submenu, int32_t position) {
  auto item = SCLNew<SCLMenuItem>(submenu.GetDisplayTitle());
  item->SetID(submenu.GetID());
  item->SetSubmenu(&submenu);
  submenu.InsertInMenuBar(kAsSubmenu);
  return InsertItemAt(std::move(item), position);
}

void SCLMenu::AppendResourceItems(int32_t what) {
  if (what == kFontNames) platform::AppendResMenu(GetMenuRef(), platform::kFontResourceType);
}

std::unique_ptr<SCLMenuItem> SCLMenu::RemoveItem(SCLMenuItem* item) {
  return RemoveItemAt(IndexOfItem(item));
}

std::unique_ptr<SCLMenuItem> SCLMenu::RemoveItemAt(int32_t index) {
  SCLMenuItem* item = items_.RemoveAt(index);
  if (!item) return nullptr;
  if (index == 0) {
    ++first_place_;
  } else {
    RenumberFrom(index);
  }
  // An item that is still pending has no counterpart in the toolbox's menu, and deleting by number
  // would hit another item.
  if (item->IsInserted()) platform::DeleteMenuItem(GetMenuRef(), index + 1);
  item->SetInserted(false);
  item->SetMenu(nullptr);
  // A caller that ignores the answer thereby deletes an owned item.
  return std::unique_ptr<SCLMenuItem>(item->borrowed_ ? nullptr : item);
}

void SCLMenu::RemoveAllItems() {
  // Going from the end spares the renumbering of later items.
  for (int32_t index = CountItems() - 1; index >= 0; --index) RemoveItemAt(index);
}

void SCLMenu::InsertPendingItems() {
  // The flag is cleared at once, so AfterRead inserts nothing twice when an Attach has already
  // done this.
  if (!std::exchange(has_pending_items_, false)) return;
  for (SCLMenuItem* item : items_) {
    platform::InsertMenuItem(GetMenuRef(), item->GetText(), IndexOfItem(item));
    item->SetInserted(true);
    item->SyncToMenuManager();
  }
}

void SCLMenu::VisitSubmenus(const std::function<void(SCLMenu&)>& visit) {
  // The flag stays set during the walk. If A holds B and B holds A, the visit to B skips A, and
  // the recursion ends.
  if (std::exchange(is_being_visited_, true)) return;
  // A visit may delete this menu, so neither the items nor the flag may be touched afterwards
  // without asking alive.
  const SCLWeakRef<SCLMenu> alive(this);
  for (int32_t index = 0; alive && index < CountItems(); ++index) {
    SCLMenu* submenu = GetItem(index)->GetSubmenu();
    if (submenu && !submenu->is_being_visited_) visit(*submenu);
  }
  if (alive) is_being_visited_ = false;
}

void SCLMenu::UpdateItemStates() {
  const SCLWeakRef<SCLMenu> alive(this);
  for (int32_t index = 0; alive && index < CountItems(); ++index) {
    GetItem(index)->UpdateEnabledState();
  }
  if (alive) VisitSubmenus(&SCLMenu::UpdateItemStates);
}

bool SCLMenu::ExecuteItem(int32_t index) {
  SCLMenuItem* item = GetItem(index);
  return item && item->Execute();
}

// ---- Showing ----

void SCLMenu::InsertInMenuBar(int16_t position) {
  VisitSubmenus([](SCLMenu& submenu) { submenu.InsertInMenuBar(kAsSubmenu); });
  // The toolbox takes the id of the menu to insert before, with 0 for the end and -1 for a
  // submenu; kAtEndOfBar (-1) and kAsSubmenu (-2) become just these.
  platform::InsertMenu(GetMenuRef(), static_cast<platform::MenuID>(position + 1));
}

void SCLMenu::RemoveFromMenuBar() {
  VisitSubmenus(&SCLMenu::RemoveFromMenuBar);
  platform::DeleteMenu(GetMenuRef());
}

SCLMenuItem* SCLMenu::PopUp(float h, float v, bool execute) {
  if (CountItems() == 0) return nullptr;
  // The toolbox wants the vertical coordinate first. The weak reference turns null if Execute
  // deletes the item.
  const SCLWeakRef<SCLMenuItem> item = FindItem(platform::PopUpMenuSelect(
      GetMenuRef(), Truncate<int16_t>(v + 1), Truncate<int16_t>(h + 1), 1));
  if (item && execute) item->Execute();
  return item.get();
}

// ---- The stored form ----

void SCLMenu::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  WriteMenuText(stream, kind_ == SCLMenuKind::kApplication ? title_ : MakeMenuZString(title_));
  stream.WriteObject(&items_);
  stream.WriteBool(first_option_);
  stream.WriteShort(static_cast<int16_t>(kind_));
  // Stands last and depends on the version, just as in Read; both must keep the same order of
  // fields.
  if (stream.GetVersion() >= kFirstVersionWithOptionFlag) stream.WriteBool(option_flag_);
}

void SCLMenu::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  title_ = ReadMenuText(stream);
  stream.ReadOwnedList(items_);
  for (SCLMenuItem* item : items_) item->SetMenu(this);
  RenumberFrom(0);
  // The menu ref is made only at the end of Read, so the items cannot be inserted yet.
  has_pending_items_ = true;
  first_option_ = stream.ReadBool();
  kind_ = static_cast<SCLMenuKind>(stream.ReadShort());
  // With an older stream the flag keeps the value it had.
  if (stream.GetVersion() >= kFirstVersionWithOptionFlag) option_flag_ = stream.ReadBool();
  if (kind_ != SCLMenuKind::kApplication) title_.Localize();
  CreateMenuRef();
}

void SCLMenu::AfterRead() {
  Inherited::AfterRead();
  InsertPendingItems();
  if (kind_ == SCLMenuKind::kApplication) BecomeSharedMenu();
  InstallEventHandler();
}
