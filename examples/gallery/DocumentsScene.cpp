// Notes: documents that are saved, closed and undone through the menu.
#include <fstream>
#include <sstream>

#include "app/documents/SCLDocument.h"
#include "app/documents/SCLUndoManager.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileSpec.h"
#include "graphics/basic-controls/SCLStaticText.h"

namespace {

constexpr OSType kCommandLetter = FourCC("LETR");
constexpr OSType kCommandWord = FourCC("WORD");
constexpr OSType kActionType = FourCC("TYPE");
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";

// Its content is a line of letters. Each letter is typed as an action that can be undone.
class Note : public SCLDocument {
 public:
  Note() { Init(); }

  void CreateContent() override {
    MakeWindow();
    Show();
  }

  void ReadContent() override {
    MakeWindow();
    std::ifstream file(GetFileSpec()->GetFileSystemPath());
    std::getline(file, text_);
    Show();
  }

  void WriteContent() override {
    std::ofstream file(GetFileSpec()->GetFileSystemPath());
    file << text_ << '\n';
    if (!file.flush()) SCLFailOSErr(platform::kIOErr);
  }

  void SetActiveWindow(SCLWindow* window) override {
    SCLDocument::SetActiveWindow(window);
    SCLUndoManager::SetCurrent(undo_.get());
  }

  bool HandleCommand(SCLControlMsg& message) override {
    switch (message.GetWhat()) {
      case kCommandUndoAction:
      case kCommandRedoAction:
        return undo_->HandleMessage(message);
      case kCommandLetter:
        return message.GetFlag() || Type(1);
      case kCommandWord:
        if (message.GetFlag()) return true;
        undo_->BeginTransaction(SCLWString(u"Typing a Word"));
        Type(3);
        undo_->EndTransaction();
        return true;
      default:
        return SCLDocument::HandleCommand(message);
    }
  }

  bool DoClose(SCLControlMsg& message) override { return message.GetFlag() || Close(); }

  bool HandleUserCommand(SCLUserMessage& action) override {
    if (action.GetWhat() != kActionType) return false;
    const char letter = action.GetValue<char>("letter").value_or('?');
    if (action.IsUndo()) {
      text_.pop_back();
    } else {
      text_ += letter;
    }
    SetModified(true);
    Show();
    return true;
  }

 private:
  void MakeWindow() {
    auto window = std::make_unique<SCLWindow>();
    window->Create({340, 340, 360, 150}, "", /*visible=*/true,
                   kWindowKindStandard | kWindowKindCloseBox, SCLWindowLayer::kDocument);
    SCLView* root = window->GetRootView();
    text_view_ = root->AddSubview(SCLNewView<SCLStaticText>({20, 20, 320, 40}));
    for (const auto& [x, label, command] : {std::tuple(20.0f, u"Add a Letter", kCommandLetter),
                                            std::tuple(180.0f, u"Add a Word", kCommandWord)}) {
      auto* button = root->AddSubview(SCLNewView<SCLButton>({x, 100, 150, 28}));
      button->SetText(SCLWString(label));
      button->SetTarget(this);
      button->SetCommand(command);
    }
    AddWindow(window.release());
  }

  bool Type(int count) {
    for (int i = 0; i < count; ++i) {
      auto action = SCLUserMessage::Create(kActionType, SCLWString(u"Typing"));
      action->SetValue("letter", kAlphabet[text_.size() % kAlphabet.size()]);
      undo_->Do(std::move(action), this);
    }
    return true;
  }

  void Show() {
    if (text_view_) text_view_->SetText(text_.empty() ? SCLWString(u"(empty)") : SCLWString(text_));
  }

  std::unique_ptr<SCLUndoManager> undo_ = SCLNew<SCLUndoManager>();
  std::string text_;
  SCLStaticText* text_view_ = nullptr;
};

// Makes notes, and passes the menu's commands to the one in front.
class DocumentsScene : public SCLMessageHandler {
  SCL_CLASS(DocumentsScene, SCLMessageHandler);

 public:
  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    menu_ = stream.ReadObject<SCLMenu>();
  }

  void AfterReadAll() override {
    SCLMenuBar::GetMenuBar()->AddMenu(menu_);
    SCLMenuBar::GetMenuBar()->Draw();
  }

  bool DoNew(SCLControlMsg& message) override {
    if (!message.GetFlag()) (new Note)->Create({});
    return true;
  }
  bool DoSave(SCLControlMsg& message) override { return PassOn(message); }
  bool DoSaveAs(SCLControlMsg& message) override { return PassOn(message); }
  bool DoClose(SCLControlMsg& message) override { return PassOn(message); }
  bool HandleCommand(SCLControlMsg& message) override { return PassOn(message); }

 private:
  static bool PassOn(SCLControlMsg& message) {
    SCLDocument* note = SCLDocument::GetCurrentDocument();
    return note && note->HandleMessage(message);
  }

  SCLMenu* menu_ = nullptr;
};

SCL_DEFINE_CLASS(DocumentsScene);

}  // namespace
