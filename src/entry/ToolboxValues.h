// What the toolbox's C values of tessaryui/toolbox.h are inside the framework.
#pragma once

#include <vector>

#include "platform/system/AEDescriptors.h"
#include "platform/widgets/Navigation.h"
#include "tessaryui/toolbox.h"

struct NavMenuItemArray {
  std::vector<platform::NavMenuItemSpec> items;
};

namespace toolbox {

// A descriptor that the host sees is the framework's own.
inline const ToolboxDescriptor* ToHost(const platform::AEDesc* descriptor) {
  return reinterpret_cast<const ToolboxDescriptor*>(descriptor);
}
inline const platform::AEDesc* FromHost(const ToolboxDescriptor* descriptor) {
  return reinterpret_cast<const platform::AEDesc*>(descriptor);
}
// One that the host owns and frees with NavDisposeReply.
inline ToolboxDescriptor* NewHostDescriptor(const platform::AEDesc& descriptor) {
  return reinterpret_cast<ToolboxDescriptor*>(new platform::AEDesc(descriptor));
}
inline void DeleteHostDescriptor(ToolboxDescriptor* descriptor) {
  delete reinterpret_cast<platform::AEDesc*>(descriptor);
}

inline std::vector<platform::NavMenuItemSpec> CopyMenuItems(const NavMenuItemArray* array) {
  return array ? array->items : std::vector<platform::NavMenuItemSpec>{};
}

}  // namespace toolbox
