/*
 * Builds a Font menu of three submenus, for family, style and size, and keeps them in step with
 * the text through one font object, font_. UpdateItemStates asks the application's routing for the
 * current font, takes the answer into font_ and marks the items; a choice changes font_ and sends
 * it back by the same route. Family names exist only in the toolbox's menu, so they are handled by
 * toolbox calls and appended again after reading, while styles and sizes are menu item objects
 * that follow fixed tables.
 */
#include "controls/menus/SCLFontMenu.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/localisation/Localize.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLFont.h"

namespace {

// Must stay in ascending order, since GetSizeIndex stops at the first larger one, and keep its
// length, which Read demands of a stored menu.
constexpr int16_t kSizes[SCLFontMenu::kSizeCount] = {7,  8,  9,  10, 11, 12, 13,
                                                     14, 18, 20, 24, 36, 72};
constexpr int16_t kSizeOfZero = 12;
constexpr platform::MenuItemIndex kWholeMenu = 0;
constexpr platform::MenuItemIndex kPlainItem = 1;

constexpr const char16_t* kTitle = u"$$$/Font=Font";
constexpr const char16_t* kTypeTitle = u"$$$/Font Type=Font Type";
constexpr const char16_t* kStyleTitle = u"$$$/Font Style=Font Style";
constexpr const char16_t* kSizeTitle = u"$$$/Font Size=Font Size";

struct StyleItem {
  const char16_t* text;
  char16_t key;
  uint8_t face;  // Also the bit that the item toggles; Plain clears them all.
};

// The order is that of the items: HandleChoice, MarkStyles and LocalizeTexts go from an item's
// position to its row, also in menus that were read, so moving a row changes what stored items
// mean.
constexpr StyleItem kStyleItems[SCLFontMenu::kStyleCount] = {
    {u"$$$/Plain=Plain", 0, platform::kFacePlain},
    {u"$$$/Bold=Bold", u'B', platform::kFaceBold},
    {u"$$$/Italic=Italic", u'I', platform::kFaceItalic},
    {u"$$$/Underline=Underline", 0, platform::kFaceUnderline},
    {u"$$$/Outline=Outline", 0, platform::kFaceOutline},
    {u"$$$/Shadow=Shadow", 0, platform::kFaceShadow},
    {u"$$$/Condense=Condense", 0, platform::kFaceCondense},
    {u"$$$/Extend=Extend", 0, platform::kFaceExtend},
};

SCLWString Localized(const char16_t* text) { return LocalizeZString(SCLWString(text)); }

// An item may be missing from a menu that was read.
void SetMarkOf(SCLMenuItem* item, bool marked) {
  if (item) item->SetMark(marked ? platform::kCheckMark : platform::kNoMark);
}

// Menus that are not registered share one id, so that id must not match.
bool IsMenu(const SCLMenu* menu, platform::MenuID id) {
  return menu && id != SCLMenu::kUnregisteredID && menu->GetMenuID() == id;
}

// The items of the menu that the application cannot tell apart by their command ids.
std::optional<bool> HandleFontMenuCommand(platform::EventKind kind,
                                          const platform::HICommand& command) {
  if (!SCLMenu::HasFontMenu()) return std::nullopt;
  SCLMenu* font_menu = SCLMenu::GetFontMenu();
  const SCLMenu* menu = SCLMenu::FindMenuByMenuRef(command.menu);
  if (!menu || !font_menu->OwnsMenuID(menu->GetMenuID())) return std::nullopt;
  if (kind == platform::kEventCommandProcess) {
    font_menu->HandleChoice(menu->GetMenuID(), command.menu_item_index);
    return true;
  }
  // Of the other events, only one for the first item of the Font menu itself refreshes the marks,
  // so a pass over all items asks the text for its font once and not for each item.
  if (menu != font_menu || command.menu_item_index != 1) return false;
  font_menu->UpdateItemStates();
  return true;
}

const SCLAppExtra font_menu_extra(&SCLAppExtras::handle_font_menu_command, &HandleFontMenuCommand);

}  // namespace

