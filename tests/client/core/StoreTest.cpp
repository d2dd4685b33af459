#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "standins/core/SettingsStore.h"
#include "standins/core/Store.h"
#include "support/TemporaryHome.h"

namespace standins {
namespace {

// Gives -1 when the query yields no row, so a failure is not taken for an empty table. The table
// name is pasted into the SQL, since SQLite cannot bind names; pass plain literals.
int64_t CountOf(Store& store, const char* table) {
  Store::Query row = store((std::string("SELECT count(*) FROM ") + table).c_str());
  return row.Step() ? row.Int(0) : -1;
}

// Binds the name twice, as name and as display name, and relies on the workspace with id 1 that
// the fixture adds. Answers false when the insertion breaks a rule, such as a name used twice.
bool AddUser(Store& store, const char16_t* name) {
  return store("INSERT INTO users (workspace, name, display_name) VALUES (1, ?, ?)")
      .Bind(name, name)
      .Run();
}

class StoreTest : public testing::Test {
 protected:
  // The first row gets id 1, the workspace that the SQL in the tests refers to by number.
  StoreTest() {
    EXPECT_TRUE(store("INSERT INTO workspaces (address, name, guid, created)"
                      " VALUES ('http://a:1/', 'A', 'g', 0)")
                    .Run());
  }

