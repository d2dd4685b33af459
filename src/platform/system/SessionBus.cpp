/*
 * Makes one blocking call to a session-bus service over a private connection, opened for that call
 * and closed after it. Error details are dropped: the caller sees null both when no bus is reached
 * and when the call fails.
 */
#include "platform/system/SessionBus.h"

namespace platform::internal {
namespace {

constexpr int kTimeoutMilliseconds = 5000;

// A connection of our own: the shared one would end the host when the bus goes away.
GDBusConnection* Connect() {
  g_autofree gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!address) return nullptr;
  const auto flags =
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  return g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, nullptr);
}

}  // namespace

GVariant* CallOnSessionBus(const BusService& service, const char* method, GVariant* arguments) {
  // Declared first, so it is destroyed last, after the connection has been released.
  const SigpipeScope sigpipe;
  // With a reference of its own, the function frees the arguments on each path, also when no
  // connection is made.
  g_autoptr(GVariant) held = g_variant_ref_sink(arguments);
  g_autoptr(GDBusConnection) bus = Connect();
  if (!bus) return nullptr;
  GVariant* reply = g_dbus_connection_call_sync(bus, service.name, service.path, service.name,
                                                method, held, nullptr, G_DBUS_CALL_FLAGS_NONE,
                                                kTimeoutMilliseconds, nullptr, nullptr);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  return reply;
}

}  // namespace platform::internal
