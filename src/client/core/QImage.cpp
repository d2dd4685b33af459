#include "client/core/QImage.h"

#include "client/core/QLibTables.h"
#include "client/core/QString.h"

namespace ostrel::q {
namespace {

const QImageInterface& Procs() { return CoreProcs<QImageInterface>(); }

}  // namespace

QString QImage::GetMimeType() const { return QString(Procs().GetMimeType(GetHandle())); }

const uint8_t* QImage::GetData() const { return Procs().GetData(GetHandle()); }

int32_t QImage::GetDataLength() const { return Procs().GetDataLength(GetHandle()); }

std::span<const uint8_t> QImage::GetBytes() const {
  const int32_t length = GetDataLength();
  const uint8_t* bytes = length > 0 ? GetData() : nullptr;
  return bytes ? std::span(bytes, static_cast<size_t>(length)) : std::span<const uint8_t>();
}

}  // namespace ostrel::q
