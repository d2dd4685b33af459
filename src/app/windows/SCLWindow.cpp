// A window's life, its toolbox window and its properties.
#include "app/windows/SCLWindow.h"

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLPrefStreams.h"
#include "app/windows/SCLWindowLists.h"
#include "app/windows/SCLWindowOwner.h"
#include "controls/cells/SCLButton.h"
#include "graphics/container-views/SCLLineDraggerCarbonUtils.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Rects.h"
#include "platform/draw/Theme.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Drags.h"

using namespace platform;

// Builds, swaps and tears down the toolbox window behind a tree of views, and keeps the properties
// that depend on it. A kind word and a layer are turned into a style, the style into a toolbox
// window, and that window is then given its background, size limits and root control. A change of
// kind runs the same path again through ReplaceWindowRef, which hides the window, carries title,
// bounds, controls and views over, and shows it again. The flag borrows_window_ decides throughout
// whether the toolbox window is disposed of here. Modal runs are passed on to the application.
SCL_DEFINE_CLASS(SCLWindow);

namespace {

constexpr SCLRect kDefaultFrame = {50, 50, 200, 100};
constexpr size_t kMaxTitleLength = 255;
constexpr SCLWindowKind kKindLowHalf = 0xFFFF;

bool IsModalClass(WindowClass window_class) {
  return window_class == kModalWindowClass || window_class == kMovableModalWindowClass;
}

// The floating kind is compared against the whole low half of the word, so one further bit in that
// half makes it fail. Past the dialogs, only the standard family heeds the layer: it gets the
// floating class in the floating layer and the document class elsewhere.
SCLWindowStyle StyleOfFamily(SCLWindowKind kind, SCLWindowLayer layer) {
  if ((kind & kKindLowHalf) == kWindowKindFloating) return {kFloatingWindowClass};
  switch (kind & kWindowKindDialogMask) {
    case kWindowKindDialog:
    case kWindowKindAlertDialog:
      return {kModalWindowClass};
    case kWindowKindMovableDialog:
    case kWindowKindMovableAlertDialog:
      return {kMovableModalWindowClass};
    case kWindowKindFramelessDialog:
      return {.window_class = kModalWindowClass, .frameless = true};
  }
  const bool floats =
      (kind & kWindowKindFamilyMask) == kWindowKindStandard && layer == SCLWindowLayer::kFloating;
  return {floats ? kFloatingWindowClass : kDocumentWindowClass};
}

// A border of one pixel, and nothing to click in it.
WindowDefinition SCLFramelessWindowDef() {
  const auto get_region = [](WindowRef window, WindowRegionCode code,
                             RgnHandle region) -> OSStatus {
    // Only the structure and the content have a region. For any other part the error tells the
    // toolbox that this window has none.
    if (code != kWindowStructureRgn && code != kWindowContentRgn) {
      return kWindowRegionCodeInvalidErr;
    }
    const Point origin = WindowToGlobal(window, {});
    const Rect content = OffsetRect(GetWindowPortBounds(window), origin.h, origin.v);
    // A negative inset enlarges: content that spans 50 to 250 across has a structure from 49 to
    // 251, which leaves the border its pixel on each side.
    RectRgn(region, code == kWindowStructureRgn ? InsetRect(content, -1, -1) : content);
    return kNoErr;
  };
  return {get_region, [](WindowRef, Point) { return kInContent; }};
}

// A default button's frame holds its ring too.
void MarkAsDefault(SCLButton* button, bool is_default) {
  if (!button || !button->GetCell() || !button->GetParent()) return;
  // Without this test, marking a button twice would grow its frame twice.
  if (button->IsDefault() == is_default) return;
  const SCLRect old_frame = button->GetFrame();
  const float inset = is_default ? -kDefaultButtonMargin : kDefaultButtonMargin;
  const SCLRect frame = SCLInsetRectBy(old_frame, inset);
  button->SetFrame(frame);
  button->SetDefault(is_default);
  // The union is needed for both directions. When the button shrinks, the old ring lies outside
  // the new frame and would otherwise stay on the screen.
  button->GetParent()->RedrawRect(SCLUnionRect(old_frame, frame));
}

}  // namespace

SCLWindow::SCLWindow() = default;

