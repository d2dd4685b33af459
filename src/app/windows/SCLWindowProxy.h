#pragma once

#include <memory>

#include "app/windows/SCLWindow.h"

// Lets views live in a part of a toolbox window that is someone else's, such as a file dialog's.
// It installs no handlers there, is never among the shown windows, and never disposes of it.
class SCLWindowProxy : public SCLWindow {
  SCL_CLASS(SCLWindowProxy, SCLWindow);

 public:
  SCLWindowProxy() = default;
  // The root view covers `frame`, in the window's coordinates. `view` may be null.
  SCLWindowProxy(platform::WindowRef window, const platform::Rect& frame,
                 std::unique_ptr<SCLView> view);

  void SetProxyFrame(const platform::Rect& frame);

  void Draw() override;

 private:
  SCLRect frame_;
};
