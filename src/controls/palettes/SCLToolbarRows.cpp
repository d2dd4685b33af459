// The toolbar window's rows, and the drag that moves toolbars between them and out into windows of
// their own.
#include <algorithm>

#include "app/application/SCLApplication.h"
#include "controls/palettes/SCLToolbarView.h"
#include "controls/palettes/SCLToolbarWindow.h"
#include "controls/palettes/ToolbarStatics.h"
#include "graphics/draw/SCLCursor.h"
#include "platform/system/Global.h"
#include "platform/widgets/MenuBar.h"
#include "platform/windows/Keys.h"
#include "platform/windows/MouseTracking.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Timers.h"
#include "platform/windows/Windows.h"

namespace {

using toolbars::Row;
using toolbars::Shared;

// Floating frames that the desktop may not move; the floating toolbars' have a close box.
constexpr SCLWindowKind kToolbarWindowKind = kWindowKindFramelessDialog | kWindowKindFloating;
constexpr SCLWindowKind kFloatingToolbarKind =
    kWindowKindFramelessDialog | kWindowKindCloseBox | kWindowKindFloating;
constexpr float kRowHeight = SCLToolbarView::kRowHeight;
constexpr float kGripWidth = SCLToolbarView::kGripWidth;
// How a toolbar that docks from a window hangs from the mouse.
constexpr SCLPoint kDockedGrab = {6, 13};
// The wait for one tracking step: one tick, after which TrackDrag checks again that the toolbar
// still exists.
constexpr platform::EventTime kDragWait = 1.0 / platform::kTicksPerSecond;
// Near the edges of a row, a drag moves to the next row or makes a new one.
constexpr float kRowEdge = 2;
// Measured from the top of the dragged toolbar, in a row 26 high. Below 24 and moving down, the
// toolbar goes on to the next row when there is one.
constexpr float kRowEnd = 24;
// In the last row, between 26 and 29 a new row opens below, provided that other toolbars stay
// behind in the old one.
constexpr float kNewRowStart = 26;
// From here on the toolbar tears off. That is 3 below the rows, more than the kRowEdge of 2 within
// which StepFloating docks a window, so the position that tore it off does not dock it again.
constexpr float kNewRowEnd = 29;

// Null for a row that does not exist, -1 included. The pointer goes into the vector itself:
// InsertRow and RemoveRow can make it stale, so fetch it again after either.
Row* GetRowList(int32_t row) {
  std::vector<Row>& rows = Shared().rows;
  return row >= 0 && row < static_cast<int32_t>(rows.size()) ? &rows[static_cast<size_t>(row)]
                                                             : nullptr;
}

float Right(const SCLRect& frame) { return frame.x + frame.width; }

// Needs the window. Three rows make it 3 * 26 = 78 high; without rows the height stays 1 rather
// than 0.
void ResizeToRows() {
  toolbars::Statics& shared = Shared();
  const float height = std::max(static_cast<float>(shared.rows.size()) * kRowHeight, 1.0F);
  shared.window->SetSize({toolbars::GetWindowWidth(), height});
}

void ShowToolbarWindow() {
  SCLWindow& window = *Shared().window;
  if (!window.IsVisible()) window.ShowWithoutActivating();
}

// Shifts the frames from this row down, then lets LayoutRow move the views to match. Saved frames
// are left alone, so a shifted row must be saved again before anything restores it.
void MoveRowsBy(int32_t from, float dy) {
  for (int32_t row = from; row < static_cast<int32_t>(Shared().rows.size()); ++row) {
    for (SCLToolbarView* toolbar : *GetRowList(row)) {
      SCLRect frame = toolbar->GetToolbarFrame();
      frame.y += dy;
      toolbar->SetToolbarFrame(frame);
    }
    SCLToolbarView::LayoutRow(row);
  }
}

SCLPoint GlobalMouse() { return QDPointToSCLPoint(platform::GetGlobalMouse()); }

// A drag under way keeps one cursor pushed. Swapping it, rather than pushing a second, lets the
// single PopCursor in EndDrag balance the stack however often the toolbar docks and floats.
void ReplaceCursor(SCLCursor* cursor) {
  SCLCursor::PopCursor();
  SCLCursor::PushCursor(cursor);
}

}  // namespace

