/*
 * Shows a help tag once the mouse has rested over a window that has a callback. UpdateHelpTag
 * starts a timer, AskForContent then gets the content from the window's callback, and HMDisplayTag
 * stores it and has RefreshHelpTag draw it. All of them share one Tags, which HMHideTag empties.
 * It runs before each new tag, so no timer, handler or content of the last one is left over.
 */
#include "platform/windows/HelpTags.h"

#include <algorithm>

#include "platform/draw/Ports.h"
#include "platform/draw/Theme.h"
#include "platform/windows/Hover.h"
#include "platform/windows/Support.h"
#include "platform/windows/Windows.h"

namespace platform {
namespace {

constexpr EventTime kRestTime = 0.7;
constexpr int kGap = 4;

// Keeps a window's callback, and takes the window's tag along when the window goes.
struct HelpSupplier : WindowAttachment {
  explicit HelpSupplier(HMWindowContentCallback callback) : callback(std::move(callback)) {}
  ~HelpSupplier() override;

  HMWindowContentCallback callback;
};

struct Tags {
  bool enabled = true;
  EventLoopTimerRef rest_timer = nullptr;
  std::optional<HMHelpContent> content;
  const HelpSupplier* supplier = nullptr;  // Of the content, unless it was displayed outright.
  EventHandlerRef hide_handler = nullptr;
  OwnedWindow window;
  std::u16string text;
};

Tags& TheTags() { return Global<Tags, kKeptForEver>(); }

HelpSupplier::~HelpSupplier() {
  // Whoever gave the callback may be gone by now, so it is not told.
  if (TheTags().supplier != this) return;
  // Without a supplier HMHideTag skips the dispose callback.
  TheTags().supplier = nullptr;
  HMHideTag();
}

// Where a tag lies along one axis of its hot rectangle.
enum class Alignment { kBefore, kStart, kCenter, kEnd, kAfter };

struct Placement {
  Alignment horizontal;
  Alignment vertical;
};

// Indexed by HMTagDisplaySide.
constexpr Placement kPlacements[] = {
    {Alignment::kCenter, Alignment::kAfter},  {Alignment::kStart, Alignment::kBefore},
    {Alignment::kBefore, Alignment::kCenter}, {Alignment::kStart, Alignment::kAfter},
    {Alignment::kAfter, Alignment::kCenter},  {Alignment::kStart, Alignment::kBefore},
    {Alignment::kEnd, Alignment::kBefore},    {Alignment::kBefore, Alignment::kStart},
    {Alignment::kBefore, Alignment::kEnd},    {Alignment::kStart, Alignment::kAfter},
    {Alignment::kEnd, Alignment::kAfter},
};

struct Span {
  int start;
  int end;
};

// A tag that has no room on its side goes to the opposite one.
int Align(Alignment alignment, int length, Span hot, Span screen) {
  // With a hot span of 100 to 200 and a length of 50, before is 46 and after is 204.
  const int before = hot.start - kGap - length;
  const int after = hot.end + kGap;
  int start = hot.start;
  if (alignment == Alignment::kCenter) start = (hot.start + hot.end - length) / 2;
  if (alignment == Alignment::kEnd) start = hot.end - length;
  // With a hot span starting at 30, a length of 50 and a screen starting at 0, before would be
  // -24, so the tag goes after.
  if (alignment == Alignment::kBefore) start = before >= screen.start ? before : after;
  if (alignment == Alignment::kAfter) start = after + length <= screen.end ? after : before;
  // Moves the tag back onto the screen: on one of 0 to 1000, a tag of 50 that would start at 980
  // starts at 950. The outer max wins when the tag is longer than the screen, so its beginning
  // stays visible.
  return std::max(screen.start, std::min(start, screen.end - length));
}

Rect PlaceTag(const Rect& size, const HMHelpContent& content) {
  const auto side = static_cast<size_t>(content.side);
  // A side outside the table uses entry 0, centred below. A negative one does too, since it
  // becomes a huge size_t.
  const Placement placement = kPlacements[side < std::size(kPlacements) ? side : 0];
  const Rect hot = content.hot_rect;
  const Rect screen = GetScreenFor(hot).bounds;
  // Align gives positions, yet they serve as offsets here, so `size` must begin at 0, 0.
  return OffsetRect(
      size,
      Align(placement.horizontal, size.Width(), {hot.left, hot.right}, {screen.left, screen.right}),
      Align(placement.vertical, size.Height(), {hot.top, hot.bottom}, {screen.top, screen.bottom}));
}

void AskForContent(WindowRef window, Point global) {
  const auto* supplier = GetWindowAttachment<HelpSupplier>(window);
  // Time has passed since the timer was set, so the window may be hidden by now or the button
  // down.
  if (!supplier || !IsWindowVisible(window) || Button()) return;
  // Copied because the callback may close the window, which destroys the supplier while the
  // function is still running.
  const auto supply = supplier->callback.supply;
  std::optional<HMHelpContent> content = supply(window, global);
  // The old pointer is only compared, not followed, as the supplier may have gone during the call.
  if (!content || GetWindowAttachment<HelpSupplier>(window) != supplier) return;
  HMDisplayTag(*content);
  // These are set after HMDisplayTag because it starts by hiding the last tag, which clears both.
  TheTags().supplier = supplier;
  TheTags().hide_handler =
      InstallEventHandler(GetWindowEventTarget(window), {{kEventClassWindow, kEventWindowHidden}},
                          [](EventHandlerCallRef, EventRef) -> OSStatus {
                            HMHideTag();
                            // Declines, so that other handlers also learn that the window was
                            // hidden.
                            return kEventNotHandledErr;
                          });
}

}  // namespace

void internal::UpdateHelpTag(WindowRef window, Point global) {
  Tags& tags = TheTags();
  // The tag stays while the mouse is inside the hot rectangle. A null window hides it wherever the
  // mouse is.
  if (window && tags.content && tags.content->hot_rect.Contains(global)) return;
  // This also cancels a pending timer, so each call that gets here starts the 0.7 rest again.
  HMHideTag();
  if (!tags.enabled || !GetWindowAttachment<HelpSupplier>(window)) return;
  tags.rest_timer =
      InstallEventLoopTimer(kRestTime, 0, [window, global] { AskForContent(window, global); });
}

void internal::RefreshHelpTag() {
  Tags& tags = TheTags();
  // Content without text shows no window but still occupies its hot rectangle, so the callback is
  // not asked again there.
  if (!tags.content || tags.content->text.empty()) return;
  const bool expanded = !tags.content->expanded_text.empty() && GetCurrentKeyModifiers() & kCmdKey;
  const std::u16string& text = expanded ? tags.content->expanded_text : tags.content->text;
  // Stops here when the right text is already up, so the window is rebuilt only when Command
  // switches between the texts.
  if (text == tags.text) return;

  const Rect size = GetThemeHelpTagBounds(text);
  tags.window.reset(
      CreateNewWindow(kHelpWindowClass, kWindowNoAttributes, PlaceTag(size, *tags.content)));
  if (!tags.window) return;
  tags.text = text;
  ShowHide(tags.window.get(), true);
  const PortScope port(GetWindowPort(tags.window.get()));
  DrawThemeHelpTag(size, text);
  // The content has just been drawn, so no update is needed for it.
  ValidWindowRect(tags.window.get(), size);
  FlushWindows();
}

OSStatus HMInstallWindowContentCallback(WindowRef window, HMWindowContentCallback callback) {
  if (!callback.supply) return kParamErr;
  return AttachToWindow<HelpSupplier>(window, std::move(callback)) ? kNoErr : kInvalidWindowRefErr;
}

OSStatus HMDisplayTag(const HMHelpContent& content) {
  HMHideTag();
  if (!TheTags().enabled) return kNoErr;
  TheTags().content = content;
  internal::RefreshHelpTag();
  // Empty text succeeds without a window; with text, a missing window means failure.
  return content.text.empty() || TheTags().window ? kNoErr : kNoDisplayErr;
}

void HMHideTag() {
  Tags& tags = TheTags();
  RemoveEventLoopTimer(std::exchange(tags.rest_timer, nullptr));
  RemoveEventHandler(std::exchange(tags.hide_handler, nullptr));
  // The state is moved out before dispose is called, so a callback that shows or hides a tag does
  // not meet the old one, and the content is disposed of once.
  const std::optional<HMHelpContent> content = std::exchange(tags.content, std::nullopt);
  const HelpSupplier* supplier = std::exchange(tags.supplier, nullptr);
  tags.text.clear();
  tags.window.reset();
  if (content && supplier && supplier->callback.dispose) supplier->callback.dispose(*content);
}

std::u16string HMGetDisplayedText() { return TheTags().text; }

bool HMAreHelpTagsDisplayed() { return TheTags().enabled; }

void HMSetHelpTagsDisplayed(bool displayed) {
  TheTags().enabled = displayed;
  // Also drops a timer that has not fired yet.
  if (!displayed) HMHideTag();
}

}  // namespace platform