SCL_DEFINE_CLASS(SCLFontMenu);

SCLFontMenu::SCLFontMenu() : font_(SCLNew<SCLFont>(0, 0, 0, 0)) {}

void SCLFontMenu::Init() {
  InitWithTitle(Localized(kTitle));
  SetKind(SCLMenuKind::kFont);
  font_ = SCLNew<SCLFont>(0, 0, 0, 0);

  type_menu_ = SCLNew<SCLMenu>(Localized(kTypeTitle));
  AppendFamilies();

  style_menu_ = SCLNew<SCLMenu>(Localized(kStyleTitle));
  for (const StyleItem& row : kStyleItems) {
    auto item = SCLNew<SCLMenuItem>(Localized(row.text));
    const int16_t mark =
        row.face == platform::kFacePlain ? platform::kCheckMark : platform::kNoMark;
    item->SetAttributes(0, mark, static_cast<int16_t>(row.key), row.face, /*enabled=*/true);
    item->SetAutoEnable(false);
    style_menu_->AddItem(std::move(item));
  }

  size_menu_ = SCLNew<SCLMenu>(Localized(kSizeTitle));
  for (const int16_t size : kSizes) {
    auto item = SCLNew<SCLMenuItem>(SCLWString(size));
    item->SetAutoEnable(false);
    size_menu_->AddItem(std::move(item));
  }

  for (SCLMenu* submenu : {type_menu_.get(), style_menu_.get(), size_menu_.get()}) {
    AddItem(SCLNew<SCLMenuItem>(submenu->GetDisplayTitle()))->SetSubmenu(submenu);
  }
}

void SCLFontMenu::Finalize() {
  // The bar must let go of this menu before its submenus go.
  SCLMenuBar::Forget(*this);
  RemoveFromMenuBar();
  type_menu_.reset();
  style_menu_.reset();
  size_menu_.reset();
  font_.reset();
  Inherited::Finalize();
}

// The family names are items of the toolbox's menu only, made once for each menu.
void SCLFontMenu::AppendFamilies() {
  type_menu_->AppendResourceItems(kFontNames);
  platform::SetItemMark(type_menu_->GetMenuRef(), 1, platform::kCheckMark);
}

// ---- Finding items ----

int32_t SCLFontMenu::GetFontIndex(int16_t family) const {
  const std::u16string name = platform::GetFontName(family);
  const platform::MenuRef menu = type_menu_->GetMenuRef();
  // The menu holds names and not font ids, so the family is found by its name. Items count from 1
  // and the index from 0; an unknown family gives -1, which callers turn into item 0.
  for (platform::MenuItemIndex item = platform::CountMenuItems(menu); item > 0; --item) {
    if (platform::GetMenuItemText(menu, item) == name) return item - 1;
  }
  return -1;
}

int16_t SCLFontMenu::GetFontIDAt(int32_t index) const {
  return platform::GetFNum(platform::GetMenuItemText(type_menu_->GetMenuRef(), index + 1));
}

// Finds the largest listed size that is not above the given one: 16 stops at 18 (index 8) and
// gives index 7, which is 14. A size under 8 gives the first item, one from 72 up the last, and 0
// counts as 12.
int32_t SCLFontMenu::GetSizeIndex(int16_t size) {
  if (size == 0) size = kSizeOfZero;
  for (int32_t index = 1; index < kSizeCount; ++index) {
    if (kSizes[index] > size) return index - 1;
  }
  return kSizeCount - 1;
}

int16_t SCLFontMenu::GetSizeAt(int32_t index) {
  return index >= 0 && index < kSizeCount ? kSizes[index] : kSizeOfZero;
}

// ---- Marks ----

void SCLFontMenu::UpdateSizeStyles() {
  for (int32_t index = 0; index < kSizeCount; ++index) {
    // Outline shows the sizes that the family really has, so this must run again whenever the
    // family changes.
    const bool is_real = platform::RealFont(font_->GetFontID(), kSizes[index]);
    SCLMenuItem* item = size_menu_->GetItem(index);
    if (item) item->SetStyle(is_real ? platform::kFaceOutline : platform::kFacePlain);
  }
}

