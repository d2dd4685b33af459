// The check-in comment windows and the window that asks which of two changed copies wins.
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/LocalizedString.h"
#include "dialogs/CUIFileCollisionHandler.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/CUISaveVersionMessageHandler.h"
#include "dialogs/CUITextView.h"
#include "entry/LoadModule.h"
#include "entry/ResourceScope.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLBoxView.h"
#include "standins/TestAids.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"

namespace test {
namespace {

using platform::display::Key;

constexpr const char* kStudioURL = "http://studio.example:3703/";
constexpr const char* kCoverURL = "http://studio.example:3703/Catalogue/cover.jpg";

// The tests script the user's steps first and then run the window modally, since RunDialog and
// RunModal return only once the window has ended.
class CommentWindowTest : public FrameworkTest {
 protected:
  // The returned handler is borrowed from the module, which this fixture keeps. Another Load
  // replaces that module, so a handler from an earlier call must not be used after it. A null
  // result means that the module did not load or that its main object is not a Handler.
  template <typename Handler>
  Handler* Load(const char* name) {
    module = CommonUI_Private::LoadModule(name);
    if (!module) return nullptr;
    return SCLCast<Handler>(module->GetMainObject());
  }

  // Looks through the buttons of the window that is running modally at the moment of the call, so
  // it has to be called from a scripted step. The fallback text makes a missing button show up as
  // a plain mismatch in the list of titles.
  static std::string OKTitle() {
    for (SCLButton* button : ModalViews<SCLButton>()) {
      if (button->GetCommand() == kCommandOK) return button->GetText().ToUTF8();
    }
    return "(no OK button)";
  }

