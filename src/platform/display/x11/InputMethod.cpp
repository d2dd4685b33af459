/*
 * Connects to an XIM input method and reports the text it composes. Aim says where text is
 * entered; it opens the client at the first window, and CatchUp then fits the input context to
 * that window and caret. Filter hands events to the client and forwards keys, and the method
 * answers through the callbacks set in Open. Opening and creating a context finish later, so
 * is_open_ and is_creating_context_ hold CatchUp back until then. unconfirmed_ mirrors the text
 * that is still being composed.
 */
#include "platform/display/x11/InputMethod.h"

#include <dlfcn.h>
#include <xcb-imdkit/encoding.h>

#include <optional>

#include "platform/system/Global.h"
#include "platform/system/Unicode.h"

namespace platform::display::x11 {
namespace {

constexpr uint32_t kChangeHasNoText = 1;

InputMethod& Self(void* data) { return *static_cast<InputMethod*>(data); }

bool IsConfigured() {
  const char* value = std::getenv("XMODIFIERS");
  const std::string_view modifiers = value ? value : "";
  // A name has to follow "@im=": both the bare prefix and "@im=none" mean that there is no input
  // method.
  return modifiers.starts_with("@im=") && modifiers != "@im=" && modifiers != "@im=none";
}

// The library is opened with the first input method, which the first windows of most programs do
// without.
// clang-format off
#define TESSARY_IM_FUNCTIONS(X) \
  X(xcb_compound_text_init) \
  X(xcb_compound_text_to_utf8) \
  X(xcb_xim_close) \
  X(xcb_xim_create) \
  X(xcb_xim_create_ic) \
  X(xcb_xim_create_nested_list) \
  X(xcb_xim_destroy) \
  X(xcb_xim_destroy_ic) \
  X(xcb_xim_filter_event) \
  X(xcb_xim_forward_event) \
  X(xcb_xim_get_encoding) \
  X(xcb_xim_open) \
  X(xcb_xim_reset_ic) \
  X(xcb_xim_set_ic_focus) \
  X(xcb_xim_set_ic_values) \
  X(xcb_xim_set_im_callback) \
  X(xcb_xim_set_use_compound_text) \
  X(xcb_xim_set_use_utf8_string) \
  X(xcb_xim_unset_ic_focus)
// clang-format on

struct Library {
#define TESSARY_IM_POINTER(name) decltype(&::name) name = nullptr;
  // Each function becomes a pointer of the same name, with its type taken from the header, so a
  // call through IM() reads like a direct one.
  TESSARY_IM_FUNCTIONS(TESSARY_IM_POINTER)
#undef TESSARY_IM_POINTER
};

// Null when it cannot be loaded, which leaves input methods out.
const Library* LoadLibrary() {
  const std::optional<Library>& library =
      Global<std::optional<Library>, kKeptForEver>([]() -> std::optional<Library> {
        void* handle = dlopen("libxcb-imdkit.so.1", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) return std::nullopt;
        Library found;
        // A single missing function makes the whole library count as absent. Code that has a
        // client can then call any of them unchecked.
        bool is_complete = true;
#define TESSARY_IM_FIND(name)                                             \
  found.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  is_complete = is_complete && found.name;
        TESSARY_IM_FUNCTIONS(TESSARY_IM_FIND)
#undef TESSARY_IM_FIND
        return is_complete ? std::optional(found) : std::nullopt;
      });
  return library ? &*library : nullptr;
}

// Only once there is a client, which needed the library.
const Library& IM() { return *LoadLibrary(); }

// The offset that lies a number of characters after another, or the end.
size_t Advance(std::u16string_view text, size_t offset, uint32_t characters) {
  for (; characters > 0 && offset < text.size(); --characters) {
    // The input method counts characters, while the text is in UTF-16. Past a character outside
    // the basic plane the offset grows by 2.
    offset += IsHighSurrogate(text[offset]) ? 2 : 1;
  }
  // A high surrogate at the very end would otherwise carry the offset one past the text.
  return std::min(offset, text.size());
}

}  // namespace

void InputMethod::DestroyClient::operator()(xcb_xim_t* client) const {
  IM().xcb_xim_destroy(client);
}

InputMethod::~InputMethod() {
  // The connection is closed while the client still exists; client_ destroys it after this body.
  if (client_) IM().xcb_xim_close(client_.get());
}

void InputMethod::Aim(xcb_window_t window, const Rect& caret) {
  window_ = window;
  caret_ = caret;
  // The attempt is made once, at the first real window. A call without a window does not use it
  // up.
  if (window != XCB_NONE && !std::exchange(tried_to_open_, true) && IsConfigured()) Open();
  CatchUp();
}

void InputMethod::Open() {
  if (!LoadLibrary()) return;
  IM().xcb_compound_text_init();
  client_.reset(IM().xcb_xim_create(connection_.get(), connection_.screen_number(), nullptr));
  if (!client_) return;
  const xcb_xim_im_callback callbacks{
      .forward_event = [](xcb_xim_t*, xcb_xic_t, xcb_key_press_event_t* key,
                          void* self) { Self(self).keyboard_.NoteKey(*key); },
      .commit_string =
          [](xcb_xim_t*, xcb_xic_t, uint32_t, char* text, uint32_t length, uint32_t*, size_t,
             void* self) {
            Self(self).Commit({text, length});
          },
      .preedit_draw = [](xcb_xim_t*, xcb_xic_t, xcb_im_preedit_draw_fr_t* change,
                         void* self) { Self(self).ChangeUnconfirmed(*change); },
      .preedit_done = [](xcb_xim_t*, xcb_xic_t, void* self) { Self(self).WithdrawUnconfirmed(); },
      .disconnected = [](xcb_xim_t*, void* self) { Self(self).NoteDisconnected(); }};
  // The callbacks get this object's address, so it must not move while the client lives.
  IM().xcb_xim_set_im_callback(client_.get(), &callbacks, this);
  // Both encodings are offered, and Decode asks which one was agreed on.
  IM().xcb_xim_set_use_compound_text(client_.get(), true);
  IM().xcb_xim_set_use_utf8_string(client_.get(), true);
  // The call returns before the connection stands. The callback just sets the flag, and a later
  // CatchUp creates the context.
  IM().xcb_xim_open(
      client_.get(), [](xcb_xim_t*, void* self) { Self(self).is_open_ = true; }, true, this);
}

// A context belongs to one window, and lives as long as text is entered there.
void InputMethod::CatchUp() {
  // A second context must not be asked for while one is on its way, since the late answer would
  // overwrite context_. If the window changes meanwhile, the next call after the answer replaces
  // the context.
  if (!is_open_ || is_creating_context_) return;
  if (context_window_ != window_) {
    if (context_ != 0) {
      IM().xcb_xim_unset_ic_focus(client_.get(), context_);
      IM().xcb_xim_destroy_ic(client_.get(), std::exchange(context_, 0), nullptr, nullptr);
    }
    // Unconfirmed text belongs to the window being left, so it is taken back before the new one is
    // served.
    WithdrawUnconfirmed();
    // This is set before CreateContext, which passes it on as the client window. It also stays set
    // if the creation fails, so that is not repeated until the window changes.
    context_window_ = window_;
    if (window_ != XCB_NONE) CreateContext();
  } else if (context_ != 0 && sent_caret_ != caret_) {
    SendCaret();
  }
}

void InputMethod::CreateContext() {
  const auto on_created = [](xcb_xim_t* client, xcb_xic_t context, void* self) {
    Self(self).is_creating_context_ = false;
    Self(self).context_ = context;
    if (context != 0) IM().xcb_xim_set_ic_focus(client, context);
  };
  // With this style the input method sends us its unconfirmed text to show, instead of drawing it
  // itself.
  uint32_t style = XCB_IM_PreeditCallbacks | XCB_IM_StatusNothing;
  // An empty value differs from any caret, so the next CatchUp after the creation sends the place.
  sent_caret_.reset();
  // If the request can't be made the flag stays false, and CatchUp is not blocked by an answer
  // that will never come.
  is_creating_context_ = IM().xcb_xim_create_ic(
      client_.get(), on_created, this, XCB_XIM_XNInputStyle, &style, XCB_XIM_XNClientWindow,
      &context_window_, XCB_XIM_XNFocusWindow, &context_window_, nullptr);
}

void InputMethod::SendCaret() {
  sent_caret_ = caret_;
  // The lower left corner of the caret is sent as the spot.
  xcb_point_t spot{caret_.left, caret_.bottom};
  xcb_xim_nested_list list =
      IM().xcb_xim_create_nested_list(client_.get(), XCB_XIM_XNSpotLocation, &spot, nullptr);
  // The library allocates the list's data and leaves it to the caller to free.
  const Allocated<uint8_t> list_data(list.data);
  IM().xcb_xim_set_ic_values(client_.get(), context_, nullptr, nullptr, XCB_XIM_XNPreeditAttributes,
                             &list, nullptr);
}

bool InputMethod::Filter(RawEvent& event) {
  if (!client_) return false;
  // The client's own traffic with the input method is recognised here and goes no further.
  if (IM().xcb_xim_filter_event(client_.get(), &event)) return true;
  // While the context still belongs to another window, keys are left to the ordinary handling.
  if (!IsKey(event) || context_ == 0 || context_window_ != window_) return false;
  xcb_key_press_event_t key = As<xcb_key_press_event_t>(event);
  // True means that the caller must drop the key. If the input method has no use for it, it comes
  // back through forward_event and reaches keyboard_ from there; handling it here too would type
  // it twice.
  return IM().xcb_xim_forward_event(client_.get(), context_, &key);
}

void InputMethod::Reset() {
  // The text is dropped without a report, unlike in WithdrawUnconfirmed.
  unconfirmed_.clear();
  if (context_ != 0) IM().xcb_xim_reset_ic(client_.get(), context_, nullptr, nullptr);
}

void InputMethod::Commit(std::string_view encoded) {
  std::u16string text = Decode(encoded);
  if (text.empty()) return;
  // The final text takes the place of the unconfirmed one, so no separate withdrawal is reported.
  unconfirmed_.clear();
  reports_.emplace_back(TextComposed{std::move(text), true});
}

void InputMethod::ChangeUnconfirmed(const xcb_im_preedit_draw_fr_t& change) {
  std::u16string text;
  if (!(change.status & kChangeHasNoText)) {
    text = Decode(
        {reinterpret_cast<const char*>(change.preedit_string), change.length_of_preedit_string});
  }
  // Nothing was shown and nothing is to be shown, so there is no change to report.
  if (text.empty() && unconfirmed_.empty()) return;
  const size_t start = Advance(unconfirmed_, 0, change.chg_first);
  // The change replaces a range counted in characters: with "abcd", first 1, length 2 and the text
  // "X", the result is "aXd". Ranges beyond the end are cut off by Advance.
  unconfirmed_.replace(start, Advance(unconfirmed_, start, change.chg_length) - start, text);
  reports_.emplace_back(TextComposed{unconfirmed_});
}

void InputMethod::WithdrawUnconfirmed() {
  // An empty report removes the text from view. It is sent only if there was some.
  if (!std::exchange(unconfirmed_, {}).empty()) reports_.emplace_back(TextComposed{});
}

// The client connects again by itself when the input method comes back.
void InputMethod::NoteDisconnected() {
  is_open_ = is_creating_context_ = false;
  // The context went with the connection, so it is forgotten, not destroyed. Without a context
  // window, CatchUp makes a new one when the client is open again.
  context_ = 0;
  context_window_ = XCB_NONE;
  WithdrawUnconfirmed();
}

std::u16string InputMethod::Decode(std::string_view encoded) const {
  if (encoded.empty()) return {};
  if (IM().xcb_xim_get_encoding(client_.get()) == XCB_XIM_UTF8_STRING) return UTF8ToUTF16(encoded);
  size_t length = 0;
  const Allocated<char> text(
      IM().xcb_compound_text_to_utf8(encoded.data(), encoded.size(), &length));
  // Text that can't be converted becomes empty, which Commit ignores.
  return text ? UTF8ToUTF16({text.get(), length}) : u"";
}

}  // namespace platform::display::x11
