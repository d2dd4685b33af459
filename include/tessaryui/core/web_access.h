// The two functions that the framework imports from the core's library instead of looking them up.
#pragma once

#include <cstdint>

#include "tessaryui/core/types.h"

// How the request for credentials is shown.
struct WebAccessAuthenticationOptions {
  int32_t login_type = ostrel::q::kQLoginWorkspace;
  int32_t retries = 0;
  int32_t flags = 0;
  bool persist = false;
  int32_t reserved = 0;
};

extern "C" {

// Opens a web address in the user's browser. Answers 0 or an error code.
int32_t WebAccessUtilsGoToURL(const char* url);

// Asks the user for credentials and fills the two strings. Answers 0 or a status code. The options
// may be null.
int32_t WebAccessUtilsGetAuthentication_Internal(ostrel::q::QCSession* session,
                                                 platform::WindowRef parent, const char* server,
                                                 const char* project, const char* realm,
                                                 ostrel::q::QCString* user,
                                                 ostrel::q::QCString* password, bool* persist,
                                                 const WebAccessAuthenticationOptions* options);
}
