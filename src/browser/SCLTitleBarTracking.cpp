// The user's side of a header bar: cursors, clicks to sort, resizing at an edge, fitting a column,
// dragging a title to another place, and the commands of its context menu.
#include <memory>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/helpers/MenuHelpers.h"
#include "controls/menus/SCLContextMenuManager.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/object/SCLCommands.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/object/SCLObjectToken.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/ByteOrder.h"
#include "platform/draw/Regions.h"
#include "platform/windows/Drags.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"

namespace {

// The mask leaves other modifier bits, such as Caps Lock, out of the comparison in
// IsContextualClick.
constexpr platform::EventModifiers kContextKeys =
    platform::kControlKey | platform::kCmdKey | platform::kOptionKey | platform::kShiftKey;

// Control has to be the only one of the four keys held. Control with Command leaves two bits after
// the mask, which differs from kControlKey, so that press is not contextual.
bool IsContextualClick(platform::EventModifiers modifiers) {
  return (modifiers & kContextKeys) == platform::kControlKey;
}

// The right and bottom sides are outside, so two rectangles that touch never both claim a point.
// With x 10 and width 20, 10 to 29 are in and 30 is out.
bool InRect(const SCLRect& rect, SCLPoint point) {
  return point.x >= rect.x && point.x < rect.Right() && point.y >= rect.y &&
         point.y < rect.Bottom();
}

}  // namespace

// The cursor and the help text

SCLCursor* SCLTitleBar::GetCursorAt(SCLPoint point) {
  SCLTitle* title = TitleAtPoint(point);
  if (title && list_view_) {
    const SCLWString help = list_view_->GetColumnHelpText(title->GetColumnID());
    // Set only when the text differs, so repeated calls over one column leave the tip alone.
    if (help != GetToolTip()) SetToolTips(help);
  }
  const platform::EventModifiers modifiers = platform::GetCurrentKeyModifiers();
  const bool contextual = IsContextualClick(modifiers);
  SCLCursor* cursor = contextual ? SCLCursor::GetCursor1055() : nullptr;
  if (!title) return cursor;
  // Command is tested before the edges, as in BeginTracking, where a Command press on a movable
  // title starts a drag even when it lands on an edge.
  if (modifiers & platform::kCmdKey) {
    return title->IsMovable() ? SCLCursor::GetCursor1050() : cursor;
  }
  if (contextual) return cursor;
  bool right = false;
  SCLTitle* edge_title = title;
  // HitLastEdge runs only after HitResizeEdge has missed. The title that goes with the edge is
  // carried in edge_title, apart from the title under the point.
  if (!title->HitResizeEdge(point, right) && !HitLastEdge(point, edge_title, right)) return cursor;
  const SCLTitle* resized = ResizedColumnAt(edge_title, right);
  return resized && resized->IsResizable() ? SCLCursor::GetCursor1052() : cursor;
}

// An edge resizes the column on its left: a right edge means the title itself, a left edge the
// title before it. The left edge of title 2 gives title 1. The first title has none before it, so
// callers must test the result for null.
SCLTitle* SCLTitleBar::ResizedColumnAt(SCLTitle* title, bool right) const {
  if (right) return title;
  return TitleAt(IndexOfTitle(title) - 1);
}

// The mouse

