// What the keyboard, the input method and the mouse do to a text object.
#include <algorithm>
#include <cstdlib>

#include "platform/draw/DrawingScope.h"
#include "platform/text/TextObject.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/Menus.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/TextInput.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

using internal::EditKind;
using internal::TextUnit;

constexpr int kLinesPerWheelNotch = 3;
// The largest distance from the previous click on either axis, itself included, at which a click
// still counts as a repeat.
constexpr int kDoubleClickSlop = 4;
constexpr int kWordClick = 2;
constexpr int kParagraphClick = 3;
constexpr EventTime kAutoScrollInterval = 0.05;

struct Shortcut {
  char16_t key;
  EventModifiers modifiers;
  OSType command;
};

constexpr Shortcut kShortcuts[] = {
    {u'a', kCmdKey, kHICommandSelectAll},
    {u'c', kCmdKey, kHICommandCopy},
    {u'v', kCmdKey, kHICommandPaste},
    {u'x', kCmdKey, kHICommandCut},
    {u'z', kCmdKey, kHICommandUndo},
    {u'z', kCmdKey | kShiftKey, kHICommandRedo},
    {u'y', kCmdKey, kHICommandRedo},
    {kHelpCharCode, kCmdKey, kHICommandCopy},  // the Insert key
    {kHelpCharCode, kShiftKey, kHICommandPaste},
};

bool IsMouseReleased(const MouseTrackingStep& step) {
  return step.result == kMouseTrackingMouseUp || step.result == kMouseTrackingUserCancelled;
}

}  // namespace

// Input methods

bool TextObject::HandleTextEvent(EventRef event) {
  if (is_owner_showing && !is_owner_showing()) return false;
  const std::u16string text = GetEventText(event);
  if (GetEventKind(event) == kEventTextInputUnicodeForKeyEvent) {
    return HandleKey(text, GetEventKeyModifiers(event));
  }
  // Without the parameter this is an empty optional, which is not greater than 0, so the text
  // counts as still being composed.
  const auto confirmed_size =
      GetEventParameter<int32_t>(event, kEventParamTextInputSendFixLen, kParamTypeSInt32);
  return UserEdits([&] { return Compose(text, confirmed_size > 0); });
}

// Each update replaces the whole composition so far, or the selection when none is under way. With
// a composition of {5, 7}, three new units take the place of 5 to 7, and the next composition
// starts at 5 and ends at the caret, here 8.
bool TextObject::Compose(std::u16string_view text, bool confirmed) {
  if (text.empty() && composition_.IsEmpty()) return false;
  const TXNRange replaced = composition_.IsEmpty() ? Selection() : composition_;
  Edit(replaced, text, EditKind::kTyping);
  if (!confirmed) SetComposition({replaced.start, caret_});
  return true;
}

void TextObject::SetComposition(TXNRange range) {
  // Both the old and the new place lose or gain an underline, so both are outdated, the old one
  // before composition_ is overwritten.
  if (!composition_.IsEmpty()) Outdate(composition_.start);
  if (!range.IsEmpty()) Outdate(range.start);
  composition_ = range;
  layout_.SetUnderlined(range);
}

void TextObject::ConfirmComposition() {
  // The input method is asked first, and only while this object has the keyboard. KeepComposedText
  // then settles whatever composition is left, and does nothing if there is none.
  if (!composition_.IsEmpty() && HasKeyboard()) FixTextInput();
  KeepComposedText();
}

// Without an event, which by now would reach whoever has the focus next.
void TextObject::KeepComposedText() {
  if (composition_.IsEmpty()) return;
  SetComposition({});
  internal::EndComposition();
}

// Keys

bool TextObject::HandleKey(std::u16string_view text, uint32_t modifiers) {
  if (text.empty() || !selectable || (modifiers & (kOptionKey | kControlKey))) return false;
  // The key acts on plain text from here on, so no composition range is left to go stale when the
  // edit shifts offsets.
  KeepComposedText();
  const char16_t key = text.front();
  const bool command = modifiers & kCmdKey;
  // Tested before IsTypable, which would take the Delete code, 127, for a character since it lies
  // above the space.
  if (key == kBackspaceCharCode || key == kDeleteCharCode) {
    const TextUnit unit = command ? TextUnit::kWord : TextUnit::kCharacter;
    return UserEdits([&] { return Delete(unit, key == kDeleteCharCode); });
  }
  // Shift-Tab is not typed even where tabs are, and matches nothing further down, so it comes back
  // unhandled. Characters with Command go on to the shortcuts.
  if (!command && IsTypable(key) && !(key == kTabCharCode && (modifiers & kShiftKey))) {
    return UserEdits([&] { return Type(text); });
  }
  return HandleMovementKey(key, modifiers) || HandleShortcut(key, modifiers);
}

