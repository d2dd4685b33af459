// The application's Carbon events: activation, menu commands and services.

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/system/AEVTMessage.h"
#include "foundation/system/SCLCarbonEvent.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/Scrap.h"
#include "platform/windows/Windows.h"

namespace {

// What the system's own menu commands mean to us.
struct SystemCommand {
  // The id the system sends, which HandleSystemCommand searches for. `command` is what is sent on
  // in its place.
  OSType system_command = 0;
  OSType command = 0;
  // Such a command goes straight to a standalone application, and is otherwise the host's.
  bool is_for_application = false;
};

// Rows that leave out the third value go to the routed target, where the focus decides who cuts or
// pastes. Only Preferences and Quit are addressed to the application itself.
constexpr SystemCommand kSystemCommands[] = {
    {platform::kHICommandPreferences, kCommandPreferences, true},
    {platform::kHICommandQuit, kCommandQuit, true},
    {platform::kHICommandCut, kCommandCut},
    {platform::kHICommandCopy, kCommandCopy},
    {platform::kHICommandPaste, kCommandPaste},
    {platform::kHICommandClear, kCommandClear},
    {platform::kHICommandSelectAll, kCommandSelectAll},
};

bool SendToUserFocus(SCLCarbonEvent& event) {
  SCLWindow* window = SCLWindow::FindByWindowRef(platform::GetUserFocusWindow());
  // When the focus is not in one of our windows the event is declined at once, and the application
  // is not asked either.
  if (!window) return false;
  if (window->DispatchMessage(event)) return true;
  SCLApplication* application = SCLApplication::Get();
  // The application comes after the window, and only if the window has not marked the event as
  // handled.
  return !event.IsHandled() && application && application->HandleMessage(event);
}

// For an item without a command id, which is one of ours if it is anybody's.
bool HandleMenuItem(platform::EventKind kind, const platform::HICommand& command) {
  // An empty result means that the command is not for the font menu. A value is final, even when
  // it is false.
  if (const auto handled = SCLAppExtras::Get().handle_font_menu_command(kind, command)) {
    return *handled;
  }
  SCLMenu* menu = SCLMenu::FindMenuByMenuRef(command.menu);
  if (!menu) return false;
  // The system counts menu items from 1 and SCLMenu from 0, so the system's item 1 is index 0
  // here.
  const int32_t index = command.menu_item_index - 1;
  if (kind == platform::kEventCommandProcess) {
    menu->ExecuteItem(index);
    return true;
  }
  SCLMenuItem* item = menu->GetItem(index);
  // Here the system only asks for the item's state. The item updates itself, and the answer tells
  // whether it was found.
  if (item) item->UpdateEnabledState();
  return item != nullptr;
}

bool HandleSystemCommand(SCLApplication& application, platform::EventKind kind,
                         const platform::HICommand& command) {
  const auto row =
      std::ranges::find(kSystemCommands, command.command_id, &SystemCommand::system_command);
  if (row == std::end(kSystemCommands)) return false;
  // Inside a host, Preferences and Quit belong to the host, and false leaves them to it.
  if (row->is_for_application && !SCLApplication::IsStandalone()) return false;

  SCLMessageHandler* target = row->is_for_application ? &application : kRoutedTarget;
  if (kind == platform::kEventCommandProcess) {
    return SendControlMessageNoFlag(&application, target, row->command);
  }
  // This form of sending only asks whether the target could carry out the command, and the menu
  // item is enabled or disabled to match.
  if (SendControlMessage(&application, target, row->command)) {
    platform::EnableMenuItem(command.menu, command.menu_item_index);
  } else {
    platform::DisableMenuItem(command.menu, command.menu_item_index);
  }
  // True even for a disabled item, because the question about its state has been answered.
  return true;
}

// Empties `to`, and answers whether `from` had a text to put there.
bool CopyText(platform::ScrapRef from, platform::ScrapRef to) {
  // Read before `to` is cleared, so the text survives even if both are the same scrap. If there is
  // no text, `to` still ends up empty and keeps no older contents.
  const auto text = GetScrapFlavorData(from, platform::kScrapFlavorTypeText);
  ClearScrap(to);
  return text && PutScrapFlavor(to, platform::kScrapFlavorTypeText, *text) == platform::kNoErr;
}

void OfferText(SCLCarbonEvent& event, OSType list_name) {
  const auto types =
      event.GetWordParameter<std::vector<OSType>*>(list_name, platform::kParamTypeTypeList);
  // Adds to the list and does not replace it, so types that are already there remain. An event
  // without a list is left alone.
  if (types && *types) (*types)->push_back(platform::kScrapFlavorTypeText);
}

}  // namespace

// The handler refers to its receiver weakly. Once that object is deleted, events are reported as
// not handled and pass on to others.
platform::EventHandler SCLApplication::GetEventHandlerUPP(SCLObject* receiver) {
  return [alive = SCLWeakRef<SCLObject>(receiver)](platform::EventHandlerCallRef call,
                                                   platform::EventRef event) -> platform::OSStatus {
    SCLObject* object = alive.get();
    if (!object) return platform::kEventNotHandledErr;
    SCLCarbonEvent message(object, event, call);
    // kRoutedTarget stands for whoever has the focus, which is looked up anew for each event.
    // Other receivers get the message directly.
    const bool handled =
        object == kRoutedTarget ? SendToUserFocus(message) : object->HandleMessage(message);
    // A handled event returns the result kept in the message, so a handler can report an error of
    // its own.
    return handled ? message.GetResult() : platform::kEventNotHandledErr;
  };
}

