// A text object in its window: the focus, scrolling, drawing and the caret.
#include <algorithm>

#include "platform/draw/DrawingScope.h"
#include "platform/draw/Shapes.h"
#include "platform/text/TextObject.h"
#include "platform/text/WindowTexts.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/ControlKinds.h"

namespace platform {
namespace {

using internal::CaretPlace;
using internal::TextPoint;
using internal::WindowTexts;

constexpr int kCaretWidth = 1;

// After so many half blinks the caret stays on, and an idle program sleeps.
constexpr int kMaxBlinkCount = 20;

void Fill(const Rect& area, const RGBColor& color) {
  PenNormal();
  RGBForeColor(color);
  PaintRect(area);
}

// The least change of `scroll` that shows the stretch from `from` to `to`, or at least its start.
int ScrollToShow(int scroll, int room, int from, int to) {
  // With a room of 100 and scroll 0, a stretch from 120 to 140 gives 40; at scroll 50, one from 10
  // to 30 gives 10. Where the stretch is larger than the room, the outer min lets its start win.
  return std::min(std::max(scroll, to - room), from);
}

}  // namespace

void TextObject::Attach(WindowRef window) {
  if (window == window_) return;
  // The focus is given up while `window_` is still the old window, since `SetFocus` finds the
  // shared focus entry through it. The destructor comes through here too, which takes `this` out
  // of the window's list.
  SetFocus(false);
  drawn_.reset();
  if (WindowTexts* texts = WindowTexts::Of(window_)) std::erase(texts->objects, this);
  DisposeControl(std::exchange(scroll_bar_, nullptr));

  WindowTexts* texts = WindowTexts::Of(window);
  if (!texts && IsValidWindowPtr(window)) texts = AttachToWindow<WindowTexts>(window, window);
  window_ = texts ? window : nullptr;
  if (!texts) return;
  texts->objects.push_back(this);
  if (options_ & kTXNWantVScrollBarMask) {
    scroll_bar_ = NewControl(window, {}, u"", false, 0, 0, 0, kControlScrollBarLiveProc);
  }
}

void TextObject::SetBounds(const Rect& view, TXNMargins margins) {
  view_ = view;
  margins_ = margins;
  UpdateWrapWidth();
  UpdateTextInput();
}

void TextObject::UpdateWrapWidth() {
  // A wrap width of 0 is passed where nothing wraps, so a view narrower than its margins is held
  // at 1 instead.
  const int width = std::max(view_.Width() - margins_.left - margins_.right, 1);
  const bool wraps = !IsSingleLine() && !view_.IsEmpty();
  layout_.SetFormat({.wrap_width = wraps ? width : 0, .shows_bullets = IsEchoing()});
}

void TextObject::SetFocus(bool focus) {
  WindowTexts* texts = WindowTexts::Of(window_);
  focus = focus && texts;
  if (focus == has_focus_) return;
  // The previous holder goes first, because its own `SetFocus(false)` clears `texts->focus`, which
  // is set to this object only afterwards.
  if (const TXNObject previous = focus ? texts->focus : nullptr) {
    previous->SetFocus(false);
    previous->Refresh();
  }
  has_focus_ = focus;
  if (texts) texts->focus = focus ? this : nullptr;
  history_.EndTyping();
  if (!focus) {
    KeepComposedText();
    DisableTextInput(window_);
  }
  UpdateTextInput();
  RestartBlinking();
}

void TextObject::KeyboardMoved() {
  if (!HasKeyboard()) KeepComposedText();
  Refresh();
}

bool TextObject::IsShowing() const {
  return visible && !view_.IsEmpty() && IsWindowVisible(window_) &&
         (!is_owner_showing || is_owner_showing());
}

bool TextObject::HasKeyboard() const { return has_focus_ && GetUserFocusWindow() == window_; }

bool TextObject::HasCaret() const { return HasKeyboard() && !read_only && anchor_ == caret_; }

Rect TextObject::TextArea() const {
  const bool has_bar = options_ & kTXNWantVScrollBarMask;
  const int bar_width = has_bar ? GetThemeMetric(ThemeMetric::kScrollBarWidth) : 0;
  return MakeRect(view_.left, view_.top, view_.right - bar_width, view_.bottom);
}

// A single line is placed by its own font, so that it does not jump when it gains a character from
// a taller one.
TextPoint TextObject::Origin() {
  // The text may have shrunk since the last scroll, so the limit is applied again whenever the
  // origin is asked for.
  scroll_ = std::clamp(scroll_, 0, ScrollLimit());
  const int left = view_.left + margins_.left;
  if (!IsSingleLine()) return {left, view_.top - scroll_};
  const FontInfo font = GetFontInfo(text_.StyleAt(0).font);
  // Centres ascent and descent together: in a view of height 30 with ascent 12 and descent 4 the
  // baseline lies 19 down, which leaves 7 above and below.
  const int baseline = view_.top + (view_.Height() + font.ascent - font.descent) / 2;
  return {left - scroll_, baseline - layout_.FirstParagraph().Baseline()};
}

TextPoint TextObject::ToTextPoint(Point where) {
  const TextPoint origin = Origin();
  return {where.h - origin.x, where.v - origin.y};
}

Rect TextObject::CaretBounds() {
  const TextPoint origin = Origin();
  const CaretPlace caret = layout_.CaretAt(caret_);
  // Spaces may hang over the end of a wrapped line.
  const int left = std::min(origin.x + caret.x, TextArea().right - kCaretWidth);
  return MakeRect(left, origin.y + caret.top, left + kCaretWidth, origin.y + caret.bottom);
}

int TextObject::LineHeight() const { return GetFontInfo(text_.StyleAt(caret_).font).LineHeight(); }

// A page is one line less than the view, so that a line stays in sight, but at least one line.
int TextObject::PageHeight() const { return std::max(view_.Height() - LineHeight(), LineHeight()); }

int TextObject::ScrollLimit() {
  if (IsSingleLine()) {
    // The caret's width is added so that it can be scrolled into view behind the last character.
    const int width = layout_.FirstParagraph().Width() + kCaretWidth;
    return std::max(margins_.left + width + margins_.right - view_.Width(), 0);
  }
  return std::max(layout_.HeightKnownTo(scroll_ + view_.Height()) - view_.Height(), 0);
}

void TextObject::ScrollBy(int pixels) {
  // The sum is stored before it is clamped, because `ScrollLimit` shapes paragraphs down to the
  // new `scroll_` and so replaces guessed heights by real ones.
  scroll_ += pixels;
  scroll_ = std::clamp(scroll_, 0, ScrollLimit());
}

void TextObject::Reveal(TXNOffset offset) {
  if (view_.IsEmpty()) return;
  const CaretPlace caret = layout_.CaretAt(offset);
  if (IsSingleLine()) {
    const int room = view_.Width() - margins_.left - margins_.right;
    scroll_ = ScrollToShow(scroll_, room, caret.x, caret.x + kCaretWidth);
  } else {
    scroll_ = ScrollToShow(scroll_, view_.Height(), caret.top, caret.bottom);
  }
}

void TextObject::Draw() {
  if (!visible || view_.IsEmpty()) return;
  const internal::DrawingScope scope(GetPort());
  const ClipScope in_view(view_);
  ScopedRgn clip;
  GetClip(clip);
  UseBackground();
  EraseRect(view_);
  // `DrawText` also clamps `scroll_` through `Origin`, so the scroll bar and `drawn_` have to come
  // after it.
  DrawText(SectRect(TextArea(), GetRegionBounds(clip)));
  DrawScrollBar();
  // Only a drawing in the object's own window counts, as `RefreshChanges` relies on what that
  // window shows.
  if (window_ && GetPort() == GetWindowPort(window_)) drawn_ = Placement{view_, scroll_};
  // The caret may have got its place only now.
  if (blink_count_ == 0 && !blink_timer_) RestartBlinking();
}

void TextObject::UseBackground() const {
  BackPat(kWhitePattern);
  RGBBackColor(background);
}

void TextObject::DrawText(const Rect& area) {
  const bool shows_selection = has_focus_ || !(options_ & kTXNDontDrawSelectionWhenInactiveMask);
  const RGBColor highlight = GetThemeBrushAsColor(HasKeyboard() ? kThemeBrushPrimaryHighlight
                                                                : kThemeBrushSecondaryHighlight);
  layout_.Draw(area, Origin(), shows_selection ? Selection() : TXNRange{}, highlight);
  if (HasCaret() && blink_count_ % 2 == 0) Fill(CaretBounds(), StyleFor(Selection()).color);
}

void TextObject::DrawScrollBar() {
  if (!IsValidControlHandle(scroll_bar_)) return;
  SetControlBounds(scroll_bar_, MakeRect(TextArea().right, view_.top, view_.right, view_.bottom));
  SetControlMaximum(scroll_bar_, ScrollLimit());
  SetControlViewSize(scroll_bar_, view_.Height());
  SetControlValue(scroll_bar_, scroll_);
  internal::PaintControl(*scroll_bar_);
}

void TextObject::ClipToOwner(const Region& area) const {
  const Region region = clip ? area & *clip->get() : area;
  SetClip(&region);
}

void TextObject::DrawInWindow(const Region& area) {
  if (!IsShowing()) return;
  const internal::DrawingScope scope(GetWindowPort(window_));
  // `Draw` narrows the present clip to the view and reads it back, so it has to be set first.
  ClipToOwner(area);
  Draw();
}

void TextObject::Refresh() {
  RestartBlinking();
  UpdateTextInput();
  if (!IsShowing()) return;
  // While the object is hidden the mark stays for a later refresh. Here the whole view is drawn,
  // which covers it.
  outdated_from_.reset();
  DrawInWindow(view_);
}

// Lines move only from the first changed one down, as long as the view has neither moved nor
// scrolled since the window last had it drawn. What is out of date below the shown lines costs
// nothing, and is not laid out.
void TextObject::RefreshChanges() {
  RestartBlinking();
  UpdateTextInput();
  if (!IsShowing()) return;
  const std::optional<TXNOffset> from = std::exchange(outdated_from_, std::nullopt);
  const internal::TextPoint origin = Origin();
  // `Origin` has clamped `scroll_` by now, so the comparison sees the value that will be drawn.
  // Before the first drawing `drawn_` is empty and differs from any placement, so the whole view
  // is drawn.
  if (IsSingleLine() || drawn_ != Placement{view_, scroll_}) return DrawInWindow(view_);
  const Rect text = TextArea();
  Region area(MakeRect(text.right, view_.top, view_.right, view_.bottom));
  if (from) {
    // With the view's top at 10, its height 100 and `scroll_` 40, the origin is at -30 and the
    // limit 140. A change that starts lower gives 110, the view's bottom, and so adds no area.
    const int top = origin.y + layout_.TopAbove(*from, scroll_ + view_.Height());
    area |= Region(MakeRect(view_.left, std::max<int>(top, view_.top), text.right, view_.bottom));
  }
  DrawInWindow(area);
}

void TextObject::UpdateTextInput() {
  if (!has_focus_) return;
  if (read_only || IsEchoing()) return DisableTextInput(window_);
  EnableTextInput(window_, view_.IsEmpty() ? view_ : CaretBounds());
}

void TextObject::RestartBlinking() {
  RemoveEventLoopTimer(std::exchange(blink_timer_, nullptr));
  blink_count_ = 0;
  if (!HasCaret() || !IsShowing()) return;
  const EventTime interval = TicksToEventTime(GetCaretTime());
  // The timer holds a bare `this`. It is installed only with the focus, and `SetFocus(false)`,
  // which the destructor reaches through `Attach`, removes it.
  blink_timer_ = InstallEventLoopTimer(interval, interval, [this] { Blink(); });
}

void TextObject::Blink() {
  // The limit is even, so the caret is on when the timer stops; an odd one would leave it hidden.
  if (++blink_count_ == kMaxBlinkCount) RemoveEventLoopTimer(std::exchange(blink_timer_, nullptr));
  DrawInWindow(CaretBounds());
}

}  // namespace platform
