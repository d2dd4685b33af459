/*
 * Keeps the row of column titles above a list view: their order, which of them are hidden, which
 * one carries the sort, and where the corner button sits. Shown titles stand in titles_ and hidden
 * ones in hidden_titles_, which exists only once needed; the bar deletes what is still in these
 * lists when it is finalized. Changes to the titles run Relayout first, which hands out the frames
 * from left to right, and redraw afterwards. The list view hears of changes through one reused
 * message, and the changed strip and the earlier total width are stored in the bar before that
 * message goes out.
 */
#include "browser/SCLTitleBar.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"

SCL_DEFINE_CLASS(SCLTitleBar);

namespace {

constexpr int16_t kApplicationFontID = 1;
constexpr int16_t kHeaderFontSize = 9;
constexpr OSType kNoCommand = FourCC("    ");

// Title drags carry the bar's serial number as their flavour type. Numbers are never given twice.
OSType NextDragFlavor() {
  // Only the low 16 bits of the serial go into the type, in the two zero bytes after TB, so the
  // leading mark stays intact. Serial 258, for example, gives the bytes 'T', 'B', 1, 2.
  uint32_t& serial = platform::Global<uint32_t, platform::kKeptForEver, struct DragSerial>();
  return FourCC("TB\0\0") | (++serial & 0xFFFF);
}

}  // namespace

SCLTitleBar::SCLTitleBar() : drag_flavor_(NextDragFlavor()) {}

// One list for all bars, not one per bar. ForgetTitle blanks entries in it, so whoever reads it
// must expect null pointers.
std::vector<SCLTitle*>& SCLTitleBar::ColumnsMenuTitles() {
  return platform::Global<std::vector<SCLTitle*>, platform::kKeptWhileLoaded, struct MenuTitles>();
}

// Sets up a bar that is made in code. A bar that comes from a stream goes through Read and
// AfterRead instead and meets this path again in InitTrackingState.
void SCLTitleBar::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  sort_title_ = nullptr;
  header_area_view_ = nullptr;
  own_drag_ = false;
  direction_changed_ = false;
  context_menu_allowed_ = true;
  saves_settings_ = false;
  titles_.Init();
  hidden_titles_.reset();
  cell_size_ = {16, 16};
  list_view_ = nullptr;
  font_ = std::make_unique<SCLFont>();
  font_->Init(kApplicationFontID, 0, kHeaderFontSize, 0);
  InitTrackingState();
}

// Puts the state of clicks, drags and resizes back to rest. It also drops the initial titles, so a
// snapshot has to be taken after it, and makes the message without which Notify and AutoSizeColumn
// do nothing but answer false.
void SCLTitleBar::InitTrackingState() {
  tracked_title_ = nullptr;
  drag_origin_title_ = nullptr;
  hovered_title_ = nullptr;
  last_swapped_title_ = nullptr;
  drag_origin_index_ = 0;
  pending_resize_column_ = -1;
  pending_resize_amount_ = 0;
  pending_resize_ = false;
  changed_left_ = 0;
  changed_width_ = 0;
  resizing_ = false;
  dragging_ = false;
  dropped_ = false;
  has_sortable_titles_ = false;
  header_area_ = {};
  corner_rect_ = {};
  initial_titles_.reset();
  last_click_time_ = 0;
  double_click_ = false;
  last_clicked_title_ = nullptr;
  notification_ = std::make_unique<SCLControlMsg>(SCLSender(this), kNoCommand);
}

void SCLTitleBar::DeleteTitles() {
  for (SCLTitle* title : titles_.Snapshot()) {
    // Has to come before the delete, since it finds the stale pointers by comparing them with this
    // one. The loop runs over a snapshot, and the list itself is emptied only after the loop.
    ForgetTitle(title);
    delete title;
  }
  titles_.RemoveAll();
  if (hidden_titles_) {
    for (SCLTitle* title : hidden_titles_->Snapshot()) {
      ForgetTitle(title);
      delete title;
    }
    hidden_titles_.reset();
  }
}

void SCLTitleBar::Finalize() {
  DeleteTitles();
  initial_titles_.reset();
  notification_.reset();
  font_.reset();
  Inherited::Finalize();
}

// Clears the bar's loose pointers to a title that is about to be deleted or has left the bar. It
// does not touch titles_ or hidden_titles_; taking the title out of those is up to the caller.
void SCLTitleBar::ForgetTitle(const SCLTitle* title) {
  for (SCLTitle** slot : {&sort_title_, &tracked_title_, &last_clicked_title_, &hovered_title_,
                          &drag_origin_title_, &last_swapped_title_}) {
    if (*slot == title) *slot = nullptr;
  }
  if (initial_titles_) initial_titles_->Remove(title);
  std::vector<SCLTitle*>& menu_titles = ColumnsMenuTitles();
  // The entry becomes null instead of being erased, so the other entries of the shared list keep
  // their indexes.
  std::replace(menu_titles.begin(), menu_titles.end(), const_cast<SCLTitle*>(title),
               static_cast<SCLTitle*>(nullptr));
}

