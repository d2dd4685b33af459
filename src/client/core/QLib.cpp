#include "client/core/QLib.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {

constinit QLibTables g_core_tables;

bool ConstructQLib() {
  if (!g_core_tables.BindAll()) throw DSXException("couldn't construct QLib");
  return true;
}

bool IsQLibConstructed() { return g_core_tables.IsComplete(); }

QSession& GlobalSession() {
  static QSession session;
  return session;
}

void QLib::ReleaseSession() { CoreProcs<QLibInterface>().ReleaseSession(); }

UISuppressionScope::UISuppressionScope(bool suppress)
    : was_suppressed_(GlobalSession().SuppressUIIsEnabled()) {
  GlobalSession().SuppressUI(suppress);
}

UISuppressionScope::~UISuppressionScope() { GlobalSession().SuppressUI(was_suppressed_); }

}  // namespace ostrel::q
