// The life of a window, and its plain properties.
#include <algorithm>

#include "platform/windows/DisplayConnection.h"
#include "platform/windows/WindowData.h"

namespace platform {
namespace internal {
namespace {

using Group = WindowGroupRef;
using Role = display::WindowRole;

// The first row also serves for a class that is not known.
// clang-format off
constexpr WindowTraits kTraits[] = {
  {kDocumentWindowClass,     Group::kDocument, FrameStyle::kDesktop,     Activation::kExclusive,   Role::kNormal},
  {kSimpleWindowClass,       Group::kDocument, FrameStyle::kNone,        Activation::kExclusive,   Role::kPlain},
  {kAlertWindowClass,        Group::kModal,    FrameStyle::kDesktop,     Activation::kExclusive,   Role::kDialog},
  {kModalWindowClass,        Group::kModal,    FrameStyle::kDesktop,     Activation::kExclusive,   Role::kDialog},
  {kMovableModalWindowClass, Group::kModal,    FrameStyle::kDesktop,     Activation::kExclusive,   Role::kDialog},
  {kToolbarWindowClass,      Group::kToolbar,  FrameStyle::kOwnTitleBar, Activation::kIndependent, Role::kFloating},
  {kFloatingWindowClass,     Group::kFloating, FrameStyle::kOwnTitleBar, Activation::kIndependent, Role::kFloating},
  {kUtilityWindowClass,      Group::kUtility,  FrameStyle::kOwnTitleBar, Activation::kIndependent, Role::kFloating},
  {kMenuBarWindowClass,      Group::kMenuBar,  FrameStyle::kNone,        Activation::kNever,       Role::kMenuBar},
  {kPopupWindowClass,        Group::kPopup,    FrameStyle::kNone,        Activation::kNever,       Role::kPopup},
  {kHelpWindowClass,         Group::kHelp,     FrameStyle::kNone,        Activation::kNever,       Role::kTooltip},
  {kOverlayWindowClass,      Group::kOverlay,  FrameStyle::kNone,        Activation::kNever,       Role::kOverlay},
};
// clang-format on

const WindowTraits& TraitsOfClass(WindowClass window_class) {
  // The search goes by the class member alone, so the rows may stand in any order except the
  // first, which the next line falls back on.
  const auto* found = std::ranges::find(kTraits, window_class, &WindowTraits::window_class);
  return found == std::end(kTraits) ? kTraits[0] : *found;
}

// Reads the class and the bounds, so both must be set before. Only an overlay gets an alpha
// channel, and EraseContent goes by that format: it clears such a surface to 0 instead of filling
// it with the content colour.
void MakePort(Window& window) {
  const auto format = window.window_class == kOverlayWindowClass ? Surface::Format::kColorWithAlpha
                                                                 : Surface::Format::kColor;
  window.port = std::make_unique<Port>(window.bounds.Width(), window.bounds.Height(), format);
  window.port->window = &window;
  window.port->screen_position = window.bounds.TopLeft();
  window.port->flush = FlushWindows;
}

// Builds a window of any kind in a fixed order: the class goes in before TraitsOf reads it, and
// the port and target are there before the standard handler is installed and the window joins the
// order.
Window& AddWindow(WindowClass window_class, WindowAttributes attributes, const Rect& bounds) {
  const auto window = std::make_shared<Window>();
  window->id = NextMoment();
  window->window_class = window_class;
  window->attributes = attributes;
  // A rectangle that is inside out becomes empty, so the port never gets a negative size: left 10
  // and right 4 give right 10 and width 0.
  window->bounds = MakeRect(bounds.left, bounds.top, std::max(bounds.left, bounds.right),
                            std::max(bounds.top, bounds.bottom));
  window->group = TraitsOf(*window).group;
  // A window with independent activation starts out active and hilited, since it does not compete
  // with others for that state. All other windows start inactive.
  window->active = window->hilited = TraitsOf(*window).activation == Activation::kIndependent;
  window->target = std::make_unique<EventTarget>(GetApplicationEventTarget());
  MakePort(*window);
  InstallStandardWindowHandler(*window);
  // The local pointer ends with this function, so the returned reference relies on the window
  // order to keep the window alive.
  AddToWindowOrder(window);
  return *window;
}

auto FindAttachment(Window& window, std::type_index key) {
  return std::ranges::find_if(window.attachments,
                              [key](const auto& entry) { return entry.first == key; });
}

// An attachment's destructor may use the window's other attachments.
void DestroyAttachments(Window& window) {
  // The list is looked at afresh on each turn because a destructor may add or remove entries. Each
  // entry leaves the list before its attachment is destroyed at the end of the turn, so a lookup
  // from that destructor no longer finds the dying one.
  while (!window.attachments.empty()) {
    const auto attachment = std::move(window.attachments.back().second);
    window.attachments.pop_back();
  }
}

}  // namespace

// Answers a copy, because a definition changes the row for this one window. Its group and
// activation stay those of the class.
WindowTraits TraitsOf(const Window& window) {
  WindowTraits traits = TraitsOfClass(window.window_class);
  if (window.definition) {
    // This has to look at the frame before the next statement replaces it. A custom document
    // window goes from kNormal to kPlain, while a custom popup, which had no desktop frame, keeps
    // kPopup.
    if (traits.frame == FrameStyle::kDesktop) traits.role = Role::kPlain;
    traits.frame = FrameStyle::kCustom;
  }
  return traits;
}

// An owner that was set explicitly counts while it is visible, or if it is foreign, since a
// foreign window is never marked visible here. Otherwise the window that was in front at the time
// of showing may take its place.
std::shared_ptr<Window> GetEffectiveOwner(const Window& window) {
  std::shared_ptr<Window> owner = window.owner.lock();
  if (owner && (owner->visible || owner->foreign_id != 0)) return owner;
  // An ordinary document window gets no such substitute. For the rest the substitute must have
  // been shown strictly earlier: one shown at moment 5 can own a window shown at 9, but once it is
  // shown again at 12 it no longer does.
  const bool stands_alone = TraitsOf(window).group == Group::kDocument && window.modal_since == 0 &&
                            !window.shown_over_modal;
  owner = stands_alone ? nullptr : window.front_when_shown.lock();
  // A window that has been shown again since then may belong to this one by now.
  return owner && owner->visible && owner->shown_since < window.shown_since ? owner : nullptr;
}

OwnedEvent NewWindowEvent(Window& window, EventKind kind) {
  OwnedEvent event = NewEvent(kEventClassWindow, kind);
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeWindowRef, &window);
  return event;
}

OwnedEvent NewWindowEvent(Window& window, EventKind kind, const Event& mouse_event) {
  OwnedEvent event = CopyEventAs(mouse_event, kEventClassWindow, kind);
  SetEventParameter(event.get(), kEventParamDirectObject, kParamTypeWindowRef, &window);
  return event;
}

// A disposed window has no target any more, so the event counts as not handled and callers need no
// check of their own.
OSStatus SendToWindow(Window& window, EventRef event) {
  return window.disposed ? kEventNotHandledErr : SendEventToEventTarget(event, window.target.get());
}

OSStatus SendWindowEvent(Window& window, EventKind kind) {
  // The temporary owns the event until the end of the full expression, so the event outlives the
  // call that sends it.
  return SendToWindow(window, NewWindowEvent(window, kind).get());
}

}  // namespace internal

