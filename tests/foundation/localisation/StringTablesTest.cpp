/*
 * Covers the ways a text gets translated: the global dictionary, the localized string tables and
 * the older string tables that are stored in object streams. The fixture doubles as the
 * application's services, so a test decides which table is the application's, which one is current
 * and whether resources are being edited. Dictionary, table registry and the switch for sharing
 * the application's table are global, and the fixture resets them after a test. Stored tables are
 * written out as bytes, which lets the tests compare them exactly and cut them short.
 */
#include <gtest/gtest.h>

#include "foundation/localisation/Localize.h"
#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/localisation/SCLStringTable.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFileSpec.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "support/TestBundle.h"

namespace {

using namespace std::literals;

class StringTablesTest : public testing::Test, public SCLAppServices {
 protected:
  StringTablesTest() { Install(this); }
  ~StringTablesTest() override {
    // The table has to go while the services are still installed, because the end of a table
    // changes the current one through them. What follows puts global state back for the next test.
    own_table.reset();
    Install(nullptr);
    SCLZStringDict::GetGlobal() = {};
    SCLStringTable::DisposeRegistry();
    SCLSetUseApplicationTable(true);
  }

  bool KeepsAllModules() override { return edits_resources; }
  SCLLocStrings* GetAppLocStrings() override { return own_table.get(); }
  SCLLocStrings* GetCurrentLocStrings() override { return current_table; }
  void SetCurrentLocStrings(SCLLocStrings* table) override { current_table = table; }

  // The version and the record of SCLObject, which come before a table's own fields.
  static std::string Preamble() {
    SCLObjStream stream;
    stream.OpenNew();
    SCLNew<SCLObject>()->Write(stream);
    return std::string(stream.GetBytes());
  }

  // The bytes are declared before the stream and so outlive it, and Rewind makes the reading start
  // at the version.
  static std::unique_ptr<SCLStringTable> ReadTable(std::string_view fields) {
    const std::string bytes = Preamble() + std::string(fields);
    SCLObjStream stream;
    stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    stream.Rewind();
    auto table = std::make_unique<SCLStringTable>();
    table->Read(stream);
    return table;
  }

  // Drops what ReadTable puts in front, so that fields read and written can be compared directly.
  static std::string FieldsOf(SCLStringTable& table) {
    SCLObjStream stream;
    stream.OpenNew();
    table.Write(stream);
    return std::string(stream.GetBytes().substr(Preamble().size()));
  }

  // The order of these calls matters to the tests: the first named table registered takes in the
  // entries of later ones.
  static std::unique_ptr<SCLStringTable> RegisterTable(const char* name, const char* key,
                                                       const char* value) {
    auto table = SCLNew<SCLStringTable>();
    table->SetName(name);
    table->AddEntry(key, value, false);
    table->Register();
    return table;
  }

