/*
 * Keeps the size that all pictures share and stores it after the inherited data, which Read must
 * take in the same order.
 */
#include "graphics/draw/SCLPicture.h"

#include "foundation/streams/SCLObjStream.h"

SCL_DEFINE_CLASS(SCLPicture);

// The qualified call bypasses overrides such as SCLPixMap's, which would create a map here.
void SCLPicture::Init() { SCLPicture::InitWithSize({}); }

void SCLPicture::InitWithSize(SCLSize size) {
  Inherited::Init();
  size_ = size;
}

void SCLPicture::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteSize(size_);
}

void SCLPicture::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  size_ = stream.ReadSize();
}
