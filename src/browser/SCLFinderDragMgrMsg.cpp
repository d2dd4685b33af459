/*
 * Starts a browser's drag, answers requests for promised data through the view, and records the
 * source window in one shared weak reference. BeginFinderDrag sets all this up and Finalize undoes
 * it.
 */
#include "browser/SCLFinderDragMgrMsg.h"

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLFinderDragMgrMsg);

namespace {

// The window of the drag that a browser view started last, while its message lives.
SCLWeakRef<SCLWindow>& SourceWindow() {
  return platform::Global<SCLWeakRef<SCLWindow>, platform::kKeptWhileLoaded, struct DragSource>();
}

}  // namespace

SCLWindow* SCLFinderDragMgrMsg::GetSourceWindow() { return SourceWindow().get(); }

void SCLFinderDragMgrMsg::BeginFinderDrag(SCLEventMessage& mouse_down, SCLFinderView* view) {
  BeginOutgoingDrag(mouse_down);
  view_ = view;
  SourceWindow() = view ? view->GetWindow() : nullptr;
  const SCLWeakRef<SCLFinderView> weak_view(view);
  send_data_installed_ =
      platform::SetDragSendProc(GetDragRef(),
                                [weak_view](platform::FlavorType flavor, platform::DragItemRef item,
                                            platform::DragRef drag) -> platform::OSErr {
                                  // A request that comes after the view has gone ends without an
                                  // error and without data.
                                  if (!weak_view) return platform::kNoErr;
                                  return weak_view->SupplyDragData(flavor, item, drag);
                                }) == platform::kNoErr;
}

void SCLFinderDragMgrMsg::Finalize() {
  // The routine is removed before the inherited Finalize, after which the drag reference can't be
  // relied on.
  if (send_data_installed_) platform::SetDragSendProc(GetDragRef(), nullptr);
  send_data_installed_ = false;
  // The comparison keeps a later drag's source: if another window has started one since, its entry
  // stays.
  if (view_ && SourceWindow().get() == view_->GetWindow()) SourceWindow() = nullptr;
  view_ = nullptr;
  Inherited::Finalize();
}
