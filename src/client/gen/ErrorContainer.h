#pragma once

#include <cstdint>
#include <stdexcept>

#include "tessaryui/core/generic.h"

namespace ostrel::ktl::gen {

// Says that a text could not be converted.
class illegal_utf_sequence : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Owns or borrows a generic object of the core, and reads the error number that its last failure
// left in it. Like the strings and file specifications built on it, it binds its interface on first
// use: that throws CQEFError if a procedure is missing, and DSXException when not registered.
class ErrorContainer {
 public:
  // With own, it holds a copy of the object, or a blank one for null. Without, it borrows the
  // object.
  ErrorContainer(GenObject* handle, bool own);
  ErrorContainer(const ErrorContainer&) = delete;
  ErrorContainer& operator=(const ErrorContainer&) = delete;
  virtual ~ErrorContainer();

  GenObject* GetHandle() const { return handle_; }
  bool OwnsHandle() const { return owns_; }

  // 0 if nothing has failed since the number was cleared.
  int32_t GetErrNo() const;
  void ClearErrNo() const;
  // Makes failures throw CError as well.
  void SetCanThrow(bool can_throw);

 protected:
  // Starts out with no object, for a subclass to Hold one.
  ErrorContainer();

  // Takes the handle as it is; whatever was held before is not deleted.
  void Hold(GenObject* handle, bool owns) {
    handle_ = handle;
    owns_ = owns;
  }

 private:
  GenObject* handle_ = nullptr;
  bool owns_ = false;
};

}  // namespace ostrel::ktl::gen