bool TextObject::IsTypable(char16_t character) const {
  if (character == kReturnCharCode) return !IsSingleLine();
  if (character == kTabCharCode) return !IsSingleLine() && types_tabs;
  return character >= u' ';
}

bool TextObject::Type(std::u16string_view text) {
  Edit(Selection(), text, EditKind::kTyping);
  return true;
}

// A selection is deleted as it is, whatever the unit and direction. Otherwise the empty range at
// the caret grows one way: from 5, a backward step to 4 gives {4, 5}. If the step leads nowhere,
// the range stays empty and nothing is edited.
bool TextObject::Delete(TextUnit unit, bool forward) {
  TXNRange range = Selection();
  if (range.IsEmpty()) (forward ? range.end : range.start) = layout_.Step(caret_, unit, forward);
  if (range.IsEmpty()) return false;
  Edit(range, {}, EditKind::kTyping);
  return true;
}

// The way in for edits by the user. A read-only text refuses before the edit runs, which leaves
// the event unhandled. Otherwise the answer is true even if nothing changed, as with Backspace at
// the start of the text, but the change handler hears only of real changes. It runs last because
// no member may be touched after it.
bool TextObject::UserEdits(const std::function<bool()>& edit) {
  if (read_only) return false;
  const bool changed = edit();
  RefreshChanges();
  // A copy, since the handler may delete the object.
  if (const std::function<void()> handler = change_handler; changed && handler) handler();
  return true;
}

bool TextObject::HandleMovementKey(char16_t key, uint32_t modifiers) {
  const bool extends = modifiers & kShiftKey;
  const bool command = modifiers & kCmdKey;
  if (const std::optional<TXNOffset> target = HorizontalTarget(key, command, extends)) {
    // With Shift the anchor stays and only the caret moves; without it both land on the target,
    // which leaves an empty selection.
    SetSelection(extends ? anchor_ : *target, *target);
    Reveal(caret_);
  } else if (IsSingleLine() || command || !MoveVertically(key, extends)) {
    return false;
  }
  RefreshChanges();
  return true;
}

std::optional<TXNOffset> TextObject::HorizontalTarget(char16_t key, bool command, bool extends) {
  switch (key) {
    case kHomeCharCode:
      return command ? 0 : layout_.LineAt(caret_).start;
    case kEndCharCode:
      return command ? text_.size() : layout_.LineAt(caret_).end;
    case kLeftArrowCharCode:
    case kRightArrowCharCode: {
      const bool forward = key == kRightArrowCharCode;
      const TXNRange selection = Selection();
      // A plain arrow collapses a selection to its edge instead of stepping from the caret: with
      // {3, 8} selected, Left goes to 3 and Right to 8.
      if (!selection.IsEmpty() && !extends && !command) {
        return forward ? selection.end : selection.start;
      }
      return layout_.Step(caret_, command ? TextUnit::kWord : TextUnit::kCharacter, forward);
    }
    default:
      return std::nullopt;
  }
}

bool TextObject::MoveVertically(char16_t key, bool extends) {
  const bool by_page = key == kPageUpCharCode || key == kPageDownCharCode;
  if (!by_page && key != kUpArrowCharCode && key != kDownArrowCharCode) return false;
  const bool down = key == kDownArrowCharCode || key == kPageDownCharCode;
  const int distance = (down ? 1 : -1) * (by_page ? PageHeight() : LineHeight());
  // A read-only text has no caret to follow.
  const bool only_scrolls = read_only && !extends;
  // A page move scrolls by the same distance that the caret is about to travel, so the caret keeps
  // its place in the view where the text allows.
  if (by_page || only_scrolls) ScrollBy(distance);
  if (only_scrolls) return true;

  // Without Shift the move starts from the edge of the selection that lies in its direction, not
  // from the caret.
  const TXNOffset edge = down ? Selection().end : Selection().start;
  const internal::CaretPlace from = layout_.CaretAt(extends ? caret_ : edge);
  // The column of the first move in a run is kept, so passing through a short line does not shift
  // the caret sideways for good.
  const int x = goal_x_.value_or(from.x);
  // A point just inside the neighbouring line. For a caret from 32 to 48, Down looks at 49 and Up
  // at 30; a page down of 300 looks at 40 + 300 = 340.
  const int next_line = down ? from.bottom + 1 : from.top - 2;
  const int y = by_page ? (from.top + from.bottom) / 2 + distance : next_line;
  // The answer when y falls outside the text: Up on a first line with its top at 0 gives -2, and
  // the caret goes to the start.
  TXNOffset target = down ? text_.size() : 0;
  if (y >= 0 && y < layout_.HeightKnownTo(y)) target = layout_.OffsetAt({x, y});
  SetSelection(extends ? anchor_ : target, target);
  // Stored after SetSelection, so that the column holds whatever a change of selection does to
  // goal_x_.
  goal_x_ = x;
  Reveal(caret_);
  return true;
}

