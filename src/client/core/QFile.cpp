#include "client/core/QFile.h"

#include "client/core/QContainer.h"
#include "client/core/QLibTables.h"
#include "client/core/QLockInfo.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QFileInterface& Procs() { return CoreProcs<QFileInterface>(); }

}  // namespace

QString QFile::GetMimeType(int32_t selector) const {
  return QString(Procs().GetMimeType(GetHandle(), selector));
}

uint64_t QFile::GetSize64(int32_t selector) const {
  return Procs().GetSize64(GetHandle(), selector);
}

int32_t QFile::GetVersionNumber(int32_t selector) const {
  return Procs().GetVersionNumber(GetHandle(), selector);
}

int32_t QFile::GetVersionState() const { return Procs().GetVersionState(GetHandle()); }

int32_t QFile::GetVersionBadge() const { return Procs().GetVersionBadge(GetHandle()); }

int32_t QFile::GetSyncAction() const { return Procs().GetSyncAction(GetHandle()); }

int32_t QFile::GetLockState() const { return Procs().GetLockState(GetHandle()); }

QLockInfo QFile::GetLockInfo() const { return QLockInfo(Procs().GetLockInfo(GetHandle())); }

bool QFile::GetXMP(const char*& packet, int32_t& length) const {
  return Procs().GetXMP(GetHandle(), &packet, &length);
}

int32_t QFile::GetAlternatesCount() const { return Procs().GetAlternatesCount(GetHandle()); }

bool QFile::IsPreferredAlternate() const { return Procs().IsPreferredAlternate(GetHandle()); }

bool QFile::IsEditing(QContainer& product_ids, QContainer& names, bool first_option,
                      bool second_option, bool third_option) const {
  return Procs().IsEditing(GetHandle(), product_ids.GetHandle(), names.GetHandle(), first_option,
                           second_option, third_option);
}

}  // namespace ostrel::q
