// The stand-in core's Workspaces and everything in them, kept in one SQLite file that several
// processes may share. Every operation that changes it runs in one transaction, so that a crash
// leaves the file as it was before the operation or after it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace standins {

// Where the core keeps its files: tessary in the user's data folder.
std::filesystem::path CoreDataFolder();

// The version of the tables in an open file, or -1 if it cannot be read.
int StoredVersion(sqlite3* database);
// Why an open file is no store that this core may use: one of a newer version, a damaged file, or
// another program's database. Empty for a store that it may use, and nothing while the file cannot
// be read for now, as when another process holds it.
std::optional<std::string> WhyRefused(sqlite3* database, const std::filesystem::path& file);

class Store {
 public:
  // A prepared statement with its parameters bound. Step it for each row.
  class Query {
   public:
    explicit Query(sqlite3_stmt* statement);
    Query(Query&& other) noexcept
        : statement_(std::exchange(other.statement_, nullptr)), writes_(other.writes_) {}
    Query& operator=(Query&&) = delete;
    ~Query();

    // False after the last row, and for a statement that failed.
    bool Step();
    // Runs the statement to its end. False if it failed.
    bool Run();

    bool IsNull(int column) const;
    int64_t Int(int column) const;
    std::u16string Text(int column) const;
    std::string Bytes(int column) const;

    template <class... Values>
    Query& Bind(const Values&... values) {
      int index = 0;
      (BindAt(++index, values), ...);
      return *this;
    }

   private:
    void BindAt(int index, int64_t value);
    void BindAt(int index, int value) { BindAt(index, static_cast<int64_t>(value)); }
    void BindAt(int index, bool value) { BindAt(index, static_cast<int64_t>(value)); }
    void BindAt(int index, std::u16string_view text);
    void BindAt(int index, const std::u16string& text) { BindAt(index, std::u16string_view(text)); }
    void BindAt(int index, const char16_t* text) { BindAt(index, std::u16string_view(text)); }
    // Bytes, as a blob.
    void BindAt(int index, std::span<const uint8_t> bytes);
    void BindAt(int index, std::nullptr_t);
    // Null for none.
    void BindAt(int index, std::optional<int64_t> value) {
      value ? BindAt(index, *value) : BindAt(index, nullptr);
    }

    sqlite3_stmt* statement_;
    bool writes_ = false;
    bool failed_ = false;
  };

  // Holds the store's write lock from its start. Unless committed, it is rolled back. Nested ones
  // belong to the outermost.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // False if the store could not write.
    bool Commit();

   private:
    Store& store_;
    bool is_open_;
  };

  // The version of the tables that this core writes, kept in the file's user_version.
  static constexpr int kVersion = 2;

  explicit Store(std::filesystem::path file) : file_(std::move(file)) {}
  ~Store() { NoteChange(); }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The file is made, and its tables, on first use, and an older one is brought up to date. While
  // it cannot be opened, and for good once it proves newer than this core, every statement fails
  // and finds nothing.
  Query operator()(const char* sql);
  int64_t LastInsertID() const;
  bool IsOpen() { return Open(); }
  const std::filesystem::path& file() const { return file_; }
  // Why the file is refused, or nothing.
  const std::string& error() const { return error_; }

  // Moves on whenever this process writes to a store, or notes a change for the client's
  // listeners: what was read before may be out of date then. What is kept of a read stays
  // good while this stays the same.
  static uint64_t Generation();
  static void NoteChange();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool Open();
  // False, with the error, for a file that it refuses.
  bool IsReadable();
  bool Upgrade();
  bool Execute(const char* sql);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  std::string error_;
  // The last statement that Execute saw fail, as SQLite's code.
  int failure_ = SQLITE_OK;
  int transaction_depth_ = 0;
  bool transaction_failed_ = false;
};

}  // namespace standins
