// Notes: documents that are saved, closed and undone through the menu.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "app/documents/SCLDocument.h"
#include "app/documents/SCLUndoManager.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "controls/menus/SCLMenuBar.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/streams/SCLReferences.h"
#include "foundation/system/SCLFailure.h"
#include "foundation/system/SCLFileSpec.h"
#include "graphics/basic-controls/SCLStaticText.h"
#include "graphics/views/SCLPrintMgr.h"

namespace {

// Lets the user type notes as undoable actions, print them and keep them in files. The scene
// creates notes and forwards menu commands to the current document, which answers them itself.
// Within a note, typing goes through the undo manager and comes back to HandleUserCommand, which
// edits the text, marks the note modified and refreshes the window. A message with its flag set is
// a question about availability and must not act.
constexpr OSType kCommandLetter = FourCC("LETR");
constexpr OSType kCommandWord = FourCC("WORD");
constexpr OSType kActionType = FourCC("TYPE");
constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
constexpr float kPrintedLineHeight = 20;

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
    // Only the first line is taken, which matches WriteContent: it writes the text as one line and
    // getline drops the newline.
    std::getline(file, text_);
    Show();
  }

  void WriteContent() override {
    std::ofstream file(GetFileSpec()->GetFileSystemPath());
    file << text_ << '\n';
    // Flushing here brings out errors that buffering would hide until the destructor, which
    // reports none. A failed open or write also leaves the stream in a failed state, so this one
    // test covers them all.
    if (!file.flush()) SCLFailOSErr(platform::kIOErr);
  }

  void SetActiveWindow(SCLWindow* window) override {
    SCLDocument::SetActiveWindow(window);
    // Each note has its own undo manager, so the current one has to follow the note whose window
    // is activated.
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
        // Answered before the transaction opens, so that a mere question leaves no trace in the
        // undo history.
        if (message.GetFlag()) return true;
        // The transaction groups the three letters into one step, so a single Undo takes back the
        // whole word.
        undo_->BeginTransaction(SCLWString(u"Typing a Word"));
        Type(3);
        undo_->EndTransaction();
        return true;
      default:
        return SCLDocument::HandleCommand(message);
    }
  }

  bool DoClose(SCLControlMsg& message) override { return message.GetFlag() || Close(); }

  bool DoPrint(SCLControlMsg& message) override {
    SCLPrintMgr* printer = SCLPrintMgr::GetPrintMgr();
    // Print puts its sheet into the parent of the text view, so that parent must exist before it
    // is called.
    if (!printer || !text_view_ || !text_view_->GetParent()) return false;
    if (!message.GetFlag()) Print(*printer);
    return true;
  }

  bool HandleUserCommand(SCLUserMessage& action) override {
    if (action.GetWhat() != kActionType) return false;
    const char letter = action.GetValue<char>("letter").value_or('?');
    if (action.IsUndo()) {
      // Removing the last letter is enough because actions are undone in reverse order: the letter
      // of this action is then at the end.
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
    // Ownership passes to the document here; text_view_ stays a plain pointer into the window's
    // view tree.
    AddWindow(window.release());
  }

  // On paper the note lists its letters one under another, numbered, and never cuts a line in two
  // at the end of a page. The list lies in the window only while it prints.
  void Print(SCLPrintMgr& printer) {
    const SCLSize page = printer.GetPageSize();
    // At least one line per page, since the count is a divisor below. A page 730 high gives 36
    // lines and leaves 10 units empty at its foot.
    const int per_page = std::max(1, Truncate(page.height / kPrintedLineHeight));
    // An empty note still counts as one line, which prints as "(empty)".
    const int lines = std::max<int>(1, static_cast<int>(text_.size()));
    // Rounds up: with 36 lines per page, 36 letters take one page and 37 take two.
    const int pages = (lines + per_page - 1) / per_page;
    // Filled before it joins the window, so that no text draws there.
    auto sheet = SCLNewView<SCLView>({0, 0, page.width, static_cast<float>(pages) * page.height});
    for (int line = 0; line < lines; ++line) {
      // Whole pages first, then the row within the page. At 36 lines per page and a height of 730,
      // line index 36 lands at 730, the top of the second page, not at 720.
      const float top = static_cast<float>(line / per_page) * page.height +
                        static_cast<float>(line % per_page) * kPrintedLineHeight;
      auto* text = sheet->AddSubview(SCLNewView<SCLStaticText>({20, top, page.width - 40, 16}));
      if (text_.empty()) {
        text->SetText(SCLWString(u"(empty)"));
      } else {
        text->SetText(SCLWString(SCLString(std::to_string(line + 1) + ". " + text_[line])));
      }
    }
    // The parent owns the sheet from here on, so a weak reference is kept: if the sheet is
    // destroyed during printing, the removal below is skipped.
    const SCLWeakRef<SCLView> printed(text_view_->GetParent()->AddSubview(std::move(sheet)));
    printer.Print(printed.get(), /*snap_to_pages=*/true);
    if (printed && printed->GetParent()) printed->RemoveFromParent().reset();
  }

  bool Type(int count) {
    for (int i = 0; i < count; ++i) {
      auto action = SCLUserMessage::Create(kActionType, SCLWString(u"Typing"));
      // The letter follows from the current length: an empty note gets "a", one of 25 letters gets
      // "z", and at 26 the alphabet starts again.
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
  static inline const SCLReferences<SCLMenu> kReferences{GetClassInfo(), {"menu"}};

  void Read(SCLObjStream& stream) override {
    Inherited::Read(stream);
    kReferences.Read(stream, menu_);
  }

  void AfterReadAll() override {
    SCLMenuBar::GetMenuBar()->AddMenu(menu_);
    SCLMenuBar::GetMenuBar()->Draw();
  }

  bool DoNew(SCLControlMsg& message) override {
    // The pointer is not kept here; later commands find the note through GetCurrentDocument.
    if (!message.GetFlag()) (new Note)->Create({});
    return true;
  }
  bool DoSave(SCLControlMsg& message) override { return PassOn(message); }
  bool DoSaveAs(SCLControlMsg& message) override { return PassOn(message); }
  bool DoClose(SCLControlMsg& message) override { return PassOn(message); }
  bool DoPrint(SCLControlMsg& message) override { return PassOn(message); }
  // Page Setup offers the choices of the header and the footer, also while no note is open.
  bool HandleCommand(SCLControlMsg& message) override {
    if (message.GetWhat() != kCommandPageSetup) return PassOn(message);
    SCLPrintMgr* printer = SCLPrintMgr::GetPrintMgr();
    return printer && printer->HandleMessage(message);
  }

 private:
  static bool PassOn(SCLControlMsg& message) {
    SCLDocument* note = SCLDocument::GetCurrentDocument();
    // Without a current note the answer is false, for questions and commands alike. The flag
    // travels along in the message, so the note can tell the two apart.
    return note && note->HandleMessage(message);
  }

  SCLMenu* menu_ = nullptr;
};

SCL_DEFINE_CLASS(DocumentsScene);

}  // namespace
