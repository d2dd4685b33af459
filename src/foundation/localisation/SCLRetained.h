#pragma once

#include <cstdint>
#include <memory>

// The base of objects that count their owners and delete themselves when the last one lets go.
// Each owner holds a Ref; resetting or destroying it is what releases the object.
template <class Object>
class SCLRetained {
 public:
  struct Releaser {
    void operator()(Object* object) const { static_cast<SCLRetained*>(object)->Release(); }
  };
  using Ref = std::unique_ptr<Object, Releaser>;

  [[nodiscard]] Ref AddRef() {
    ++references_;
    return Ref(static_cast<Object*>(this));
  }
  int32_t GetRefCount() const { return references_; }

 protected:
  SCLRetained() = default;
  SCLRetained(const SCLRetained&) = delete;
  SCLRetained& operator=(const SCLRetained&) = delete;
  ~SCLRetained() = default;

 private:
  void Release() {
    if (--references_ == 0) delete static_cast<Object*>(this);
  }

  int32_t references_ = 0;
};
