#include "entry/CUIGenericDialogHandler.h"

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "controls/cells/SCLButton.h"
#include "entry/CUIGenericView.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/container-views/SCLScrollView.h"
#include "projects/CUIQWindows.h"

SCL_DEFINE_CLASS(CUIGenericDialogHandler);

namespace {

constexpr SCLRect kWindowFrame = {150, 150, 800, 600};
constexpr SCLRect kScrollFrame = {0, 0, 800, 560};
constexpr SCLRect kViewFrame = {0, 0, 100, 100};
// Room for a presentation longer than the window.
constexpr SCLSize kCanvasSize = {1000, 5000};
constexpr SCLRect kOKFrame = {690, 570, 100, 20};
constexpr SCLWindowKind kWindowKind = kWindowKindMovableDialog | kWindowKindCloseBox;
constexpr int32_t kResultOK = 1;

}  // namespace

CUIGenericDialogHandler::CUIGenericDialogHandler() = default;

void CUIGenericDialogHandler::Init() {
  window_.reset();
  Inherited::Init();
  if (SCLApplication* application = SCLApplication::Get()) application->AddIdleHandler(this);
}

void CUIGenericDialogHandler::Finalize() {
  window_.reset();
  if (SCLApplication* application = SCLApplication::Get()) application->RemoveIdleHandler(this);
  Inherited::Finalize();
}

void CUIGenericDialogHandler::SetFile(const ostrel::q::QFile& file) {
  Init();
  file_ = file;
  presentation_ = ostrel::q::QPresentation::NewFileCenter(file_);
  presentation_.BuildCells();
  presentation_.BuildVisuals();
}

SCLWindow* CUIGenericDialogHandler::BuildWindow() {
  window_ = std::make_unique<SCLWindow>();
  window_->Create(kWindowFrame, SCLString("Test Window"), /*visible=*/false, kWindowKind,
                  SCLWindowLayer::kModal, false);
  SCLView& root = *window_->GetRootView();

  auto scroll = std::make_unique<SCLScrollView>();
  scroll->InitWithFrameAndBars(kScrollFrame, true, true);
  SCLScrollView* scroll_view = root.AddSubview(std::move(scroll));

  auto canvas = SCLNewView<CUIGenericView>(kViewFrame);
  canvas->SetVisible(true);
  canvas->SetHandler(this);
  SCLView* placed = canvas.get();
  scroll_view->SetDocumentView(std::move(canvas));
  placed->ResizeTo(kCanvasSize);

  auto* ok = root.AddSubview(SCLNewView<SCLButton>(kOKFrame));
  ok->SetText(SCLWString(u"OK"));
  ok->SetTarget(this);
  ok->SetCommand(kCommandOK);
  return window_.get();
}

int32_t CUIGenericDialogHandler::Run(platform::WindowRef parent) {
  return CUIQUtilities::RunWindowAppModal(parent, window_.get(), nullptr);
}

// OK ends the run and still goes unanswered, as the core's window has always had it.
bool CUIGenericDialogHandler::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() == kCommandOK) {
    if (window_ && !message.GetFlag()) window_->EndModal(kResultOK);
    return false;
  }
  return Inherited::HandleCommand(message);
}

bool CUIGenericDialogHandler::HandleIdle(SCLMessage& message) {
  Inherited::HandleIdle(message);
  ostrel::q::GlobalSession().Pump(ostrel::q::QFlags::New());
  return true;
}
