// What the framework's dialogs share: the modal run, fitting, the key focus and the cursor.
#pragma once

#include <cstdint>
#include <span>

#include "platform/Types.h"

class SCLStaticText;
class SCLView;
class SCLWindow;

namespace CUIQUtilities {

// Runs the window modally to the whole application, whichever window is its owner, and answers its
// modal result: 0 for a null window. The focus view may be null.
int32_t RunWindowAppModal(platform::WindowRef owner, SCLWindow* window, SCLView* focus);

// Changes the window's height by what the text needs more, or less, than it has at its width, so
// that the text is as tall as its lines. The text must grow with the window.
void FitWindowToText(SCLWindow& window, SCLStaticText& text);

// The same for a text that need not grow with the window: the text takes the change in height, and
// `keep`, which may be null, keeps its height. The text is no longer cut short. Both keep their
// resize modes.
void FitWindowToText(SCLWindow& window, SCLStaticText& text, SCLView* keep);

// Fits the window to the text as above, but only when the text needs more than its height.
void GrowWindowForText(SCLWindow& window, SCLStaticText& text, SCLView* keep);

// Makes the window taller for texts side by side of which one needs more than its height: each
// text, and each view that holds it, grows by what the neediest lacks, so that they stay alike. The
// window's views above them stay where they are; the others follow their resize modes.
void GrowWindowForTexts(SCLWindow& window, std::span<SCLStaticText* const> texts);

// Hides the view and closes up the window over it and the space between it and the view above:
// what follows moves up by as much. `above` keeps its size.
void TakeViewOutOfWindow(SCLWindow& window, SCLView& view, SCLView& above);

// Null for null.
platform::WindowRef GetWindowRef(const SCLWindow* window);

// What Tab does: moves the key focus on from the view, backwards while Shift is held. False when
// there is nowhere to go.
bool MoveKeyFocus(SCLView& view);

// For a cursor that outlasts the function that shows it. Otherwise prefer a CursorScope.
void PushWatchCursor();
void PushArrowCursor();
void PopCursor();

}  // namespace CUIQUtilities
