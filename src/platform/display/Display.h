// The interface between the toolbox and a window system.
//
// The toolbox owns the model: frames, order, activation, hit-testing, the queue, timers and all
// drawing. A display shows pixels and supplies input, time, cursors, the clipboard and drags. It
// never calls the toolbox. Global coordinates start at the main screen's top left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/Transfer.h"
#include "platform/draw/CursorImages.h"

namespace platform::display {

// Borrowed pixels of 32 bits, 0xAARRGGBB and premultiplied. Only an overlay's alpha means anything.
struct PixelView {
  const uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // In pixels.
};

// The thickness of a frame.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

// What a decorated window is taken to wear when there is no window manager, or before it has told.
inline constexpr Insets kDefaultDecorations = {.top = 22};

enum class WindowRole {
  kNormal,    // Decorated by the desktop.
  kDialog,    // Decorated by the desktop.
  kPlain,     // Undecorated.
  kFloating,  // Undecorated, above its owner, not in the task list. Takes the focus only if told.
  kMenuBar,   // As kFloating, and never has the focus.
  kPopup,     // Unmanaged, on top.
  kTooltip,   // Unmanaged, on top, transparent to input.
  // As kTooltip, with an alpha channel. Without a compositor the display shapes it by that channel.
  kOverlay,
};

// What the desktop is told about a window.
struct WindowHints {
  std::string title;  // UTF-8.
  Point minimum_size;
  Point maximum_size;  // The same as the minimum for a window that the user cannot resize.
  bool minimizable = false;
  bool modal = false;
  bool urgent = false;
  float opacity = 1;
  uint64_t owner = 0;  // The native id of the window that it is transient for, ours or foreign.

  friend bool operator==(const WindowHints&, const WindowHints&) = default;
};

// A window on the display. It exists only while its toolbox window is shown, and never outlives
// its display. Calls may be buffered until Display::Flush.
class NativeWindow {
 public:
  virtual ~NativeWindow() = default;

  virtual uint64_t GetNativeId() const = 0;
  // The desktop's frame around a decorated window.
  virtual Insets GetDecorations() const = 0;

  virtual void SetHints(const WindowHints& hints) = 0;
  // Global, without the desktop's frame. Never empty.
  virtual void SetBounds(const Rect& bounds) = 0;
  // In the window's coordinates; nothing means the whole window.
  virtual void SetShape(const std::optional<std::vector<Rect>>& shape) = 0;
  // Shows `areas` of the pixels, whose top left corner lies at `origin` of the window. The areas
  // lie inside the pixels and are in their coordinates. The first call comes before Map; a display
  // that cannot keep pixels reports WindowExposed for what it needs again.
  virtual void Present(const PixelView& pixels, Point origin, std::span<const Rect> areas) = 0;
  // Called once, after the hints are set.
  virtual void Map() = 0;
  virtual void SetMinimized(bool minimized) = 0;
  // Takes the keyboard, as soon as the window can.
  virtual void Focus() = 0;
  // Lets the input method compose at a caret, in the window's coordinates; nothing turns it off,
  // which is how a window starts. Dead keys and Compose work either way.
  virtual void SetTextInput(const std::optional<Rect>& caret) = 0;
};

struct Monitor {
  Rect bounds;
  Rect work_area;

  friend bool operator==(const Monitor&, const Monitor&) = default;
};

struct PointerState {
  Point where;
  Modifiers modifiers = 0;
  bool button_down = false;
};

struct WaitRequest {
  double deadline = 0;  // On the display's clock; may be past, or infinite.
  std::span<const int> descriptors;
  // False when the program only lets time pass. A scripted user does not act then.
  bool for_input = true;
};

// After the connection is lost every call stays harmless, those of windows too.
class Display {
 public:
  virtual ~Display() = default;

  // Seconds. The system's monotonic clock, unless a display has one of its own.
  virtual double Now() { return SystemTime(); }
  // Whether that clock is the display's own, which only the program's waits move on.
  virtual bool KeepsOwnTime() const { return false; }
  // The next event that has arrived. Never blocks, and is cheap when there is none.
  virtual std::optional<DisplayEvent> Poll() = 0;
  // Sends what is buffered and blocks until Poll may have an event, a descriptor can be read or
  // the deadline has passed. It may return early.
  virtual void Wait(const WaitRequest& request) = 0;
  virtual void Flush() = 0;
  virtual bool IsLost() const = 0;

  // The main one first; never empty. Asked often, so keep the answer until ScreensChanged.
  virtual std::vector<Monitor> GetMonitors() = 0;
  // How things stand right now, wherever the pointer is.
  virtual PointerState QueryPointer() = 0;

  virtual std::unique_ptr<NativeWindow> CreateWindow(WindowId id, WindowRole role,
                                                     const Rect& bounds) = 0;
  // Orders our windows among themselves. All are mapped.
  virtual void Restack(std::span<NativeWindow* const> front_to_back) = 0;
  // The global bounds of another toolkit's window; nothing when there is no such window.
  virtual std::optional<Rect> GetForeignBounds(uint64_t native_id) = 0;
  // Takes all pointer and key input, as a menu does, in the name of a mapped window. Null ends it.
  virtual void GrabInput(NativeWindow* window) = 0;
  // Asks the desktop to activate the front window of a process on this machine, which may be ours.
  // False when it has none.
  virtual bool ActivateProcess(int32_t pid) = 0;

  // For all our windows, later ones too. Standard shapes come from the user's cursor theme.
  virtual void SetCursor(const Cursor& cursor) = 0;
  virtual void Beep() = 0;
  // Makes the input method forget the text that it is composing, without reporting anything.
  virtual void ResetComposition() = 0;

  // Takes the clipboard and serves it from Poll and Wait. Lines end with line feeds, here and in
  // drags.
  virtual void SetClipboard(TransferData data) = 0;
  // False once another program has taken it.
  virtual bool OwnsClipboard() = 0;
  // Fetches another program's clipboard, waiting for a limited time. Events stay for Poll.
  virtual TransferData ReadClipboard() = 0;
  // The primary selection: the text that the user selected last, which a middle click pastes. It
  // is served and fetched as the clipboard is.
  virtual void SetPrimarySelection(TransferData data) = 0;
  virtual TransferData ReadPrimarySelection() = 0;

  // Fetches the data of the drag that DragChanged reports, in the same way. Asked once for a drag,
  // at its first move.
  virtual TransferData ReadDrag() = 0;
  virtual void AnswerDrag(bool accepted) = 0;
  // The drag never outlives the display.
  virtual std::unique_ptr<OutgoingDrag> BeginDrag(TransferData data) = 0;

  static double SystemTime();
};

// Blocks until a descriptor can be read or has been hung up, for at most `seconds`, which may be
// infinite. Answers those descriptors.
std::vector<int> WaitForDescriptors(std::span<const int> descriptors, double seconds);

// Connects to the X server that the environment names. Null when that fails.
std::unique_ptr<Display> OpenX11Display();

}  // namespace platform::display
