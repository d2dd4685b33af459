#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace standins {

// Texts by section and key, in a database that several processes may share. The file is made on
// first use; while it cannot be opened, every operation answers false.
class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

  // Leaves the value as it is if nothing is stored.
  bool Get(std::u16string_view section, std::u16string_view key, std::u16string& value);
  bool Set(std::u16string_view section, std::u16string_view key, std::u16string_view value);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  bool Open();
  // Runs one statement. The result receives the first column of its first row, if there is one.
  bool Run(const char* sql, std::initializer_list<std::u16string_view> parameters,
           std::u16string* result = nullptr);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace standins
