// The exceptions of the binding layer.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "tessaryui/core/binder.h"

namespace QEF_T_NMT {

// Holds one reference on an error object of the binding library.
class CQEFError : public std::exception {
 public:
  CQEFError() = default;
  // Adopts the caller's reference.
  explicit CQEFError(QEFError* handle) : handle_(handle) {}
  explicit CQEFError(QEFCoreError id);
  CQEFError(const char* message, const char* component, int32_t id = 0, const void* info = nullptr,
            size_t info_size = 0);
  CQEFError(const CQEFError& other);
  CQEFError& operator=(CQEFError other);
  ~CQEFError() override;

  const char* what() const noexcept override;
  // Empty and 0 without an error object.
  std::string GetComponent() const;
  int32_t GetID() const;
  QEFError* GetHandle() const { return handle_; }

 private:
  QEFError* handle_ = nullptr;
  // Stands in for the error object's message when the library could not make one.
  std::string fallback_message_ = "Invalid CQEFError";
};

// Takes over an error that a procedure of the library answered, and throws it: as std::bad_alloc if
// it says that memory ran out, else as CQEFError.
[[noreturn]] void ThrowForQEFError(QEFError* handle);

}  // namespace QEF_T_NMT

// Says that an interface which must be present could not be bound.
class DSXException : public std::exception {
 public:
  // The text is not copied.
  explicit DSXException(const char* message) : message_(message) {}

  const char* what() const noexcept override { return message_; }

 private:
  const char* message_;
};