void SCLTitleBar::BeginTracking(SCLPoint point, SCLEventMessage& message) {
  const platform::EventRecord& event = message.GetEventRecord();
  SCLTitle* title = TitleAtPoint(point);
  // A right click is no part of a double click, and the left click after it starts a new one.
  const bool contextual = platform::IsShowContextualMenuClick(event);
  // This has to come before last_click_time_ and last_clicked_title_ are overwritten below, since
  // it compares the press with the one before. A press on no title is never a double click.
  double_click_ = !contextual && title && title == last_clicked_title_ &&
                  event.when - last_click_time_ <= SCLGetDoubleClickTime();
  last_click_time_ = event.when;
  last_clicked_title_ = contextual ? nullptr : title;
  // Clear what an earlier press left. If this method returns with tracked_title_ still null,
  // ContinueTracking does nothing and EndTracking only resets the state.
  resizing_ = false;
  dragging_ = false;
  tracked_title_ = nullptr;

  const bool theme = SCLTitle::ThemeControlsAvailable();
  // The corner needs a sort title because a click there reverses that title's direction. The
  // control is shared with the titles, so it must be set up for the corner before it can be
  // tracked.
  if (theme && has_sortable_titles_ && InRect(corner_rect_, point) && sort_title_) {
    SCLTitle::ConfigureSharedControl(SCLTitleButtonKind::kCorner, corner_rect_, this, SCLWString(),
                                     {}, true, kTitleAlignCenter, 0, false, true,
                                     sort_title_->GetSortDirection(), nullptr, 0);
    // A finished click sends a notification, and a listener may delete the bar. Members are
    // touched again only if the bar is still there; hiding the controls is static and has to
    // happen either way.
    const SCLWeakRef<SCLTitleBar> alive(this);
    SCLTitle::TrackCornerButton(point, this);
    SCLTitle::HideSharedControls();
    if (alive) {
      RedrawRect(corner_rect_);
      SaveSettings();
    }
    return;
  }
  if (!title) return;

  if ((event.modifiers & platform::kCmdKey) && title->IsMovable()) {
    dragging_ = true;
    // DragWithin compares against these. The swap starts armed, so the first other movable title
    // the mouse enters trades places, and drag_origin_index_ lets DragExit put the title back.
    tracked_title_ = drag_origin_title_ = hovered_title_ = last_swapped_title_ = title;
    drag_origin_index_ = IndexOfTitle(title);
    swap_armed_ = true;
    over_origin_ = false;
    SCLCursor::PushCursor(SCLCursor::GetCursor1051());
    StartDrag(message);
    // StartDrag returns when the drag is over, and the bar may be gone by then. Popping the cursor
    // is static and touches no member.
    SCLCursor::PopCursor();
    return;
  }

  bool right = false;
  SCLTitle* edge_title = title;
  const bool on_edge = title->HitResizeEdge(point, right) || HitLastEdge(point, edge_title, right);
  if (!on_edge) {
    if (!title->IsSortable()) return;
    tracked_title_ = title;
    // Without the theme controls the title is only shown pressed here, and EndBodyClick settles
    // the sort on release. With them, TrackClick below handles the whole click, release included.
    if (!theme) return title->SetPressed(true);
    // The old title is kept only to compare pointers afterwards and is not dereferenced again, so
    // its direction has to be read now. A click on the sorted column keeps the pointer but flips
    // the direction, which the second half of the test below catches.
    SCLTitle* const old_sort = sort_title_;
    const bool old_direction = old_sort ? old_sort->GetSortDirection() : false;
    const SCLWeakRef<SCLTitleBar> alive(this);
    // Passing pressed as true sets up the same control that TrackClick picks for this title, the
    // sticky one for the sort column.
    title->DrawThemeButton(true, true);
    title->TrackClick(point);
    SCLTitle::HideSharedControls();
    if (!alive) return;
    RedrawRect(GetBounds());
    if (sort_title_ != old_sort ||
        (sort_title_ && sort_title_->GetSortDirection() != old_direction)) {
      SaveSettings();
    }
    return;
  }
  SCLTitle* resized = ResizedColumnAt(edge_title, right);
  if (!resized || !resized->IsResizable()) {
    tracked_title_ = nullptr;
    return;
  }
  resizing_ = true;
  tracked_title_ = resized;
  // EndResize compares against this width to learn whether the press changed anything.
  press_width_ = resized->GetWidth();
  // A double click on an edge fits the column in EndTracking, so nothing is prepared for a live
  // resize.
  if (double_click_) return;
  RememberTotalWidth();
  ComputeHeaderArea();
}

void SCLTitleBar::ContinueTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint previous,
                                   bool moved, SCLEventMessage& /*message*/) {
  // A double click ignores movement, so a slight slip between press and release cannot resize the
  // column that is about to be fitted.
  if (!moved || !tracked_title_ || dragging_ || double_click_) return;
  if (!resizing_) {
    if (SCLTitle::ThemeControlsAvailable() || current.x == previous.x) return;
    tracked_title_->SetPressed(TitleAtPoint(current) == tracked_title_);
    return;
  }
  const bool inside_now = InRect(header_area_, current);
  const bool inside_before = InRect(header_area_, previous);
  // Only sideways movement resizes. Coming back into the header area also counts, even at the same
  // x, because movement outside it was not applied.
  if (inside_now && (!inside_before || current.x != previous.x)) {
    const SCLWeakRef<SCLTitleBar> alive(this);
    ResizeTrackedTo(tracked_title_, current);
    Notify(kCommandFinderColumnLiveResize);
    if (!alive) return;
    // The arrow cursor is pushed once on leaving the area and popped once on return. The flag
    // keeps the two in balance, and EndTracking pops an arrow that is still pushed.
    if (!inside_before && arrow_pushed_) {
      arrow_pushed_ = false;
      SCLCursor::PopCursor();
    }
  } else if (inside_before && !inside_now && !arrow_pushed_) {
    arrow_pushed_ = true;
    SCLCursor::PushCursor(SCLCursor::GetArrowCursor());
  }
}

