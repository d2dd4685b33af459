/*
 * Puts a browser dialog over the sample Workspaces and gives tests the means to walk its rows and
 * read what they show. The constructor fills the core's session and adds a user, but neither logs
 * in nor lists anything; that is left to the derived fixtures. Rows are reached by name, and names
 * are read from each row's node in the core, not from the text that the view paints. The helpers
 * report what goes wrong as test failures and carry on.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "entry/ResourceScope.h"
#include "platform/widgets/Alerts.h"
#include "platform/widgets/Dialogs.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "projects/CUIQDataObj.h"
#include "support/client/CoreNodes.h"
#include "support/framework/BrowserWindow.h"
#include "support/framework/FrameworkTest.h"

namespace test {

inline constexpr const char* kStudioAddress = "http://studio.example:3703/";

// The browsing part of a managed dialog over the sample Workspaces, with Ann as a user of the
// studio.
class ProjectBrowserTest : public FrameworkTest {
 protected:
  ProjectBrowserTest() {
    // EXPECT, because an ASSERT cannot be used in a constructor; after a failure here the test's
    // body still runs.
    EXPECT_EQ(StandInUseSampleWorkspace(core.session()), 1);
    EXPECT_EQ(StandInAddUser(core.session(), kStudioAddress, "ann", "secret", "Ann Lindqvist"), 1);
  }

  static std::string NameOf(SCLFinderObject* row) {
    const ostrel::q::QNode node = CUIProjectBrowserHandler::GetItemNode(row);
    return node ? PropertyOf(node, 13) : "(no node)";
  }
  static std::vector<std::string> Names(SCLFinderObject* parent) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < parent->CountChildren(); ++i) {
      names.push_back(NameOf(SCLCast<SCLFinderObject>(parent->GetChild(i))));
    }
    return names;
  }
  // Takes a null parent, so a lookup that failed can be passed straight in. The result is null
  // when no row matches; callers check it before using it.
  static SCLFinderObject* Child(SCLFinderObject* parent, const std::string& name) {
    for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
      auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i));
      if (NameOf(row) == name) return row;
    }
    ADD_FAILURE() << "no row " << name;
    return nullptr;
  }
  // The row at the path below the root, each container on the way expanded.
  SCLFinderObject* Open(const std::vector<std::string>& path) {
    SCLFinderObject* row = dialog->root();
    for (const std::string& name : path) {
      row = Child(row, name);
      if (!row) return nullptr;
      if (row->IsContainer()) row->Expand();
    }
    return row;
  }
  static CUIQDataObj* Data(SCLFinderObject* row) {
    return CUIProjectBrowserHandler::GetItemData(row);
  }
  // Has the user read the standard alert that is up, and press the key.
  void ReadsAlert(std::u16string start, Key key = Key::kReturn) {
    // Call this before whatever raises the alert. The step runs later, so it holds its own copy of
    // the expected text.
    user.Does([start] {
          const platform::DialogRef alert =
              platform::GetDialogFromWindow(platform::FrontNonFloatingWindow());
          const std::u16string text =
              platform::GetDialogItemText(alert, platform::kAlertStdAlertMessage);
          EXPECT_EQ(text.substr(0, start.size()), start);
        })
        .Presses(key);
  }

  // The entries that the page adds to the context menu for the view; "-" for a separator.
  static std::vector<std::string> ContextMenu(CUIProjectBrowserHandler& page, SCLFinderView& view) {
    SCLMenu& menu = SCLContextMenuManager::GetInstance().GetMenu();
    // The menu is shared by the whole process, so it is emptied before and after.
    menu.RemoveAllItems();
    page.AddContextMenuItems(&view, menu);
    std::vector<std::string> texts;
    for (int32_t i = 0; i < menu.CountItems(); ++i) {
      const SCLMenuItem& item = *menu.GetItem(i);
      texts.push_back(item.IsSeparator() ? "-" : item.GetText().ToUTF8());
    }
    menu.RemoveAllItems();
    return texts;
  }

  // Members are destroyed in reverse order: the resources outlast the dialog, and browser is valid
  // only while dialog keeps this window.
  const ResourceScope resources{nullptr};
  std::unique_ptr<BrowserWindow> dialog = std::make_unique<BrowserWindow>();
  CUIProjectBrowserHandler& browser = dialog->browser();
};

}  // namespace test
