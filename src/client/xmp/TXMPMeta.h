#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tessaryui/core/xmp.h"
#include "tessaryui/core/xmp_schemas.h"

// Thrown for every failure of the XMP library, whose identifier and text it carries.
struct XMP_Error {
  int32_t id = 0;
  const char* message = nullptr;
};

// The properties of one metadata packet. It exists for std::string, which holds UTF-8.
template <typename String>
class TXMPMeta {
 public:
  // Answers whether the library is ready.
  static bool Initialize(uint32_t options = 0, uint32_t reserved = 0);
  static void Terminate();

  explicit TXMPMeta(const char* buffer = nullptr, size_t length = 0);
  ~TXMPMeta();
  TXMPMeta(const TXMPMeta&) = delete;
  TXMPMeta& operator=(const TXMPMeta&) = delete;

  void ParseFromBuffer(const char* buffer, size_t length, uint32_t options = 0);

  // `path` is a name, or names an array's item as "creator/*[1]" or "title/*[@xml:lang='de']" do.
  // An absent property answers false and leaves `value`, which may be null, as it is.
  bool GetProperty(const char* schema, const char* path, String* value,
                   uint32_t* options = nullptr) const;

 private:
  explicit TXMPMeta(const WXMP_Result& made) : ref_(static_cast<XMPMetaRef>(made.pointer_result)) {}

  XMPMetaRef ref_ = nullptr;
};

extern template class TXMPMeta<std::string>;
