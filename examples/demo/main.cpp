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
#include <string_view>

#include "alerts.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;

const fs::path& ProgramFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

// Runs `show` between the framework's initialisation and its termination, and answers what it
// answers, or `failure` when the framework cannot start.
int RunWithFramework(const std::string& locale, int failure,
                     const std::function<int(void* session)>& show) {
  if (!ToolboxOpenDisplay()) {
    std::cerr << "tessary-demo: cannot open a display\n";
    return failure;
  }

  const std::unique_ptr<void, void (*)(void*)> session(StandInNewSession(kClientName),
                                                       StandInRelease);
  StandInSetDictionaryFolder(session.get(), (ProgramFolder() / DEMO_DICTIONARIES).c_str());
  if (!locale.empty()) StandInSetLocale(session.get(), locale.c_str());

  int status = failure;
  if (TYUI_Initialize(StandInLookUp, nullptr, session.get())) {
    status = show(session.get());
  } else {
    std::cerr << "tessary-demo: cannot initialise TessaryUI\n";
  }
  TYUI_Terminate();
  return status;
}

int LogIn(void* session) {
  const bool logged_in = StandInLogIn(session, nullptr, "Design Studio", "ann", "secret");
  std::cout << (logged_in ? "logged in" : "cancelled") << '\n';
  return EXIT_SUCCESS;
}

// Opens the file with the demo's own dialog items for the length of the file dialog.
int ShowWithItems(FileDialogKind kind, const FileDialogOptions& options) {
  if (!options.custom) return ShowFileDialog(kind, options);
  const std::string path = ProgramFolder() / DEMO_ITEMS;
  const int32_t items = ToolboxOpenResourceFile(path.c_str());
  if (items == -1) {
    std::cerr << "tessary-demo: cannot read " << path << '\n';
    return kError;
  }
  const int status = ShowFileDialog(kind, options);
  ToolboxCloseResourceFile(items);
  return status;
}

CLI::App* AddFileDialog(CLI::App& app, const char* name, const char* description,
                        FileDialogOptions& options) {
  CLI::App* command = app.add_subcommand(name, description);
  command->footer(
      "It prints the chosen paths, one a line, and exits with 0, with 1 when the user cancels, and "
      "with 2 on an error.");
  // A file is saved under one name.
  if (std::string_view(name) != "save") {
    command->add_flag("--multiple", options.multiple, "Let the user choose several");
  }
  command->add_flag("--system-only", options.system_only, "Never offer TessaryUI's own dialog");
  command->add_option("--at", options.at, "The folder to start in")
      ->type_name("FOLDER")
      ->check(CLI::ExistingDirectory.description(""));
  command->add_flag("--custom", options.custom,
                    "Add a check box, and a type menu for files; print what they show at the end");
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Shows TessaryUI's windows, and prints what the user answers.", "tessary-demo");
  app.require_subcommand(0, 1)->fallthrough();
  std::string locale;
  app.add_option("--locale", locale, "The language of the texts, such as de_de");

  CLI::App* alert = app.add_subcommand("alert", "Show a versioning alert")->require_option(1);
  std::string name;
  alert->add_option("NAME", name, "Such as InUseAlert")
      ->check(CLI::IsMember(GetAlertNames()).description(""));
  bool list = false;
  alert->add_flag("--list", list, "Print the names of the alerts");
  const CLI::App* login = app.add_subcommand("login", "Log in, as ann with the password secret");
  const CLI::App* errors = app.add_subcommand("errors", "List the text of every error");
  FileDialogOptions options;
  AddFileDialog(app, "open", "Open files", options);
  const CLI::App* folder = AddFileDialog(app, "folder", "Choose a folder", options);
  const CLI::App* save = AddFileDialog(app, "save", "Save a file", options);
  app.footer(
      "Without a command it opens files. open, folder and save take --system-only, --at FOLDER "
      "and --custom, and open and folder --multiple (see COMMAND --help).");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? EXIT_SUCCESS : kError;
  }

  if (list) {
    for (const std::string& known : GetAlertNames()) std::cout << known << '\n';
    return EXIT_SUCCESS;
  }
  if (*alert || *login || *errors) {
    return RunWithFramework(locale, EXIT_FAILURE, [&](void* session) {
      if (*alert) ShowAlert(name);
      if (*login) return LogIn(session);
      if (*errors) ShowErrorList();
      return EXIT_SUCCESS;
    });
  }
  const FileDialogKind kind = *folder ? FileDialogKind::kFolder
                              : *save ? FileDialogKind::kSave
                                      : FileDialogKind::kOpen;
  if (!options.at.empty()) options.at = fs::absolute(options.at);
  return RunWithFramework(locale, kError, [&](void*) { return ShowWithItems(kind, options); });
}
