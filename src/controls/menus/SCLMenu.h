#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "controls/menus/SCLMenuItem.h"
#include "foundation/containers/SCLList.h"
#include "platform/widgets/Menus.h"

// What a menu tells its event target.
inline constexpr OSType kCommandMenuPopulate = FourCC("MPOP");
inline constexpr OSType kCommandMenuOpening = FourCC("MOPN");
inline constexpr OSType kCommandMenuClosed = FourCC("MCLS");
inline constexpr OSType kCommandMenuEndTracking = FourCC("MEND");

enum class SCLMenuKind : int32_t {
  kOrdinary = 0,
  kApplication = 1,
  kWindow = 2,
  kFont = 3,
  kWebColor = 4,
};

// A list of items, kept in step with a menu of the toolbox. Indexes count from 0. It can stand in
// the menu bar, hang from another menu's item or pop up:
//
//   auto menu = SCLNew<SCLMenu>(u"View");
//   SCLMenuItem* item = menu->AddItem(SCLNew<SCLMenuItem>(u"Refresh"));
//   item->SetTarget(this);
//   item->SetCommand(kCommandRefresh);
//   menu->PopUp(where.x, where.y, /*execute=*/true);
class SCLMenu : public SCLObject {
  SCL_CLASS(SCLMenu, SCLObject);

 public:
  // Shared by all menus that have no id of their own.
  static constexpr platform::MenuID kUnregisteredID = 255;
  // Positions for InsertInMenuBar.
  static constexpr int16_t kAtEndOfBar = -1;
  static constexpr int16_t kAsSubmenu = -2;
  // For AppendResourceItems.
  static constexpr int32_t kFontNames = 1;

  // Menus that are initialised or read while one of these lives take no id of their own.
  class UnregisteredScope {
   public:
    UnregisteredScope();
    ~UnregisteredScope();
    UnregisteredScope(const UnregisteredScope&) = delete;
    UnregisteredScope& operator=(const UnregisteredScope&) = delete;
  };

  SCLMenu() = default;

  using SCLObject::Init;
  void Init(const SCLWString& title) { InitWithTitle(title); }
  virtual void InitWithTitle(const SCLWString& title);
  void Finalize() override;

  // ---- All menus ----

  static platform::MenuID AllocateMenuID();
  static const SCLListOf<SCLMenu>& GetMenuList();
  // Prefer the reference: many menus share kUnregisteredID.
  static SCLMenu* FindMenuByID(platform::MenuID id);
  static SCLMenu* FindMenuByMenuRef(platform::MenuRef ref);

  // The shared menus, made on first use. The last three are null in a program that lacks their
  // class: SCLWindowMenu, SCLFontMenu or SCLWebColorMenu.
  static SCLMenu* GetAppleMenu();
  static SCLMenu* GetWindowMenu();
  static SCLMenu* GetFontMenu();
  static SCLMenu* GetWebColorMenu();
  static bool HasWindowMenu();
  static bool HasFontMenu();
  static void UpdateWindowMenu();
  // Deletes those that were made on first use.
  static void DisposeSharedMenus();

  // ---- Properties ----

  platform::MenuRef GetMenuRef() const { return menu_ref_.get(); }
  platform::MenuID GetMenuID() const { return menu_id_; }
  // The application menu goes by the program's name.
  virtual SCLWString GetDisplayTitle() const;
  void SetKind(SCLMenuKind kind) { kind_ = kind; }
  SCLMenuKind GetKind() const { return kind_; }
  // The application puts the menus of its description that have this flag into the menu bar.
  void SetOptionFlag(bool flag) { option_flag_ = flag; }
  bool GetOptionFlag() const { return option_flag_; }
  void SetUserValue(intptr_t value) { user_value_ = value; }
  intptr_t GetUserValue() const { return user_value_; }

  // Gets the kCommandMenu commands. It is borrowed, and may be null or kRoutedTarget.
  void SetEventTarget(SCLMessageHandler* target) { event_target_ = target; }
  SCLMessageHandler* GetEventTarget() const { return event_target_.get(); }

  // Has the items draw their custom icons.
  virtual void SetCustomIconsEnabled(bool enabled);
  bool GetCustomIconsEnabled() const { return draw_handler_ != nullptr; }

  // ---- Items ----

