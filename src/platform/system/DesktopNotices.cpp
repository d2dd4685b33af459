/*
 * Shows and withdraws notices through calls to the notification service on the session bus. The id
 * from the first call is what the second needs.
 */
#include "platform/system/DesktopNotices.h"

#include "platform/system/SessionBus.h"

namespace platform::internal {
namespace {

constexpr BusService kNotifications = {"org.freedesktop.Notifications",
                                       "/org/freedesktop/Notifications"};
constexpr int32_t kNeverExpires = 0;

}  // namespace

// The 0 after the program's name asks for a new notice instead of replacing one, and the null
// pointers stand for empty arrays of actions and hints.
uint32_t ShowDesktopNotice(const std::string& program_name, const std::string& text) {
  // The text is the summary, since a body would be read as markup.
  g_autoptr(GVariant) reply =
      CallOnSessionBus(kNotifications, "Notify",
                       g_variant_new("(susssasa{sv}i)", program_name.c_str(), 0U, "", text.c_str(),
                                     "", nullptr, nullptr, kNeverExpires));
  guint32 id = 0;
  // A reply of another type would not fit the format, so it leaves the id at 0.
  if (reply && g_variant_is_of_type(reply, G_VARIANT_TYPE("(u)"))) g_variant_get(reply, "(u)", &id);
  return id;
}

void CloseDesktopNotice(uint32_t id) {
  GVariant* reply = CallOnSessionBus(kNotifications, "CloseNotification", g_variant_new("(u)", id));
  if (reply) g_variant_unref(reply);
}

}  // namespace platform::internal