// Simple and alert windows return early, with no attributes at all. A resizable document with a
// close box gets the standard handler, live resizing, the resizable attribute, a close box and a
// collapse box. A resizable floating window gets the collapse box but not the resizable attribute,
// and modal classes take no boxes.
SCLWindowStyle SCLWindow::MapKindToWindowClass(SCLWindowKind kind, SCLWindowLayer layer) {
  if ((kind & kWindowKindFamilyMask) == kWindowKindSimple) return {kSimpleWindowClass};
  if (kind == kWindowKindAlert) return {kAlertWindowClass};

  SCLWindowStyle style = StyleOfFamily(kind, layer);
  style.attributes = kWindowStandardHandlerAttribute | kWindowLiveResizeAttribute;
  if ((kind & kWindowKindResizable) && style.window_class != kFloatingWindowClass) {
    style.attributes |= kWindowResizableAttribute;
  }
  if (IsModalClass(style.window_class)) return style;
  if (kind & kWindowKindZoomBox) style.attributes |= kWindowFullZoomAttribute;
  if (kind & kWindowKindCloseBox) style.attributes |= kWindowCloseBoxAttribute;
  if (kind & (kWindowKindZoomBox | kWindowKindResizable)) {
    style.attributes |= kWindowCollapseBoxAttribute;
  }
  return style;
}

// The toolbox keeps a dialog in front by itself, so here it lies with the documents.
SCLWindowStyle SCLWindow::SettleStyle() {
  const SCLWindowStyle style = MapKindToWindowClass(kind_, layer_);
  SCLApplication* application = SCLApplication::Get();
  if (IsModalClass(style.window_class) && !style.frameless && application &&
      !application->KeepsAllModules()) {
    layer_ = SCLWindowLayer::kDocument;
  }
  return style;
}

WindowRef SCLWindow::CreateFramelessWindow(const Rect& bounds) {
  return CreateCustomWindow(
      SCLFramelessWindowDef(), kFloatingWindowClass,
      kWindowCloseBoxAttribute | kWindowCollapseBoxAttribute | kWindowResizableAttribute, bounds);
}

WindowRef SCLWindow::CreateCarbonWindow(WindowClass window_class, WindowAttributes attributes,
                                        const Rect& bounds) {
  // window_ is not set yet at this point, so AttachWindowRef has to work from the reference that
  // it is given.
  const WindowRef ref = CreateNewWindow(window_class, attributes, bounds);
  if (ref) AttachWindowRef(ref);
  return ref;
}

WindowRef SCLWindow::CreateStyledWindow(const SCLWindowStyle& style, const Rect& bounds) {
  if (!style.frameless) return CreateCarbonWindow(style.window_class, style.attributes, bounds);
  const WindowRef ref = CreateFramelessWindow(bounds);
  if (ref) AttachWindowRef(ref);
  return ref;
}

bool SCLWindow::CreateRootControl() {
  // A root control that exists already counts as success. The call names its namespace because
  // this method hides the toolbox function of the same name.
  return window_ && (GetRootControl(window_) || platform::CreateRootControl(window_));
}

void SCLWindow::EmbedControlInWindow(ControlRef control, WindowRef window) {
  // A control that is already in the window keeps its place, even when it is nested in another
  // control, instead of being moved up to the root.
  if (!window || GetControlOwner(control) == window) return;
  ControlRef root = GetRootControl(window);
  if (!root) root = platform::CreateRootControl(window);
  EmbedControl(control, root);
  if (IsWindowActive(window)) ActivateControl(root);
}

void SCLWindow::CreateRootView(const SCLRect& frame) {
  root_view_ = SCLNewView(frame);
  root_view_->SetWindow(this);
  root_view_->UpdateRegions();
}

// These settings belong to the toolbox window and are lost with it, so they are made for each new
// one, after window_ has been stored.
void SCLWindow::FinishBuilding() {
  SetThemeWindowBackground(window_, kThemeBrushDialogBackgroundActive);
  PublishSizeLimits();
  CreateRootControl();
}

void SCLWindow::Init() {
  Create(kDefaultFrame, "Window", true,
         kWindowKindZoomBox | kWindowKindResizable | kWindowKindCloseBox);
}

bool SCLWindow::Create(const SCLRect& frame, const SCLString& title, bool visible,
                       SCLWindowKind kind, SCLWindowLayer layer, bool hides_on_deactivate) {
  SCLMessageHandler::Init();
  kind_ = kind;
  layer_ = layer;
  hides_on_deactivate_ = hides_on_deactivate;

  const SCLWindowStyle style = SettleStyle();
  const Rect bounds = frame.ToQDRect();
  window_ = CreateCarbonWindow(style.window_class, style.attributes, bounds);
  if (HasKind(kWindowKindSimple)) SetWindowGroup(window_, WindowGroupRef::kUtility);
  if (kind == kWindowKindAlert && SCLLineDraggerCarbonUtils::IsOverlayShown()) {
    SetWindowGroup(window_, WindowGroupRef::kOverlay);
  }
  SetTitle(SCLWString(title));
  // The root view is in window coordinates: content of 300 by 200 gets a view of that size at 0,
  // 0, wherever the window stands.
  CreateRootView(QDRectToSCLRect(MakeRect(0, 0, bounds.Width(), bounds.Height())));
  FinishBuilding();
  if (IsFloating()) SetHilite(true);

  SetListed(visible && window_);
  // Tests the member and not the parameter, since a window that the toolbox could not make must
  // not be shown. ShowHide neither reorders nor activates, so Select does that.
  if (visible_) {
    ShowHide(window_, true);
    Select();
    SetPortWindowPort(window_);
  }
  return window_ != nullptr;
}

