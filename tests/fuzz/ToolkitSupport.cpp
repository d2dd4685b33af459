// The application that the toolkit's readers expect, kept for the process's life.
#include <cstdlib>

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibrary.h"
#include "app/windows/SCLWindow.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

SCLApplication& StartApplication() {
  static SCLApplication* const application = [] {
    if (!SCLInitWithApplication(SCLNew<SCLApplication>())) std::abort();
    return SCLApplication::Get();
  }();
  return *application;
}

std::unique_ptr<SCLWindow> NewShownWindow() {
  StartApplication();
  auto window = std::make_unique<SCLWindow>();
  if (!window->Create({40, 60, 420, 320}, SCLString("Fuzz"), false, kWindowKindStandard)) {
    std::abort();
  }
  window->Show();
  return window;
}

}  // namespace fuzz
