// Gives a variable another value for a scope, in every layer.
#pragma once

#include <utility>

namespace platform {

// Sets the variable on entry and gives it back the value that it had on exit, also when an
// exception passes. The variable must outlive the scope.
//
//   const platform::ScopedValue busy(is_busy_, true);
template <typename Value>
class ScopedValue {
 public:
  ScopedValue(Value& variable, Value value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

 private:
  Value& variable_;
  Value saved_;
};

}  // namespace platform