void SCLWindow::InitWithWindowRef(WindowRef ref, SCLWindowKind kind, const SCLRect& root_frame,
                                  bool visible) {
  SCLMessageHandler::Init();
  window_ = ref;
  // Keeps ReleaseWindowRef from disposing of a window that belongs to someone else.
  borrows_window_ = true;
  kind_ = kind;
  CreateRootView(root_frame);
  SetListed(visible && ref);
  if (visible_) SCLWindowLists::Get().PutAtBack(this, SCLWindowLayer::kDocument);
}

void SCLWindow::Finalize() {
  SCLAppExtras::Get().forget_palette_window(*this);
  being_destroyed_ = true;
  // The owner is found through handler_, so it is fetched before that is cleared. With the handler
  // gone, Hide has nobody left to ask, and a refusal cannot stop the destruction.
  SCLWindowOwner* owner = GetOwner();
  handler_ = nullptr;
  if (owner) owner->RemoveWindow(this);
  Hide();

  // A window may have been activated without being shown.
  Activate(false);
  SCLWindowLists::Get().Remove(this);
  key_focus_ = nullptr;
  // The views go while their toolbox window still exists; ReleaseWindowRef comes after them.
  root_view_.reset();
  cursor_.reset();
  ReleaseWindowRef();
  Inherited::Finalize();
}

void SCLWindow::ReleaseWindowRef() {
  // The handlers are taken off even a borrowed window, which lives on and must not call back into
  // this object.
  if (event_handler_) {
    RemoveTrackingHandler(window_);
    RemoveReceiveHandler(window_);
    AttachWindowRef(nullptr);
  }
  if (!borrows_window_) DisposeWindow(window_);
  window_ = nullptr;
  borrows_window_ = false;
}

void SCLWindow::ReplaceWindowRef(const SCLWindowStyle& style) {
  if (!window_) return;
  const bool was_visible = visible_;
  Withdraw();

  // Keeps the old window, and with it its controls, until the new one has taken them over.
  const WindowRef old_window = window_;
  // Disposes of the old window when the method returns, after its controls have moved. A borrowed
  // one is left to its owner.
  const OwnedWindow disposer(borrows_window_ ? nullptr : old_window);
  // Title and bounds are held by the toolbox window alone, so they are read before window_ is
  // dropped.
  const SCLWString title = GetTitle();
  const Rect bounds = GetWindowBounds(old_window);
  root_view_->SetWindow(nullptr);
  // Makes ReleaseWindowRef detach the old window without disposing of it. That call also clears
  // the flag again, so the replacement is owned even where the former window was borrowed.
  borrows_window_ = true;
  ReleaseWindowRef();

  window_ = CreateStyledWindow(style, bounds);
  SetTitle(title);
  FinishBuilding();
  if (old_window != SCLGetHiddenHostWindow()) {
    const ControlRef old_root = GetRootControl(old_window);
    // Each move takes a control out of the old root, so the next one becomes number 1. With three
    // controls, index 1 is taken three times; a rising index would skip some.
    for (int remaining = CountSubControls(old_root); remaining > 0; --remaining) {
      EmbedControlInWindow(GetIndexedSubControl(old_root, 1), window_);
    }
  }
  root_view_->SetWindow(this);
  if (was_visible) Show();
}

GrafPtr SCLWindow::GetPort() const { return print_port_ ? print_port_ : GetWindowPort(window_); }

void SCLWindow::SetWindowKind(SCLWindowKind kind) {
  // Hiding and showing may run code that deletes this window, so no member is touched afterwards
  // unless the weak reference still holds.
  const SCLWeakRef<SCLWindow> alive(this);
  kind_ = kind;
  ReplaceWindowRef(SettleStyle());
  // The style just settled takes no account of a parent. Setting the parent again gives a plain
  // dialog its document window back.
  if (alive && IsDependent()) SetParentWindow(GetParentWindow());
}

