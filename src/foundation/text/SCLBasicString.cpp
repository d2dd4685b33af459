#include "foundation/text/SCLBasicString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "foundation/streams/SCLStream.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

namespace {

// The reference count of a block whose characters have been handed out for writing.
constexpr int32_t kUnshareable = -1;
// The size in bytes of a block with twice this capacity still fits 32 bits.
constexpr size_t kMaxLength = std::numeric_limits<int32_t>::max() / 8;
constexpr int32_t kMaxPascalLength = 255;

template <class Char>
constexpr int32_t kUnitSize = sizeof(Char);
template <class Char>
constexpr SCLSwapFunction kSwap = sizeof(Char) == 1 ? nullptr : SCLSwapShort;

int32_t CheckedLength(size_t length) {
  if (length > kMaxLength) throw std::length_error("The text is too long for a string");
  return static_cast<int32_t>(length);
}

// The start of the text in the form that from_chars reads: no white space or plus sign in front.
template <class Char>
std::string LeadingNumber(std::basic_string_view<Char> text) {
  const auto is_space = [](Char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const auto is_printable = [](Char c) { return c > ' ' && c <= '~'; };
  auto first = std::find_if_not(text.begin(), text.end(), is_space);
  if (text.end() - first > 1 && first[0] == '+' && first[1] != '-') ++first;
  return std::string(first, std::find_if_not(first, text.end(), is_printable));
}

// Words such as "Info" and "Nancy" are not to be read as infinity or NaN.
double ParseDecimal(const std::string& text, std::chars_format format) {
  const size_t digits = text.starts_with('-') ? 1 : 0;
  if (text.find_first_of(".0123456789", digits) != digits) return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value, format);
  return value;
}

}  // namespace

template <class String, class Unit>
SCLBasicString<String, Unit>::SCLBasicString(const SCLBasicString& other) : SCLMemory() {
  *this = other;
}

template <class String, class Unit>
auto SCLBasicString<String, Unit>::operator=(const SCLBasicString& other) -> SCLBasicString& {
  if (block_ == other.block_) return *this;
  if (other.block_ && other.block_->references == kUnshareable) {
    Assign(other.View());
    return *this;
  }
  if (other.block_) ++other.block_->references;
  if (Block* old = std::exchange(block_, other.block_)) Release(old);
  return *this;
}

