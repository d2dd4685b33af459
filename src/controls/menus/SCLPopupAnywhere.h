#pragma once

#include <cstdint>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLWString.h"

class SCLMenu;
class SCLMenuItem;

// A quick menu at any point of the screen. Instances without a menu of their own share one, which
// the deletion of any instance empties. That deletes the submenus of its items too.
class SCLPopupAnywhere : public SCLMessageHandler {
  SCL_CLASS(SCLPopupAnywhere, SCLMessageHandler);

 public:
  static constexpr int32_t kNoChoice = -1;

  virtual void InitWithMenu(SCLMenu* menu);
  void Finalize() override;

  // Borrowed.
  virtual void SetMenu(SCLMenu* menu);
  // In place of the library's standard font.
  virtual void SetUseSystemFont(bool use) { use_system_font_ = use; }

  virtual SCLMenuItem* AddItem(const SCLWString& title, SCLMessageHandler* target, OSType command,
                               bool enabled, bool auto_enable, int16_t mark);

  // Executes the chosen item, and answers its index in the menu or submenu that holds it.
  virtual int32_t PopUp(SCLPoint global);

 private:
  void ApplyFont(SCLMenu& menu) const;

  SCLWeakRef<SCLMenu> menu_;
  bool use_system_font_ = false;
};
