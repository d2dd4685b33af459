/*
 * Turns a cursor description into a server cursor and keeps up to 32 of them in cursors_. Get
 * answers from the list where it can. Otherwise it makes the cursor, custom shapes from their
 * pixels through the RENDER extension and the rest by name through the theme library, and stores
 * the result. A failure is stored as XCB_NONE like any other result, so it is not tried again
 * while its entry lasts.
 */
#include "platform/display/x11/CursorCache.h"

#include <dlfcn.h>
#include <xcb/render.h>

#include "platform/display/x11/Images.h"
#include "platform/system/Global.h"

namespace platform::display::x11 {
namespace {

constexpr size_t kMaxCursors = 32;
// The names that every theme knows, and the server's own cursor font too. By CursorShape.
constexpr const char* kThemeNames[] = {"left_ptr", "xterm", "crosshair", "plus", "watch"};

xcb_render_pictformat_t FindPictureFormat(const Connection& connection) {
  if (!connection.FindExtension(xcb_render_id)) return XCB_NONE;
  const auto reply = connection.Await(xcb_render_query_pict_formats_reply,
                                      xcb_render_query_pict_formats(connection.get()));
  if (!reply) return XCB_NONE;
  for (const xcb_render_pictforminfo_t& format :
       std::span(xcb_render_query_pict_formats_formats(reply.get()), reply->num_formats)) {
    const xcb_render_directformat_t& bits = format.direct;
    // The format has to match pixels with alpha in the top byte and red below it: 0x80FF0000 is
    // half transparent red.
    if (format.depth == kAlphaDepth && bits.alpha_shift == 24 && bits.red_shift == 16) {
      return format.id;
    }
  }
  return XCB_NONE;
}

// The theme's library is opened when its first cursor is wanted, which is seldom before the first
// window is painted, and it brings four more libraries with it.
struct ThemeLibrary {
  decltype(&xcb_cursor_context_new) new_context = nullptr;
  decltype(&xcb_cursor_load_cursor) load_cursor = nullptr;
  decltype(&xcb_cursor_context_free) free_context = nullptr;
};

// Null when it cannot be loaded, which leaves the themes' cursors out.
const ThemeLibrary* GetThemeLibrary() {
  const ThemeLibrary& library = Global<ThemeLibrary, kKeptForEver>([] {
    ThemeLibrary found;
    // RTLD_NODELETE keeps the code mapped for the function pointers, which outlive this handle.
    void* handle = dlopen("libxcb-cursor.so.0", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) return found;
    found.new_context = reinterpret_cast<decltype(&xcb_cursor_context_new)>(
        dlsym(handle, "xcb_cursor_context_new"));
    found.load_cursor = reinterpret_cast<decltype(&xcb_cursor_load_cursor)>(
        dlsym(handle, "xcb_cursor_load_cursor"));
    found.free_context = reinterpret_cast<decltype(&xcb_cursor_context_free)>(
        dlsym(handle, "xcb_cursor_context_free"));
    return found;
  });
  // One missing function rules out all three, so callers test just the pointer they get.
  const bool complete = library.new_context && library.load_cursor && library.free_context;
  return complete ? &library : nullptr;
}

}  // namespace

void CursorCache::FreeTheme::operator()(xcb_cursor_context_t* theme) const {
  // No null check is needed: a theme exists only after GetThemeLibrary has succeeded.
  GetThemeLibrary()->free_context(theme);
}

xcb_cursor_t CursorCache::Get(const Cursor& cursor) {
  for (const auto& [known, id] : cursors_) {
    if (known == cursor) return id;
  }
  // This comes before anything is stored, so a lost connection adds no failures to the list.
  // Cursors already known are still answered.
  if (connection_.IsLost()) return XCB_NONE;
  if (cursors_.size() == kMaxCursors) {
    // The entry made first goes. The server keeps a freed cursor alive for windows that still show
    // it.
    xcb_free_cursor(connection_.get(), cursors_.front().second);
    cursors_.pop_front();
  }
  const bool is_image = cursor.shape == CursorShape::kCustom;
  return cursors_
      .emplace_back(cursor, is_image ? MakeFromImage(cursor) : LoadFromTheme(cursor.shape))
      .second;
}

xcb_cursor_t CursorCache::LoadFromTheme(CursorShape shape) {
  const ThemeLibrary* library = GetThemeLibrary();
  if (!library) return XCB_NONE;
  // One context serves all shapes. If it can't be made, theme_ stays empty and the next shape
  // tries again.
  if (!theme_) {
    xcb_cursor_context_t* theme = nullptr;
    if (library->new_context(connection_.get(), &connection_.screen(), &theme) < 0) {
      return XCB_NONE;
    }
    theme_.reset(theme);
  }
  // The shape is an index into kThemeNames, so kCustom must not get here; Get sends it to
  // MakeFromImage.
  return library->load_cursor(theme_.get(), kThemeNames[static_cast<size_t>(shape)]);
}

xcb_cursor_t CursorCache::MakeFromImage(const Cursor& cursor) {
  if (picture_format_ == XCB_NONE) picture_format_ = FindPictureFormat(connection_);
  if (picture_format_ == XCB_NONE || cursor.pixels.empty()) return XCB_NONE;
  ServerImage image(connection_, kAlphaDepth, cursor.width, cursor.height);
  image.Put({cursor.pixels.data(), cursor.width, cursor.height, cursor.width}, {}, image.bounds(),
            AlphaUse::kKeep);

  xcb_connection_t* xcb = connection_.get();
  const xcb_render_picture_t picture = connection_.NewId();
  const xcb_cursor_t id = connection_.NewId();
  // The cursor does not depend on the picture once it is created, so the picture is freed here and
  // the pixmap when `image` goes out of scope.
  xcb_render_create_picture(xcb, picture, image.id(), picture_format_, 0, nullptr);
  xcb_render_create_cursor(xcb, id, picture, cursor.hot_spot.h, cursor.hot_spot.v);
  xcb_render_free_picture(xcb, picture);
  return id;
}

}  // namespace platform::display::x11
