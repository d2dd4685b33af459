#pragma once

#include <cstdint>

#include "graphics/draw/SCLIcon.h"

// A colour icon that is blended through the greys of a second one.
class SCLAlphaIcon : public SCLIcon {
  SCL_CLASS(SCLAlphaIcon, SCLIcon);

 public:
  SCLAlphaIcon() = default;

  // A missing mask is replaced by the default icon.
  void InitWithIDs(int16_t icon_id, int16_t mask_id);
  // What is missing stays as it was.
  void LoadIDs(int16_t icon_id, int16_t mask_id);

  int16_t GetMaskID() const { return mask_id_; }
  platform::CIconHandle GetMask() const { return mask_.get(); }

  // Ignores the transform.
  void DrawInRect(const SCLRect& rect, int16_t transform) override;

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  void LoadMaskOrDefault(int16_t mask_id);

  SharedColorIcon mask_;
  int16_t mask_id_ = 0;
};
