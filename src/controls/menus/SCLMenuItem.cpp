/*
 * Keeps the attributes of a menu entry in fields of its own and copies them to the toolbox's menu.
 * Most setters store the value and then address the toolbox's item through GetMenuManagerItem,
 * which answers an empty pair until the item is inserted; SyncToMenuManager then brings the
 * toolbox up to date in one go. Choosing the item and asking whether it is enabled send the same
 * command to the target, told apart by the message's flag. Write and Read must agree field by
 * field, and AfterRead makes the icon from the name that was read.
 */
#include "controls/menus/SCLMenuItem.h"

#include "controls/menus/MenuTextStream.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLIcon.h"

namespace {

// Write and Read test the stream's version against the same two limits; if they differed, the
// fields that follow would be read from the wrong place.
constexpr uint32_t kFirstVersionWithModifiers = 18;
constexpr uint32_t kFirstVersionWithIconName = 26;

// Takes the first form the icon has, in the order image, icon reference, handle. A null or invalid
// icon gives an empty value, as does one with none of the three.
platform::MenuItemIcon ToMenuManagerIcon(const SCLIcon* icon) {
  if (!icon || !icon->IsValid()) return {};
  if (icon->GetCGImage()) return icon->GetCGImage();
  if (icon->GetIconRef()) return icon->GetIconRef();
  if (icon->GetHandle()) return icon->GetHandle();
  return {};
}

// Id 0 gives the empty name, which AfterRead takes for no icon.
SCLWString IconNameOf(int16_t id) { return id == 0 ? SCLWString() : SCLWString(id); }

}  // namespace

SCL_DEFINE_CLASS(SCLMenuItem);

SCLMenuItem::SCLMenuItem() = default;

// Sets the fields directly and leaves the toolbox to the one SyncToMenuManager at the end, which
// does nothing for an item that is not inserted.
void SCLMenuItem::InitWithText(const SCLWString& text) {
  Inherited::Init();
  text_ = text;
  SetIcon(nullptr);
  custom_icon_ = nullptr;
  mark_ = command_key_ = style_ = modifiers_ = 0;
  indent_ = 0;
  submenu_ = nullptr;
  enabled_ = auto_enable_ = true;
  target_ = nullptr;
  command_ = kCommandNull;
  user_value_ = 0;
  SyncToMenuManager();
}

void SCLMenuItem::MakeSeparator() {
  InitWithText(u"-");
  // Has to follow InitWithText, which enables the item.
  SetEnabled(false);
}

void SCLMenuItem::Finalize() {
  if (menu_) {
    borrowed_ = true;  // So the menu does not hand it back to be deleted again.
    menu_->RemoveItem(this);
  }
  icon_.reset();
  Inherited::Finalize();
}

// ---- Attributes ----

void SCLMenuItem::SetText(const SCLWString& text) {
  text_ = text;
  SetMenuManagerText();
}

void SCLMenuItem::SetMark(int16_t mark) {
  mark_ = mark;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetItemMark(menu, item, mark);
}

void SCLMenuItem::SetStyle(int16_t style) {
  style_ = style;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetItemStyle(menu, item, static_cast<uint8_t>(style));
}

void SCLMenuItem::SetCommandKey(int16_t key) {
  command_key_ = key;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetItemCmd(menu, item, static_cast<char>(key));
}

void SCLMenuItem::SetModifiers(int16_t modifiers) {
  modifiers_ = modifiers;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetMenuItemModifiers(menu, item, static_cast<uint8_t>(modifiers));
}

void SCLMenuItem::SetIndent(int32_t level) {
  // Tests for a menu, not for insertion, so a listed item without a toolbox item still keeps the
  // level for the next sync.
  if (!menu_) return;
  indent_ = level;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetMenuItemIndent(menu, item, level);
}

void SCLMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  const auto [menu, item] = GetMenuManagerItem();
  (enabled ? platform::EnableMenuItem : platform::DisableMenuItem)(menu, item);
}

void SCLMenuItem::SetAttributes(int16_t icon_id, int16_t mark, int16_t key, int16_t style,
                                bool enabled) {
  SetIconID(icon_id);
  mark_ = mark;
  command_key_ = key;
  style_ = style;
  enabled_ = enabled;
}

void SCLMenuItem::SetSubmenu(SCLMenu* submenu) {
  submenu_ = submenu;
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetMenuItemHierarchicalMenu(menu, item, submenu ? submenu->GetMenuRef() : nullptr);
}

SCLMenu* SCLMenuItem::GetSubmenu() const { return submenu_.get(); }

// ---- Icons ----

void SCLMenuItem::SetIconID(int16_t id) {
  icon_name_ = IconNameOf(id);
  SetIcon(id == 0 ? nullptr : std::make_unique<SCLIcon>(id));
}

// No id is stored; it is worked out from the name at each call.
int16_t SCLMenuItem::GetIconID() const { return SCLIcon::NameToID(icon_name_); }

void SCLMenuItem::SetIconName(const SCLWString& name) {
  icon_name_ = name;
  SetIcon(name.IsEmpty() ? nullptr : std::make_unique<SCLIcon>(name));
}

// Leaves icon_name_ alone. Since only the name is written to a stream, an icon handed in here
// directly does not come back after reading.
void SCLMenuItem::SetIcon(std::unique_ptr<SCLIcon> icon) {
  icon_ = std::move(icon);
  SetMenuManagerIcon();
}

