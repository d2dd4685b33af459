// A layout names the objects that its handler reads, and the build fails where they do not fit.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "support/TestFiles.h"

namespace {

// What one run of the compiler gave. A status of -1 means that the process did not exit by itself,
// and the errors hold all that it printed, on either stream.
struct Outcome {
  int status = -1;
  std::string errors;
};

// Runs the real compiler through the shell and waits for it to end. The pieces join to 'compiler'
// 'bundle' identifier 'layout' 2>&1, where each piece closes the quote that the one before it
// opened. The quotes keep a path with spaces in one argument, so a path must not hold a single
// quote itself.
Outcome Compile(const std::string& layout) {
  const std::string bundle = test::PathTo("Checked.bundle");
  std::string command = "'";
  for (const std::string& part : {std::string(COMPILER_PATH), "' '" + bundle,
                                  "' org.tessary.checked '" + layout, std::string("' 2>&1")}) {
    command += part;
  }
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  // Reads to the end of the output before closing, since a compiler that still has something to
  // print needs a reader. A count of 0 ends the loop.
  while (const size_t count = fread(buffer, 1, sizeof buffer, pipe)) {
    outcome.errors.append(buffer, count);
  }
  const int status = pclose(pipe);
  // The exit code means something only after a normal exit. A crash gives -1, so a test that
  // expects 1 does not take it for a refused layout.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The line, counted from 1, that holds the text first.
int LineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  // Counts the line breaks before the match: for "b" in "a\nb\n" the match is at 2, one break
  // comes before it, and the answer is 2.
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

// Changes the first occurrence only, in a copy, so the caller's layout stays whole for the next
// case. Where the text to replace is gone from the layout, the test is marked as failed and the
// text comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class ResourceCompilerTest : public ::testing::Test {
 protected:
  // Read anew for each test, because the framework makes a fixture object per test.
  const std::string login = test::ContentOf(LAYOUTS_PATH "/framework/login.yaml");
};

TEST_F(ResourceCompilerTest, TheLoginDialogCompilesAsItIs) {
  const Outcome outcome = Compile(test::MakeFile("login.yaml", login));
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  // A status of 0 is not enough: the compiler must also print nothing, not even a remark.
  EXPECT_EQ(outcome.errors, "");
}

// Each case makes one mistake in the real login layout, and expects the output to begin with the
// file, the line and the message.
TEST_F(ResourceCompilerTest, ReferencesThatDoNotFitTheHandlerFailWithFileAndLine) {
  const struct {
    const char* what;
    std::string from, to;
    // Kept apart from the replacement, which cannot always be searched for: the case that leaves
    // one out puts in a bare "}", and the last one puts in nothing. This text must first occur on
    // the line that the compiler is to name.
    const char* found;  // Where the mistake is.
    const char* error;
  } cases[] = {
      {"a swapped pair of one class", "user: user, password: password",
       "password: password, user: user", "password: password, user: user",
       "CUILoginDialogHandler reads \"user\" here, not \"password\""},
      {"a view of the wrong class", "user: user", "user: persist", "user: persist",
       "\"user\" must be of the class SCLTextField, and SCLButton is not"},
      {"one left out", ", error: error}", "}", "{window: window",
       "CUILoginDialogHandler also reads \"error\""},
      {"one too many", "error: error}", "error: error, extra: none}", "error: error, extra",
       "CUILoginDialogHandler reads no more than"},
      {"the references unnamed",
       "{window: window, persist: persist, prompt: prompt, user: user, "
       "password: password, error: error}",
       "[window, persist, prompt, user, password, error]", "[window", "expected keys and values"},
      {"none at all",
       "  references:\n    {window: window, persist: persist, prompt: prompt, user: user, "
       "password: password, error: error}\n",
       "", "class: CUILoginDialogHandler", "CUILoginDialogHandler reads \"window\", \"persist\""},
  };
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.what);
    const std::string text = Replaced(login, mistake.from, mistake.to);
    const std::string file = test::MakeFile("mistaken/login.yaml", text);
    const Outcome outcome = Compile(file);
    EXPECT_EQ(outcome.status, 1);
    // The line is looked up in the changed text and not written down as a number, so the layout
    // can gain or lose lines without breaking the cases.
    const std::string place = file + ":" + std::to_string(LineOf(text, mistake.found)) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the output begins with the text. What follows is not compared, which is why a case may give
    // just the first words of a message.
    EXPECT_EQ(outcome.errors.rfind(place + mistake.error, 0), 0u) << outcome.errors;
  }
}

