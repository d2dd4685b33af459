#pragma once

#include "foundation/object/SCLObject.h"
#include "platform/Types.h"

// One frame of a line that wriggles back to its start, as a cubic curve from there.
struct SCLSnapBackCurve {
  SCLSnapBackCurve(platform::Point start, platform::Point line_end, int frame, int frame_count);

  platform::Point control1;
  platform::Point control2;
  platform::Point end;
};

// The transparent window over the whole desktop in which a dragged line is drawn. There is one at a
// time, and without it nothing is drawn. Points are global.
class SCLLineDraggerCarbonUtils : public SCLObject {
  SCL_CLASS(SCLLineDraggerCarbonUtils, SCLObject);

 public:
  SCLLineDraggerCarbonUtils() = default;

  static bool IsOverlayShown();
  static void OpenOverlay();
  static void CloseOverlay();
  // Takes the place of the last line.
  static void DrawOverlayLine(platform::Point start, platform::Point end);

  // The ends of a line that is accepted, and of one that is not. They return when they are over.
  static void FlashOverlayLine();
  static void SnapBackOverlayLine();
};