bool TextObject::HandleShortcut(char16_t key, uint32_t modifiers) {
  const auto* shortcut = std::ranges::find_if(kShortcuts, [&](const Shortcut& each) {
    return each.key == key && ModifiersAre(modifiers, each.modifiers);
  });
  // A matching shortcut can still come back unhandled, as when HandleCommand is asked to cut from
  // a read-only text.
  return shortcut != std::end(kShortcuts) && HandleCommand(shortcut->command);
}

bool TextObject::HandleCommand(OSType command) {
  KeepComposedText();
  switch (command) {
    case kHICommandSelectAll:
      SelectAll();
      Refresh();
      return true;
    case kHICommandCopy:
      Copy();
      return true;
    case kHICommandCut:
      return UserEdits([this] { return Cut(); });
    case kHICommandPaste:
      return UserEdits([this] { return Paste(); });
    case kHICommandClear:
      return UserEdits([this] { return Clear(); });
    case kHICommandUndo:
      // With no user edit to undo, the command still counts as handled, but no change is reported.
      return UserEdits([this] { return history_.CanUndoUserEdit() && Undo(); });
    case kHICommandRedo:
      return UserEdits([this] { return Redo(); });
    default:
      return false;
  }
}

// The mouse

bool TextObject::HandleWheel(EventRef event) {
  const Point where = GlobalToWindow(window_, GetEventMouseLocation(event));
  const bool is_over = IsShowing() && view_.Contains(where) && (!clip || PtInRgn(where, *clip));
  const auto axis = GetEventParameter<EventMouseWheelAxis>(event, kEventParamMouseWheelAxis,
                                                           kParamTypeMouseWheelAxis);
  // A text with nothing to scroll leaves the wheel to the next taker.
  if (!is_over || axis != kEventMouseWheelAxisY || IsSingleLine() || ScrollLimit() == 0) {
    return false;
  }
  const auto notches_up =
      GetEventParameter<int32_t>(event, kEventParamMouseWheelDelta, kParamTypeSInt32);
  ScrollBy(-notches_up.value_or(0) * kLinesPerWheelNotch * LineHeight());
  Refresh();
  return true;
}

bool TextObject::HandleMiddleClick(EventRef event) {
  const Point where = GlobalToWindow(window_, GetEventMouseLocation(event));
  const bool is_over = IsShowing() && view_.Contains(where) && (!clip || PtInRgn(where, *clip));
  if (!is_over) return false;
  // Confirming can change the text, so it has to come before the click is turned into an offset.
  ConfirmComposition();
  const TXNOffset at = text_.Snap(RangeUnder(where, 1).start);
  return UserEdits([&] { return PastePrimarySelection(at); });
}

void TextObject::TrackClick(Point start, uint32_t modifiers, uint32_t ticks) {
  // Tracking runs timers and handlers that may drop the last other reference, so this one holds
  // the object until the method returns.
  const std::shared_ptr<TextObject> alive = shared_from_this();
  ConfirmComposition();
  if (!window_ || view_.IsEmpty()) return;
  const internal::DrawingScope scope(GetWindowPort(window_));
  if (GetControlBounds(scroll_bar_).Contains(start)) {
    TrackScrollBar(start);
  } else if (selectable) {
    // Control makes a click contextual only without Command and Option.
    const bool contextual = (modifiers & kControlKey) && !(modifiers & (kCmdKey | kOptionKey));
    TrackSelection(start, CountClick(start, ticks, contextual), modifiers & kShiftKey);
  }
}

