#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/core/Object.h"

namespace standins {

// The outcome of an operation. A new one is a success.
struct Status : Object {
  using Handle = QCStatus*;

  Object* Clone() const override { return new Status(*this); }

  bool IsSuccess() const { return code == kQStatusCodeSuccess; }
  bool IsMultiStatus() const { return code == kQErrorCodeMultiStatus || !items.empty(); }
  bool CheckStatusByGenerator(QCString* other_generator, int32_t other_code) const;
  bool GetMultiStatus(QCContainer* statuses) const;
  QCBase* GetAttachedObject() const { return HandleAs<QCBase*>(subject); }
  QCStatus* GetStatusForObject(QCBase* handle) const;

  void Assign(QCStatus* other);
  void Raise(int32_t new_severity, QCString* new_generator, int32_t new_code,
             int32_t new_generator_code, QCString* new_text, QCString* more_text);
  void AttachObject(QCBase* handle) { subject = As<Object>(handle); }
  QCStatus* AddSubStatus(QCStatus* handle);

  int32_t severity = kQSeverityNote;
  int32_t code = kQStatusCodeSuccess;
  std::u16string generator;
  int32_t generator_code = 0;
  std::u16string text;
  Ref<Object> subject;
  std::vector<Ref<Status>> items;
};

inline QCStatus* NewSuccess() { return HandleOf(new Status); }

// The operations answer their codes as numbers: kQStatusCodeSuccess, or why they failed.
QCStatus* FailureOf(int32_t code);
inline QCStatus* StatusOf(int32_t code) { return code ? FailureOf(code) : NewSuccess(); }

// What a batch answers: the first failure, once every member has been tried.
struct BatchOutcome {
  int32_t code = kQStatusCodeSuccess;

  void Add(int32_t each) {
    if (code == kQStatusCodeSuccess) code = each;
  }
  QCStatus* Status() const { return StatusOf(code); }
};

}  // namespace standins
