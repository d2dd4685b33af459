// The result codes of the toolbox.
#pragma once

#include <cstdint>

namespace platform {

using OSErr = int16_t;
using OSStatus = int32_t;

// General
inline constexpr OSErr kNoErr = 0;
inline constexpr OSErr kUnimplementedErr = -4;
inline constexpr OSErr kParamErr = -50;
inline constexpr OSErr kMemFullErr = -108;
inline constexpr OSErr kUserCanceledErr = -128;

// Files
inline constexpr OSErr kIOErr = -36;
inline constexpr OSErr kFileNotFoundErr = -43;

// Resources
inline constexpr OSErr kResNotFoundErr = -192;

// Text

// Apple events and processes

// Drawing

// Events and windows

// Scrap and drags

// Controls, menus and dialogs

}  // namespace platform
