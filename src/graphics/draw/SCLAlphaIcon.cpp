/*
 * Draws a colour icon through a second icon that serves as its mask, and stores the mask's ID
 * after the inherited data.
 */
#include "graphics/draw/SCLAlphaIcon.h"

#include <utility>

#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"

SCL_DEFINE_CLASS(SCLAlphaIcon);

void SCLAlphaIcon::InitWithIDs(int16_t icon_id, int16_t mask_id) {
  InitWithID(icon_id);
  LoadMaskOrDefault(mask_id);
}

void SCLAlphaIcon::LoadIDs(int16_t icon_id, int16_t mask_id) {
  LoadID(icon_id);
  // If the new mask cannot be loaded, the former mask and its ID stay together.
  if (SharedColorIcon mask = LoadColorIcon(mask_id)) {
    mask_ = std::move(mask);
    mask_id_ = mask_id;
  }
}

void SCLAlphaIcon::LoadMaskOrDefault(int16_t mask_id) {
  // The requested ID is kept even when the default icon stands in, so Write stores what was asked
  // for.
  mask_id_ = mask_id;
  mask_ = LoadColorIcon(mask_id);
  if (!mask_) mask_ = LoadDefaultColorIcon();
}

void SCLAlphaIcon::DrawInRect(const SCLRect& rect, int16_t /*transform*/) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  if (mask_) {
    SCLDraw::DrawMaskedPixMap(GetHandle(), mask_.get(), draw.RectToPort(rect), false);
  } else {
    draw.PlotColorIcon(rect, GetHandle(), platform::kTransformNone);
  }
}

void SCLAlphaIcon::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteShort(mask_id_);
}

void SCLAlphaIcon::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  LoadMaskOrDefault(stream.ReadShort());
}
