// Showing, hiding, ordering and activating windows.
#include "app/application/SCLApplication.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "app/windows/SCLWindowLists.h"
#include "app/windows/SCLWindowOwner.h"
#include "foundation/object/SCLCommands.h"
#include "graphics/views/SCLView.h"

using namespace platform;

namespace {

SCLWindowLists& Lists() { return SCLWindowLists::Get(); }

void ActivateViews(const SCLWindow* window, bool active) {
  if (window && window->GetRootView()) window->GetRootView()->ActivateChanged(active);
}

}  // namespace

const SCLListOf<SCLWindow>& SCLWindow::GetWindowList() { return Lists().GetShown(); }

const SCLListOf<SCLWindow>& SCLWindow::GetHiddenWindowList() { return Lists().GetHidden(); }

SCLWindow* SCLWindow::GetActiveWindow() { return Lists().active; }

SCLWindow* SCLWindow::GetActiveFloatingWindow() { return Lists().active_floating; }

// The list is built anew for each call and belongs to the caller, so it does not follow windows
// that are shown or hidden later.
std::unique_ptr<SCLListOf<SCLWindow>> SCLWindow::GetVisibleDocumentWindows() {
  auto documents = SCLNew<SCLListOf<SCLWindow>>();
  for (SCLWindow* window : GetWindowList()) {
    if (window->GetEffectiveLayer() == SCLWindowLayer::kDocument && window->IsVisible()) {
      documents->Add(window);
    }
  }
  return documents;
}

// Only shown windows are searched, so the ref of a hidden window gives null. A null ref matches
// nothing, even if a listed window has no toolbox window of its own.
SCLWindow* SCLWindow::FindByWindowRef(WindowRef ref) {
  for (SCLWindow* window : GetWindowList()) {
    if (ref && window->GetWindowRef() == ref) return window;
  }
  return nullptr;
}

// The class outranks the order of the windows: where a document and a floating window both contain
// the point, the floating one is found, even if the document comes first in the vector. A match is
// reported as kInContent whichever part of its bounds was hit. Points outside these three classes,
// such as those over the menu bar, are left to FindWindow.
WindowHit SCLWindow::FindWindowAt(Point global) {
  const std::vector<WindowRef> windows = GetVisibleWindows();
  for (const WindowClass window_class :
       {kMovableModalWindowClass, kFloatingWindowClass, kDocumentWindowClass}) {
    for (const WindowRef window : windows) {
      if (GetWindowClass(window) == window_class && !IsWindowCollapsed(window) &&
          GetWindowBounds(window).Contains(global)) {
        return {kInContent, window};
      }
    }
  }
  return FindWindow(global);
}

SCLView* SCLWindow::FindViewAtGlobalPoint(Point global, SCLDragMessage& drag, OSType kind) {
  const SCLWindow* window = FindByWindowRef(FindWindowAt(global).window);
  return window ? window->GetRootView()->FindViewAt(global, drag, kind) : nullptr;
}

// Moves the window between the two lists and sets the flag to match, without touching the toolbox
// window; Withdraw does that part itself.
void SCLWindow::SetListed(bool visible) {
  visible_ = visible;
  if (visible) {
    Lists().PutInFront(this, GetEffectiveLayer());
  } else {
    Lists().PutAmongHidden(this);
  }
}

void SCLWindow::Show() {
  if (visible_ || !window_) return;
  const SCLWeakRef<SCLWindow> alive(this);
  const ScreenUpdateScope batch;

  // It counts as hidden until it is ready, so that it is drawn only once.
  Lists().PutInFront(this, GetEffectiveLayer());
  if (IsFloating()) SetHilite(true);
  PlaceOnScreen();
  ShowHide(window_, true);
  if (IsFloating()) {
    BringToFront();
  } else {
    Select();
  }
  // Select runs code of the views and of the owner, which may destroy this window, so no member
  // may be touched before this test.
  if (!alive) return;
  visible_ = true;
  Draw();
}

void SCLWindow::Hide() {
  if (visible_) {
    const SCLWeakRef<SCLWindow> alive(this);
    SCLWindowOwner* owner = IsChildWindow() ? nullptr : GetOwner();
    // The owner can refuse, and then nothing changes. A child window is hidden without asking.
    if (owner && (!owner->WindowWillHide(this) || !alive)) return;

    const SCLApplication* application = SCLApplication::Get();
    if (application && application->GetState() == SCLRunState::kModal &&
        application->GetModalWindow() == this) {
      // Hiding the window of a running modal loop has to end that loop too: HandleCommand turns
      // the cancel command into EndModal with kModalResultCancel.
      SendControlMessageNoFlag(this, this, kCommandCancel);
      if (!alive) return;
    }
    Withdraw();
  }
  // Reached for a window that was already hidden as well, but not after the owner has refused.
  if (owner_module_) owner_module_->CheckAutoUnload();
}

void SCLWindow::Withdraw() {
  // The flag is cleared before anything else, so a nested call made from the steps below returns
  // at once.
  if (!std::exchange(visible_, false)) return;
  ShowHide(window_, false);
  // Deactivation comes before the move to the hidden list, so the successor is sought while this
  // window still has its place among the shown ones.
  Activate(false);
  SetListed(false);
}

void SCLWindow::SetOwnerModule(SCLModule* module) { owner_module_ = module; }

void SCLWindow::SetVisible(bool visible) {
  if (visible) {
    Show();
  } else {
    Hide();
  }
}

