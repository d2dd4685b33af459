#include "app/application/SCLPrefStreams.h"

#include "app/application/SCLApplication.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLPrefSpace.h"

namespace {

SCLPrefSpace* GetPreferences() {
  const SCLApplication* application = SCLApplication::Get();
  return application ? application->GetPrefSpace() : nullptr;
}

}  // namespace

std::unique_ptr<SCLObjStream> GetPrefObjectStream(std::string_view name) {
  const SCLPrefSpace* preferences = GetPreferences();
  if (!preferences) return nullptr;
  return SCLCast<SCLObjStream>(preferences->GetStream(name, /*as_object_stream=*/true));
}

void SetPrefObjectStream(const SCLObjStream& stream, std::string_view name) {
  if (SCLPrefSpace* preferences = GetPreferences()) preferences->SetStream(name, stream);
}