using internal::LockWindow;

WindowRef CreateNewWindow(WindowClass window_class, WindowAttributes attributes,
                          const Rect& bounds) {
  if (!GetDisplay()) return nullptr;
  Window& window = internal::AddWindow(window_class, attributes, bounds);
  if (internal::IsDialog(window)) {
    SetThemeWindowBackground(&window, kThemeBrushDialogBackgroundActive);
  }
  return &window;
}

WindowRef CreateCustomWindow(WindowDefinition definition, WindowClass window_class,
                             WindowAttributes attributes, const Rect& bounds) {
  const WindowRef window = CreateNewWindow(window_class, attributes, bounds);
  if (!window) return nullptr;
  // The definition must be in place before the reshape, which asks it for the regions.
  window->definition = std::move(definition);
  ReshapeCustomWindow(window);
  return window;
}

WindowRef WrapForeignWindow(uint64_t native_id) {
  if (native_id == 0 || IsDisplayLost() || !GetDisplay()->GetForeignBounds(native_id)) {
    return nullptr;
  }
  // The wrapper has empty bounds of its own and is not shown. The id set below is what lets
  // GetEffectiveOwner accept it as an owner all the same.
  Window& window = internal::AddWindow(kSimpleWindowClass, kWindowNoAttributes, {});
  window.foreign_id = native_id;
  return &window;
}

void DisposeWindow(WindowRef ref) {
  // This lock keeps the window alive to the end of the function, even after the window order has
  // let go of it.
  const auto window = LockWindow(ref);
  // A handler of the closed event or an attachment's destructor may dispose of the window again;
  // the flag makes that inner call return at once.
  if (!window || std::exchange(window->disposing, true)) return;
  internal::SendWindowEvent(*window, kEventWindowClosed);
  internal::DestroyAttachments(*window);

  // Set before the target goes, so that SendToWindow turns events away from here on. The closed
  // event and the attachments had to come earlier, as they still need a working window.
  window->disposed = true;
  window->visible = window->active = false;
  window->target.reset();
  window->port->window = nullptr;
  // The port belongs to the window, so it must not stay the current port once the window goes.
  if (GetPort() == window->port.get()) SetPort(nullptr);
  internal::RemoveFromWindowOrder(*window);
  internal::WithdrawWindow(*window, /*may_defer=*/false);
  internal::NoteVisibilityChanged(*window);
}