namespace toolbars {

Statics& Shared() { return platform::Global<Statics>(); }

float GetWindowWidth() {
  const SCLWindow* window = Shared().window.get();
  return window ? window->GetFrame().width : 0;
}

// Without a window the point comes back unchanged, still global.
SCLPoint ToWindow(SCLPoint global) {
  const SCLWindow* window = Shared().window.get();
  return window ? window->GlobalToLocal(global) : global;
}

SCLView* GetRoot() {
  SCLWindow* window = Shared().window.get();
  return window ? window->GetRootView() : nullptr;
}

// Goes by the toolbar that each listed window holds, so a window is no longer found once AdoptView
// has cut that link. Look it up first if it is needed afterwards.
SCLToolbarWindow* FindFloatingWindow(const SCLToolbarView& view) {
  for (SCLToolbarWindow* window : Shared().floating) {
    if (window->GetToolbar() == &view) return window;
  }
  return nullptr;
}

// The list holds plain pointers that own their windows, so the entry goes together with the
// window.
void DeleteFloatingWindow(SCLToolbarWindow* window) {
  if (!window) return;
  std::erase(Shared().floating, window);
  delete window;
}

void DeleteRetiredWindows() {
  for (SCLToolbarWindow* window : std::exchange(Shared().retired, {})) delete window;
}

// Keeps the row's present frames as the baseline to which StepDocked returns at every step. Save
// again whenever the drag enters another row.
void SaveRowFrames(int32_t row) {
  if (Row* list = GetRowList(row)) {
    for (SCLToolbarView* toolbar : *list) toolbar->SaveFrame();
  }
}

void RestoreRowFrames(int32_t row) {
  if (Row* list = GetRowList(row)) {
    for (SCLToolbarView* toolbar : *list) toolbar->RestoreFrame();
  }
}

// Moves the view and its ownership to the toolbar window's root, and cuts the link from a listed
// floating window. That window is left for the caller to delete. Nothing happens when the view is
// there already.
void AdoptView(SCLToolbarView& view) {
  SCLView* root = GetRoot();
  if (!root || view.GetParent() == root) return;
  if (auto* window = FindFloatingWindow(view)) window->SetToolbar(nullptr);
  if (std::unique_ptr<SCLView> taken = view.RemoveFromParent()) root->AddSubview(std::move(taken));
}

}  // namespace toolbars

// ---- Rows ----

void SCLToolbarView::CreateToolbarWindow() {
  toolbars::Statics& shared = Shared();
  if (shared.window) return;
  // The window lies below the menu bar, which must be in its place first.
  platform::DrawMenuBar();
  const SCLApplication* application = SCLApplication::Get();
  SCLRect frame = application ? application->GetMainScreenBounds()
                              : QDRectToSCLRect(platform::GetMainScreen().available);
  // A height of 1 stands for no rows, as in ResizeToRows; InsertRow makes the window grow and
  // shows it.
  frame.height = 1;
  auto window = std::make_unique<SCLWindow>();
  window->Create(frame, SCLString(), false, kToolbarWindowKind, SCLWindowLayer::kFloating, false);
  window->ReplaceWindowRef({platform::kFloatingWindowClass, platform::kWindowNoConstrainAttribute,
                            /*frameless=*/true});
  platform::ChangeWindowAttributes(window->GetWindowRef(), platform::kWindowNoConstrainAttribute,
                                   platform::kWindowNoAttributes);
  platform::SetWindowGroup(window->GetWindowRef(), platform::WindowGroupRef::kToolbar);
  window->GetRootView()->SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  // Stored last, because other methods take a window in the shared state to mean that rows can be
  // laid out.
  shared.window = std::move(window);
}

// Needs the window. The new row is empty, so the caller has to fill it or remove it again; an
// index out of range goes to the nearer end.
void SCLToolbarView::InsertRow(int32_t row) {
  std::vector<Row>& rows = Shared().rows;
  row = std::clamp(row, 0, static_cast<int32_t>(rows.size()));
  rows.insert(rows.begin() + row, Row());
  ResizeToRows();
  ShowToolbarWindow();
  // The old rows have moved up one index by now. Inserting row 1 among three turns rows 1 and 2
  // into 2 and 3, and their y from 26 and 52 into 52 and 78.
  MoveRowsBy(row + 1, kRowHeight);
}

