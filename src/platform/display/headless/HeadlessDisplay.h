#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Display.h"

namespace platform::display {

class HeadlessWindow;

// The source of a headless display's input.
class InputScript {
 public:
  virtual ~InputScript() = default;

  // When the next step is due on the display's clock; nothing when none is left.
  virtual std::optional<double> NextStepTime() = 0;
  virtual void TakeStep() = 0;
  // The program has waited far too long for input that will not come. The display counts as lost
  // from the first call on, and calls again if the program still does not stop waiting.
  virtual void OnStarved() = 0;
};

// A display in memory. Its clock jumps when the program waits, and its input comes from a script,
// one step for each wait. It stands in for the other programs of a desktop too.
class HeadlessDisplay : public Display {
 public:
  static constexpr Rect kScreenBounds = MakeRect(0, 0, 1280, 800);
  static constexpr uint32_t kDesktopPixel = 0xFF5B6B7C;

  // What the desktop knows of a mapped window.
  struct WindowState {
    WindowId id = kNoWindow;
    WindowRole role = WindowRole::kNormal;
    Rect bounds;
    WindowHints hints;
    bool minimized = false;
    std::optional<std::vector<Rect>> shape;
    std::optional<Rect> text_caret;
  };

  // What has happened on the desktop, and what other programs offer.
  struct Desktop {
    WindowId focus = kNoWindow;
    WindowId grab = kNoWindow;
    Cursor cursor;
    int beeps = 0;
    int64_t presented_pixels = 0;
    TransferData clipboard;
    TransferData primary;  // The primary selection.
    bool clipboard_is_ours = false;
    TransferData incoming_drag;
    bool incoming_drag_accepted = false;  // The last answer.
    Rect foreign_window;                  // Its native id is kForeignWindowId. It takes any drop.
    std::optional<TransferData> dropped_on_foreign_window;
    int32_t foreign_process = 0;  // The only other one that has a window.
  };
  static constexpr uint64_t kForeignWindowId = uint64_t{1} << 40;

  // The clock starts well after that of every earlier headless display.
  HeadlessDisplay();
  ~HeadlessDisplay() override;

  // The script is borrowed. Null for none.
  void SetScript(InputScript* script) { script_ = script; }
  void Inject(DisplayEvent event);
  void AdvanceClock(double seconds);
  void SetMonitors(std::vector<Monitor> monitors);
  void Disconnect() { lost_ = true; }

  Desktop& desktop() { return desktop_; }
  std::vector<WindowState> GetWindows() const;  // From front to back.
  // What the screen shows in a global area: 0xFFRRGGBB, row after row.
  std::vector<uint32_t> Capture(const Rect& area) const;

  double Now() override;
  bool KeepsOwnTime() const override { return true; }
  std::optional<DisplayEvent> Poll() override;
  void Wait(const WaitRequest& request) override;
  void Flush() override {}  // Nothing is buffered.
  bool IsLost() const override { return lost_; }
  std::vector<Monitor> GetMonitors() override { return monitors_; }
  PointerState QueryPointer() override { return pointer_; }
  std::unique_ptr<NativeWindow> CreateWindow(WindowId id, WindowRole role,
                                             const Rect& bounds) override;
  void Restack(std::span<NativeWindow* const> front_to_back) override;
  std::optional<Rect> GetForeignBounds(uint64_t native_id) override;
  void GrabInput(NativeWindow* window) override;
  bool ActivateProcess(int32_t pid) override;
  void SetCursor(const Cursor& cursor) override { desktop_.cursor = cursor; }
  void Beep() override { ++desktop_.beeps; }
  void ResetComposition() override {}  // Only the script composes, and it keeps nothing.
  void SetClipboard(TransferData data) override;
  bool OwnsClipboard() override { return desktop_.clipboard_is_ours; }
  TransferData ReadClipboard() override { return desktop_.clipboard; }
  void SetPrimarySelection(TransferData data) override { desktop_.primary = std::move(data); }
  TransferData ReadPrimarySelection() override { return desktop_.primary; }
  TransferData ReadDrag() override { return desktop_.incoming_drag; }
  void AnswerDrag(bool accepted) override { desktop_.incoming_drag_accepted = accepted; }
  std::unique_ptr<OutgoingDrag> BeginDrag(TransferData data) override;

 private:
  friend class HeadlessWindow;

  bool WaitForPeers(const WaitRequest& request, bool script_is_over);
  void Idle(double seconds);
  void AdvanceClockTo(double time);

  double now_;
  int reads_since_wait_ = 0;
  double idle_time_ = 0;
  bool lost_ = false;
  InputScript* script_ = nullptr;
  std::deque<DisplayEvent> events_;
  PointerState pointer_;
  std::vector<Monitor> monitors_{{kScreenBounds, kScreenBounds}};
  std::vector<HeadlessWindow*> stack_;  // From front to back.
  Desktop desktop_;
};

}  // namespace platform::display
