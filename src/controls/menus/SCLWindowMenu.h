#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "controls/menus/SCLMenu.h"

class SCLDragPaletteView;
class SCLToolbarView;
class SCLWindow;

// The Window menu. Below the items of its own description it lists the toolbars, the registered
// windows, the palettes and palette groups, and the other shown windows by title, with the visible
// ones marked; choosing an item shows, hides or brings forward what it names. Its items follow the
// program's state: they are made afresh whenever the menu opens. One is shared by the process
// (SCLMenu::GetWindowMenu), and all its items go to one shared SCLWindowMenuHandler.
//
// Registered objects are not owned; one that is gone is left out.
class SCLWindowMenu : public SCLMenu {
  SCL_CLASS(SCLWindowMenu, SCLMenu);

 public:
  static constexpr OSType kCommandToolbar = FourCC("##TW");
  static constexpr OSType kCommandShowWindow = FourCC("##SW");
  static constexpr OSType kCommandPalette = FourCC("##PW");
  static constexpr OSType kCommandBringForward = FourCC("FRAC");
  static constexpr OSType kCommandSeparator = FourCC("SEPA");
  static constexpr OSType kToolbarsMenuID = FourCC("TBMN");
  static constexpr OSType kGroupMenuID = FourCC("GRMN");
  // The other windows' items carry this id, and their shortcuts are not kept.
  static constexpr OSType kNoShortcutID = FourCC("NoSC");
  // A window of this id is never listed.
  static constexpr OSType kUnlistedWindowID = FourCC("####");
  // As the id of an add operation: the object's own id.
  static constexpr OSType kOwnID = 0xFFFFFFFF;
  // What SelectItem is given for Control-Tab.
  static constexpr int32_t kToggleFloatingWindows = -1;

  struct PaletteEntry {
    SCLWeakRef<SCLDragPaletteView> palette;
    OSType id = 0;
  };
  struct PaletteGroup {
    SCLWString title;
    int32_t order = 0;
    std::vector<PaletteEntry> entries;
  };

  SCLWindowMenu();

  // The handler of every item, made on first use.
  static SCLMessageHandler* GetHandler();
  // The frontmost shown window that a palette group has claimed, or null.
  static SCLWindow* FindFrontPaletteWindow();
  // Whether Control-Tab has hidden the window and not shown it again.
  static bool HasHiddenWindow(const SCLWindow* window);

  using SCLMenu::Init;
  void Init() override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  bool ExecuteItem(int32_t index) override { return SelectItem(index + 1); }

  // The second arguments are ignored, but for the palettes' value, which is only kept.
  virtual void AddToolbar(SCLToolbarView* toolbar, int32_t unused, OSType id);
  // The menu owns it from now on.
  virtual void AddExtraItem(std::unique_ptr<SCLMenuItem> item);
  virtual void AddWindow(SCLWindow* window, int32_t unused, OSType id);
  // Sorted by title. Null stands for a separator.
  virtual void AddPalette(SCLDragPaletteView* palette, int32_t value, OSType id);
  virtual void AddPaletteToGroup(const SCLWString& title, int32_t order,
                                 SCLDragPaletteView* palette, int32_t unused, OSType id);
  // Counts from 1; kToggleFloatingWindows hides or shows the floating windows.
  virtual bool SelectItem(int32_t number);
  void Rebuild() override;
  // Hides every shown registered window and palette window, or shows again those it hid.
  virtual void ToggleFloatingWindows();
  // The next Control-Tab hides again.
  void ForgetHiddenWindows();

  // What an item of the last rebuild stands for, or null when that is gone.
  SCLObject* GetItemObject(const SCLMenuItem& item) const;

  int32_t GetFixedItemCount() const { return fixed_item_count_; }
  const std::vector<PaletteGroup>& GetPaletteGroups() const { return groups_; }

 private:
  struct Shortcut {
    OSType id = 0;
    OSType command = 0;
    int16_t key = 0;
    int16_t modifiers = 0;
  };

  void RemoveDynamicItems();
  void RecordShortcut(const SCLMenuItem& item);
  void RestoreShortcut(SCLMenuItem& item);
  SCLMenuItem* AddSeparator(SCLMenu& menu);
  SCLMenuItem* AddObjectItem(SCLMenu& menu, const SCLWString& title, OSType command, OSType id,
                             SCLObject* object);
  SCLMenu& AddDynamicSubmenu(const SCLWString& title, OSType id);
  void AddPaletteItem(SCLMenu& menu, SCLDragPaletteView& palette, OSType id);
  void AddOtherWindows();
  bool IsRegistered(const SCLWindow* window) const;
  void HideShown(SCLWindow* window);

  std::vector<SCLWeakRef<SCLToolbarView>> toolbars_;
  std::vector<OSType> toolbar_ids_;
  std::vector<SCLWeakRef<SCLWindow>> windows_;
  std::vector<OSType> window_ids_;
  // A null palette that was given as null is a separator; one that has gone is left out.
  std::vector<SCLWeakRef<SCLDragPaletteView>> palettes_;
  std::vector<bool> palette_is_separator_;
  std::vector<int32_t> palette_values_;
  std::vector<OSType> palette_ids_;
  std::vector<SCLWeakRef<SCLWindow>> other_windows_;
  std::vector<std::unique_ptr<SCLMenuItem>> extra_items_;
  std::vector<PaletteGroup> groups_;

  // The submenus of the last rebuild, and what its items stand for (their user values count from
  // 1 in this list).
  std::vector<std::unique_ptr<SCLMenu>> submenus_;
  std::vector<SCLWeakRef<SCLObject>> item_objects_;
  int32_t fixed_item_count_ = 0;
  bool rebuilt_ = false;
  std::vector<Shortcut> shortcuts_;
  size_t next_shortcut_ = 0;
};

// Carries out the window menu's items.
class SCLWindowMenuHandler : public SCLMessageHandler {
 public:
  bool HandleCommand(SCLControlMsg& message) override;
};
