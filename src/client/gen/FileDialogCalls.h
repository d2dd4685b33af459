// The library's exported save-dialog calls, for callers inside the framework that hold their texts
// and files in wrappers. They are the C interface's own functions; only the handles are unwrapped.
#pragma once

#include <cstdint>

#include "client/gen/FileSpecPlus.h"
#include "client/gen/String.h"
#include "tessaryui/tessaryui.h"

namespace ostrel::ktl::gen {

// KTL_CUI_CreateSaveDialog_Internal, proposing `name`.
inline int32_t CreateSaveDialog(TessaryFileDialog** dialog, const String<char16_t>& name,
                                bool system_only) {
  return KTL_CUI_CreateSaveDialog_Internal(dialog, name.GetHandle(), system_only ? 1 : 0);
}

// KTL_CUI_GetSaveResult_Internal, writing into the wrappers' objects.
inline int32_t GetSaveResult(TessaryFileDialog* dialog, FileSpecPlus<char16_t>& folder,
                             String<char16_t>& name, String<char16_t>& comment,
                             uint8_t* replacing) {
  return KTL_CUI_GetSaveResult_Internal(dialog, folder.GetHandle(), name.GetHandle(),
                                        comment.GetHandle(), replacing);
}

}  // namespace ostrel::ktl::gen
