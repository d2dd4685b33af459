#include "foundation/containers/SCLArrayObject.h"

#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLArrayObject);

void SCLArrayObject::SetArray(SCLArray& array, SCLSwapFunction swap) {
  array_ = &array;
  swap_ = swap;
}

void SCLArrayObject::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  const auto length = static_cast<int32_t>(array_->GetData().size());
  stream.WriteLong(array_->GetCount());
  stream.WriteULong(array_->GetElementSize());
  stream.WriteLong(length);
  stream.WriteBytes(array_->GetData().data(), length, array_->GetElementSize(), swap_);
}

void SCLArrayObject::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const int32_t count = stream.ReadLong();
  const uint32_t element_size = stream.ReadULong();
  const int32_t length = stream.ReadLong();
  SetArray(own_array_, nullptr);
  own_array_.Init(element_size);

  // Elements without a size would let a few bytes claim any count.
  const bool figures_agree =
      count >= 0 && (count == 0 || element_size > 0) && int64_t{count} * element_size == length;
  if (!figures_agree || length > stream.GetRemaining()) {
    stream.Skip(length);
    return stream.MarkDamaged();
  }
  own_array_.SetCount(count);
  stream.ReadData(own_array_.GetData().data(), length);
}

void SCLArrayObject::SwapElements(SCLSwapFunction swap) {
  SCLSwapElements(array_->GetData(), array_->GetElementSize(), swap);
}
