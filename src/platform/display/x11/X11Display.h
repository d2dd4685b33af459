/*
 * Declares the display that owns one X connection and the parts that work on it. Parts and windows
 * put what they learn into reports_, and Poll gives it out one event at a time. Wait sleeps until
 * a descriptor is ready or a deadline passes, its own settling time included. Windows and drags
 * reach the shared parts through the accessors and are known here by plain pointers, so they have
 * to unregister before they go.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/x11/Connection.h"
#include "platform/display/x11/CursorCache.h"
#include "platform/display/x11/DropTarget.h"
#include "platform/display/x11/FocusTracker.h"
#include "platform/display/x11/Images.h"
#include "platform/display/x11/InputMethod.h"
#include "platform/display/x11/Keyboard.h"
#include "platform/display/x11/Pointer.h"
#include "platform/display/x11/ScreenLayout.h"
#include "platform/display/x11/Selections.h"

namespace platform::display::x11 {

// The declarations are enough here, as this header holds and passes only pointers and references
// to them.
class DragSource;
class X11Window;

// The display on an X server, over a connection of its own. It hands each event to the part that
// understands it. Opening takes two round trips after the handshake, and showing a window none.
class X11Display : public Display {
 public:
  // The connection must not be null: the parts are built from it at once.
  X11Display(std::unique_ptr<Connection> connection, const PixelFormat& opaque_format);

  std::optional<DisplayEvent> Poll() override;
  void Wait(const WaitRequest& request) override;
  void Flush() override;
  bool IsLost() const override { return connection_->IsLost(); }
  // Hands out a copy, which a later change of the layout leaves untouched.
  std::vector<Monitor> GetMonitors() override { return layout_.monitors(); }
  PointerState QueryPointer() override { return pointer_.Query(); }
  std::unique_ptr<NativeWindow> CreateWindow(WindowId id, WindowRole role,
                                             const Rect& bounds) override;
  void Restack(std::span<NativeWindow* const> front_to_back) override;
  std::optional<Rect> GetForeignBounds(uint64_t native_id) override;
  void GrabInput(NativeWindow* window) override;
  bool ActivateProcess(int32_t pid) override { return focus_.ActivateProcess(pid); }
  void SetCursor(const Cursor& cursor) override;
  void Beep() override { xcb_bell(connection_->get(), 0); }
  void ResetComposition() override { input_method_.Reset(); }
  void SetClipboard(TransferData data) override;
  bool OwnsClipboard() override { return selections_.Owns(Atom::kClipboard); }
  TransferData ReadClipboard() override;
  void SetPrimarySelection(TransferData data) override;
  TransferData ReadPrimarySelection() override;
  TransferData ReadDrag() override { return drop_target_.Read(); }
  void AnswerDrag(bool accepted) override { drop_target_.Answer(accepted); }
  std::unique_ptr<OutgoingDrag> BeginDrag(TransferData data) override;

  // For windows and drags.
  Connection& connection() { return *connection_; }
  const ScreenLayout& layout() const { return layout_; }
  FocusTracker& focus() { return focus_; }
  Selections& selections() { return selections_; }
  // XCB_NONE until a cursor has first been shown; new windows start with this one.
  xcb_cursor_t cursor_id() const { return cursor_id_; }
  const PixelFormat& opaque_format() const { return opaque_format_; }
  // Nothing unless a compositor would blend such a window.
  std::optional<PixelFormat> FindTranslucentFormat();
  void Report(DisplayEvent event) { reports_.push_back(std::move(event)); }
  // Called by the window's constructor. The server puts a new window on top of its siblings, so it
  // belongs at the end of the list.
  void AddWindow(X11Window& window) { windows_.push_back(&window); }
  void RemoveWindow(X11Window& window);
  X11Window* FindWindow(xcb_window_t xid) const;
  // Not owned. While one is set, each client message that reaches HandleMessage goes to it first.
  void SetDragSource(DragSource* source) { drag_source_ = source; }

 private:
  void HandleArrivedEvents();
  void Handle(RawEvent& event);
  void HandleInput(const RawEvent& event, X11Window* window);
  void HandleWindowEvent(const RawEvent& event, X11Window& window);
  void HandleMessage(const xcb_client_message_event_t& message);
  void RefreshLayout();
  // When something is to be looked at again though no event comes.
  double GetSettleTime() const;
  void Settle();
  void ShowCursor(const Cursor& cursor);

  // The connection and the reports come before the parts that are built from them. Members are
  // destroyed in reverse, so both also outlast those parts.
  std::unique_ptr<Connection> connection_;
  Reports reports_;
  PixelFormat opaque_format_;
  // Filled by FindTranslucentFormat the first time it finds one.
  std::optional<PixelFormat> translucent_format_;
  // The parts from here on are also built from one another: pointer_ from layout_, input_method_
  // from keyboard_, and drop_target_ from layout_, pointer_ and selections_. Each has to stay
  // below those it takes.
  Keyboard keyboard_;
  ScreenLayout layout_;
  Pointer pointer_;
  FocusTracker focus_;
  InputMethod input_method_;
  CursorCache cursors_;
  Selections selections_;
  DropTarget drop_target_;
  DragSource* drag_source_ = nullptr;
  std::vector<X11Window*> windows_;  // From back to front, as we last stacked them.
  xcb_cursor_t cursor_id_ = XCB_NONE;
  // Set by the first ShowCursor and never cleared; until then SetCursor ignores a plain arrow.
  bool has_shown_cursor_ = false;
};

}  // namespace platform::display::x11