// Drops the row's list without touching toolbars still in it, so callers empty the row first. A
// row that does not exist is ignored.
void SCLToolbarView::RemoveRow(int32_t row) {
  std::vector<Row>& rows = Shared().rows;
  if (!GetRowList(row)) return;
  rows.erase(rows.begin() + row);
  ResizeToRows();
  if (rows.empty()) {
    Shared().window->Hide();
  } else {
    ShowToolbarWindow();
  }
  // The row below has taken over this index, so the shift starts here and not at the next one.
  MoveRowsBy(row, -kRowHeight);
}

// Brings the views to their frames. PushLeft, PushRight and RestoreRowFrames change only the
// frames, so a row needs this before the result shows.
void SCLToolbarView::LayoutRow(int32_t row) {
  if (const Row* list = GetRowList(row)) {
    for (SCLToolbarView* toolbar : *list) toolbar->MoveTo(toolbar->frame_.Origin());
  }
}

int32_t SCLToolbarView::RowAtPoint(SCLPoint global) {
  const SCLPoint local = toolbars::ToWindow(global);
  // With two rows, y 30 gives row 1; y 60 gives 2, which is no row, and so -1.
  const auto row = Truncate(local.y / kRowHeight);
  return GetRowList(row) ? row : -1;
}

// Counts on the row being in order from left to right. With toolbars at 0, 100 and 250, x 120
// gives 2 and x 300 gives 3, the end of the row. Drags pass the toolbar's corner here, not the
// mouse.
int32_t SCLToolbarView::IndexInRowAtPoint(int32_t row, SCLPoint global) {
  const Row* list = GetRowList(row);
  if (!list) return 0;
  const SCLPoint local = toolbars::ToWindow(global);
  const auto found = std::ranges::find_if(
      *list, [&](const SCLToolbarView* toolbar) { return toolbar->frame_.x >= local.x; });
  return static_cast<int32_t>(found - list->begin());
}

// Changes only the list: the view's frame, parent and docked state must be set elsewhere.
void SCLToolbarView::InsertInRow(SCLToolbarView& view, int32_t row, int32_t index) {
  Row* list = GetRowList(row);
  if (!list) return;
  const auto count = static_cast<int32_t>(list->size());
  list->insert(list->begin() + (index < 0 || index > count ? count : index), &view);
}

// Closes the gap to the right first, then pushes the neighbour by the rest and follows as far as
// that one got. In a window 300 wide, with toolbars at 0 to 100 and 120 to 280, pushing the first
// by 50 moves it 20, the second 20 up to the edge, then the first 20 more: the answer is 40. The
// row and index must exist, and only frames change.
int32_t SCLToolbarView::PushRight(int32_t row, int32_t index, int32_t amount) {
  Row& list = *GetRowList(row);
  SCLRect& current = list[static_cast<size_t>(index)]->frame_;
  const auto last = static_cast<int32_t>(list.size()) - 1;
  if (index < last) {
    const auto gap = Truncate(list[static_cast<size_t>(index + 1)]->frame_.x - Right(current));
    if (gap > amount) {
      current.x += static_cast<float>(amount);
      return amount;
    }
    current.x += static_cast<float>(gap);
    const int32_t achieved = PushRight(row, index + 1, amount - gap);
    current.x += static_cast<float>(achieved);
    return gap + achieved;
  }
  // The last toolbar has the window's right edge as its limit, which ends the recursion.
  const auto gap = Truncate(toolbars::GetWindowWidth() - Right(current));
  const int32_t moved = amount >= gap ? gap : amount;
  current.x += static_cast<float>(moved);
  return moved;
}

