/*
 * Turns absolute paths into file URLs and back through GLib, giving nothing where a conversion
 * fails.
 */
#include "platform/system/FileURLs.h"

#include <glib.h>

namespace platform {
namespace {

// Takes over a string that GLib allocated and frees it once copied; null becomes nothing.
std::optional<std::string> TakeText(gchar* text) {
  if (!text) return std::nullopt;
  std::string copy = text;
  g_free(text);
  return copy;
}

bool HasNUL(std::string_view text) { return text.find('\0') != std::string_view::npos; }

}  // namespace

std::optional<std::string> FileURLFromPath(std::string_view path) {
  if (HasNUL(path)) return std::nullopt;
  return TakeText(g_filename_to_uri(std::string(path).c_str(), nullptr, nullptr));
}

std::optional<std::string> PathFromFileURL(std::string_view url) {
  if (HasNUL(url)) return std::nullopt;
  gchar* host = nullptr;
  auto path = TakeText(g_filename_from_uri(std::string(url).c_str(), &host, nullptr));
  // A URL without a host leaves `host` null, which counts as this machine.
  if (TakeText(host).value_or("localhost") != "localhost") return std::nullopt;
  return path;
}

}  // namespace platform
