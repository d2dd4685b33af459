// A small host. It starts TessaryUI on the stand-in core, shows one window and prints the answer.
#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "alerts.h"
#include "comments.h"
#include "files.h"
#include "projects.h"
#include "versions.h"

namespace {

namespace fs = std::filesystem;

// The kernel keeps /proc/self/exe as a link to the running program, so the dictionaries and the
// resource file are found relative to the program, whatever folder the demo is started from.
// read_symlink throws when the link cannot be read.
fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

// As the framework names a locale's file of texts: "de-DE" is "de_de".
std::string FileNameOf(std::string locale) {
  // Only a name of five characters is reshaped. "de", an empty text and "zh-Hans" come back as
  // they are, while "en_US" becomes "en_us".
  if (locale.size() != 5) return locale;
  if (locale[2] == '-') locale[2] = '_';
  // The cast through unsigned char matters: tolower is undefined for a negative char, which a byte
  // above 0x7F is where char is signed.
  for (char& letter : locale)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return locale;
}

// Runs `show` between the framework's initialisation and its termination, and answers what it
// answers, or kError when the framework cannot start or the display was lost on the way.
int RunWithFramework(const std::string& locale, const std::function<int(void* session)>& show) {
  if (!ToolboxOpenDisplay()) {
    std::cerr << "tessary-demo: cannot open a display\n";
    return kError;
  }

  // The session outlives the framework's run: as a local it is released on return, after
  // TYUI_Terminate below, whichever way the function is left.
  const std::unique_ptr<void, void (*)(void*)> session(StandInNewSession(kClientName),
                                                       StandInRelease);
  // The Workspaces to browse, with the user who logs in to the studio's.
  if (!StandInUseSampleWorkspace(session.get()) ||
      !StandInAddUser(session.get(), "http://studio.example:3703/", "ann", "secret",
                      "Ann Lindqvist")) {
    // Not fatal: the run goes on after the message, and the chosen window is still asked for.
    std::cerr << "tessary-demo: cannot make the sample Workspaces\n";
  }
  const fs::path dictionaries = ProgramFolder() / DEMO_DICTIONARIES;
  StandInSetDictionaryFolder(session.get(), dictionaries.c_str());
  if (!locale.empty()) {
    StandInSetLocale(session.get(), locale.c_str());
    // This check only warns, and the locale is set all the same. For "de-DE" it looks for
    // tessaryui_de_de.zstrings in the dictionary folder.
    if (!fs::exists(dictionaries / ("tessaryui_" + FileNameOf(locale) + ".zstrings"))) {
      std::cerr << "tessary-demo: there are no texts for " << locale
                << ", so they are in English\n";
    }
  }

  int status = kError;
  if (TYUI_Initialize(StandInLookUp, nullptr, session.get())) {
    status = show(session.get());
  } else {
    std::cerr << "tessary-demo: cannot initialise TessaryUI\n";
  }
  // Reached whether or not the framework was initialised. The answer waits in `status`, because a
  // lost display overrules it below.
  TYUI_Terminate();
  // A window whose display has gone ends as if it had been cancelled; that was no answer.
  if (ToolboxIsDisplayLost()) {
    std::cerr << "tessary-demo: lost the connection to the display\n";
    return kError;
  }
  return status;
}

int LogIn(void* session) {
  const bool logged_in = StandInLogIn(session, nullptr, "Design Studio", "ann", "secret");
  std::cout << (logged_in ? "logged in" : "cancelled") << '\n';
  return logged_in ? kChosen : kCancelled;
}

// Versioning on, and the file dialogs start in TessaryUI's own dialog.
bool StartManaged(void* session) {
  StandInEnableVersioning(session, 1);
  if (!StandInSetSetting(session, "ui", "showSystemDialog", "false")) {
    std::cerr << "tessary-demo: cannot choose TessaryUI's own file dialog\n";
    return false;
  }
  return true;
}

// Reads the whole script and hands it over in one call. main calls this before ShowWithItems, so
// the script is handed over before the dialog opens.
bool PlayOtherUser(void* session, const std::string& path) {
  std::ifstream file(path);
  const std::string script((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
  // The iterators read the stream's buffer directly and leave its state flags alone, so what this
  // test sees is a failure to open the file. An empty file passes.
  if (!file && !file.eof()) {
    std::cerr << "tessary-demo: cannot read " << path << '\n';
    return false;
  }
  StandInPlayScript(session, script.c_str());
  return true;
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
  // The resource file stays open while the dialog is up, so the status is kept and the file closed
  // before returning, whatever the user answered.
  const int status = ShowFileDialog(kind, options);
  ToolboxCloseResourceFile(items);
  return status;
}

// Help that starts with the usage line, as a command's help does on this system.
class UsageFirst : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    // Sub mode is for a command listed inside its parent's help, and keeps the library's layout.
    // Only the full help is put together here, in the order usage, description, arguments,
    // options, commands, footer.
    if (mode == CLI::AppFormatMode::Sub) return Formatter::make_help(app, name, mode);
    std::string help = make_usage(app, name) + '\n' + app->get_description() + "\n";
    help += make_positionals(app) + make_groups(app, mode) + make_subcommands(app, mode);
    return help + '\n' + make_footer(app);
  }
};

// The texts in which the three file commands differ. `custom` is the help of --custom. `printed`
// is the first half of the footer, which AddFileDialog completes with the exit codes, so it has no
// full stop.
struct FileDialogHelp {
  const char* name;
  const char* description;
  const char* custom;
  const char* printed;
};

// main picks these by position, 0 for open, 1 for folder and 2 for save, so the order must stay in
// step with it.
constexpr FileDialogHelp kFileDialogs[] = {
    {"open", "Open files.",
     "Add a check box, and a type menu that chooses which files are listed; print what they show "
     "at the end",
     "It prints the chosen paths, one a line"},
    {"folder", "Choose a folder.", "Add a check box; print whether it was ticked at the end",
     "It prints the chosen paths, one a line"},
    {"save", "Save a file.",
     "Add a check box, and a type menu that changes the name's extension; print what they show at "
     "the end",
     "It prints the chosen path"},
};

// Adds one file command whose flags write into `options` while the arguments are parsed, so
// `options` must live until then. The answer lets main ask later whether this command was the one
// given.
CLI::App* AddFileDialog(CLI::App& app, const FileDialogHelp& help, FileDialogOptions& options) {
  CLI::App* command = app.add_subcommand(help.name, help.description);
  command->footer(std::string(help.printed) +
                  ", and exits with 0, with 1 when the user cancels, and with 2 on an error.");
  // A file is saved under one name.
  if (std::string_view(help.name) != "save") {
    command->add_flag("--multiple", options.multiple, "Let the user choose several");
  }
  command->add_flag("--system-only", options.system_only,
                    "Offer no button that switches to TessaryUI's own dialog, and leave the "
                    "remembered choice between the two alone (the stand-in core never offers "
                    "TessaryUI's own, so the dialog looks the same)");
  // ExistingDirectory refuses a missing folder while parsing. Its description is emptied so that
  // the help shows FOLDER alone, without the validator's own words after it.
  command->add_option("--at", options.at, "The folder to start in")
      ->type_name("FOLDER")
      ->check(CLI::ExistingDirectory.description(""));
  command->add_flag("--custom", options.custom, help.custom);
  command->add_flag("--managed", options.managed,
                    "Start in TessaryUI's own dialog, which browses the sample Workspaces as well "
                    "as the disk (Design Studio logs in as ann with the password secret)");
  command
      ->add_option("--other-user", options.other_user,
                   "Have another user change the Workspaces meanwhile, as the script says "
                   "(see examples/demo/other-user.txt)")
      ->type_name("SCRIPT")
      ->check(CLI::ExistingFile.description(""));
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Shows TessaryUI's windows, and prints what the user answers.", "tessary-demo");
  app.formatter(std::make_shared<UsageFirst>());
  // At most one command, and none is fine. fallthrough lets --locale stand after the command too.
  // It and the formatter are set before the commands are added, because a CLI11 subcommand copies
  // both from its parent when it is made.
  app.require_subcommand(0, 1)->fallthrough();
  // CLI11 keeps a reference to this and to the other variables bound below, and fills them in
  // parse, so they all live in main.
  std::string locale;
  app.add_option("--locale", locale,
                 "The language of the texts, such as de_de; English where there is none");

  CLI::App* alert = app.add_subcommand("alert", "Show a versioning alert.");
  alert->footer(
      "It prints the answer's number and meaning, and exits with 0, with 1 when the user "
      "cancels, and with 2 on an error.");
  std::string name;
  alert->add_option("NAME", name, "Such as InUseAlert")
      ->check(CLI::IsMember(GetAlertNames()).description(""));
  bool list = false;
  alert->add_flag("--list", list, "Print the names of the alerts instead");
  const CLI::App* login = app.add_subcommand("login", "Log in, as ann with the password secret.");
  const CLI::App* errors = app.add_subcommand("errors", "List the text of every error.");
  CLI::App* versions = app.add_subcommand("versions", "Show the versions of a file.");
  versions->footer(
      "It prints \"action: N\" (0 nothing, 1 promoted, 2 open) and, for an open, the path of the "
      "copy to open, and exits with 0 for a choice, with 1 when the dialog closed without one, and "
      "with 2 on an error.");
  VersionsOptions versions_options;
  versions->add_option("FILE", versions_options.file,
                       "A working copy of the sample Workspace; its cover.jpg unless given");
  versions->add_flag("--alternates", versions_options.alternates,
                     "Show the file's alternates instead");
  versions->add_flag("--relink", versions_options.relink,
                     "With --alternates: the Open button reads Relink");
  versions->add_flag("--disable-open", versions_options.disable_open,
                     "Never offer to open a version");
  CLI::App* comment = app.add_subcommand("comment", "Ask for a check-in comment.");
  comment->footer(
      "It prints the comment, and exits with 0, with 1 when the user cancels, and with 2 on an "
      "error.");
  CommentOptions comment_options;
  comment->add_option("FILE", comment_options.file,
                      "A working copy of the sample Workspace; its cover.jpg unless given");
  // One file is no batch, so N starts at 2. --batch, --monitor and --document exclude one another
  // in pairs: the two calls on --document and the one on `batch` below cover all three pairs.
  CLI::Option* batch =
      comment->add_option("--batch", comment_options.batch, "One comment for N files instead")
          ->type_name("N")
          ->check(CLI::Range(2, 1000000).description(""));
  CLI::Option* monitor = comment->add_flag("--monitor", comment_options.monitor,
                                           "Ask as for a working copy that the host watches");
  comment
      ->add_flag("--document", comment_options.document,
                 "Ask as for a working copy that the host has open")
      ->excludes(monitor)
      ->excludes(batch);
  batch->excludes(monitor);
  CLI::App* collision =
      app.add_subcommand("collision", "Ask which copy of a file that changed on both sides wins.");
  collision->footer(
      "Another user first checks in a new version of the file. It prints \"choice: N\" (0 skip, 1 "
      "keep mine, 2 save as new) and \"apply to all: 0\" or 1, and exits with 0 for a choice, with "
      "1 for skip, and with 2 on an error.");
  std::string collision_file;
  collision->add_option("FILE", collision_file,
                        "A working copy of the sample Workspace; its cover.jpg unless given");
  CLI::App* project =
      app.add_subcommand("project", "Have the stand-in core ask for a new project.");
  project->footer(
      "It first logs in to Design Studio, as ann with the password secret. It prints the project "
      "and its Workspace, as \"Flyer on Design Studio\", and exits with 0, with 1 when the user "
      "cancels, and with 2 on an error.");
  CLI::App* sync = app.add_subcommand("sync", "Have the stand-in core synchronise working copies.");
  sync->footer(
      "It first logs in to Design Studio, as ann with the password secret. It prints what became "
      "of each file, as \"Spring/Lake.jpg: downloaded version 2\", and exits with 0, with 1 when "
      "the user cancels, and with 2 on an error.");
  std::vector<std::string> sync_files;
  sync->add_option("FILE", sync_files,
                   "Working copies of the sample Workspace, files or folders; its project "
                   "Catalogue unless given");
  // Shared by the three file commands. That works because at most one command is parsed; with
  // none, every field keeps its default and the open dialog shows.
  FileDialogOptions options;
  AddFileDialog(app, kFileDialogs[0], options);
  const CLI::App* folder = AddFileDialog(app, kFileDialogs[1], options);
  const CLI::App* save = AddFileDialog(app, kFileDialogs[2], options);
  // Set after all the commands are added: a new subcommand copies its parent's footer, and login
  // and errors, which set none, would otherwise show this one in their help.
  app.footer(
      "Without a command it opens files. open, folder and save take --system-only, --at FOLDER, "
      "--custom, --managed and --other-user SCRIPT, and open and folder --multiple (see COMMAND "
      "--help). Every command exits "
      "with 1 when the user cancels, and with 2 on an error.");
  // Both misuses of alert are thrown here so that they end like any other bad argument. With
  // neither a name nor --list both sides of the test are true, and with the two together both are
  // false.
  try {
    app.parse(argc, argv);
    // An alert needs its name, or --list in its place.
    if (*alert && name.empty() == !list) throw CLI::ValidationError("alert", "give NAME or --list");
  } catch (const CLI::ParseError& error) {
    // A request for help arrives as an exception too. exit prints the help or the error and
    // answers 0 for help, which becomes kChosen; CLI11's other numbers all become kError.
    return app.exit(error) == 0 ? kChosen : kError;
  }

  // Printing the names needs no display, so it comes before RunWithFramework.
  if (list) {
    for (const std::string& known : GetAlertNames()) std::cout << known << '\n';
    return kChosen;
  }
  if (*alert || *login || *errors || *versions || *comment || *collision || *project || *sync) {
    // Relative paths are resolved against the current folder. An empty one is left empty, since it
    // stands for the sample's cover and must not turn into the current folder.
    for (std::string* file : {&versions_options.file, &comment_options.file, &collision_file}) {
      if (!file->empty()) *file = fs::absolute(*file);
    }
    for (std::string& file : sync_files) file = fs::absolute(file);
    // The lambda may capture by reference because RunWithFramework calls it before it returns. Its
    // last line serves errors, the one command left of those tested above.
    return RunWithFramework(locale, [&](void* session) {
      if (*alert) return ShowAlert(name, FileNameOf(locale) == "de_de");
      if (*login) return LogIn(session);
      if (*versions) return ShowVersions(session, versions_options);
      if (*comment) return ShowComment(session, comment_options);
      if (*collision) return ShowCollision(session, collision_file);
      if (*project) return AskNewProject(session);
      if (*sync) return Synchronize(session, sync_files);
      return ShowErrorList();
    });
  }
  const FileDialogKind kind = *folder ? FileDialogKind::kFolder
                              : *save ? FileDialogKind::kSave
                                      : FileDialogKind::kOpen;
  if (!options.at.empty()) options.at = fs::absolute(options.at);
  options.in_german = FileNameOf(locale) == "de_de";
  return RunWithFramework(locale, [&](void* session) {
    // Both steps come before the dialog, and in this order: versioning and the start dialog are
    // set, then the other user's script is played. A failure in either ends with kError and no
    // dialog.
    if (options.managed && !StartManaged(session)) return kError;
    if (!options.other_user.empty() && !PlayOtherUser(session, options.other_user)) return kError;
    return ShowWithItems(kind, options);
  });
}
