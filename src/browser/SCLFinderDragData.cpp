/*
 * Carries one drag flavour either as a private copy of its bytes or as a file object. Each
 * initialiser clears the other form, so at most one is held, and Finalize releases whichever it
 * is.
 */
#include "browser/SCLFinderDragData.h"

#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLMemory.h"

SCL_DEFINE_CLASS(SCLFinderDragData);

// The block comes from SCLMemAlloc, so the default delete would not match it.
void SCLFinderDragData::FreeBlock::operator()(std::byte* block) const { SCLMemFree(block); }

void SCLFinderDragData::InitWithData(OSType flavor, const void* data, int32_t size,
                                     uint32_t flags) {
  Init();
  flavor_ = flavor;
  // The old block goes before the copy is made, so the data passed in must not point into it.
  data_.reset();
  if (data && size > 0) {
    data_.reset(static_cast<std::byte*>(SCLMemAlloc(static_cast<size_t>(size))));
    if (data_) SCLMemCopy(data, data_.get(), static_cast<size_t>(size));
  }
  size_ = size;
  flags_ = flags;
  file_.reset();
}

void SCLFinderDragData::InitWithFile(OSType flavor, const SCLFileSpec& file, uint32_t flags) {
  Init();
  data_.reset();
  size_ = 0;
  flavor_ = flavor;
  flags_ = flags;
  file_ = std::make_unique<SCLFileAcc>();
  file_->SetFileSpec(file);
}

const void* SCLFinderDragData::GetData() const {
  if (data_) return data_.get();
  // For a file flavour this is the address of the SCLFileAcc, not of bytes; with neither form it
  // is null.
  return file_.get();
}

void SCLFinderDragData::Finalize() {
  data_.reset();
  file_.reset();
  Inherited::Finalize();
}
