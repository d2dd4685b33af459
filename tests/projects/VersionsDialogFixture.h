/*
 * Opens the versions and alternates dialogs through the library's own calls and helps tests to
 * find the rows and buttons of the modal window. ShowVersions() and ShowAlternates() return when
 * the dialog has closed, so a test scripts its user first, then calls one of them and reads the
 * action and ChosenPath().
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLButton.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/views/SCLView.h"
#include "support/framework/FrameworkTest.h"
#include "support/framework/ModalWindow.h"
#include "tessaryui/standins.h"
#include "tessaryui/tessaryui.h"

namespace test {

inline constexpr const char* kStudioURL = "http://studio.example:3703/";
inline constexpr const char* kCoverURL = "http://studio.example:3703/Catalogue/cover.jpg";

// A host over the sample Workspaces, logged in to the studio as Ann, with an alert object for the
// versions and alternates dialogs and a file handle for their answer.
class VersionsDialogTest : public FrameworkTest {
 protected:
  VersionsDialogTest() {
    // The sample data comes first, then the user, and last the login that needs her.
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudioURL, "ann", "secret", "Ann Lindqvist"), 1);
    EXPECT_TRUE(standins::LogInForTests(core.session(), kStudioURL, "ann", "secret"));
    EXPECT_EQ(KTL_CUI_CreateAlert_Internal(&alert, nullptr), kTessaryOK);
  }
  ~VersionsDialogTest() override {
    KTL_CUI_DeleteAlert_Internal(alert);
    StandInDeleteText(file);
  }

  int32_t ShowVersions(const char* url = kCoverURL, bool disable_open = false) {
    void* text = StandInNewString(url);
    const int32_t result =
        KTL_CUI_GetVersionedFile_Internal(alert, text, disable_open, &action, file);
    StandInDeleteText(text);
    return result;
  }
  int32_t ShowAlternates(const std::string& path, bool relink = false) {
    void* monitor = StandInNewReplicaMonitor(path.c_str(), 0);
    const int32_t result = KTL_CUI_GetAlternateFile_Internal(alert, monitor, relink, &action, file);
    StandInRelease(monitor);
    return result;
  }
  std::string WorkingCopy(const std::string& path_in_catalogue) const {
    std::string url = kStudioURL;
    url += "Catalogue/";
    url += path_in_catalogue;
    void* path = StandInNewWorkingCopyPath(core.session(), url.c_str());
    // A file that the core cannot place gives an empty text.
    std::string text = path ? StandInGetText(path) : "";
    StandInDeleteText(path);
    return text;
  }
  std::string ChosenPath() const { return StandInGetText(file); }

  TessaryAlert* alert = nullptr;
  void* file = StandInNewFileSpec("");
  // Stays at -1 until a dialog call writes its answer.
  int32_t action = -1;
};

// A row of a list of the modal window, in its middle unless told how far below the row's top.
template <class List>
Place OnRow(size_t list, int32_t row, float below_top = 50) {
  // The point is worked out when the step is played, since no list exists while the test is being
  // scripted.
  return Place([list, row, below_top] {
    const List* view = ModalViews<List>().at(list);
    // Rows are 100 high: row 2 is clicked at 250, and row 1 with a below_top of 0 at 100, on the
    // line under row 0.
    return SCLPointToQDPoint(view->LocalToGlobal(
        {view->GetSize().width / 2, static_cast<float>(row) * 100 + below_top}));
  });
}

inline bool IsEnabled(const char16_t* label) {
  // A missing label is a failure in itself, so a check for a disabled button cannot pass on a
  // misspelt name.
  for (SCLButton* button : ModalViews<SCLButton>()) {
    if (button->GetText() == label) return button->IsEnabled();
  }
  ADD_FAILURE() << "No button is labelled " << SCLWString(label);
  return false;
}

}  // namespace test
