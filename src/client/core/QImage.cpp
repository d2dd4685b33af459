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

}  // namespace ostrel::q
