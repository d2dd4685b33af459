#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/object/SCLObject.h"

class SCLFileAcc;
class SCLFileSpec;

// One flavour that a view's handler adds to a dragged row, or supplies for a promise: a copy of its
// data, or a file to read it from.
class SCLFinderDragData : public SCLObject {
  SCL_CLASS(SCLFinderDragData, SCLObject);

 public:
  void Finalize() override;

  // Null data gives no block, with the size kept; so does a failed allocation.
  void InitWithData(OSType flavor, const void* data, int32_t size, uint32_t flags);
  void InitWithFile(OSType flavor, const SCLFileSpec& file, uint32_t flags);

  OSType GetFlavorType() const { return flavor_; }
  // The block when there is one, else the file object.
  const void* GetData() const;
  int32_t GetDataSize() const { return size_; }
  uint32_t GetFlavorFlags() const { return flags_; }
  SCLFileAcc* GetFile() const { return file_.get(); }

 private:
  struct FreeBlock {
    void operator()(std::byte* block) const;
  };

  OSType flavor_ = 0;
  std::unique_ptr<std::byte, FreeBlock> data_;
  int32_t size_ = 0;
  uint32_t flags_ = 0;
  std::unique_ptr<SCLFileAcc> file_;
};
