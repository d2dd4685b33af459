/*
 * Runs dialogs modally and makes their height fit their texts. The fitting functions measure a
 * text wrapped at its present width and resize the window by the difference from its present
 * height, leaving it to the views' resize modes to spread the change. Where those modes would
 * spread it wrongly, scope objects replace them for that one resize and put them back on return.
 */
#include "projects/CUIQWindows.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLFont.h"
#include "platform/text/TextDrawing.h"
#include "platform/windows/Windows.h"

namespace CUIQUtilities {

int32_t RunWindowAppModal(platform::WindowRef owner, SCLWindow* window, SCLView* focus) {
  if (!window) return kModalResultCancel;
  // The window manager keeps the window over its parent, as the parent's dialog; the parent may be
  // a window of the host's own toolkit.
  if (owner) platform::SetWindowOwner(window->GetWindowRef(), owner);
  // Both scopes last until RunModal has returned, then end in reverse order: the modal state
  // first, the cursor after it.
  const CursorScope arrow(SCLCursor::GetArrowCursor());
  const platform::AppModalScope modal(window->GetWindowRef());
  if (focus) {
    window->Show();
    window->SetKeyFocus(focus);
  }
  return window->RunModal();
}

namespace {

// The height that the text takes when drawn at its width, or nothing for a text without width.
std::optional<float> MeasureWrappedHeight(SCLStaticText& text) {
  // Wrapping depends on the width, so a text without one has no height to give, and the callers
  // then leave the window as it is.
  const int width = Truncate(text.GetSize().width);
  if (width <= 0) return std::nullopt;
  const platform::FontSpec font = text.GetFont().GetATSUStyle();
  return static_cast<float>(platform::GetThemeTextDimensions(text.GetText(), font, width).height);
}

// Gives a view another vertical resize mode for as long as it lives.
class VerticalResizeScope {
 public:
  // A null view makes the scope do nothing. The two modes are set together, so the horizontal one
  // is written back as it was read.
  VerticalResizeScope(SCLView* view, SCLResizeMode mode)
      : view_(view), saved_(view ? view->GetResizeModes() : SCLResizeModes()) {
    if (view_) view_->SetResizeModes(saved_.horizontal, mode);
  }
  // A copy would put the modes back a second time, perhaps over a later change.
  VerticalResizeScope(const VerticalResizeScope&) = delete;
  VerticalResizeScope& operator=(const VerticalResizeScope&) = delete;
  ~VerticalResizeScope() {
    if (view_) view_->SetResizeModes(saved_.horizontal, saved_.vertical);
  }

 private:
  SCLView* view_;
  SCLResizeModes saved_;
};

}  // namespace

void FitWindowToText(SCLWindow& window, SCLStaticText& text) {
  if (const std::optional<float> height = MeasureWrappedHeight(text)) {
    // A text 20 high that needs 50 makes the window 30 taller; one that needs 10 makes it 10
    // shorter.
    window.ResizeBy({0, *height - text.GetSize().height});
  }
}

void FitWindowToText(SCLWindow& window, SCLStaticText& text, SCLView* keep) {
  const std::optional<float> height = MeasureWrappedHeight(text);
  if (!height) return;
  // The modes must stand while ResizeBy runs, so the scopes are named locals that end with the
  // function.
  const VerticalResizeScope fixed(keep, SCLResizeMode::kFixed);
  const VerticalResizeScope growing(&text, SCLResizeMode::kGrow);
  text.SetTruncation(SCLTruncation::kNone);
  window.ResizeBy({0, *height - text.GetSize().height});
}

void GrowWindowForText(SCLWindow& window, SCLStaticText& text, SCLView* keep) {
  const std::optional<float> height = MeasureWrappedHeight(text);
  if (height && *height > text.GetSize().height) FitWindowToText(window, text, keep);
}

void GrowWindowForTexts(SCLWindow& window, std::span<SCLStaticText* const> texts) {
  SCLView& root = *window.GetRootView();
  float lacking = 0;
  std::vector<SCLView*> growing;
  float top = root.GetSize().height;
  for (SCLStaticText* text : texts) {
    if (const std::optional<float> height = MeasureWrappedHeight(*text)) {
      // The largest need wins: texts that lack 10 and 25 both grow by 25.
      lacking = std::max(lacking, *height - text->GetSize().height);
    }
    for (SCLView* view = text; view && view != &root; view = view->GetParent()) {
      // Texts side by side share parents, and each view may be listed only once: a second scope
      // for it would save kGrow as the mode to put back.
      if (std::ranges::find(growing, view) == growing.end()) growing.push_back(view);
      // Ends as the highest top edge among the root's children that hold a text; views that end at
      // or over it count as above.
      if (view->GetParent() == &root) top = std::min(top, view->GetFrame().y);
    }
  }
  if (lacking <= 0) return;
  // A deque builds the scopes in place and does not move them as it grows, which a vector would
  // have to do with a type that cannot be copied.
  std::deque<VerticalResizeScope> modes;
  for (SCLView* view : root.GetSubviews()) {
    if (view->GetFrame().Bottom() <= top) modes.emplace_back(view, SCLResizeMode::kFixed);
  }
  for (SCLView* view : growing) modes.emplace_back(view, SCLResizeMode::kGrow);
  for (SCLStaticText* text : texts) text->SetTruncation(SCLTruncation::kNone);
  window.ResizeBy({0, lacking});
}

void TakeViewOutOfWindow(SCLWindow& window, SCLView& view, SCLView& above) {
  // With the view ending at 120 and the one above it at 80, the room is 40: the view's height and
  // the gap over it.
  const float room = view.GetFrame().Bottom() - above.GetFrame().Bottom();
  if (room <= 0) return;
  const VerticalResizeScope fixed(&above, SCLResizeMode::kFixed);
  const VerticalResizeScope moving(&view, SCLResizeMode::kMove);
  view.SetVisible(false);
  view.SetSize({view.GetSize().width, 0});
  window.ResizeBy({0, -room});
}

platform::WindowRef GetWindowRef(const SCLWindow* window) {
  return window ? window->GetWindowRef() : nullptr;
}

bool MoveKeyFocus(SCLView& view) {
  const bool backward = SCLIsShiftKeyDown();
  SCLMessageHandler* target = backward ? view.GetPrevFocus() : view.GetNextFocus();
  // Used when the view names no neighbour in that direction. The flag is true for forwards, hence
  // the negation.
  if (!target) target = view.GetNextFocusView(!backward);
  if (!target) return false;
  if (SCLWindow* window = view.GetWindow()) window->SetKeyFocus(target);
  return true;
}

void PushWatchCursor() { SCLCursor::PushCursor(SCLCursor::GetWatchCursor()); }
void PushArrowCursor() { SCLCursor::PushCursor(SCLCursor::GetArrowCursor()); }
void PopCursor() { SCLCursor::PopCursor(); }

}  // namespace CUIQUtilities
