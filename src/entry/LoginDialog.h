#pragma once

#include <cstdint>

#include "foundation/text/SCLWString.h"
#include "tessaryui/core/types.h"

// What the user is asked to log in to.
struct LoginRequest {
  platform::WindowRef parent = nullptr;
  int32_t type = ostrel::q::kQLoginWorkspace;
  SCLWString server;
  SCLWString project;
  SCLWString proxy;
  SCLWString realm;
  // From 2 on, the dialog says that the last attempt failed.
  int32_t retries = 0;
};

struct LoginCredentials {
  SCLWString user;
  SCLWString password;
  bool persist = false;
};

// Answers whether the user confirmed, and changes the credentials only then. The password field
// always starts empty. It needs an open ResourceScope, and does not throw.
bool RunLoginDialog(const LoginRequest& request, LoginCredentials& credentials);

// The callback for the core's login notifications.
void OnLoginNotify(ostrel::q::QCNotify* handle);
