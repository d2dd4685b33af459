// The functions that the framework imports from the XMP library.
#pragma once

#include <cstdint>

using XMPMetaRef = struct XMPMetaObject*;

// The last argument of every function. A failure sets the message, which stays the library's, and
// puts its identifier into `int32_result`.
struct WXMP_Result {
  const char* error_message = nullptr;
  void* pointer_result = nullptr;
  double float_result = 0;
  uint64_t int64_result = 0;
  uint32_t int32_result = 0;
};

extern "C" {

// The 32-bit result is 0 when the library refuses.
void WXMPMeta_Initialize_1(uint32_t options, uint32_t reserved, WXMP_Result* result);
void WXMPMeta_Terminate_1(WXMP_Result* result);

// The pointer result is a new, empty object with one reference.
void WXMPMeta_CTor_1(WXMP_Result* result);
void WXMPMeta_DecrementRefCount_1(XMPMetaRef meta, WXMP_Result* result);

// Replaces the object's properties by those of a serialised packet.
void WXMPMeta_ParseFromBuffer_1(XMPMetaRef meta, const char* buffer, uint32_t length,
                                uint32_t options, WXMP_Result* result);

// The 32-bit result is 0 when the property is absent. Otherwise the object is locked, and the
// value, in UTF-8, is valid until it is unlocked. `options` may be null.
void WXMPMeta_GetProperty_1(XMPMetaRef meta, const char* schema, const char* path,
                            const char** value, uint32_t* length, uint32_t* options,
                            WXMP_Result* result);
void WXMPMeta_UnlockObject_1(XMPMetaRef meta, uint32_t options, WXMP_Result* result);
}
