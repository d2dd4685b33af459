/*
 * Runs a contextual menu from click to closing, reusing one menu and one set of standard editing
 * items. FindTarget settles who takes the menu, BuildMenu fills it through messages to that
 * target, and ShowAt shows it, executes the choice, announces the closing and clears up. Handlers
 * are held by weak references across these messages, since answering one may destroy them.
 * PrepareMenu works apart from this path, for whoever wants a menu tidied.
 */
#include "controls/menus/SCLContextMenuManager.h"

#include <algorithm>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/helpers/MenuHelpers.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"
#include "platform/windows/Windows.h"

namespace {

constexpr OSType kCommandPlaceholder = FourCC("AAAA");  // For items that do nothing.
constexpr OSType kPreparedMenuID = FourCC("MENU");
constexpr int16_t kMenuFontKind = 0;

struct StandardItem {
  const char16_t* text;
  OSType command;
};

constexpr StandardItem kStandardItems[] = {
    {u"$$$/Duplicate=Duplicate", kCommandDuplicate},
    {u"$$$/Cut=Cut", kCommandCut},
    {u"$$$/Copy=Copy", kCommandCopy},
    {u"$$$/Paste=Paste", kCommandPaste},
    {u"$$$/Delete=Delete", kCommandClear},
    {u"$$$/Select All=Select All", kCommandSelectAll},
};

SCLWeakRef<SCLContextMenuManager>& TheInstance() {
  return platform::Global<SCLWeakRef<SCLContextMenuManager>, platform::kKeptWhileLoaded,
                          struct InstanceGlobal>();
}

// Null unless the point is in the content of a window that may be used now.
SCLWindow* FindUsableWindow(platform::Point global) {
  const platform::WindowHit hit = platform::FindWindow(global);
  if (hit.part != platform::kInContent) return nullptr;
  SCLWindow* window = SCLWindow::FindByWindowRef(hit.window);
  const SCLApplication* application = SCLApplication::Get();
  const bool is_modal = application && application->GetState() == SCLRunState::kModal;
  // Outside a modal state the window found is the answer; during one, only the modal window is.
  return is_modal && window != application->GetModalWindow() ? nullptr : window;
}

bool IsPlainSeparator(const SCLMenuItem* item) { return item && item->GetText() == u"-"; }

}  // namespace

SCL_DEFINE_CLASS(SCLContextMenuManager);

SCLContextMenuManager& SCLContextMenuManager::GetInstance() {
  // The global holds only a weak reference, so the object is released to it here and Dispose
  // deletes it. After that the reference is empty, and the next call makes a new manager.
  if (!TheInstance()) TheInstance() = SCLNew<SCLContextMenuManager>().release();
  return *TheInstance();
}

void SCLContextMenuManager::Dispose() { delete TheInstance().get(); }

bool SCLContextMenuManager::IsContextClick(const platform::EventRecord& event) {
  return platform::IsShowContextualMenuClick(event);
}

void SCLContextMenuManager::Init() {
  Inherited::Init();
  menu_ = SCLNew<SCLMenu>(u"None");
  for (const StandardItem& standard : kStandardItems) {
    auto item = SCLNew<SCLMenuItem>(LocalizeZString(SCLWString(standard.text)));
    item->SetTarget(this);
    item->SetCommand(standard.command);
    item->SetAutoEnabled(false);
    standard_items_.push_back(std::move(item));
  }
}

bool SCLContextMenuManager::HandleCommand(SCLControlMsg& message) {
  return message.GetWhat() == kCommandPlaceholder || Inherited::HandleCommand(message);
}

// ---- For the target ----

SCLMenuItem* SCLContextMenuManager::AddItem(std::unique_ptr<SCLMenuItem> item) {
  return menu_->AddItem(std::move(item));
}

SCLMenuItem* SCLContextMenuManager::AddBorrowedItem(SCLMenuItem& item) {
  return menu_->AddBorrowedItem(item);
}

void SCLContextMenuManager::SetSelectionData(platform::DescType type, const void* data,
                                             size_t size) {
  selection_ = platform::AECreateDesc(type, {static_cast<const std::byte*>(data), size});
}

// ---- Finding the target ----

SCLMessageHandler* SCLContextMenuManager::FindTarget() {
  SCLWindow* window = FindUsableWindow(SCLPointToQDPoint(click_location_));
  if (!window) return nullptr;
  // The whole chain is gathered before anyone is asked, so a view that goes away while answering
  // cannot break the climb through the parents. A click on a button in a pane asks button, pane,
  // root view, window, window handler and application, and stops at the first that accepts.
  std::vector<SCLWeakRef<SCLMessageHandler>> candidates;
  SCLView* root = window->GetRootView();
  for (SCLView* view = root ? FindTargetView(click_location_, *root) : nullptr; view;
       view = view->GetParent()) {
    candidates.emplace_back(view);
  }
  candidates.insert(candidates.end(), {window, window->GetHandler(), SCLApplication::Get()});
  for (const auto& candidate : candidates) {
    if (SendControlMessageNoFlag(this, candidate.get(), kCommandContextMenuTarget)) {
      return candidate.get();
    }
  }
  return nullptr;
}

