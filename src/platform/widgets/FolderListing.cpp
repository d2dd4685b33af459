/*
 * Reads a folder into sorted rows and words their names, sizes and dates for display. The entries
 * stay in the order they were read; sorting moves only indexes into them. The constructor reads,
 * filters, works out the name order once and then calls Sort, which begins from that name order
 * each time. This is why SortByName must come before Sort, and why the entries must not change
 * afterwards.
 */
#include "platform/widgets/FolderListing.h"

#include <algorithm>
#include <cstdint>

#include "platform/system/Global.h"
#include "platform/system/Locales.h"
#include "platform/system/PosixFiles.h"
#include "platform/system/TextUtilities.h"
#include "platform/system/Unicode.h"
#include "platform/text/Wording.h"

namespace platform::internal {
namespace {

constexpr UCCollateOptions kNameOrder = kCollateIgnoringCase | kUCCollateDigitsAsNumberMask;

std::u16string Number(int64_t value) { return UTF8ToUTF16(std::to_string(value)); }
std::u16string TwoDigits(int value) { return (value < 10 ? u"0" : u"") + Number(value); }

tm LocalTime(time_t moment) {
  tm fields{};
  localtime_r(&moment, &fields);
  return fields;
}

// The day of the year repeats every year, so the year has to match too.
bool IsSameDay(const tm& a, const tm& b) {
  return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

}  // namespace

std::optional<FileDetails> GetFileDetails(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileDetails{.size = status.st_size, .modified = status.st_mtime};
}

SystemIcon IconOf(const FolderEntry& entry) {
  return entry.is_folder ? SystemIcon::kFolder : SystemIconForFileName(entry.name);
}

std::u16string DisplayText(std::string_view path) {
  std::u16string text = UTF8ToUTF16(path);
  // Line breaks, tabs and other control characters would upset a single line of text, so each is
  // replaced, one unit for one.
  std::ranges::replace_if(
      text, [](char16_t unit) { return unit < u' '; }, kReplacementCharacter);
  return text;
}

std::u16string FormatFileSize(int64_t bytes) {
  constexpr int kStep = 1000;
  constexpr const char16_t* kUnits[] = {u" kB", u" MB", u" GB", u" TB", u" PB", u" EB"};
  if (bytes < kStep) return Number(bytes) + Localized(bytes == 1 ? u" byte" : u" bytes");
  double amount = static_cast<double>(bytes) / kStep;
  const auto in_tenths = [&amount] { return Truncate(amount * 10 + 0.5); };
  const auto* unit = kUnits;
  // Tests the rounded figure, so that 999,999 bytes read as 1.0 MB and not as 1000.0 kB. For
  // 1,234,567 bytes the amount goes from 1234.567 to 1.234567, which gives 12 tenths and 1.2 MB.
  for (; in_tenths() >= kStep * 10; ++unit) amount /= kStep;
  struct DecimalPoint {
    char16_t point = GetNumberSeparators().decimal;
  };
  const char16_t point = Global<DecimalPoint, kKeptForEver>().point;
  return Number(in_tenths() / 10) + point + Number(in_tenths() % 10) + *unit;
}

std::u16string FormatFileDate(time_t moment, time_t now) {
  constexpr const char16_t* kMonths[] = {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                         u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
  constexpr time_t kDay = 24 * 60 * 60;
  constexpr int kFirstYear = 1900;
  const tm date = LocalTime(moment);
  const std::u16string time = TwoDigits(date.tm_hour) + u':' + TwoDigits(date.tm_min);
  if (IsSameDay(date, LocalTime(now))) return Localized(u"Today") + u' ' + time;
  if (IsSameDay(date, LocalTime(now - kDay))) return Localized(u"Yesterday") + u' ' + time;
  // An older or later date is shown without its time. The year counts from 1900, so 124 gives
  // 2024, and the sum is made in 64 bits so that a far-off date cannot overflow.
  return Number(date.tm_mday) + u' ' + Localized(kMonths[date.tm_mon]) + u' ' +
         Number(int64_t{kFirstYear} + date.tm_year);
}

FolderListing::FolderListing(std::string folder, const Filter& is_listed, FileOrder order)
    : folder_(std::move(folder)) {
  // The error is kept beside the rows, so that a folder that could not be read can be told from an
  // empty one.
  error_ = ListFolder(folder_, entries_);
  std::erase_if(entries_, [&](const FolderEntry& entry) { return !is_listed(folder_, entry); });
  SortByName();
  Sort(order);
}

// The collation keys share one block, and are dropped once the order is known. Most comparisons
// are settled by the eight bytes that follow the start that all keys share, which each row holds
// itself, so that the sort seldom looks into the block.
void FolderListing::SortByName() {
  constexpr size_t kTypicalKeySize = 32;
  std::string keys;
  keys.reserve(entries_.size() * kTypicalKeySize);
  std::vector<uint32_t> starts = {0};  // A folder's names take far less than 4 GB.
  starts.reserve(entries_.size() + 1);
  for (const FolderEntry& entry : entries_) {
    // This leading byte puts folders before files whatever their names, and Sort depends on that
    // split.
    keys += entry.is_folder ? '0' : '1';
    if (!UCAppendCollationKey(kNameOrder, UTF8ToUTF16(entry.name), keys)) keys += entry.name;
    starts.push_back(static_cast<uint32_t>(keys.size()));
  }
  // The views point into the block, so they may be taken only once it has stopped growing. The
  // extra last start gives the final key its end.
  const auto key_of = [&](uint32_t index) {
    return std::string_view(keys.data() + starts[index], starts[index + 1] - starts[index]);
  };

  size_t shared = entries_.empty() ? 0 : key_of(0).size();
  for (uint32_t index = 1; index < entries_.size() && shared > 0; ++index) {
    const std::string_view first = key_of(0).substr(0, shared);
    const std::string_view key = key_of(index);
    // The shared length can only shrink, and never exceeds the shortest key: 1abc and 1abd share 3
    // bytes. A folder and a file differ at the first byte, which leaves 0.
    shared = static_cast<size_t>(std::ranges::mismatch(first, key).in1 - first.begin());
  }
  struct Row {
    uint32_t head;  // The bytes after the shared start, as a big-endian number.
    uint32_t index;
  };
  std::vector<Row> rows;
  rows.reserve(entries_.size());
  for (uint32_t index = 0; index < entries_.size(); ++index) {
    const std::string_view rest = key_of(index).substr(shared);
    uint32_t head = 0;
    for (size_t byte = 0; byte < sizeof head; ++byte) {
      // Four bytes go into the number, the first one highest, and a short rest is filled with
      // zeros: the rest "ab" gives 0x61620000. The cast keeps bytes from 0x80 up from being taken
      // as negative, so numbers order as the bytes do.
      head = head << 8 | (byte < rest.size() ? static_cast<uint8_t>(rest[byte]) : 0);
    }
    rows.push_back({head, index});
  }
  std::sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    if (a.head != b.head) return a.head < b.head;
    const int order = key_of(a.index).substr(shared).compare(key_of(b.index).substr(shared));
    // Names that differ only in case can have equal keys. Comparing the names themselves settles
    // their order, which std::sort would otherwise leave open.
    return order != 0 ? order < 0 : entries_[a.index].name < entries_[b.index].name;
  });
  by_name_.clear();
  by_name_.reserve(rows.size());
  for (const Row& row : rows) by_name_.push_back(row.index);
}

void FolderListing::Sort(FileOrder order) {
  // Starting from the name order lets the stable sorts below leave items of equal size or date in
  // order of name.
  rows_ = by_name_;
  const auto files = std::ranges::partition_point(
      rows_, [this](uint32_t index) { return entries_[index].is_folder; });
  if (order.column == FileColumn::kName) {
    if (!order.descending) return;
    // Folders and files are reversed apart, so folders stay on top in descending order too.
    std::reverse(rows_.begin(), files);
    std::reverse(files, rows_.end());
    return;
  }
  std::vector<int64_t> values;
  for (const FolderEntry& entry : entries_) {
    // Values are stored by entry index, not by row, and read once before sorting, so a file that
    // changes meanwhile cannot upset the comparisons. An item that cannot be reached counts as
    // size 0 and time 0.
    const auto details = GetFileDetails(JoinPath(folder_, entry.name)).value_or(FileDetails{});
    const int64_t size = entry.is_folder ? 0 : details.size;
    values.push_back(order.column == FileColumn::kSize ? size : details.modified);
  }
  const auto precedes = [&](uint32_t a, uint32_t b) {
    // Descending order turns the comparison round instead of reversing the rows, so ties still run
    // by name from the start of the alphabet.
    return order.descending ? values[a] > values[b] : values[a] < values[b];
  };
  std::stable_sort(rows_.begin(), files, precedes);
  std::stable_sort(files, rows_.end(), precedes);
}

std::string FolderListing::PathAt(int row) const { return JoinPath(folder_, At(row).name); }

std::optional<int> FolderListing::FindPrefix(std::u16string_view prefix) const {
  for (int row = 0; row < size(); ++row) {
    // A name shorter than the prefix stays shorter and does not match, while an empty prefix
    // matches the first row. Rows are tried in their present order, so the answer depends on the
    // last Sort.
    const std::u16string start = UTF8ToUTF16(At(row).name).substr(0, prefix.size());
    if (FastUnicodeCompare(start, prefix) == 0) return row;
  }
  return std::nullopt;
}

}  // namespace platform::internal
