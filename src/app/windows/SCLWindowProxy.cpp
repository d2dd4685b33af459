#include "app/windows/SCLWindowProxy.h"

#include "graphics/views/SCLView.h"
#include "platform/draw/Ports.h"

using namespace platform;

SCL_DEFINE_CLASS(SCLWindowProxy);

SCLWindowProxy::SCLWindowProxy(WindowRef window, const Rect& frame, std::unique_ptr<SCLView> view)
    : frame_(QDRectToSCLRect(frame)) {
  InitWithWindowRef(window, kWindowKindStandard, frame_, /*visible=*/false);
  GetRootView()->SetNoErase(true);
  if (view) GetRootView()->AddSubview(std::move(view));
}

void SCLWindowProxy::SetProxyFrame(const Rect& frame) {
  const SCLRect previous = std::exchange(frame_, QDRectToSCLRect(frame));
  if (frame_.Origin() != previous.Origin()) GetRootView()->MoveTo(frame_.Origin());
  if (frame_.Size() != previous.Size()) GetRootView()->ResizeTo(frame_.Size());
  Draw();
}

// Each view puts the port's pen and background back as it found them, as the window's owner
// expects.
void SCLWindowProxy::Draw() {
  if (!GetWindowRef()) return;
  const PortScope port(GetPort());
  GetRootView()->DrawTree();
}
