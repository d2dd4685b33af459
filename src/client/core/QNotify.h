#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// What a notification callback is given. CoreObjectCast yields its progress or login request.
class QNotify : public QReferenceType<QCNotify> {
 public:
  using QReferenceType::QReferenceType;

  int32_t GetNotifyType() const;
  // The reference value that was pushed with the callback.
  void* GetData() const;
  // Keeps the notification from the callbacks further down the stack.
  void SetHandled() const;
};

}  // namespace ostrel::q
