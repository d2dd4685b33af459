// The stored description of a window's frame and rank, and what the toolbox makes of it.
#pragma once

#include <cstdint>

// Shown windows lie in three runs: modal ones in front, then floating ones, then documents.
enum class SCLWindowLayer : int16_t { kDocument = 0, kFloating = 1, kModal = 2 };

// A kind word is a family, with the boxes that the window has.
//
//   kWindowKindStandard | kWindowKindCloseBox | kWindowKindResizable
using SCLWindowKind = uint32_t;

inline constexpr SCLWindowKind kWindowKindFamilyMask = 0x30000000;
inline constexpr SCLWindowKind kWindowKindStandard = 0;
inline constexpr SCLWindowKind kWindowKindDialog = 0x10000000;
// Frameless. One that is made in code lies with the utility windows.
inline constexpr SCLWindowKind kWindowKindSimple = 0x20000000;

// The dialog family's members. Two have a second spelling.
inline constexpr SCLWindowKind kWindowKindDialogMask = kWindowKindFamilyMask | 0x07000000;
inline constexpr SCLWindowKind kWindowKindMovableDialog = kWindowKindDialog | 0x01000000;
inline constexpr SCLWindowKind kWindowKindFramelessDialog = kWindowKindDialog | 0x02000000;
inline constexpr SCLWindowKind kWindowKindAlertDialog = kWindowKindDialog | 0x03000000;
inline constexpr SCLWindowKind kWindowKindMovableAlertDialog = kWindowKindDialog | 0x04000000;

inline constexpr SCLWindowKind kWindowKindCloseBox = 0x00400000;
inline constexpr SCLWindowKind kWindowKindResizable = 0x00200000;
inline constexpr SCLWindowKind kWindowKindZoomBox = 0x00100000;

// As the low half of the word, this gives a floating frame.
inline constexpr SCLWindowKind kWindowKindFloating = 0x7C;
// As the whole word, this gives an alert's frame.
inline constexpr SCLWindowKind kWindowKindAlert = 0x41;