// The mirror image of PushRight: the recursion runs towards index 0, where x 0 is the limit.
int32_t SCLToolbarView::PushLeft(int32_t row, int32_t index, int32_t amount) {
  Row& list = *GetRowList(row);
  SCLRect& current = list[static_cast<size_t>(index)]->frame_;
  if (index > 0) {
    const auto gap = Truncate(current.x - Right(list[static_cast<size_t>(index - 1)]->frame_));
    if (gap > amount) {
      current.x -= static_cast<float>(amount);
      return amount;
    }
    current.x -= static_cast<float>(gap);
    const int32_t achieved = PushLeft(row, index - 1, amount - gap);
    current.x -= static_cast<float>(achieved);
    return gap + achieved;
  }
  const auto gap = Truncate(current.x);
  const int32_t moved = amount >= gap ? gap : amount;
  current.x -= static_cast<float>(moved);
  return moved;
}

// The point is where the toolbar's top left corner would go, and the index comes from
// IndexInRowAtPoint for that point, with the toolbar itself out of the row. Neighbours' frames
// really change here, so StepDocked restores them before each call and lays the row out after it.
SCLRect SCLToolbarView::ComputeDropFrame(int32_t row, const SCLToolbarView& view, SCLPoint global,
                                         int32_t index) {
  const Row* list = GetRowList(row);
  global.x = std::max(global.x, 0.0F);
  float x = toolbars::ToWindow(global).x;
  const float width = view.frame_.width;
  const float height = view.frame_.height;
  if (!list) return {x, static_cast<float>(row) * kRowHeight, width, height};
  const auto count = static_cast<int32_t>(list->size());
  const auto previous_right = [&] {
    return Right((*list)[static_cast<size_t>(index - 1)]->frame_);
  };

  // If the left neighbour ends at 130 and x is 100, it is asked to give way by 30. If it manages
  // only 20, x becomes 110, where the neighbour now ends.
  if (index > 0 && previous_right() > x) {
    const auto overlap = Truncate(previous_right() - x);
    x += static_cast<float>(overlap - PushLeft(row, index - 1, overlap));
  }
  int32_t excess = 0;
  // Excess is the width that finds no room on the right. At the end of the row, x 350 and width
  // 100 in a window 400 wide give 50. Before another toolbar, it is the part of the overlap that
  // PushRight could not clear.
  if (index >= count) {
    const float beyond = x + width - toolbars::GetWindowWidth();
    if (beyond >= 0) excess = Truncate(beyond);
  } else if (const float next_x = (*list)[static_cast<size_t>(index)]->frame_.x;
             x + width >= next_x) {
    const auto need = Truncate(x + width - next_x);
    excess = need - PushRight(row, index, need);
  }
  if (excess > 0) {
    if (index > 0 && previous_right() > x) {
      x -= static_cast<float>(PushLeft(row, index - 1, excess));
    } else {
      x -= static_cast<float>(excess);
    }
  }
  return {x, static_cast<float>(row) * kRowHeight, width, height};
}

// The toolbar must not be in a row yet, since it is appended without a check. Without a toolbar
// window nothing happens.
void SCLToolbarView::DockAtEnd(SCLToolbarView& view) {
  toolbars::Statics& shared = Shared();
  if (!shared.window) return;
  if (shared.rows.empty()) InsertRow(0);
  float x = 0;
  if (!shared.rows.back().empty()) {
    const SCLRect& last = shared.rows.back().back()->frame_;
    // In a window 800 wide whose last toolbar ends at 700, the room is 100: a toolbar 100 wide
    // still fits, one of 120 starts a new row at x 0.
    const auto room = Truncate(toolbars::GetWindowWidth() - Right(last));
    if (static_cast<float>(room) >= view.frame_.width) {
      x = Right(last);
    } else {
      InsertRow(static_cast<int32_t>(shared.rows.size()));
    }
  }
  const auto row = static_cast<int32_t>(shared.rows.size()) - 1;
  toolbars::AdoptView(view);
  view.frame_.x = x;
  view.frame_.y = static_cast<float>(row) * kRowHeight;
  shared.rows.back().push_back(&view);
  LayoutRow(row);
  view.docked_ = true;
}