// The object stream

void SCLTitleBar::Write(SCLObjStream& stream) {
  // The order of the fields is the stream format and has to match Read step by step. A new field
  // needs a higher kStreamVersion and a version test in Read, as the cell size has.
  Inherited::Write(stream);
  stream.WriteLong(kStreamVersion);
  stream.WriteSize(cell_size_);
  stream.WriteBool(saves_settings_);
  stream << settings_name_;
  stream.WriteBool(context_menu_allowed_);
  stream.WriteObject(hidden_titles_.get());
  stream.WriteObject(sort_title_);
  stream.WriteObject(header_area_view_);
  stream.WriteObject(&titles_);
  stream.WriteObject(font_.get());
  stream.WriteObject(list_view_);
}

void SCLTitleBar::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  titles_.Init();
  cell_size_ = {16, 16};
  const int32_t version = stream.ReadLong();
  // With an unknown version the bar stays without titles and keeps the default cell size;
  // AfterRead then supplies a font.
  if (version < 1 || version > kStreamVersion) return;
  // Version 1 streams have no cell size, so the 16 x 16 set above stays in force for them.
  if (version >= 2) cell_size_ = stream.ReadSize();
  saves_settings_ = stream.ReadBool();
  stream >> settings_name_;
  context_menu_allowed_ = stream.ReadBool();
  auto hidden = std::make_unique<SCLListOf<SCLTitle>>();
  hidden->Init();
  // The list is taken over only when the read succeeds, so a null hidden_titles_ goes on meaning
  // that nothing is hidden.
  if (stream.ReadOwnedList(*hidden)) hidden_titles_ = std::move(hidden);
  sort_title_ = stream.ReadObject<SCLTitle>();
  header_area_view_ = stream.ReadObject<SCLView>();
  stream.ReadOwnedList(titles_);
  font_ = stream.ReadOwnedObject<SCLFont>();
  SCLView* list_view = stream.ReadObject<SCLView>();
  // The cast is valid only for a finder view. For another kind of view, or none, the bar works
  // without a list and Notify answers false.
  list_view_ =
      SCLIsKindOf(list_view, "SCLFinderView") ? static_cast<SCLFinderView*>(list_view) : nullptr;
}

void SCLTitleBar::AfterRead() {
  // The steps below depend on their order. InitTrackingState would throw away the snapshot if it
  // ran later, Relayout needs the titles in place, and the snapshot is taken before LoadSettings
  // so that it holds the titles in the order that the stream gave.
  Inherited::AfterRead();
  if (!font_) {
    font_ = std::make_unique<SCLFont>();
    font_->Init(kApplicationFontID, 0, kHeaderFontSize, 0);
  }
  InitTrackingState();
  for (SCLTitle* title : titles_) title->SetTitleBar(this);
  if (hidden_titles_) {
    for (SCLTitle* title : *hidden_titles_) title->SetTitleBar(this);
  }
  // A sort title has to be among the shown titles. The index is also negative for a hidden one,
  // which loses the sort here.
  if (sort_title_ && IndexOfTitle(sort_title_) < 0) sort_title_ = nullptr;
  Relayout();
  SnapshotInitialTitles();
  UpdateHasSortable();
  LoadSettings();
}

// The view

void SCLTitleBar::SetSize(SCLSize size) {
  if (SCLView::IsLiveResize() && GetWindow()) {
    // Must be read before the inherited call changes the size. The corner button moves with the
    // right edge, so its old place needs repainting: on shrinking from 300 to 260 the strip starts
    // one corner width left of 260 and runs to 300, on growing from 260 to 300 it is just the old
    // corner.
    const SCLSize current = GetSize();
    const float left = std::min(size.width, current.width) - kCornerWidth;
    const platform::ScopedRgn strip(LocalToWindow({left, 0, current.width - left, current.height}));
    platform::RgnHandle damage = SCLView::GetResizeDamageRegion();
    platform::UnionRgn(damage, strip, damage);
  }
  Inherited::SetSize(size);
}

void SCLTitleBar::ResizeTo(SCLSize size) {
  Inherited::ResizeTo(size);
  Relayout();
}

void SCLTitleBar::ParentSizeChanged(SCLSize old_size, SCLSize new_size) {
  Inherited::ParentSizeChanged(old_size, new_size);
  CalcCornerRect(corner_rect_);
}

