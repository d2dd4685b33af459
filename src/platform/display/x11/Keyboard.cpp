/*
 * Turns X key events into KeyChanged reports through an xkbcommon state built from the server's
 * own keymap. TrackKey must see an event before NoteKey does, as NoteKey takes the repeat bit that
 * it leaves behind. NoteKey loads the layout if need be, finds the key and its text, runs a press
 * through the composition and notes which keys it reported, so that a release is passed on only
 * after its press was. A change of layout just drops the state, and the next key builds a new one.
 */
#include "platform/display/x11/Keyboard.h"

#include <xkbcommon/xkbcommon-x11.h>

#include "platform/display/x11/Xkb.h"
#include "platform/system/Unicode.h"

namespace platform::display::x11 {
namespace {

// Bits that are not listed, such as those of the mouse buttons, drop out in ToModifiers.
constexpr std::pair<uint16_t, Modifiers> kModifierMasks[] = {
    {XCB_MOD_MASK_SHIFT, kShift}, {XCB_MOD_MASK_CONTROL, kCtrl},  {XCB_MOD_MASK_1, kAlt},
    {XCB_MOD_MASK_4, kSuper},     {XCB_MOD_MASK_LOCK, kCapsLock},
};

// clang-format off
constexpr std::pair<xkb_keysym_t, Key> kSpecialKeys[] = {
    {XKB_KEY_Return, Key::kReturn},       {XKB_KEY_KP_Enter, Key::kKeypadEnter},
    {XKB_KEY_Tab, Key::kTab},             {XKB_KEY_ISO_Left_Tab, Key::kTab},
    {XKB_KEY_BackSpace, Key::kBackspace}, {XKB_KEY_Escape, Key::kEscape},
    {XKB_KEY_Delete, Key::kDelete},       {XKB_KEY_KP_Delete, Key::kDelete},
    {XKB_KEY_Insert, Key::kInsert},       {XKB_KEY_KP_Insert, Key::kInsert},
    {XKB_KEY_Home, Key::kHome},           {XKB_KEY_KP_Home, Key::kHome},
    {XKB_KEY_End, Key::kEnd},             {XKB_KEY_KP_End, Key::kEnd},
    {XKB_KEY_Page_Up, Key::kPageUp},      {XKB_KEY_KP_Page_Up, Key::kPageUp},
    {XKB_KEY_Page_Down, Key::kPageDown},  {XKB_KEY_KP_Page_Down, Key::kPageDown},
    {XKB_KEY_Left, Key::kLeft},           {XKB_KEY_KP_Left, Key::kLeft},
    {XKB_KEY_Right, Key::kRight},         {XKB_KEY_KP_Right, Key::kRight},
    {XKB_KEY_Up, Key::kUp},               {XKB_KEY_KP_Up, Key::kUp},
    {XKB_KEY_Down, Key::kDown},           {XKB_KEY_KP_Down, Key::kDown},
};
// clang-format on

// The letter rows of a PC keyboard by their first key code, for users with no Latin layout at all.
constexpr std::pair<xcb_keycode_t, std::string_view> kLatinRows[] = {
    {24, "qwertyuiop[]"}, {38, "asdfghjkl;'"}, {52, "zxcvbnm,./"}};

// The end of the Latin blocks: é (0xE9) counts as Latin, the Cyrillic с (0x441) does not.
constexpr char32_t kLastLatinCharacter = 0x24F;
constexpr char32_t kAsciiDelete = 0x7F;
constexpr char kFallbackLocale[] = "en_US.UTF-8";

// The state field of an event holds the modifiers in its low byte and the layout here.
constexpr int kLayoutShift = 13;
// A state of 0x2004 gives layout 1 (0x2004 >> 13) and the modifier bits 0x04, which is Control.
constexpr uint16_t kLayoutMask = 3, kModifierBits = 0xFF;

// F5 becomes kF1 + 4, so the function keys must stay consecutive in Key. A symbol found nowhere is
// kCharacter, even one that types nothing, like Shift; NoteKey drops those later for their empty
// text.
Key ToKey(xkb_keysym_t symbol) {
  if (symbol >= XKB_KEY_F1 && symbol <= XKB_KEY_F12) {
    return static_cast<Key>(static_cast<int>(Key::kF1) + (symbol - XKB_KEY_F1));
  }
  const auto found = std::ranges::find(kSpecialKeys, symbol, &std::pair<xkb_keysym_t, Key>::first);
  return found == std::end(kSpecialKeys) ? Key::kCharacter : found->second;
}

// A symbol that has no character converts to zero and so fails here too.
bool IsPrintable(char32_t character) { return character >= ' ' && character != kAsciiDelete; }

// For an unprintable symbol the buffer stays zeroed and the text comes out empty.
std::u16string ToText(xkb_keysym_t symbol) {
  char text[8] = {};
  if (IsPrintable(xkb_keysym_to_utf32(symbol))) xkb_keysym_to_utf8(symbol, text, sizeof text);
  return UTF8ToUTF16(text);
}

bool BeginsComposition(xkb_keysym_t symbol) {
  return symbol == XKB_KEY_Multi_key ||
         (symbol >= XKB_KEY_dead_grave && symbol <= XKB_KEY_dead_longsolidusoverlay);
}

// From the environment, since the host need not have set the C locale.
const char* GetCharacterLocale() {
  // In the order of precedence that POSIX gives them; a variable that is set but empty counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return kFallbackLocale;
}

}  // namespace

Modifiers ToModifiers(uint16_t state) {
  Modifiers modifiers = 0;
  for (const auto& [mask, modifier] : kModifierMasks) {
    if (state & mask) modifiers |= modifier;
  }
  return modifiers;
}

Keyboard::Keyboard(Connection& connection, Reports& reports)
    : connection_(connection), reports_(reports), extension_(connection.FindExtension(xcb_xkb_id)) {
  // Without the extension LoadLayout fails as well, so no key is ever reported.
  if (!extension_) return;
  xcb_connection_t* xcb = connection.get();
  // The server wants this before any other request of the extension. The replies are not waited
  // for, which spares a round trip.
  xcb_discard_reply(
      xcb, xcb_xkb_use_extension(xcb, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION)
               .sequence);
  // A key that repeats is then not released in between.
  constexpr uint32_t kRepeat = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_discard_reply(
      xcb,
      xcb_xkb_per_client_flags(xcb, XCB_XKB_ID_USE_CORE_KBD, kRepeat, kRepeat, 0, 0, 0).sequence);

  constexpr uint16_t kLayoutEvents =
      XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
  constexpr uint16_t kMapParts =
      XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP;
  // State events are left out of the events selected whole, so these details apply to them: they
  // come when the modifiers change, not for a mere change of layout.
  xcb_xkb_select_events_details_t details{};
  details.affectState = details.stateDetails = XCB_XKB_STATE_PART_MODIFIER_STATE;
  xcb_xkb_select_events_aux(xcb, XCB_XKB_ID_USE_CORE_KBD,
                            kLayoutEvents | XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, kLayoutEvents,
                            kMapParts, kMapParts, &details);
}

// All events of the extension share one event code and are told apart by xkbType.
bool Keyboard::HandleExtensionEvent(const RawEvent& event, bool is_for_us) {
  if (!extension_ || TypeOf(event) != extension_->first_event) return false;
  const auto& change = As<xcb_xkb_state_notify_event_t>(event);
  if (change.xkbType != XCB_XKB_STATE_NOTIFY) {
    // The state holds the old keymap. Without it the next key makes LoadLayout fetch the new one.
    state_.reset();
  } else if (is_for_us) {
    reports_.emplace_back(ModifiersChanged{ToModifiers(change.mods)});
  }
  return true;
}

// repeating_ can stay, since TrackKey rewrites a key's bit at each event. A key still down across
// a reset has its release dropped, and a further press of it counts as a new one.
void Keyboard::Reset() {
  held_.reset();
  reported_down_.reset();
  if (compose_) xkb_compose_state_reset(compose_.get());
}

// Runs for each key but returns at once while a state exists. After a failure state_ stays null,
// so the next key tries again.
bool Keyboard::LoadLayout() {
  if (state_) return true;
  if (!context_) context_.reset(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
  if (!context_ || !extension_) return false;
  const int32_t device = xkb_x11_get_core_keyboard_device_id(connection_.get());
  if (device < 0) return false;
  // The state takes its own reference to the keymap, so this one may go at the end of the
  // function.
  const std::unique_ptr<xkb_keymap, FreeWith<xkb_keymap_unref>> keymap(
      xkb_x11_keymap_new_from_device(context_.get(), connection_.get(), device,
                                     XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (keymap) state_.reset(xkb_state_new(keymap.get()));
  return state_ != nullptr;
}

// Needs context_, which LoadLayout has set by the time NoteKey gets to composing. If neither
// locale has a table, compose_ stays null and the next dead key tries again.
void Keyboard::LoadComposeTable() {
  for (const char* locale : {GetCharacterLocale(), +kFallbackLocale}) {
    const std::unique_ptr<xkb_compose_table, FreeWith<xkb_compose_table_unref>> table(
        xkb_compose_table_new_from_locale(context_.get(), locale, XKB_COMPOSE_COMPILE_NO_FLAGS));
    if (table)
      return compose_.reset(xkb_compose_state_new(table.get(), XKB_COMPOSE_STATE_NO_FLAGS));
  }
}

void Keyboard::TrackKey(const xcb_key_press_event_t& event) {
  const bool is_press = TypeOf(event) == XCB_KEY_PRESS;
  // Reads held_ before the next line overwrites it. Two presses without a release between them
  // give false, then true.
  repeating_[event.detail] = is_press && held_[event.detail];
  held_[event.detail] = is_press;
}

void Keyboard::NoteKey(const xcb_key_press_event_t& event) {
  if (!LoadLayout()) return;
  // Each event brings the state of its own moment, however late it is read.
  xkb_state_update_mask(state_.get(), event.state & kModifierBits, 0, 0, 0, 0,
                        event.state >> kLayoutShift & kLayoutMask);
  const xcb_keycode_t code = event.detail;
  const xkb_keysym_t symbol = xkb_state_key_get_one_sym(state_.get(), code);
  KeyChanged change{.key = ToKey(symbol), .modifiers = ToModifiers(event.state)};
  if (change.key == Key::kCharacter) change.text = GetText(code, symbol, change.modifiers);

  const bool is_press = TypeOf(event) == XCB_KEY_PRESS;
  if (is_press) {
    // Only presses are fed. A swallowed one leaves without setting its reported_down_ bit, so its
    // release stays silent too.
    const Composition composition = Compose(symbol);
    if (composition == Composition::kSwallowed) return;
    if (composition == Composition::kFinished) {
      // The last key may be a special one, yet what counts now is the text: a dead acute and then
      // e arrive as a single é.
      change.key = Key::kCharacter;
      change.text = GetComposedText();
    }
    change.action = repeating_[code] ? KeyChanged::Action::kRepeat : KeyChanged::Action::kDown;
  } else {
    if (!reported_down_[code]) return;
    change.action = KeyChanged::Action::kUp;
  }
  // Shift alone has neither a special key nor text and is left out; ModifiersChanged tells of it
  // instead.
  const bool is_reported = change.key != Key::kCharacter || !change.text.empty();
  reported_down_[code] = is_press && is_reported;
  if (is_reported) reports_.emplace_back(std::move(change));
}

Keyboard::Composition Keyboard::Compose(xkb_keysym_t symbol) {
  if (!compose_ && BeginsComposition(symbol)) LoadComposeTable();
  // Modifier keys are ignored by the feed, so pressing Shift in mid-sequence does not break it
  // off.
  if (!compose_ || xkb_compose_state_feed(compose_.get(), symbol) == XKB_COMPOSE_FEED_IGNORED) {
    return Composition::kNone;
  }
  const xkb_compose_status status = xkb_compose_state_get_status(compose_.get());
  if (status == XKB_COMPOSE_COMPOSED) return Composition::kFinished;
  // A character that fits no sequence is typed as it is; any other key only calls the sequence off.
  const bool is_typed = status == XKB_COMPOSE_CANCELLED && IsPrintable(xkb_keysym_to_utf32(symbol));
  // After a dead acute, which is swallowed, q fits no sequence and is typed without the accent,
  // while Escape is swallowed and only ends the sequence.
  return status == XKB_COMPOSE_NOTHING || is_typed ? Composition::kNone : Composition::kSwallowed;
}

std::u16string Keyboard::GetComposedText() const {
  // The first call only measures, without the terminator; the second writes it over the string's
  // own, hence the size plus one.
  std::string text(xkb_compose_state_get_utf8(compose_.get(), nullptr, 0), '\0');
  xkb_compose_state_get_utf8(compose_.get(), text.data(), text.size() + 1);
  return UTF8ToUTF16(text);
}

std::u16string Keyboard::GetText(xcb_keycode_t code, xkb_keysym_t symbol,
                                 Modifiers modifiers) const {
  // Keeps shortcuts working in other scripts: Ctrl with the Cyrillic с gives c. If no Latin
  // character is found, the key's own one is used.
  if ((modifiers & kCtrl) && xkb_keysym_to_utf32(symbol) > kLastLatinCharacter) {
    if (const char32_t latin = FindLatinCharacter(code)) return {static_cast<char16_t>(latin)};
  }
  return ToText(symbol);
}

// Zero when the key has none.
char32_t Keyboard::FindLatinCharacter(xcb_keycode_t code) const {
  xkb_keymap* keymap = xkb_state_get_keymap(state_.get());
  for (xkb_layout_index_t i = 0; i < xkb_keymap_num_layouts_for_key(keymap, code); ++i) {
    // The level is worked out for each layout, so Shift picks the capital there.
    const xkb_level_index_t level = xkb_state_key_get_level(state_.get(), code, i);
    const xkb_keysym_t* symbols = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, code, i, level, &symbols) != 1) continue;
    const char32_t character = xkb_keysym_to_utf32(symbols[0]);
    if (IsPrintable(character) && character < kAsciiDelete) return character;
  }
  for (const auto& [first, row] : kLatinRows) {
    // Key code 54 falls in the row from 52, at index 2, which is c.
    if (code >= first && code < first + row.size()) return row[code - first];
  }
  return 0;
}

}  // namespace platform::display::x11