void SCLMenuItem::SetCustomIcon(SCLPicture* picture) { custom_icon_ = picture; }
SCLPicture* SCLMenuItem::GetCustomIcon() const { return custom_icon_.get(); }

void SCLMenuItem::DrawCustomIcon(SCLMenu& /*menu*/, const SCLRect& rect) {
  // The reference is weak, so a picture deleted elsewhere is just not drawn. Of the rectangle only
  // the origin counts here.
  if (custom_icon_) custom_icon_->Draw(rect.Origin());
}

// ---- Commands ----

bool SCLMenuItem::Execute() { return SendControlMessageNoFlag(this, GetTarget(), command_); }

// The flag marks this as a question: a target must answer it without carrying the command out.
bool SCLMenuItem::QueryEnabled() { return SendControlMessage(this, GetTarget(), command_); }

bool SCLMenuItem::UpdateEnabledState() {
  if (!auto_enable_ || HasSubmenu()) return false;
  // The target may delete the item while it answers, so the weak reference is tested before the
  // item is touched again.
  const SCLWeakRef<SCLMenuItem> alive(this);
  const bool enabled = QueryEnabled();
  if (alive) SetEnabled(enabled);
  return true;
}

// ---- The toolbox's item ----

platform::MenuChoice SCLMenuItem::GetMenuManagerItem() const {
  // An item can know its menu and still have no toolbox item, as after Read. The empty pair keeps
  // the setters from addressing a wrong one.
  if (!menu_ || !inserted_) return {};
  // The third item has index 2 here and number 3 in the toolbox.
  return {menu_->GetMenuRef(), menu_->IndexOfItem(this) + 1};
}

void SCLMenuItem::SyncToMenuManager() {
  const auto [menu, item] = GetMenuManagerItem();
  if (!menu) return;
  SetMenuManagerText();
  SetMenuManagerIcon();
  SetStyle(style_);
  SetIndent(indent_);
  SetEnabled(enabled_);
  SetSubmenu(GetSubmenu());
  // An item with a submenu shows no mark, but mark_ keeps its value, so the mark returns with the
  // first sync after the submenu is gone.
  platform::SetItemMark(menu, item, HasSubmenu() ? platform::kNoMark : mark_);
  SetCommandKey(command_key_);
  SetModifiers(modifiers_);
  constexpr platform::MenuItemAttributes kCustom = platform::kMenuItemAttrCustomDraw;
  // SCLMenu::SetCustomIconsEnabled relies on this line: it syncs its items to switch their custom
  // drawing on or off.
  platform::ChangeMenuItemAttributes(menu, item, menu_->GetCustomIconsEnabled() ? kCustom : 0,
                                     kCustom);
}

void SCLMenuItem::SetMenuManagerText() {
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetMenuItemText(menu, item, text_);
}

void SCLMenuItem::SetMenuManagerIcon() {
  const auto [menu, item] = GetMenuManagerItem();
  platform::SetMenuItemIconHandle(menu, item, ToMenuManagerIcon(icon_.get()));
}

// ---- The stored form ----

void SCLMenuItem::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(menu_);
  WriteMenuText(stream, MakeMenuZString(text_));
  if (stream.GetVersion() >= kFirstVersionWithIconName) {
    stream << icon_name_;
  } else {
    stream.WriteShort(GetIconID());
  }
  stream.WriteShort(mark_);
  stream.WriteShort(command_key_);
  stream.WriteShort(style_);
  stream.WriteBool(HasSubmenu());
  stream.WriteObject(GetSubmenu());
  stream.WriteBool(enabled_);
  stream.WriteBool(auto_enable_);
  stream.WriteObject(GetTarget());
  stream.WriteULong(command_);
  if (stream.GetVersion() >= kFirstVersionWithModifiers) stream.WriteShort(modifiers_);
}

void SCLMenuItem::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // The reference has to be consumed even so, or the text would be read from the wrong place.
  stream.ReadObject<SCLMenu>();  // The menu that lists the item tells it so itself.
  text_ = ReadMenuText(stream);
  text_.Localize();
  if (stream.GetVersion() >= kFirstVersionWithIconName) {
    stream >> icon_name_;
  } else {
    icon_name_ = IconNameOf(stream.ReadShort());
  }
  mark_ = stream.ReadShort();
  command_key_ = stream.ReadShort();
  style_ = stream.ReadShort();
  const bool has_submenu = stream.ReadBool();
  SCLMenu* submenu = stream.ReadObject<SCLMenu>();
  // A submenu counts only if the flag before it was set; otherwise the reference is read and
  // dropped.
  submenu_ = has_submenu ? submenu : nullptr;
  enabled_ = stream.ReadBool();
  auto_enable_ = stream.ReadBool();
  target_ = stream.ReadObject<SCLObject>();
  command_ = stream.ReadULong();
  // An older stream leaves the modifiers as they were.
  if (stream.GetVersion() >= kFirstVersionWithModifiers) modifiers_ = stream.ReadShort();
}

void SCLMenuItem::AfterRead() {
  Inherited::AfterRead();
  if (icon_name_.IsNotEmpty()) SetIcon(std::make_unique<SCLIcon>(icon_name_));
}
