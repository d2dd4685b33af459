/*
 * Records what windows tell their views and owners, and gives the window tests short ways to open
 * windows and read their order. Open hands ownership to the caller, while a view added with
 * AddView belongs to the window and its pointer is good only as long as that window lives. Order
 * reads the window list that all windows share, so a window still open from earlier in a test
 * shows up in it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "app/windows/SCLWindowOwner.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/views/SCLView.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {

// A view that notes what happens to it.
struct WatchedView : SCLView {
  bool CanTakeKeyFocus() override { return takes_focus; }
  void ActivateChanged(bool is_active) override { active = is_active; }
  void Draw(const SCLRect&) override { ++draws; }
  // The raised count doubles as the answer: it is nonzero from the first click on, so the click is
  // reported as handled.
  bool HandleMouseDown(SCLEventMessage&) override { return ++clicks; }

  bool takes_focus = false;
  bool active = false;
  int draws = 0;
  int clicks = 0;
};

// A handler that owns its windows, as a document does.
struct WindowOwner : SCLMessageHandler, SCLWindowOwner {
  void RemoveWindow(SCLWindow*) override { ++removals; }
  void SetActiveWindow(SCLWindow* window) override { active_window = window; }
  bool WindowWillHide(SCLWindow*) override {
    ++hide_requests;
    return lets_hide;
  }
  SCLPrefSpace* GetPrefSpace() override { return preferences.get(); }

  std::unique_ptr<SCLPrefSpace> preferences = SCLNew<SCLPrefSpace>();
  SCLWindow* active_window = nullptr;
  bool lets_hide = true;
  int hide_requests = 0;
  int removals = 0;
};

class WindowTest : public ToolkitTest {
 protected:
  static constexpr auto kDocument = SCLWindowLayer::kDocument;
  static constexpr auto kFloating = SCLWindowLayer::kFloating;
  static constexpr auto kModal = SCLWindowLayer::kModal;
  // Given as x, y, width and height, so the right edge is at 500 and the bottom at 400.
  static constexpr SCLRect kFrame = {200, 200, 300, 200};
  static constexpr SCLWindowKind kAllBoxes =
      kWindowKindCloseBox | kWindowKindResizable | kWindowKindZoomBox;

  static std::unique_ptr<SCLWindow> Open(const char* title,
                                         SCLWindowLayer layer = SCLWindowLayer::kDocument,
                                         SCLWindowKind kind = kAllBoxes,
                                         const SCLRect& frame = kFrame) {
    auto window = std::make_unique<SCLWindow>();
    // The window is created hidden and shown in a second step, so a test sees it after it has gone
    // through Show.
    window->Create(frame, title, /*visible=*/false, kind, layer);
    window->Show();
    return window;
  }

  template <typename View = WatchedView>
  static View* AddView(SCLWindow& window, const SCLRect& frame = {10, 10, 80, 30}) {
    return window.GetRootView()->AddSubview(SCLNewView<View>(frame));
  }

  static Place At(const SCLWindow& window, int x, int y) { return In(window.GetWindowRef(), x, y); }

  // The titles of the shown windows, from front to back.
  static std::string Order() {
    std::string titles;
    // With titles of one letter the result reads as a stacking order: "ba" means that b is in
    // front of a.
    for (const SCLWindow* window : SCLWindow::GetWindowList())
      titles += window->GetTitle().ToUTF8();
    return titles;
  }
};

}  // namespace test