void SCLApplication::InstallEventHandlers() {
  using namespace platform;
  // A second call does nothing while the handler is installed. RemoveEventHandlers clears the
  // member, after which installing works again.
  if (application_handler_ || !IsInCharge()) return;

  application_handler_ = InstallEventHandler(GetApplicationEventTarget(),
                                             {{kEventClassApplication, kEventAppActivated},
                                              {kEventClassApplication, kEventAppDeactivated}},
                                             GetEventHandlerUPP(this));
  // Inside a host, menu commands and services stay with the host, and only activation is watched.
  if (IsStandalone()) {
    AddEventTypesToHandler(application_handler_, {{kEventClassCommand, kEventCommandProcess},
                                                  {kEventClassCommand, kEventCommandUpdateStatus},
                                                  {kEventClassService, kEventServiceCopy},
                                                  {kEventClassService, kEventServicePaste},
                                                  {kEventClassService, kEventServiceGetTypes}});
  }
  // Keys and text input are installed for the routed target, so they follow the focus from window
  // to window without being installed again.
  focus_handler_ =
      InstallEventHandler(GetUserFocusEventTarget(),
                          {{kEventClassKeyboard, kEventRawKeyDown},
                           {kEventClassKeyboard, kEventRawKeyRepeat},
                           {kEventClassKeyboard, kEventRawKeyUp},
                           {kEventClassTextInput, kEventTextInputUpdateActiveInputArea},
                           {kEventClassTextInput, kEventTextInputUnicodeForKeyEvent}},
                          GetEventHandlerUPP(kRoutedTarget));
}

void SCLApplication::InstallAppleEventHandlers() {
  if (!IsInCharge()) return;
  for (const SCLAEVTClassEntry& entry : aevt_classes_) {
    if (!entry.install) continue;
    AEVTMessage::InstallEventHandler(entry.event_class, entry.event_id, this);
    // Recorded so that RemoveEventHandlers takes out just the handlers that were installed here,
    // and not the skipped entries of aevt_classes_.
    installed_aevt_classes_.push_back(entry);
  }
}

void SCLApplication::RemoveEventHandlers() {
  platform::RemoveEventHandler(std::exchange(application_handler_, nullptr));
  platform::RemoveEventHandler(std::exchange(focus_handler_, nullptr));
  // The list is emptied as it is taken over, so a second call finds nothing left to remove.
  for (const SCLAEVTClassEntry& entry : std::exchange(installed_aevt_classes_, {})) {
    AEVTMessage::RemoveEventHandler(entry.event_class, entry.event_id);
  }
}

// The answer is always false, so that the host sees the event too.
bool SCLApplication::HandleApplicationEvent(SCLCarbonEvent& event) {
  if (event.GetEventKind() == platform::kEventAppActivated) {
    // Set before Resume, so that code run from there already sees the new state.
    frontmost_ = true;
    Resume();
  } else if (event.GetEventKind() == platform::kEventAppDeactivated) {
    frontmost_ = false;
    Suspend();
  }
  return false;
}

void SCLApplication::Resume() {
  // The windows are resumed before OnResume is called.
  SCLWindow::SuspendResumeWindows(true);
  OnResume();
}

void SCLApplication::Suspend() { SCLWindow::SuspendResumeWindows(false); }

bool SCLApplication::HandleCommandEvent(SCLCarbonEvent& event) {
  const platform::EventKind kind = event.GetEventKind();
  const auto command = event.GetHICommandParameter(platform::kEventParamDirectObject);
  const uint32_t context = event.GetUInt32Parameter(platform::kEventParamMenuContext).value_or(0);
  // Only commands from the menu bar are taken. If the context is missing it counts as 0, so the
  // command is declined.
  if (!command || !(context & platform::kMenuContextMenuBar)) return false;
  if (kind != platform::kEventCommandProcess && kind != platform::kEventCommandUpdateStatus) {
    return false;
  }
  // Id 0 means that the item has no command id, so it is found by its menu and position. Other ids
  // are looked up in kSystemCommands.
  return command->command_id == 0 ? HandleMenuItem(kind, *command)
                                  : HandleSystemCommand(*this, kind, *command);
}

// A service reads and replaces the selection by way of the clipboard.
bool SCLApplication::HandleServiceEvent(SCLCarbonEvent& event) {
  // Without a scrap in the event this is null, and copying and pasting are declined. The question
  // about types does not need it.
  const platform::ScrapRef scrap =
      event
          .GetWordParameter<platform::ScrapRef>(platform::kEventParamScrapRef,
                                                platform::kParamTypeScrapRef)
          .value_or(nullptr);
  switch (event.GetEventKind()) {
    case platform::kEventServiceCopy:
      // The Copy command must run first, since it puts the selection on the clipboard, from where
      // the text goes to the service. If it is not handled, the service's scrap is left untouched.
      return scrap && SendControlMessageNoFlag(this, kRoutedTarget, kCommandCopy) &&
             CopyText(platform::GetCurrentScrap(), scrap);
    case platform::kEventServicePaste:
      // The other way round: the service's text must be on the clipboard before Paste reads it. If
      // there was no text, Paste is not sent and the selection stays.
      return scrap && CopyText(scrap, platform::GetCurrentScrap()) &&
             SendControlMessageNoFlag(this, kRoutedTarget, kCommandPaste);
    case platform::kEventServiceGetTypes:
      // Text is offered for copying only if Copy is possible at the moment. It is offered for
      // pasting without asking.
      if (SendControlMessage(this, kRoutedTarget, kCommandCopy)) {
        OfferText(event, platform::kEventParamServiceCopyTypes);
      }
      OfferText(event, platform::kEventParamServicePasteTypes);
      return true;
    default:
      return false;
  }
}
