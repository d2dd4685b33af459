// Where a button's icon and text go.
#pragma once

#include "controls/cells/SCLButtonTypes.h"
#include "foundation/system/SCLGeometry.h"
#include "platform/text/TextDrawing.h"

struct SCLButtonLayout {
  SCLPoint icon;
  SCLRect text;
  platform::Justification justification = platform::Justification::kFlushLeft;
};

// The icon stands at an edge of the bounds, and the text gets the rest.
SCLButtonLayout SCLLayOutAtEdge(const SCLRect& bounds, SCLSize icon, float text_height,
                                SCLTextPlacement placement);

// The two are centred together. A text that is too wide gets a narrower rectangle than it needs.
SCLButtonLayout SCLLayOutTogether(const SCLRect& bounds, SCLSize icon, SCLSize text,
                                  SCLTextPlacement placement);

// The top left corner of something of that size in the middle of the bounds.
SCLPoint SCLCenterIn(const SCLRect& bounds, SCLSize size);
