// How a menu answers the toolbox's events: it tells its event target, and draws custom icons.
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "controls/menus/SCLMenu.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLPicture.h"
#include "platform/widgets/MenuEvents.h"

namespace {

// Ties one kind of toolbox event to the command a menu sends for it.
struct MenuEventCommand {
  platform::EventKind kind;
  OSType command;
};

// InstallEventHandler registers for the kinds in this table and MenuEventHandler looks the
// arriving kind up in it, so one more row is enough to forward another event.
constexpr MenuEventCommand kMenuEventCommands[] = {
    {platform::kEventMenuPopulate, kCommandMenuPopulate},
    {platform::kEventMenuEndTracking, kCommandMenuEndTracking},
    {platform::kEventMenuOpening, kCommandMenuOpening},
    {platform::kEventMenuClosed, kCommandMenuClosed},
};

bool IsQuitting() {
  const SCLApplication* application = SCLApplication::Get();
  return application && application->GetState() == SCLRunState::kQuitRequested;
}

// An event without the context parameter counts as 0, and so not as a search.
bool IsCommandSearch(platform::EventRef event) {
  const auto context = platform::GetEventParameter<uint32_t>(
      event, platform::kEventParamMenuContext, platform::kParamTypeUInt32);
  return context.value_or(0) & platform::kMenuContextCommandIDSearch;
}

// Draws in the pixels of the current port for a scope.
class PixelDrawScope {
 public:
  PixelDrawScope() { SCLDraw::SetCurrent(draw_.get()); }
  ~PixelDrawScope() { SCLDraw::SetCurrent(previous_.get()); }
  PixelDrawScope(const PixelDrawScope&) = delete;
  PixelDrawScope& operator=(const PixelDrawScope&) = delete;

 private:
  // Declared before draw_ so that it is initialised first and holds the port that was current
  // before the switch. The destructor puts that port back while draw_ still exists, as members go
  // after the destructor's body.
  SCLWeakRef<SCLDraw> previous_ = SCLDraw::GetCurrent();
  std::unique_ptr<SCLDraw> draw_ = SCLNew<SCLDraw>();
};

}  // namespace

void SCLMenu::InstallEventHandler() {
  // DisposeMenuRef clears the field, so a menu that gets a new toolbox menu can install its
  // handler again.
  if (event_handler_) return;
  std::vector<platform::EventTypeSpec> types;
  for (const MenuEventCommand& row : kMenuEventCommands) {
    types.push_back({platform::kEventClassMenu, row.kind});
  }
  event_handler_ = platform::InstallEventHandler(
      platform::GetMenuEventTarget(GetMenuRef()), std::move(types),
      [this](platform::EventHandlerCallRef, platform::EventRef event) -> platform::OSStatus {
        MenuEventHandler(event);
        return platform::kNoErr;
      });
}

void SCLMenu::MenuEventHandler(platform::EventRef event) {
  if (IsQuitting() || IsCommandSearch(event)) return;
  // The result needs no test for the end of the table, since the handler is registered for the
  // table's kinds alone.
  const auto* row =
      std::ranges::find(kMenuEventCommands, platform::GetEventKind(event), &MenuEventCommand::kind);
  SendControlMessageNoFlag(this, GetEventTarget(), row->command);
}

void SCLMenu::SetCustomIconsEnabled(bool enabled) {
  if (enabled == GetCustomIconsEnabled()) return;
  if (enabled) {
    draw_handler_ = platform::InstallEventHandler(
        platform::GetMenuEventTarget(GetMenuRef()),
        {{platform::kEventClassMenu, platform::kEventMenuDrawItemContent}},
        [this](platform::EventHandlerCallRef call, platform::EventRef event) -> platform::OSStatus {
          // The rest of the chain draws the item first, so the custom icon lands on top of it.
          platform::CallNextEventHandler(call, event);
          DrawItemContentHandler(event);
          return platform::kNoErr;
        });
  } else {
    platform::RemoveEventHandler(std::exchange(draw_handler_, nullptr));
  }
  for (SCLMenuItem* item : items_) item->SyncToMenuManager();
}

void SCLMenu::DrawItemContentHandler(platform::EventRef event) {
  const auto number = platform::GetEventParameter<int32_t>(
      event, platform::kEventParamMenuItemIndex, platform::kParamTypeSInt32);
  const auto bounds = platform::GetEventParameter<platform::Rect>(
      event, platform::kEventParamMenuItemBounds, platform::kParamTypeRect);
  // The toolbox counts items from 1 and the menu from 0. A missing index becomes -1.
  SCLMenuItem* item = GetItem(number.value_or(0) - 1);
  if (!item || !bounds || !item->GetCustomIcon()) return;

  const SCLSize size = item->GetCustomIcon()->GetSize();
  const SCLRect content = QDRectToSCLRect(*bounds);
  const PixelDrawScope scope;
  // Centres the picture on the icon column and in the row: a picture 16 high in a row 20 high
  // starts 2 below the row's top.
  item->DrawCustomIcon(*this,
                       {content.x + platform::kMenuItemIconCenter - size.width / 2,
                        content.y + (content.height - size.height) / 2, size.width, size.height});
}
