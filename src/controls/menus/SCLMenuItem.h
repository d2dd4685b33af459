#pragma once

#include <cstdint>
#include <memory>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"
#include "platform/widgets/Menus.h"

class SCLIcon;
class SCLMenu;
class SCLPicture;

// One entry of a menu. It keeps its own attributes, and mirrors them into the toolbox's menu while
// it belongs to one. Choosing it sends its command to its target; the same command as a query says
// whether it is enabled. An item that is deleted leaves its menu.
class SCLMenuItem : public SCLObject {
  SCL_CLASS(SCLMenuItem, SCLObject);

 public:
  SCLMenuItem();

  // SCLNew<SCLMenuItem>(text) makes an enabled item without a target.
  using SCLObject::Init;
  void Init(const SCLWString& text) { InitWithText(text); }
  // On an item that is in use, this resets all but its icon name and its place in its menu.
  virtual void InitWithText(const SCLWString& text);
  void MakeSeparator();
  void Finalize() override;

  void SetText(const SCLWString& text);
  const SCLWString& GetText() const { return text_; }
  // True for any text that starts with a dash.
  bool IsSeparator() const { return text_.GetCharAt(0) == u'-'; }

  // Marks, faces and modifiers are those of platform/widgets/Menus.h.
  void SetMark(int16_t mark);
  int16_t GetMark() const { return mark_; }
  void SetStyle(int16_t style);
  int16_t GetStyle() const { return style_; }
  void SetCommandKey(int16_t key);
  int16_t GetCommandKey() const { return command_key_; }
  void SetModifiers(int16_t modifiers);
  int16_t GetModifiers() const { return modifiers_; }
  // Has no effect outside a menu, and is not stored.
  void SetIndent(int32_t level);
  int32_t GetIndent() const { return indent_; }
  // Only the icon reaches the toolbox's menu before the next SyncToMenuManager.
  void SetAttributes(int16_t icon_id, int16_t mark, int16_t key, int16_t style, bool enabled);

  // Id 0, an empty name and null stand for no icon.
  void SetIconID(int16_t id);
  int16_t GetIconID() const;
  void SetIconName(const SCLWString& name);
  const SCLWString& GetIconName() const { return icon_name_; }
  void SetIcon(std::unique_ptr<SCLIcon> icon);
  SCLIcon* GetIcon() const { return icon_.get(); }

  // Borrowed. It is drawn in place of the icon while the menu's custom icons are enabled.
  void SetCustomIcon(SCLPicture* picture);
  SCLPicture* GetCustomIcon() const;
  virtual void DrawCustomIcon(SCLMenu& menu, const SCLRect& rect);

  // Borrowed.
  void SetSubmenu(SCLMenu* submenu);
  SCLMenu* GetSubmenu() const;
  bool HasSubmenu() const { return static_cast<bool>(submenu_); }

  // Borrowed; it may be null or kRoutedTarget. Usually a handler; a menu may take its own items.
  void SetTarget(SCLObject* target) { target_ = target; }
  SCLObject* GetTarget() const { return target_.get(); }
  void SetCommand(OSType command) { command_ = command; }
  OSType GetCommand() const { return command_; }
  OSType GetCommandCode() const { return command_; }
  // Answers whether the target handled the command. The target may delete the item.
  virtual bool Execute();

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  void SetAutoEnable(bool auto_enable) { auto_enable_ = auto_enable; }
  void SetAutoEnabled(bool auto_enable) { SetAutoEnable(auto_enable); }
  bool GetAutoEnable() const { return auto_enable_; }
  virtual bool QueryEnabled();
  // Asks the target if the item is auto-enabled and has no submenu. Answers whether it asked.
  virtual bool UpdateEnabledState();

  void SetUserValue(intptr_t value) { user_value_ = value; }
  intptr_t GetUserValue() const { return user_value_; }

  SCLMenu* GetMenu() const { return menu_; }
  // Whether the toolbox's menu has an item for this one. After Read it has none until AfterRead.
  bool IsInserted() const { return inserted_; }
  void SyncToMenuManager();

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

 private:
  friend class SCLMenu;

  // Empty unless the item is inserted.
  platform::MenuChoice GetMenuManagerItem() const;
  void SetMenuManagerText();
  void SetMenuManagerIcon();
  void SetMenu(SCLMenu* menu) { menu_ = menu; }
  void SetInserted(bool inserted) { inserted_ = inserted; }

  SCLMenu* menu_ = nullptr;
  bool inserted_ = false;
  bool borrowed_ = false;  // The menu does not own it.
  int64_t place_ = 0;      // Tells the menu the index without a search.

  SCLWString text_;
  SCLWString icon_name_;
  std::unique_ptr<SCLIcon> icon_;
  SCLWeakRef<SCLPicture> custom_icon_;
  int16_t mark_ = platform::kNoMark;
  int16_t command_key_ = 0;
  int16_t style_ = 0;
  int16_t modifiers_ = platform::kMenuNoModifiers;
  int32_t indent_ = 0;
  SCLWeakRef<SCLMenu> submenu_;
  bool enabled_ = true;
  bool auto_enable_ = true;
  SCLWeakRef<SCLObject> target_;
  OSType command_ = kCommandNull;
  intptr_t user_value_ = 0;
};
