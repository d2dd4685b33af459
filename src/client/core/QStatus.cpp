#include "client/core/QStatus.h"

#include "client/core/QContainer.h"
#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QStatusInterface& Procs() { return CoreProcs<QStatusInterface>(); }

}  // namespace

QStatus QStatus::New() { return QStatus(Procs().New()); }

void QStatus::Assign(const QStatus& other) { Procs().Assign(GetHandle(), other.GetHandle()); }

bool QStatus::IsSuccess() const { return Procs().IsSuccess(GetHandle()); }

bool QStatus::IsError() const { return Procs().IsError(GetHandle()); }

bool QStatus::IsMultiStatus() const { return Procs().IsMultiStatus(GetHandle()); }

int32_t QStatus::GetSeverity() const { return Procs().GetSeverity(GetHandle()); }

int32_t QStatus::GetStatusCode() const { return Procs().GetStatusCode(GetHandle()); }

int32_t QStatus::GetGeneratorCode() const { return Procs().GetGeneratorCode(GetHandle()); }

QString QStatus::GetStatusGenerator() const {
  return QString(Procs().GetStatusGenerator(GetHandle()));
}

QString QStatus::GetStatusText() const { return QString(Procs().GetStatusText(GetHandle())); }

bool QStatus::CheckStatusByGenerator(const QString& generator, int32_t generator_code) const {
  return Procs().CheckStatusByGenerator(GetHandle(), generator.GetHandle(), generator_code);
}

bool QStatus::GetMultiStatus(QContainer& statuses) const {
  return Procs().GetMultiStatus(GetHandle(), statuses.GetHandle());
}

QConcrete QStatus::GetAttachedObject() const {
  return QConcrete(Procs().GetAttachedObject(GetHandle()));
}

QStatus QStatus::GetStatusForObject(const QClientBase& object) const {
  return QStatus(Procs().GetStatusForObject(GetHandle(), object.GetBaseHandle()));
}

}  // namespace ostrel::q