void SCLTitleBar::Draw(const SCLRect& /*area*/) {
  PrepareDrawing();
  DrawTitles();
}

void SCLTitleBar::DrawTitles() {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetPenSize(1, 1);
  draw.SetPenMode(platform::kPatCopy);
  draw.SetPenPattern(SCLDraw::GetBlackPattern());
  draw.SetForeColor(GetForeColor());
  const SCLSize size = GetSize();
  if (titles_.IsEmpty()) {
    SCLTitle::DrawEmptyHeader({0, 0, size.width - 1, size.height}, this);
    return;
  }
  if (platform::EmptyRgn(GetVisibleRegion())) return;
  const platform::ScopedRgn saved_clip;
  // The clip belongs to the port, not to this bar, so it is saved here, narrowed twice below and
  // put back at the end.
  platform::GetClip(saved_clip);
  const platform::Rect visible = platform::GetRegionBounds(GetVisibleRegion());
  // Titles may run on beneath the corner button, so their area ends where the corner begins. An
  // empty corner_rect_ means that there is no corner, and the titles get the full width.
  SCLRect titles_rect = {0, 0, corner_rect_.IsEmpty() ? size.width : corner_rect_.x, size.height};
  platform::Rect titles_in_port = LocalToWindow(titles_rect);
  titles_in_port.left = std::max(titles_in_port.left, visible.left);
  // A bar that follows the list's sideways scrolling reaches left of the list: its titles stay
  // within the list's frame.
  if (const SCLView* list_frame = list_view_ ? list_view_->FindScrollView() : nullptr) {
    const platform::Rect frame = list_frame->LocalToWindow(list_frame->GetBounds());
    titles_in_port.left = std::max(titles_in_port.left, frame.left);
  }
  const platform::ScopedRgn titles(titles_in_port);
  platform::SectRgn(titles, saved_clip, titles);
  const platform::ScopedRgn corner;
  GetCornerRegion(corner);
  platform::SectRgn(corner, saved_clip, corner);
  // With the corner cut out, neither drawing step can paint over the other.
  platform::DiffRgn(titles, corner, titles);
  platform::SetClip(titles);
  DrawTitleList();
  platform::SetClip(corner);
  SCLTitle::DrawCornerButton(this, false, false);
  platform::SetClip(saved_clip);
}

void SCLTitleBar::DrawTitleList() {
  if (font_) font_->ApplyToDraw();
  const platform::ScopedRgn clip;
  platform::GetClip(clip);
  // Relies on a list that is not empty, because the last title is used below without a test;
  // DrawTitles returns earlier for a bar without titles.
  for (SCLTitle* title : titles_) {
    if (platform::RectInRgn(LocalToWindow(title->GetFrame()), clip)) title->Draw(false);
  }
  const SCLTitle* last = titles_.GetLast();
  const float right = last->GetFrame().Right();
  const float end = GetSize().width - 1;
  // Fills what the titles leave free, up to one unit before the right edge. In a bar 400 wide
  // whose last title ends at 250, the filler starts at 250 and is 149 wide.
  if (right < end) SCLTitle::DrawEmptyHeader({right, 0, end - right, GetSize().height}, this);
}

// This system has no design mode.
bool SCLTitleBar::IsDesignMode() const { return false; }

void SCLTitleBar::RefreshNow() { RedrawRect(GetBounds()); }

void SCLTitleBar::RefreshStrip(float left) {
  const SCLSize size = GetSize();
  RedrawRect({left, 0, size.width - left, size.height});
}

// Titles

SCLTitle* SCLTitleBar::AddNewTitle() {
  auto* title = new SCLTitle;
  title->Init();
  SCLTitle::CreateSharedControls(this);
  title->SetTitleBar(this);
  // Takes the lowest free ID as long as the IDs run from 0 without gaps: 3 shown and 2 hidden
  // titles hold 0 to 4, so the new one gets 5. It has to be set before AppendTitle, which raises
  // the count.
  title->SetColumnID(GetTitleCount() + GetHiddenCount());
  AppendTitle(title);
  return title;
}

SCLTitle* SCLTitleBar::AddTitle(const SCLWString& text, int32_t width, int16_t alignment,
                                int32_t column_data) {
  auto* title = new SCLTitle;
  title->Setup(this, text, width, alignment, column_data);
  title->SetColumnID(GetTitleCount() + GetHiddenCount());
  AppendTitle(title);
  return title;
}

void SCLTitleBar::AppendTitle(SCLTitle* title) { InsertTitle(title, GetTitleCount()); }

