#include <memory>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenu.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/views/SCLAutoScrollTarget.h"
#include "platform/windows/Events.h"

// Deferred messages

void SCLFinderView::PostDeferredMessage(bool& flag, OSType command) {
  if (finalizing_ || flag) return;
  SCLApplication* application = SCLApplication::Get();
  if (!application) return;
  flag = true;
  application->PostMessage(std::make_unique<SCLControlMsg>(SCLSender(this), command), this);
}

void SCLFinderView::StartIdleTimers() {
  SCLApplication* application = SCLApplication::Get();
  if (application && !application->HasIdleHandler(this)) application->AddIdleHandler(this);
}

bool SCLFinderView::HandleIdle(SCLMessage& message) {
  SCLView::HandleIdle(message);
  const uint32_t now = SCLTickCount();
  if (rename_tick_ != 0) {
    const uint32_t delay = SCLGetDoubleClickTime() / (click_hit_unselected_ ? 1 : 2);
    if (now - rename_tick_ >= delay) {
      rename_tick_ = 0;
      PostDeferredMessage(idle_end_posted_,
                          click_hit_unselected_ ? kCommandFinderIdleEnd : kCommandFinderRenameDue);
    }
  }
  if (type_select_tick_ != 0 && now - type_select_tick_ > kTypeSelectTimeout) {
    type_select_tick_ = 0;
    type_select_text_ = SCLWString();
    RefreshCounter();
    PostDeferredMessage(idle_end_posted_, kCommandFinderIdleEnd);
  }
  return true;
}

bool SCLFinderView::HandleNullEvent(SCLEventMessage& event) {
  const bool handled = SCLView::HandleNullEvent(event);
  SCLApplication* application = SCLApplication::Get();
  if (!application || application->GetState() != SCLRunState::kModal) return handled;
  SCLWindow* window = GetWindow();
  if (!window || application->GetModalWindow() != window) return handled;
  const SCLWeakRef<SCLFinderView> self(this);
  application->DispatchPostedMessages();
  return !self.get() || !self->GetWindow() ? true : handled;
}

// The end of a timer leaves the idle handlers only when no other timer still runs.
void SCLFinderView::EndIdleTimer(bool rename_waits_whole_time) {
  idle_end_posted_ = false;
  click_hit_unselected_ = rename_waits_whole_time;
  if (rename_tick_ != 0 || type_select_tick_ != 0) return;
  if (SCLApplication* application = SCLApplication::Get()) application->RemoveIdleHandler(this);
}

// Commands

bool SCLFinderView::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  switch (command) {
    case kCommandShowAsList:
    case kCommandShowAsThumbnails:
    case kCommandShowAsIcons:
    case kCommandShowAsTiles:
      return HandleDisplayModeCommand(message);
    case kCommandFinderPathValueChanged:
    case kCommandFinderFillPathPopup:
    case kCommandFinderPathChosen:
    case kCommandFinderParent:
      return HandlePathCommand(message);
    case kCommandFinderScrolled:
      if (const SCLPoint* delta = message.GetSenderData<SCLPoint>()) ScrollContentBy(*delta);
      return true;
    case kCommandFinderUpdateCounter:
      PostCounterUpdate();
      return true;
    case kCommandFinderHandlerMessage1:
    case kCommandFinderHandlerMessage2:
      return handler_ && handler_->HandleMessage(message);
    case kCommandFont:
      return HandleFontCommand(message);
    case kCommandFinderCanSelect:
      return HasOption(kOptionSelectable);
    case kCommandFinderCanDrag:
      return CanStartDrag();
    case kCommandFinderPrint:
      return DoPrint(message);
    case kCommandContextMenuForRequest:
    case kCommandContextMenuForClick:
      HandleContextMenuClick(message);
      return true;
    case kCommandContextMenuTarget:
      return true;
    default:
      break;
  }
  if (HandleBarCommand(message) || HandleDeferredCommand(message)) return true;
  if (command == kCommandLineEnter || command == kCommandLineEnterAlternate) {
    hover_start_ = 0;
    hover_delay_ = SCLGetDoubleClickTime() / 2;
  }
  const SCLWeakRef<SCLFinderView> self(this);
  if (handler_ && handler_->HandleViewMessage(this, message)) return true;
  return self.get() && SCLView::HandleCommand(message);
}

