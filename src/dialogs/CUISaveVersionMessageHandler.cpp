/*
 * Drives the check-in comment window by messages. Once the references are read, the disclosure
 * control settles whether the window starts collapsed, and RunDialog then blocks in the modal loop
 * until something ends it. Meanwhile HandleCommand retitles the button, toggles the pane or ends
 * the loop. The minimum height in the window's size limits serves throughout as the collapsed
 * height, so it must stay unchanged while the window lives.
 */
#include "dialogs/CUISaveVersionMessageHandler.h"

#include "app/windows/SCLWindow.h"
#include "client/core/QAsset.h"
#include "client/core/QNode.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUITextView.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/basic-controls/SCLControl.h"
#include "platform/windows/Events.h"
#include "projects/CUIQWindows.h"

SCL_DEFINE_CLASS(CUISaveVersionMessageHandler);

namespace {

// Names, types and the arguments in Read pair off by position, so a new reference takes the same
// place in all three.
const SCLReferences<SCLControl, SCLWindow, CUITextView, CUIFileInfoHandler, SCLControl> kReferences(
    CUISaveVersionMessageHandler::GetClassInfo(),
    {"ok", "window", "comment", "file info", "disclosure"});

constexpr char16_t kReturn = 13;
constexpr char16_t kEnter = 3;

constexpr char16_t kContinueTitle[] = u"$$$/reusable/control/Continue=Continue";
constexpr char16_t kSaveTitle[] = u"$$$/reusable/control/Save=Save";

void SetTitle(SCLControl* button, const char16_t* title) {
  if (button) button->SetText(LocalizeZString(SCLWString(title)));
}

}  // namespace

void CUISaveVersionMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, ok_button_, window_, comment_view_, file_info_, disclosure_);
}

void CUISaveVersionMessageHandler::AfterRead() {
  Inherited::AfterRead();
  // Without a disclosure control the window counts as expanded.
  collapsed_ = disclosure_ && !disclosure_->IsSelected();
  // The window keeps the size of its layout; only a collapsed one may not grow over the pane.
  if (window_ && collapsed_) {
    const SCLSizeLimits limits = window_->GetSizeLimits();
    window_->SetSizeLimits(limits.minimum, {limits.maximum.width, limits.minimum.height});
  }
}

int32_t CUISaveVersionMessageHandler::RunDialog(const ostrel::q::QAsset* asset,
                                                platform::WindowRef owner) {
  // With no window to run, the caller gets the same answer as for a cancel.
  if (!window_) return kModalResultCancel;
  if (asset && *asset && file_info_) {
    window_->Show();
    // The pane is shown with the window, so it describes the node at once.
    file_info_->SetNode(ostrel::q::CoreObjectCast<ostrel::q::QNode>(*asset));
  }
  return CUIQUtilities::RunWindowAppModal(owner, window_.get(), comment_view_.get());
}

void CUISaveVersionMessageHandler::SetCollapsed(bool collapsed) {
  if (!window_) return;
  const SCLSizeLimits limits = window_->GetSizeLimits();
  // Without this return, a second expand would add kInfoHeight to the window again.
  if (collapsed == collapsed_) return;
  if (collapsed) {
    // The pane stops following first, so that shrinking the window does not shrink the pane too.
    SetPaneFollowsHeight(false, limits.minimum.height);
    window_->SetSizeLimits(limits.minimum, {limits.maximum.width, limits.minimum.height});
    SCLRect frame = window_->GetFrame();
    frame.height = limits.minimum.height;
    window_->SetFrame(frame);
  } else {
    // The maximum is raised before the window grows, and the pane follows only afterwards. With a
    // minimum height of 200 the window goes from 200 to 300, and the pane keeps its 100 instead of
    // being stretched by the growth.
    window_->SetSizeLimits(limits.minimum, {limits.maximum.width, kExpandedMaximumHeight});
    window_->ResizeBy({0, kInfoHeight});
    SetPaneFollowsHeight(true, limits.minimum.height);
  }
  window_->GetRootView()->Redraw();
  collapsed_ = collapsed;
  if (disclosure_) disclosure_->SetSelected(!collapsed_);
}

// What expanding shows lies below the collapsed window's height. While it is shown it grows and
// shrinks with the window; hidden, it keeps its own height, so that expanding again shows it whole.
void CUISaveVersionMessageHandler::SetPaneFollowsHeight(bool follows, float collapsed_height) {
  for (SCLView* view : window_->GetRootView()->GetSubviews()) {
    const SCLRect frame = view->GetFrame();
    // With a collapsed height of 200, a view that starts at 200 belongs to the pane and one that
    // starts at 199 does not.
    if (frame.y < collapsed_height) continue;
    const SCLResizeMode horizontal = view->GetResizeModes().horizontal;
    view->SetResizeModes(horizontal, follows ? SCLResizeMode::kGrow : SCLResizeMode::kFixed);
    // Undoes whatever resizing did: a pane stretched to 300 goes back to 100, which is what the
    // next expand makes room for.
    if (!follows) view->SetSize({frame.width, kInfoHeight});
  }
}

void CUISaveVersionMessageHandler::ShowCommentState() {
  // A missing comment view counts as an empty comment.
  const bool empty = !comment_view_ || comment_view_->GetTextLength() == 0;
  SetTitle(ok_button_.get(), empty ? kContinueTitle : kSaveTitle);
}

bool CUISaveVersionMessageHandler::HandleWindowKey() {
  if (!window_) return false;
  if (const SCLEventMessage* message = window_->GetKeyEvent()) {
    const platform::EventRecord& event = message->GetEventRecord();
    const char16_t key = event.CharCode();
    if (event.what == platform::kKeyDown && (event.modifiers & platform::kCmdKey) &&
        (key == kReturn || key == kEnter)) {
      // Claimed without sending anything, which is how Command-Return comes to do nothing. Any
      // other key goes on to the window, whose answer is returned.
      return true;
    }
  }
  return SendControlMessageNoFlag(this, window_.get(), kCommandWindowKey);
}

bool CUISaveVersionMessageHandler::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandSaveVersionKey:
      return HandleWindowKey();
    case kCommandTextKeyUp:
      ShowCommentState();
      return true;
    case kCommandTextFieldChanged:
      SetTitle(ok_button_.get(), kSaveTitle);
      return true;
    case kCommandToggleCollapsed:
      // A message with its flag set is claimed but toggles nothing.
      if (!message.GetFlag()) SetCollapsed(!collapsed_);
      return true;
    case kCommandTextReturn:
      // Ends the loop that RunDialog is waiting in, which then answers kModalResultOK.
      if (window_) window_->EndModal(kModalResultOK);
      return true;
    default:
      return Inherited::HandleCommand(message);
  }
}
