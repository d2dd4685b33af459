// The control for editable text. Each call ignores a control of another kind.
//
// The bounds hold the text; the frame and the focus ring take kEditTextOutset pixels around them.
// With the focus it takes the text-input events that no handler on its target has taken, and the
// commands cut, copy, paste, clear and select all. It leaves Tab, Enter and Escape to its window,
// and on a single line also Return and the vertical arrows. Gaining the focus selects all of a
// single line, unless a part is selected already.
//
// Its action (SetControlAction) is called after each change that the user makes to the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/TextEngine.h"
#include "platform/widgets/Controls.h"

namespace platform {

// For NewControl, which takes the title as the text. Both are on a single line.
inline constexpr int16_t kControlEditTextProc = 272;
inline constexpr int16_t kControlEditTextPasswordProc = 274;

inline constexpr int kEditTextOutset = 4;

// Makes a visible control on a single line.
ControlRef CreateEditUnicodeTextControl(WindowRef window, const Rect& bounds,
                                        std::u16string_view text = {}, bool is_password = false,
                                        const std::optional<FontSpec>& font = std::nullopt);

bool IsEditTextControl(ControlRef control);

// Setting the text puts the caret after it.
std::u16string GetEditText(ControlRef control);
void SetEditText(ControlRef control, std::u16string_view text);

TXNRange GetEditTextSelection(ControlRef control);
void SetEditTextSelection(ControlRef control, TXNRange range);

bool IsEditTextComposing(ControlRef control);

void SetEditTextSingleLine(ControlRef control, bool single_line);

}  // namespace platform
