#pragma once

#include <cstdint>

#include "controls/menus/SCLMenu.h"

// A menu with this object id is listed in the menu bar, but is not shown unless the bar was read.
inline constexpr OSType kHelpMenuID = FourCC("HELP");
// The object ids of the first and the last of the items that belong in the application menu.
inline constexpr OSType kPreferencesBeginID = FourCC("/PRF");
inline constexpr OSType kPreferencesEndID = FourCC("PRF/");

// The application's menus in order, kept in step with the toolbox's menu bar. The menus are
// borrowed; one that is deleted drops out.
class SCLMenuBar : public SCLObject {
  SCL_CLASS(SCLMenuBar, SCLObject);

 public:
  SCLMenuBar();

  // The bar that was read last, else one that is made on first use.
  static SCLMenuBar* GetMenuBar();
  // Takes a menu that is being deleted out of every bar.
  static void Forget(SCLMenu& menu);
  // Deletes the bar that was made on first use. One that was read belongs to its reader.
  static void Dispose();

  void Finalize() override;

  void AddMenu(SCLMenu* menu) { InsertMenu(menu, CountMenus()); }
  // A position out of range is the nearest end. A menu that is in the bar stays where it is.
  virtual void InsertMenu(SCLMenu* menu, int32_t position);
  void RemoveMenu(SCLMenu* menu) { RemoveMenuAt(menus_.IndexOf(menu)); }
  virtual void RemoveMenuAt(int32_t position);

  const SCLListOf<SCLMenu>& GetMenuList() const { return menus_; }
  int32_t CountMenus() const { return menus_.GetCount(); }
  SCLMenu* GetMenuAt(int32_t position) const { return menus_.GetItem(position); }

  virtual void Draw();
  // Executes the chosen item, and answers whether its command was handled.
  virtual bool HandleMenuSelection(platform::MenuChoice choice);
  // Updates every item of every menu. Prefer SCLMenu::UpdateItemStates.
  virtual void CheckAutoEnable();
  // Drops the first menu's Quit item, since the application menu has one, and moves the third
  // menu's preferences there.
  virtual void AdaptToApplicationMenu();

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

 private:
  SCLListOf<SCLMenu> menus_;
};
