// Pictures: recorded drawing that can be replayed at any size. A picture is an ordinary handle
// whose bytes can be stored in a resource, a stream or the scrap.
#pragma once

#include "platform/Types.h"

namespace platform {

using PicHandle = Handle;

inline constexpr OSType kPictureResourceType = FourCC("PICT");

// From here to ClosePicture, what is drawn in the current port goes into a picture and not into the
// port's pixels. It is limited by the clip and the frame, and not by the port's size. Recordings
// may nest.
void OpenPicture(const Rect& frame);
// The picture, which the caller owns; null when the current port is not recording.
[[nodiscard]] PicHandle ClosePicture();

// The resource itself, which the caller detaches in order to own it; null when it is missing.
PicHandle GetPicture(int16_t id);
// Disposes of a picture that the caller owns. Null is allowed.
void KillPicture(PicHandle picture);

// All zero for null and for bytes that are not a picture.
Rect GetPictureFrame(PicHandle picture);
// Replays a picture with its frame scaled to a rectangle. A damaged one is drawn up to the damage.
void DrawPicture(PicHandle picture, const Rect& rect);

}  // namespace platform