  const SCLListOf<SCLMenuItem>& GetItems() const { return items_; }
  int32_t CountItems() const { return items_.GetCount(); }
  int32_t GetItemCount() const { return CountItems(); }
  // Null when there is none.
  SCLMenuItem* GetItem(int32_t index) const { return items_.GetItem(index); }
  SCLMenuItem* GetItemAt(int32_t index) const { return GetItem(index); }
  SCLMenuItem* FindItemByID(OSType id) const;
  // kSCLNotFound when it is not there.
  int32_t IndexOfItem(const SCLMenuItem* item) const;

  // These answer the item. A position out of range is the nearest end.
  SCLMenuItem* AddItem(std::unique_ptr<SCLMenuItem> item);
  SCLMenuItem* AppendItem(std::unique_ptr<SCLMenuItem> item) { return AddItem(std::move(item)); }
  SCLMenuItem* InsertItemAt(std::unique_ptr<SCLMenuItem> item, int32_t position);
  SCLMenuItem* InsertItemAfter(std::unique_ptr<SCLMenuItem> item, int32_t index);
  // Appends an item that stays its owner's, such as one from a pool. It leaves its old menu; if
  // that owned it, this one now does.
  SCLMenuItem* AddBorrowedItem(SCLMenuItem& item);
  // Makes an item for a submenu, which is borrowed.
  SCLMenuItem* InsertSubmenu(SCLMenu& submenu, int32_t position);
  // The names are items of the toolbox's menu only.
  void AppendResourceItems(int32_t what);

  // These hand the item back. The answer is null for a borrowed item, and when there is none.
  std::unique_ptr<SCLMenuItem> RemoveItem(SCLMenuItem* item);
  std::unique_ptr<SCLMenuItem> RemoveItemAt(int32_t index);
  // Deletes the items that are not borrowed.
  void RemoveAllItems();

  // Has the items, those of submenus too, ask their targets whether they are enabled.
  virtual void UpdateItemStates();
  // Answers whether the item's command was handled.
  virtual bool ExecuteItem(int32_t index);

  // ---- Showing ----

  // Puts the menu into the toolbox's menu list, with its submenus. Any position but kAtEndOfBar and
  // kAsSubmenu means before the menu whose id is one more. See SCLMenuBar for the usual way.
  virtual void InsertInMenuBar(int16_t position);
  virtual void RemoveFromMenuBar();

  // Pops up at a global point. Answers the chosen item, which may be a submenu's; null when there
  // is none, or when executing it has deleted it.
  virtual SCLMenuItem* PopUp(float h, float v, bool execute);
  // The item that a choice of the toolbox stands for, or null.
  static SCLMenuItem* FindItem(platform::MenuChoice choice);

  // For a shared menu that answers for its submenus too, as the font menu does: the menu bar hands
  // it the choices in the menus that it owns. The item counts from 1.
  virtual bool OwnsMenuID(platform::MenuID /*id*/) const { return false; }
  virtual bool HandleChoice(platform::MenuID /*id*/, int32_t /*item*/) { return false; }
  // For a menu whose items follow the state of the program, as the window menu's do.
  virtual void Rebuild() {}

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

 protected:
  // Makes this the shared menu of its kind, unless there is one.
  void BecomeSharedMenu();
  virtual void InstallEventHandler();

 private:
  void CreateMenuRef();
  void DisposeMenuRef();
  SCLMenuItem* Attach(SCLMenuItem& item, int32_t position, bool borrowed);
  void InsertPendingItems();
  void RenumberFrom(int32_t index);
  void VisitSubmenus(const std::function<void(SCLMenu&)>& visit);
  void MenuEventHandler(platform::EventRef event);
  void DrawItemContentHandler(platform::EventRef event);

  platform::OwnedMenu menu_ref_;
  platform::MenuID menu_id_ = kUnregisteredID;
  SCLWString title_;
  SCLMenuKind kind_ = SCLMenuKind::kOrdinary;
  bool first_option_ = true;  // Only stored.
  bool option_flag_ = true;

  SCLListOf<SCLMenuItem> items_;
  int64_t first_place_ = 0;         // The place of item 0.
  bool has_pending_items_ = false;  // They have been read, and are not inserted yet.
  bool is_being_visited_ = false;   // Ends a circle of submenus.

  SCLWeakRef<SCLMessageHandler> event_target_;
  intptr_t user_value_ = 0;
  platform::EventHandlerRef event_handler_ = nullptr;
  platform::EventHandlerRef draw_handler_ = nullptr;
};