bool SCLFinderView::HandleBarCommand(SCLControlMsg& message) {
  auto* bar = SCLCast<SCLTitleBar>(message.GetSender());
  switch (message.GetWhat()) {
    case kCommandFinderSortColumnChosen: {
      const bool reverse = bar && bar->DirectionChanged();
      if (handler_) {
        handler_->SortOrderChanged(this, GetSortColumn(), reverse);
      } else {
        Resort(reverse);
        RelayoutFromTop(false);
      }
      break;
    }
    case kCommandFinderSortOrderReversed:
      if (handler_) {
        handler_->SortColumnChanged(this, GetSortColumn());
      } else {
        Resort(true);
        RelayoutFromTop(false);
      }
      break;
    case kCommandFinderColumnRefresh:
    case kCommandFinderColumnLiveResize:
      if (bar && bar->GetTrackedTitle()) {
        ColumnResized(bar, bar->GetTrackedTitle(),
                      message.GetWhat() == kCommandFinderColumnLiveResize);
      }
      break;
    case kCommandFinderTitleResize:
      // A title itself asks, for its own column.
      if (auto* title = SCLCast<SCLTitle>(message.GetSender())) {
        ColumnResized(title->GetTitleBar(), title, true);
      }
      break;
    case kCommandFinderColumnMoved:
      if (bar) {
        const SCLTitle* title = bar->GetTrackedTitle();
        // From the bar's first changed place to the right edge, in the view.
        const float left = bar->GetChangedLeft() + GetTitleBarOffset().x + GetContentOffset().x;
        const SCLSize size = GetSize();
        const SCLRect moved = {left, 0, size.width - left, size.height};
        if (handler_ && title) handler_->ColumnMoved(this, title->GetColumnID(), moved);
        RedrawRect(moved);
      }
      break;
    case kCommandFinderBarWidthChanged:
      if (bar) {
        CorrectScrollForBarWidthChange(*bar);
      }
      break;
    case kCommandFinderColumnWidthQuery:
    case kCommandFinderColumnFitQuery:
      message.SetSender(SCLSender::Number(GetColumnFitWidth(message.GetSenderNumber())));
      column_width_answered_ = true;
      break;
    case kCommandFinderTitleShownOrHidden:
      if (bar) {
        CorrectScrollForBarWidthChange(*bar);
        RelayoutFrom({bar->GetChangedLeft(), 0}, true);
      }
      break;
    case kCommandFinderTitleTick: {
      const auto packed = static_cast<uint32_t>(message.GetSenderNumber());
      if (handler_) {
        handler_->ColumnTick(this, static_cast<int16_t>(packed >> 16),
                             static_cast<int16_t>(packed & 0xFFFF));
      }
      break;
    }
    default:
      return false;
  }
  message.SetHandled(true);
  return true;
}

void SCLFinderView::CorrectScrollForBarWidthChange(const SCLTitleBar& bar) {
  int32_t old_width = 0;
  int32_t new_width = 0;
  bar.GetTotalWidthChange(old_width, new_width);
  const float height = GetContentExtent().height;
  CorrectScrollForShrink({static_cast<float>(old_width), height},
                         {static_cast<float>(new_width), height});
}

bool SCLFinderView::HandleDeferredCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandFinderRelayout:
      if (relayout_posted_) Relayout();
      return true;
    case kCommandFinderSelectionChanged:
      NotifySelectionChanged();
      UpdateCounter();
      return true;
    case kCommandFinderCounter:
      UpdateCounter();
      return true;
    case kCommandFinderToolTip:
      if (!tool_tip_hidden_ && GetWindow()) {
        TrackToolTip();
      } else {
        tool_tip_posted_ = false;
        tool_tip_hidden_ = true;
      }
      return true;
    case kCommandFinderIdleEnd:
      EndIdleTimer(false);
      return true;
    case kCommandFinderRenameDue:
      EndIdleTimer(true);
      if (mouse_down_ && tracked_.IsRow() && edit_column_ != -1 && !IsEditing()) {
        tracked_.row->StartInPlaceEdit(edit_column_);
      }
      return true;
    default:
      return false;
  }
}

void SCLFinderView::HandleContextMenuClick(SCLControlMsg& message) {
  const platform::Point mouse = platform::GetGlobalMouse();
  // A point in the view; the click finds the row by its content point.
  const SCLPoint point = GlobalToLocal({static_cast<float>(mouse.h), static_cast<float>(mouse.v)});
  SCLWindow* window = GetWindow();
  if (window && CanTakeKeyFocus() && window->GetKeyFocus() != this) window->SetKeyFocus(this);
  // The menu ends a run of clicks: a click after it, however soon, is a first one, so that it
  // does not open the row that was clicked before the menu.
  last_click_tick_.reset();
  const SCLWeakRef<SCLFinderView> self(this);
  ClickObjectAt(point);
  if (!self.get() || !handler_) return;
  mouse_down_ = false;
  edit_column_ = -1;
  SCLContextMenuManager& menus = SCLContextMenuManager::GetInstance();
  menus.GetMenu().RemoveAllItems();
  HideToolTip(tool_tip_object_);
  NotifySelectionChanged();
  UpdateCounter();
  handler_->PrepareContextMenu(this, menus.GetMenu());
  (void)message;
}

