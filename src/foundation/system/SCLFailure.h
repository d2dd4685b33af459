// Failure handlers turn error codes into exceptions. They belong to the UI thread.
//
//   SCLFailureScope failure;
//   try {
//     SCLFailOSErr(file.OpenWithMode(mode));
//   } catch (platform::OSErr code) {
//     if (!failure.reported) SCLAlertError(code, failure.kind);
//   }
#pragma once

#include <cstdint>

#include "platform/Errors.h"

enum class SCLErrorKind : int32_t {
  kNone = 0,
  kOutOfMemory = -1,
  kSystem = -3,   // the code is the system's
  kLibrary = -4,  // the code is one of those below
};

inline constexpr platform::OSErr kSCLClassesMissingErr = -1;
inline constexpr platform::OSErr kSCLDeleteOfNullErr = -2;
inline constexpr platform::OSErr kSCLViewLockedTwiceErr = -3;

// Where SCLFail leaves what went wrong.
struct SCLFailureHandler {
  platform::OSErr code = platform::kNoErr;
  SCLErrorKind kind = SCLErrorKind::kNone;
  bool reported = false;  // set by whoever has told the user
  SCLFailureHandler* previous = nullptr;
};

// Pushing clears the record. SCLFailureScope does both.
void SCLPushFailureHandler(SCLFailureHandler& handler);
void SCLPopFailureHandler(SCLFailureHandler& handler);

// The handler pushed last; null when there is none.
SCLFailureHandler* SCLGetFailureHandler();

// A handler that is pushed for as long as it lives.
class SCLFailureScope : public SCLFailureHandler {
 public:
  SCLFailureScope() { SCLPushFailureHandler(*this); }
  ~SCLFailureScope() { SCLPopFailureHandler(*this); }
  SCLFailureScope(const SCLFailureScope&) = delete;
  SCLFailureScope& operator=(const SCLFailureScope&) = delete;
};

// Fills in the handler pushed last and throws the code as a platform::OSErr. Without a handler the
// process ends, through platform::ExitToShell.
[[noreturn]] void SCLFail(platform::OSErr code, SCLErrorKind kind);

// Fails with a system error, unless the status is kNoErr.
void SCLFailOSErr(platform::OSStatus status);

// These tell the user, in a simple alert.
void SCLAlertError(platform::OSErr code, SCLErrorKind kind);
void SCLAlertMemoryLow();
