#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// UTF-16 text that is passed by reference and may be absent. It owns its characters, or borrows
// them until it is first changed.
class CFString {
 public:
  struct NoCopy {};

  explicit CFString(std::u16string text) : owned_(std::move(text)) {}
  CFString(NoCopy, std::u16string_view text) : borrowed_(text) {}

  std::u16string_view Text() const { return borrowed_.empty() ? owned_ : borrowed_; }
  void SetText(std::u16string text) {
    owned_ = std::move(text);
    borrowed_ = {};
  }

 private:
  std::u16string owned_;
  std::u16string_view borrowed_;
};

using CFStringRef = std::shared_ptr<const CFString>;
using CFMutableStringRef = std::shared_ptr<CFString>;

}  // namespace platform
