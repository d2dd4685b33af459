// For the platform layer only.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/SystemIcons.h"
#include "platform/system/Folders.h"

namespace platform::internal {

struct FileDetails {
  int64_t size = 0;
  time_t modified = 0;
};

// Of an alias, those of its target. Nothing when the item cannot be reached.
std::optional<FileDetails> GetFileDetails(const std::string& path);

SystemIcon IconOf(const FolderEntry& entry);
// A path or a component, made fit for one line.
std::u16string DisplayText(std::string_view path);
std::u16string FormatFileSize(int64_t bytes);
// In local time, and as briefly as `now` allows.
std::u16string FormatFileDate(time_t moment, time_t now);

enum class FileColumn { kName, kSize, kModified };

struct FileOrder {
  FileColumn column = FileColumn::kName;
  bool descending = false;
};

// The items of one folder as sorted rows, folders first. Reading looks at names only, so a huge
// folder costs no more system calls than a small one.
class FolderListing {
 public:
  using Filter = std::function<bool(const std::string& folder, const FolderEntry& entry)>;

  FolderListing() = default;
  FolderListing(std::string folder, const Filter& is_listed, FileOrder order);

  // Any order but that of the names has to look at every item.
  void Sort(FileOrder order);

  const std::string& folder() const { return folder_; }
  OSErr error() const { return error_; }
  int size() const { return static_cast<int>(rows_.size()); }

  const FolderEntry& At(int row) const { return entries_[rows_[row]]; }
  std::string PathAt(int row) const;
  // The first row whose name starts with the text, whatever the case.
  std::optional<int> FindPrefix(std::u16string_view prefix) const;

 private:
  void SortByName();

  std::string folder_;
  OSErr error_ = kNoErr;
  std::vector<FolderEntry> entries_;
  std::vector<uint32_t> by_name_;  // These two hold indexes into the entries.
  std::vector<uint32_t> rows_;
};

}  // namespace platform::internal
