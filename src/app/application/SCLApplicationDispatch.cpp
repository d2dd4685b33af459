// Where messages and event records go.

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/system/AppleEvents.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Windows.h"

namespace {

// Control-Tab goes to the next window, and a Command key to its menu item.
bool HandleShortcut(const platform::EventRecord& key) {
  // If no next window was activated, the key is not used up and can still be a menu shortcut when
  // Command is held too.
  if ((key.modifiers & platform::kControlKey) && key.CharCode() == platform::kTabCharCode &&
      SCLAppExtras::Get().activate_next_window()) {
    return true;
  }
  if (!(key.modifiers & platform::kCmdKey)) return false;
  const platform::MenuChoice choice = MenuEvent(key);
  if (!choice) return false;
  SCLMenuBar::GetMenuBar()->HandleMenuSelection(choice);
  // MenuEvent leaves the title of the chosen menu highlighted, and this takes the highlight away.
  platform::HiliteMenu(0);
  return true;
}

bool Offer(SCLMessage& message, SCLWindow* window) {
  return window && window->DispatchMessage(message);
}

}  // namespace

// Offers the message to the modal window alone if there is one, and otherwise to the active
// floating window and then the active window. The application comes last in both cases.
bool SCLApplication::RouteMessage(SCLMessage& message) {
  if (modal_window_) {
    if (Offer(message, modal_window_.get())) return true;
  } else {
    if (Offer(message, SCLWindow::GetActiveFloatingWindow())) return true;
    // A window can answer false and still have marked the message as handled. It must then go no
    // further, neither to the active window nor to the application.
    if (message.IsHandled()) return false;
    if (Offer(message, SCLWindow::GetActiveWindow())) return true;
  }
  return !message.IsHandled() && HandleMessage(message);
}

// ---- Posted messages ----

void SCLApplication::PostMessage(std::unique_ptr<SCLMessage> message, SCLObject* target) {
  // The queue takes ownership of the message. Null messages are kept out, which lets
  // DispatchPostedMessages and RemovePostedMessages dereference them without a check.
  if (message) posted_messages_.push_back({std::move(message), target});
}

// Runs until the queue is empty, so messages that handlers post meanwhile are delivered in the
// same call, in order of posting.
void SCLApplication::DispatchPostedMessages() {
  while (!posted_messages_.empty()) {
    // Taken off the queue before it is handled. The handler may then post or remove messages
    // without the one it is working on being deleted.
    const PostedMessage next = std::move(posted_messages_.front());
    posted_messages_.pop_front();
    // A message whose target has gone is dropped.
    if (next.target) next.target->HandleMessage(*next.message);
  }
}

bool SCLApplication::RemovePostedMessages(const SCLObject* handler) {
  // The messages are deleted afterwards, since that may come back here.
  std::vector<std::unique_ptr<SCLMessage>> removed;
  for (PostedMessage& posted : posted_messages_) {
    // A target that is being deleted reads as null already.
    if (!posted.target || posted.target.get() == handler ||
        posted.message->GetSender() == handler) {
      // Moving the message out leaves a null in the queue, which marks the entry for erase_if
      // below. `removed` keeps the messages alive until the queue is consistent again.
      removed.push_back(std::move(posted.message));
    }
  }
  std::erase_if(posted_messages_, [](const PostedMessage& posted) { return !posted.message; });
  // Also true if the only messages removed were for targets that had already gone.
  return !removed.empty();
}

// ---- Event filters ----

void SCLApplication::AddEventFilter(SCLMessageHandler* filter) {
  // Removing it first keeps a filter from being listed twice. Adding one again moves it to the
  // end, so it is asked last.
  RemoveEventFilter(filter);
  event_filters_.emplace_back(filter);
}

void SCLApplication::RemoveEventFilter(SCLMessageHandler* filter) {
  // Entries whose filter no longer exists are cleared out along the way.
  std::erase_if(event_filters_, [&](const auto& each) { return !each || each.get() == filter; });
}

bool SCLApplication::OfferToEventFilters(SCLMessage& message) {
  const auto is_installed = [this](SCLMessageHandler* filter) {
    return std::ranges::count(event_filters_, filter, &SCLWeakRef<SCLMessageHandler>::get) > 0;
  };
  // A filter may remove any filter, itself too.
  const auto filters = event_filters_;
  // Goes through the copy in order and stops at the first filter that answers true. The live list
  // is checked before each call, so a filter removed by an earlier one is skipped, while one added
  // meanwhile has to wait for the next message.
  return std::ranges::any_of(filters, [&](const auto& filter) {
    return filter && is_installed(filter.get()) && filter->HandleMessage(message);
  });
}

// ---- Event records ----

void SCLApplication::DispatchEvent(const platform::EventRecord& event) {
  switch (event.what) {
    case platform::kMouseDown:
      return DoMouseDown(event);
    case platform::kUpdateEvent:
      return DoUpdateEvent(event);
    case platform::kOSEvent:
      return DoOSEvent(event);
    case platform::kHighLevelEvent:
      platform::AEProcessAppleEvent();
      return;
    default:
      return DoOtherEvent(event);
  }
}

void SCLApplication::DoMouseDown(const platform::EventRecord& event) {
  const platform::WindowHit hit = FindWindow(event.where);
  // Tested before the modal window, so the menu bar still takes clicks while one is open.
  if (hit.part == platform::kInMenuBar) {
    DoMenuCommand(MenuSelect(event.where), event);
    platform::HiliteMenu(0);
    return;
  }
  SCLWindow* window = SCLWindow::FindByWindowRef(hit.window);
  // With a modal window open, a click that hits another window, or none of ours, only beeps.
  if (modal_window_ && modal_window_.get() != window) {
    platform::SysBeep();
  } else if (window) {
    window->HandleMouseDown(event, hit.part);
  }
}

void SCLApplication::DoMenuCommand(platform::MenuChoice choice, const platform::EventRecord&) {
  if (choice) GetMenuBar()->HandleMenuSelection(choice);
}

void SCLApplication::DoUpdateEvent(const platform::EventRecord& event) {
  SCLDraw::UpdateThemeColors();
  SCLEventMessage message(this, event);
  // Goes straight to the window named in the event and not through RouteMessage, so windows behind
  // a modal one are redrawn too.
  if (SCLWindow* window = SCLWindow::FindByWindowRef(event.MessageWindow())) {
    window->HandleEventMessage(message);
  }
}

void SCLApplication::DoOtherEvent(const platform::EventRecord& event) {
  const bool is_key = event.what == platform::kKeyDown || event.what == platform::kAutoKey;
  // Key downs and repeats are tried as shortcuts first, and one that is used up there does not
  // reach a window. A key up goes straight on to routing.
  if (is_key && HandleShortcut(event)) return;
  SCLEventMessage message(this, event);
  RouteMessage(message);
}
