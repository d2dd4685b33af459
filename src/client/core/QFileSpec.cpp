#include "client/core/QFileSpec.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QFileSpecInterface& Procs() { return CoreProcs<QFileSpecInterface>(); }

}  // namespace

QFileSpec QFileSpec::NewFilePath(const QString& path) {
  return QFileSpec(Procs().NewFilePath(path.GetHandle()));
}

void QFileSpec::Assign(const QFileSpec& other) { Procs().Assign(GetHandle(), other.GetHandle()); }

QString QFileSpec::GetFilePath(bool with_trailing_delimiter) const {
  return QString(Procs().GetFilePath(GetHandle(), with_trailing_delimiter));
}

QString QFileSpec::GetPathString() const { return QString(Procs().GetPathString(GetHandle())); }

QFileSpec::QFileSpec(const QString& path) : QFileSpec(NewFilePath(path)) {}

}  // namespace ostrel::q
