// The text engine: styled Unicode text that the user edits, on one line or on many.
//
// An object that is attached to a window, visible, and has a view rectangle draws itself there
// whenever it changes. While it has the focus it takes the text-input events that the user focus's
// handlers leave or pass on. Its owner draws it in updates and hands it clicks.
//
// Offsets count UTF-16 units, and are kept inside the text and off the middle of a surrogate pair.
// The engine needs no starting, always substitutes fonts, and keeps its layout up to date on its
// own. A null or deleted object is ignored, and answers zero or empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"
#include "platform/Types.h"
#include "platform/text/Fonts.h"

namespace platform {

struct EventRecord;

using TXNObject = class TextObject*;
using TXNOffset = int32_t;

inline constexpr TXNOffset kTXNEndOffset = INT32_MAX;
inline constexpr TXNOffset kTXNUseCurrentSelection = -1;

struct TXNRange {
  TXNOffset start = 0;
  TXNOffset end = 0;

  constexpr bool IsEmpty() const { return start == end; }
  constexpr TXNOffset Length() const { return end - start; }

  friend constexpr bool operator==(const TXNRange&, const TXNRange&) = default;
};

inline constexpr TXNRange kTXNWholeText = {0, kTXNEndOffset};
inline constexpr TXNRange kTXNCurrentSelection = {kTXNUseCurrentSelection, kTXNUseCurrentSelection};

// Life

// Without the focus an object shows no caret, whatever its options are.
using TXNFrameOptions = uint32_t;
inline constexpr TXNFrameOptions kTXNWantVScrollBarMask = 0x8;  // inside the view, at its right
inline constexpr TXNFrameOptions kTXNDontDrawSelectionWhenInactiveMask = 0x2000;
// Scrolls sideways, stands in the middle of its view's height, and leaves Return, Tab and the
// vertical arrows to others.
inline constexpr TXNFrameOptions kTXNSingleLineOnlyMask = 0x4000;
inline constexpr TXNFrameOptions kTXNMonostyledTextMask = 0x20000;  // a style applies to all text

// Makes an empty, hidden object without a window: black on white in the system font.
[[nodiscard]] TXNObject TXNNewObject(TXNFrameOptions options);
// Detaches it too. A handler may delete the object that it was called for.
void TXNDeleteObject(TXNObject object);

struct TXNObjectDeleter {
  void operator()(TXNObject object) const { TXNDeleteObject(object); }
};
using OwnedTXNObject = std::unique_ptr<TextObject, TXNObjectDeleter>;

// A null window detaches the object, as does the end of its window. It loses the focus then.
OSStatus TXNAttachObjectToWindow(TXNObject object, WindowRef window);
bool TXNIsObjectAttachedToWindow(TXNObject object);
bool TXNIsObjectAttachedToSpecificWindow(TXNObject object, WindowRef window);

// Settings

enum class TXNControlTag {
  kVisibility,      // off at first; changing it draws nothing
  kNoUserIO,        // off at first; the user cannot change the text, while the program still can
  kSelectionState,  // on at first; the user can select
};
void TXNSetTXNObjectControls(TXNObject object, TXNControlTag tag, bool on);
bool TXNGetTXNObjectControls(TXNObject object, TXNControlTag tag);

// In echo mode each character shows as a bullet, and the text reaches neither the clipboard, nor an
// input method, nor the undo history.
void TXNEchoMode(TXNObject object, bool on);

void TXNSetBackground(TXNObject object, const RGBColor& color);

// Called after each change that the user's keys or input method make to the text, among them those
// of Command-Z and Command-Backspace, which do not look like typing to an event handler.
void TXNSetChangeHandler(TXNObject object, std::function<void()> handler);

// Geometry and drawing

// How far the text keeps from the sides of the view. The right one includes a scroll bar.
struct TXNMargins {
  int left = 0;
  int right = 0;

  friend constexpr bool operator==(const TXNMargins&, const TXNMargins&) = default;
};

// The view rectangle is in the coordinates of the window's port. Setting it draws nothing.
void TXNSetRectBounds(TXNObject object, const Rect& view, TXNMargins margins = {});
Rect TXNGetRectBounds(TXNObject object);

// Confines the drawing that the object does on its own to a copy of the region, for an owner that
// may be partly out of sight. Null lifts the limit.
void TXNSetClipRegion(TXNObject object, const Region* region);

// Draws a visible object, with its background, into the current port and inside its clip.
void TXNDraw(TXNObject object);

// Input

// One object of a window has the focus at a time. Losing it confirms text that is being composed.
void TXNFocus(TXNObject object, bool focus);

// Whether the text has a part that an input method has not confirmed yet.
bool TXNIsComposing(TXNObject object);

// Follows a mouse-down until the button is released: selects by character, word or paragraph, or
// works the scroll bar.
void TXNClick(TXNObject object, const EventRecord& mouse_down);

// Text

// Replaces the range, in the style of the text that was there, and puts the caret after it. Only
// this change can be undone afterwards.
OSStatus TXNSetData(TXNObject object, std::u16string_view text, TXNRange range = kTXNWholeText);
std::u16string TXNGetData(TXNObject object, TXNRange range = kTXNWholeText);
// In bytes: twice the number of units.
size_t TXNDataSize(TXNObject object);

// The selection. Setting it confirms text that is being composed.

void TXNSetSelection(TXNObject object, TXNRange range);
TXNRange TXNGetSelection(TXNObject object);
void TXNSelectAll(TXNObject object);
// Scrolls as little as it takes to bring the selection's start, or its end, into view.
void TXNShowSelection(TXNObject object, bool show_end = false);

// Editing commands. They work in a read-only object too. Cut and copy fail with kParamErr for an
// empty selection and in echo mode, and paste when the clipboard has no text.

OSStatus TXNCut(TXNObject object);
OSStatus TXNCopy(TXNObject object);
OSStatus TXNPaste(TXNObject object);
OSStatus TXNClear(TXNObject object);
bool TXNIsScrapPastable();

// A stretch of typing and deleting in one place is one step.
void TXNUndo(TXNObject object);
void TXNRedo(TXNObject object);

// Styles

// Some or all of a style.
struct TXNTypeAttributes {
  std::optional<int16_t> family = {};
  std::optional<int16_t> size = {};
  std::optional<uint8_t> face = {};
  std::optional<RGBColor> color = {};
};

constexpr TXNTypeAttributes TXNAttributesOf(const FontSpec& font) {
  return {.family = font.family, .size = font.size, .face = font.face};
}

// Changes the attributes that are given. At the caret they apply to what is typed there next.
OSStatus TXNSetTypeAttributes(TXNObject object, const TXNTypeAttributes& attributes,
                              TXNRange range = kTXNWholeText);

// The attributes that are the same throughout the selection.
TXNTypeAttributes TXNGetContinuousTypeAttributes(TXNObject object);

// A stretch of text in one style. An empty text has none.
struct TXNRunInfo {
  TXNRange range;
  FontSpec font;
  RGBColor color;
};

int32_t TXNCountRunsInRange(TXNObject object, TXNRange range = kTXNWholeText);
// Counts from 0, and cuts the run to the range.
std::optional<TXNRunInfo> TXNGetIndexedRunInfoFromRange(TXNObject object, int32_t index,
                                                        TXNRange range = kTXNWholeText);

}  // namespace platform
