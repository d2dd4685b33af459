#pragma once

#include <string>

#include "tessaryui/core/types.h"

namespace ostrel::arm {
struct ARMManager;
}

// A hold on the core's session. The first binds the core and fills the global session; the last
// withdraws the UI layer and empties it. A constructor that throws has taken no hold.
class CUISupportSession {
 public:
  explicit CUISupportSession(ostrel::q::QCSession* session);
  explicit CUISupportSession(ostrel::arm::ARMManager* replica_manager);
  ~CUISupportSession();
  CUISupportSession(const CUISupportSession&) = delete;
  CUISupportSession& operator=(const CUISupportSession&) = delete;
};

// The host's name; empty before initialisation.
const std::u16string& GetClientName();