// The view passes to the new window's root, and the new window belongs to the shared floating
// list. The caller takes the toolbar out of its row.
SCLToolbarWindow* SCLToolbarView::FloatToolbar(SCLToolbarView& view, SCLPoint where) {
  const SCLSize size = view.GetSize();
  auto window = std::make_unique<SCLToolbarWindow>(view);
  window->Create({where.x, where.y, size.width - kGripWidth, size.height}, SCLString(), false,
                 kFloatingToolbarKind, SCLWindowLayer::kFloating, true);
  platform::ChangeWindowAttributes(window->GetWindowRef(), platform::kWindowSideTitlebarAttribute,
                                   platform::kWindowNoAttributes);
  std::unique_ptr<SCLView> taken = view.RemoveFromParent();
  if (taken) window->GetRootView()->AddSubview(std::move(taken));
  // Puts the grip, 12 wide, outside the window's left edge, which is why the window is narrower
  // than the toolbar by that much: 112 becomes 100. While it floats, the toolbar is dragged
  // through DragWindow instead.
  view.MoveTo({-kGripWidth, 0});
  view.docked_ = false;
  return Shared().floating.emplace_back(window.release());
}

// Leaves the row's list alone: the toolbar is still being dragged, and EndDrag puts it into the
// list where it is dropped.
void SCLToolbarView::DockToolbar(SCLToolbarView& view, const SCLRect& frame) {
  toolbars::Statics& shared = Shared();
  SCLToolbarWindow* window = toolbars::FindFloatingWindow(view);
  std::erase(shared.floating, window);
  toolbars::AdoptView(view);
  view.MoveTo(frame.Origin());
  view.frame_ = frame;
  view.docked_ = true;
  if (!window) return;
  // It is being dragged: it goes at the start of the next drag.
  window->Hide();
  // Deleting it here would destroy the window whose DragWindow is still running further up the
  // call stack.
  shared.retired.push_back(window);
}

// ---- Dragging ----

// The steps of one drag of a toolbar, by its grip or by its window's title bar.
class SCLToolbarDrag {
 public:
  // TrackDrag calls BeginDrag once, DragStep for each new mouse position and EndDrag on release.
  // They share the drag state, whose docked flag can change on the way when the toolbar docks or
  // tears off.
  static void BeginDrag(SCLToolbarView& view, SCLPoint start);
  static void DragStep(SCLToolbarView& view, SCLPoint current, SCLPoint previous);
  static void EndDrag(SCLToolbarView& view, SCLPoint current);

 private:
  static void StepFloating(SCLToolbarView& view, SCLPoint current);
  static void StepDocked(SCLToolbarView& view, SCLPoint current, SCLPoint previous);
  static void TearOff(SCLToolbarView& view, SCLPoint current, SCLPoint place);
};

// TrackDrag has set the docked flag. A floating toolbar only needs the mouse's offset in its
// window; a docked one is lifted out of its row's list for the length of the drag.
void SCLToolbarDrag::BeginDrag(SCLToolbarView& view, SCLPoint start) {
  toolbars::DragState& drag = Shared().drag;
  if (!drag.docked) {
    drag.tracking = true;
    drag.row = -1;
    SCLCursor::PushCursor(SCLCursor::GetArrowCursor());
    const SCLWindow* window = view.GetWindow();
    drag.grab = start - (window ? window->GetFrame().Origin() : SCLPoint());
    return;
  }
  // A drag by the grip does not come through a window's DragWindow, so windows retired by earlier
  // drags can go now.
  toolbars::DeleteRetiredWindows();
  const SCLPoint local = view.GlobalToLocal(start);
  // A press beside the grip starts nothing. No cursor is pushed then, and EndDrag returns before
  // its PopCursor.
  drag.tracking = local.x < kGripWidth;
  if (!drag.tracking) return;
  SCLCursor::PushCursor(SCLCursor::GetCursor1051());
  std::vector<Row>& rows = Shared().rows;
  // The row that lists the toolbar overrides the one under the mouse, which serves only if no row
  // lists it.
  drag.row = SCLToolbarView::RowAtPoint(start);
  for (size_t row = 0; row < rows.size(); ++row) {
    if (std::ranges::find(rows[row], &view) != rows[row].end())
      drag.row = static_cast<int32_t>(row);
  }
  toolbars::SaveRowFrames(drag.row);
  // Out of the list, the toolbar cannot count as its own neighbour when places are worked out. If
  // it was alone, its row stays, empty, until the drag leaves it.
  if (Row* list = GetRowList(drag.row)) std::erase(*list, &view);
  drag.grab = local;
}