template <class String, class Unit>
auto SCLBasicString<String, Unit>::operator=(SCLBasicString&& other) noexcept -> SCLBasicString& {
  if (Block* old = std::exchange(block_, std::exchange(other.block_, nullptr))) Release(old);
  return *this;
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Release(Block* block) {
  if (--block->references <= 0) ::operator delete(block);
}

template <class String, class Unit>
bool SCLBasicString<String, Unit>::IsShared() const {
  return block_ && block_->references > 1;
}

template <class String, class Unit>
bool SCLBasicString<String, Unit>::Contains(StringView text) const {
  return std::greater_equal<>()(text.data(), begin()) && std::less<>()(text.data(), end());
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Reallocate(int32_t capacity) {
  const size_t size = sizeof(Block) + (static_cast<size_t>(capacity) + 1) * sizeof(Char);
  Block* block = ::new (::operator new(size)) Block{.capacity = capacity};
  const int32_t length = std::min(GetLength(), capacity);
  std::copy_n(GetCString(), length, block->Chars());
  if (Block* old = std::exchange(block_, block)) Release(old);
  Terminate(length);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::PrepareToModify(int32_t length) {
  if (!block_ || IsShared()) {
    Reallocate(std::max(GetCapacity(), length));
  } else if (block_->capacity < length) {
    Reallocate(2 * length);
  }
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Terminate(int32_t length) {
  block_->length = length;
  block_->prefix.back() = static_cast<unsigned char>(std::min(length, kMaxPascalLength));
  block_->Chars()[length] = 0;
}

template <class String, class Unit>
const unsigned char* SCLBasicString<String, Unit>::GetLengthByte() const {
  return reinterpret_cast<const unsigned char*>(GetCString()) - (block_ ? 1 : 0);
}

template <class String, class Unit>
Unit* SCLBasicString<String, Unit>::GetCharPtr(int32_t index) {
  PrepareToModify(GetLength());
  block_->references = kUnshareable;
  return block_->Chars() + std::clamp(index, 0, GetLength());
}

template <class String, class Unit>
Unit* SCLBasicString<String, Unit>::GetWritableBuffer(int32_t length) {
  SetLength(length);
  return GetCharPtr(0);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::UpdateLength() {
  const size_t length = View().find(Char{});
  if (length == StringView::npos) return;
  PrepareToModify(GetLength());
  Terminate(static_cast<int32_t>(length));
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::SetLength(int32_t length) {
  if (length <= 0) {
    if (block_) Release(std::exchange(block_, nullptr));
    return;
  }
  const int32_t old_length = GetLength();
  PrepareToModify(CheckedLength(length));
  if (length < block_->capacity / 2) Reallocate(2 * length);
  if (length > old_length) std::fill_n(block_->Chars() + old_length, length - old_length, Char{});
  Terminate(length);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Clear() {
  if (!block_ || IsShared()) return SetLength(0);
  Terminate(0);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Assign(StringView text) {
  SCLBasicString copy;
  copy.Append(text);
  *this = std::move(copy);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Replace(int32_t index, int32_t count, StringView text) {
  if (count == 0 && text.empty()) return;
  if (Contains(text)) return Replace(index, count, std::basic_string<Char>(text));

  const int32_t tail = GetLength() - index - count;
  const int32_t length = CheckedLength(GetLength() - count + text.size());
  PrepareToModify(length);
  Char* place = block_->Chars() + index;
  std::char_traits<Char>::move(place + text.size(), place + count, tail);
  std::copy(text.begin(), text.end(), place);
  Terminate(length);
}

template <class String, class Unit>
int32_t SCLBasicString<String, Unit>::Find(StringView text, bool backward, int32_t start) const {
  const size_t from = backward && start == -1 ? StringView::npos : std::max(start, 0);
  const size_t index = backward ? View().rfind(text, from) : View().find(text, from);
  return index == StringView::npos ? kTextNotFound : static_cast<int32_t>(index);
}

template <class String, class Unit>
String SCLBasicString<String, Unit>::Mid(int32_t start, int32_t count) const {
  if (count < kToEndOfText) return {};
  const size_t size = count == kToEndOfText ? StringView::npos : count;
  return View().substr(std::clamp(start, 0, GetLength()), size);
}

template <class String, class Unit>
String SCLBasicString<String, Unit>::Left(int32_t count) const {
  return Mid(0, count);
}

template <class String, class Unit>
String SCLBasicString<String, Unit>::Right(int32_t count) const {
  return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Insert(StringView text, int32_t index) {
  Replace(std::clamp(index, 0, GetLength()), 0, text);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::Delete(int32_t index, int32_t count) {
  if (index < 0 || index >= GetLength()) return;
  if (count < 0 || count >= GetLength() - index) return SetLength(index);
  Replace(index, count, {});
}

template <class String, class Unit>
int32_t SCLBasicString<String, Unit>::ReplaceAll(StringView from, StringView to, int32_t start) {
  int32_t match = from.empty() ? kTextNotFound : Find(from, kFindForward, start);
  if (match == kTextNotFound) return match;

  SCLBasicString result;
  int32_t copied = 0;
  while (match != kTextNotFound) {
    result.Append(View().substr(copied, match - copied));
    result.Append(to);
    copied = match + static_cast<int32_t>(from.size());
    match = Find(from, kFindForward, copied);
  }
  result.Append(View().substr(copied));
  *this = std::move(result);
  return match;
}

template <class String, class Unit>
int32_t SCLBasicString<String, Unit>::ToLong() const {
  return Truncate(ParseDecimal(LeadingNumber(View()), std::chars_format::fixed));
}

template <class String, class Unit>
float SCLBasicString<String, Unit>::ToFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  const double value = ParseDecimal(LeadingNumber(View()), std::chars_format::general);
  return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::WriteTo(SCLStream& stream) const {
  stream.WriteLong(GetLength());
  stream.WriteBytes(GetCString(), GetLength() * kUnitSize<Char>, sizeof(Char), kSwap<Char>);
}

template <class String, class Unit>
void SCLBasicString<String, Unit>::ReadFrom(SCLStream& stream) {
  SetLength(0);
  SetLength(stream.ReadCount(kUnitSize<Char>));
  if (IsEmpty()) return;
  stream.ReadBytes(block_->Chars(), GetLength() * kUnitSize<Char>, sizeof(Char), kSwap<Char>);
}

template <class String, class Unit>
int SCLBasicString<String, Unit>::CompareUnits(StringView a, StringView b) {
  using Unsigned = std::make_unsigned_t<Char>;
  for (size_t i = 0;; ++i) {
    const int left = i < a.size() ? static_cast<Unsigned>(a[i]) : 0;
    const int right = i < b.size() ? static_cast<Unsigned>(b[i]) : 0;
    if (left != right || left == 0) return left - right;
  }
}

template class SCLBasicString<SCLString, char>;
template class SCLBasicString<SCLWString, char16_t>;
