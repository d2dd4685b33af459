// The life of controls, and which encloses which.
#include <unordered_map>
#include <utility>

#include "platform/ScopedValue.h"
#include "platform/system/Global.h"
#include "platform/widgets/Control.h"
#include "platform/widgets/SimpleControls.h"
#include "platform/widgets/WindowControls.h"

namespace platform {
namespace {

using internal::WindowControls;

// Owns every control that has not been disposed of.
std::unordered_map<ControlRef, std::shared_ptr<Control>>& LiveControls() {
  // Each key is the address of the control that its own shared_ptr holds, so an entry is the
  // reference that keeps a control alive between calls.
  return Global<std::unordered_map<ControlRef, std::shared_ptr<Control>>, kKeptForEver,
                struct LiveControlsTag>();
}

// Hands ownership to the table. The raw pointer is read first, because the move leaves `control`
// empty.
ControlRef Register(WindowRef window, std::shared_ptr<Control> control) {
  const ControlRef ref = control.get();
  ref->window = window;
  LiveControls().emplace(ref, std::move(control));
  return ref;
}

// Walks up from `inner`, so a control counts as enclosing itself. A null `inner` gives false.
bool Encloses(const Control& outer, const Control* inner) {
  while (inner && inner != &outer) inner = inner->parent;
  return inner != nullptr;
}

// Leaves the window and the event target's parent as they were; Attach or the caller deals with
// those. A root has no parent, so for it this does nothing.
void Detach(Control& control) {
  if (control.parent) std::erase(control.parent->children, &control);
  control.parent = nullptr;
}

// The end of `children` is the front. The control must be detached first, or it would stay in its
// old container's list as well.
void Attach(Control& control, Control& container) {
  container.children.push_back(&control);
  control.parent = &container;
  control.target.SetParent(&container.target);
}

// Takes the focus from a control that leaves its window, without drawing it there once more.
void GiveUpFocus(Control& control) {
  // The focus may be on a control deep inside this one, and that one has to lose it too.
  if (!Encloses(control, GetKeyboardFocus(control.window))) return;
  const ScopedValue hidden(control.visible, false);
  ClearKeyboardFocus(control.window);
}

}  // namespace

// The control needs its window and its place in the hierarchy before WindowChanged runs, and
// drawing comes last.
ControlRef internal::AddControl(WindowRef window, std::shared_ptr<Control> control) {
  const ControlRef root = CreateRootControl(window);
  if (!root) return nullptr;
  const ControlRef added = Register(window, std::move(control));
  Attach(*added, *root);
  added->WindowChanged();
  added->Redraw();
  return added;
}

void DisposeControl(ControlRef control) {
  if (!IsValidControlHandle(control)) return;
  // These references keep the whole subtree alive while the loop below drops the table's own.
  const std::vector<std::shared_ptr<Control>> doomed = internal::ControlsIn(*control);
  // Must come before the loop, since it needs the window and the parent links that the loop
  // clears.
  GiveUpFocus(*control);
  WindowControls* owner = WindowControls::Of(control->window);
  // With this pointer cleared, a later CreateRootControl makes a new root instead of answering a
  // disposed one.
  if (owner && owner->root == control) owner->root = nullptr;
  for (const std::shared_ptr<Control>& each : doomed) {
    // Every link is cut, not just the topmost, so a control that someone still holds keeps no
    // pointer to a parent that may be freed.
    Detach(*each);
    each->window = nullptr;
    LiveControls().erase(each.get());
  }
}

// Only compares the address and never reads through it, so null and pointers to disposed controls
// can be asked about.
bool IsValidControlHandle(ControlRef control) { return LiveControls().contains(control); }

ControlRef CreateRootControl(WindowRef window) {
  WindowControls* controls = WindowControls::Of(window);
  if (!controls) controls = AttachToWindow<WindowControls>(window, window);
  if (!controls) return nullptr;
  if (!controls->root) {
    // The root is registered but not attached: its null parent is how EmbedControl recognises it.
    // Its event target hangs directly from the window's.
    controls->root = Register(window, std::make_shared<internal::UserPane>());
    controls->root->bounds = MakeRect(0, 0, INT16_MAX, INT16_MAX);
    controls->root->visible = true;
    controls->root->target.SetParent(GetWindowEventTarget(window));
  }
  return controls->root;
}

ControlRef GetRootControl(WindowRef window) {
  const WindowControls* controls = WindowControls::Of(window);
  return controls ? controls->root : nullptr;
}

OSStatus EmbedControl(ControlRef control, ControlRef container) {
  if (!IsValidControlHandle(control) || !IsValidControlHandle(container)) {
    return kControlHandleInvalidErr;
  }
  if (!control->parent) return kCannotEmbedRootErr;
  // Also refuses a control as its own container. Either case would close the parent chain into a
  // loop, and the walk in Encloses might never end.
  if (Encloses(*control, container)) return kCannotEmbedIntoSelfErr;

  const bool changes_window = control->window != container->window;
  if (changes_window) GiveUpFocus(*control);
  // Within the same container this just brings the control to the front: embedding A again turns
  // A, B, C into B, C, A.
  Detach(*control);
  Attach(*control, *container);
  if (!changes_window) return kNoErr;
  for (const std::shared_ptr<Control>& each : internal::ControlsIn(*control)) {
    each->window = container->window;
    each->WindowChanged();
  }
  return kNoErr;
}

WindowRef GetControlOwner(ControlRef control) {
  return IsValidControlHandle(control) ? control->window : nullptr;
}

ControlRef GetSuperControl(ControlRef control) {
  return IsValidControlHandle(control) ? control->parent : nullptr;
}

int CountSubControls(ControlRef control) {
  return IsValidControlHandle(control) ? static_cast<int>(control->children.size()) : 0;
}

ControlRef GetIndexedSubControl(ControlRef control, int index) {
  // An invalid control counts 0 children, so every index is refused before the pointer is used.
  // With three children, index 3 reads children[2], the frontmost.
  if (index < 1 || index > CountSubControls(control)) return nullptr;
  return control->children[static_cast<size_t>(index - 1)];
}

EventTargetRef GetControlEventTarget(ControlRef control) {
  return IsValidControlHandle(control) ? &control->target : nullptr;
}

}  // namespace platform
