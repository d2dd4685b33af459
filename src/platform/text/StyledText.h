// For the platform layer only.
#pragma once

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/text/TextEngine.h"

namespace platform::internal {

struct TextStyle {
  FontSpec font = {.size = kSystemFontSize};
  RGBColor color = kBlack;

  [[nodiscard]] TextStyle With(const TXNTypeAttributes& attributes) const;

  friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Zeroes memory before it is given back.
template <typename Value>
struct WipingAllocator {
  using value_type = Value;

  WipingAllocator() = default;
  template <typename Other>
  explicit WipingAllocator(const WipingAllocator<Other>&) {}

  Value* allocate(size_t count) { return std::allocator<Value>().allocate(count); }
  void deallocate(Value* values, size_t count) {
    explicit_bzero(values, count * sizeof(Value));
    std::allocator<Value>().deallocate(values, count);
  }

  friend bool operator==(const WipingAllocator&, const WipingAllocator&) = default;
};

// UTF-16 text with a style for each unit. It may be a password, so it leaves nothing that it has
// held behind in memory. Ranges must lie inside it.
class StyledText {
 public:
  StyledText() = default;
  StyledText(std::u16string_view text, const TextStyle& style);

  TXNOffset size() const { return static_cast<TXNOffset>(units_.size()); }
  char16_t operator[](TXNOffset offset) const { return units_[static_cast<size_t>(offset)]; }
  std::u16string_view View(TXNRange range) const;
  StyledText Slice(TXNRange range) const;

  // The nearest offset at or before `offset` that is in the text and does not split a character.
  TXNOffset Snap(TXNOffset offset) const;

  void Replace(TXNRange range, const StyledText& replacement);
  void Restyle(TXNRange range, const TXNTypeAttributes& attributes);

  // At the end it is that of the last unit. An empty text keeps the style that it began with.
  const TextStyle& StyleAt(TXNOffset offset) const;

  int32_t CountRuns(TXNRange range) const;
  // Counts from the run in which the range starts, and cuts the answer to the range.
  TXNRunInfo RunAt(int32_t index, TXNRange range) const;

 private:
  struct Run {
    TXNOffset end = 0;
    TextStyle style;
  };

  size_t RunIndexAt(TXNOffset offset) const;
  // Makes a run start at the offset, and answers it.
  std::vector<Run>::iterator SplitAt(TXNOffset offset);
  void ReplaceRuns(TXNRange range, const StyledText& replacement);
  void JoinEqualRuns();

  std::vector<char16_t, WipingAllocator<char16_t>> units_;
  std::vector<Run> runs_;  // none is empty, and neighbours differ
  TextStyle style_when_empty_;
};

}  // namespace platform::internal
