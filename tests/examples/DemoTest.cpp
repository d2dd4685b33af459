#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>

#include "CloseRequest.h"
#include "support/ScopedVariable.h"
#include "support/TestFiles.h"
#include "support/XDesktop.h"

namespace {

using test::ChildProcess;
using test::CommandLine;
using test::XDesktop;
using testing::HasSubstr;

// The demo with its arguments, its errors joined to its output.
CommandLine Demo(const std::string& arguments) {
  return {"sh", "-c", "exec \"$0\" " + arguments + " 2>&1", DEMO_PATH};
}

// Waits for a program that needs no display to end, and answers its status.
int WaitForEnd(ChildProcess& program) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!program.GetStatus() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(program.GetStatus()) << "the demo does not end";
  return program.GetStatus().value_or(-1);
}

TEST(DemoTest, ListsTheAlertsOneALine) {
  ChildProcess demo(Demo("alert --list"));
  EXPECT_EQ(WaitForEnd(demo), 0);
  const std::string names = demo.GetOutput();
  EXPECT_EQ(std::count(names.begin(), names.end(), '\n'), 22);
  EXPECT_THAT(names, HasSubstr("\nInUseAlert\n"));
  EXPECT_THAT(names, HasSubstr("\nUnexpectedErrorAlert\n"));
}

// The loader must look for libraries only where they are installed, never in the current folder,
// where anyone could have left one of the same name.
TEST(DemoTest, LoadsNoLibraryFromTheCurrentFolder) {
  Dl_info c_library = {};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::fputs), &c_library), 0);
  const std::filesystem::path folder = test::PathTo("planted");
  std::filesystem::create_directories(folder);
  // A real library, but not the one of that name: loading it would end the demo at once.
  for (const char* name : {"libstdc++.so.6", "libgcc_s.so.1", "libcairo.so.2"}) {
    std::filesystem::copy_file(c_library.dli_fname, folder / name);
  }
  ChildProcess demo(
      {"sh", "-c", "cd \"$1\" && exec \"$0\" alert --list 2>&1", DEMO_PATH, folder.native()});
  EXPECT_EQ(WaitForEnd(demo), 0);
  EXPECT_THAT(demo.GetOutput(), HasSubstr("\nInUseAlert\n"));
}

TEST(DemoTest, ABadArgumentIsAnError) {
  for (const char* arguments : {"alert NoSuchAlert", "alert", "alert --list InUseAlert",
                                "open --at /no/such/folder", "save --multiple", "nonsense"}) {
    ChildProcess demo(Demo(arguments));
    EXPECT_EQ(WaitForEnd(demo), 2) << arguments;
  }
  ChildProcess demo(Demo("alert NoSuchAlert"));
  WaitForEnd(demo);
  EXPECT_THAT(demo.GetOutput(), HasSubstr("NoSuchAlert"));
}

TEST(DemoTest, HelpStartsWithTheUsageLine) {
  for (const char* command : {"", "alert", "save", "folder"}) {
    ChildProcess demo(Demo(std::string(command) + " --help"));
    EXPECT_EQ(WaitForEnd(demo), 0);
    EXPECT_THAT(demo.GetOutput(),
                testing::StartsWith("Usage: tessary-demo " + std::string(command)));
  }
}

TEST(DemoTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  const test::ScopedVariable nowhere("DISPLAY", ":65000");
  for (const char* arguments : {"alert InUseAlert", "login", "errors", "open", "save"}) {
    ChildProcess demo(Demo(arguments));
    EXPECT_EQ(WaitForEnd(demo), 2) << arguments;
    EXPECT_EQ(demo.GetOutput(), "tessary-demo: cannot open a display\n") << arguments;
  }
}

// An alert whose display goes away ends as cancelled, which the user never said.
TEST(DemoTest, ALostDisplayIsAnErrorAndNoCancel) {
  for (const char* arguments : {"alert InUseAlert", "open"}) {
    XDesktop desktop(XDesktop::WindowManager::kNone);
    ChildProcess demo(Demo(arguments));
    // The window is named as it is made, and takes the keyboard once the dialog is up: the display
    // goes away under a dialog in its event loop.
    const std::string window = desktop.FindWindow("Tessary|Open");
    ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.Do("getwindowfocus") == window + "\n"; }))
        << arguments;
    desktop.StopServer();
    EXPECT_EQ(WaitForEnd(demo), 2) << arguments;
    EXPECT_THAT(demo.GetOutput(), HasSubstr("tessary-demo: lost the connection to the display\n"))
        << arguments;
  }
}

