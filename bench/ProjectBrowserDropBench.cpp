// Dropping rows of the project browser: every row of a Workspace folder of many assets dragged onto
// another folder, from the press to the core's move, which is told to do nothing; and leaving out
// of one node container what another holds.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CatalogueFolders.h"
#include "Ranges.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QClient.h"
#include "foundation/system/SCLEventMessage.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/system/Global.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "platform/windows/Windows.h"
#include "projects/CUIProjectBrowserHandler.h"
#include "standins/TestAids.h"
#include "tessaryui/core/status_codes.h"
#include "tessaryui/standins.h"
#include "tests/support/framework/BrowserWindow.h"

namespace {

using bench::ChildNamed;
using bench::Count;
using bench::Growth;
using bench::kStudio;
using bench::Session;
using namespace ostrel::q;
namespace display = platform::display;

// Waits for the press, far more than it takes.
constexpr int kMostWaits = 100;

// The user presses, moves onto the drop and lets go, a step for each wait of the program.
class DropScript : public display::InputScript {
 public:
  static constexpr int kMoves = 5;

  DropScript(display::HeadlessDisplay& desktop, platform::Point from, platform::Point to)
      : desktop_(desktop), from_(from), to_(to) {
    desktop_.SetScript(this);
  }
  ~DropScript() override { desktop_.SetScript(nullptr); }
  DropScript(const DropScript&) = delete;
  DropScript& operator=(const DropScript&) = delete;

  std::optional<double> NextStepTime() override {
    return step_ <= kMoves + 1 ? std::optional(desktop_.Now()) : std::nullopt;
  }
  void TakeStep() override {
    const double now = desktop_.Now();
    const int step = step_++;
    if (step == 0) {
      desktop_.Inject(display::PointerMoved{.where = from_});
      desktop_.Inject(display::ButtonChanged{.down = true, .where = from_, .time = now});
    } else if (step <= kMoves) {
      const platform::Point here = platform::MakePoint(from_.h + (to_.h - from_.h) * step / kMoves,
                                                       from_.v + (to_.v - from_.v) * step / kMoves);
      desktop_.Inject(display::PointerMoved{.where = here});
    } else {
      desktop_.Inject(display::ButtonChanged{.down = false, .where = to_, .time = now});
    }
  }
  void OnStarved() override {}

 private:
  display::HeadlessDisplay& desktop_;
  platform::Point from_;
  platform::Point to_;
  int step_ = 0;
};

// Catalogue with the folder's rows listed under it, all selected, and Autumn beside it.
struct Dialog : bench::CatalogueDialog {
  explicit Dialog(int32_t count) : CatalogueDialog("Drops", count) {
    autumn = ChildNamed(catalogue, "Autumn");
    if (folder) folder->Expand();
  }

  bool IsReady() const { return folder && autumn && folder->CountChildren() > 0; }

  // Answers whether the handler carried the drop out.
  bool DragAllOntoAutumn(display::HeadlessDisplay& desktop) {
    SCLFinderView& view = dialog->view();
    folder->SetChildrenSelected(&view, true, false);
    const platform::WindowRef window = dialog->window->GetWindowRef();
    const DropScript script(desktop, platform::WindowToGlobal(window, platform::MakePoint(20, 380)),
                            platform::WindowToGlobal(window, platform::MakePoint(300, 200)));
    platform::EventRecord record;
    for (int wait = 0; record.what != platform::kMouseDown; ++wait) {
      if (wait == kMostWaits) return false;
      platform::WaitNextEvent(platform::kEveryEvent, record, 60);
    }
    SCLEventMessage mouse_down(nullptr, record);
    auto drag = std::make_unique<SCLFinderDragMgrMsg>();
    drag->BeginFinderDrag(mouse_down, &view);
    view.AddSelectionToDrag(*drag);
    bool dropped = false;
    // The drop goes to the browser, onto Autumn, in place of the window's own handling.
    platform::RemoveReceiveHandler(window);
    platform::InstallReceiveHandler(
        [&](platform::WindowRef, platform::DragRef incoming) -> platform::OSErr {
          SCLDragMgrMsg message;
          message.AttachIncomingDrag(incoming);
          // The core is told to answer the move as cancelled, which shows nothing.
          standins::FailNthCallOf("QNodeInterface.Move", 1, kQStatusCodeCancelled,
                                  kQStatusCodeCancelled);
          dropped = dialog->browser().ViewDrop(&view, message, autumn);
          return platform::kNoErr;
        },
        window);
    platform::TrackDrag(drag->GetDragRef(), record, drag->GetDragRegion());
    platform::RemoveReceiveHandler(window);
    const bool moved = !standins::IsFailurePending();
    standins::ResetTestAids();
    return dropped && moved;
  }

  SCLFinderObject* autumn = nullptr;
};

void ProjectBrowserDropAll(benchmark::State& state) {
  auto* desktop = dynamic_cast<display::HeadlessDisplay*>(platform::GetDisplay());
  Dialog dialog(Count(state));
  if (!desktop || !dialog.IsReady()) state.SkipWithError("nothing listed");
  for (auto _ : state) {
    if (!dialog.DragAllOntoAutumn(*desktop)) {
      state.SkipWithError("the core was not asked to move");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserDropAll)->Apply(Growth);

// Half of the nodes are in the second container, in another order.
void ProjectBrowserSubtractNodes(benchmark::State& state) {
  Dialog dialog(Count(state));
  if (!dialog.IsReady()) state.SkipWithError("nothing listed");
  CUIProjectBrowserHandler::NodeList all;
  CUIProjectBrowserHandler::NodeList half;
  const int32_t count = dialog.folder->CountChildren();
  for (int32_t i = 0; i < count; ++i) {
    all.Add(CUIProjectBrowserHandler::GetItemNode(
        SCLCast<SCLFinderObject>(dialog.folder->GetChild(i))));
  }
  for (int32_t i = count - 1; i >= 0; i -= 2) half.Add(all.GetAt(i));
  for (auto _ : state) {
    CUIProjectBrowserHandler::NodeList rest;
    CUIProjectBrowserHandler::SubtractNodes(all, half, rest);
    if (rest.Size() != count - half.Size()) {
      state.SkipWithError("wrong difference");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ProjectBrowserSubtractNodes)->Apply(Growth);

}  // namespace
