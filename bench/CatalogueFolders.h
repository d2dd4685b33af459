// Folders of many assets in the sample Workspace's Catalogue, for the project browser's benchmarks,
// finding a row of the browser by its name, and the tests' dialog showing Catalogue.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "browser/SCLFinderObject.h"
#include "client/core/QClient.h"
#include "platform/system/Global.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"
#include "tests/support/framework/BrowserWindow.h"

namespace bench {

inline constexpr const char* kStudio = "http://studio.example:3703/";

inline ostrel::q::QCSession* Session() { return ostrel::q::GlobalSession().GetHandle(); }

// The name of a folder of Catalogue, "PREFIX COUNT", that holds that many assets; the sample is
// set up and Ann logged in once, and each folder is made once.
inline std::string CatalogueFolder(const std::string& prefix, int32_t count) {
  struct Made {
    bool sample = false;
    std::map<std::string, std::string> folders;
  };
  auto& made = platform::Global<Made, platform::kKeptWhileLoaded, struct MadeCatalogueFolders>();
  if (!made.sample) {
    StandInUseSampleWorkspace(Session());
    StandInAddUser(Session(), kStudio, "ann", "secret", "Ann Lindqvist");
    standins::LogInForTests(Session(), kStudio, "ann", "secret");
    made.sample = true;
  }
  std::string name = prefix + " " + std::to_string(count);
  std::string& folder = made.folders[name];
  if (folder.empty()) {
    std::string catalogue = kStudio;
    catalogue.append("Catalogue/");
    folder =
        standins::AddBenchFolderForTests(Session(), catalogue.c_str(), name.c_str(), count) == count
            ? name
            : "(not made)";
  }
  return folder;
}

// The child row of PARENT whose node is named NAME, or null.
inline SCLFinderObject* ChildNamed(SCLFinderObject* parent, const std::string& name) {
  for (int32_t i = 0; parent && i < parent->CountChildren(); ++i) {
    auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i));
    ostrel::q::QString text = ostrel::q::QString::New();
    const ostrel::q::QNode node = CUIProjectBrowserHandler::GetItemNode(row);
    if (node && node.GetPropertyString(13, text) && text.GetString() == name) return row;
  }
  return nullptr;
}

// The tests' dialog showing the project Catalogue, with the row of its folder "PREFIX COUNT" not
// yet listed.
struct CatalogueDialog {
  CatalogueDialog(const std::string& prefix, int32_t count) : name(CatalogueFolder(prefix, count)) {
    test::BrowserWindow& window = *dialog;
    window.browser().BrowseSession();
    SCLFinderObject* studio = ChildNamed(window.root(), "Design Studio");
    if (studio) studio->Expand();
    catalogue = ChildNamed(studio, "Catalogue");
    window.browser().NavigateTo(catalogue, true);
    folder = ChildNamed(catalogue, name);
  }

  std::unique_ptr<test::BrowserWindow> dialog = std::make_unique<test::BrowserWindow>(0);
  std::string name;
  SCLFinderObject* catalogue = nullptr;
  SCLFinderObject* folder = nullptr;
};

}  // namespace bench
