#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// The state of a long operation, as a progress notification reports it.
class QProgress : public QReferenceType<QCProgress> {
 public:
  static constexpr const char* kCoreType = "QCProgress";

  using QReferenceType::QReferenceType;

  QString GetProgressTitle() const;
  QString GetProgressMessage() const;
  int16_t GetPercentDone() const;
  uint32_t GetProgressUpTime() const;
  uint32_t GetProgressStallTime() const;
  // True for the notification that starts the operation.
  bool GetStartupMessage() const;
  // True for the notification that ends it.
  bool GetShutdownMessage() const;
  // True while it cannot be cancelled.
  bool GetDisableCancelMessage() const;
  void Stop() const;
};

}  // namespace ostrel::q
