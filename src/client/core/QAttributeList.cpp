#include "client/core/QAttributeList.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QAttributeListInterface& Procs() { return CoreProcs<QAttributeListInterface>(); }

}  // namespace

QAttributeList QAttributeList::New() { return QAttributeList(Procs().New()); }

bool QAttributeList::SetStringValue(const QString& section, const QString& key,
                                    const QString& value) const {
  return Procs().SetStringValue(GetHandle(), section.GetHandle(), key.GetHandle(),
                                value.GetHandle());
}

}  // namespace ostrel::q
