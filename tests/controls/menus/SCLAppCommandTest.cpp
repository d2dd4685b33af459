/*
 * Tests the registry that links application commands to keyboard shortcuts, from registering and
 * grouping them to key dispatch, display text and saving to a file. Commands are identified by a
 * pair of keys. A command's target is a CommandLog, so the log shows which command a key press
 * reached. Every test starts from an empty registry, since the registry is global.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "MenuTestSupport.h"
#include "controls/menus/SCLAppCommand.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/system/SCLFileAcc.h"
#include "platform/system/Global.h"
#include "platform/windows/Keys.h"
#include "support/TemporaryHome.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr OSType kCommandResetText = FourCC("RTXT");
constexpr OSType kCommandResetColor = FourCC("RCLR");

class SCLAppCommandTest : public ToolkitTest {
 protected:
  SCLAppCommandTest() { platform::ResetGlobal<SCLShortcutRegistry>(); }

  // What the command's target got after the key went by, and whether it was taken.
  bool Press(char key, platform::EventModifiers modifiers) {
    platform::EventRecord record;
    record.what = platform::kKeyDown;
    // The cast keeps a character above 127 from being sign-extended into the upper bits of the
    // message.
    record.message = static_cast<unsigned char>(key);
    record.modifiers = modifiers;
    const SCLEventMessage message(nullptr, record);
    return DispatchShortcutKey(message);
  }

  static std::unique_ptr<SCLFileAcc> FileAt(const std::filesystem::path& path) {
    auto file = SCLNew<SCLFileAcc>();
    file->SetPOSIXPath(path.u16string());
    return file;
  }

  // Binary mode keeps the bytes as they are, and truncating lets a test write a shorter table over
  // a longer one.
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  CommandLog text, colour;
};

TEST_F(SCLAppCommandTest, TheCurrentGroupWinsOverTheGlobalOneAndTheLaterGlobalOverTheEarlier) {
  text.knows = {kCommandResetText};
  colour.knows = {kCommandResetColor};
  // The shortcut is packed with a capital R, yet the presses below send a small r, so dispatch
  // must ignore the case.
  const SCLPackedShortcut alt_r = PackShortcut('R', true, false, false, false);
  RegisterAppCommand(u"Edit", u"Reset Colour", u"Reset Colour", &colour, kCommandResetColor, 0);
  RegisterAppCommand(u"Edit", u"Reset Text", u"Reset Text", &text, kCommandResetText, 0);
  AddShortcut(u"Edit", u"Reset Colour", u"", alt_r);
  AddShortcut(u"Edit", u"Reset Text", u"Text", alt_r);

  SetCurrentShortcutGroup(u"Text");
  EXPECT_TRUE(Press('r', platform::kOptionKey));
  // No shortcut belongs to Picture, so the key falls back to the global group and resets the
  // colour.
  SetCurrentShortcutGroup(u"Picture");
  EXPECT_TRUE(Press('r', platform::kOptionKey));
  // Each press first asks the target with a query and then sends the command itself.
  EXPECT_THAT(text.got, ElementsAre("RTXT?", "RTXT"));
  EXPECT_THAT(colour.got, ElementsAre("RCLR?", "RCLR"));

  // A second global shortcut on a later command takes the key over.
  AddShortcut(u"Edit", u"Reset Text", GetGlobalShortcutGroup(), alt_r);
  Press('r', platform::kOptionKey);
  // The third press added a query and a command to the two entries from the first.
  EXPECT_EQ(text.got.size(), 4U);
}

TEST_F(SCLAppCommandTest, KeysThatReachNothingStayUnhandled) {
  colour.knows = {};  // It refuses the query.
  RegisterAppCommand(u"View", u"Refresh", u"Refresh", &colour, kCommandResetColor, 0);
  // An empty group name stands for the global group.
  AddShortcut(u"View", u"Refresh", u"", PackShortcut('F', false, false, false, false));
  AddShortcut(u"View", u"Refresh", u"", PackShortcut('G', false, false, false, true));
  // Nothing registers Orphan, so adding the shortcut makes a command entry that has no target.
  AddShortcut(u"View", u"Orphan", u"", PackShortcut('H', false, false, false, false));

  EXPECT_FALSE(Press('f', 0));
  EXPECT_THAT(colour.got, ElementsAre("RCLR?"));
  // Command is never part of what a key is looked up by.
  EXPECT_FALSE(Press('g', platform::kCmdKey));
  EXPECT_FALSE(Press('x', 0));
  EXPECT_FALSE(Press('h', 0));  // Its command has no target.
  EXPECT_FALSE(Press('\0', 0));
  // Of the five presses, f alone got as far as the target, and there the refused query stopped the
  // command.
  EXPECT_EQ(colour.got.size(), 1U);
}

TEST_F(SCLAppCommandTest, AShortcutIsAddedOncePerGroupAndGroupsAreListedOnce) {
  const SCLPackedShortcut key = PackShortcut('K', false, true, true, false);
  // The low byte 0x4B is 'K'. The upper half 0x1200 joins the toolbox's modifier bits for Shift,
  // 0x0200, and Control, 0x1000.
  EXPECT_EQ(key, 0x1200004BU);
  for (const char16_t* group : {u"A", u"A", u"B", u""}) AddShortcut(u"File", u"Keep", group, key);
  // The shortcuts came first, so registering has to complete the existing entry, which keeps them
  // and gains the label and value.
  RegisterAppCommand(u"File", u"Keep", u"Keep", &text, kCommandResetText, 7);

  const SCLAppCommand& command = *GetAppCommandList()->back();
  // Four calls leave three shortcuts: the second one for A is dropped, so index 1 is B.
  ASSERT_EQ(command.shortcuts.size(), 3U);
  EXPECT_EQ(command.shortcuts[1].group, u"B");
  EXPECT_EQ(command.label, u"Keep");
  EXPECT_EQ(command.value, 7);
  EXPECT_THAT(*GetShortcutGroupList(), ElementsAre(u"A", u"B", u"Global"));
}

TEST_F(SCLAppCommandTest, UnansweredGroupQueryMakesTheGlobalGroupCurrent) {
  SetCurrentShortcutGroup(u"Text");
  // Nobody answers the query for a group here, so the group set just before gives way to the
  // global one.
  UpdateCurrentShortcutGroup();
  EXPECT_EQ(GetCurrentShortcutGroup(), u"Global");
}

TEST_F(SCLAppCommandTest, FormatsModifiersInTheirOrderAndOnlyDigitsAndLetters) {
  struct Case {
    SCLPackedShortcut shortcut;
    const char16_t* modifiers;
    const char16_t* key;
  };
  // The modifier order is fixed as Ctrl, Shift, Alt, Cmd. A comma and a small letter give no key
  // text.
  for (const auto& [shortcut, modifiers, key] : {
           Case{PackShortcut('F', false, true, true, false), u"Ctrl+Shift+", u"F"},
           Case{PackShortcut('7', true, true, true, true), u"Ctrl+Shift+Alt+Cmd+", u"7"},
           Case{PackShortcut(',', false, false, false, true), u"Cmd+", u""},
           Case{PackShortcut('a', false, false, false, false), u"", u""},
       }) {
    // Both texts start out filled, so the empty expectations show that they are cleared and not
    // left alone.
    SCLWString modifier_text = u"old", key_text = u"old";
    FormatShortcutText(shortcut, modifier_text, key_text);
    EXPECT_EQ(modifier_text, modifiers);
    EXPECT_EQ(key_text, key);
  }
}

TEST_F(SCLAppCommandTest, ASavedTableReadsBackIntoTheRegistry) {
  RegisterAppCommand(u"Édition", u"Reset", u"Reset", &text, kCommandResetText, 0);
  AddShortcut(u"Édition", u"Reset", u"Text", PackShortcut('R', true, false, false, false));
  AddShortcut(u"Édition", u"Reset", u"", PackShortcut('9', false, false, true, false));
  const std::filesystem::path path = TemporaryHome() / "keys";
  // The file does not exist yet, so it is made.
  EXPECT_EQ(SaveShortcuts(*FileAt(path)), platform::kNoErr);
  std::ifstream saved(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(saved)), {});
  // Version 2, two pairs, then "Édition" in Mac Roman.
  EXPECT_EQ(bytes.substr(0, 16), std::string("\0\0\0\2\0\0\0\2\0\0\0\7\x83"
                                             "dit",
                                             16));

  platform::ResetGlobal<SCLShortcutRegistry>();
  // The second pass must add nothing, as the counts of one command and two shortcuts show.
  for (int pass = 0; pass < 2; ++pass) EXPECT_TRUE(LoadShortcutsFromFile(*FileAt(path)));
  ASSERT_EQ(GetAppCommandList()->size(), 1U);
  const SCLAppCommand& read = *GetAppCommandList()->front();
  EXPECT_EQ(read.first_key, u"Édition");
  EXPECT_EQ(read.second_key, u"Reset");
  // The file holds keys, groups and shortcuts but no command code, so the entry has none until it
  // is registered.
  EXPECT_EQ(read.command, kCommandNone);
  ASSERT_EQ(read.shortcuts.size(), 2U);
  EXPECT_EQ(read.shortcuts[0].group, u"Text");
  EXPECT_EQ(read.shortcuts[1].shortcut, PackShortcut('9', false, false, true, false));
}

TEST_F(SCLAppCommandTest, ATableThatIsCutOffOrOfAnotherVersionAddsNothingPartial) {
  auto stream = SCLNew<SCLStream>();
  stream->OpenNew();
  stream->WriteLong(2);
  stream->WriteLong(3);  // It promises three pairs and holds one and a half.
  // A pair is two strings with a length before each, the packed shortcut and the group's length,
  // here 0 for global.
  for (const char* key : {"A", "B"}) {
    stream->WriteLong(1);
    stream->WriteData(key, 1);
  }
  stream->WriteULong(PackShortcut('Q', false, false, false, false));
  stream->WriteLong(0);
  // This key claims 1000 bytes and is followed by one, so reading stops within the second pair.
  stream->WriteLong(1000);
  stream->WriteData("C", 1);
  const std::filesystem::path path = TemporaryHome() / "cut";
  WriteFile(path, stream->GetBytes());
  EXPECT_FALSE(LoadShortcutsFromFile(*FileAt(path)));
  ASSERT_NE(GetAppCommandList(), nullptr);
  // Loading reports failure but keeps the pair that was read completely before the cut.
  ASSERT_EQ(GetAppCommandList()->size(), 1U);
  EXPECT_EQ(GetAppCommandList()->front()->first_key, u"A");

  // The table is complete and has no pairs, so the version 3 alone gets it refused.
  WriteFile(path, std::string("\0\0\0\3\0\0\0\0", 8));
  EXPECT_FALSE(LoadShortcutsFromFile(*FileAt(path)));
  EXPECT_EQ(GetAppCommandList()->size(), 1U);
  EXPECT_FALSE(LoadShortcutsFromResource("no such table"));
}

}  // namespace
}  // namespace test
