#include "client/binding/QEFClientStreams.h"

#include "client/binding/CQEFError.h"

namespace QEF_T_NMT {

size_t QEFClientPositionableStream::ReadAt(uint64_t, std::span<std::byte>) {
  throw CQEFError(kQEFCoreErrorGeneral);
}

QEFStreamTables& QEFStreamTables::Get() {
  static QEFStreamTables tables;
  return tables;
}

}  // namespace QEF_T_NMT