// Docks the toolbar once the mouse reaches the rows, and otherwise moves its window along with the
// mouse.
void SCLToolbarDrag::StepFloating(SCLToolbarView& view, SCLPoint current) {
  toolbars::Statics& shared = Shared();
  toolbars::DragState& drag = shared.drag;
  const SCLRect rows = shared.window->GetFrame();
  // Only the height counts. With rows from y 22 and 52 high, the toolbar docks when the mouse is
  // above 76.
  if (current.y < rows.y + rows.height + kRowEdge) {
    if (shared.rows.empty()) SCLToolbarView::InsertRow(0);
    drag.row = static_cast<int32_t>(shared.rows.size()) - 1;
    // The old offset belonged to the window's frame. The new one holds the toolbar in the middle
    // of its grip: 6 of 12 across, 13 of 26 down.
    drag.grab = kDockedGrab;
    SCLPoint place = toolbars::ToWindow(current - drag.grab);
    place.y = static_cast<float>(drag.row) * kRowHeight;
    // The next step runs StepDocked, which begins by restoring this row, so its frames must have
    // been saved.
    toolbars::SaveRowFrames(drag.row);
    SCLToolbarView::DockToolbar(view, {place.x, place.y, view.frame_.width, view.frame_.height});
    drag.tracking = true;
    drag.docked = true;
    ReplaceCursor(SCLCursor::GetCursor1051());
    return;
  }
  SCLWindow* window = view.GetWindow();
  if (!window) return;
  SCLPoint place = current - drag.grab;
  // Holding the Command key turns the snapping off.
  if (!platform::ModifiersAre(platform::GetCurrentKeyModifiers(), platform::kCmdKey)) {
    place = SCLWindow::SnapWindowPosition(*window, place);
  }
  window->MoveTo(place);
}

// StepDocked has restored the neighbours' frames by now, and LayoutRow moves their views back. The
// row's index is needed until an emptied row has been removed, and only then becomes -1.
void SCLToolbarDrag::TearOff(SCLToolbarView& view, SCLPoint current, SCLPoint place) {
  toolbars::DragState& drag = Shared().drag;
  SCLToolbarWindow* window =
      SCLToolbarView::FloatToolbar(view, {place.x + kDockedGrab.x, place.y - kDockedGrab.y});
  SCLToolbarView::LayoutRow(drag.row);
  // The window follows the mouse from where it is now.
  drag.grab = current - window->GetFrame().Origin();
  if (const Row* list = GetRowList(drag.row); list && list->empty()) {
    SCLToolbarView::RemoveRow(drag.row);
  }
  drag.row = -1;
  window->ShowWithoutActivating();
  drag.docked = false;
  ReplaceCursor(SCLCursor::GetArrowCursor());
}

