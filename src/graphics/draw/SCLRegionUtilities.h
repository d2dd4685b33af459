// The platform's regions in the class library's float geometry.
#pragma once

#include "foundation/system/SCLGeometry.h"
#include "platform/draw/Regions.h"

inline SCLRect SCLGetRegionBounds(const platform::Region* region) {
  return QDRectToSCLRect(platform::GetRegionBounds(region));
}

// RectRgn replaces whatever the region held, so the handle must already exist and its former shape
// is lost. The float rectangle is first converted to QuickDraw coordinates.
inline void SCLSetRectRgn(platform::RgnHandle region, const SCLRect& rect) {
  platform::RectRgn(region, rect.ToQDRect());
}

inline bool SCLPointInRegion(const platform::Region* region, SCLPoint point) {
  return platform::PtInRgn(SCLPointToQDPoint(point), region);
}