  bool edits_resources = true;
  SCLLocStrings::Ref own_table;
  SCLLocStrings* current_table = nullptr;
};

// The name "T"; "OK" in bucket 154, and an internal entry in bucket 200.
constexpr std::string_view kStoredTable =
    "\0\0\0\2T\0"
    "\0\x9A\0\0\0\1\0\0\0\0\3OK\0\0\0\0\4Oui\0"
    "\0\xC8\0\0\0\1\1\0\0\0\3dd\0\0\0\0\2x\0"
    "\xFF\xFF"sv;

TEST_F(StringTablesTest, TheDictionaryIsAskedBeforeTheTables) {
  own_table = SCLLocStrings::Create();
  const auto module = SCLLocStrings::Create();
  own_table->SetEntry(u"Save", u"hidden");
  module->SetEntry(u"Open", u"Öffnen");
  module->SetEntry(u"close", u"Schließen");
  SCLZStringDict::GetGlobal().Add(u"Save", u"Sichern");
  EXPECT_EQ(LocalizeZString(u"Save"), u"Sichern");
  // The module's table is neither the application's nor the current one, yet it is searched as
  // well.
  EXPECT_EQ(LocalizeZString(u"close"), u"Schließen");
  // The narrow variant answers in Mac Roman, where Ö is 0x85. The literal is split because the two
  // f's would otherwise be read as part of the hexadecimal escape.
  EXPECT_EQ(LocalizeZString("Open"),
            "\x85"
            "ffnen");

  // The listener captures nothing, so the log must be static for it to be reached.
  static std::string log;
  SCLInstalledDebugListener() = [](std::string_view text) { log = text; };
  EXPECT_EQ(LocalizeZString(u"Print"), u"Print");
  SCLInstalledDebugListener() = nullptr;
  EXPECT_EQ(log, "Missing LocString: Print\n");
}

TEST_F(StringTablesTest, ATranslationIsCutToItsBuffer) {
  char buffer[] = "........";
  // Of the five bytes allowed, four take letters and the last the closing NUL; the three dots
  // beyond them must stay. Without an entry the key itself is the translation.
  SCLNew<SCLStringTable>()->TranslateInto("Preferences", std::span(buffer, 5));
  EXPECT_STREQ(buffer, "Pref");
  EXPECT_STREQ(buffer + 5, "...");
}

TEST_F(StringTablesTest, LocalizeUsesTheCurrentTableWhileItLives) {
  own_table = SCLLocStrings::Create();
  auto module = SCLLocStrings::Create();
  module->SetEntry(u"Open", u"Ouvrir");
  current_table = module.get();
  SCLString text = "Open";
  text.Localize();
  EXPECT_EQ(text, "Ouvrir");
  // A table that dies while it is current hands over to the application's table, and when that one
  // goes too, nothing is current.
  module.reset();
  EXPECT_EQ(current_table, own_table.get());
  own_table.reset();
  EXPECT_EQ(current_table, nullptr);
}

TEST_F(StringTablesTest, FilesShareTheApplicationsTableUnlessToldNotTo) {
  own_table = SCLLocStrings::Create();
  SCLFileSpec file;
  file.SetCFURL(test::TestBundle("A.bundle").AddFile("A.ustb", "Open\t1\tOuvrir\tN\t\n"));
  // The application's table comes back as it is, without the file's entry for "Open" being read
  // into it. The file still has to exist: once it is deleted, the answer is null.
  EXPECT_EQ(SCLLocStrings::LoadFromFile(file, false), own_table);
  EXPECT_EQ(own_table->GetRefCount(), 1);
  EXPECT_FALSE(own_table->HasEntry(u"Open"));
  ASSERT_EQ(file.Delete(), platform::kNoErr);
  EXPECT_EQ(SCLLocStrings::LoadFromFile(file, false), nullptr);

  // From here on a path has a table of its own. Loading the path again gives the same table with
  // its edits, while passing true keeps the table but drops the entry that was added.
  SCLSetUseApplicationTable(false);
  const auto table = SCLLocStrings::LoadFromPath("Disk:B.ustb", false);
  EXPECT_NE(table, own_table);
  table->SetEntry(u"a", u"b");
  EXPECT_TRUE(SCLLocStrings::LoadFromPath("Disk:B.ustb", false)->HasEntry(u"a"));
  EXPECT_EQ(SCLLocStrings::LoadFromPath("Disk:B.ustb", true), table);
  EXPECT_FALSE(table->HasEntry(u"a"));
}

TEST_F(StringTablesTest, StoredEntriesAreKeptOnlyWhileResourcesAreEdited) {
  auto table = ReadTable(kStoredTable);
  EXPECT_EQ(FieldsOf(*table), kStoredTable);
  // Three bytes hold "Ou" and the NUL, so "Oui" loses its last letter.
  char buffer[3];
  SCLTranslateString("OK", buffer);
  EXPECT_STREQ(buffer, "Ou");

  // The first table must go before another of the same name is read, or the two would meet in the
  // registry. When resources are not edited, only the name and the end mark are left to write.
  table.reset();
  edits_resources = false;
  EXPECT_EQ(FieldsOf(*ReadTable(kStoredTable)), "\0\0\0\2T\0\xFF\xFF"sv);
}

TEST_F(StringTablesTest, DamagedTablesAreReadSafely) {
  // Cuts the record at every length short of the whole, including none at all. Whatever can still
  // be read is at most the two entries it holds.
  for (size_t size = 0; size < kStoredTable.size(); ++size) {
    EXPECT_LE(ReadTable(kStoredTable.substr(0, size))->CollectEntries().size(), 2u);
  }
  // Texts without a NUL, then bucket 256.
  const auto table = ReadTable(
      "\0\0\0\1T"
      "\0\x9A\0\0\0\1\0\0\0\0\2OK\0\0\0\3Oui"
      "\1\0\0\0\0\1\0\0\0\0\1a\0\0\0\1b\xFF\xFF"sv);
  // A missing NUL is tolerated and "OK" is kept, but bucket 256 lies past the last one, 255, so
  // its entry is not.
  EXPECT_EQ(table->CollectEntries().size(), 1u);
  EXPECT_EQ(table->Translate("OK"), "Oui");
}

TEST_F(StringTablesTest, NamedTablesMergeIntoTheFirst) {
  auto first = RegisterTable("A", "one", "un");
  const auto second = RegisterTable("B", "two", "deux");
  const auto unnamed = RegisterTable("", "three", "trois");
  auto namesake = RegisterTable("A", "four", "quatre");
  // The first table now answers for the others too, so "two" is found through a table that never
  // had it.
  EXPECT_EQ(namesake->Translate("two"), "deux");
  namesake.reset();
  // Entries leave with the table that brought them: "four" is gone with its namesake, while "one"
  // stays until the first table goes. A table without a name does not take part, so "three" comes
  // back untranslated.
  EXPECT_EQ(SCLTranslateString("one"), "un");
  EXPECT_EQ(SCLTranslateString("three"), "three");
  EXPECT_EQ(SCLTranslateString("four"), "four");
  // Merging moves the entries rather than copying them.
  EXPECT_TRUE(second->CollectEntries().empty());
  first.reset();
  EXPECT_EQ(SCLTranslateString("one"), "one");
}

TEST_F(StringTablesTest, EntriesCanBeEdited) {
  // Both keys have the same character sum, 97 + 98 = 195. The buckets in the stored table fit such
  // a sum, 79 + 75 = 154 for "OK", so the two share a chain, and removing "ab" must leave "ba"
  // reachable.
  const auto table = RegisterTable("A", "ab", "first");
  table->AddEntry("ba", "second", false);
  EXPECT_TRUE(table->SetValue("ba", "changed"));
  // Setting a value never adds an entry: an unknown key gives false.
  EXPECT_FALSE(table->SetValue("c", "x"));
  table->DisposeEntry(table->CollectEntries().front());
  EXPECT_EQ(table->FindValue("ab"), nullptr);
  EXPECT_EQ(table->Translate("ba"), "changed");
}

}  // namespace