void SCLFontMenu::SetStyleMark(int32_t item, bool marked) {
  SetMarkOf(style_menu_->GetItem(item - 1), marked);
}

// Only adds checks; UpdateItemStates takes the old ones off first with ClearMarks. Styles combine,
// so Bold and Italic can both be checked, while Plain is for a face with no bits.
void SCLFontMenu::MarkStyles() {
  const int16_t face = font_->GetFace();
  if (face == platform::kFacePlain) SetStyleMark(kPlainItem, true);
  for (int32_t item = kPlainItem + 1; item <= kStyleCount; ++item) {
    if (face & kStyleItems[item - 1].face) SetStyleMark(item, true);
  }
}

void SCLFontMenu::ShowFont(const SCLFont* font) {
  for (SCLMenu* submenu : {type_menu_.get(), style_menu_.get(), size_menu_.get()}) {
    (font ? platform::EnableMenuItem : platform::DisableMenuItem)(submenu->GetMenuRef(),
                                                                  kWholeMenu);
  }
  if (!font) return;
  platform::SetItemMark(type_menu_->GetMenuRef(), GetFontIndex(font->GetFontID()) + 1,
                        platform::kCheckMark);
  MarkStyles();
  UpdateSizeStyles();
  SetMarkOf(size_menu_->GetItem(GetSizeIndex(font->GetSize())), true);
}

// Every family loses its check, since a new menu checks its first family whatever its font.
void SCLFontMenu::ClearMarks() {
  const platform::MenuRef types = type_menu_->GetMenuRef();
  for (platform::MenuItemIndex item = platform::CountMenuItems(types); item > 0; --item) {
    platform::SetItemMark(types, item, platform::kNoMark);
  }
  for (int32_t item = kPlainItem; item <= kStyleCount; ++item) SetStyleMark(item, false);
  // The checked size is found from font_, so this must run before font_ takes over another size.
  SetMarkOf(size_menu_->GetItem(GetSizeIndex(font_->GetSize())), false);
}

// ---- Asking and telling the text ----

void SCLFontMenu::UpdateItemStates() {
  ClearMarks();
  SCLApplication* application = SCLApplication::Get();
  SCLControlMsg query(font_.get(), kCommandFont, /*flag=*/true);
  const bool answered = application && application->RouteMessage(query);
  // The sender carries the font both ways: a handler may fill in font_ itself or put a font of its
  // own there, which is then copied, since HandleChoice goes on to change font_. A sender that is
  // no font counts as no answer.
  const auto* answer = SCLCast<SCLFont>(query.GetSender());
  if (!answered || !answer) return ShowFont(nullptr);
  if (answer != font_.get()) answer->CopyTo(*font_);
  ShowFont(font_.get());
}

bool SCLFontMenu::SendFontChanged() {
  SCLApplication* application = SCLApplication::Get();
  SCLControlMsg message(font_.get(), kCommandFont);
  return application && application->RouteMessage(message);
}

// ---- Choices ----

bool SCLFontMenu::OwnsMenuID(platform::MenuID id) const {
  return IsMenu(this, id) || IsMenu(type_menu_.get(), id) || IsMenu(style_menu_.get(), id) ||
         IsMenu(size_menu_.get(), id);
}

bool SCLFontMenu::ExecuteItem(int32_t index) {
  // Items of the Font menu itself only open submenus, so HandleChoice does nothing for them; true
  // tells no more than that the menu is registered.
  if (!OwnsMenuID(GetMenuID())) return false;
  HandleChoice(GetMenuID(), index + 1);
  return true;
}

