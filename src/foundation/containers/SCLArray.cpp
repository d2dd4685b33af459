#include "foundation/containers/SCLArray.h"

#include <algorithm>

#include "foundation/containers/SCLArrayObject.h"
#include "foundation/streams/SCLObjStream.h"

SCLArray::SCLArray(uint32_t element_size) : element_size_(element_size) {}

SCLArray::~SCLArray() = default;

void SCLArray::Init(uint32_t element_size) {
  RemoveAll();
  element_size_ = element_size;
}

void SCLArray::SetCount(int32_t count) {
  count = std::max(count, 0);
  data_.resize(OffsetOf(count));
  if (count == 0) data_.shrink_to_fit();
  count_ = count;
}

int32_t SCLArray::Insert(int32_t index) {
  index = std::clamp(index, 0, count_);
  data_.insert(data_.begin() + OffsetOf(index), element_size_, std::byte{0});
  ++count_;
  return index;
}

void SCLArray::RemoveAt(int32_t index) {
  if (index < 0 || index >= count_) return;
  data_.erase(data_.begin() + OffsetOf(index), data_.begin() + OffsetOf(index + 1));
  --count_;
}

void SCLWriteArray(SCLArray* array, SCLObjStream& stream, SCLSwapFunction swap) {
  if (!array) return stream.WriteObject(nullptr);
  if (!array->wrapper_) array->wrapper_ = SCLNew<SCLArrayObject>();
  array->wrapper_->SetArray(*array, swap);
  stream.WriteObject(array->wrapper_.get());
}

std::unique_ptr<SCLArray> SCLReadArray(SCLObjStream& stream, SCLSwapFunction swap) {
  // The wrapper keeps the stored bytes, for whichever entry mentions the array again.
  const auto* wrapper = stream.ReadTemporaryObject<SCLArrayObject>();
  if (!wrapper) return nullptr;

  const SCLArray& stored = wrapper->GetArray();
  auto array = std::make_unique<SCLArray>(stored.GetElementSize());
  array->SetCount(stored.GetCount());
  std::ranges::copy(stored.GetData(), array->GetData().begin());
  if (SCLStreamNeedsSwap()) SCLSwapElements(array->GetData(), array->GetElementSize(), swap);
  return array;
}