// A right click counts as one and begins no run; nor does a click continue one across a context
// menu, however soon it comes.
int TextObject::CountClick(Point where, uint32_t ticks, bool contextual) {
  if (contextual) {
    // A count of 0 keeps the next click from being taken for a repeat.
    last_click_ = {};
    return 1;
  }
  const Point moved = where - last_click_.where;
  const uint32_t menus = CountContextualMenus();
  // Time and distance are measured from the previous click, not from the first of the run. The
  // unsigned difference stays right when the tick counter wraps around.
  const bool repeats = last_click_.count > 0 && menus == last_click_.menus &&
                       ticks - last_click_.ticks <= GetDblTime() &&
                       std::max(std::abs(moved.h), std::abs(moved.v)) <= kDoubleClickSlop;
  // Repeats go 1, 2, 3 and then back to 1, since 3 % 3 + 1 is 1.
  last_click_ = {where, ticks, repeats ? last_click_.count % kParagraphClick + 1 : 1, menus};
  return last_click_.count;
}

TXNRange TextObject::RangeUnder(Point where, int click_count) {
  const internal::TextPoint point = ToTextPoint(where);
  if (click_count == kWordClick) return layout_.WordAt(point);
  if (click_count == kParagraphClick) return layout_.ParagraphAt(point);
  // Below the last line a single click means the end of the text. In a single-line text the height
  // is ignored and only OffsetAt decides.
  const bool is_below = !IsSingleLine() && point.y >= layout_.HeightKnownTo(point.y);
  const TXNOffset offset = is_below ? text_.size() : layout_.OffsetAt(point);
  return {offset, offset};
}

// The range first pressed stays selected throughout. After a double click on {10, 15}, dragging
// back over {4, 7} puts the anchor at 15 and the caret at 4; dragging on to {18, 22} puts them at
// 10 and 22. With Shift, an empty range at the old anchor is the pivot, copied because
// SetSelection replaces anchor_.
void TextObject::TrackSelection(Point start, int click_count, bool extends) {
  const TXNRange first = extends ? TXNRange{anchor_, anchor_} : RangeUnder(start, click_count);
  const auto select_to = [&](Point where) {
    const TXNRange under = RangeUnder(where, click_count);
    if (under.start < first.start) {
      SetSelection(text_.Snap(first.end), under.start);
    } else {
      // The range in first dates from the press, and a timer may have changed the text since, so
      // its ends are snapped again.
      SetSelection(text_.Snap(first.start), text_.Snap(std::max(first.end, under.end)));
    }
    if (!TextArea().Contains(where)) Reveal(caret_);
    Refresh();
  };

  // A timer may change the text, or take the object out of its window.
  for (Point where = start; window_;) {
    select_to(where);
    // Outside the text area the wait ends after 0.05 seconds even if the mouse rests, and the next
    // select_to reveals the caret again, which keeps the text scrolling. Inside, only the mouse
    // ends it.
    const bool scrolls = !TextArea().Contains(where);
    const MouseTrackingStep step =
        TrackMouseLocation(scrolls ? kAutoScrollInterval : kEventDurationForever);
    if (IsMouseReleased(step)) return;
    where = step.local;
  }
}

void TextObject::TrackScrollBar(Point start) {
  const ControlPartCode pressed = scroll_bar_->PartAt(start);
  if (pressed == kControlNoPart) return;
  ClipToOwner(Region(view_));
  UseBackground();
  // Holds the bar while it is tracked, even if a timer takes the object out of its window. The
  // callback's own use of this object rests on the reference that TrackClick holds.
  const std::shared_ptr<Control> bar = scroll_bar_->shared_from_this();
  bar->Track(start, pressed, [this](ControlRef control, ControlPartCode part) {
    if (part == kControlIndicatorPart) {
      // The control's value is a position, while ScrollBy takes a distance: from 100, a value of
      // 250 scrolls by 150.
      ScrollBy(GetControlValue(control) - scroll_);
    } else {
      const bool by_page = part == kControlPageUpPart || part == kControlPageDownPart;
      const bool down = part == kControlDownButtonPart || part == kControlPageDownPart;
      ScrollBy((down ? 1 : -1) * (by_page ? PageHeight() : LineHeight()));
    }
    Refresh();
  });
}

}  // namespace platform