  // Declared before the module so that it is destroyed after it.
  const ResourceScope resources{nullptr};
  std::unique_ptr<SCLModule> module;
};

TEST_F(CommentWindowTest, TheOKButtonSaysSaveOnceThereIsACommentAndReturnConfirms) {
  auto* handler = Load<CUISaveVersionMessageHandler>("SaveVersion");
  ASSERT_NE(handler, nullptr);
  std::vector<std::string> titles;
  const auto note = [&] { titles.push_back(OKTitle()); };
  // Five notes are taken: with no text the button says Continue, "A" turns it to Save, Backspace
  // empties the comment and brings Continue back, the new comment gives Save again, and
  // Command-Return leaves both the window and the title as they were. A window that ended on
  // Command-Return would leave the fifth note out.
  user.Does(note).Types(u"A").Does(note).Presses(Key::kBackspace).Does(note);
  user.Types(u"Brighter sky ü").Does(note).Presses(Key::kReturn, platform::kCmdKey).Does(note);
  // Plain Return ends the window, and RunDialog below returns through it.
  user.Presses(Key::kReturn);
  EXPECT_EQ(handler->RunDialog(nullptr, nullptr), kModalResultOK);
  EXPECT_THAT(titles, testing::ElementsAre("Continue", "Save", "Continue", "Save", "Save"));
  // Command-Return is no confirmation, and no line of the comment either.
  EXPECT_EQ(handler->GetCommentView()->GetAllText().ToUTF8(), "Brighter sky ü");
}

TEST_F(CommentWindowTest, EscapeAndCancelEndTheWindowAsCancelled) {
  // A window is loaded afresh for both ways out, because the first pass has already ended its own.
  for (const bool escape : {true, false}) {
    auto* handler = Load<CUISaveVersionMessageHandler>("BatchSaveVersion");
    ASSERT_NE(handler, nullptr);
    // The batch window has no information pane, so callers must expect null here.
    EXPECT_EQ(handler->GetFileInfoHandler(), nullptr);
    user.Types(u"Spring batch");
    if (escape) {
      user.Presses(Key::kEscape);
    } else {
      user.Clicks(OnLabel(u"Cancel"));
    }
    EXPECT_EQ(handler->RunDialog(nullptr, nullptr), kModalResultCancel) << escape;
  }
}

TEST_F(CommentWindowTest, TheDisclosureShowsTheFileBelowTheButtonsAndHidesItAgain) {
  auto* handler = Load<CUISaveVersionMessageHandler>("SaveVersion");
  ASSERT_NE(handler, nullptr);
  SCLWindow& window = *handler->GetWindow();
  // Taken before anything is toggled, as the base that the later heights are measured against.
  const float collapsed = window.GetFrame().height;
  EXPECT_TRUE(handler->IsCollapsed());
  // While collapsed the window cannot be made taller, as its largest height equals its present
  // one. Expanding lifts that limit to 30000.
  EXPECT_EQ(window.GetSizeLimits().maximum.height, collapsed);

  // One message object serves both directions: the command flips whatever state the window is in,
  // so sending it twice leads back to the start.
  SCLControlMsg toggle(SCLSender(), kCommandToggleCollapsed);
  EXPECT_TRUE(handler->HandleCommand(toggle));
  EXPECT_FALSE(handler->IsCollapsed());
  EXPECT_EQ(window.GetFrame().height, collapsed + CUISaveVersionMessageHandler::kInfoHeight);
  EXPECT_EQ(window.GetSizeLimits().maximum.height, 30000);

  // Setting the state that it has changes nothing.
  handler->SetCollapsed(false);
  EXPECT_EQ(window.GetFrame().height, collapsed + CUISaveVersionMessageHandler::kInfoHeight);
  EXPECT_TRUE(handler->HandleCommand(toggle));
  EXPECT_TRUE(handler->IsCollapsed());
  EXPECT_EQ(window.GetFrame().height, collapsed);
  // Here too a repeated state must be ignored. If the height were taken off again, the window
  // would end up kInfoHeight shorter than its collapsed size.
  handler->SetCollapsed(true);
  EXPECT_EQ(window.GetFrame().height, collapsed);
}

// From the bottom of the information's list to the bottom of the window.
float MarginBelowTheInformation(SCLWindow& window) {
  // The list sits somewhere inside nested views, so both bottom edges are turned into global
  // coordinates before they are subtracted. With y growing downwards, a root ending at 500 and a
  // list ending at 484 give 16. Unless there is exactly one list the result is -1, which fails the
  // lower bound of 12 in the test below.
  SCLList lists;
  window.GetRootView()->CollectViewsOfClass("SCLFinderScrollView", lists);
  if (lists.GetCount() != 1) return -1;
  auto* list = static_cast<SCLView*>(lists.GetItem(0));
  SCLView& root = *window.GetRootView();
  return root.LocalToGlobal({0, root.GetSize().height}).y -
         list->LocalToGlobal({0, list->GetSize().height}).y;
}

TEST_F(CommentWindowTest, TheShownInformationKeepsAMarginAndGrowsWithTheWindow) {
  auto* handler = Load<CUISaveVersionMessageHandler>("SaveVersion");
  ASSERT_NE(handler, nullptr);
  SCLWindow& window = *handler->GetWindow();
  handler->SetCollapsed(false);
  const float margin = MarginBelowTheInformation(window);
  EXPECT_GE(margin, 12);
  EXPECT_LE(margin, 20);
  // The window's bottom edge moves down by 150, so an equal margin means that the list's bottom
  // edge has moved by the same 150.
  window.ResizeBy({0, 150});
  EXPECT_EQ(MarginBelowTheInformation(window), margin) << "the list grows with the window";

  // Hidden and shown again, the information has the height that expanding gives it.
  handler->SetCollapsed(true);
  // The window was 150 taller than expanding makes it when it was hidden. The list has to follow
  // it back to the normal height, or the margin would differ.
  handler->SetCollapsed(false);
  EXPECT_EQ(MarginBelowTheInformation(window), margin);
}

TEST_F(CommentWindowTest, TheFileIsShownInTheInformationPane) {
  // The order matters: the user must exist before the login, and the address is turned into an
  // asset for the session that is logged in.
  ASSERT_EQ(StandInUseSampleWorkspace(core.session()), 1);
  ASSERT_EQ(StandInAddUser(core.session(), kStudioURL, "ann", "secret", "Ann Lindqvist"), 1);
  ASSERT_TRUE(standins::LogInForTests(core.session(), kStudioURL, "ann", "secret"));
  ostrel::q::QProject project;
  ostrel::q::QAsset asset;
  const ostrel::q::QURL url = ostrel::q::QURL::NewURL8(ostrel::q::GlobalSession(), kCoverURL);
  // Fills in project and asset; the asset is what RunDialog is given further down.
  ASSERT_TRUE(ostrel::q::GlobalSession()
                  .GetKnownProjectAssetForURL(url, project, asset, ostrel::q::QFlags::New())
                  .IsSuccess());

  auto* handler = Load<CUISaveVersionMessageHandler>("SaveVersion");
  ASSERT_NE(handler, nullptr);
  SCLControl* info_title = handler->GetFileInfoHandler()->GetTitleText();
  std::string shown;
  // The comment is needed for the last step as well: without any text the button would read
  // Continue, and no label Save could be clicked.
  user.Clicks(OnLabel(u"Show file information")).Types(u"Cover with the barcode");
  user.Does([&] {
    // Copied while the window runs, because the title names the file only after RunDialog has
    // received the asset.
    shown = info_title->GetText().ToUTF8();
    user.SavesPNG(std::filesystem::current_path() / "save-version.png",
                  ModalWindow().GetWindowRef());
  });
  user.Clicks(OnLabel(u"Save"));
  EXPECT_EQ(handler->RunDialog(&asset, nullptr), kModalResultOK);
  EXPECT_EQ(shown, "Metadata for \"cover.jpg\"");
  EXPECT_FALSE(handler->IsCollapsed());
}

TEST_F(CommentWindowTest, EachCollisionButtonGivesItsChoiceAndTheBoxEndsNothing) {
  // One way to end the window, with the number that RunModal must return for it: 1 keeps the local
  // copy, 2 saves it as new and 0 skips the file.
  struct Case {
    const char* what;
    std::function<void(ScriptedUser&)> act;
    int32_t choice;
    bool apply_to_all;
  };
  const Case cases[] = {
      {"keep mine", [](auto& user) { user.Clicks(OnLabel(u"Keep Mine")); }, 1, false},
      {"save as new with the box",
       [](auto& user) { user.Clicks(OnLabel(u"Apply to all")).Clicks(OnLabel(u"Save As New")); }, 2,
       true},
      {"skip", [](auto& user) { user.Clicks(OnLabel(u"Skip")); }, 0, false},
      {"escape skips", [](auto& user) { user.Presses(Key::kEscape); }, 0, false},
      {"return skips", [](auto& user) { user.Presses(Key::kReturn); }, 0, false},
  };
  for (const Case& each : cases) {
    auto* handler = Load<CUIFileCollisionHandler>("FileCollision");
    ASSERT_NE(handler, nullptr);
    // Checks that the layout supplied these controls before a step is scripted; the box is also
    // dereferenced after the run.
    for (SCLControl* text : {handler->GetMessageText(), handler->GetProjectDescription(),
                             handler->GetLocalDescription(), handler->GetFolderText(),
                             handler->GetProjectText(), handler->GetApplyToAllBox()}) {
      ASSERT_NE(text, nullptr) << each.what;
    }
    // Scripts the steps for the window loaded in this pass. In the case with the box, a window
    // that ended on the first click could not return 2.
    each.act(user);
    EXPECT_EQ(handler->RunModal(), each.choice) << each.what;
    EXPECT_EQ(handler->GetApplyToAllBox()->IsSelected(), each.apply_to_all) << each.what;
  }
}

// A titled box draws its frame half a title's height inside its own: the drawn frames, not the
// boxes, line up with the texts above them and the buttons below.
TEST_F(CommentWindowTest, TheCollisionWindowsBoxesKeepItsMargins) {
  auto* handler = Load<CUIFileCollisionHandler>("FileCollision");
  ASSERT_NE(handler, nullptr);
  SCLList boxes;
  module->GetWindows().front()->GetRootView()->CollectViewsOfClass("SCLBoxView", boxes);
  ASSERT_EQ(boxes.GetCount(), 2);
  // Gives the left and right edges of the frame as drawn. With a title height of 16, a box from 12
  // to 200 yields 20 and 192.
  const auto drawn = [](const SCLObject* object) {
    const auto& box = *SCLCast<SCLBoxView>(object);
    const float inset = box.GetTitleHeight() / 2;
    const SCLRect frame = box.GetFrame();
    return std::pair{frame.x + inset, frame.Right() - inset};
  };
  const SCLRect text = handler->GetMessageText()->GetFrame();
  // The first box is compared on its left side and the second on its right, so this relies on the
  // boxes being collected from left to right.
  EXPECT_EQ(drawn(static_cast<SCLObject*>(boxes.GetItem(0))).first, text.x);
  EXPECT_EQ(drawn(static_cast<SCLObject*>(boxes.GetItem(1))).second, text.Right());
}

TEST_F(CommentWindowTest, TheCollisionWindowShowsWhatTheServiceFillsIn) {
  auto* handler = Load<CUIFileCollisionHandler>("FileCollision");
  ASSERT_NE(handler, nullptr);
  // Takes the text that the layout gave the control as its pattern and writes the filled text back
  // over it. A second call would therefore work on text that is already filled.
  const auto fill = [](SCLControl* text, const std::u16string& value) {
    text->SetText(SCLWString(ReplacePlaceholders(text->GetText().View(), value)));
  };
  SCLControl* message = handler->GetMessageText();
  // Values go to their placeholders by number and not by place in the sentence: the file name is
  // passed last but comes first in the text expected below.
  message->SetText(SCLWString(
      ReplacePlaceholders(message->GetText().View(), u"Spring", u"Catalogue", u"cover.jpg")));
  fill(handler->GetFolderText(), u"Spring");
  fill(handler->GetProjectText(), u"Catalogue");
  handler->GetLocalDescription()->SetText(
      u"cover.jpg\nVersion: 4\n15360 Bytes\nLast Modified 2026-12-28 09:14");
  handler->GetProjectDescription()->SetText(
      u"cover.jpg\nVersion: 5\n16022 Bytes\nLast Modified 2026-12-29 07:02");
  std::string text;
  user.Does([&] {
    // Read during the run, as ModalText looks at the window that is modal at that moment; the
    // comparison waits until the window has ended.
    text = ModalText(FourCC("TEXT"));
    user.SavesPNG(std::filesystem::current_path() / "file-collision.png",
                  ModalWindow().GetWindowRef());
  });
  user.Clicks(OnLabel(u"Skip"));
  EXPECT_EQ(handler->RunModal(), 0);
  EXPECT_EQ(
      text,
      "“cover.jpg” in the folder “Spring” has changed both on this computer and in the project "
      "“Catalogue”. Which copy do you want to keep?");
}

}  // namespace
}  // namespace test