// A browser with its counter, as later dialogs lay them out.
constexpr const char* kBrowserLayout = R"(module: Browser
handler:
  class: SCLFinderViewHandler
window:
  title: Browser
  size: [300, 240]
  views:
    - class: SCLFinderView
      frame: [0, 18, 300, 200]
      delegate: handler
      count-text: count
      stripes: true
      list-style: plain
      whole-row: true
      rubber-band: false
      row-size: [20, 22]
      accepts: [JPEG, TIFF]
    - {class: SCLFinderCountText, name: count, frame: [0, 220, 300, 16]}
)";

// The good layout is compiled first, so that the later failure can only come from the one changed
// word. Only the place of the mistake is checked, and the wording of the message is left open.
TEST_F(ResourceCompilerTest, ABrowserViewCompilesWithItsSettingsAndFailsOnAStyleItLacks) {
  const Outcome good = Compile(test::MakeFile("browser.yaml", kBrowserLayout));
  EXPECT_EQ(good.status, 0) << good.errors;
  const std::string text = Replaced(kBrowserLayout, "list-style: plain", "list-style: fancy");
  const std::string file = test::MakeFile("mistaken/browser.yaml", text);
  const Outcome bad = Compile(file);
  EXPECT_EQ(bad.status, 1);
  const std::string place = file + ":" + std::to_string(LineOf(text, "list-style: fancy")) + ": ";
  EXPECT_EQ(bad.errors.rfind(place, 0), 0u) << bad.errors;
}

// The comment window's pane is answered by a handler of the module's own, and the project dialog's
// grid has rows of their own heights.
TEST_F(ResourceCompilerTest, AModulesOwnHandlersAnswerBrowsersAndGridRowsTakeHeights) {
  const std::string comments = test::ContentOf(LAYOUTS_PATH "/framework/comments.yaml");
  const std::string edit = test::ContentOf(LAYOUTS_PATH "/framework/project-edit.yaml");
  // Both layouts must compile unchanged before the cases below break them.
  for (const std::string* layout : {&comments, &edit}) {
    const Outcome good = Compile(test::MakeFile("layout.yaml", *layout));
    EXPECT_EQ(good.status, 0) << good.errors;
  }
  const struct {
    // Points to the layout that the case changes, so one table serves both files.
    const std::string* layout;
    std::string from, to;
    const char* error;
  } cases[] = {
      {&comments, "handler: info", "handler: ok", "that object is of the wrong class"},
      {&edit, "heights: [32, 32, 26, 32, 26, 100, 32, 34, 20]",
       "heights: [32, 32, 26, 32, 26, 100, 32, 34, 20, 9]", "the grid has no more rows"},
  };
  // The grid case appends a tenth height to the nine that fit. The other one names an existing
  // object of the wrong class as the handler.
  for (const auto& mistake : cases) {
    SCOPED_TRACE(mistake.to);
    const std::string text = Replaced(*mistake.layout, mistake.from, mistake.to);
    const std::string file = test::MakeFile("mistaken/layout.yaml", text);
    const Outcome outcome = Compile(file);
    EXPECT_EQ(outcome.status, 1);
    // The place is found by the replacement itself, so that text must not occur earlier in the
    // layout. The prefix ends at the colon, and the message is then searched for in the whole
    // output, so the words between the two are free.
    const std::string place = file + ":" + std::to_string(LineOf(text, mistake.to)) + ":";
    EXPECT_EQ(outcome.errors.rfind(place, 0), 0u) << outcome.errors;
    EXPECT_NE(outcome.errors.find(mistake.error), std::string::npos) << outcome.errors;
  }
}