bool SCLFinderView::HandleFontCommand(SCLControlMsg& message) {
  if (message.GetFlag()) {
    const SCLWindow* window = GetWindow();
    if (!window || !window->GetParentWindow() || !font_) return false;
    message.SetSender(font_.get());
    return true;
  }
  const auto* font = SCLCast<SCLFont>(message.GetSender());
  if (font && font_) font->CopyTo(*font_);
  return true;
}

// Standard commands

bool SCLFinderView::DoCut(SCLControlMsg& message) {
  return handler_ ? handler_->DoCut(message) : SCLView::DoCut(message);
}

bool SCLFinderView::DoCopy(SCLControlMsg& message) {
  return handler_ ? handler_->DoCopy(message) : SCLView::DoCopy(message);
}

bool SCLFinderView::DoPaste(SCLControlMsg& message) {
  return handler_ ? handler_->DoPaste(message) : SCLView::DoPaste(message);
}

bool SCLFinderView::DoDuplicate(SCLControlMsg& message) {
  return handler_ ? handler_->DoDuplicate(message) : SCLView::DoDuplicate(message);
}

bool SCLFinderView::DoClear(SCLControlMsg& message) {
  return handler_ ? handler_->DoViewClear(this, message) : SCLView::DoClear(message);
}

// Focus and activation

void SCLFinderView::RedrawFocusFrame() {
  if (auto* scroll_view = SCLCast<SCLFinderScrollView>(FindScrollView())) {
    scroll_view->SetFocusFrame(key_focus_);
  }
}

void SCLFinderView::KeyFocusGained() {
  key_focus_ = true;
  RedrawFocusFrame();
  if (handler_) handler_->ViewKeyFocusGained(this);
  Redraw();
}

void SCLFinderView::KeyFocusLost() {
  key_focus_ = false;
  RedrawFocusFrame();
  if (handler_) handler_->ViewKeyFocusLost(this);
  Redraw();
}

void SCLFinderView::ActivateChanged(bool active) {
  if (!active || key_focus_) RedrawFocusFrame();
  SCLView::ActivateChanged(active);
}

void SCLFinderView::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  if (IsPictureMode()) {
    const int32_t columns = grid_.columns;
    UpdateGridColumns();
    if (columns != grid_.columns) {
      grid_.redraw_whole = true;
      RelayoutFromTop(false);
    }
  }
  SCLView::ParentSizeChanged(old_size, new_size);
}

// Tool tips

void SCLFinderView::TrackToolTip() {
  tool_tip_posted_ = false;
  const platform::Point mouse = platform::GetGlobalMouse();
  const SCLPoint global = {static_cast<float>(mouse.h), static_cast<float>(mouse.v)};
  SCLFinderObject* row = FindObjectAtGlobalPoint(global);
  if (!row) {
    HideToolTip(nullptr);
    tool_tip_object_ = nullptr;
    return;
  }
  if (row == tool_tip_object_ || !handler_) return;
  const SCLPoint local = GlobalToLocal(global);
  SCLRect rect;
  bool suppress = false;
  if (!FindToolTipObject(local, row, rect, suppress) || !row) return;
  handler_->HideToolTip(this);
  if (handler_->ShowToolTip(this, row, GetColumnAt(local))) {
    tool_tip_object_ = row;
  }
}

void SCLFinderView::HideToolTip(SCLFinderObject* row) {
  const bool was_shown = own_drag_ && tool_tip_object_ && tool_tip_object_ == row;
  tool_tip_object_ = nullptr;
  tool_tip_hidden_ = true;
  // Painted at once, in the middle of setting up its drag, the row would show only its name until
  // it was painted again; it waits for the window's next update instead.
  if (handler_ && handler_->HideToolTip(this) && was_shown) row->DrawNow(true);
}

void SCLFinderView::PostLayoutChanged() {
  if (SCLView* scroll_view = FindScrollView()) {
    SCLControlMsg message(SCLSender(this), kCommandFinderLayoutChanged);
    scroll_view->HandleMessage(message);
  }
}
