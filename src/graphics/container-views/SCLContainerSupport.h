// What several container views have in common.
#pragma once

#include "platform/Types.h"

class SCLControlMsg;
class SCLFont;
class SCLView;

// Frames, titles and tabs look active unless the view is disabled: a window behind another keeps
// their look, as on other desktops.
bool SCLLooksActive(const SCLView& view);

// The dark side of a bevel on that background, unless another factor is given.
platform::RGBColor SCLShadeOf(const platform::RGBColor& color, double factor = 0.6);

// Answers the font menu's command, which only a view outside a window takes: a query gets `font`
// as its sender, and otherwise the sender is copied into it.
bool SCLHandleFontCommand(const SCLView& view, SCLFont& font, SCLControlMsg& message);