// Hands the title over to the bar. An index out of range is clamped, so a negative one puts the
// title first and one that is too large puts it last.
void SCLTitleBar::InsertTitle(SCLTitle* title, int32_t index) {
  titles_.Insert(title, std::clamp(index, 0, GetTitleCount()));
  Relayout();
  UpdateHasSortable();
  RefreshNow();
}

// Deletes the shown titles only; the hidden ones stay, unlike in DeleteTitles. They do not matter
// for has_sortable_titles_, which looks at shown titles alone.
void SCLTitleBar::RemoveAllTitles() {
  for (SCLTitle* title : titles_.Snapshot()) {
    ForgetTitle(title);
    delete title;
  }
  titles_.RemoveAll();
  has_sortable_titles_ = false;
  Relayout();
  RefreshNow();
}

SCLTitle* SCLTitleBar::RemoveTitle(int32_t column_id) {
  SCLTitle* title = TitleWithID(column_id, false);
  // A title that is not transient is returned as well, but stays in the bar. Only a transient one
  // is taken out; it is not deleted here, so the caller has to check IsTransient before disposing
  // of the result.
  if (!title || !title->IsTransient()) return title;
  titles_.Remove(title);
  ForgetTitle(title);
  Relayout();
  UpdateHasSortable();

  // The transient titles after it close up, in ID order, from the first transient ID.
  std::vector<SCLTitle*> transient;
  // One more than the titles left, because the removed title's ID still takes up a number. With
  // IDs 0 to 5 and one title gone, five remain, yet the loop has to reach ID 5.
  const int32_t count = GetTitleCount() + GetHiddenCount() + 1;
  for (int32_t id = 0; id < count; ++id) {
    if (id == column_id) {
      // The removed title joins the list so that its ID can serve as the starting number when it
      // was the lowest. With transient IDs 3, 4 and 5, removing 3 turns 4 into 3 and 5 into 4;
      // removing 4 leaves 3 alone and turns 5 into 4.
      transient.push_back(title);
      continue;
    }
    SCLTitle* other = TitleWithID(id, true);
    if (other && other->IsTransient()) transient.push_back(other);
  }
  int32_t next_id = transient.empty() ? column_id : transient.front()->GetColumnID();
  for (SCLTitle* other : transient) {
    if (other == title) continue;
    const int32_t old_id = other->GetColumnID();
    if (old_id != next_id) {
      if (list_view_) {
        // Old and new ID travel in one number, the old one in the upper 16 bits: 5 becoming 4 is
        // sent as 0x00050004. The message goes out before SetColumnID, so the title still answers
        // to its old ID meanwhile.
        SendControlMessageNoFlag(SCLSender::Number((old_id << 16) | (next_id & 0xFFFF)), list_view_,
                                 kCommandFinderTitleTick);
      }
      other->SetColumnID(next_id);
    }
    ++next_id;
  }
  return title;
}

int32_t SCLTitleBar::GetTitleCount() const { return titles_.GetCount(); }

int32_t SCLTitleBar::IndexOfTitle(const SCLTitle* title) const { return titles_.IndexOf(title); }

SCLTitle* SCLTitleBar::TitleAt(int32_t index) const {
  if (index < 0 || index >= GetTitleCount()) return nullptr;
  return titles_.GetItem(index);
}

// Hidden titles count on after the shown ones. With 4 shown and 2 hidden, index 5 is the second
// hidden title, at 5 - 4 = 1.
SCLTitle* SCLTitleBar::TitleAtIndex(int32_t index, bool include_hidden) const {
  if (index < GetTitleCount()) return TitleAt(index);
  if (!include_hidden) return nullptr;
  return HiddenTitleAt(index - GetTitleCount());
}

SCLTitle* SCLTitleBar::TitleWithID(int32_t column_id, bool include_hidden) const {
  for (SCLTitle* title : titles_) {
    if (title->GetColumnID() == column_id) return title;
  }
  if (!include_hidden || !hidden_titles_) return nullptr;
  for (SCLTitle* title : *hidden_titles_) {
    if (title->GetColumnID() == column_id) return title;
  }
  return nullptr;
}

SCLTitle* SCLTitleBar::TitleWithText(const SCLWString& text, bool include_hidden) const {
  for (SCLTitle* title : titles_) {
    if (title->GetTitle() == text) return title;
  }
  if (!include_hidden || !hidden_titles_) return nullptr;
  for (SCLTitle* title : *hidden_titles_) {
    if (title->GetTitle() == text) return title;
  }
  return nullptr;
}

bool SCLTitleBar::IsTitleTextFree(const SCLWString& text) const {
  return !text.IsEmpty() && !TitleWithText(text, true);
}

