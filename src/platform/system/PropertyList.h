#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace platform::internal {

// A dictionary that is stored as an XML property list. Values other than strings are kept, but
// cannot be read.
class PropertyList {
 public:
  PropertyList();

  // Anything but a dictionary gives kPropertyListErr. A failure leaves the list unchanged.
  OSErr Read(const std::string& path);
  OSErr Write(const std::string& path) const;

  std::optional<std::u16string> GetString(std::string_view key) const;
  void SetString(std::string_view key, std::u16string_view value);

 private:
  using Node = std::unique_ptr<void, void (*)(void*)>;

  Node root_;
};

}  // namespace platform::internal
