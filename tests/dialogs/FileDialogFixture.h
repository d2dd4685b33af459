// A managed dialog's browsing part over the sample Workspace, with a message handler of the
// kind under test, a name field and a look-in popup.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "foundation/object/SCLControlMsg.h"
#include "standins/TestAids.h"
#include "tests/projects/ProjectBrowserFixture.h"

namespace test {

// The OK button as the user sees it.
struct OKButton {
  bool enabled;
  std::u16string title;
  // Lets a test check state and title in one EXPECT_EQ, so a wrong title fails even while the
  // button is disabled.
  bool operator==(const OKButton&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as, for
// example, "disabled Choose".
inline void PrintTo(const OKButton& ok, std::ostream* out) {
  *out << (ok.enabled ? "enabled " : "disabled ") << SCLWString(ok.title).ToUTF8();
}

// A dialog of the kind, logged in as Ann, at Catalogue, with a name field above the pages.
template <class Handler, int32_t kKind>
class HandlerTest : public ProjectBrowserTest {
 protected:
  HandlerTest() {
    // The login comes before BrowseSession below, which needs the session's Workspaces to open
    // "Design Studio". A constructor cannot use ASSERT_TRUE, so a failed login is recorded and the
    // setup runs on.
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioAddress, "ann", "secret"));
    dialog = std::make_unique<BrowserWindow>(kKind);
    name_field =
        dialog->window->GetRootView()->AddSubview(SCLNewView<SCLTextField>({10, 420, 300, 22}));
    look_in = dialog->window->GetRootView()->AddSubview(SCLNewView<SCLPopup>({320, 420, 200, 22}));
    handler.SetModule(&dialog->module);
    handler.SetBrowserView(&dialog->view());
    handler.SetNameField(name_field);
    handler.SetLookInPopup(look_in);
    handler.SetSplitView(dialog->split);
    handler.SetResultList(&results);
    ok_button =
        dialog->window->GetRootView()->AddSubview(SCLNewView<SCLButton>({540, 420, 90, 24}));
    ok_button->SetText(u"Choose");
    dialog->module.fields.ok_button = ok_button;
    // Handler and module now point at each other: the module's commands reach the handler, and the
    // handler's effects show in the module's notes.
    dialog->module.fields.message_handler = &handler;
    browser().BrowseSession();
    catalogue = Child(Open({"Design Studio"}), "Catalogue");
    browser().NavigateTo(catalogue, true);
  }

  CUIProjectBrowserHandler& browser() { return dialog->browser(); }
  std::string RootName() { return NameOf(dialog->root()); }
  // Replaces the selection, and an empty list just clears it. Names are looked up directly under
  // the current root, so a file inside an expanded folder has to be selected separately
  // afterwards.
  void Select(std::initializer_list<const char*> names) {
    dialog->view().DeselectAll(false, false);
    for (const char* name : names) Child(dialog->root(), name)->SetSelected(true, false, true);
  }
  bool Send(OSType code, SCLObject* sender = nullptr) {
    return SendControlMessageNoFlag(sender, &handler, code);
  }
  // Unlike Send, this only queries a command that has a query; one without, such as Cancel, is
  // carried out.
  bool Ask(OSType code, SCLObject* sender = nullptr) {
    return SendControlMessage(sender, &handler, code);
  }
  // Only sets the text. The OK button follows once the test sends kCommandNameChanged or calls
  // UpdateCommandStatus.
  void Types(const char16_t* name) { name_field->SetTitle(name); }
  // The results as URLs or paths.
  std::vector<std::string> Results() {
    std::vector<std::string> texts;
    for (const auto& spec : results)
      texts.push_back(SCLWString(spec.GetFullName().View()).ToUTF8());
    return texts;
  }
  OKButton Shown() { return {ok_button->IsEnabled(), std::u16string(ok_button->GetText().View())}; }
  // Goes to a folder of the disk.
  void GoToDisk(const std::filesystem::path& folder) {
    using namespace ostrel::q;
    const QURL url = QURL::NewURL8(GlobalSession(), ("file://" + folder.string() + "/").c_str());
    QTypedContainer<QURL> path;
    // A failed ASSERT leaves only this helper, and the calling test continues.
    ASSERT_TRUE(url.ExploreCanonicalPathURLs(path));
    ASSERT_TRUE(browser().GoToPathURLs(path, true, false));
  }

  Handler handler;
  SCLTextField* name_field = nullptr;
  SCLPopup* look_in = nullptr;
  SCLButton* ok_button = nullptr;
  // Filled by the handler through the pointer it was given, so tests clear it between confirms.
  std::vector<CUIFileDialogMessageHandler::FileSpec> results;
  SCLFinderObject* catalogue = nullptr;
};

// The path is appended unescaped, and a folder needs its own closing slash, as in "Spring/".
inline std::string URLOf(const std::string& path) {
  return std::string(kStudioAddress) + "Catalogue/" + path;
}

}  // namespace test
