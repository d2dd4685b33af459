// What a window does for the Drag Manager and the Help Manager.
#pragma once

#include <optional>

#include "platform/windows/Drags.h"
#include "platform/windows/HelpTags.h"

class SCLWindow;

// Tells the view, window, handler or application under a drag as it enters, stays and leaves. The
// window may be null.
void DragTrackingHandler(platform::DragTrackingMessage message, SCLWindow* window,
                         platform::DragRef drag);
platform::OSErr DragReceiveHandler(platform::DragRef drag);

std::optional<platform::HMHelpContent> HelpContentCallback(SCLWindow* window,
                                                           platform::Point global);
void ForgetHelpContent(const platform::HMHelpContent& content);
