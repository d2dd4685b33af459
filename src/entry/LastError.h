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

// Answers 0, or kErrorOpeningURL, which is then the last error too.
int32_t GoToURL(const char* url);
