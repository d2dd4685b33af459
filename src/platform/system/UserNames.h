// Who is using this computer, and what it is called. Each is empty when the system does not say.
#pragma once

#include <string>

namespace platform {

// The login name, or else the full one. A user without a full name goes by the login name.
std::u16string CSCopyUserName(bool short_name);
std::u16string CSCopyMachineName();

}  // namespace platform
