/*
 * Keeps Workspaces, their users, projects and assets in one SQLite file, which is opened on first
 * use. Calling the store with SQL opens the file if need be and gives a Query, which is bound,
 * stepped and read; if opening, compiling or binding fails, its steps just answer false. Open lets
 * WhyRefused look at the file before anything is written, then applies the connection settings and
 * has Upgrade bring the tables to kVersion. Transactions nest by a depth count, of which only the
 * outermost reaches SQLite. Whatever may write also raises a change count, which Generation
 * answers.
 */
#include "standins/core/Store.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/system/Files.h"
#include "platform/system/Global.h"
#include "standins/TestAids.h"

namespace standins {
namespace {

// SQLite waits this long for another connection's lock before a statement fails with SQLITE_BUSY.
constexpr int kBusyTimeoutMilliseconds = 5000;

// The statements put to any store, for tests.
int& QueryCount() { return platform::Global<int, platform::kKeptForEver, struct StoreQueries>(); }

// Raised when something may have been written, even if it then fails. Writes that go round Store,
// such as those of SettingsStore, are not counted.
uint64_t& ChangeCount() {
  return platform::Global<uint64_t, platform::kKeptForEver, struct StoreChanges>();
}

// Set on every connection; they change nothing that is stored but the journal's kind.
constexpr const char* kConnectionSettings = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
)sql";

// One set of tables for every Workspace that this user has met, with what is in them. Folders and
// files are both assets; the root folder of a project has no parent. An asset in the project's
// trash keeps its place, so that it can come back there.
//
// A file from before the store kept its version has these tables already, or some of them.
constexpr const char* kFirstTables = R"sql(
CREATE TABLE IF NOT EXISTS workspaces (
  id INTEGER PRIMARY KEY,
  address TEXT NOT NULL UNIQUE,
  name TEXT NOT NULL,
  nickname TEXT NOT NULL DEFAULT '',
  location TEXT NOT NULL DEFAULT '',
  version TEXT NOT NULL DEFAULT '',
  guid TEXT NOT NULL,
  origin INTEGER NOT NULL DEFAULT 0,
  is_local INTEGER NOT NULL DEFAULT 0,
  broadcasts INTEGER NOT NULL DEFAULT 0,
  asks_login INTEGER NOT NULL DEFAULT 0,
  online INTEGER NOT NULL DEFAULT 1,
  -- Where it stands in the list of visited Workspaces; 0 while it is not visited.
  visited INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS users (
  id INTEGER PRIMARY KEY,
  workspace INTEGER NOT NULL REFERENCES workspaces ON DELETE CASCADE,
  name TEXT NOT NULL,
  display_name TEXT NOT NULL,
  -- A salted hash of the password; a user without one cannot log in.
  salt BLOB,
  password_hash BLOB,
  UNIQUE (workspace, name));
-- What the Workspace keeps of a login that is to be remembered: the hash of a random token.
CREATE TABLE IF NOT EXISTS tokens (
  token_hash BLOB PRIMARY KEY,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  created INTEGER NOT NULL);
-- Whom this computer works as in a Workspace, and the token that logs in again without asking.
CREATE TABLE IF NOT EXISTS logins (
  workspace INTEGER PRIMARY KEY REFERENCES workspaces ON DELETE CASCADE,
  user INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  token TEXT);
CREATE TABLE IF NOT EXISTS projects (
  id INTEGER PRIMARY KEY,
  workspace INTEGER NOT NULL REFERENCES workspaces ON DELETE CASCADE,
  name TEXT NOT NULL,
  user_info TEXT NOT NULL DEFAULT '',
  shared INTEGER NOT NULL DEFAULT 0,
  mounted INTEGER NOT NULL DEFAULT 0,
  -- Where its working copies are; null for the Workspaces folder in the data folder.
  mount_path TEXT,
  -- PNG bytes, for a project with an icon of its own.
  icon BLOB,
  created INTEGER NOT NULL,
  UNIQUE (workspace, name));
CREATE TABLE IF NOT EXISTS assets (
  id INTEGER PRIMARY KEY,
  project INTEGER NOT NULL REFERENCES projects ON DELETE CASCADE,
  parent INTEGER REFERENCES assets ON DELETE CASCADE,
  name TEXT NOT NULL,
  is_folder INTEGER NOT NULL,
  mime_type TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL,
  -- The version that the working copy came from, and the time at which it was written; null
  -- while there is none.
  replica_version INTEGER,
  replica_time INTEGER);
CREATE INDEX IF NOT EXISTS assets_by_parent ON assets (parent, name);
CREATE UNIQUE INDEX IF NOT EXISTS project_roots ON assets (project) WHERE parent IS NULL;
CREATE TABLE IF NOT EXISTS versions (
  id INTEGER PRIMARY KEY,
  asset INTEGER NOT NULL REFERENCES assets ON DELETE CASCADE,
  number INTEGER NOT NULL,
  bytes BLOB NOT NULL,
  author INTEGER REFERENCES users ON DELETE SET NULL,
  comment TEXT NOT NULL DEFAULT '',
  created INTEGER NOT NULL,
  -- JPEG bytes.
  thumbnail BLOB,
  xmp TEXT,
  UNIQUE (asset, number));
CREATE TABLE IF NOT EXISTS locks (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  owner INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
  since INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS trash (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  deleted INTEGER NOT NULL,
  by_user INTEGER REFERENCES users ON DELETE SET NULL);
-- Files of one group are alternates of each other; one of them is preferred.
CREATE TABLE IF NOT EXISTS alternates (
  asset INTEGER PRIMARY KEY REFERENCES assets ON DELETE CASCADE,
  grouping INTEGER NOT NULL,
  preferred INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS alternate_groups ON alternates (grouping);
-- The user's favourites in their order: each URL of the trail on a line of its own.
CREATE TABLE IF NOT EXISTS favourites (
  position INTEGER PRIMARY KEY,
  uri_type TEXT NOT NULL,
  trail TEXT NOT NULL);
)sql";

// What brings a store of version i to version i + 1. A change to the tables is a new step at the
// end: a step that is out is never changed, since files of its version are out there.
// Each Workspace names the kind of server that it is.
constexpr const char* kWorkspaceProviders = R"sql(
ALTER TABLE workspaces ADD COLUMN provider TEXT NOT NULL DEFAULT 'TY20';
)sql";

constexpr const char* kUpgrades[] = {kFirstTables, kWorkspaceProviders};
// A step that is added without raising kVersion, or the reverse, does not compile. Upgrade relies
// on this, as it uses each version below kVersion as an index.
static_assert(std::size(kUpgrades) == static_cast<size_t>(Store::kVersion));

}  // namespace

namespace {

// The tables of every version, by which a file from before the store kept its version is known.
constexpr const char* kOwnTables[] = {"workspaces", "users",      "tokens",     "logins",
                                      "projects",   "assets",     "versions",   "locks",
                                      "trash",      "alternates", "favourites", "settings"};

// What may pass: another process holds the file, or the system lacks memory or room for now. Any
// other failure to read a file means that it is none that this core can use.
bool IsPassing(int outcome) {
  // Extended codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517
  // & 0xff is 5, SQLITE_BUSY. Open passes extended codes, so the mask is needed.
  switch (outcome & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Has three answers: no value if the file cannot be judged for now, an empty text if it may be
// used, or else the reason against it. It only reads, so it can run before the caller has decided
// to touch the file. SettingsStore compares the answer with an empty text, so there no value also
// means not opened.
std::optional<std::string> WhyRefused(sqlite3* database, const std::filesystem::path& file) {
  const auto refused = [&](const std::string& why) {
    return "libtessary-core: " + file.string() + " " + why + ", so it is left as it is";
  };
  sqlite3_stmt* statement = nullptr;
  // Opening a database does not yet read it, so a file that is no database first shows itself
  // here.
  int outcome = sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr);
  if (outcome == SQLITE_OK) outcome = sqlite3_step(statement);
  const int version = outcome == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  // Copied before the statement is finalized, since later calls on the connection may replace the
  // message.
  std::string why = sqlite3_errmsg(database);
  sqlite3_finalize(statement);
  // Besides a failed read, this catches a negative number stored in the file: the outcome is then
  // SQLITE_ROW, which is not passing, so the file is refused.
  if (version < 0) {
    if (IsPassing(outcome)) return std::nullopt;
    return refused("is damaged or no store (" + why + ")");
  }
  if (version > Store::kVersion) {
    return refused("was written by a newer version (store " + std::to_string(version) +
                   ", this one knows up to " + std::to_string(Store::kVersion) + ")");
  }

  std::vector<std::string> tables;
  outcome = sqlite3_prepare_v2(database, "SELECT name FROM sqlite_master WHERE type = 'table'", -1,
                               &statement, nullptr);
  if (outcome == SQLITE_OK) {
    while ((outcome = sqlite3_step(statement)) == SQLITE_ROW) {
      tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
  }
  why = sqlite3_errmsg(database);
  sqlite3_finalize(statement);
  // Only SQLITE_DONE means that the list of tables is complete. A list cut short by an error could
  // lack workspaces and make a good file look foreign.
  if (outcome != SQLITE_DONE) {
    if (IsPassing(outcome)) return std::nullopt;
    return refused("is damaged (" + why + ")");
  }
  const auto is_own = [](const std::string& table) {
    return std::ranges::find(kOwnTables, table) != std::end(kOwnTables);
  };
  const bool has_workspaces = std::ranges::find(tables, "workspaces") != tables.end();
  // A new file has version 0 and no tables, and passes. So does a file of version 0 with nothing
  // but settings, which SettingsStore leaves if it comes first. Version 0 with only unknown tables
  // is refused, and so is version 1 without workspaces, because the first step makes that table.
  if ((version == 0 && !tables.empty() && std::ranges::none_of(tables, is_own)) ||
      (version > 0 && !has_workspaces)) {
    return refused("holds another program's tables");
  }
  return "";
}

// A file whose version was never set gives 0, just like a new one, which is why the first step
// must cope with tables that exist. If the version cannot be read, the answer is -1.
int StoredVersion(sqlite3* database) {
  sqlite3_stmt* statement = nullptr;
  int version = -1;
  if (sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

// A relative XDG_DATA_HOME is ignored like a missing one. With HOME at /home/user the answer is
// then /home/user/.local/share/tessary. Without HOME it is a relative path, and Open takes no file
// with such a path.
std::filesystem::path CoreDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder = data_home ? data_home : "";
  if (!folder.is_absolute()) {
    const char* home = std::getenv("HOME");
    folder = std::filesystem::path(home ? home : "") / ".local/share";
  }
  return folder / "tessary";
}

// Takes over the statement, which may be null. A write is counted here and again after it is
// stepped, so that whatever is read in between, under the count of that moment, is also known to
// be out of date.
Store::Query::Query(sqlite3_stmt* statement)
    : statement_(statement), writes_(statement && !sqlite3_stmt_readonly(statement)) {
  if (writes_) NoteChange();
}

Store::Query::~Query() { sqlite3_finalize(statement_); }

// True while there is a row to read. The end of the rows sets failed_ just as an error does,
// because SQLite would start a finished statement afresh on the next step, and an insert would run
// twice. False therefore does not tell the end from an error.
bool Store::Query::Step() {
  if (!statement_ || failed_) return false;
  const int outcome = sqlite3_step(statement_);
  if (writes_) NoteChange();
  failed_ = outcome != SQLITE_ROW;
  return outcome == SQLITE_ROW;
}

// For statements whose rows do not matter: true only if the statement ran to its end. A query can
// be run once; afterwards failed_ blocks it.
bool Store::Query::Run() {
  if (!statement_ || failed_) return false;
  int outcome;
  while ((outcome = sqlite3_step(statement_)) == SQLITE_ROW) {
  }
  if (writes_) NoteChange();
  failed_ = true;
  return outcome == SQLITE_DONE;
}

bool Store::Query::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

// Columns count from 0, whereas the indexes of BindAt count from 1. A null reads as 0, so IsNull
// must be asked where the two differ.
int64_t Store::Query::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::u16string Store::Query::Text(int column) const {
  // The text is fetched before its length, since fetching it may convert the value and the length
  // must be that of the converted bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text ? platform::TextFromPath(
                    {text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))})
              : u"";
}

// Copies the bytes, as SQLite's pointer holds only until the next step. A null and an empty blob
// both give an empty string.
std::string Store::Query::Bytes(int column) const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : std::string();
}

// One failed binding sticks, so that Step and Run refuse the statement. SQLite would otherwise run
// it with null for the parameter that was not bound.
void Store::Query::BindAt(int index, int64_t value) {
  failed_ |= !statement_ || sqlite3_bind_int64(statement_, index, value) != SQLITE_OK;
}

void Store::Query::BindAt(int index, std::u16string_view text) {
  const std::string bytes = platform::PathFromText(text);
  // SQLITE_TRANSIENT makes SQLite copy the text, which is needed because the converted bytes are
  // gone when this method returns.
  failed_ |= !statement_ || sqlite3_bind_text64(statement_, index, bytes.data(), bytes.size(),
                                                SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK;
}

void Store::Query::BindAt(int index, std::span<const uint8_t> bytes) {
  // An empty blob is still no null.
  static constexpr uint8_t kNothing = 0;
  // SQLite binds null for a null pointer whatever the length, and the data of an empty span may be
  // null. The address of kNothing stands in, with length 0, so that its byte is not stored.
  failed_ |= !statement_ ||
             sqlite3_bind_blob64(statement_, index, bytes.empty() ? &kNothing : bytes.data(),
                                 bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK;
}

void Store::Query::BindAt(int index, std::nullptr_t) {
  failed_ |= !statement_ || sqlite3_bind_null(statement_, index) != SQLITE_OK;
}

// Only the outermost transaction begins one in SQLite. IMMEDIATE takes the write lock at once, so
// waiting for another writer happens here and not halfway through the work. If it fails, Commit
// answers false.
Store::Transaction::Transaction(Store& store) : store_(store), is_open_(true) {
  if (store_.transaction_depth_++ == 0) {
    store_.transaction_failed_ = !store_.Execute("BEGIN IMMEDIATE");
  }
}

// Leaving without Commit dooms the whole nest: an inner transaction at depth 2 only sets the flag,
// and the outer Commit then rolls everything back.
Store::Transaction::~Transaction() {
  if (!is_open_) return;
  store_.transaction_failed_ = true;
  if (--store_.transaction_depth_ == 0) store_.Execute("ROLLBACK");
}

bool Store::Transaction::Commit() {
  if (!is_open_) return false;
  is_open_ = false;
  // True from an inner transaction means only that nothing has failed so far; the outermost one
  // can still undo its work.
  if (--store_.transaction_depth_ > 0) return !store_.transaction_failed_;
  if (store_.transaction_failed_ || !store_.Execute("COMMIT")) {
    // A COMMIT that fails, for instance with SQLITE_BUSY, can leave the transaction open, and the
    // next BEGIN on this connection would then fail.
    store_.Execute("ROLLBACK");
    return false;
  }
  return true;
}

// The v2 form puts off the closing until the last statement is finalized, so a Query may outlive
// the connection's owner.
void Store::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

// Compiles only the first statement of the text; scripts of several go through Execute. On failure
// the Query holds null, so callers need check only the results of Step or Run.
Store::Query Store::operator()(const char* sql) {
  ++QueryCount();
  sqlite3_stmt* statement = nullptr;
  if (Open() && sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    statement = nullptr;
  }
  return Query(statement);
}

// Belongs to this connection, so inserts by other processes do not disturb it, but the next insert
// through this store replaces it.
int64_t Store::LastInsertID() const {
  return database_ ? sqlite3_last_insert_rowid(database_.get()) : 0;
}

bool Store::Open() {
  if (database_) return true;
  // Once error_ is set the file is not tried again, so its reason is printed once. After any other
  // failure the next call starts over.
  if (!file_.is_absolute() || !error_.empty()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);

  sqlite3* database = nullptr;
  const bool is_open = sqlite3_open(file_.c_str(), &database) == SQLITE_OK &&
                       sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds) == SQLITE_OK;
  // SQLite may give a handle even when opening fails, and this takes it over so that it is closed.
  // It must also be set before Execute is called below, because Execute calls Open, which then
  // returns at its first line.
  database_.reset(database);
  // A newer file is refused before anything is written to it, its journal's kind included.
  if (!is_open || !IsReadable()) {
    database_.reset();
    return false;
  }
  // Cleared so that the check below judges only this attempt.
  failure_ = SQLITE_OK;
  if (!Execute(kConnectionSettings) || !Upgrade()) {
    // A file that cannot be read as far as its upgrade is refused for good, unless that may pass.
    if (failure_ != SQLITE_OK && !IsPassing(failure_)) {
      error_ = "libtessary-core: " + file_.string() + " cannot be used (" +
               sqlite3_errstr(failure_) + "), so it is left as it is";
      std::fprintf(stderr, "%s\n", error_.c_str());
    }
    database_.reset();
    return false;
  }
  return true;
}

bool Store::IsReadable() {
  const std::optional<std::string> refused = WhyRefused(database_.get(), file_);
  // Without a value error_ stays empty, so a later Open may try again. A reason is kept and bars
  // the file for good.
  if (!refused || refused->empty()) return refused.has_value();
  error_ = *refused;
  std::fprintf(stderr, "%s\n", error_.c_str());
  return false;
}

bool Store::Upgrade() {
  // Checked first without the lock, so that opening a store that is up to date does not wait for a
  // writer.
  if (StoredVersion(database_.get()) == kVersion) return true;
  // Another process may be upgrading it too: the version that counts is the one read under the
  // write lock.
  if (!Execute("BEGIN IMMEDIATE")) return false;
  bool is_upgraded = IsReadable();
  // A file of version 1 gets only kUpgrades[1], and a new one gets both steps in order. If another
  // process has finished meanwhile, the version read here is already kVersion and no step runs.
  for (int version = StoredVersion(database_.get()); is_upgraded && version < kVersion; ++version) {
    is_upgraded = Execute(kUpgrades[version]);
  }
  const std::string mark = "PRAGMA user_version = " + std::to_string(kVersion);
  if (is_upgraded && Execute(mark.c_str()) && Execute("COMMIT")) return true;
  Execute("ROLLBACK");
  return false;
}

// Runs every statement of the text in turn and stops at the first that fails. The extended code is
// kept for Open, which decides by it whether the failure may pass.
bool Store::Execute(const char* sql) {
  // Beginning, ending and undoing transactions, and the tables themselves.
  NoteChange();
  if (!Open()) return false;
  if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  failure_ = sqlite3_extended_errcode(database_.get());
  return false;
}

// Two equal answers mean that no Store has begun a write in between; different ones mean only that
// something may have changed.
uint64_t Store::Generation() { return ChangeCount(); }

void Store::NoteChange() { ++ChangeCount(); }

int CountStoreQueriesForTests() { return QueryCount(); }

}  // namespace standins
