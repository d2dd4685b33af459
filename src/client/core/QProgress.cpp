#include "client/core/QProgress.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QProgressInterface& Procs() { return CoreProcs<QProgressInterface>(); }

}  // namespace

QString QProgress::GetProgressTitle() const {
  return QString(Procs().GetProgressTitle(GetHandle()));
}

QString QProgress::GetProgressMessage() const {
  return QString(Procs().GetProgressMessage(GetHandle()));
}

int16_t QProgress::GetPercentDone() const { return Procs().GetPercentDone(GetHandle()); }

uint32_t QProgress::GetProgressUpTime() const { return Procs().GetProgressUpTime(GetHandle()); }

uint32_t QProgress::GetProgressStallTime() const {
  return Procs().GetProgressStallTime(GetHandle());
}

bool QProgress::GetStartupMessage() const { return Procs().GetStartupMessage(GetHandle()); }

bool QProgress::GetShutdownMessage() const { return Procs().GetShutdownMessage(GetHandle()); }

bool QProgress::GetDisableCancelMessage() const {
  return Procs().GetDisableCancelMessage(GetHandle());
}

void QProgress::Stop() const { Procs().Stop(GetHandle()); }

}  // namespace ostrel::q
