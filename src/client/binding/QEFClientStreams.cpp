#include "client/binding/QEFClientStreams.h"

#include "client/binding/CQEFError.h"
#include "platform/system/Global.h"

namespace QEF_T_NMT {

size_t QEFClientPositionableStream::ReadAt(uint64_t, std::span<std::byte>) {
  throw CQEFError(kQEFCoreErrorGeneral);
}

QEFStreamTables& QEFStreamTables::Get() { return platform::Global<QEFStreamTables>(); }

}  // namespace QEF_T_NMT