  // Must stay above store, which is opened from it.
  const std::filesystem::path file = test::TemporaryHome() / "store/core.db";
  Store store{file};
};

TEST_F(StoreTest, AnOperationIsWrittenWholeOrNotAtAll) {
  {
    Store::Transaction transaction(store);
    ASSERT_TRUE(AddUser(store, u"ann"));
    {
      // A part of the operation that fails undoes all of it.
      Store::Transaction part(store);
      ASSERT_TRUE(AddUser(store, u"ben"));
    }
    // The insertion of ann succeeded, yet the outer commit has to fail because the inner part
    // ended without one. Neither user is left.
    EXPECT_FALSE(transaction.Commit());
  }
  EXPECT_EQ(CountOf(store, "users"), 0);

  {
    Store::Transaction transaction(store);
    ASSERT_TRUE(AddUser(store, u"ann"));
    Store::Transaction part(store);
    ASSERT_TRUE(AddUser(store, u"ben"));
    // Succeeds without writing anything for others to see yet, as the second connection below
    // shows.
    EXPECT_TRUE(part.Commit());
    // Until the whole is committed, another process sees none of it.
    Store other(file);
    // Answers 0 and not -1, so the reader is not locked out while the transaction is open.
    EXPECT_EQ(CountOf(other, "users"), 0);
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(CountOf(other, "users"), 2);
  }
  {
    // One that is left without a commit, as by an exception, is rolled back.
    Store::Transaction transaction(store);
    ASSERT_TRUE(AddUser(store, u"cleo"));
  }
  // Still ann and ben; cleo went with the abandoned transaction.
  EXPECT_EQ(CountOf(store, "users"), 2);
  // A statement that breaks a rule fails, and so does one that is not SQL.
  EXPECT_FALSE(AddUser(store, u"ann"));
  EXPECT_FALSE(store("SELEKT 1").Step());
}

TEST_F(StoreTest, DeletingAWorkspaceTakesAllThatIsInIt) {
  // The statements below count on ids given in order: user 1, project 1, root folder 1 and f.jpg
  // as asset 2, which the version then names.
  ASSERT_TRUE(AddUser(store, u"ann"));
  ASSERT_TRUE(store("INSERT INTO projects (workspace, name, created) VALUES (1, 'P', 0)").Run());
  ASSERT_TRUE(
      store("INSERT INTO assets (project, name, is_folder, created) VALUES (1, '', 1, 0)").Run());
  ASSERT_TRUE(store("INSERT INTO assets (project, parent, name, is_folder, created)"
                    " VALUES (1, 1, 'f.jpg', 0, 0)")
                  .Run());
  ASSERT_TRUE(store("INSERT INTO versions (asset, number, bytes, author, created)"
                    " VALUES (2, 1, x'FFD8', 1, 0)")
                  .Run());
  ASSERT_TRUE(store("INSERT INTO locks VALUES (2, 1, 0)").Run());
  // A project has one root folder.
  EXPECT_FALSE(
      store("INSERT INTO assets (project, name, is_folder, created) VALUES (1, '', 1, 0)").Run());

  // Names the workspaces alone; the rows of the five tables below have to follow through the rules
  // of the schema.
  ASSERT_TRUE(store("DELETE FROM workspaces").Run());
  for (const char* table : {"users", "projects", "assets", "versions", "locks"}) {
    EXPECT_EQ(CountOf(store, table), 0) << table;
  }
}

// Writes a file as another core would have, without this one's help.
void WriteRawFile(const std::filesystem::path& file, const char* sql) {
  // SQLite creates a missing file but not a missing folder.
  std::filesystem::create_directories(file.parent_path());
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(database);
}

// Reads the first column of the first row through a connection of its own. It opens the file
// read-only, so that looking at it neither creates nor changes it. "(nothing)" stands for a query
// that failed or had no row.
std::string RawAnswer(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::string answer = "(nothing)";
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // Copied here, since SQLite's text is valid only until the statement is finalized.
    answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  // The statement goes first, because sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return answer;
}

TEST(StoreVersionTest, AFreshFileIsOfThisVersion) {
  const std::filesystem::path file = test::TemporaryHome() / "fresh/core.db";
  {
    Store store(file);
    ASSERT_TRUE(store.IsOpen());
  }
  EXPECT_EQ(RawAnswer(file, "PRAGMA user_version"), std::to_string(Store::kVersion));
}

TEST(StoreVersionTest, AFileFromBeforeVersionsIsUpgradedWithAllItHeld) {
  // Only some of the tables, as a file of the first builds, and no version.
  const std::filesystem::path file = test::TemporaryHome() / "old/core.db";
  // Sets no user_version, so SQLite reports 0 for this file.
  WriteRawFile(file,
               "CREATE TABLE favourites (position INTEGER PRIMARY KEY, uri_type TEXT NOT NULL,"
               " trail TEXT NOT NULL);"
               "INSERT INTO favourites VALUES (1, 'fs', 'file:///home/');");
  {
    // Opening has to add the missing tables, or the insertion into workspaces would fail, and keep
    // the old row of favourites.
    Store store(file);
    EXPECT_TRUE(store("INSERT INTO workspaces (address, name, guid, created)"
                      " VALUES ('http://a:1/', 'A', 'g', 0)")
                    .Run());
    Store::Query row = store("SELECT trail FROM favourites");
    ASSERT_TRUE(row.Step());
    EXPECT_EQ(row.Text(0), u"file:///home/");
  }
  EXPECT_EQ(RawAnswer(file, "PRAGMA user_version"), std::to_string(Store::kVersion));
}

TEST(StoreVersionTest, AFileOfANewerCoreIsRefusedAndLeftAsItIs) {
  const std::filesystem::path file = test::TemporaryHome() / "new/core.db";
  const std::string newer = std::to_string(Store::kVersion + 1);
  // The table has a name that this core uses but other columns, and one row whose survival is
  // checked at the end.
  WriteRawFile(file, ("CREATE TABLE workspaces (address TEXT, shape TEXT);"
                      "INSERT INTO workspaces VALUES ('http://a:1/', 'round');"
                      "PRAGMA user_version = " +
                      newer)
                         .c_str());
  {
    Store store(file);
    EXPECT_FALSE(store.IsOpen());
    // This query and the insertion below fit the table in the file, so they fail because the store
    // is closed and not because of their SQL.
    EXPECT_FALSE(store("SELECT count(*) FROM workspaces").Step());
    EXPECT_FALSE(store("INSERT INTO workspaces VALUES ('http://b:1/', 'square')").Run());
    EXPECT_THAT(store.error(), testing::HasSubstr("newer version"));
    EXPECT_THAT(store.error(), testing::HasSubstr(file.string()));
    // The settings that share the file keep out of it too.
    SettingsStore settings(file);
    EXPECT_FALSE(settings.Set(u"Window", u"Frame", u"0 0 10 10"));
  }
  EXPECT_EQ(RawAnswer(file, "PRAGMA user_version"), newer);
  // SQLite records write-ahead logging in the file itself, so a store that switched to it before
  // looking at the version would show here.
  EXPECT_EQ(RawAnswer(file, "PRAGMA journal_mode"), "delete");
  EXPECT_EQ(RawAnswer(file, "SELECT group_concat(shape) FROM workspaces"), "round");
  EXPECT_EQ(RawAnswer(file, "SELECT count(*) FROM sqlite_master WHERE name = 'settings'"), "0");
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Found by the fuzzer: a damaged file was refused without a word, and so was one of a format that
// SQLite does not know, again at every statement; another program's database took this core's
// tables.
TEST(StoreVersionTest, ADamagedFileOrAnotherProgramsDatabaseIsRefusedAndLeftAsItIs) {
  struct Case {
    const char* name;
    std::string sql;  // empty: bytes that are no database
    const char* why;
    // A schema format in the header that SQLite does not know.
    bool unknown_format = false;
  };
  // The foreign database without a version looks like a file from before versions, and the one
  // with version 1 like an older store. The number alone cannot tell them apart; the tables must.
  const Case cases[] = {
      {"damaged", "", "is damaged or no store"},
      {"unknown-format", "CREATE TABLE workspaces (address TEXT); PRAGMA user_version = 1",
       "is damaged (unsupported file format)", true},
      {"foreign", "CREATE TABLE songs (title TEXT); INSERT INTO songs VALUES ('Ode')",
       "another program's tables"},
      {"foreign-versioned", "CREATE TABLE songs (title TEXT); PRAGMA user_version = 1",
       "another program's tables"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = test::TemporaryHome() / c.name / "core.db";
    if (c.sql.empty()) {
      std::filesystem::create_directories(file.parent_path());
      // Does not begin with SQLite's header text. The temporary stream is closed at the end of
      // this statement, so the bytes are on file before the store opens it.
      std::ofstream(file, std::ios::binary) << std::string(600, 'x');
    } else {
      WriteRawFile(file, c.sql.c_str());
    }
    if (c.unknown_format) {
      constexpr int kSchemaFormat = 44;
      // Opening for both reading and writing keeps the contents, where writing alone would empty
      // the file.
      std::fstream header(file, std::ios::binary | std::ios::in | std::ios::out);
      header.seekp(kSchemaFormat);
      // SQLite keeps this number big-endian in four bytes and knows formats 1 to 4, so 9 is
      // refused. The length is given because the text begins with zero bytes.
      header.write("\0\0\0\x09", 4);
    }
    // Taken after all preparations and before the store opens the file, then compared once both
    // stores are closed.
    const std::string before = Contents(file);
    {
      Store store(file);
      EXPECT_FALSE(store.IsOpen()) << c.name;
      EXPECT_FALSE(store("INSERT INTO workspaces (address, name, guid, created)"
                         " VALUES ('http://a:1/', 'A', 'g', 0)")
                       .Run())
          << c.name;
      EXPECT_THAT(store.error(), testing::HasSubstr(c.why)) << c.name;
      EXPECT_THAT(store.error(), testing::HasSubstr(file.string() + " ")) << c.name;
      EXPECT_THAT(store.error(), testing::EndsWith("so it is left as it is")) << c.name;
      SettingsStore settings(file);
      EXPECT_FALSE(settings.Set(u"Window", u"Frame", u"0 0 10 10")) << c.name;
    }
    EXPECT_EQ(Contents(file), before) << c.name;
  }
}

}  // namespace
}  // namespace standins
