// The Finder's services on a free desktop, through GIO.

#include <gio/gio.h>

#include <csignal>

#include "platform/system/Finder.h"

namespace platform {
namespace {

constexpr char kFileManagerName[] = "org.freedesktop.FileManager1";
constexpr char kFileManagerPath[] = "/org/freedesktop/FileManager1";
constexpr int kFileManagerTimeoutMilliseconds = 5000;

// GIO makes the process ignore SIGPIPE when it first opens a socket. That setting is the host's.
class SigpipeScope {
 public:
  SigpipeScope() { sigaction(SIGPIPE, nullptr, &saved_); }
  ~SigpipeScope() { sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeScope(const SigpipeScope&) = delete;
  SigpipeScope& operator=(const SigpipeScope&) = delete;

 private:
  struct sigaction saved_ = {};
};

OSErr ResultOf(const GError* error) {
  if (!error) return kNoErr;
  return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ? kFileNotFoundErr : kIOErr;
}

// A connection of our own: the shared one would end the host when the bus goes away.
GDBusConnection* ConnectToSessionBus(GError** error) {
  g_autofree gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, error);
  if (!address) return nullptr;
  const auto flags =
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  return g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, error);
}

class DesktopFinderService final : public FinderService {
 public:
  OSErr Open(const std::string& url) override {
    const SigpipeScope sigpipe;
    g_autoptr(GError) error = nullptr;
    g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error);
    return ResultOf(error);
  }

  OSErr Reveal(const std::string& url) override {
    const SigpipeScope sigpipe;
    g_autoptr(GError) error = nullptr;
    g_autoptr(GDBusConnection) bus = ConnectToSessionBus(&error);
    if (!bus) return kIOErr;
    const gchar* const urls[] = {url.c_str(), nullptr};
    g_autoptr(GVariant) reply = g_dbus_connection_call_sync(
        bus, kFileManagerName, kFileManagerPath, kFileManagerName, "ShowItems",
        g_variant_new("(^ass)", urls, ""), nullptr, G_DBUS_CALL_FLAGS_NONE,
        kFileManagerTimeoutMilliseconds, nullptr, &error);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    return reply ? kNoErr : ResultOf(error);
  }

  OSErr MoveToTrash(const std::string& url) override {
    const SigpipeScope sigpipe;
    g_autoptr(GError) error = nullptr;
    g_autoptr(GFile) file = g_file_new_for_uri(url.c_str());
    g_file_trash(file, nullptr, &error);
    return ResultOf(error);
  }
};

}  // namespace

FinderService& internal::GetDesktopFinderService() {
  static DesktopFinderService service;
  return service;
}

}  // namespace platform
