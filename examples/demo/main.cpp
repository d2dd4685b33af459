// A small host. It starts TessaryUI on the stand-in core, shows one window and prints the answer.
#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "alerts.h"

namespace {

// Runs `show` between the framework's initialisation and its termination.
int RunWithFramework(const std::string& locale, const std::function<void(void* session)>& show) {
  if (!ToolboxOpenDisplay()) {
    std::cerr << "tessary-demo: cannot open a display\n";
    return EXIT_FAILURE;
  }

  const std::unique_ptr<void, void (*)(void*)> session(StandInNewSession(kClientName),
                                                       StandInRelease);
  const auto program_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  StandInSetDictionaryFolder(session.get(), (program_folder / DEMO_DICTIONARIES).c_str());
  if (!locale.empty()) StandInSetLocale(session.get(), locale.c_str());

  const bool initialised = TYUI_Initialize(StandInLookUp, nullptr, session.get());
  if (initialised) {
    show(session.get());
  } else {
    std::cerr << "tessary-demo: cannot initialise TessaryUI\n";
  }
  TYUI_Terminate();
  return initialised ? EXIT_SUCCESS : EXIT_FAILURE;
}

void LogIn(void* session) {
  const bool logged_in = StandInLogIn(session, nullptr, "Design Studio", "ann", "secret");
  std::cout << (logged_in ? "logged in" : "cancelled") << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Shows TessaryUI's windows, and prints what the user answers.", "tessary-demo");
  app.require_subcommand(1)->fallthrough();
  std::string locale;
  app.add_option("--locale", locale, "The language of the texts, such as de_de");

  CLI::App* alert = app.add_subcommand("alert", "Show a versioning alert")->require_option(1);
  std::string name;
  alert->add_option("NAME", name, "Such as InUseAlert")
      ->check(CLI::IsMember(GetAlertNames()).description(""));
  bool list = false;
  alert->add_flag("--list", list, "Print the names of the alerts");
  const CLI::App* login = app.add_subcommand("login", "Log in, as ann with the password secret");
  app.add_subcommand("errors", "List the text of every error");
  CLI11_PARSE(app, argc, argv);

  if (list) {
    for (const std::string& known : GetAlertNames()) std::cout << known << '\n';
    return EXIT_SUCCESS;
  }
  return RunWithFramework(locale, [&](void* session) {
    if (*alert) return ShowAlert(name);
    if (*login) return LogIn(session);
    ShowErrorList();
  });
}
