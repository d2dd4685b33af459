/*
 * Asks the user database and uname for two names and converts them from UTF-8 to UTF-16; a failed
 * lookup gives an empty string.
 */
#include "platform/system/UserNames.h"

#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <string_view>

#include "platform/system/Unicode.h"

namespace platform {

std::u16string CSCopyUserName(bool short_name) {
  const passwd* user = getpwuid(getuid());
  if (!user) return {};
  // The full name is the first of several fields.
  const std::string_view fields = user->pw_gecos ? user->pw_gecos : "";
  // Without a comma, find answers npos and substr takes the whole field.
  const std::string_view full_name = fields.substr(0, fields.find(','));
  return UTF8ToUTF16(short_name || full_name.empty() ? user->pw_name : full_name);
}

std::u16string CSCopyMachineName() {
  utsname system{};
  return uname(&system) == 0 ? UTF8ToUTF16(system.nodename) : std::u16string();
}

}  // namespace platform
