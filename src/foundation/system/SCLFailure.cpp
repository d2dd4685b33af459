/*
 * Keeps a stack of failure handlers, linked through their previous fields, and throws error codes
 * to whoever pushed them. The exception carries only the code, so SCLFail first writes code and
 * kind into the top handler, where the catching function finds them. The handlers are the callers'
 * own objects and must be popped in the reverse order of pushing.
 */
#include "foundation/system/SCLFailure.h"

#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"
#include "platform/system/Exit.h"
#include "platform/system/Global.h"

namespace {

SCLFailureHandler*& TopHandler() {
  return platform::Global<SCLFailureHandler*, platform::kKeptForEver, struct TopHandlerTag>();
}

// In the application's encoding, where 0xAB is an acute accent.
const char* DescribeError(platform::OSErr code, SCLErrorKind kind) {
  if (kind == SCLErrorKind::kOutOfMemory) return "Can\xABt get Memory";
  if (kind == SCLErrorKind::kLibrary) {
    // These codes mean something only together with kLibrary: -2 is the delete on null here, but
    // under kSystem it reads as "OS Error:".
    switch (code) {
      case kSCLClassesMissingErr:
        return "Some Classes not linked to Application!";
      case kSCLDeleteOfNullErr:
        return "Delete on nil-Object!";
      case kSCLViewLockedTwiceErr:
        return "View is locked twice!";
    }
  }
  return "OS Error:";
}

}  // namespace

void SCLPushFailureHandler(SCLFailureHandler& handler) {
  // The old top is read before the assignment resets code, kind and reported to their defaults.
  handler = {.previous = TopHandler()};
  TopHandler() = &handler;
}

void SCLPopFailureHandler(SCLFailureHandler& handler) { TopHandler() = handler.previous; }

SCLFailureHandler* SCLGetFailureHandler() { return TopHandler(); }

void SCLFail(platform::OSErr code, SCLErrorKind kind) {
  if (!TopHandler()) platform::ExitToShell();
  TopHandler()->code = code;
  TopHandler()->kind = kind;
  throw code;
}

void SCLFailOSErr(platform::OSStatus status) {
  if (status == platform::kNoErr) return;
  SCLFail(static_cast<platform::OSErr>(status), SCLErrorKind::kSystem);
}

void SCLAlertError(platform::OSErr code, SCLErrorKind kind) {
  const SCLString description = SCLTranslateString(DescribeError(code, kind));
  SCLAppServices::Get().SimpleAlert(SCLFormat("%s (%ld)", description, code));
}

void SCLAlertMemoryLow() {
  SCLAppServices::Get().SimpleAlert(
      SCLTranslateString("Memory gets low. Leave the application as soon as possible!"));
}
