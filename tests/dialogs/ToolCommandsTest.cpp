/*
 * Runs tool commands by name against a dialog module whose browser and message handler are
 * recorders, and checks which of them got which command. The recorders write into one shared list,
 * so both the receiver and the order can be compared; the list has to be cleared between cases. A
 * second test pins the table of rows that the names are looked up in.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogs/ToolCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "projects/CUICommandCodes.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/FrameworkTest.h"

namespace test {
namespace {

using namespace CUICommandCodes;

// Who got which command, the questions apart.
using Sent = std::vector<std::pair<std::string, OSType>>;

// Notes the commands sent to it under its name and leaves out questions, which carry the flag. It
// answers true to both, so a command that is asked about first is not held back.
struct Recorder : SCLMessageHandler {
  Recorder(std::string name, Sent& sent) : name(std::move(name)), sent(sent) {}
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag()) sent.emplace_back(name, message.GetWhat());
    return true;
  }
  std::string name;
  Sent& sent;
};

// Does the same in the place of the project browser, under a fixed name.
struct RecordingBrowser : CUIProjectBrowserHandler {
  explicit RecordingBrowser(Sent& sent) : sent(sent) {}
  bool HandleCommand(SCLControlMsg& message) override {
    if (!message.GetFlag()) sent.emplace_back("browser", message.GetWhat());
    return true;
  }
  Sent& sent;
};

class ToolCommandsTest : public FrameworkTest {
 protected:
  // Wires the module by hand: the browser is its first page and knows its module, and the other
  // recorder is its message handler.
  ToolCommandsTest() {
    module.fields.pages[0] = &browser;
    module.fields.message_handler = &handler;
    browser.SetModule(&module);
  }

  // Declared first because both recorders hold a reference to it, and so it also outlives them.
  Sent sent;
  RecordingBrowser browser{sent};
  Recorder handler{"handler", sent};
  BrowserDialogModule module;
};

TEST_F(ToolCommandsTest, EachRowHandsItsCommandToTheBrowserOrTheDialog) {
  const std::vector<std::pair<std::string_view, Sent>> cases = {
      {CUIToolCommands::kRefresh, {{"browser", kCommandRefresh}}},
      {CUIToolCommands::kSynchronize, {{"browser", kCommandSynchronize}}},
      {CUIToolCommands::kShowDeletedItems, {{"browser", kCommandShowDeleted}}},
      {CUIToolCommands::kDelete, {{"browser", kCommandDelete}}},
      {CUIToolCommands::kRestore, {{"browser", kCommandRestore}}},
      {CUIToolCommands::kShowFileInfoArea, {{"browser", kCommandFileInfoArea}}},
      {CUIToolCommands::kShowOSDialog, {{"handler", kCommandSystemDialog}}},
      // Without a selection these find nothing to do.
      {CUIToolCommands::kShowVersions, {}},
      {CUIToolCommands::kAddToFavorites, {}},
      {CUIToolCommands::kRemoveFromList, {}},
      {CUIToolCommands::kShareProject, {}},
      // Rows without a body, and names that no row has.
      {CUIToolCommands::kSeparator, {}},
      {CUIToolCommands::kShowAlternates, {}},
      {"Refresh", {}},
      {"", {}},
  };
  for (const auto& [name, expected] : cases) {
    // Without this, a row that sends nothing would still show the commands of the rows before it.
    sent.clear();
    CUIToolCommands::RunCommandByName(&module, name);
    EXPECT_EQ(sent, expected) << name;
  }
}

TEST_F(ToolCommandsTest, TheMenuHasTwentyFourRowsAndANameCountsAtItsFirstRow) {
  ASSERT_EQ(CUIToolCommands::Rows().size(), 24u);
  EXPECT_EQ(CUIToolCommands::IndexOf(CUIToolCommands::kShowInExplorer), 0);
  // The separator's name stands on eight rows, and the lookup gives the first of them.
  EXPECT_EQ(CUIToolCommands::IndexOf(CUIToolCommands::kSeparator), 2);
  EXPECT_EQ(CUIToolCommands::IndexOf(CUIToolCommands::kDelete), 14);
  EXPECT_EQ(CUIToolCommands::IndexOf(CUIToolCommands::kShowOSDialog), 23);
  // This name exists as a constant but has no row, so the lookup answers with kNoRow and not with
  // an index.
  EXPECT_EQ(CUIToolCommands::IndexOf(CUIToolCommands::kShowAlternates), CUIToolCommands::kNoRow);
  int32_t separators = 0;
  for (const CUIToolCommands::Row& row : CUIToolCommands::Rows()) {
    if (row.name == CUIToolCommands::kSeparator) {
      ++separators;
      EXPECT_EQ(row.body, nullptr);
    }
  }
  EXPECT_EQ(separators, 8);
}

}  // namespace
}  // namespace test