// Gathers the titles by column ID, not in the order on screen. Only IDs below the number of titles
// are tried, so a title with a higher ID is left out. The new list merely borrows the titles.
void SCLTitleBar::CollectAllTitles(std::unique_ptr<SCLListOf<SCLTitle>>& titles) const {
  titles = std::make_unique<SCLListOf<SCLTitle>>();
  titles->Init();
  const int32_t count = GetTitleCount() + GetHiddenCount();
  for (int32_t id = 0; id < count; ++id) {
    if (SCLTitle* title = TitleWithID(id, true)) titles->Add(title);
  }
}

int32_t SCLTitleBar::GetHiddenCount() const {
  return hidden_titles_ ? hidden_titles_->GetCount() : 0;
}

SCLTitle* SCLTitleBar::HiddenTitleAt(int32_t index) const {
  if (!hidden_titles_ || index < 0 || index >= hidden_titles_->GetCount()) return nullptr;
  return hidden_titles_->GetItem(index);
}

void SCLTitleBar::AddHidden(SCLTitle* title) {
  if (!hidden_titles_) {
    hidden_titles_ = std::make_unique<SCLListOf<SCLTitle>>();
    hidden_titles_->Init();
  }
  hidden_titles_->Add(title);
}

SCLTitle* SCLTitleBar::RemoveHidden(SCLTitle* title) {
  if (!hidden_titles_) return nullptr;
  return static_cast<SCLTitle*>(hidden_titles_->Remove(title));
}

SCLTitle* SCLTitleBar::NameColumnTitle() const {
  // Column 0 stands in when there is no list view. A hidden name column gives null, which
  // ToggleTitleHidden relies on when it hands the sort over.
  return TitleWithID(list_view_ ? list_view_->GetNameColumn() : 0, false);
}

void SCLTitleBar::ToggleTitleHidden(int32_t column_id, bool notify) {
  SCLTitle* title = TitleWithID(column_id, true);
  if (!title) return;
  // Remembered before anything moves, so that GetTotalWidthChange can give the old and the new
  // width while the list view handles the notification below. SetAllHidden passes false here and
  // does this once for the whole batch.
  if (notify) RememberTotalWidth();
  if (title->IsHidden()) {
    RemoveHidden(title);
    titles_.Insert(title, std::clamp(title->GetHiddenPosition(), 0, GetTitleCount()));
    title->SetHidden(false, -1);
    Relayout();
    // Read after Relayout, because a hidden title is passed over by layouts and its frame is out
    // of date until now.
    changed_left_ = title->GetFrame().x;
    changed_width_ = title->GetFrame().width;
  } else {
    // Frame and index are taken while the title is still in place. The index becomes its hidden
    // position, at which it is inserted again when shown.
    SCLRect changed = title->GetFrame();
    const int32_t index = IndexOfTitle(title);
    titles_.Remove(title);
    AddHidden(title);
    title->SetHidden(true, index);
    if (title == sort_title_) {
      // With no visible name column to take the sort, the list stays without one.
      SCLTitle* name_title = NameColumnTitle();
      {
        // Holds back the redraws of both sort titles, as RefreshNow below paints the whole bar
        // anyway. SetSortTitle still sends its own notification, even when `notify` is false.
        const SCLDrawingDisabledScope no_drawing;
        SetSortTitle(name_title, true);
      }
      // The name title changes its look too, so the strip grows to cover it. With the hidden title
      // at 200 to 280 and the name title at 0 to 150, the strip becomes 0 to 280.
      if (name_title) changed = SCLUnionRect(changed, name_title->GetFrame());
    }
    Relayout();
    changed_left_ = changed.x;
    changed_width_ = changed.width;
  }
  RefreshNow();
  if (!notify) return;
  Notify(kCommandFinderTitleShownOrHidden);
  ClearTotalWidth();
}

