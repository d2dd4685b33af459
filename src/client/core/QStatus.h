#pragma once

#include "client/core/QClientBase.h"
#include "tessaryui/core/status_codes.h"

namespace ostrel::q {

// The outcome of a core call. It may be thrown and caught by value.
class QStatus : public QValueType<QCStatus> {
 public:
  using QValueType::QValueType;

  // A status of success.
  static QStatus New();
  void Assign(const QStatus& other);
  bool IsSuccess() const;
  bool IsError() const;
  bool IsMultiStatus() const;
  int32_t GetSeverity() const;
  int32_t GetStatusCode() const;
  // The failure in the terms of the component that raised it.
  int32_t GetGeneratorCode() const;
  QString GetStatusGenerator() const;
  QString GetStatusText() const;
  bool CheckStatusByGenerator(const QString& generator, int32_t generator_code) const;
  // Fills the container with the statuses of the single items.
  bool GetMultiStatus(QContainer& statuses) const;
  // The object that the status concerns, if any.
  QConcrete GetAttachedObject() const;
  // The item status that concerns the object.
  QStatus GetStatusForObject(const QClientBase& object) const;
};

}  // namespace ostrel::q
