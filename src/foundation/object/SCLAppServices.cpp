#include "foundation/object/SCLAppServices.h"

#include "foundation/object/SCLMessage.h"

namespace {

SCLAppServices* installed_services = nullptr;

// Never destroyed, since other globals call it while the library is unloaded.
union Fallback {
  constexpr Fallback() : services() {}
  ~Fallback() {}

  SCLAppServices services;
};
constinit Fallback fallback;

}  // namespace

SCLAppServices& SCLAppServices::Get() {
  return installed_services ? *installed_services : fallback.services;
}

void SCLAppServices::Install(SCLAppServices* services) { installed_services = services; }

void SCLAppServices::PostMessage(std::unique_ptr<SCLMessage>, SCLObject*) {}
