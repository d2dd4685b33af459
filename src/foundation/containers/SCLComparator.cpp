#include "foundation/containers/SCLComparator.h"

#include "foundation/streams/SCLObjStream.h"

namespace {

constexpr int32_t kRecordVersion = 1;

}  // namespace

SCL_DEFINE_CLASS(SCLComparator);

void SCLComparator::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kRecordVersion);
}

void SCLComparator::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  stream.Skip(sizeof(kRecordVersion));
}

int SCLComparator::Compare(SCLObject*, SCLObject*, uint16_t) { return 0; }
