// The standard alerts, and what they answer.
#include "app/windows/SCLAlertWindow.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLStaticText.h"

namespace {

// One alert, and the command that brings it up.
struct Sample {
  OSType command;
  SCLAlertType type;
  SCLAlertButtons buttons;
  const char16_t* message;
  const char16_t* explanation;
};

// The commands must differ, as HandleCommand takes the first match.
constexpr Sample kSamples[] = {
    {FourCC("Note"), SCLAlertType::kNote, SCLAlertButtons::kOK, u"The copy is finished.",
     u"All 12 pictures are now in the project."},
    {FourCC("Caut"), SCLAlertType::kCaution, SCLAlertButtons::kOKCancel,
     u"Replace the older picture?", u"You cannot undo this."},
    {FourCC("Stop"), SCLAlertType::kStop, SCLAlertButtons::kYesNoCancel,
     u"The disk is full. Keep what was copied?", u"7 of 12 pictures have been copied."},
};

// Tests two known numbers, and whatever is left counts as the other button. The sample with
// kYesNoCancel needs that, as it has three.
const char16_t* DescribeAnswer(int16_t button) {
  if (button == SCLAlertWindow::kDefaultButton) return u"You chose the default button.";
  if (button == SCLAlertWindow::kCancelButton) return u"You chose the cancel button.";
  return u"You chose the other button.";
}

class AlertsScene : public SCLMessageHandler {
  SCL_CLASS(AlertsScene, SCLMessageHandler);

 public:
  // Read uses the name "answer" to find the text that answer_ points to.
  static inline const SCLReferences<SCLStaticText> kReferences{GetClassInfo(), {"answer"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, answer_);
  }

  bool HandleCommand(SCLControlMsg& message) override {
    const auto sample = std::ranges::find(kSamples, message.GetWhat(), &Sample::command);
    // Not one of the samples: reported as not handled, and no alert shows.
    if (sample == std::end(kSamples)) return false;
    // With the flag set the command is only claimed: true comes back without an alert.
    if (message.GetFlag()) return true;
    // The text depends on what ShowAlert answers, so it changes after the user has chosen.
    answer_->SetText(DescribeAnswer(SCLAlertWindow::ShowAlert(
        sample->buttons, sample->type, sample->message, sample->explanation)));
    answer_->Redraw();
    return true;
  }

 private:
  SCLStaticText* answer_ = nullptr;
};
SCL_DEFINE_CLASS(AlertsScene);

}  // namespace