bool SCLFontMenu::HandleChoice(platform::MenuID id, int32_t item) {
  if (IsMenu(type_menu_.get(), id)) {
    const platform::MenuRef menu = type_menu_->GetMenuRef();
    // The old check is located through font_, so it comes off before the family changes.
    platform::SetItemMark(menu, GetFontIndex(font_->GetFontID()) + 1, platform::kNoMark);
    font_->SetFontID(GetFontIDAt(item - 1));
    platform::SetItemMark(menu, item, platform::kCheckMark);
    const bool handled = SendFontChanged();
    UpdateSizeStyles();
    return handled;
  }
  if (IsMenu(style_menu_.get(), id) && item >= kPlainItem && item <= kStyleCount) {
    if (item == kPlainItem) {
      font_->SetStyle(platform::kFacePlain);
      for (int32_t other = kPlainItem + 1; other <= kStyleCount; ++other) {
        SetStyleMark(other, false);
      }
    } else {
      // A style toggles by itself: with Bold and Italic set, choosing Bold leaves Italic.
      font_->SetStyle(static_cast<int16_t>(font_->GetFace() ^ kStyleItems[item - 1].face));
      SetStyleMark(kPlainItem, false);
    }
    MarkStyles();
    return SendFontChanged();
  }
  if (IsMenu(size_menu_.get(), id) && item >= 1 && item <= kSizeCount) {
    // Again found by the old size: with 16 set, the check stands at 14. Choosing item 9 then gives
    // index 8, size 18.
    SetMarkOf(size_menu_->GetItem(GetSizeIndex(font_->GetSize())), false);
    font_->SetSize(GetSizeAt(item - 1));
    SetMarkOf(size_menu_->GetItem(item - 1), true);
    return SendFontChanged();
  }
  return false;
}

// ---- The stored form ----

void SCLFontMenu::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  // Read takes the four objects in this same order.
  for (SCLObject* object : std::initializer_list<SCLObject*>{font_.get(), type_menu_.get(),
                                                             style_menu_.get(), size_menu_.get()}) {
    stream.WriteObject(object);
  }
}

void SCLFontMenu::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  font_ = stream.ReadOwnedObject<SCLFont>();
  type_menu_ = stream.ReadOwnedObject<SCLMenu>();
  style_menu_ = stream.ReadOwnedObject<SCLMenu>();
  size_menu_ = stream.ReadOwnedObject<SCLMenu>();
  // A missing object or a wrong number of items marks the stream as damaged, yet reading goes on:
  // empty ones are made below, because the other methods use these members without testing them.
  if (!font_ || !type_menu_ || !style_menu_ || !size_menu_ ||
      style_menu_->CountItems() != kStyleCount || size_menu_->CountItems() != kSizeCount) {
    stream.MarkDamaged();
  }
  if (!font_) font_ = SCLNew<SCLFont>(0, 0, 0, 0);
  if (!type_menu_) type_menu_ = SCLNew<SCLMenu>(Localized(kTypeTitle));
  if (!style_menu_) style_menu_ = SCLNew<SCLMenu>(Localized(kStyleTitle));
  if (!size_menu_) size_menu_ = SCLNew<SCLMenu>(Localized(kSizeTitle));
  BecomeSharedMenu();
}

void SCLFontMenu::AfterRead() {
  Inherited::AfterRead();
  // The stored menu has no families, so it gets those of the running system here; the texts after
  // it are set in the current language, whatever they were stored in.
  AppendFamilies();
  LocalizeTexts();
}

void SCLFontMenu::LocalizeTexts() {
  // A damaged menu may have fewer or more items than the table, hence the smaller count.
  for (int32_t index = 0; index < std::min(style_menu_->CountItems(), kStyleCount); ++index) {
    style_menu_->GetItem(index)->SetText(Localized(kStyleItems[index].text));
  }
  const std::pair<SCLMenu*, const char16_t*> titles[] = {{type_menu_.get(), kTypeTitle},
                                                         {style_menu_.get(), kStyleTitle},
                                                         {size_menu_.get(), kSizeTitle}};
  // Matched by submenu and not by position, so the order of the items in a stored menu does not
  // matter.
  for (SCLMenuItem* item : GetItems()) {
    for (const auto& [submenu, title] : titles) {
      if (item->GetSubmenu() == submenu) item->SetText(Localized(title));
    }
  }
}
