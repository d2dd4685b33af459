/*
 * Holds a picture from a resource, a handle or the clipboard, and draws or stores it.
 * InitWithHandle is the common path of the Init methods and marks the picture as not from a
 * resource; InitWithResource then sets the mark again. That mark decides whether Write stores an
 * id or the picture's data.
 */
#include "graphics/draw/SCLPict.h"

#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLScrap.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/system/Resources.h"

SCL_DEFINE_CLASS(SCLPict);

namespace {

constexpr SCLSize kMissingPictureSize{32, 32};

}  // namespace

platform::UniqueHandle SCLPict::LoadPicture(int16_t id) {
  const platform::PicHandle picture = platform::GetPicture(id);
  // Detaching takes the handle out of the resource system's hands, so that the UniqueHandle may
  // dispose of it.
  if (picture) platform::DetachResource(picture);
  return platform::UniqueHandle(picture);
}

void SCLPict::InitWithResource(int16_t id) {
  InitWithHandle(LoadPicture(id).release());
  if (!picture_) SetSize(kMissingPictureSize);
  // Set after InitWithHandle, which clears both fields. The id is kept even when the resource is
  // missing, so it is still what Write stores.
  resource_id_ = id;
  from_resource_ = true;
}

void SCLPict::InitWithHandle(platform::PicHandle picture) {
  InitWithSize(QDRectToSCLRect(platform::GetPictureFrame(picture)).Size());
  picture_.reset(picture);
  resource_id_ = 0;
  from_resource_ = false;
}

void SCLPict::InitFromScrap() {
  InitWithHandle(SCLScrap::GetScrapHandle(platform::kPictureResourceType).release());
}

void SCLPict::PutOnScrap() const {
  if (picture_) SCLScrap::PutScrapHandle(picture_.get(), platform::kPictureResourceType);
}

void SCLPict::DrawInRect(const SCLRect& rect, int16_t /*transform*/) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (picture_) return platform::DrawPicture(picture_.get(), draw.RectToPort(rect));
  draw.SetPenPattern(platform::kGrayPattern);
  draw.PaintRect(rect);
  // The pen ends up black, whatever pattern it had before.
  draw.SetPenPattern(platform::kBlackPattern);
}

void SCLPict::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  // The flag goes first because Read needs it to know what follows.
  stream.WriteBool(from_resource_);
  if (from_resource_) {
    stream.WriteShort(resource_id_);
  } else {
    stream.WriteHandle(picture_.get());
  }
}

void SCLPict::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  from_resource_ = stream.ReadBool();
  if (from_resource_) {
    resource_id_ = stream.ReadShort();
    // The size is the one from the stream, so a missing resource gives a grey box of the stored
    // size.
    picture_ = LoadPicture(resource_id_);
  } else {
    picture_.reset(stream.ReadHandle());
    // An empty handle counts as no picture, so that DrawInRect paints the grey box.
    if (platform::GetHandleSize(picture_.get()) == 0) picture_.reset();
  }
}