void SCLTitleBar::SetAllHidden(bool hide) {
  SCLTitle* const old_sort = sort_title_;
  {
    const SCLDrawingDisabledScope no_drawing;
    RememberTotalWidth();
    // Gathered before anything is toggled, since each toggle moves a title between the two lists
    // that are walked here.
    std::vector<SCLTitle*> collected;
    if (hide) {
      // From the right, so that each keeps the index that it has among all the titles.
      for (int32_t index = GetTitleCount() - 1; index >= 0; --index) {
        if (TitleAt(index)->IsHideable()) collected.push_back(TitleAt(index));
      }
    } else if (hidden_titles_) {
      for (SCLTitle* title : *hidden_titles_) {
        if (!title->IsHideable()) continue;
        // Sorts by hidden position, lowest first, so that each index is right by the time it is
        // used. Of two equal positions the title hidden later comes first: in A B C D, hiding B
        // and then C stores 1 for both; showing C at 1 and then B at 1 gives A B C D again.
        const auto place = std::find_if(collected.begin(), collected.end(), [&](SCLTitle* other) {
          return other->GetHiddenPosition() >= title->GetHiddenPosition();
        });
        collected.insert(place, title);
      }
    }
    // Stands if no title is collected: an empty strip at the old right end of the titles.
    SCLRect strip = {static_cast<float>(remembered_total_width_), 0, 0, 0};
    bool has_strip = false;
    const auto join = [&](const SCLRect& frame) {
      strip = has_strip ? SCLUnionRect(strip, frame) : frame;
      has_strip = true;
    };
    for (SCLTitle* title : collected) {
      // The frame counts while the title is shown: before the toggle when hiding, after it when
      // showing.
      if (hide) join(title->GetFrame());
      ToggleTitleHidden(title->GetColumnID(), false);
      if (!hide) join(title->GetFrame());
    }
    // Hiding the sort title may have passed the sort to the name column, whose title then needs
    // repainting as well.
    if (hide && sort_title_ && sort_title_ != old_sort) join(sort_title_->GetFrame());
    changed_left_ = strip.x;
    changed_width_ = strip.width;
  }
  // Runs after the block has closed, because drawing is disabled inside it.
  RefreshNow();
  Notify(kCommandFinderTitleShownOrHidden);
  ClearTotalWidth();
}

void SCLTitleBar::MoveTitle(SCLTitle* title, int32_t index) {
  const int32_t current = IndexOfTitle(title);
  if (current < 0) return;
  const float old_x = title->GetFrame().x;
  // The title is taken out first, so `index` counts among the remaining ones: moving A to 2 in A B
  // C D gives B C A D.
  titles_.RemoveAt(current);
  titles_.Insert(title, std::clamp(index, 0, GetTitleCount()));
  Relayout();
  // Titles left of both the old and the new place keep their frames, so the redraw can start at
  // the smaller of the two.
  changed_left_ = std::min(old_x, title->GetFrame().x);
  RefreshStrip(changed_left_);
}

void SCLTitleBar::SetTitleScaleStep(int32_t index, int32_t step) {
  if (SCLTitle* title = TitleAt(index)) title->SetScaleStep(step);
}

void SCLTitleBar::SetColumnRefresh(int32_t column_id, bool refresh) {
  if (SCLTitle* title = TitleWithID(column_id, true)) title->SetRefreshOnChange(refresh);
}

void SCLTitleBar::ClearColumnRefresh() {
  const int32_t count = GetTitleCount() + GetHiddenCount();
  for (int32_t id = 0; id < count; ++id) SetColumnRefresh(id, false);
}

void SCLTitleBar::SnapshotInitialTitles() {
  if (IsDesignMode()) return;
  initial_titles_ = std::make_unique<SCLListOf<SCLTitle>>();
  initial_titles_->Init();
  // Shown titles come first, then the hidden ones. The list borrows its titles, which is why
  // ForgetTitle removes them from it.
  const int32_t count = GetTitleCount() + GetHiddenCount();
  for (int32_t index = 0; index < count; ++index) {
    if (SCLTitle* title = TitleAtIndex(index, true)) initial_titles_->Add(title);
  }
}

int32_t SCLTitleBar::CountPictureColumns() const {
  if (!initial_titles_) return 0;
  return static_cast<int32_t>(std::count_if(initial_titles_->begin(), initial_titles_->end(),
                                            [](SCLTitle* t) { return t->ShowsInPictureModes(); }));
}

// Gives the rank of a column among the titles for picture modes, in the order of the snapshot, so
// later moving or hiding does not change it. If only columns 1 and 3 of the snapshot show there,
// column 3 has index 1. The answer is -1 without a snapshot or a match.
int32_t SCLTitleBar::PictureColumnIndex(int32_t column_id) const {
  if (!initial_titles_) return -1;
  int32_t rank = 0;
  for (SCLTitle* title : *initial_titles_) {
    if (!title->ShowsInPictureModes()) continue;
    if (title->GetColumnID() == column_id) return rank;
    ++rank;
  }
  return -1;
}

// Layout and geometry

void SCLTitleBar::Relayout() {
  // Each PlaceAt gives a title its place and moves the running rectangle on for the next one.
  // Nothing is redrawn here; that is left to the callers. Hidden titles keep their last frame.
  if (!titles_.IsEmpty()) {
    const SCLSize size = GetSize();
    SCLRect running = {0, 0, size.width, size.height};
    for (SCLTitle* title : titles_) title->PlaceAt(running);
  }
  CalcCornerRect(corner_rect_);
}

