// A menu in the menu bar whose items follow their handler, a popup and a context menu.
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/streams/SCLReferences.h"

namespace {

constexpr OSType kCommandSay = FourCC("SAY!");
constexpr OSType kCommandSend = FourCC("SEND");
constexpr OSType kCommandSort = FourCC("SORT");

class MenusScene : public SCLMessageHandler {
  SCL_CLASS(MenusScene, SCLMessageHandler);

 public:
  // The names pair with the types by position, and Read hands over the members in that same order;
  // a change to one list has to be made in all three.
  static inline const SCLReferences<SCLControl, SCLControl, SCLMenu> kReferences{
      GetClassInfo(), {"status", "allow", "menu"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, status_, allow_, menu_);
  }

  void AfterReadAll() override {
    SCLMenuBar::GetMenuBar()->AddMenu(menu_);
    SCLMenuBar::GetMenuBar()->Draw();
  }

  bool HandleCommand(SCLControlMsg& message) override {
    switch (message.GetWhat()) {
      case kCommandSend:
        // A flagged message only asks, and the answer is the state of the box, so the item follows
        // it. An unflagged one falls through and is reported like any other choice.
        if (message.GetFlag()) return allow_->IsSelected();
        [[fallthrough]];
      case kCommandSay:
        // The flag is tested first, so a query returns true without touching the sender or the
        // status text.
        return message.GetFlag() || Say(SCLCast<SCLMenuItem>(message.GetSender())->GetText());
      case kCommandSort: {
        const auto* popup = SCLCast<SCLPopup>(message.GetSender());
        return Say(popup->GetItemText(popup->GetSelectedIndex()));
      }
      case kCommandContextMenuTarget:
        return true;
      case kCommandContextMenuForClick:
        FillContextMenu();
        return true;
      default:
        return false;
    }
  }

 private:
  // The added items send the same command as the menu's own, so Say reports them by their text
  // with no case of their own.
  void FillContextMenu() {
    for (const SCLWString text : {u"Rename", u"Duplicate", u"Show Versions"}) {
      SCLMenuItem* item = SCLContextMenuManager::GetInstance().AddItem(SCLNew<SCLMenuItem>(text));
      item->SetTarget(this);
      item->SetCommand(kCommandSay);
    }
  }

  bool Say(const SCLWString& choice) {
    status_->SetText(SCLFormat(u"You chose %s.", choice));
    return true;
  }

  SCLControl* status_ = nullptr;
  SCLControl* allow_ = nullptr;
  SCLMenu* menu_ = nullptr;
};

SCL_DEFINE_CLASS(MenusScene);

}  // namespace
