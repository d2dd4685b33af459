// Small questions to the system: time, keys, clicks, names and dates. Those about other programs
// are in SCLProcessUtilities.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLEventMessage;

void SCLSysBeep();

// In sixtieths of a second.
uint32_t SCLTickCount();
uint32_t SCLGetDoubleClickTime();

// The key codes of the modifier keys.
inline constexpr int32_t kCommandKeyCode = 55;
inline constexpr int32_t kShiftKeyCode = 56;
inline constexpr int32_t kCapsLockKeyCode = 57;
inline constexpr int32_t kOptionKeyCode = 58;
inline constexpr int32_t kControlKeyCode = 59;

// False for any other key.
bool SCLIsModifierKeyDown(int32_t key_code);
inline bool SCLIsCommandKeyDown() { return SCLIsModifierKeyDown(kCommandKeyCode); }
inline bool SCLIsShiftKeyDown() { return SCLIsModifierKeyDown(kShiftKeyCode); }
inline bool SCLIsOptionKeyDown() { return SCLIsModifierKeyDown(kOptionKeyCode); }
inline bool SCLIsControlKeyDown() { return SCLIsModifierKeyDown(kControlKeyCode); }
// Control is held, and Command, Option and Shift are not.
bool SCLIsControlClick();

char SCLGetKeyCharCode(const SCLEventMessage& message);

// Counts a click, and answers its place in a run of clicks that follow each other quickly, within a
// pixel of the first. A time of 0 is now. Null only asks for the count.
int32_t SCLGetClickCount(const SCLPoint* point = nullptr, uint32_t ticks = 0);
// Ends the run, as a right click does: the next click counts as the first. A context menu ends it
// of itself.
void SCLEndClickRun();

// The user's full name, and the computer's. Empty when unknown.
SCLWString SCLGetUserName();
SCLWString SCLGetMachineName();

// Today, as the user's locale writes it.
SCLString SCLGetShortDateString();
SCLString SCLGetLongDateString();

// Asks for the user's attention while the application is in the background, and answers whether it
// did. There is one notification at a time.
bool SCLPostBackgroundNotification(const SCLWString& text);
bool SCLRemoveBackgroundNotification();
