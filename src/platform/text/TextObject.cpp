// The text, its styles and its selection.
#include "platform/text/TextObject.h"

#include <algorithm>

#include "platform/windows/Scrap.h"

namespace platform {
namespace {

using internal::EditKind;
using internal::StyledText;
using internal::TextStyle;

// Line ends become spaces, or go where they stand at the end.
std::u16string OnOneLine(std::u16string text) {
  // For text of line ends alone the search gives npos, and npos + 1 is 0, so all of it goes.
  // "a\r\nb\n" becomes "a", two spaces and "b".
  text.erase(text.find_last_not_of(u"\r\n") + 1);
  std::ranges::replace_if(
      text, [](char16_t unit) { return unit == u'\r' || unit == u'\n'; }, u' ');
  return text;
}

template <typename Value>
void KeepIfEqual(std::optional<Value>& attribute, const Value& value) {
  if (attribute != value) attribute.reset();
}

}  // namespace

TextObject::TextObject(TXNFrameOptions options)
    : options_(options), layout_(text_, options & kTXNSingleLineOnlyMask) {}

TextObject::~TextObject() { Attach(nullptr); }

// A negative end means the end of the text. A start that lies after the end changes places with
// it, so the result is in order.
TXNRange TextObject::Resolve(TXNRange range) const {
  if (range.start == kTXNUseCurrentSelection) return Selection();
  const TXNOffset start = text_.Snap(range.start);
  const TXNOffset end = range.end < 0 ? text_.size() : text_.Snap(range.end);
  return {std::min(start, end), std::max(start, end)};
}

TXNRange TextObject::Selection() const {
  return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

void TextObject::SetSelection(TXNOffset anchor, TXNOffset caret) {
  if (anchor == anchor_ && caret == caret_) return;
  // Has to come before the members change: the old selection and the new one both need drawing
  // again, so the lowest offset of the two counts.
  Outdate(std::min({anchor, caret, Selection().start}));
  anchor_ = anchor;
  caret_ = caret;
  typing_style_.reset();
  goal_x_.reset();
  history_.EndTyping();
  OfferSelection();
}

// What the user selects in a shown text is offered to a middle click, here and elsewhere, as on
// every X desktop. A password never is.
void TextObject::OfferSelection() const {
  if (anchor_ == caret_ || IsEchoing() || !selectable || !IsShowing()) return;
  SetPrimarySelectionText(text_.View(Selection()));
}

// The same text again is no change, so that the one before it can still be undone.
void TextObject::SetData(std::u16string_view text, TXNRange range) {
  if (text == text_.View(range)) return SetSelection(range.end, range.end);
  Edit(range, text, EditKind::kProgram);
}

void TextObject::SetAttributes(const TXNTypeAttributes& attributes, TXNRange range) {
  if (options_ & kTXNMonostyledTextMask) range = {0, text_.size()};
  // An empty range in a text with characters has nothing to restyle. Where it is the current
  // selection, the attributes wait for the next typing, added to what already waits there;
  // elsewhere they are dropped.
  if (range.IsEmpty() && text_.size() > 0) {
    if (range == Selection()) typing_style_ = StyleFor(range).With(attributes);
    return;
  }
  typing_style_.reset();
  text_.Restyle(range, attributes);
  layout_.StyleChanged(range);
}

TXNTypeAttributes TextObject::ContinuousAttributes() const {
  const TXNRange selection = Selection();
  const TextStyle first = StyleFor(selection);
  TXNTypeAttributes common = TXNAttributesOf(first.font);
  common.color = first.color;
  // Run 0 is skipped because `first` speaks for it. Runs of sizes 12 and 14 in one family leave
  // the family set and the size empty.
  for (int32_t i = 1, count = text_.CountRuns(selection); i < count; ++i) {
    const TXNRunInfo run = text_.RunAt(i, selection);
    KeepIfEqual(common.family, run.font.family);
    KeepIfEqual(common.size, run.font.size);
    KeepIfEqual(common.face, run.font.face);
    KeepIfEqual(common.color, run.color);
  }
  return common;
}

bool TextObject::Copy() {
  if (Selection().IsEmpty() || IsEchoing()) return false;
  return PutScrapText(text_.View(Selection())) == kNoErr;
}

bool TextObject::Paste() {
  const std::optional<std::u16string> text = GetScrapText();
  if (!text) return false;
  Edit(Selection(), IsSingleLine() ? OnOneLine(*text) : *text, EditKind::kCommand);
  return true;
}

bool TextObject::PastePrimarySelection(TXNOffset at) {
  const std::optional<std::u16string> text = GetPrimarySelectionText();
  if (!text || text->empty()) return false;
  SetSelection(at, at);
  Edit({at, at}, IsSingleLine() ? OnOneLine(*text) : *text, EditKind::kCommand);
  return true;
}

bool TextObject::Clear() {
  if (Selection().IsEmpty()) return false;
  Edit(Selection(), {}, EditKind::kCommand);
  return true;
}

void TextObject::SetEchoMode(bool on) {
  if (on == IsEchoing()) return;
  KeepComposedText();
  // Edits are not recorded while echoing, so steps kept across the switch would no longer fit the
  // text.
  history_.Clear();
  layout_.SetFormat({.wrap_width = layout_.format().wrap_width, .shows_bullets = on});
}

void TextObject::SetSingleLine(bool single_line) {
  if (single_line == IsSingleLine()) return;
  layout_.SetSingleLine(single_line);
  // The offset changes from downward to sideways or back, so the old number means nothing.
  scroll_ = 0;
  UpdateWrapWidth();
}

// New text looks like the first of what it replaces, else like what stands before it.
TextStyle TextObject::StyleFor(TXNRange replaced) const {
  if (typing_style_ && replaced == Selection()) return *typing_style_;
  return text_.StyleAt(replaced.IsEmpty() ? replaced.start - 1 : replaced.start);
}

void TextObject::Edit(TXNRange range, std::u16string_view text, EditKind kind) {
  // The style and the history both depend on the state before the edit, so they come before
  // `Replace`, which changes the text and clears the typing style.
  const StyledText replacement(text, StyleFor(range));
  if (!IsEchoing()) history_.Record(text_, range, replacement.size(), kind);
  Replace(range, replacement);
  if (kind != EditKind::kProgram) Reveal(caret_);
}

void TextObject::Replace(TXNRange range, const StyledText& replacement) {
  SetComposition({});
  // The order matters: the old selection is noted before it is overwritten, and the layout reads
  // the new text, so it is told only after `text_` has changed.
  Outdate(Selection().start);
  text_.Replace(range, replacement);
  Outdate(layout_.TextReplaced(range, replacement.size()));
  anchor_ = caret_ = range.start + replacement.size();
  typing_style_.reset();
  goal_x_.reset();
}

void TextObject::Outdate(TXNOffset offset) {
  outdated_from_ = std::min(offset, outdated_from_.value_or(offset));
}

bool TextObject::Apply(const std::optional<internal::Reversal>& reversal) {
  if (!reversal) return false;
  Replace(reversal->range, reversal->text);
  // `Replace` leaves the caret after the text it put in. Moving the anchor back selects that text:
  // 4 units put back at 2 give a selection from 2 to 6.
  anchor_ = reversal->range.start;
  Reveal(caret_);
  return true;
}

}  // namespace platform
