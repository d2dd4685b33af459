// The framework's hold on the core as a whole.
#pragma once

#include "client/core/QSession.h"

namespace ostrel::q {

// Binds all interfaces of the core, once for the life of the process, and answers true. No wrapper
// may call the core before that. Throws CQEFError if a procedure is missing, and DSXException when
// not registered with the binding library; it may then be tried again.
bool ConstructQLib();
bool IsQLibConstructed();

// The session that the framework works with. It is empty until initialisation fills it.
QSession& GlobalSession();

class QLib {
 public:
  // Ends a session that the client itself had the core create.
  static void ReleaseSession();
};

// Sets whether the global session suppresses the core's own dialogs, until the end of the scope.
class UISuppressionScope {
 public:
  explicit UISuppressionScope(bool suppress);
  UISuppressionScope(const UISuppressionScope&) = delete;
  UISuppressionScope& operator=(const UISuppressionScope&) = delete;
  ~UISuppressionScope();

 private:
  bool was_suppressed_;
};

}  // namespace ostrel::q
