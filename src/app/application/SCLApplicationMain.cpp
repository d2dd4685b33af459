// The life of a standalone program.

#include <span>

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibrary.h"
#include "app/application/SCLProcessUtilities.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileSpec.h"
#include "platform/system/Exit.h"
#include "platform/windows/Cursors.h"

namespace {

constexpr std::string_view kTimeStartupArgument = "-timeStartup";

// What tells the application why it was started: to open the files among the arguments, or just so.
platform::AEDesc MakeLaunchEvent(std::span<const char* const> arguments) {
  using namespace platform;
  AEDesc files = AECreateList(/*is_record=*/false);
  for (const char* argument : arguments) {
    FSRef file;
    if (FSPathMakeRef(argument, file) == kNoErr) {
      AEPutDesc(files, 0, AECreateValueDesc(kTypeFSRef, file));
    }
  }
  const bool has_files = AECountItems(files) > 0;
  AEDesc event =
      AECreateAppleEvent(kCoreEventClass, has_files ? kAEOpenDocuments : kAEOpenApplication,
                         AECreateValueDesc(kTypeProcessSerialNumber, kCurrentProcess));
  if (has_files) AEPutParamDesc(event, kKeyDirectObject, std::move(files));
  return event;
}

void RunApplication(SCLApplication& application, const platform::AEDesc& launch_event,
                    bool quit_at_once) {
  SCLFailureScope failure;
  try {
    if (quit_at_once) {
      SendControlMessageNoFlag(&application, &application, kCommandQuit);
    } else {
      AESend(launch_event, platform::kAENoReply);
    }
    application.Run();
  } catch (platform::OSErr code) {
    SCLAlertError(code, failure.kind);
    platform::ExitToShell();
  } catch (...) {
    // The shutdown that follows still stores the user's settings.
  }
}

}  // namespace

platform::OSStatus SCLPrepareStandaloneProcess() {
  SCLApplication::SetStandalone(true);
  platform::InitCursor();
  if (SCLASMessage::IsObjectSupportAvailable()) SCLASMessage::InstallObjectAccessor();

  const auto program = SCLGetProcessBundleSpec();
  const auto folder = program ? program->GetParent() : nullptr;
  const bool entered = folder && SCLSetCurrentDirectory(folder->GetFileSystemPath());
  return entered ? platform::kNoErr : platform::kFolderNotFoundErr;
}

int SCLApplicationMain(int argc, const char* const* argv) {
  const auto arguments = std::span(argv, argc).subspan(argc > 0 ? 1 : 0);
  // Relative paths are resolved before the working directory changes.
  const platform::AEDesc launch_event = MakeLaunchEvent(arguments);
  SCLPrepareStandaloneProcess();

  SCLBundleResources own_resources(platform::CFBundleGetMainBundle());
  const SCLBundleResources::Scope in_use(own_resources);
  if (SCLBundleResources* library = SCLInitApplication(nullptr, u"Modules")) {
    RunApplication(*SCLApplication::Get(), launch_event,
                   !arguments.empty() && arguments.front() == kTimeStartupArgument);
    SCLShutdownApplication(library);
  }
  return 0;
}
