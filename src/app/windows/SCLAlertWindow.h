#pragma once

#include <cstdint>

#include "foundation/object/SCLObject.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLASMessage;

enum class SCLAlertType : int16_t {
  kDefault = -1,  // A note.
  kStop = 0,
  kNote = 1,
  kCaution = 2,
  kPlain = 3,
};

enum class SCLAlertButtons : int16_t { kOK = 0, kOKCancel = 1, kYesNo = 2, kYesNoCancel = 3 };

// The button that Return presses in an alert of 8-bit texts.
enum class SCLAlertChoice : int16_t { kOK = 0, kCancel = 1, kOther = 2 };

// The Apple event, of the class library's own suite, that asks for an alert.
inline constexpr OSType kScriptShowAlert = FourCC("salr");

// The system's standard alerts: a message, an explanation, an icon and up to three buttons, run
// modally. Command-D presses the third button. An alert that cannot be shown answers as Cancel.
//
//   if (SCLAlertWindow::ShowAlert(SCLAlertButtons::kYesNo, SCLAlertType::kCaution, question) ==
//       SCLAlertWindow::kDefaultButton) { ... }
class SCLAlertWindow : public SCLObject {
  SCL_CLASS(SCLAlertWindow, SCLObject);

 public:
  // What Run and the alerts of wide texts answer. Yes is the default button; No is the cancel
  // button of two, and the other button of three.
  static constexpr int16_t kNoButton = 0;
  static constexpr int16_t kDefaultButton = 1;
  static constexpr int16_t kCancelButton = 2;
  static constexpr int16_t kOtherButton = 3;

  // What the alerts of 8-bit texts answer.
  static constexpr int16_t kResultCancel = 0;
  static constexpr int16_t kResultOK = 1;
  static constexpr int16_t kResultOther = 2;

  // Their icons. Any other number gives a plain alert.
  static constexpr int16_t kNoteIcon = 1502;
  static constexpr int16_t kStopIcon = 1503;
  static constexpr int16_t kCautionIcon = 1504;

  // As a button's text, this stands for the system's own.
  static constexpr char16_t kStandardText[] = u"default";
  // SimpleAlert's 'ALRT' among the class library's resources: ^0 is its button, ^1 its message.
  static constexpr int16_t kSimpleAlertID = 10000;

  static int16_t ShowAlert(SCLAlertButtons buttons, SCLAlertType type, const SCLWString& message,
                           const SCLWString& explanation = {});
  static int16_t StopAlert(const SCLWString& message, const SCLWString& explanation);
  static int16_t NoteAlert(const SCLWString& message, const SCLWString& explanation);
  static int16_t CautionAlert(const SCLWString& message, const SCLWString& explanation);

  static int16_t NoteMessage(const SCLString& message);
  static int16_t StopMessage(const SCLString& message);
  static int16_t CautionMessage(const SCLString& message);

  // Shows the message and then the format, with each "%s" replaced by the next argument. Every
  // text is localised, and the arguments end at the first that is empty.
  static void ErrorAlert(const SCLString& message, const SCLString& format,
                         const SCLString& first = {}, const SCLString& second = {},
                         const SCLString& third = {}, const SCLString& fourth = {});
  static void OSErrorAlert(const SCLString& message, int16_t error);
  // The last resort: it needs no more than the class library's resources.
  static void SimpleAlert(const char* message);

  // Answers kScriptShowAlert, with the result in the reply.
  static bool HandleAlertEvent(SCLASMessage& message);

  SCLAlertWindow() = default;
  SCLAlertWindow(SCLAlertType type, const SCLWString& message, const SCLWString& explanation = {});

  // With an empty text the default button has the system's, and the other two are left out.
  void SetButtonTexts(const SCLWString& default_text, const SCLWString& cancel_text,
                      const SCLWString& other_text);
  // The buttons that Return and Escape press.
  void SetDefaultAndCancelButtons(int16_t default_button, int16_t cancel_button);
  // Also asks for the user's attention while the application is in the background.
  int16_t Run();

  // These use nothing that was set before. A null text leaves its button out.
  int16_t Alert(const SCLString& message, const SCLString& ok, const SCLString* cancel,
                const SCLString* other, int16_t icon, SCLAlertChoice default_choice);
  int16_t Alert(const char* message, const char* ok, const char* cancel, const char* other,
                int16_t icon, SCLAlertChoice default_choice);
  int16_t Alert(const SCLString& message, const SCLString& ok, int16_t icon);
  int16_t Alert(const SCLString& message, const SCLString& ok, const SCLString& cancel,
                int16_t icon, SCLAlertChoice default_choice);
  int16_t Alert(const SCLString& message, const SCLString& ok, const SCLString& cancel,
                const SCLString& other, int16_t icon, SCLAlertChoice default_choice);

 private:
  SCLAlertType type_ = SCLAlertType::kStop;
  SCLWString message_;
  SCLWString explanation_;
  SCLWString default_text_;
  SCLWString cancel_text_;
  SCLWString other_text_;
  int16_t default_button_ = kDefaultButton;
  int16_t cancel_button_ = kNoButton;
};
