// Alerts: the standard ones, which lay themselves out around their texts, and those that a resource
// describes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/widgets/Dialogs.h"

namespace platform {

enum AlertType : int16_t {
  kAlertStopAlert = 0,
  kAlertNoteAlert = 1,
  kAlertCautionAlert = 2,
  kAlertPlainAlert = 3,  // No icon. Any other number counts as this.
};

// The buttons are these items of the alert's dialog. The texts follow them.
inline constexpr DialogItemIndex kAlertStdAlertOKButton = 1;
inline constexpr DialogItemIndex kAlertStdAlertCancelButton = 2;
inline constexpr DialogItemIndex kAlertStdAlertOtherButton = 3;
inline constexpr DialogItemIndex kAlertStdAlertMessage = 4;
inline constexpr DialogItemIndex kAlertStdAlertExplanation = 5;

// As a button's text, stands for the usual one: "OK", "Cancel" or "Don’t Save".
inline constexpr char16_t kAlertDefaultText[] = u"";

struct StandardAlertParams {
  bool movable = true;
  // The window's title; empty for the one of the alert's type, such as "Warning".
  std::u16string title;
  std::u16string default_text = kAlertDefaultText;
  // Without a text there is no such button.
  std::optional<std::u16string> cancel_text = std::nullopt;
  std::optional<std::u16string> other_text = std::nullopt;
  // The buttons that Return and Escape press; 0 for none. Where the one for Escape is missing and
  // the alert has only one, Escape presses that.
  DialogItemIndex default_button = kAlertStdAlertOKButton;
  DialogItemIndex cancel_button = kAlertStdAlertCancelButton;
};

inline StandardAlertParams GetStandardAlertDefaultParams() { return {}; }

// Answers a hidden dialog, or null when there is no display. The explanation may be empty.
DialogRef CreateStandardAlert(AlertType type, std::u16string_view message,
                              std::u16string_view explanation,
                              const StandardAlertParams& params = {});

// Runs the alert, disposes of it and answers the button that was hit. When nobody can answer (null,
// or a lost display) that is kAlertStdAlertCancelButton, whether the alert has one or not.
DialogItemIndex RunStandardAlert(DialogRef alert, const ModalFilter& filter = {});

// Runs the alert that an 'ALRT' resource describes, with item 1 as its default item. Answers the
// item that was hit, or kNoDialogItem when the alert cannot be shown.
DialogItemIndex Alert(int16_t id, const ModalFilter& filter = {});

}  // namespace platform