// The system's file dialog speaks the language of the framework's texts.
TEST(DemoTest, TheFileDialogsSpeakTheLocalesLanguage) {
  XDesktop desktop(XDesktop::WindowManager::kNone);
  for (const auto& [arguments, title] : {std::pair{"--locale de_de open", "^Öffnen - Demo$"},
                                         {"--locale de_de save", "^Sichern - Demo$"},
                                         {"--locale de_de folder", "^Ordner wählen - Demo$"}}) {
    SCOPED_TRACE(arguments);
    ChildProcess demo(Demo(arguments));
    const std::string window = desktop.FindWindow(title);
    ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.Do("getwindowfocus") == window + "\n"; }));
    desktop.Do("key Escape");
    ASSERT_TRUE(desktop.WaitUntil([&] { return demo.GetStatus().has_value(); }));
    EXPECT_EQ(demo.GetStatus(), 1);
  }
}

struct Answer {
  const char* arguments;
  const char* keys;  // what the user presses, as xdotool names them
  const char* printed;
  int status = 0;
};

void PrintTo(const Answer& answer, std::ostream* out) {
  *out << answer.arguments << ", then " << answer.keys;
}

constexpr Answer kAnswers[] = {
    {"alert InUseAlert", "Return", "0 (cancel)\n", 1},
    {"alert InUseAlert", "Escape", "0 (cancel)\n", 1},
    {"alert EditAlert", "Escape", "0 (cancel)\n", 1},
    {"alert InUseAlert", "Tab Tab Tab Return", "1 (ok)\n"},
    {"alert SaveAlert", "Tab space", "8 (save nothing more)\n"},
    {"errors", "Tab Next Down Tab space", "1 (ok)\n"},
    {"login", "Tab Tab Tab Return", "cancelled\n", 1},
    {"alert SaveVersionAlert", "Return", "7 (save a version)\n"},
    {"alert ServerUpdateAlert", "Return", "3 (keep editing)\n"},
    {"--locale de_de alert InUseAlert", "Escape", "0 (cancel)\n", 1},
    {"--locale xx_yy alert SaveVersionAlert", "Return",
     "tessary-demo: there are no texts for xx_yy, so they are in English\n7 (save a version)\n"},
    {"errors", "Return", "1 (ok)\n"},
    {"login", "Escape", "cancelled\n", 1},
};

// Each window comes up with the keyboard, and the demo prints what its key answers. Each answer
// is a test of its own, on a desktop of its own, so that they run side by side.
class DemoAnswerTest : public testing::TestWithParam<Answer> {};

TEST_P(DemoAnswerTest, PrintsWhatTheUserAnswers) {
  const Answer& answer = GetParam();
  XDesktop desktop(XDesktop::WindowManager::kNone);
  ChildProcess demo(Demo(answer.arguments));
  const std::string window = desktop.FindWindow("Tessary|Login");
  ASSERT_TRUE(desktop.WaitUntil([&] { return desktop.Do("getwindowfocus") == window + "\n"; }));
  desktop.Do(std::string("key ") + answer.keys);
  ASSERT_TRUE(desktop.WaitUntil([&] { return demo.GetStatus().has_value(); }));
  EXPECT_EQ(demo.GetStatus(), answer.status);
  EXPECT_EQ(demo.GetOutput(), answer.printed);
}

// Named after the arguments and the keys, in letters and digits: "alertInUseAlert_Return".
INSTANTIATE_TEST_SUITE_P(, DemoAnswerTest, testing::ValuesIn(kAnswers), [](const auto& info) {
  std::string name;
  for (const char* part : {info.param.arguments, "_", info.param.keys}) {
    for (const char* letter = part; *letter; ++letter) {
      if (std::isalnum(static_cast<unsigned char>(*letter)) || *letter == '_') name += *letter;
    }
  }
  return name;
});

struct AlertEnds {
  const char* name;
  int on_return;
  int on_escape;  // and on the close button
};

void PrintTo(const AlertEnds& alert, std::ostream* out) { *out << alert.name; }