void SCLWindow::BringToFront() {
  if (GetWindowList().HasItem(this)) Lists().PutInFront(this, GetEffectiveLayer());
  // The qualifier is needed: inside the class the bare name finds this method, not the toolbox
  // function.
  platform::BringToFront(window_);
  if (IsWindowCollapsed(window_)) CollapseWindow(window_, false);
}

void SCLWindow::Select() {
  BringToFront();
  Activate(true);
}

// The whole content is redrawn only when the state really changes on a visible window, while the
// grow box is invalidated on each call. Show relies on this: visible_ is still false there, so
// hiliting does not cause a second drawing of the content.
void SCLWindow::SetHilite(bool hilited) {
  const bool changed = std::exchange(hilited_, hilited) != hilited;
  HiliteWindow(window_, hilited);
  if (changed && visible_ && !being_destroyed_ && root_view_) {
    InvalWindowRect(window_, root_view_->GetFrame().ToQDRect());
  }
  InvalWindowRect(window_, GetGrowBoxRect());
}

// Deactivating a window that is neither the active nor the active floating one does nothing.
void SCLWindow::Activate(bool active) {
  if (active && IsFloating()) {
    ActivateFloating();
  } else if (active) {
    ActivateNonFloating();
  } else if (Lists().active_floating == this) {
    DeactivateFloating();
  } else if (Lists().active == this) {
    DeactivateNonFloating();
  }
}

void SCLWindow::SetActiveState(bool active) {
  if (!being_destroyed_) ActivateViews(this, active);
  ActivateWindow(window_, active);
}

void SCLWindow::TellOwnerOfActivation() {
  if (SCLWindowOwner* owner = GetOwner()) owner->SetActiveWindow(this);
}

void SCLWindow::DropActiveFloatingWindow() {
  // The slot is emptied before the window is told, so code that runs in its views already finds no
  // active floating window. Giving the keys to another window is left to the caller.
  if (SCLWindow* floating = std::exchange(Lists().active_floating, nullptr)) {
    floating->SetActiveState(false);
  }
}

// Lists().active keeps its window, and only that window's views go inactive. With document A
// active and floating window F selected, active stays A and active_floating becomes F; when F is
// deactivated, A is there to take over again.
void SCLWindow::ActivateFloating() {
  DropActiveFloatingWindow();
  Lists().active_floating = this;
  SetActiveState(true);
  ActivateViews(Lists().active, false);
}

void SCLWindow::DeactivateFloating() {
  Lists().active_floating = nullptr;
  if (!being_destroyed_) ActivateViews(this, false);
  if (SCLWindow* active = Lists().active) {
    active->SetActiveState(true);
    active->TellOwnerOfActivation();
  }
}

void SCLWindow::ActivateNonFloating() {
  SCLWindow* previous = std::exchange(Lists().active, this);
  // Selecting the active window again matters only while a floating window holds the keys. Then
  // the steps below take them back, but the owner is not told a second time.
  if (previous == this && !Lists().active_floating) return;
  if (previous && previous != this) {
    previous->SetHilite(false);
    previous->SetActiveState(false);
  }
  // First, or the floating window would be given the keys again.
  DropActiveFloatingWindow();
  SetHilite(true);
  SetActiveState(true);
  if (previous != this) TellOwnerOfActivation();
}

void SCLWindow::DeactivateNonFloating() {
  SCLWindow* successor = Lists().FindSuccessor(this);
  // The successor is recorded before any view or owner is told, so they already see the new active
  // window.
  Lists().active = successor;
  SetActiveState(false);
  if (successor) {
    // In the background the successor is only recorded; SuspendResumeWindows hilites it when the
    // application comes to the front.
    if (SCLApplication::IsFrontProcess()) {
      successor->SetHilite(true);
      successor->SetActiveState(true);
    }
    successor->TellOwnerOfActivation();
  } else if (GetEffectiveLayer() == SCLWindowLayer::kDocument) {
    DropActiveFloatingWindow();
  }
  SetHilite(false);
}

void SCLWindow::SuspendResumeWindows(bool resume) {
  for (SCLWindow* window : GetWindowList().Snapshot()) {
    window->SetHilite(resume && (window->IsFloating() || window == Lists().active));
    // This goes straight to the toolbox and leaves visible_ and the lists alone, so that resuming
    // finds the same windows and shows them again.
    if (window->GetHidesOnDeactivate()) ShowHide(window->GetWindowRef(), resume);
  }
  ActivateViews(Lists().active_floating ? Lists().active_floating : Lists().active, resume);
}

void SCLWindow::ShowWithoutActivating() {
  if (visible_ || !window_) return;
  const SCLWeakRef<SCLWindow> alive(this);
  {
    const ScreenUpdateScope batch;
    Lists().PutInFront(this, GetEffectiveLayer());
    PlaceOnScreen();
    BringToFront();
    visible_ = true;
    ShowHide(window_, true);
  }
  if (alive) Draw();
}

SCLModule* SCLWindow::GetOwnerModule() const { return owner_module_.get(); }

void SCLWindow::SetResizableKind(bool resizable) {
  if (HasKind(kWindowKindResizable) == resizable) return;
  kind_ = resizable ? kind_ | kWindowKindResizable : kind_ & ~kWindowKindResizable;
  if (!window_ || !visible_) return;
  // The root view repaints the corner first, since the grow box is drawn over it.
  if (root_view_) root_view_->RedrawRect(QDRectToSCLRect(GetGrowBoxRect()));
  DrawGrowBox();
}
