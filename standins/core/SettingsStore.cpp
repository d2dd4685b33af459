#include "standins/core/SettingsStore.h"

#include <sqlite3.h>

#include "platform/system/Files.h"
#include "standins/core/Store.h"

namespace standins {
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

// Dialogs store a setting as they close, which must not wait for the disk each time.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
    "  PRIMARY KEY (section, key)) WITHOUT ROWID";

}  // namespace

void SettingsStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

bool SettingsStore::Get(std::u16string_view section, std::u16string_view key,
                        std::u16string& value) {
  return Run("SELECT value FROM settings WHERE section = ? AND key = ?", {section, key}, &value);
}

bool SettingsStore::Set(std::u16string_view section, std::u16string_view key,
                        std::u16string_view value) {
  // A value that is stored already is only read, so that storing it again neither waits for
  // another process that is writing nor for the disk.
  std::u16string is_stored;
  if (Run("SELECT value IS ?3 FROM settings WHERE section = ?1 AND key = ?2", {section, key, value},
          &is_stored) &&
      is_stored == u"1") {
    return true;
  }
  return Run(
      "INSERT INTO settings VALUES (?1, ?2, ?3) ON CONFLICT (section, key)"
      " DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value",
      {section, key, value});
}

bool SettingsStore::Open() {
  if (database_) return true;
  if (!file_.is_absolute()) return false;
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);

  sqlite3* database = nullptr;
  // The settings share their file with the store, and a file that the store refuses is left as it
  // is.
  const bool is_open = sqlite3_open(file_.c_str(), &database) == SQLITE_OK &&
                       sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds) == SQLITE_OK &&
                       WhyRefused(database, file_) == "" &&
                       sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK;
  database_.reset(database);
  if (!is_open) database_.reset();
  return is_open;
}

bool SettingsStore::Run(const char* sql, std::initializer_list<std::u16string_view> parameters,
                        std::u16string* result) {
  sqlite3_stmt* statement = nullptr;
  if (!Open() || sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
    return false;
  }
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement,
                                                                         sqlite3_finalize);
  int index = 0;
  for (const std::u16string_view parameter : parameters) {
    const std::string text = platform::PathFromText(parameter);
    if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8) != SQLITE_OK) {
      return false;
    }
  }

  const int outcome = sqlite3_step(statement);
  if (outcome == SQLITE_ROW && result) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    *result = platform::TextFromPath(std::string_view(text, sqlite3_column_bytes(statement, 0)));
  }
  return outcome == SQLITE_ROW || outcome == SQLITE_DONE;
}

}  // namespace standins
