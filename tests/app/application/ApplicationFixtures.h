// What the tests of the application share.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/application/SCLBundleResources.h"
#include "app/windows/SCLWindow.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLSystem.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Memory.h"
#include "platform/system/Processes.h"
#include "support/TestBundle.h"
#include "support/TestFiles.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {

using Log = std::vector<std::string>;

// Notes each message as its own name and the what code, and then does `react`.
class Recorder : public SCLMessageHandler {
 public:
  explicit Recorder(Log& log, std::string name = {}) : log_(log), name_(std::move(name)) {}

  bool HandleMessage(SCLMessage& message) override {
    log_.push_back(name_ + std::string(SCLOSTypeToString(message.GetWhat())));
    return react ? react(message) : answer;
  }

  bool answer = false;
  std::function<bool(SCLMessage&)> react;

 private:
  Log& log_;
  std::string name_;
};

inline std::unique_ptr<SCLWindow> MakeWindow(const SCLRect& frame = {100, 100, 200, 100},
                                             bool visible = false,
                                             SCLWindowLayer layer = SCLWindowLayer::kDocument) {
  auto window = std::make_unique<SCLWindow>();
  window->Create(frame, "Window", visible, kWindowKindStandard, layer);
  return window;
}

// Has this process handle an Apple event, and answers the reply.
inline platform::AEDesc SendAppleEvent(OSType suite, OSType id,
                                       std::vector<platform::AEKeyDesc> parameters = {}) {
  platform::AEDesc event = platform::AECreateAppleEvent(
      suite, id, AECreateValueDesc(platform::kTypeProcessSerialNumber, platform::kCurrentProcess));
  event.items = std::move(parameters);
  platform::AEDesc reply;
  AESend(event, platform::kAEWaitReply, &reply);
  return reply;
}

// An application answers the class library's own suite of events only when its table lists it.
inline std::unique_ptr<SCLApplication> MakeScriptableApplication() {
  auto application = std::make_unique<SCLApplication>();
  application->GetAEVTMessageTable().push_back(
      {FourCC("deve"), platform::kTypeWildCard, "SCLASMessage", true});
  application->Init();
  return application;
}

// The bytes of an object description.
inline std::string Describe(SCLObject* main, const std::vector<SCLObject*>& windows = {},
                            const std::vector<SCLObject*>& objects = {},
                            const std::vector<SCLObject*>& menus = {}) {
  SCLObjStream stream;
  stream.OpenNew();
  stream.SetVersion(SCLObjStream::kNewestVersion);
  stream.WriteShort(0);
  stream.WriteObject(main);
  for (const auto* items : {&windows, &menus, &objects}) {
    SCLList list;
    for (SCLObject* item : *items) list.Add(item);
    stream.WriteObject(&list);
  }
  return std::string(stream.GetBytes());
}

struct Resource {
  OSType type = 0;
  int16_t id = 0;
  std::string bytes;
};

// Makes an existing file's fork a resource file.
inline void WriteResources(const std::string& path, platform::Fork fork,
                           const std::vector<Resource>& resources) {
  const platform::CurResFileScope keep_current_file;
  platform::ResFileRefNum file = platform::kNoResFile;
  ASSERT_EQ(FSCreateResourceFork(RefTo(path), fork), platform::kNoErr);
  ASSERT_EQ(FSOpenResourceFile(RefTo(path), fork, platform::kReadWritePermission, file),
            platform::kNoErr);
  for (const Resource& each : resources) {
    platform::AddResource(platform::PtrToHand(each.bytes.data(), each.bytes.size()), each.type,
                          each.id, "");
  }
  platform::CloseResFile(file);
}

inline platform::CFBundleRef MakeBundle(const std::string& name,
                                        const std::vector<Resource>& resources) {
  const TestBundle bundle(name + ".bundle", {{"CFBundleExecutable", name}});
  WriteResources(bundle.AddResource(name + ".rsrc"), platform::Fork::kData, resources);
  return bundle.Open();
}

// Takes the place of the class library's own resources for as long as it lives.
class LibraryResources {
 public:
  explicit LibraryResources(const std::vector<Resource>& resources) {
    SCLGetLibraryResources().Open(MakeBundle("Library", resources));
  }
  ~LibraryResources() { SCLGetLibraryResources().Open(real_); }
  LibraryResources(const LibraryResources&) = delete;
  LibraryResources& operator=(const LibraryResources&) = delete;

 private:
  platform::CFBundleRef real_ = SCLGetLibraryResources().GetBundle();
};

}  // namespace test
