// The application as the foundation sees it.

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLLibraryState.h"
#include "app/documents/SCLUndoManager.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLAppServices.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Global.h"

namespace {

// Installed only while there is an application.
class ApplicationServices final : public SCLAppServices {
 public:
  SCLMessageHandler* GetApplication() override { return &App(); }
  std::string GetApplicationName() override { return App().GetApplicationName().ToUTF8(); }
  OSType GetApplicationCreator() override { return App().GetCreator(); }
  bool KeepsAllModules() override { return App().KeepsAllModules(); }

  bool RouteMessage(SCLMessage& message) override { return App().RouteMessage(message); }

  void PostMessage(std::unique_ptr<SCLMessage> message, SCLObject* target) override {
    App().PostMessage(std::move(message), target);
  }

  std::string GetAEVTMessageClass(OSType event_class, OSType event_id) override {
    return App().GetAEVTMessageClass(event_class, event_id);
  }

  bool PerformUserMessage(std::unique_ptr<SCLUserMessage>& action,
                          SCLMessageHandler* receiver) override {
    SCLUndoManager* manager = SCLUndoManager::GetCurrent();
    if (manager) manager->Do(std::move(action), receiver);
    return manager != nullptr;
  }

  bool TogglePalettes() override { return SCLAppExtras::Get().toggle_palettes(); }

  void RedrawAllWindows() override {
    for (SCLWindow* window : SCLWindow::GetWindowList()) {
      if (SCLView* root = window->GetRootView()) root->Redraw();
    }
  }

  SCLLocStrings* GetAppLocStrings() override { return App().GetAppLocStrings(); }
  SCLLocStrings* GetCurrentLocStrings() override { return App().GetCurrentLocStrings(); }
  void SetCurrentLocStrings(SCLLocStrings* tables) override { App().SetCurrentLocStrings(tables); }

  void SimpleAlert(std::string_view text) override {
    SCLAlertWindow::SimpleAlert(std::string(text).c_str());
  }
  void StopMessage(std::string_view text) override { SCLAlertWindow::StopMessage(text); }

  void NoteAlert(std::u16string_view title, std::u16string_view text) override {
    SCLAlertWindow::NoteAlert(title, text);
  }

 private:
  static SCLApplication& App() { return *SCLApplication::Get(); }
};

}  // namespace

SCLAppServices& SCLGetApplicationServices() {
  // A host may end without shutting the library down.
  return platform::Global<ApplicationServices, platform::kKeptForEver>();
}
