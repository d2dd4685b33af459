#pragma once

#include <cstdint>

#include "graphics/draw/SCLPicture.h"
#include "platform/draw/Pictures.h"
#include "platform/system/Memory.h"

// A recorded picture. While it has none, it draws a grey box.
class SCLPict : public SCLPicture {
  SCL_CLASS(SCLPict, SCLPicture);

 public:
  // A 'PICT' resource as a handle of the caller's own; null when it is missing.
  static platform::UniqueHandle LoadPicture(int16_t id);

  SCLPict() = default;

  void InitWithResource(int16_t id);
  // Takes the handle over.
  void InitWithHandle(platform::PicHandle picture);
  // The size is 0 x 0 when the clipboard holds no picture.
  void InitFromScrap();
  void PutOnScrap() const;

  int16_t GetResID() const { return resource_id_; }
  platform::PicHandle GetPicHandle() const { return picture_.get(); }

  void DrawInRect(const SCLRect& rect, int16_t transform) override;

  // A picture from a resource is stored as its id.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  platform::UniqueHandle picture_;
  int16_t resource_id_ = 0;
  bool from_resource_ = false;
};
