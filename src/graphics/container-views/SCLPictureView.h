#pragma once

#include <memory>

#include "graphics/draw/SCLPicture.h"
#include "graphics/views/SCLView.h"

// Shows one picture, centred or stretched. It takes no clicks.
class SCLPictureView : public SCLView {
  SCL_CLASS(SCLPictureView, SCLView);

 public:
  SCLPictureView() { SetRedrawWholeOnResize(true); }

  void InitWithFrame(const SCLRect& frame) override { InitWithPicture(frame, nullptr); }
  virtual void InitWithPicture(const SCLRect& frame, std::unique_ptr<SCLPicture> picture);
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  void SetStretch(bool stretch) { stretch_ = stretch; }
  bool GetStretch() const { return stretch_; }

  // While the view owns its picture, as it does at first, it deletes one that it lets go of.
  void SetOwnsPicture(bool owns) { owns_picture_ = owns; }
  bool OwnsPicture() const { return owns_picture_; }
  void SetPicture(SCLPicture* picture);
  SCLPicture* GetPicture() const { return picture_.get(); }

  void Draw(const SCLRect& area) override;

 private:
  void TakeNoClicks();

  SCLWeakRef<SCLPicture> picture_;
  bool stretch_ = false;
  bool owns_picture_ = true;
};
