#pragma once

#include "platform/system/Dates.h"

// A moment in universal time, as the file system keeps it.
class SCLUTCDateTime {
 public:
  SCLUTCDateTime() = default;
  explicit SCLUTCDateTime(const platform::UTCDateTime& value) : value_(value) {}

  const platform::UTCDateTime& GetValue() const { return value_; }

  friend bool operator==(const SCLUTCDateTime&, const SCLUTCDateTime&) = default;

 private:
  platform::UTCDateTime value_;
};
