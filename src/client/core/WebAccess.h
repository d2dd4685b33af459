#pragma once

#include <cstdint>

#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "tessaryui/core/web_access.h"

// Has the core ask the user for credentials. Answers 0 or a status code.
inline int32_t WebAccessUtilsGetAuthentication(
    const ostrel::q::QSession& session, platform::WindowRef parent, const char* server,
    const char* project, const char* realm, ostrel::q::QString& user, ostrel::q::QString& password,
    bool& persist, const WebAccessAuthenticationOptions* options = nullptr) {
  return WebAccessUtilsGetAuthentication_Internal(session.GetHandle(), parent, server, project,
                                                  realm, user.GetHandle(), password.GetHandle(),
                                                  &persist, options);
}
