#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>

#include "standins/core/Store.h"
#include "support/TemporaryHome.h"

namespace standins {
namespace {

int64_t CountOf(Store& store, const char* table) {
  Store::Query row = store((std::string("SELECT count(*) FROM ") + table).c_str());
  return row.Step() ? row.Int(0) : -1;
}

bool AddUser(Store& store, const char16_t* name) {
  return store("INSERT INTO users (workspace, name, display_name) VALUES (1, ?, ?)")
      .Bind(name, name)
      .Run();
}

class StoreTest : public testing::Test {
 protected:
  StoreTest() {
    EXPECT_TRUE(store("INSERT INTO workspaces (address, name, guid, created)"
                      " VALUES ('http://a:1/', 'A', 'g', 0)")
                    .Run());
  }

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
    EXPECT_FALSE(transaction.Commit());
  }
  EXPECT_EQ(CountOf(store, "users"), 0);

  {
    Store::Transaction transaction(store);
    ASSERT_TRUE(AddUser(store, u"ann"));
    Store::Transaction part(store);
    ASSERT_TRUE(AddUser(store, u"ben"));
    EXPECT_TRUE(part.Commit());
    // Until the whole is committed, another process sees none of it.
    Store other(file);
    EXPECT_EQ(CountOf(other, "users"), 0);
    EXPECT_TRUE(transaction.Commit());
    EXPECT_EQ(CountOf(other, "users"), 2);
  }
  {
    // One that is left without a commit, as by an exception, is rolled back.
    Store::Transaction transaction(store);
    ASSERT_TRUE(AddUser(store, u"cleo"));
  }
  EXPECT_EQ(CountOf(store, "users"), 2);
  // A statement that breaks a rule fails, and so does one that is not SQL.
  EXPECT_FALSE(AddUser(store, u"ann"));
  EXPECT_FALSE(store("SELEKT 1").Step());
}

TEST_F(StoreTest, DeletingAWorkspaceTakesAllThatIsInIt) {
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

  ASSERT_TRUE(store("DELETE FROM workspaces").Run());
  for (const char* table : {"users", "projects", "assets", "versions", "locks"}) {
    EXPECT_EQ(CountOf(store, table), 0) << table;
  }
}

}  // namespace
}  // namespace standins
