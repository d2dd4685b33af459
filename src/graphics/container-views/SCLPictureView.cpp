#include "graphics/container-views/SCLPictureView.h"

#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLIcon.h"

SCL_DEFINE_CLASS(SCLPictureView);

void SCLPictureView::InitWithPicture(const SCLRect& frame, std::unique_ptr<SCLPicture> picture) {
  Inherited::InitWithFrame(frame);
  picture_ = picture.release();
  TakeNoClicks();
}

void SCLPictureView::TakeNoClicks() {
  SetFlag(kFlagOption, true);
  SetAcceptsMouse(false);
}

void SCLPictureView::Finalize() {
  SetPicture(nullptr);
  Inherited::Finalize();
}

void SCLPictureView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(GetPicture());
  stream.WriteBool(stretch_);
}

void SCLPictureView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  owns_picture_ = true;
  SetPicture(stream.ReadOwnedObject<SCLPicture>().release());
  stretch_ = stream.ReadBool();
  if (stream.GetVersion() < kSinceAcceptsMouse) TakeNoClicks();
}

void SCLPictureView::SetPicture(SCLPicture* picture) {
  if (owns_picture_ && picture != GetPicture()) delete GetPicture();
  picture_ = picture;
}

void SCLPictureView::Draw(const SCLRect& area) {
  if (!picture_ || SCLCast<SCLIcon>(GetPicture())) Inherited::Draw(area);
  if (!picture_) return;
  const auto [width, height] = GetSize();
  if (stretch_) return picture_->DrawInRect({0, 0, width, height}, platform::kTransformNone);
  picture_->Draw({(width - picture_->GetWidth()) / 2, (height - picture_->GetHeight()) / 2});
}
