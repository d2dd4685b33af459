/*
 * Keeps the units in one vector and their styles in another, as runs that store the offset where
 * they end; a run starts where the one before it ends. Lookups bisect those ends. Edits split runs
 * at the edges of the range, change what lies between, and then join equal neighbours, which
 * restores the rule that runs are not empty and neighbours differ.
 */
#include "platform/text/StyledText.h"

#include <algorithm>

#include "platform/system/Unicode.h"

namespace platform::internal {

TextStyle TextStyle::With(const TXNTypeAttributes& attributes) const {
  return {.font = {.family = attributes.family.value_or(font.family),
                   .size = attributes.size.value_or(font.size),
                   .face = attributes.face.value_or(font.face)},
          .color = attributes.color.value_or(color)};
}

StyledText::StyledText(std::u16string_view text, const TextStyle& style)
    : units_(text.begin(), text.end()), style_when_empty_(style) {
  if (!text.empty()) runs_.push_back({size(), style});
}

std::u16string_view StyledText::View(TXNRange range) const {
  return {units_.data() + range.start, static_cast<size_t>(range.Length())};
}

StyledText StyledText::Slice(TXNRange range) const {
  // The style given here is what an empty slice keeps. The single run that comes with it gives way
  // to the real ones, whose ends count from the slice's start: a run up to 9 in a slice from 4
  // ends at 5.
  StyledText slice(View(range), StyleAt(range.start));
  slice.runs_.clear();
  for (int32_t i = 0, count = CountRuns(range); i < count; ++i) {
    const TXNRunInfo run = RunAt(i, range);
    slice.runs_.push_back({run.range.end - range.start, {run.font, run.color}});
  }
  return slice;
}

TXNOffset StyledText::Snap(TXNOffset offset) const {
  if (offset <= 0) return 0;
  if (offset >= size()) return size();
  return IsLowSurrogate((*this)[offset]) && IsHighSurrogate((*this)[offset - 1]) ? offset - 1
                                                                                 : offset;
}

void StyledText::Replace(TXNRange range, const StyledText& replacement) {
  // Read before the runs change, so that a text emptied here keeps the style of its first unit.
  style_when_empty_ = StyleAt(0);
  ReplaceRuns(range, replacement);

  const auto kept_end =
      std::copy(units_.begin() + range.end, units_.end(), units_.begin() + range.start);
  if (!range.IsEmpty()) {
    // Erasing keeps the vector's buffer, so the allocator would not wipe these units yet. Removing
    // 1 to 3 from "abcdef" leaves "adefef", and the last two units are zeroed. An empty range has
    // no such unit to point at.
    explicit_bzero(&*kept_end, static_cast<size_t>(range.Length()) * sizeof(char16_t));
  }
  units_.erase(kept_end, units_.end());
  units_.insert(units_.begin() + range.start, replacement.units_.begin(), replacement.units_.end());
}

void StyledText::Restyle(TXNRange range, const TXNTypeAttributes& attributes) {
  style_when_empty_ = style_when_empty_.With(attributes);
  SplitAt(range.end);
  for (auto run = SplitAt(range.start); run != runs_.end() && run->end <= range.end; ++run) {
    run->style = run->style.With(attributes);
  }
  JoinEqualRuns();
}

const TextStyle& StyledText::StyleAt(TXNOffset offset) const {
  if (runs_.empty()) return style_when_empty_;
  return runs_[std::min(RunIndexAt(offset), runs_.size() - 1)].style;
}

int32_t StyledText::CountRuns(TXNRange range) const {
  if (range.IsEmpty()) return 0;
  // Ends are exclusive, so the last unit decides: with runs ending at 3 and 7, the range 0 to 3
  // counts one run, not two.
  return static_cast<int32_t>(RunIndexAt(range.end - 1) - RunIndexAt(range.start)) + 1;
}

TXNRunInfo StyledText::RunAt(int32_t index, TXNRange range) const {
  const size_t place = RunIndexAt(range.start) + static_cast<size_t>(index);
  const Run& run = runs_[place];
  const TXNOffset start = index == 0 ? range.start : runs_[place - 1].end;
  return {{start, std::min(run.end, range.end)}, run.style.font, run.style.color};
}

size_t StyledText::RunIndexAt(TXNOffset offset) const {
  // Finds the first run that ends after the offset. With ends 3 and 7, offset 3 gives 1, and 7
  // gives 2, which is past the last run.
  return static_cast<size_t>(std::ranges::upper_bound(runs_, offset, {}, &Run::end) -
                             runs_.begin());
}

std::vector<StyledText::Run>::iterator StyledText::SplitAt(TXNOffset offset) {
  const auto run = runs_.begin() + static_cast<ptrdiff_t>(RunIndexAt(offset));
  const TXNOffset run_start = run == runs_.begin() ? 0 : (run - 1)->end;
  if (run_start == offset) return run;
  // The new run takes the front part, and the old one keeps its end. Both have the same style
  // until JoinEqualRuns.
  return runs_.insert(run, Run{offset, run->style}) + 1;
}

void StyledText::ReplaceRuns(TXNRange range, const StyledText& replacement) {
  // The end is split first, as an insertion there would invalidate the iterator to the start.
  SplitAt(range.end);
  const auto first = SplitAt(range.start);
  auto run = runs_.erase(first, std::ranges::upper_bound(runs_, range.end, {}, &Run::end));
  run = runs_.insert(run, replacement.runs_.begin(), replacement.runs_.end());
  const auto following = run + std::ssize(replacement.runs_);
  for (; run != following; ++run) run->end += range.start;
  for (; run != runs_.end(); ++run) run->end += replacement.size() - range.Length();
  JoinEqualRuns();
}

// From the back, since the last of equal runs has the end of them all.
void StyledText::JoinEqualRuns() {
  const auto kept = std::unique(runs_.rbegin(), runs_.rend(),
                                [](const Run& a, const Run& b) { return a.style == b.style; });
  runs_.erase(runs_.begin(), kept.base());
}

}  // namespace platform::internal
