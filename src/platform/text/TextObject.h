// The inside of a text-engine object. For the platform layer only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/draw/RegionData.h"
#include "platform/draw/Regions.h"
#include "platform/text/EditHistory.h"
#include "platform/text/TextLayout.h"
#include "platform/windows/Events.h"

namespace platform {

// A text with its selection, its history and its place in a window.
//
// What the user does is drawn at once. The other operations only change the object: call Refresh
// after them. Anything that sends an event or tracks the mouse may end with the object given up by
// its owner, so it is always held by a shared pointer.
class TextObject : public std::enable_shared_from_this<TextObject> {
 public:
  explicit TextObject(TXNFrameOptions options);
  TextObject(const TextObject&) = delete;
  TextObject& operator=(const TextObject&) = delete;
  ~TextObject();

  // Text and selection (TextObject.cpp)

  const internal::StyledText& text() const { return text_; }
  // Puts a caller's range in order and inside the text.
  TXNRange Resolve(TXNRange range) const;

  TXNRange Selection() const;
  void Select(TXNRange range) { SetSelection(range.start, range.end); }
  void SelectAll() { SetSelection(0, text_.size()); }

  void SetData(std::u16string_view text, TXNRange range);
  void SetAttributes(const TXNTypeAttributes& attributes, TXNRange range);
  TXNTypeAttributes ContinuousAttributes() const;

  // Each answers whether it did anything.
  bool Cut() { return Copy() && Clear(); }
  bool Copy();
  bool Paste();
  bool Clear();
  bool Undo() { return Apply(history_.Undo(text_)); }
  bool Redo() { return Apply(history_.Redo(text_)); }

  void SetEchoMode(bool on);
  bool IsEchoing() const { return layout_.format().shows_bullets; }
  void SetSingleLine(bool single_line);
  bool IsSingleLine() const { return layout_.is_single_line(); }

  // The window and drawing (TextObjectDisplay.cpp)

  WindowRef window() const { return window_; }
  void Attach(WindowRef window);

  const Rect& view() const { return view_; }
  void SetBounds(const Rect& view, TXNMargins margins);

  void SetFocus(bool focus);
  // The window has gained or lost the keyboard.
  void KeyboardMoved();

  void Reveal(TXNOffset offset);
  void Draw();
  // Draws the object into its window if it shows there, and starts the caret's blinking again.
  void Refresh();
  // The same for changes of the text, the selection or the composition alone: it draws again the
  // lines from the first one that they touched to the bottom, and the scroll bar.
  void RefreshChanges();

  // The user's input (TextObjectInput.cpp). Each answers whether it had a use for it.

  bool HandleTextEvent(EventRef event);
  bool HandleKey(std::u16string_view text, uint32_t modifiers);
  bool HandleCommand(OSType command);
  bool HandleWheel(EventRef event);
  // Pastes the primary selection where the middle button was pressed.
  bool HandleMiddleClick(EventRef event);
  // The point is in the coordinates of the window's port.
  void TrackClick(Point start, uint32_t modifiers, uint32_t ticks);

  // Has the input method confirm what it is composing here, which sends an event.
  void ConfirmComposition();
  bool IsComposing() const { return !composition_.IsEmpty(); }

  // Settings

  bool visible = false;
  bool read_only = false;
  bool selectable = true;
  bool types_tabs = true;  // on many lines only
  RGBColor background = kWhite;
  std::optional<ScopedRgn> clip;
  std::function<bool()> is_owner_showing;
  std::function<void()> change_handler;

 private:
  struct Click {
    Point where;
    uint32_t ticks = 0;
    int count = 0;
    uint32_t menus = 0;  // CountContextualMenus() then.
  };

  void SetSelection(TXNOffset anchor, TXNOffset caret);
  internal::TextStyle StyleFor(TXNRange replaced) const;
  void Edit(TXNRange range, std::u16string_view text, internal::EditKind kind);
  void Replace(TXNRange range, const internal::StyledText& replacement);
  bool Apply(const std::optional<internal::Reversal>& reversal);

  bool IsShowing() const;
  bool HasKeyboard() const;
  bool HasCaret() const;
  Rect TextArea() const;
  internal::TextPoint Origin();
  internal::TextPoint ToTextPoint(Point where);
  Rect CaretBounds();
  void UpdateWrapWidth();
  int LineHeight() const;
  int PageHeight() const;
  int ScrollLimit();
  void ScrollBy(int pixels);
  void UseBackground() const;
  void DrawText(const Rect& area);
  void DrawScrollBar();
  void ClipToOwner(const Region& area) const;
  void DrawInWindow(const Region& area);
  void DrawInWindow(const Rect& area) { DrawInWindow(Region(area)); }
  // What has to be drawn again from the paragraph that holds `offset` on.
  void Outdate(TXNOffset offset);
  void UpdateTextInput();
  void RestartBlinking();
  void Blink();

  bool Compose(std::u16string_view text, bool confirmed);
  void SetComposition(TXNRange range);
  void KeepComposedText();
  bool HandleMovementKey(char16_t key, uint32_t modifiers);
  std::optional<TXNOffset> HorizontalTarget(char16_t key, bool command, bool extends);
  bool MoveVertically(char16_t key, bool extends);
  bool HandleShortcut(char16_t key, uint32_t modifiers);
  bool Type(std::u16string_view text);
  bool Delete(internal::TextUnit unit, bool forward);
  bool IsTypable(char16_t character) const;
  // Runs an edit of the user's unless the text is read-only, shows it and reports it.
  bool UserEdits(const std::function<bool()>& edit);
  void OfferSelection() const;
  bool PastePrimarySelection(TXNOffset at);
  int CountClick(Point where, uint32_t ticks, bool contextual);
  TXNRange RangeUnder(Point where, int click_count);
  void TrackSelection(Point start, int click_count, bool extends);
  void TrackScrollBar(Point start);

  const TXNFrameOptions options_;
  internal::StyledText text_;
  internal::TextLayout layout_;
  internal::EditHistory history_;

  TXNOffset anchor_ = 0;
  TXNOffset caret_ = 0;
  TXNRange composition_;  // the text that an input method has not confirmed yet
  // These two last until the caret moves. The second keeps its column across shorter lines.
  std::optional<internal::TextStyle> typing_style_;
  std::optional<int> goal_x_;
  Click last_click_;

  WindowRef window_ = nullptr;
  ControlRef scroll_bar_ = nullptr;  // hidden, so that only this object draws and tracks it
  Rect view_;
  TXNMargins margins_;
  int scroll_ = 0;  // sideways for a single line, else downward

  // Where the window last had the object drawn, and from which offset on that is out of date.
  struct Placement {
    Rect view;
    int scroll = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
  };
  std::optional<Placement> drawn_;
  std::optional<TXNOffset> outdated_from_;

  bool has_focus_ = false;
  EventLoopTimerRef blink_timer_ = nullptr;
  int blink_count_ = 0;  // the caret shows while it is even
};

}  // namespace platform
