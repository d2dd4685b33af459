// The framework's last failure: a code that says whose it was, and that component's own error.
#pragma once

#include <cstdint>
#include <optional>

#include "client/core/QStatus.h"

inline constexpr int32_t kErrorNone = 0;
inline constexpr int32_t kErrorCancelled = 1;
inline constexpr int32_t kErrorSystemDialog = 16000;
inline constexpr int32_t kErrorCoreStatus = 16001;
inline constexpr int32_t kErrorOpeningURL = 16007;

void ClearLastError();
void SetLastError(int32_t code, int32_t component_error);
// Keeps a copy of a failure. A success clears the last error.
void SetLastErrorFromStatus(const ostrel::q::QStatus& status);

int32_t GetLastErrorCode();
int32_t GetComponentSpecificError();
inline bool IsLastErrorClear() { return GetLastErrorCode() == 0; }
// Hands over the status that was kept, once. The two numbers stay.
std::optional<ostrel::q::QStatus> TakeLastErrorStatus();

// While one exists, the last status that TakeLastErrorStatus hands over is also kept here, so
// that a failure that was shown, and taken on the way, can still be reported.
class TakenStatusRecorder {
 public:
  TakenStatusRecorder();
  TakenStatusRecorder(const TakenStatusRecorder&) = delete;
  TakenStatusRecorder& operator=(const TakenStatusRecorder&) = delete;
  ~TakenStatusRecorder();

  const std::optional<ostrel::q::QStatus>& GetTaken() const { return taken_; }

 private:
  friend std::optional<ostrel::q::QStatus> TakeLastErrorStatus();
  TakenStatusRecorder* const outer_;
  std::optional<ostrel::q::QStatus> taken_;
};

// Answers 0, or kErrorOpeningURL, which is then the last error too.
int32_t GoToURL(const char* url);