// Worked out from what each alert's buttons mean to the host: Return takes the default button,
// which loses nothing, and Escape and the close button the end that cancels, or else the default.
constexpr AlertEnds kAlertEnds[] = {
    {"ConflictAlert", 0, 0},
    {"DisconnectInMiddleAlert", 1, 0},
    {"EditAlert", 3, 0},
    {"ExpectedErrorAlert", 1, 1},
    {"InUseAlert", 0, 0},
    {"MultiPurposeAlert", 1, 1},
    {"NewVersionReplacingCurrentAlert", 1, 0},
    {"OutOfDateAlert", 1, 0},
    {"OverrideFailureAlert", 1, 1},
    {"OverrideServerVersionAlert", 0, 0},
    {"PromoteLockedWarningAlert", 0, 0},
    {"PromoteVersionWarningAlert", 0, 0},
    {"RevertAlert", 0, 0},
    {"SaveAlert", 4, 0},
    {"SaveOrUpdateLinkAlert", 0, 0},
    {"SaveOrUpdateMultipleLinkAlert", 0, 0},
    {"SaveVersionAlert", 7, 0},
    {"ServerDisconnectAlert", 1, 1},
    {"ServerUpdateAlert", 3, 0},
    {"ServerVersionDeletedAlert", 7, 0},
    {"ServerVersionMovedAlert", 7, 0},
    {"UnexpectedErrorAlert", 1, 1},
};

// Each alert on each desktop is a test of its own, so that they run side by side.
class DemoAlertTest
    : public testing::TestWithParam<std::tuple<XDesktop::WindowManager, AlertEnds>> {
 protected:
  // Shows the alert, lets the user answer it, and answers the number that the demo printed.
  int Answer(const std::string& name, const std::function<void(const std::string&)>& answer) {
    ChildProcess demo(Demo("alert " + name));
    const std::string window = desktop.FindWindow("Tessary");
    EXPECT_TRUE(desktop.WaitUntil([&] { return desktop.Do("getwindowfocus") == window + "\n"; }));
    answer(window);
    EXPECT_TRUE(desktop.WaitUntil([&] { return demo.GetStatus().has_value(); }));
    const int printed = std::atoi(demo.GetOutput().c_str());
    // The demo fails only when the user cancels.
    EXPECT_EQ(demo.GetStatus(), printed == 0 ? 1 : 0);
    return printed;
  }

  // With a window manager, a click on the close button of its frame; without one, the request
  // that the button would send.
  void Close(const std::string& window) {
    if (!desktop.HasWindowManager()) return test::RequestClose(window);
    const platform::Rect bounds = desktop.GetBounds(window);
    int top = 0;
    ASSERT_EQ(std::sscanf(desktop.GetProperty(window, "_NET_FRAME_EXTENTS").c_str(),
                          "%*[^=]= %*d, %*d, %d", &top),
              1);
    desktop.Do("mousemove " + std::to_string(bounds.right - kCloseButtonFromEdge) + " " +
               std::to_string(bounds.top - top / 2) + " click 1");
  }

  // The middle of the close button, from the right edge of the content.
  static constexpr int kCloseButtonFromEdge = 11;
  XDesktop desktop{std::get<XDesktop::WindowManager>(GetParam())};
};

TEST_P(DemoAlertTest, AnswersReturnEscapeAndItsCloseButton) {
  const AlertEnds& alert = std::get<AlertEnds>(GetParam());
  EXPECT_EQ(Answer(alert.name, [&](const std::string&) { desktop.Do("key Return"); }),
            alert.on_return);
  EXPECT_EQ(Answer(alert.name, [&](const std::string&) { desktop.Do("key Escape"); }),
            alert.on_escape);
  EXPECT_EQ(Answer(alert.name, [&](const std::string& window) { Close(window); }), alert.on_escape)
      << "the close button";
}

INSTANTIATE_TEST_SUITE_P(, DemoAlertTest,
                         testing::Combine(testing::Values(XDesktop::WindowManager::kNone,
                                                          XDesktop::WindowManager::kOpenbox),
                                          testing::ValuesIn(kAlertEnds)),
                         [](const auto& info) {
                           const bool bare = std::get<XDesktop::WindowManager>(info.param) ==
                                             XDesktop::WindowManager::kNone;
                           return std::string(std::get<AlertEnds>(info.param).name) +
                                  (bare ? "Bare" : "Openbox");
                         });

}  // namespace