bool IsValidWindowPtr(WindowRef window) { return LockWindow(window) != nullptr; }

WindowClass GetWindowClass(WindowRef window) {
  // The fallback is 0, which is none of the listed classes.
  return IsValidWindowPtr(window) ? window->window_class : WindowClass{};
}

WindowAttributes GetWindowAttributes(WindowRef window) {
  return IsValidWindowPtr(window) ? window->attributes : kWindowNoAttributes;
}

OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes set, WindowAttributes clear) {
  if (!IsValidWindowPtr(window)) return kInvalidWindowRefErr;
  // A bit in both masks ends up cleared: 0x1 with set 0x18 and clear 0x9 gives 0x10.
  window->attributes = (window->attributes | set) & ~clear;
  return kNoErr;
}

std::u16string GetWindowTitle(WindowRef window) {
  return IsValidWindowPtr(window) ? window->title : u"";
}

void SetWindowTitle(WindowRef window, std::u16string_view title) {
  if (IsValidWindowPtr(window)) window->title = title;
}

void SetWindowModified(WindowRef window, bool modified) {
  if (IsValidWindowPtr(window)) window->modified = modified;
}

bool IsWindowModified(WindowRef window) { return IsValidWindowPtr(window) && window->modified; }

void SetWindowAlpha(WindowRef window, float alpha) {
  // Keeps the value from 0 to 1: 1.5 becomes 1 and -0.2 becomes 0. NaN fails the comparison and
  // gives 0 too.
  if (IsValidWindowPtr(window)) window->alpha = alpha > 0 ? std::min(alpha, 1.0f) : 0;
}

float GetWindowAlpha(WindowRef window) { return IsValidWindowPtr(window) ? window->alpha : 1; }

RGBColor GetWindowContentColor(WindowRef window) {
  return IsValidWindowPtr(window) ? window->content_color : kWhite;
}

void SetWindowContentColor(WindowRef window, const RGBColor& color, bool redraw) {
  if (!IsValidWindowPtr(window)) return;
  const bool changed = std::exchange(window->content_color, color) != color;
  window->port->state.back_color = color;
  const Region content(GetWindowPortBounds(window));
  // Pixels that are not on screen can take a new colour at once. On screen, the old content stays
  // unless a redraw is asked for, as erasing alone would wipe it without asking for it to be drawn
  // again.
  if (redraw || (changed && !window->on_screen)) internal::EraseContent(*window, content);
  if (redraw) internal::Invalidate(*window, content);
}

void SetThemeWindowBackground(WindowRef window, ThemeBrush brush, bool redraw) {
  SetWindowContentColor(window, GetThemeBrushAsColor(brush), redraw);
}

void SetWindowOwner(WindowRef window, WindowRef owner) {
  // A window cannot own itself; trying to clears the owner. The link is weak, so it does not keep
  // the owner alive.
  if (IsValidWindowPtr(window)) window->owner = owner == window ? nullptr : LockWindow(owner);
}

WindowGroupRef GetWindowGroupOfClass(WindowClass window_class) {
  return internal::TraitsOfClass(window_class).group;
}

GrafPtr GetWindowPort(WindowRef window) {
  return IsValidWindowPtr(window) ? window->port.get() : nullptr;
}

WindowRef GetWindowFromPort(GrafPtr port) { return Port::Exists(port) ? port->window : nullptr; }

void SetPortWindowPort(WindowRef window) { SetPort(GetWindowPort(window)); }

EventTargetRef GetWindowEventTarget(WindowRef window) {
  return IsValidWindowPtr(window) ? window->target.get() : nullptr;
}

WindowAttachment* GetWindowAttachment(WindowRef window, std::type_index key) {
  if (!IsValidWindowPtr(window)) return nullptr;
  const auto found = internal::FindAttachment(*window, key);
  return found == window->attachments.end() ? nullptr : found->second.get();
}

void SetWindowAttachment(WindowRef window, std::type_index key,
                         std::unique_ptr<WindowAttachment> attachment) {
  if (!IsValidWindowPtr(window)) return;
  // Holds the old attachment until the function returns. Its destructor then runs when the list is
  // complete again, and may look up or change attachments itself.
  std::unique_ptr<WindowAttachment> replaced;
  const auto found = internal::FindAttachment(*window, key);
  if (found != window->attachments.end()) {
    replaced = std::move(found->second);
    window->attachments.erase(found);
  }
  // A replacement joins at the back, so it counts as the latest and is destroyed first with the
  // window.
  if (attachment) window->attachments.emplace_back(key, std::move(attachment));
}

}  // namespace platform
