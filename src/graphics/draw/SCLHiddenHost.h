// The hidden host window: one window that is never shown, in which controls live while no real
// window has them. It is made on first use, has a root control, and lasts as long as the process.
#pragma once

#include "platform/Types.h"

platform::WindowRef SCLGetHiddenHostWindow();
platform::GrafPtr SCLGetHiddenHostPort();
