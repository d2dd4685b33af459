#pragma once

#include <xcb-imdkit/imclient.h>

#include "platform/display/x11/Connection.h"
#include "platform/display/x11/Keyboard.h"

namespace platform::display::x11 {

// The input method that XMODIFIERS names, which is contacted when text is first to be entered. It
// sees the keys before we do, and hands back those that it has no use for.
class InputMethod {
 public:
  InputMethod(Connection& connection, Keyboard& keyboard, Reports& reports)
      : connection_(connection), keyboard_(keyboard), reports_(reports) {}
  InputMethod(const InputMethod&) = delete;
  InputMethod& operator=(const InputMethod&) = delete;
  ~InputMethod();

  // Says where text is entered now; None for nowhere. Cheap when nothing has changed.
  void Aim(xcb_window_t window, const Rect& caret);
  // Takes the events of its protocol, and the keys while it is aimed at a window.
  bool Filter(RawEvent& event);
  void Reset();

 private:
  void Open();
  void CatchUp();
  void CreateContext();
  void SendCaret();
  void Commit(std::string_view encoded);
  void ChangeUnconfirmed(const xcb_im_preedit_draw_fr_t& change);
  void WithdrawUnconfirmed();
  void NoteDisconnected();
  std::u16string Decode(std::string_view encoded) const;

  Connection& connection_;
  Keyboard& keyboard_;
  Reports& reports_;
  struct DestroyClient {
    void operator()(xcb_xim_t* client) const;
  };

  std::unique_ptr<xcb_xim_t, DestroyClient> client_;
  bool tried_to_open_ = false;
  bool is_open_ = false;

  xcb_window_t window_ = XCB_NONE;
  Rect caret_;
  xcb_window_t context_window_ = XCB_NONE;
  xcb_xic_t context_ = 0;
  bool is_creating_context_ = false;
  std::optional<Rect> sent_caret_;
  std::u16string unconfirmed_;
};

}  // namespace platform::display::x11
