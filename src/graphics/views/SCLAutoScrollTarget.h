#pragma once

#include <optional>

#include "foundation/system/SCLGeometry.h"
#include "platform/Types.h"

class SCLDragMessage;

// What a view is told while a line is dragged over it. Each command comes in two spellings.
inline constexpr OSType kCommandLineTest = FourCC("LITE");
inline constexpr OSType kCommandLineTestAlternate = FourCC("LIte");
inline constexpr OSType kCommandLineEnter = FourCC("LIEN");
inline constexpr OSType kCommandLineEnterAlternate = FourCC("LIen");
inline constexpr OSType kCommandLineContinue = FourCC("LICO");
inline constexpr OSType kCommandLineContinueAlternate = FourCC("LIco");

// A view that scrolls while something is dragged near its edge. The browser view is one; the
// controls beside it reach it through this.
class SCLAutoScrollTarget {
 public:
  // The first call starts the delay.
  virtual bool AutoScrollDelayElapsed() = 0;
  // These scroll along the given axes, if the point or the drag is near enough to an edge.
  virtual bool ScrollForDragIfNeeded(SCLPoint point, bool horizontal, bool vertical) = 0;
  virtual void AutoScrollDuringDrag(SCLDragMessage& drag, bool horizontal, bool vertical,
                                    bool hide_highlight) = 0;
  // The global point of the line that is being dragged, as the view's handler tells it. Nothing
  // without a handler or such a drag.
  virtual std::optional<SCLPoint> GetLineDragPoint() = 0;

 protected:
  ~SCLAutoScrollTarget() = default;
};
