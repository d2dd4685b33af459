#pragma once

#include <xcb/shape.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Display.h"
#include "platform/display/x11/Connection.h"
#include "platform/display/x11/Images.h"

namespace platform::display::x11 {

class X11Display;

// A top-level X window. Its pixels are its background, so the server repaints it without our help,
// also while the program is busy.
class X11Window : public NativeWindow {
 public:
  X11Window(X11Display& display, WindowId id, WindowRole role, const Rect& bounds);
  ~X11Window() override;

  WindowId id() const { return id_; }
  xcb_window_t xid() const { return xid_; }
  WindowRole role() const { return role_; }
  const std::optional<Rect>& caret() const { return caret_; }

  uint64_t GetNativeId() const override { return xid_; }
  Insets GetDecorations() const override { return decorations_; }
  void SetHints(const WindowHints& hints) override;
  void SetBounds(const Rect& bounds) override;
  void SetShape(const std::optional<std::vector<Rect>>& shape) override;
  void Present(const PixelView& pixels, Point origin, std::span<const Rect> areas) override;
  void Map() override;
  void SetMinimized(bool minimized) override;
  void Focus() override;
  void SetTextInput(const std::optional<Rect>& caret) override { caret_ = caret; }

  bool CanHaveFocus() const;
  bool IsShown() const { return shown_; }
  bool Contains(int x, int y) const;  // In its own coordinates.
  void Raise();

  // What the server has told.
  void NoteMapped(bool mapped) { shown_ = mapped; }
  void NoteConfigured(const xcb_configure_notify_event_t& event);
  void NoteBoundsUnknown();
  void NotePropertyChanged(xcb_atom_t name);

  // The window manager answers late and in steps, so bounds are judged only once it has had time
  // to catch up with our last request.
  double GetSettleTime() const;
  void SettleBounds();

 private:
  bool IsManaged() const;
  bool IsDecorated() const;
  Point OuterCorner(const Rect& bounds) const;
  xcb_atom_t atom(Atom name) const { return connection_.atom(name); }

  void Introduce();
  void SendTitle();
  void SendSizeHints();
  void SendStrut();
  void SendInputHints();
  void SendMotifHints();
  void SendState();
  void SendOwner();
  void SendOpacity();
  void ReadDecorations();
  void ReadIconState();

  void GrowImageToHold(const Rect& area);
  void ChangeShape(xcb_shape_kind_t kind, xcb_shape_op_t operation, std::span<const Rect> rects);
  void ShapeByAlpha(const PixelView& pixels, Point origin, std::span<const Rect> areas);

  X11Display& display_;
  Connection& connection_;
  const WindowId id_;
  const WindowRole role_;
  const xcb_window_t xid_;
  AlphaUse alpha_use_ = AlphaUse::kIgnore;
  uint8_t depth_ = 0;
  uint16_t edge_ = 0;  // The width of the edge that the server draws around the window.
  std::unique_ptr<ServerImage> image_;
  WindowHints hints_;
  std::optional<std::vector<Rect>> shape_;
  std::optional<Rect> caret_;
  bool map_requested_ = false;
  bool shown_ = false;
  bool minimized_ = false;  // As the window manager has told.

  Rect bounds_;  // As the toolbox knows them.
  Insets decorations_ = kDefaultDecorations;
  bool bounds_in_doubt_ = false;
  bool decorations_changed_ = false;
  std::optional<Rect> announced_bounds_;  // Nothing: the server has to be asked.
  double settle_time_ = 0;
};

}  // namespace platform::display::x11
