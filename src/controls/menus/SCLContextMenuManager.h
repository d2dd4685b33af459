#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "controls/menus/SCLMenu.h"
#include "platform/system/AEDescriptors.h"

class SCLView;

// To the target and then the application: the menu is complete (a query), and it has closed.
inline constexpr OSType kCommandContextMenuComplete = FourCC("cMMW");
inline constexpr OSType kCommandContextMenuClosed = FourCC("cMMZ");

// PrepareMenu gives a menu with this object id the small font.
inline constexpr OSType kSmallFontMenuID = FourCC("smfo");

// Shows contextual menus. It finds the innermost handler that answers kCommandContextMenuTarget,
// lets it add its items, appends the standard editing items that it can carry out, shows the menu
// and executes the choice.
class SCLContextMenuManager : public SCLMessageHandler {
  SCL_CLASS(SCLContextMenuManager, SCLMessageHandler);

 public:
  SCLContextMenuManager() = default;

  static SCLContextMenuManager& GetInstance();
  static void Dispose();
  static bool IsContextClick(const platform::EventRecord& event);
  static bool HandleClick(SCLEventMessage& click) {
    return GetInstance().HandleContextClick(click);
  }

  void Init() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // These answer false when there is no target. The last two are for a program's own request.
  virtual bool HandleContextClick(SCLEventMessage& click);
  virtual bool ShowForEventWithTarget(SCLEventMessage& event, SCLMessageHandler* target);
  virtual bool ShowAtPoint(SCLPoint global, SCLMessageHandler* target);

  // For the target, while it is asked for its items. The menu is emptied when it has closed.
  SCLMenuItem* AddItem(std::unique_ptr<SCLMenuItem> item);
  SCLMenuItem* AddBorrowedItem(SCLMenuItem& item);
  SCLMenu& GetMenu() const { return *menu_; }
  SCLPoint GetClickLocation() const { return click_location_; }

  // Describes what is selected, until the menu has closed.
  void SetSelectionData(platform::DescType type, const void* data, size_t size);
  const std::optional<platform::AEDesc>& GetSelectionData() const { return selection_; }

  // Sets the font, and removes needless separators and empty submenus. Null stands for the
  // manager's menu. Answers whether items are left.
  virtual bool PrepareMenu(SCLMenu* menu);

  // The handler that takes a menu at the click location, or null.
  virtual SCLMessageHandler* FindTarget();
  // The innermost view at a global point, or null.
  virtual SCLView* FindTargetView(SCLPoint global, SCLView& view);
  virtual void BuildMenu(SCLMessageHandler& target, bool by_program);
  virtual bool ShowForEvent(SCLEventMessage& event, SCLMessageHandler& target, bool by_program);
  virtual bool ShowAt(platform::Point global, SCLMessageHandler& target, bool by_program);

 private:
  std::vector<std::unique_ptr<SCLMenuItem>> standard_items_;
  std::unique_ptr<SCLMenu> menu_;
  std::optional<platform::AEDesc> selection_;
  SCLPoint click_location_;
};
