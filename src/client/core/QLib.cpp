#include "client/core/QLib.h"

#include "client/core/QLibTables.h"
#include "platform/system/Global.h"

namespace ostrel::q {

bool ConstructQLib() {
  if (!CoreTables().BindAll()) throw DSXException("couldn't construct QLib");
  return true;
}

bool IsQLibConstructed() { return CoreTables().IsComplete(); }

QSession& GlobalSession() {
  return platform::Global<QSession, platform::kKeptWhileLoaded, struct TheGlobalSession>();
}

void QLib::ReleaseSession() { CoreProcs<QLibInterface>().ReleaseSession(); }

UISuppressionScope::UISuppressionScope(bool suppress)
    : was_suppressed_(GlobalSession().SuppressUIIsEnabled()) {
  GlobalSession().SuppressUI(suppress);
}

UISuppressionScope::~UISuppressionScope() { GlobalSession().SuppressUI(was_suppressed_); }

}  // namespace ostrel::q