SCLWindowLayer SCLWindow::GetEffectiveLayer() const {
  // layer_ itself is kept, so a floating window floats again once it has no parent.
  return parent_ ? SCLWindowLayer::kDocument : layer_;
}

void SCLWindow::SetLayer(SCLWindowLayer layer) {
  const bool was_visible = visible_;
  Withdraw();
  layer_ = layer;
  const bool is_modal = GetEffectiveLayer() == SCLWindowLayer::kModal;
  SetWindowGroup(window_, is_modal       ? WindowGroupRef::kModal
                          : IsFloating() ? WindowGroupRef::kFloating
                                         : WindowGroupRef::kDocument);
  if (parent_) SetParentWindow(parent_.get());
  if (was_visible) Show();
}

void SCLWindow::SetParentWindow(SCLWindow* parent) {
  // Comes before parent_ is set, because a parent changes the effective layer and the window would
  // no longer count as floating.
  if (SCLWindowLists::Get().active_floating == this && parent) Activate(false);
  parent_ = parent;
  if (visible_ && layer_ != SCLWindowLayer::kDocument) SetListed(true);
  if ((kind_ & kWindowKindFamilyMask) == kWindowKindDialog)
    ReplaceWindowRef({kDocumentWindowClass});
}

SCLWString SCLWindow::GetTitle() const { return GetWindowTitle(window_); }

void SCLWindow::SetTitle(const SCLWString& title) { SetWindowTitle(window_, title); }

void SCLWindow::GetTitle(SCLString& title) const { title = SCLString(GetTitle()); }

void SCLWindow::GetTitle(std::span<char> buffer) const {
  // With an empty buffer, size() - 1 would wrap round to a huge number.
  if (buffer.empty()) return;
  const SCLString title(GetTitle());
  const size_t room = std::min(buffer.size() - 1, kMaxTitleLength);
  // copy answers how many characters it wrote, which is where the NUL belongs. A buffer of 8 gets
  // 7 characters of a longer title and the NUL at index 7.
  buffer[std::string_view(title).copy(buffer.data(), room)] = '\0';
}

void SCLWindow::SetTitle(const char* title) { SetTitle(SCLWString(SCLString(title))); }

SCLWindowOwner* SCLWindow::GetOwner() const { return dynamic_cast<SCLWindowOwner*>(GetHandler()); }

SCLPrefSpace* SCLWindow::GetPrefSpace() const {
  if (SCLWindowOwner* owner = GetOwner()) return owner->GetPrefSpace();
  return GetApplicationPrefSpace();
}

void SCLWindow::SetWindowCursor(std::unique_ptr<SCLCursor> cursor) { cursor_ = std::move(cursor); }

SCLCursor* SCLWindow::GetCursorForEvent(const EventRecord& event) {
  SCLCursor* cursor = root_view_ ? root_view_->GetCursorForEvent(event) : nullptr;
  return cursor ? cursor : cursor_.get();
}

void SCLWindow::SetDialogButton(SCLButton* button, SCLDialogButton which) {
  const bool is_default = which == SCLDialogButton::kDefault;
  if (is_default) {
    // The old button shrinks before the new one grows, so setting the same button again leaves its
    // frame as it was.
    MarkAsDefault(default_button_.get(), false);
    MarkAsDefault(button, true);
  }
  (is_default ? default_button_ : cancel_button_) = button;
  const uint32_t option = is_default ? kReturnClicksDefault : kEscapeClicksCancel;
  // Other options are kept. With options 2, a cancel button makes them 10, and a null button
  // brings them back to 2.
  key_options_ = button ? key_options_ | option : key_options_ & ~option;
}

SCLButton* SCLWindow::GetDialogButton(SCLDialogButton which) const {
  return (which == SCLDialogButton::kDefault ? default_button_ : cancel_button_).get();
}

int32_t SCLWindow::RunModal() { return SCLApplication::Get()->RunModal(this); }

void SCLWindow::EndModal(int32_t result) {
  // Unlike the other modal calls, this one does nothing when there is no application. It passes on
  // only the result, not which window asked.
  if (SCLApplication* application = SCLApplication::Get()) application->EndModal(result);
}

SCLModalSession SCLWindow::BeginModalSession() {
  return SCLApplication::Get()->BeginModalSession(this);
}

bool SCLWindow::ModalSessionStep(bool may_sleep) {
  return SCLApplication::Get()->ModalSessionStep(may_sleep);
}

int32_t SCLWindow::EndModalSession(const SCLModalSession& session) {
  return SCLApplication::Get()->EndModalSession(session);
}