void SCLTitleBar::EndTracking(SCLPoint /*start*/, SCLPoint current, SCLPoint previous,
                              SCLEventMessage& /*message*/) {
  if (tracked_title_ && !dragging_) {
    if (double_click_) {
      if (resizing_) {
        AutoSizeColumn(tracked_title_);
      } else if (tracked_title_) {
        tracked_title_->SetPressed(false);
      }
      // Forgetting the title makes a quick third click count as a new first click.
      last_clicked_title_ = nullptr;
      double_click_ = false;
    } else if (resizing_) {
      EndResize(current, previous);
    } else if (!SCLTitle::ThemeControlsAvailable()) {
      EndBodyClick(current);
    }
  }
  if (arrow_pushed_) {
    arrow_pushed_ = false;
    SCLCursor::PopCursor();
  }
  // Dropping the title pointers ends the gesture: the drag handlers treat a null
  // drag_origin_title_ as a drag that is not theirs.
  tracked_title_ = nullptr;
  drag_origin_title_ = nullptr;
  hovered_title_ = nullptr;
  last_swapped_title_ = nullptr;
  resizing_ = false;
  dragging_ = false;
  dropped_ = false;
}

void SCLTitleBar::EndResize(SCLPoint current, SCLPoint previous) {
  SCLTitle* title = tracked_title_;
  if (current.x != previous.x && IsPastMinWidth(title, current) && InRect(header_area_, current)) {
    SCLPoint point = current;
    // A release on the corner button is taken as a release at the right end of the header area.
    if (InRect(corner_rect_, point)) point.x = header_area_.Right();
    ResizeTitle(true, title, point);
  }
  // A resize released at rest counts as well as one released on the move.
  if (title->GetWidth() != press_width_) {
    // A column pressed at 100, pulled to 140 and brought back to 100 is unchanged, so neither call
    // is made.
    Notify(kCommandFinderColumnRefresh);
    SaveSettings();
  }
  ClearTotalWidth();
}

void SCLTitleBar::EndBodyClick(SCLPoint current) {
  SCLTitle* title = tracked_title_;
  // Releasing away from the title cancels the click and leaves the sort alone.
  if (TitleAtPoint(current) != title) return title->SetPressed(false);
  const SCLWeakRef<SCLTitleBar> alive(this);
  if (title == sort_title_) {
    // Classic drawing shows the arrow reversed while the title is pressed. Flipping the direction
    // and then releasing keeps that arrow: true shows as false when pressed, then becomes false
    // and is drawn as it is.
    title->SetSortDirection(!title->GetSortDirection());
    title->SetPressed(false);
    Notify(kCommandFinderSortOrderReversed);
    if (alive) SaveSettings();
    return;
  }
  title->SetPressed(false);
  SetSortTitle(title, true);
  if (alive) SaveSettings();
}

// Dragging a title to another place

void SCLTitleBar::StartDrag(SCLEventMessage& mouse_down) {
  // The caller must have set tracked_title_ and the drag fields, because DragWithin, Drop and
  // DragExit work from them while TrackDrag runs.
  SCLTitle* title = tracked_title_;
  if (!title || !GetWindow()) return;
  auto drag = std::make_unique<SCLDragMgrMsg>();
  drag->Init();
  drag->BeginOutgoingDrag(mouse_down);
  std::unique_ptr<SCLPixMap> image;
  platform::RgnHandle image_region = nullptr;
  platform::Point offset;
  title->CreateDragImage(image, image_region, offset);
  platform::SetDragImage(drag->GetDragRef(), image->GetGWorld(), image_region, offset,
                         platform::kDragRegionAndImage);
  // The ID travels as four bytes, high byte first, so 258 becomes 0, 0, 1, 2.
  const auto column_id =
      platform::BigEndianBytes<char>(static_cast<uint32_t>(title->GetColumnID()));
  const platform::RgnHandle outline = title->GetFrameRegion();
  // IsOwnDragMessage looks for this flavor. Sender-only keeps it from being offered to other
  // programs.
  drag->AddItemFlavorWithOffset(SCLGetObjectToken(title), drag_flavor_, column_id.data(),
                                column_id.size(), platform::kFlavorSenderOnly,
                                GetWindow()->GetWindowRef(), outline);
  const SCLWeakRef<SCLTitleBar> alive(this);
  if (SCLApplication* application = SCLApplication::Get()) application->TrackDrag(*drag);
  // The drag was given the image and its region, so it goes first. Both regions were made for this
  // call and are disposed of here, whether or not the bar survived.
  drag.reset();
  image.reset();
  platform::DisposeRgn(image_region);
  platform::DisposeRgn(outline);
  if (alive) dropped_ = false;
}

