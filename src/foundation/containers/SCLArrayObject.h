#pragma once

#include "foundation/containers/SCLArray.h"
#include "foundation/object/SCLObject.h"

// Stands for an SCLArray in object streams, under the class name "SCLArray". Use it through
// SCLWriteArray and SCLReadArray.
class SCLArrayObject : public SCLObject {
  SCL_CLASS_NAMED(SCLArrayObject, SCLObject, "SCLArray");

 public:
  SCLArrayObject() = default;

  // Stands for an array that belongs to someone else.
  void SetArray(SCLArray& array, SCLSwapFunction swap);
  SCLArray& GetArray() const { return *array_; }

  void Write(SCLObjStream& stream) override;

  // Fills an array of its own, and leaves the elements in the stream's byte order. A record whose
  // figures disagree gives an empty array.
  void Read(SCLObjStream& stream) override;

  void SwapElements(SCLSwapFunction swap);

 private:
  SCLArray own_array_;
  SCLArray* array_ = &own_array_;
  SCLSwapFunction swap_ = nullptr;
};
