#include "client/core/QInternal.h"

#include "client/core/QLibTables.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QInternalInterface& Procs() { return CoreProcs<QInternalInterface>(); }

}  // namespace

QStatus QInternal::StatusNew(int32_t severity, const QString& generator, int32_t code,
                             int32_t generator_code, const QString& text,
                             const QString& more_text) {
  return QStatus(Procs().StatusNew(severity, generator.GetHandle(), code, generator_code,
                                   text.GetHandle(), more_text.GetHandle()));
}

void QInternal::RaiseStatus(QStatus& status, int32_t severity, const QString& generator,
                            int32_t code, int32_t generator_code, const QString& text,
                            const QString& more_text) {
  Procs().RaiseStatus(status.GetHandle(), severity, generator.GetHandle(), code, generator_code,
                      text.GetHandle(), more_text.GetHandle());
}

void QInternal::StatusAttachObject(QStatus& status, const QClientBase& object) {
  Procs().StatusAttachObject(status.GetHandle(), object.GetBaseHandle());
}

QStatus QInternal::StatusAddSubStatus(QStatus& status, const QStatus& sub_status) {
  return QStatus(Procs().StatusAddSubStatus(status.GetHandle(), sub_status.GetHandle()));
}

}  // namespace ostrel::q
