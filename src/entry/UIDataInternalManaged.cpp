// Handing a running file dialog over to the managed dialog, and back.
#include "app/windows/SCLWindow.h"
#include "dialogs/CUIFileDialogModule.h"
#include "entry/LoadModule.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "entry/UIDataInternalMac.h"
#include "platform/draw/Ports.h"
#include "platform/widgets/Controls.h"
#include "platform/windows/Windows.h"

namespace ostrel::ktl {
namespace {

const char* ModuleNameOf(int32_t kind) {
  switch (kind) {
    case UIDataInternal::kOpen:
      return "ManagedOpen";
    case UIDataInternal::kChooseFolder:
      return "ManagedFolder";
    case UIDataInternal::kSave:
      return "ManagedSave";
    default:
      return nullptr;
  }
}

}  // namespace

int32_t UIDataInternal::RunManagedFileDialog(const Rect& rect) {
  const ResourceScope resources(GetParentWindow());
  SetFileDialogModule(nullptr);
  const char* name = ModuleNameOf(GetKind());
  if (!name) return kFailed;

  std::unique_ptr<SCLModule> loaded = CommonUI_Private::LoadModule(name);
  SCLWindow* window = loaded && SCLIsKindOf(loaded.get(), "CUIFileDialogModule")
                          ? SCLCast<SCLWindow>(loaded->GetMainObject())
                          : nullptr;
  if (!window) {
    // Without a usable module the user simply stays in the system dialog.
    SetBackToSystem(true);
    SetManagedUsed(false);
    return kSuccess;
  }
  auto* module = static_cast<CUIFileDialogModule*>(loaded.release());
  SetFileDialogModule(module);
  module->SetDialogKind(GetKind());
  const NotifyCallbackScope progress;
  return module->RunDialog(window, rect, this);
}

int32_t UIDataInternalMac::SwitchToManagedDialog() {
  saved_port_ = platform::GetPort();
  Rect frame;
  const WindowRef window = GetNavDialogWindow();
  // The managed window takes the place of the system window's content, and hands its own content
  // back at the end, which the system window then takes: a round trip keeps the size. The frame
  // around the content (the desktop's borders) is not part of it.
  if (window) frame = platform::GetWindowBounds(window, platform::kWindowContentRgn);
  if (GetKind() == kSave &&
      (PlatformGetWindowPlacementFlags(window, false) & kPlacementLeaveInPlace)) {
    frame = GetSavedRect();
  }
  // Only a module that has run comes back through the hand-back; it is set in any case.
  const int32_t status = RunInManagedFileMode(frame);
  returned_from_managed_ = true;
  return status;
}

std::optional<int32_t> UIDataInternalMac::RunManagedFirst() {
  began_managed_ = true;
  int32_t status = kFailed;
  try {
    status = RunInManagedFileMode(GetSavedRect());
  } catch (...) {
    // As when the system dialog's callback fails: the run ends with no usable result.
    UnloadManagedModule();
    return kFailed;
  }
  UnloadManagedModule();
  if (IsBackToSystem()) {
    // The user chose the system dialog, which is the one to remember.
    SetManagedUsed(false);
    return std::nullopt;
  }
  if (status != kSuccess && status != kCancelled) return status;
  if (!ResultFromManagedDialog()) {
    user_action_ = ::kNavUserActionCancel;
    return kCancelled;
  }
  user_action_ = GetKind() == kSave           ? ::kNavUserActionSaveAs
                 : GetKind() == kChooseFolder ? ::kNavUserActionChoose
                                              : ::kNavUserActionOpen;
  return kSuccess;
}

void UIDataInternalMac::PlatformShowDialogWindow() {
  PositionDialogWindow(false);
  const WindowRef window = GetNavDialogWindow();
  if (window && IsBackToSystem()) {
    platform::ShowWindow(window);
    SetManagedUsed(false);
  }
}

void UIDataInternalMac::UnloadManagedModule() {
  CUIFileDialogModule* module = GetFileDialogModule();
  if (!module) return;
  SetFileDialogModule(nullptr);
  const std::unique_ptr<CUIFileDialogModule> owned(module);
  const FileDialogModeScope mode(kManagedFileMode);
  owned->Close();
}

void UIDataInternalMac::CompleteHandBack(const platform::NavCBRec& parameters) {
  UnloadManagedModule();
  if (!IsBackToSystem()) {
    PlatformCancelDialog();
    return;
  }
  const WindowRef window = parameters.window;
  if (!window || !platform::IsValidWindowPtr(window)) return;
  if (saved_port_) platform::SetPort(saved_port_);
  // The keys go where they went before the switch, not to the switch button that was pressed.
  if (main_focus_ && platform::GetKeyboardFocus(window) == switch_button_) {
    platform::SetKeyboardFocus(window, main_focus_, platform::kControlLabelPart);
  }
  platform::InvalWindowRect(window, platform::GetWindowPortBounds(window));
  platform::DrawControls(window);
}

}  // namespace ostrel::ktl
