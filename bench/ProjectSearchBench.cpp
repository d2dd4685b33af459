// The search page over a project of the stand-in core whose files all match: the core's answer
// going into the page as one batch of rows, and the page painted once.
#include <map>
#include <memory>
#include <string>

#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "controls/cells/SCLPopup.h"
#include "graphics/container-views/SCLRiderView.h"
#include "platform/system/Global.h"
#include "projects/CUIProjectSearchHandler.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"
#include "tests/support/framework/BrowserWindow.h"

namespace {

using bench::Count;
using bench::Growth;
using namespace ostrel::q;

constexpr const char* kStudio = "http://studio.example:3703/";
// Every file of the bench folder holds it in its name; the folder's own name does not.
constexpr char16_t kMatchingText[] = u"Picture ";

QCSession* Session() { return GlobalSession().GetHandle(); }

// The Workspace of the sample, as the project browser shows it.
QServer Studio() {
  test::BrowserWindow dialog(0);
  dialog.browser().BrowseSession();
  SCLFinderObject* root = dialog.root();
  for (int32_t i = 0; root && i < root->CountChildren(); ++i) {
    const QNode node =
        CUIProjectBrowserHandler::GetItemNode(SCLCast<SCLFinderObject>(root->GetChild(i)));
    QString name = QString::New();
    if (node && node.GetPropertyString(13, name) &&
        std::string(name.GetString()) == "Design Studio") {
      return CoreObjectCast<QServer>(node);
    }
  }
  return QServer();
}

// A project of its own for each count, holding a folder of that many files, made once.
QProject SearchProject(int32_t count) {
  auto& made =
      platform::Global<std::map<int32_t, QProject>, platform::kKeptWhileLoaded, struct Made>();
  QProject& project = made[count];
  if (project) return project;
  if (made.size() == 1) {
    StandInUseSampleWorkspace(Session());
    StandInAddUser(Session(), kStudio, "ann", "secret", "Ann Lindqvist");
    standins::LogInForTests(Session(), kStudio, "ann", "secret");
  }
  const QServer studio = Studio();
  const std::string name = "Search " + std::to_string(count);
  if (!studio ||
      !studio
           .CreateProject(QString::NewString(name.c_str()), QString::New(), QFlags::New(), project)
           .IsSuccess()) {
    return QProject();
  }
  const QURL url = CoreObjectCast<QNode>(project).GetURL();
  const std::string address = url.GetCompleteURL().GetString();
  if (standins::AddBenchFolderForTests(Session(), address.c_str(), "Pictures", count) != count) {
    project.Reset();
  }
  return project;
}

void ProjectSearchResults(benchmark::State& state) {
  const QProject project = SearchProject(Count(state));
  if (!project) state.SkipWithError("no project");
  for (auto _ : state) {
    state.PauseTiming();
    auto dialog = std::make_unique<test::BrowserWindow>(0);
    dialog->module.SetLocationProject(project);
    dialog->rider->SelectTab(1);
    dialog->scope_popup->SetSelectedIndex(CUIProjectSearchHandler::kScopeFileName);
    state.ResumeTiming();
    dialog->search().Search(SCLWString(kMatchingText));
    dialog->window->Draw();
    state.PauseTiming();
    SCLFinderObject* root = dialog->views[1]->GetRootObject();
    if (!root || root->CountChildren() != Count(state)) state.SkipWithError("not all found");
    dialog.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectSearchResults)->Apply(Growth);

}  // namespace