// The special menus and a table of shortcuts, as the gallery has them.
constexpr const char* kSpecialLayout = R"(module: Special
menus:
  - {name: font, kind: font}
  - {name: colour, kind: web-color, title: Colour, colors: named, command: WCLR}
window:
  title: Special
  size: [100, 100]
resources:
  - type: HKEY
    id: 128
    name: Keys
    shortcuts:
      - {command: [Edit, Reset], group: Text, keys: Alt+Shift+r}
      - {command: [Edit, Clear], keys: "7"}
)";

// Every case starts again from the correct layout and so holds a single mistake: an unknown kind
// of menu, an unknown colour set, two key combinations that are refused, and a command path with
// one part missing.
TEST_F(ResourceCompilerTest, SpecialMenusAndShortcutTablesCompileAndAWrongKeyFails) {
  const Outcome good = Compile(test::MakeFile("special.yaml", kSpecialLayout));
  EXPECT_EQ(good.status, 0) << good.errors;
  // Only the first pair spells out its type; the others take theirs from it.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"kind: font", "kind: fonts"},
                                 {"colors: named", "colors: grey"},
                                 {"keys: Alt+Shift+r", "keys: Hyper+r"},
                                 {"keys: Alt+Shift+r", "keys: Alt+Up"},
                                 {"[Edit, Reset]", "[Edit]"}}) {
    SCOPED_TRACE(to);
    const std::string text = Replaced(kSpecialLayout, from, to);
    const std::string file = test::MakeFile("mistaken/special.yaml", text);
    const Outcome bad = Compile(file);
    EXPECT_EQ(bad.status, 1);
    const std::string place = file + ":" + std::to_string(LineOf(text, to)) + ": ";
    EXPECT_EQ(bad.errors.rfind(place, 0), 0u) << bad.errors;
  }
}

// A group of two palettes in a floating window.
constexpr const char* kPaletteLayout = R"(module: Palettes
window:
  title: Tools
  kind: [document, closeable, resizable]
  floating: true
  size: [240, 80]
  views:
    - class: SCLDragPaletteContainer
      frame: [0, 0, 240, 80]
      current: 1
      palettes:
        - {class: SCLDragPaletteView, name: Colour, title: Colour, frame: [0, 16, 240, 64]}
        - {class: SCLDragPaletteView, name: Brush, title: Brush, frame: [0, 16, 240, 64], fixed: true}
)";

// The group has two palettes, and "current" counts them from 0: 1 is the last that exists, 2 is
// one too far, and -1 is refused as well. The third case puts a plain view where a palette is
// expected.
TEST_F(ResourceCompilerTest, APaletteGroupCompilesAndFailsOnATabItLacks) {
  const Outcome good = Compile(test::MakeFile("palettes.yaml", kPaletteLayout));
  EXPECT_EQ(good.status, 0) << good.errors;
  for (const auto& [from, to] :
       {std::pair<std::string, std::string>{"current: 1", "current: 2"},
        {"current: 1", "current: -1"},
        {"- {class: SCLDragPaletteView, name: Colour", "- {class: SCLView, name: Colour"}}) {
    SCOPED_TRACE(to);
    const std::string text = Replaced(kPaletteLayout, from, to);
    const std::string file = test::MakeFile("mistaken/palettes.yaml", text);
    const Outcome bad = Compile(file);
    EXPECT_EQ(bad.status, 1);
    const std::string place = file + ":" + std::to_string(LineOf(text, to)) + ": ";
    EXPECT_EQ(bad.errors.rfind(place, 0), 0u) << bad.errors;
  }
}

}  // namespace