void SCLToolbarDrag::StepDocked(SCLToolbarView& view, SCLPoint current, SCLPoint previous) {
  toolbars::Statics& shared = Shared();
  toolbars::DragState& drag = shared.drag;
  // Taken before the view moves. The view sits at the top of its row, so this is also the mouse's
  // height within the row.
  const float ly = view.GlobalToLocal(current).y;
  const SCLPoint place = current - drag.grab;
  // Undoes the pushes of the last step. Without this they would add up, and neighbours would not
  // slide back once the toolbar has passed.
  toolbars::RestoreRowFrames(drag.row);
  const auto last = static_cast<int32_t>(shared.rows.size()) - 1;

  // The direction matters as much as the place. Going up a row at height 1 puts the mouse at 27 in
  // the toolbar, past kRowEnd, and without the test for downward movement the next step would send
  // it back.
  if (ly < kRowEdge && current.y < previous.y && drag.row >= 1) {
    SCLToolbarView::LayoutRow(drag.row);
    // Removing this row leaves the index of the one above as it was, so the decrement holds in
    // both cases.
    if (GetRowList(drag.row)->empty()) SCLToolbarView::RemoveRow(drag.row);
    --drag.row;
    toolbars::SaveRowFrames(drag.row);
  } else if (ly > kRowEnd && current.y > previous.y) {
    if (drag.row < last) {
      if (GetRowList(drag.row)->empty()) {
        // The row below takes over this index, so the drag has moved on without an increment.
        SCLToolbarView::RemoveRow(drag.row);
      } else {
        SCLToolbarView::LayoutRow(drag.row);
        ++drag.row;
      }
      toolbars::SaveRowFrames(drag.row);
    } else if (ly > kNewRowStart) {
      // A toolbar alone in the last row tears off at once, as a new row would only leave an empty
      // one behind.
      if (!GetRowList(drag.row)->empty() && ly < kNewRowEnd) {
        SCLToolbarView::LayoutRow(drag.row);
        SCLToolbarView::InsertRow(drag.row + 1);
        ++drag.row;
        toolbars::SaveRowFrames(drag.row);
      } else {
        TearOff(view, current, place);
      }
    }
  }

  // TearOff may have cleared the flag, and then there is no row to place the toolbar in.
  if (drag.docked) {
    const int32_t index = SCLToolbarView::IndexInRowAtPoint(drag.row, place);
    const SCLRect frame = SCLToolbarView::ComputeDropFrame(drag.row, view, place, index);
    view.frame_ = frame;
    view.MoveTo(frame.Origin());
    SCLToolbarView::LayoutRow(drag.row);
  }
  if (SCLView* root = toolbars::GetRoot()) root->Redraw();
}

void SCLToolbarDrag::DragStep(SCLToolbarView& view, SCLPoint current, SCLPoint previous) {
  const toolbars::DragState& drag = Shared().drag;
  if (!drag.docked) return StepFloating(view, current);
  if (drag.tracking) StepDocked(view, current, previous);
}

void SCLToolbarDrag::EndDrag(SCLToolbarView& view, SCLPoint current) {
  toolbars::DragState& drag = Shared().drag;
  if (!drag.docked) {
    SCLCursor::PopCursor();
    return;
  }
  if (!drag.tracking) return;
  const SCLPoint place = current - drag.grab;
  // The last step has already set the toolbar's frame and pushed the neighbours; what is missing
  // is its place in the list.
  SCLToolbarView::InsertInRow(view, drag.row, SCLToolbarView::IndexInRowAtPoint(drag.row, place));
  if (SCLView* root = toolbars::GetRoot()) root->Redraw();
  drag.tracking = false;
  SCLCursor::PopCursor();
}

// Runs its own loop and returns only when the mouse button is up or the toolbar is gone. Needs the
// toolbar window, because even a floating toolbar is compared with the rows.
void SCLToolbarView::TrackDrag(SCLToolbarView& view, bool docked) {
  if (!Shared().window) return;
  Shared().drag.docked = docked;
  const SCLPoint start = GlobalMouse();
  SCLPoint current = start;
  // Handling during the wait may destroy the toolbar, so the reference is tested before each step
  // and before EndDrag.
  const SCLWeakRef<SCLToolbarView> alive(&view);
  SCLToolbarDrag::BeginDrag(view, start);
  for (;;) {
    const platform::MouseTrackingStep step = platform::TrackMouseLocation(kDragWait);
    if (step.result == platform::kMouseTrackingMouseUp || !alive) break;
    const SCLPoint mouse = QDPointToSCLPoint(step.global);
    // A step needs real movement, since StepDocked reads the direction from the two positions.
    if (mouse == current) continue;
    const SCLPoint previous = current;
    current = mouse;
    SCLToolbarDrag::DragStep(view, current, previous);
  }
  if (alive) SCLToolbarDrag::EndDrag(view, current);
}

// The toolbar may dock during this call; its window is then only hidden and retired, so the call
// can still return into it.
void SCLToolbarWindow::DragWindow(platform::Point) {
  if (SCLToolbarView* toolbar = GetToolbar()) SCLToolbarView::TrackDrag(*toolbar, false);
}
