// The toolbars at the top of the screen, which act on the front sheet that this scene opens.
#include <array>
#include <memory>
#include <string>

#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLPopup.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "gallery/GalleryApplication.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextDrawing.h"

namespace {

constexpr OSType kCommandBold = FourCC("TBld");
constexpr OSType kCommandItalic = FourCC("TItl");
constexpr OSType kCommandUnderline = FourCC("TUnd");
constexpr OSType kCommandTextSize = FourCC("TSiz");
constexpr OSType kCommandOpenSheet = FourCC("Shet");
// The size popup's items, from the first.
constexpr std::array<float, 6> kSizes = {10, 12, 14, 18, 24, 36};
// One of the sizes in kSizes, the third.
constexpr float kStartSize = 14;
constexpr const char* kNewText = "A new sheet. Style me from the Format toolbar.";
constexpr const char* kSampleText =
    "Dear reader, this sample was opened from the Standard toolbar.";

// A line of text in one face and size, and a note of when it was last saved.
class SheetView : public SCLView {
  SCL_CLASS(SheetView, SCLView);

 public:
  // Does not count as a change, so a sheet that has just been opened says "Not changed."
  void SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
  }
  // Flips only the bits given, so faces combine and come off one at a time: bold, italic, then
  // bold again leaves italic.
  void ToggleFace(int16_t face) {
    face_ ^= face;
    changed_ = true;
    Redraw();
  }
  void SetTextSize(float size) {
    size_ = size;
    changed_ = true;
    Redraw();
  }
  // The count goes up on each save, even when nothing has changed since the last.
  void Save() {
    changed_ = false;
    ++saves_;
    Redraw();
  }

  void Draw(const SCLRect& area) override {
    SCLView::Draw(area);
    SCLDraw& draw = GetDraw();
    const SCLSize size = GetSize();
    draw.SetForeColor(platform::kWhite);
    // The bottom 24 are left for the status line. In a view 180 high, white ends at 156, the text
    // at 12 + 132 = 144, and the status runs from 160 to 176.
    draw.PaintRect({0, 0, size.width, size.height - 24});
    draw.SetForeColor(platform::kBlack);
    draw.SetTextFace(face_);
    draw.SetTextSize(size_);
    draw.TextBox(text_, {12, 12, size.width - 24, size.height - 48},
                 platform::Justification::kFlushLeft);
    // Back to plain 12 point, or the status would take on the style of the sheet's text.
    draw.SetTextFace(platform::kFacePlain);
    draw.SetTextSize(12);
    std::string status = changed_ ? "Changed since it was saved." : "Not changed.";
    if (saves_ > 0)
      status += " Saved " + std::to_string(saves_) + (saves_ == 1 ? " time." : " times.");
    draw.TextBox(status, {12, size.height - 20, size.width - 24, 16},
                 platform::Justification::kFlushLeft);
  }

 private:
  std::string text_;
  int16_t face_ = platform::kFacePlain;
  float size_ = kStartSize;
  bool changed_ = false;
  int saves_ = 0;
};
SCL_DEFINE_CLASS(SheetView);

// One sheet in a document window of its own. It takes the toolbars' commands while it is in front.
class Sheet : public SCLDocument {
 public:
  // The pointer is not kept here: once created, the sheet is on its own, and each call makes
  // another one.
  static void OpenNew(const char* text) { (new Sheet(text))->Create({}); }

  void CreateContent() override {
    // Shared by all sheets, so each opens 24 further right and down than the one before. The
    // seventh has 6 % 6 = 0 and is back at the first place.
    static int opened = 0;
    const float offset = static_cast<float>(opened++ % 6) * 24;
    auto window = std::make_unique<SCLWindow>();
    window->Create({360 + offset, 200 + offset, 420, 180}, SCLString("Sheet"), true,
                   kWindowKindStandard | kWindowKindCloseBox, SCLWindowLayer::kDocument);
    const SCLSize size = window->GetRootView()->GetSize();
    view_ =
        window->GetRootView()->AddSubview(SCLNewView<SheetView>({0, 0, size.width, size.height}));
    view_->SetText(text_);
    // Gives up the window to the document. view_ stays a plain pointer into it, and owns nothing.
    AddWindow(window.release());
  }

  bool DoSave(SCLControlMsg& message) override {
    // A query, or a save before there is a view, changes nothing and still answers true.
    if (!message.GetFlag() && view_) view_->Save();
    return true;
  }

  bool HandleCommand(SCLControlMsg& message) override {
    const OSType command = message.GetWhat();
    if (command == kCommandNew || command == kCommandOpen) {
      // Both commands make a new sheet and differ only in its text; the sheet that took the
      // command is untouched.
      if (!message.GetFlag()) OpenNew(command == kCommandNew ? kNewText : kSampleText);
      return true;
    }
    const int16_t face = FaceOf(command);
    // Zero stands for a command that is not a face, so the size command needs its own test here.
    // The rest go to SCLDocument.
    if (face == 0 && command != kCommandTextSize) return SCLDocument::HandleCommand(message);
    if (message.GetFlag() || !view_) return true;
    if (face != 0) {
      view_->ToggleFace(face);
    } else if (const auto* popup = SCLCast<SCLPopup>(message.GetSender())) {
      const int32_t choice = popup->GetSelectedIndex();
      // No selection, or an item beyond the table, keeps the present size. Index 4 gives 24.
      if (choice >= 0 && choice < static_cast<int32_t>(kSizes.size())) {
        view_->SetTextSize(kSizes[static_cast<size_t>(choice)]);
      }
    }
    return true;
  }

 private:
  // Private, so that OpenNew is the one way to make a sheet and Create always follows.
  explicit Sheet(const char* text) : text_(text) { Init(); }

  static int16_t FaceOf(OSType command) {
    if (command == kCommandBold) return platform::kFaceBold;
    if (command == kCommandItalic) return platform::kFaceItalic;
    if (command == kCommandUnderline) return platform::kFaceUnderline;
    return 0;
  }

  std::string text_;
  SheetView* view_ = nullptr;
};

// Opens a sheet as it is shown, so that the toolbars have something to act on, and more on request.
class ToolbarsScene : public SCLMessageHandler {
  SCL_CLASS(ToolbarsScene, SCLMessageHandler);

 public:
  bool HandleCommand(SCLControlMsg& message) override {
    const OSType command = message.GetWhat();
    if (command != kCommandOpenSheet && command != GalleryApplication::kCommandSceneShown) {
      return false;
    }
    // Being shown and the open command lead to the same call, so opening the scene gives one sheet
    // and each later request adds another.
    if (!message.GetFlag()) Sheet::OpenNew(kNewText);
    return true;
  }
};
SCL_DEFINE_CLASS(ToolbarsScene);

}  // namespace
