/*
 * Keeps one shared record of the last failure: two numbers and, for a failure of the core, its
 * status object. Setting the numbers replaces the whole record, and taking the status empties only
 * that part.
 */
#include "entry/LastError.h"

#include "platform/system/Global.h"
#include "tessaryui/core/web_access.h"

using ostrel::q::QStatus;

namespace {

struct LastError {
  int32_t code = 0;
  int32_t component_error = 0;
  std::optional<QStatus> status;
};

LastError& Last() { return platform::Global<LastError>(); }

}  // namespace

void ClearLastError() { SetLastError(0, 0); }

void SetLastError(int32_t code, int32_t component_error) { Last() = {code, component_error}; }

void SetLastErrorFromStatus(const QStatus& status) {
  if (status.IsSuccess()) return ClearLastError();
  SetLastError(kErrorCoreStatus, status.GetStatusCode());
  // Must follow SetLastError, which assigns a fresh record and would wipe the status.
  Last().status = status;
}

int32_t GetLastErrorCode() { return Last().code; }

int32_t GetComponentSpecificError() { return Last().component_error; }

static TakenStatusRecorder*& Recorder() { return platform::Global<TakenStatusRecorder*>(); }

std::optional<QStatus> TakeLastErrorStatus() {
  std::optional<QStatus> taken = std::exchange(Last().status, std::nullopt);
  // Only the innermost recorder gets the copy.
  if (taken && Recorder()) Recorder()->taken_ = taken;
  return taken;
}

// Recorders form a stack through `outer_`, so they must be destroyed in the reverse order of their
// creation.
TakenStatusRecorder::TakenStatusRecorder() : outer_(Recorder()) { Recorder() = this; }

TakenStatusRecorder::~TakenStatusRecorder() { Recorder() = outer_; }

int32_t GoToURL(const char* url) {
  const int32_t error = WebAccessUtilsGoToURL(url);
  if (error == 0) return 0;
  SetLastError(kErrorOpeningURL, error);
  return kErrorOpeningURL;
}
