#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Types.h"

class SCLLocStrings;
class SCLMessage;
class SCLMessageHandler;
class SCLObject;
class SCLUserMessage;

// Everything that the foundation asks of the application, which lies above it. The application
// installs a subclass for as long as it lives. This class itself gives the harmless answers that
// hold while there is none.
class SCLAppServices {
 public:
  virtual ~SCLAppServices() = default;

  static SCLAppServices& Get();
  // `services` is borrowed. Null brings the harmless answers back.
  static void Install(SCLAppServices* services);

  virtual SCLMessageHandler* GetApplication() { return nullptr; }
  // Empty without an application.
  virtual std::string GetApplicationName() { return {}; }
  // The creator of the files that the application makes.
  virtual OSType GetApplicationCreator() { return FourCC("????"); }
  // True only in an application that edits resource descriptions.
  virtual bool KeepsAllModules() { return false; }

  // Offers the message to the modal or active windows, then to the application.
  virtual bool RouteMessage(SCLMessage&) { return false; }
  // Queues the message for the event loop to deliver. The target may be kRoutedTarget.
  virtual void PostMessage(std::unique_ptr<SCLMessage> message, SCLObject* target);

  // The name of the message class that carries such Apple events.
  virtual std::string GetAEVTMessageClass(OSType /*event_class*/, OSType /*event_id*/) {
    return "AEVTMessage";
  }

  // Has the current undo manager perform and keep the action. Without one it answers false and
  // leaves `action` as it is.
  virtual bool PerformUserMessage(std::unique_ptr<SCLUserMessage>& /*action*/,
                                  SCLMessageHandler* /*receiver*/) {
    return false;
  }

  // Hides the palettes and toolbars, or shows them again. False when there is no window menu.
  virtual bool TogglePalettes() { return false; }
  virtual void RedrawAllWindows() {}

  // The application's own string tables, and those in use, which a module may have replaced.
  virtual SCLLocStrings* GetAppLocStrings() { return nullptr; }
  virtual SCLLocStrings* GetCurrentLocStrings() { return nullptr; }
  virtual void SetCurrentLocStrings(SCLLocStrings*) {}

  // Alerts with an OK button; they return when dismissed. 8-bit texts are in the application's
  // encoding.
  virtual void SimpleAlert(std::string_view /*text*/) {}
  virtual void StopMessage(std::string_view /*text*/) {}
  virtual void NoteAlert(std::u16string_view /*title*/, std::u16string_view /*text*/) {}
};
