// Folders of many assets in the sample Workspace's Catalogue, for the project browser's benchmarks,
// and finding a row of the browser by its name.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "browser/SCLFinderObject.h"
#include "client/core/QClient.h"
#include "platform/system/Global.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"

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

}  // namespace bench
