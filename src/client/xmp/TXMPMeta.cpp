#include "client/xmp/TXMPMeta.h"

#include <algorithm>

namespace {

template <typename Function, typename... Args>
WXMP_Result Call(Function function, Args... args) {
  WXMP_Result result;
  function(args..., &result);
  if (result.error_message) {
    throw XMP_Error{static_cast<int32_t>(result.int32_result), result.error_message};
  }
  return result;
}

}  // namespace

template <typename String>
bool TXMPMeta<String>::Initialize(uint32_t options, uint32_t reserved) {
  return Call(WXMPMeta_Initialize_1, options, reserved).int32_result != 0;
}

template <typename String>
void TXMPMeta<String>::Terminate() {
  Call(WXMPMeta_Terminate_1);
}

// Delegates, so that the destructor runs when parsing throws.
template <typename String>
TXMPMeta<String>::TXMPMeta(const char* buffer, size_t length) : TXMPMeta(Call(WXMPMeta_CTor_1)) {
  ParseFromBuffer(buffer, length);
}

template <typename String>
TXMPMeta<String>::~TXMPMeta() {
  Call(WXMPMeta_DecrementRefCount_1, ref_);
}

template <typename String>
void TXMPMeta<String>::ParseFromBuffer(const char* buffer, size_t length, uint32_t options) {
  const auto passed_length = static_cast<uint32_t>(std::min<size_t>(length, UINT32_MAX));
  Call(WXMPMeta_ParseFromBuffer_1, ref_, buffer, passed_length, options);
}

template <typename String>
bool TXMPMeta<String>::GetProperty(const char* schema, const char* path, String* value,
                                   uint32_t* options) const {
  const char* characters = nullptr;
  uint32_t length = 0;
  if (!Call(WXMPMeta_GetProperty_1, ref_, schema, path, &characters, &length, options)
           .int32_result) {
    return false;
  }
  if (value) value->assign(characters, length);
  Call(WXMPMeta_UnlockObject_1, ref_, 0u);
  return true;
}

template class TXMPMeta<std::string>;
