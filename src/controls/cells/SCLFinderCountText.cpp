/*
 * Turns a count into a label text such as "3 items" and redraws when that text changes.
 * InitWithText and AfterRead both end in Reset, which forgets what was shown and sends 0 through
 * SetCount and SetCountText to SetText. Two values guard against needless work: count_ stops a
 * repeated number, shown_text_ a repeated text. Write adds the words and the width flag to the
 * stream, but not the count.
 */
#include "controls/cells/SCLFinderCountText.h"

#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLFont.h"

SCL_DEFINE_CLASS(SCLFinderCountText);

namespace {

// The versions of the label's own record. Each later one starts with two unused strings, and the
// last also has four unused 8-bit strings after the words.
constexpr int32_t kVersionPlain = 1;
constexpr int32_t kVersionWithUnusedStrings = 2;
constexpr int32_t kVersionUnicode = 3;
constexpr int kUnusedLeadingStrings = 2;
constexpr int kUnusedTrailingStrings = 4;

constexpr float kSpareWidth = 2;

SCLWString ReadWord(SCLStream& stream, bool is_unicode) {
  SCLWString word;
  SCLString narrow;
  // One of the two strings reads from the stream, so a call moves past exactly one stored word;
  // Read also uses this to skip the unused ones.
  is_unicode ? word.ReadFrom(stream) : narrow.ReadFrom(stream);
  return is_unicode ? word : SCLWString(narrow);
}

}  // namespace

void SCLFinderCountText::InitWithFrame(const SCLRect& frame) { InitWithText(frame, SCLWString()); }

void SCLFinderCountText::InitWithText(const SCLRect& frame, const SCLWString& text) {
  Inherited::InitWithText(frame, text);
  Reset();
}

void SCLFinderCountText::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kVersionUnicode);
  for (int i = 0; i < kUnusedLeadingStrings; ++i) SCLEmptyWString.WriteTo(stream);
  MakeZString(u"control", singular_).WriteTo(stream);
  MakeZString(u"control", plural_).WriteTo(stream);
  for (int i = 0; i < kUnusedTrailingStrings; ++i) SCLEmptyString.WriteTo(stream);
  stream.WriteBool(fits_width_);
}

void SCLFinderCountText::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const int32_t version = stream.ReadLong();
  // An unknown version reads nothing more, and the words and the flag keep their values.
  if (version >= kVersionPlain && version <= kVersionUnicode) {
    const bool is_unicode = version == kVersionUnicode;
    if (version >= kVersionWithUnusedStrings) {
      for (int i = 0; i < kUnusedLeadingStrings; ++i) ReadWord(stream, is_unicode);
    }
    singular_ = ReadWord(stream, is_unicode);
    plural_ = ReadWord(stream, is_unicode);
    if (is_unicode) {
      for (int i = 0; i < kUnusedTrailingStrings; ++i) ReadWord(stream, /*is_unicode=*/false);
    }
    fits_width_ = stream.ReadBool();
  }
  singular_.Localize();
  plural_.Localize();
}

void SCLFinderCountText::AfterRead() {
  Inherited::AfterRead();
  Reset();
}

void SCLFinderCountText::SetWords(const SCLWString& singular, const SCLWString& plural) {
  singular_ = singular;
  plural_ = plural;
}

void SCLFinderCountText::SetCount(int32_t count, bool redraw) {
  // After SetWords the same count stops here, so new words appear with the next different count.
  if (count == count_) return;
  SetCountText(SCLWString(count) + u" " + (count == 1 ? singular_ : plural_), redraw);
  count_ = count;
}

void SCLFinderCountText::SetCountText(const SCLWString& text, bool redraw) {
  if (text == shown_text_) return;
  shown_text_ = text;
  SetText(text);
  // Without a window the text is set but neither fitted nor redrawn.
  if (!GetWindow()) return;
  if (fits_width_) FitWidth();
  // The parent cleans up what a wider text has left.
  if (redraw) (fits_width_ && GetParent() ? GetParent() : this)->Redraw();
}

void SCLFinderCountText::Reset() {
  // Both remembered values must go, or the early returns in SetCount and SetCountText could drop
  // the 0.
  count_ = kNoCount;
  shown_text_.Clear();
  SetCount(0, /*redraw=*/true);
}

void SCLFinderCountText::FitWidth() {
  ResizeTo({GetFont().GetThemeTextWidth(GetText()) + kSpareWidth, GetSize().height});
}
