// The managed dialog's idle pass: the core does its pending work, the busy indicator turns while
// the core is busy, and the rows follow what the core reports as changed.
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "client/core/QContainer.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QNode.h"
#include "client/core/QSession.h"
#include "controls/cells/SCLButton.h"
#include "dialogs/CUIFileDialogMessageHandler.h"
#include "dialogs/CUIFileDialogModule.h"
#include "dialogs/CUIFileInfoHandler.h"
#include "dialogs/IconSets.h"
#include "platform/windows/Timers.h"
#include "projects/CUIProjectBrowserHandler.h"

namespace {

// The page that the message handler says is current.
int32_t CurrentPageOf(CUIFileDialogMessageHandler* handler) {
  return handler ? handler->GetCurrentPage() : 0;
}

using ostrel::q::QNode;

// The turning frames are the icon codes from this one on.
constexpr int32_t kFirstBusyFrameCode = 66;
// Seconds between two frames, and that the indicator turns on after the core stopped.
constexpr platform::EventTime kFrameInterval = 0.1;
constexpr platform::EventTime kTurnsAfterBusy = 1.5;
// What IsSpinning asks: whether the Workspaces keep the session busy.
constexpr int32_t kSpinningBusy = 1;

const ostrel::q::QSession& Session() { return ostrel::q::GlobalSession(); }

std::vector<QNode> AffectedNodes(int32_t cookie) {
  ostrel::q::QTypedContainer<QNode> nodes;
  Session().ExploreAffectedNodes(cookie, nodes);
  std::vector<QNode> list;
  for (const QNode& node : nodes) list.push_back(node);
  return list;
}

// The rows attached to the node under the cookie. Weak, since re-listing may delete rows.
std::vector<SCLWeakRef<SCLFinderObject>> RowsOf(const QNode& node, int32_t cookie) {
  std::vector<SCLWeakRef<SCLFinderObject>> rows;
  void* listener = nullptr;
  for (int32_t i = 0; node.GetIndexedCookie(cookie, i, listener); ++i) {
    rows.emplace_back(static_cast<SCLFinderObject*>(listener));
  }
  return rows;
}

// The row looks deleted while its node is, and its area is drawn again.
void ShowDeletedState(SCLFinderObject* row, const QNode& node) {
  row->SetDimmed(node.IsDeleted());
  SCLFinderView* view = row->GetFinderView();
  if (!view) return;
  SCLRect area = row->GetPlacedFrameRect();
  const SCLPoint offset = view->GetContentOffset();
  area.x += offset.x;
  area.y += offset.y;
  view->InvalidateRect(area);
}

// Editing a name in place or tracking the mouse, the view is left alone.
bool IsViewBusy(const SCLFinderView* view) { return view->IsEditing() || view->IsBusy(); }

}  // namespace

bool CUIFileDialogModule::HandleIdle(SCLMessage& message) {
  Inherited::HandleIdle(message);
  SCLWindow* modal = SCLApplication::Get() ? SCLApplication::Get()->GetModalWindow() : nullptr;
  if (modal && modal != dialog_window_) return true;
  SCLFinderView* view = page0_handler_ ? page0_handler_->GetFinderView() : nullptr;
  if (!view || IsViewBusy(view)) return true;

  const ostrel::q::QFlags flags = ostrel::q::QFlags::New();
  if (Session().Pump(flags)) Session().PumpUI(modal ? modal->GetWindowRef() : nullptr, flags);
  UpdateBusyIndicator();
  if (CurrentPageOf(message_handler_) == 1 && RefreshSecondPageItems()) return true;
  // The core may have closed the dialog's pages meanwhile.
  if (!page0_handler_ || !(view = page0_handler_->GetFinderView())) return true;

  CUIProjectBrowserHandler& browser = *page0_handler_;
  const QNode root = Session().GetAffectedIndexedNode(browser.GetRootCookie(), 0);
  if (!root) {
    if (RefreshAffectedItems(view, browser.GetItemCookie())) return true;
    const int32_t children = browser.GetChildrenCookie();
    for (const QNode& node : AffectedNodes(children)) {
      for (const SCLWeakRef<SCLFinderObject>& row : RowsOf(node, children)) {
        for (int32_t i = 0; row && i < row->CountChildren(); ++i) {
          auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
          if (child) ShowDeletedState(child, CUIProjectBrowserHandler::GetItemNode(child));
        }
      }
      Session().AcknowledgeAffectedNode(children, node);
    }
    return true;
  }
  RefreshAffectedRoot(root);
  return true;
}

