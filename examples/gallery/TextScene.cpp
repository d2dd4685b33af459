// Fields of every kind: one that takes only numbers and drives a count, a password, a combo box and
// a view of styled text.
#include "controls/cells/SCLFinderCountText.h"
#include "controls/cells/SCLTextField.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "platform/windows/Events.h"

namespace {

constexpr OSType kCommandNumberChanged = FourCC("CONT");
constexpr platform::RGBColor kHeadingColor = platform::MakeColor(0x1F5FBF);

class TextScene : public SCLMessageHandler {
  SCL_CLASS(TextScene, SCLMessageHandler);

 public:
  static inline const SCLReferences<SCLTextField, SCLTextField, SCLTextView, SCLFinderCountText>
      kReferences{GetClassInfo(), {"number", "password", "notes", "count"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, number_, password_, notes_, count_);
  }

  void AfterReadAll() override {
    password_->SetPasswordEcho(true);
    const SCLWString heading = u"Notes\r";
    notes_->SetText(heading + u"Styles, accents (déjà vu) and other scripts (Ελληνικά) mix here.");
    // A copy, so that making it bold leaves the font of the notes themselves alone.
    SCLFont bold = *notes_->GetFont();
    bold.SetFace(platform::kFaceBold);
    // The range covers the heading and its return: "Notes" and the return make 6, so the styling
    // ends where the second paragraph begins.
    notes_->SetTypeAttributes(&bold, &kHeadingColor, 0, heading.GetLength());
  }

  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandNumberChanged) return false;
    // Empty is let through too, or the user could not clear the field to type another number.
    if (number_->IsEmpty() || number_->IsIntegerText()) {
      accepted_ = number_->GetTitle();
      count_->SetCount(number_->GetNarrowText().ToLong(), /*redraw=*/true);
    } else {
      platform::SysBeep();
      // Puts back the last accepted text with the caret at its end: after "12", typing "12a" beeps
      // and leaves "12".
      number_->SetTitle(accepted_);
      number_->SetSelection({platform::kTXNEndOffset, platform::kTXNEndOffset});
    }
    return true;
  }

 private:
  SCLTextField* number_ = nullptr;
  SCLTextField* password_ = nullptr;
  SCLTextView* notes_ = nullptr;
  SCLFinderCountText* count_ = nullptr;
  // Empty until a first entry is accepted, so an entry refused before that leaves the field empty.
  SCLWString accepted_;
};

SCL_DEFINE_CLASS(TextScene);

}  // namespace