// The flavor does not say which bar the drag came from. The handlers therefore also test
// drag_origin_title_, which is set only in the bar where the drag began.
bool SCLTitleBar::IsOwnDragMessage(SCLDragMessage& message) const {
  if (message.GetDragKind() != kDragKindDragManager) return false;
  const auto* drag = SCLCast<SCLDragMgrMsg>(&message);
  return drag && drag->HasFlavor(drag_flavor_);
}

bool SCLTitleBar::CanAcceptDrag(SCLDragMessage& message, OSType kind) {
  // Worked out before the inherited call, so own_drag_ is up to date for the other drag handlers
  // whatever that call returns.
  own_drag_ = kind == kDragKindDragManager && IsOwnDragMessage(message);
  return Inherited::CanAcceptDrag(message, kind) || own_drag_;
}

bool SCLTitleBar::DragWithin(SCLDragMessage& message) {
  if (!own_drag_ || !drag_origin_title_) return Inherited::DragWithin(message);
  const SCLPoint point = GlobalToLocal(message.GetMouse());
  over_origin_ = false;
  SCLTitle* title = TitleAtPoint(point);
  SCLTitle* dragged = drag_origin_title_;
  // A swap is considered only when the title under the mouse changes, so resting on one title does
  // not move it again and again.
  if (title != hovered_title_) {
    hovered_title_ = title;
    if (title == dragged) {
      swap_armed_ = true;
    } else if (title && title->IsMovable()) {
      if (swap_armed_) {
        MoveTitle(dragged, IndexOfTitle(title));
        // After a move past a wider title the mouse can still be over that title. Drag a 50 wide
        // title right over a 200 wide one: at x 60 they swap, the wide one now covers 0 to 200,
        // and without disarming the next call would swap them back.
        if (TitleAtPoint(point) == title) {
          swap_armed_ = false;
          last_swapped_title_ = title;
          hovered_title_ = nullptr;
        }
        Notify(kCommandFinderColumnMoved);
      } else if (title != last_swapped_title_) {
        // Clearing hovered_title_ makes the next call see a change of title, and that call does
        // the swap.
        swap_armed_ = true;
        hovered_title_ = nullptr;
      }
    }
  } else if (title == dragged && IndexOfTitle(dragged) == drag_origin_index_) {
    over_origin_ = true;
  }
  return true;
}

bool SCLTitleBar::Drop(SCLDragMessage& message) {
  if (!own_drag_ || !drag_origin_title_) return Inherited::Drop(message);
  // The title was already moved by DragWithin, so a drop only keeps the new order. In its first
  // place there is nothing to save.
  if (IndexOfTitle(drag_origin_title_) != drag_origin_index_) {
    if (pending_resize_) {
      ApplyPendingResize();
      Notify(kCommandFinderColumnMoved);
    }
    SaveSettings();
    // Tells DragExit to leave the order alone if it is called after the drop.
    dropped_ = true;
  }
  return true;
}

bool SCLTitleBar::DragExit(SCLDragMessage& message) {
  if (!own_drag_ || !drag_origin_title_) return Inherited::DragExit(message);
  // Leaving without a drop undoes the move: a title that began at 1 and now stands at 3 goes back
  // to 1. Arming the swap again lets a return to the bar start over.
  if (!dropped_ && !over_origin_ && IndexOfTitle(drag_origin_title_) != drag_origin_index_) {
    MoveTitle(drag_origin_title_, drag_origin_index_);
    Notify(kCommandFinderColumnMoved);
    swap_armed_ = true;
  }
  hovered_title_ = nullptr;
  last_swapped_title_ = nullptr;
  return true;
}