SCLView* SCLContextMenuManager::FindTargetView(SCLPoint global, SCLView& view) {
  // Depth first: a view's own region is tested only when no subview took the point, and between
  // overlapping siblings the first in the list wins.
  for (SCLView* subview : view.GetSubviews()) {
    if (SCLView* found = FindTargetView(global, *subview)) return found;
  }
  const SCLWindow* window = view.GetWindow();
  if (!window) return nullptr;
  const platform::Point local = SCLPointToQDPoint(window->GlobalToLocal(global));
  return platform::PtInRgn(local, view.GetVisibleRegion()) ? &view : nullptr;
}

// ---- Showing ----

bool SCLContextMenuManager::HandleContextClick(SCLEventMessage& click) {
  click_location_ = QDPointToSCLPoint(click.GetEventRecord().where);
  SCLMessageHandler* target = FindTarget();
  return target && ShowForEvent(click, *target, /*by_program=*/false);
}

bool SCLContextMenuManager::ShowForEventWithTarget(SCLEventMessage& event,
                                                   SCLMessageHandler* target) {
  click_location_ = QDPointToSCLPoint(event.GetEventRecord().where);
  return target && ShowForEvent(event, *target, /*by_program=*/true);
}

bool SCLContextMenuManager::ShowAtPoint(SCLPoint global, SCLMessageHandler* target) {
  click_location_ = global;
  return target && ShowAt(SCLPointToQDPoint(global), *target, /*by_program=*/true);
}

bool SCLContextMenuManager::ShowForEvent(SCLEventMessage& event, SCLMessageHandler& target,
                                         bool by_program) {
  return ShowAt(event.GetEventRecord().where, target, by_program);
}

void SCLContextMenuManager::BuildMenu(SCLMessageHandler& target, bool by_program) {
  // The target may be deleted by a message that it answers, so after the first one it is reached
  // through the weak reference.
  const SCLWeakRef<SCLMessageHandler> alive(&target);
  menu_->RemoveAllItems();
  SendControlMessageNoFlag(
      this, &target, by_program ? kCommandContextMenuForRequest : kCommandContextMenuForClick);
  for (const std::unique_ptr<SCLMenuItem>& item : standard_items_) {
    // A standard item appears only if the target says that it can carry out the command. The items
    // belong to the manager and are lent to the menu, so emptying the menu leaves them for the
    // next time, when they get their target anew.
    if (!SendControlMessage(this, alive.get(), item->GetCommand())) continue;
    item->SetTarget(alive.get());
    menu_->AddBorrowedItem(*item);
  }
  if (alive) menu_->SetID(target.GetID());
  SendControlMessage(this, alive.get(), kCommandContextMenuComplete);
  SendControlMessage(this, SCLApplication::Get(), kCommandContextMenuComplete);
}

bool SCLContextMenuManager::ShowAt(platform::Point global, SCLMessageHandler& target,
                                   bool by_program) {
  const SCLWeakRef<SCLMessageHandler> alive(&target);
  // Cleared before building, because the target describes its selection while it adds its items.
  selection_.reset();
  BuildMenu(target, by_program);
  const platform::MenuChoice choice = platform::ContextualMenuSelect(menu_->GetMenuRef(), global);
  // The choice runs while its item is still in the menu, and before the closed messages go out.
  if (SCLMenuItem* item = SCLMenu::FindItem(choice)) item->Execute();
  SendControlMessageNoFlag(this, alive.get(), kCommandContextMenuClosed);
  SendControlMessageNoFlag(this, SCLApplication::Get(), kCommandContextMenuClosed);
  selection_.reset();
  menu_->RemoveAllItems();
  // What the targets built for this menu is done with.
  ResetMenuPools();
  // True tells that a target was served, even when nothing was chosen.
  return true;
}

bool SCLContextMenuManager::PrepareMenu(SCLMenu* menu) {
  if (!menu) menu = menu_.get();
  const bool is_small = menu->GetID() == kSmallFontMenuID;
  platform::SetMenuFont(menu->GetMenuRef(), SCLFont::GetStandardFontID(kMenuFontKind),
                        is_small ? SCLFont::GetStandardFontSize(kMenuFontKind) : int16_t{0});

  // Runs backwards, so a removal does not shift items still to be visited, and a separator is
  // judged by a neighbour already settled. Separator, Cut, separator, separator, Copy, separator
  // loses its last, then its third, and the test after the loop takes the first, leaving Cut,
  // separator, Copy.
  for (int32_t index = menu->CountItems() - 1; index >= 0; --index) {
    const SCLMenuItem* item = menu->GetItem(index);
    bool stays = true;
    if (SCLMenu* submenu = item->GetSubmenu()) {
      // The id hands the small font down: the submenu's own call reads it, and replaces it at its
      // end.
      if (is_small) submenu->SetID(kSmallFontMenuID);
      // The submenu is tidied in either case; with an event target it stays even when empty.
      stays = PrepareMenu(submenu) || submenu->GetEventTarget();
    } else if (IsPlainSeparator(item)) {
      const SCLMenuItem* next = menu->GetItem(index + 1);
      stays = next && !IsPlainSeparator(next);
    }
    if (!stays) menu->RemoveItemAt(index);
  }
  if (IsPlainSeparator(menu->GetItem(0))) menu->RemoveItemAt(0);

  if (is_small) menu->SetID(kPreparedMenuID);
  return menu->CountItems() > 0;
}
