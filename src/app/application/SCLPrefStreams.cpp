#include "app/application/SCLPrefStreams.h"

#include "app/application/SCLApplication.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLPrefSpace.h"

SCLPrefSpace* GetApplicationPrefSpace() {
  const SCLApplication* application = SCLApplication::Get();
  return application ? application->GetPrefSpace() : nullptr;
}

void SetPrefStream(std::string_view name, const std::function<void(SCLStream&)>& write) {
  SCLPrefSpace* preferences = GetApplicationPrefSpace();
  if (!preferences) return;
  SCLStream stream;
  stream.OpenNew(SCLStream::kDefaultVersion);
  write(stream);
  preferences->SetStream(name, stream);
}

std::unique_ptr<SCLObjStream> GetPrefObjectStream(std::string_view name) {
  const SCLPrefSpace* preferences = GetApplicationPrefSpace();
  if (!preferences) return nullptr;
  return SCLCast<SCLObjStream>(preferences->GetStream(name, /*as_object_stream=*/true));
}

void SetPrefObjectStream(const SCLObjStream& stream, std::string_view name) {
  if (SCLPrefSpace* preferences = GetApplicationPrefSpace()) preferences->SetStream(name, stream);
}
