/*
 * Keeps two stacks of steps, each a range and the styled text to put there. Record adds a step
 * before the text changes. Turn moves a step across and saves the text it will replace, which
 * serves undo and redo alike.
 */
#include "platform/text/EditHistory.h"

#include <utility>

namespace platform::internal {
namespace {

bool Touch(TXNRange a, TXNRange b) { return a.start <= b.end && b.start <= a.end; }

// Makes the step also restore the part of `range` that it does not cover yet.
void Widen(Reversal& step, const StyledText& text, TXNRange range) {
  if (range.start < step.range.start) {
    step.text.Replace({0, 0}, text.Slice({range.start, step.range.start}));
    step.range.start = range.start;
  }
  if (range.end > step.range.end) {
    const TXNOffset end = step.text.size();
    step.text.Replace({end, end}, text.Slice({step.range.end, range.end}));
    step.range.end = range.end;
  }
}

}  // namespace

void EditHistory::Record(const StyledText& text, TXNRange range, TXNOffset new_length,
                         EditKind kind) {
  if (kind == EditKind::kProgram) undo_.clear();
  redo_.clear();
  const bool was_typing = std::exchange(is_typing_, kind == EditKind::kTyping);
  // A true was_typing means that the last step is still on undo_, because Turn and Clear both end
  // typing.
  if (was_typing && is_typing_ && Touch(undo_.back().range, range)) {
    Widen(undo_.back(), text, range);
  } else {
    undo_.push_back({range, text.Slice(range), kind});
  }
  // From here the range counts units after the change: typing one unit at 5 turns {5, 5} into {5,
  // 6}.
  undo_.back().range.end += new_length - range.Length();
}

std::optional<Reversal> EditHistory::Turn(std::vector<Reversal>& from, std::vector<Reversal>& to,
                                          const StyledText& text) {
  if (from.empty()) return std::nullopt;
  EndTyping();
  Reversal step = std::move(from.back());
  from.pop_back();
  const TXNRange restored = {step.range.start, step.range.start + step.text.size()};
  to.push_back({restored, text.Slice(step.range), step.kind});
  return step;
}

}  // namespace platform::internal
