// For the platform layer only.
#pragma once

#include <optional>
#include <vector>

#include "platform/text/StyledText.h"

namespace platform::internal {

enum class EditKind {
  kTyping,   // joins the typing that it touches
  kCommand,  // cut, paste or clear
  kProgram,  // makes the history start again
};

// A replacement that takes a change back.
struct Reversal {
  TXNRange range;
  StyledText text;
  EditKind kind = EditKind::kCommand;
};

// What can be undone and redone in a text.
class EditHistory {
 public:
  // Call before `range` of the text is replaced by `new_length` units.
  void Record(const StyledText& text, TXNRange range, TXNOffset new_length, EditKind kind);
  // The next typing starts a step of its own.
  void EndTyping() { is_typing_ = false; }
  void Clear() { *this = {}; }

  bool CanUndoUserEdit() const { return !undo_.empty() && undo_.back().kind != EditKind::kProgram; }

  // Each answers the replacement that the caller must now make in the text.
  std::optional<Reversal> Undo(const StyledText& text) { return Turn(undo_, redo_, text); }
  std::optional<Reversal> Redo(const StyledText& text) { return Turn(redo_, undo_, text); }

 private:
  std::optional<Reversal> Turn(std::vector<Reversal>& from, std::vector<Reversal>& to,
                               const StyledText& text);

  std::vector<Reversal> undo_;
  std::vector<Reversal> redo_;
  bool is_typing_ = false;
};

}  // namespace platform::internal