void CUIFileDialogModule::RefreshAffectedRoot(const QNode& root) {
  CUIProjectBrowserHandler& browser = *page0_handler_;
  bool relayout = false;
  const int32_t children = browser.GetChildrenCookie();
  const bool child_states = Session().IsAffectedNode(children, root);
  for (const SCLWeakRef<SCLFinderObject>& row : RowsOf(root, browser.GetRootCookie())) {
    if (!row || !browser.ReloadChildren(row.get())) continue;
    // The merge keeps the rows whose nodes changed in place, restored or deleted ones among them,
    // and the notices of their changes are taken here: each such row shows its node's state now.
    if (child_states) Session().AcknowledgeAffectedNode(children, root);
    const int32_t items = browser.GetItemCookie();
    for (int32_t i = 0; row && i < row->CountChildren(); ++i) {
      auto* child = SCLCast<SCLFinderObject>(row->GetChild(i));
      const QNode node = CUIProjectBrowserHandler::GetItemNode(child);
      if (!node) continue;
      const bool changed = Session().IsAffectedNode(items, node);
      if (changed || child_states) ShowDeletedState(child, node);
      if (!changed) continue;
      if (auto* pane = SCLCast<CUIFileInfoHandler>(file_info_handler_)) pane->OnNodeChanged(node);
      Session().AcknowledgeAffectedNode(items, node);
    }
    relayout = true;
  }
  Session().AcknowledgeAffectedNode(browser.GetRootCookie(), root);
  SCLFinderView* view = page0_handler_ ? page0_handler_->GetFinderView() : nullptr;
  if (!relayout || !view) return;
  view->ScrollToOrigin(false);
  view->Relayout();
}

bool CUIFileDialogModule::RefreshAffectedItems(SCLFinderView* view, int32_t cookie) {
  const std::vector<QNode> nodes = AffectedNodes(cookie);
  if (nodes.empty()) return false;
  for (const QNode& node : nodes) {
    for (const SCLWeakRef<SCLFinderObject>& row : RowsOf(node, cookie)) {
      if (row && row->GetFinderView() == view) ShowDeletedState(row.get(), node);
    }
    if (auto* pane = SCLCast<CUIFileInfoHandler>(file_info_handler_)) pane->OnNodeChanged(node);
    Session().AcknowledgeAffectedNode(cookie, node);
  }
  return true;
}

bool CUIFileDialogModule::RefreshSecondPageItems() {
  if (!other_pages_usable_ || !page1_handler_) return true;
  SCLFinderView* view = page1_handler_->GetFinderView();
  if (!view || IsViewBusy(view)) return true;
  return RefreshAffectedItems(view, page1_handler_->GetItemCookie());
}

void CUIFileDialogModule::UpdateBusyIndicator() {
  if (!busy_indicator_ || !Session()) return;
  const platform::EventTime now = platform::GetCurrentEventTime();
  if (Session().IsSpinning(kSpinningBusy)) {
    AnimateBusyIndicator();
    last_busy_time_ = now;
  } else if (now - last_busy_time_ < kTurnsAfterBusy) {
    AnimateBusyIndicator();
  } else {
    busy_indicator_->SetVisible(false);
  }
}

void CUIFileDialogModule::AnimateBusyIndicator() {
  if (!busy_indicator_ || !Session()) return;
  busy_indicator_->SetVisible(true);
  if (!busy_icons_[0]) {
    for (size_t i = 0; i < busy_icons_.size(); ++i) {
      busy_icons_[i] = NewIconForCode(kFirstBusyFrameCode + static_cast<int32_t>(i));
    }
  }
  const platform::EventTime now = platform::GetCurrentEventTime();
  if (now - last_frame_time_ < kFrameInterval) return;
  const std::unique_ptr<SCLIcon>& frame = busy_icons_[static_cast<size_t>(busy_frame_)];
  if (auto* button = SCLCast<SCLButton>(busy_indicator_); button && frame) {
    button->SetIcon(std::make_unique<SCLIcon>(*frame), SCLIconPlace::kNormal);
  }
  busy_indicator_->Redraw();
  busy_frame_ = (busy_frame_ + 1) % static_cast<int32_t>(busy_icons_.size());
  last_frame_time_ = now;
}
