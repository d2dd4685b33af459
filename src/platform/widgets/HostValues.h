// What the C values of the host's toolbox header are inside: the toolbox's own.
#pragma once

#include <vector>

#include "platform/system/AEDescriptors.h"
#include "platform/widgets/Navigation.h"
#include "tessaryui/toolbox.h"

struct NavMenuItemArray {
  std::vector<platform::NavMenuItemSpec> items;
};

namespace platform {

// A rectangle as the host's header has it, and back.
inline ToolboxRect ToHost(const Rect& rect) {
  return {.top = rect.top, .left = rect.left, .bottom = rect.bottom, .right = rect.right};
}
inline Rect FromHost(const ToolboxRect& rect) {
  return {.top = rect.top, .left = rect.left, .bottom = rect.bottom, .right = rect.right};
}

// A descriptor that the host sees is the toolbox's own.
inline const ToolboxDescriptor* ToHost(const AEDesc* descriptor) {
  return reinterpret_cast<const ToolboxDescriptor*>(descriptor);
}
inline const AEDesc* FromHost(const ToolboxDescriptor* descriptor) {
  return reinterpret_cast<const AEDesc*>(descriptor);
}
// One that the host owns, and frees with NavDisposeReply.
inline ToolboxDescriptor* NewHostDescriptor(const AEDesc& descriptor) {
  return reinterpret_cast<ToolboxDescriptor*>(new AEDesc(descriptor));
}

}  // namespace platform
