#pragma once

#include "client/core/QClientBase.h"
#include "tessaryui/core/status_codes.h"

namespace ostrel::q {

// Makes and changes statuses, which is otherwise the core's privilege.
class QInternal {
 public:
  static QStatus StatusNew(int32_t severity, const QString& generator, int32_t code,
                           int32_t generator_code, const QString& text, const QString& more_text);
  // Fills the status with a failure.
  static void RaiseStatus(QStatus& status, int32_t severity, const QString& generator, int32_t code,
                          int32_t generator_code, const QString& text, const QString& more_text);
  // Says which object the status concerns.
  static void StatusAttachObject(QStatus& status, const QClientBase& object);
  // Makes the status a multi-status that also carries the other, and answers it.
  static QStatus StatusAddSubStatus(QStatus& status, const QStatus& sub_status);
};

}  // namespace ostrel::q
