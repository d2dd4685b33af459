// The print manager as an object: the one instance, and what it reads. Its options, its page
// setup and its printing each have a file of their own.
#include "graphics/views/SCLPrintMgr.h"

#include "app/application/SCLApplication.h"
#include "app/application/SCLModule.h"
#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/views/SCLPrintMgrState.h"
#include "graphics/views/SCLView.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLPrintMgr);

SCLPrintMgrState& SCLPrintMgrState::Get() {
  return platform::Global<SCLPrintMgrState, platform::kKeptForEver>();
}

// Answers null both without an application and when it reports an error, so callers have one case
// to test.
platform::PMPageFormat* SCLGetApplicationPageFormat() {
  SCLApplication* application = SCLApplication::Get();
  platform::PMPageFormat* format = nullptr;
  if (!application || application->GetPageFormat(format) != platform::kNoErr) return nullptr;
  return format;
}

SCLPrintMgr* SCLPrintMgr::GetPrintMgr() {
  // The created object is not taken from this call. The state is read again below, so the result
  // is whatever creation registered there, and while that is null each call tries again.
  if (!SCLPrintMgrState::Get().print_mgr)
    SCLModule::CreateLastingObject("SCLPrintMgr", kPrintMgrModuleType);
  return SCLPrintMgrState::Get().print_mgr;
}

void SCLPrintMgr::Init() {
  Inherited::Init();
  Reset();
}

void SCLPrintMgr::Finalize() {
  // The next one lays its own page out.
  if (SCLPrintMgrState::Get().print_mgr == this) {
    SCLPrintMgrState::Get().print_mgr = nullptr;
    SCLPrintMgrState::Get().page_layout_done = false;
  }
  // The parts held here are let go before the inherited Finalize runs.
  page_picture_.reset();
  footer_group_.reset();
  header_group_.reset();
  header_line_.reset();
  footer_line_.reset();
  held_view_.reset();
  print_session_.reset();
  Inherited::Finalize();
}

// Names and types are matched by position with the arguments in Read: "header-left" is second, as
// is header_[0].view. A new reference needs its type, its name and its argument at the same place
// in all three lists.
const SCLReferences<SCLWindow, SCLControl, SCLControl, SCLControl, SCLControl, SCLControl,
                    SCLControl, SCLView, SCLView, SCLView, SCLWindow, SCLControl>
    kReferences(SCLPrintMgr::GetClassInfo(),
                {"page", "header-left", "header-middle", "header-right", "footer-left",
                 "footer-middle", "footer-right", "header-line", "footer-line", "content",
                 "progress", "progress-text"});

void SCLPrintMgr::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLView* header_line = nullptr;
  SCLView* footer_line = nullptr;
  kReferences.Read(stream, page_window_, header_[0].view, header_[1].view, header_[2].view,
                   footer_[0].view, footer_[1].view, footer_[2].view, header_line, footer_line,
                   content_view_, progress_window_, progress_text_);
  // Taken out of the page once the views know their parents.
  lines_ = {header_line, footer_line};
}

// The parts are detached here and again in AfterReadAll. The second pass picks up views that had
// no parent yet at the first, and the null checks in DetachPageParts keep it from replacing what
// is already held.
void SCLPrintMgr::AfterRead() {
  Inherited::AfterRead();
  DetachPageParts();
  Reset();
}

void SCLPrintMgr::AfterReadAll() {
  Inherited::AfterReadAll();
  DetachPageParts();
}

// The groups and lines belong to the page only while a job prints.
void SCLPrintMgr::DetachPageParts() {
  // Takes ownership only of a view that sits in a parent; otherwise the holder stays null and a
  // later pass can try again.
  const auto take = [](SCLView* view) {
    return view && view->GetParent() ? view->RemoveFromParent() : nullptr;
  };
  // The left item serves to find the group: its parent is the group, which is then removed from
  // its own parent. The items move along with it, so the raw pointers in header_ stay valid while
  // the group lives.
  if (!header_group_ && header_[0].view) header_group_ = take(header_[0].view->GetParent());
  if (!footer_group_ && footer_[0].view) footer_group_ = take(footer_[0].view->GetParent());
  if (!header_line_) header_line_ = take(lines_[0]);
  if (!footer_line_) footer_line_ = take(lines_[1]);
}

bool SCLPrintMgr::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandPageSetup) return Inherited::HandleCommand(message);
  // With the flag set, the command is reported as handled but no dialog opens.
  if (!message.GetFlag()) PageSetup();
  return true;
}