// Commands

bool SCLTitleBar::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  // For the toggle, sort, show all, hide all and font commands, a set flag returns before anything
  // is changed.
  const bool query = message.GetFlag();
  switch (command) {
    case kCommandContextMenuTarget:
      return context_menu_allowed_;
    case kCommandContextMenuForClick:
      // The click that opened the menu never reached the bar; it ends the run all the same.
      last_clicked_title_ = nullptr;
      ShowContextMenu();
      return true;
    case kCommandBuildColumnsMenu:
      BuildContextMenu();
      return true;
    case kCommandToggleColumnHidden: {
      if (query) return true;
      const auto* item = SCLCast<SCLMenuItem>(message.GetSender());
      if (!item) return false;
      // The item's ID is read as a column ID, which is what BuildContextMenu passes when it adds
      // the item.
      ToggleTitleHidden(static_cast<int32_t>(item->GetID()), true);
      SaveSettings();
      return true;
    }
    case kCommandSortByColumn:
      return query || HandleSortCommand(message);
    case kCommandShowAllColumns:
    case kCommandHideAllColumns:
      if (query) return true;
      SetAllHidden(command == kCommandHideAllColumns);
      SaveSettings();
      return true;
    case kCommandFont:
      if (query) return false;
      if (const auto* font = SCLCast<SCLFont>(message.GetSender()); font && font_) {
        font->CopyTo(*font_);
        Relayout();
        RefreshNow();
        return true;
      }
      return false;
    default:
      return Inherited::HandleCommand(message);
  }
}

bool SCLTitleBar::HandleSortCommand(SCLControlMsg& message) {
  const auto* item = SCLCast<SCLObject>(message.GetSender());
  if (!item) return false;
  SCLTitle* title = TitleWithID(static_cast<int32_t>(item->GetID()), false);
  const SCLWeakRef<SCLTitleBar> alive(this);
  // The null test matters when there is no sort title either: two nulls would match and then be
  // dereferenced.
  if (title && title == sort_title_) {
    title->SetSortDirection(!title->GetSortDirection());
    title->Redraw();
    Notify(kCommandFinderSortOrderReversed);
  } else {
    SetSortTitle(title, false);
  }
  if (alive) SaveSettings();
  return true;
}

void SCLTitleBar::ShowContextMenu() {
  // The message goes to the bar itself, where HandleCommand answers it by calling
  // BuildContextMenu.
  SendControlMessageNoFlag(this, this, kCommandBuildColumnsMenu);
}

void SCLTitleBar::BuildContextMenu() {
  SCLTitle* clicked = nullptr;
  const SCLPoint mouse = GlobalToLocal(SCLContextMenuManager::GetInstance().GetClickLocation());
  if (InRect(GetBounds(), mouse)) clicked = TitleAtPoint(mouse);
  // The list view is told before and after the columns are added. The first message may delete the
  // clicked title, so the second is sent only if the title still exists.
  const SCLWeakRef<SCLTitle> clicked_alive(clicked);
  if (clicked && list_view_) {
    SendControlMessageNoFlag(clicked, list_view_, kCommandFinderHandlerMessage1);
  }
  // Hidden titles are counted too, since the menu is where they can be shown again. A check mark
  // means shown, and a title that cannot be hidden is listed but disabled.
  const int32_t total = GetTitleCount() + GetHiddenCount();
  for (int32_t index = 0; index < total; ++index) {
    SCLTitle* title = TitleAtIndex(index, true);
    if (!title) continue;
    SCLMenuItem* item = AddMenuItem(title->GetTitle(), this, kCommandToggleColumnHidden, nullptr,
                                    static_cast<OSType>(title->GetColumnID()));
    if (!title->IsHidden()) item->SetMark(platform::kCheckMark);
    item->SetEnabled(title->IsHideable());
  }
  AddMenuSeparator();
  SCLWString show_all = u"$$$/Show All=Show All";
  show_all.Localize();
  SCLWString hide_all = u"$$$/Hide All=Hide All";
  hide_all.Localize();
  AddMenuItem(show_all, this, kCommandShowAllColumns);
  AddMenuItem(hide_all, this, kCommandHideAllColumns);
  if (clicked_alive && list_view_) {
    SendControlMessageNoFlag(clicked_alive.get(), list_view_, kCommandFinderHandlerMessage2);
  }
}
