#pragma once

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A set of numbered options for a core operation.
class QFlags : public QValueType<QCFlags> {
 public:
  using QValueType::QValueType;

  static QFlags New();
  static QFlags New1(int32_t flag);
  static QFlags New2(int32_t first, int32_t second);
  static QFlags New3(int32_t first, int32_t second, int32_t third);
  void Assign(const QFlags& other);
  bool AddFlag(int32_t flag);
  // AddFlag for chains of calls.
  QFlags& With(int32_t flag);
};

}  // namespace ostrel::q