int32_t SCLTitleBar::GetTotalWidth() const {
  int32_t total = 0;
  for (const SCLTitle* title : titles_) total += title->GetWidth();
  return total;
}

void SCLTitleBar::RememberTotalWidth() { remembered_total_width_ = GetTotalWidth(); }

void SCLTitleBar::GetTotalWidthChange(int32_t& old_width, int32_t& new_width) const {
  old_width = remembered_total_width_;
  new_width = GetTotalWidth();
}

void SCLTitleBar::ClearTotalWidth() { remembered_total_width_ = 0; }

void SCLTitleBar::CalcCornerRect(SCLRect& rect) const {
  const SCLSize size = GetSize();
  // A bar no wider than the button gets no corner. The empty rectangle is what the drawing and hit
  // code test for.
  if (size.width <= kCornerWidth) {
    rect = {};
    return;
  }
  rect = {size.width - kCornerWidth, 0, kCornerWidth, size.height};
}

void SCLTitleBar::GetCornerRegion(platform::RgnHandle region) {
  if (corner_rect_.IsEmpty()) return platform::SetEmptyRgn(region);
  platform::RectRgn(region, LocalToWindow(corner_rect_));
}

void SCLTitleBar::RegionBoundsToLocal(SCLRect& rect, const platform::Region* region) const {
  const platform::Rect bounds = platform::GetRegionBounds(region);
  const SCLPoint top_left = WindowToLocal(platform::MakePoint(bounds.left, bounds.top));
  const SCLPoint bottom_right = WindowToLocal(platform::MakePoint(bounds.right, bounds.bottom));
  rect = {top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y};
}

void SCLTitleBar::ComputeHeaderArea() {
  RegionBoundsToLocal(header_area_, GetVisibleRegion());
  SCLView* area_view = header_area_view_;
  // Without a view of its own for the area, the bar takes its grandparent, or its parent if there
  // is nothing above that.
  if (!area_view)
    area_view = GetParent() && GetParent()->GetParent() ? GetParent()->GetParent() : GetParent();
  if (!area_view) return;
  SCLRect other;
  RegionBoundsToLocal(other, area_view->GetVisibleRegion());
  // An empty area is kept out of the union, so that the result rests on the other one alone.
  if (header_area_.IsEmpty()) {
    header_area_ = other;
  } else if (!other.IsEmpty()) {
    header_area_ = SCLUnionRect(header_area_, other);
  }
}

SCLTitle* SCLTitleBar::TitleAtPoint(SCLPoint point) const {
  // The corner is tested first because titles can reach beneath it; a point there belongs to no
  // title. The last title's edge is tried at the end, since it also catches points just outside
  // that title.
  if (!corner_rect_.IsEmpty() && point.x >= corner_rect_.x && point.x < corner_rect_.Right() &&
      point.y >= corner_rect_.y && point.y < corner_rect_.Bottom()) {
    return nullptr;
  }
  for (SCLTitle* title : titles_) {
    if (title->ContainsPoint(point)) return title;
  }
  SCLTitle* last = nullptr;
  bool right = false;
  return HitLastEdge(point, last, right) ? last : nullptr;
}

// Lets the last title be grabbed from beyond its right edge, where no neighbour offers a resize
// zone. With the edge at 300, hits run from 292 to just below 300 plus kLastEdgeReach. The outputs
// are set only on a hit.
bool SCLTitleBar::HitLastEdge(SCLPoint point, SCLTitle*& title, bool& right) const {
  SCLTitle* last = titles_.GetLast();
  if (!last) return false;
  const SCLRect& frame = last->GetFrame();
  const float left = frame.Right() - SCLTitle::kResizeZone;
  if (point.x < left || point.x >= frame.Right() + kLastEdgeReach) return false;
  if (point.y < frame.y || point.y >= frame.Bottom()) return false;
  title = last;
  right = true;
  return true;
}

void SCLTitleBar::CollectColumnsInRect(SCLTypedArray<int32_t>& columns, const SCLRect& rect) const {
  columns.RemoveAll();
  for (const SCLTitle* title : titles_) {
    const SCLRect& frame = title->GetFrame();
    // Frames ascend from left to right, so nothing after this title can overlap either. Mere
    // touching does not count: for a rectangle from 100 to 200, a title that starts at 200 is left
    // out.
    if (frame.x > rect.Right()) break;
    if (frame.Right() > rect.x && frame.x < rect.Right()) columns.Append(title->GetColumnID());
  }
}

// Sorting, widths and notifications

