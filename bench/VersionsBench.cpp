// The versions dialog with a file of many versions: filling its lists, and painting one screen of
// them.
#include <memory>
#include <string>

#include "Ranges.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "entry/LoadModule.h"
#include "projects/CUIVersionInfoView.h"
#include "projects/CUIVersionsDialogHandler.h"
#include "standins/TestAids.h"
#include "tessaryui/standins.h"

namespace {

using bench::Count;
using bench::Growth;
using namespace ostrel::q;

constexpr const char* kStudio = "http://studio.example:3703/";

// The file "Versions N.jpg" of the sample studio's Catalogue, made on first use.
struct VersionedFile {
  // When the sample Workspace, the user or the login fails, the constructor returns early and
  // leaves project and file empty. Callers have to test file before they use either.
  explicit VersionedFile(int32_t count) {
    QCSession* session = GlobalSession().GetHandle();
    if (!StandInUseSampleWorkspace(session) ||
        !StandInAddUser(session, kStudio, "ann", "secret", "Ann") ||
        !standins::LogInForTests(session, kStudio, "ann", "secret")) {
      return;
    }
    std::string name = "Versions ";
    name += std::to_string(count);
    name += ".jpg";
    std::string catalogue = kStudio;
    catalogue += "Catalogue";
    std::string url = catalogue;
    url += '/';
    url += name;
    // The versions are added only when the core does not know the URL yet. With a count of 1000,
    // the first benchmark to run makes "Versions 1000.jpg" and the next one in the same process
    // finds it.
    if (GlobalSession().GetKnownNode(QURL::NewURL8(GlobalSession(), url.c_str())) == QNode()) {
      standins::AddBenchVersionsForTests(session, catalogue.c_str(), name.c_str(), count);
    }
    QFile known;
    GlobalSession().GetKnownProjectFile(QString::NewString(url.c_str()), project, known,
                                        QFlags::New());
    file = known;
  }

  QProject project;
  QFile file;
};

void VersionsFillList(benchmark::State& state) {
  const VersionedFile versioned(Count(state));
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("VersionsDlg");
  // The handler belongs to the loaded module and is not owned here, so the module has to outlive
  // the last use of it.
  auto* handler = module ? SCLCast<CUIVersionsDialogHandler>(module->GetMainObject()) : nullptr;
  if (!handler || !versioned.file) return state.SkipWithError("no versions dialog or file");
  for (auto _ : state) {
    // Every round fills the same dialog again, so FillList has to replace the earlier rows. If
    // they piled up, the check after the loop would fail.
    handler->FillList(versioned.project, versioned.file);
    benchmark::DoNotOptimize(handler->GetVersionList()->GetItemCount());
  }
  // The list is expected to hold one row fewer than the file has versions: 999 rows for 1,000
  // versions.
  if (handler->GetVersionList()->GetItemCount() != Count(state) - 1) {
    state.SkipWithError("the list lacks versions");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(VersionsFillList)->Apply(Growth);

// A screen in the middle of the list: the paint costs the same however long the list is.
void VersionsPaintOneScreen(benchmark::State& state) {
  const VersionedFile versioned(Count(state));
  const std::unique_ptr<SCLModule> module = CommonUI_Private::LoadModule("VersionsDlg");
  auto* handler = module ? SCLCast<CUIVersionsDialogHandler>(module->GetMainObject()) : nullptr;
  if (!handler || !versioned.file) return state.SkipWithError("no versions dialog or file");
  // Filled once before the loop, so that only the painting is timed.
  handler->FillList(versioned.project, versioned.file);
  CUIVersionInfoView* list = handler->GetVersionList();
  // Read after FillList, since the height has to be that of the filled list. At a height of 20,000
  // the strip painted below starts at 10,000 and is 400 high.
  const float middle = list->GetSize().height / 2;
  for (auto _ : state) {
    list->DrawTreeInRect({0, middle, list->GetSize().width, 400});
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(VersionsPaintOneScreen)->Apply(Growth);

}  // namespace
