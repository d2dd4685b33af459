#include "foundation/object/SCLAppServices.h"

#include "foundation/object/SCLMessage.h"
#include "platform/system/Global.h"

namespace {

SCLAppServices*& InstalledServices() {
  return platform::Global<SCLAppServices*, platform::kKeptForEver, struct InstalledServicesTag>();
}

}  // namespace

SCLAppServices& SCLAppServices::Get() {
  // Never destroyed, since other globals call it while the library is unloaded.
  return InstalledServices()
             ? *InstalledServices()
             : platform::Global<SCLAppServices, platform::kKeptForEver, struct Fallback>();
}

void SCLAppServices::Install(SCLAppServices* services) { InstalledServices() = services; }

void SCLAppServices::PostMessage(std::unique_ptr<SCLMessage>, SCLObject*) {}