void SCLTitleBar::SetSortTitle(SCLTitle* title, bool redraw) {
  // Choosing the current title again sends no notification. Null is allowed and leaves the list
  // without a sort column.
  if (title == sort_title_) return;
  SCLTitle* const old = sort_title_;
  // The old title is redrawn in any case; `redraw` governs the new one only.
  if (old) old->SetSortColumn(false, true);
  if (title) title->SetSortColumn(true, redraw);
  direction_changed_ = old && title && old->GetSortDirection() != title->GetSortDirection();
  // Set before the notification, so that the list view finds the new sort title when it asks the
  // bar.
  sort_title_ = title;
  Notify(kCommandFinderSortColumnChosen);
}

// Sets the pointer alone: the titles' own sort flags stay as they are and the list view is not
// told. Null and unsortable titles are ignored, so this cannot clear the sort.
void SCLTitleBar::SetSortTitleRaw(SCLTitle* title) {
  if (title && title->IsSortable()) sort_title_ = title;
}

void SCLTitleBar::UpdateHasSortable() {
  has_sortable_titles_ = std::any_of(titles_.begin(), titles_.end(),
                                     [](SCLTitle* title) { return title->IsSortable(); });
}

bool SCLTitleBar::AutoSizeColumn(SCLTitle* title) {
  if (!title || !list_view_ || !notification_) return false;
  // The column ID goes out as the message's number, and the fitted width is read back from the
  // same place once the list view has handled it.
  notification_->Set(SCLSender::Number(title->GetColumnID()), kCommandFinderColumnFitQuery);
  if (!list_view_->HandleMessage(*notification_)) return false;
  // The minimum is applied first and the cap last, so the cap wins if they conflict. An answer of
  // 12 with a minimum of 15 is raised to 15 before the cap is looked at.
  const int32_t width =
      std::min(std::max(notification_->GetSenderNumber(), title->GetMinWidth()), kMaxFittedWidth);
  RememberTotalWidth();
  SCLTitle* const tracked = tracked_title_;
  // Makes this the tracked title while the list view handles the refresh, as during a resize by
  // hand. It is put back only after Notify.
  tracked_title_ = title;
  title->SetWidth(width, true);
  SaveSettings();
  Notify(kCommandFinderColumnRefresh);
  tracked_title_ = tracked;
  ClearTotalWidth();
  return true;
}

void SCLTitleBar::ResizeTitle(bool past_minimum, SCLTitle* title, SCLPoint point) {
  // With the title's left edge at 100 and a minimum of 15, a point at 160 gives a width of 60. A
  // point at 110 is not past 115, so ResizeTrackedTo passes false and the width stops at 15.
  const int32_t width =
      past_minimum ? Truncate(point.x - title->GetFrame().x) : title->GetMinWidth();
  title->SetWidth(width, SCLTitle::BrowserThemeDrawing());
}

bool SCLTitleBar::IsPastMinWidth(const SCLTitle* title, SCLPoint point) const {
  return point.x > title->GetFrame().x + static_cast<float>(title->GetMinWidth());
}

void SCLTitleBar::ResizeTrackedTo(SCLTitle* title, SCLPoint point) {
  ResizeTitle(IsPastMinWidth(title, point), title, point);
}

void SCLTitleBar::SetPendingResize(bool pending, int32_t column_id, int32_t amount) {
  pending_resize_ = pending;
  pending_resize_column_ = column_id;
  pending_resize_amount_ = amount;
}

void SCLTitleBar::ApplyPendingResize() {
  if (pending_resize_ && pending_resize_column_ >= 0) {
    if (SCLTitle* title = TitleWithID(pending_resize_column_, false)) {
      // A positive amount lowers the minimum: 40 with an amount of 25 becomes 15. Setting the
      // unchanged width afterwards makes the bar lay itself out and redraw.
      title->SetMinWidth(title->GetMinWidth() - pending_resize_amount_);
      title->SetWidth(title->GetWidth(), true);
    }
  }
  // Cleared even when the column was not found, so that a pending resize is used up by one call.
  pending_resize_ = false;
  pending_resize_column_ = -1;
}

bool SCLTitleBar::Notify(OSType code) {
  if (!list_view_ || !notification_) return false;
  // The same message object serves every notification, so its earlier content is lost here.
  // AutoSizeColumn therefore reads its answer before it notifies.
  notification_->Set(SCLSender(this), code);
  return list_view_->HandleMessage(*notification_);
}

void SCLTitleBar::SetSettingsName(const SCLString& name) {
  // An empty or overlong name is ignored and the earlier one stays in force.
  if (name.GetLength() < 1 || name.GetLength() > kMaxSettingsName) return;
  settings_name_ = name;
}

int32_t SCLTitleBar::GetCellWidth() const { return Truncate(cell_size_.width); }

int32_t SCLTitleBar::GetCellHeight() const { return Truncate(cell_size_.height); }
