#pragma once

#include <cstddef>

namespace QEF_T_NMT {

// The root of all client objects. Those made with new live in the binding library's memory.
class CQEFClientBase {
 public:
  // Throws std::bad_alloc if the library has no memory, or has never been bound.
  static void* operator new(size_t size);
  static void operator delete(void* block);
};

// The root of the client objects that are deleted through a base.
class CQEFVirtualClientBase : public CQEFClientBase {
 public:
  virtual ~CQEFVirtualClientBase() = default;
};

}  // namespace QEF_T_NMT
