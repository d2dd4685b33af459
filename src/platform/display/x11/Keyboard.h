#pragma once

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <bitset>

#include "platform/display/x11/Connection.h"

namespace platform::display::x11 {

// From the state field of an event.
Modifiers ToModifiers(uint16_t state);

// Turns key codes into keys and text. The layout is fetched with the first key, and the compose
// table with the first key that needs it.
class Keyboard {
 public:
  Keyboard(Connection& connection, Reports& reports);

  // Sees every key, also those that an input method then keeps, to tell which ones repeat.
  void TrackKey(const xcb_key_press_event_t& event);
  void NoteKey(const xcb_key_press_event_t& event);
  // Takes the events of the keyboard extension, which come whoever has the focus.
  bool HandleExtensionEvent(const RawEvent& event, bool is_for_us);
  // Forgets the keys that are down and any composition that has begun.
  void Reset();

 private:
  enum class Composition { kNone, kSwallowed, kFinished };

  bool LoadLayout();
  void LoadComposeTable();
  Composition Compose(xkb_keysym_t symbol);
  std::u16string GetComposedText() const;
  std::u16string GetText(xcb_keycode_t code, xkb_keysym_t symbol, Modifiers modifiers) const;
  char32_t FindLatinCharacter(xcb_keycode_t code) const;

  Connection& connection_;
  Reports& reports_;
  const xcb_query_extension_reply_t* extension_;
  std::unique_ptr<xkb_context, FreeWith<xkb_context_unref>> context_;
  std::unique_ptr<xkb_state, FreeWith<xkb_state_unref>> state_;
  std::unique_ptr<xkb_compose_state, FreeWith<xkb_compose_state_unref>> compose_;
  // By key code.
  std::bitset<256> held_;
  std::bitset<256> repeating_;
  std::bitset<256> reported_down_;
};

}  // namespace platform::display::x11
