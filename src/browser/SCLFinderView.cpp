/*
 * Sets up, streams and tears down the browser view, and ties it to its row tree, handler, delegate
 * and title bar. A view made in code goes through InitWithFrame. One from a stream goes through
 * Read and then AfterRead, which settles the root and handler and adjusts fonts and colours once
 * the objects are there. Both paths share InitWithFrameDefaults for the streamed settings and
 * InitFinderView for the state of a running view. Questions about rows, such as sorting, expanding
 * and renaming, are passed to the handler, with a fixed answer when there is none. The view owns
 * its tree, but owns a handler only when it made that handler itself around a delegate.
 */
#include "browser/SCLFinderView.h"

#include <algorithm>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLGenericViewHandler.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLArray.h"
#include "foundation/containers/SCLSortedList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLByteOrder.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/container-views/SCLBoxView.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Global.h"
#include "platform/text/Fonts.h"

SCL_DEFINE_CLASS(SCLFinderView);

namespace {

// The font of a view made in code: the application font at 9 points, plain.
constexpr int16_t kInitialFontID = 1;
constexpr int16_t kInitialFontSize = 9;
constexpr int16_t kExplicitFontMode = 0;
constexpr int16_t kPlainFace = 0;
constexpr int16_t kStandardFontKind = 0;

// Whether the theme draws: the drawing code asks this of every view.
bool& AppearanceAvailable() {
  // One flag for the whole process; InitFinderView stores the theme's answer again whenever a view
  // is set up.
  return platform::Global<bool, platform::kKeptForEver, struct AppearanceAvailableTag>();
}

}  // namespace

SCLFinderView::SCLFinderView() = default;

void SCLFinderView::InitWithFrame(const SCLRect& frame) {
  SCLView::InitWithFrame(frame);
  InitWithFrameDefaults();
  root_ = nullptr;
  handler_ = nullptr;
  title_bar_ = nullptr;
  delegate_ = nullptr;
  count_text_ = nullptr;
  path_popup_ = nullptr;
  parent_button_ = nullptr;
  handler_value_ = 0;
  SetThemeBackgroundBrush(kBrushListBackground);
  // The font is made by InitWithFrameDefaults, so the line height can be asked for only after that
  // call.
  line_height_ = static_cast<float>(font_->GetLineHeight());
  InitFinderView();
  UpdateSortShading();
  list_style_ = GetListStyle();
}

// Resets what belongs to a running view and is not streamed. Read calls this after loading, so it
// must leave the root, handler, delegate, title bar, font and options alone. A new member that
// holds transient state needs its reset here to be right on both paths.
void SCLFinderView::InitFinderView() {
  tracked_ = {};
  editing_object_ = nullptr;
  tool_tip_object_ = nullptr;
  background_hit_object_ = nullptr;
  horizontal_position_ = 0;
  vertical_position_ = 0;
  previous_scroll_position_ = {};
  selection_.clear();
  selection_places_.clear();
  selection_holes_ = 0;
  selection_list_.RemoveAll();
  // An emptied list matches the emptied selection, so it counts as up to date.
  selection_list_valid_ = true;
  working_list_.clear();
  working_set_.clear();
  relayout_posted_ = false;
  dirty_origin_ = {};
  rubber_banding_ = false;
  last_click_tick_.reset();
  expanded_depth_ = 1;
  owns_handler_ = false;
  selection_change_pending_ = false;
  finalizing_ = false;
  double_click_ = false;
  click_deselects_ = true;
  mouse_down_ = false;
  // Here -1 stands for no column, as in EndEditing and GetEditingColumn.
  edit_column_ = -1;
  mouse_down_point_ = {};
  key_focus_ = false;
  layouts_.clear();
  scroll_message_ = std::make_unique<SCLControlMsg>(SCLSender(this), kCommandNull);
  window_message_ = std::make_unique<SCLControlMsg>(SCLSender(this), kCommandNull);
  drag_flavor_records_.RemoveAll();
  own_drag_ = false;
  internal_drag_ = false;
  dragged_object_ = nullptr;
  drag_accepted_by_application_ = false;
  drag_during_click_ = false;
  drop_highlight_shown_ = false;
  click_point_ = {};
  drag_enter_root_ = nullptr;
  drop_target_ = nullptr;
  insertion_object_ = nullptr;
  insertion_position_ = 0;
  hover_start_ = 0;
  // Half the double-click time: 30 ticks would give a delay of 15.
  hover_delay_ = SCLGetDoubleClickTime() / 2;
  registered_.RemoveAll();
  registering_ = false;
  busy_ = false;
  path_popup_value_ = -1;
  counter_update_posted_ = false;
  column_width_answered_ = true;
  sort_shading_ = false;
  shading_height_ = 0;
  display_mode_ = SCLFinderDisplayMode::kList;
  grid_ = {};
  click_hit_unselected_ = true;
  type_select_tick_ = 0;
  rename_tick_ = 0;
  idle_end_posted_ = false;
  tool_tip_posted_ = false;
  tool_tip_hidden_ = true;
  fit_widths_.clear();
  SetAutoScroll(true, true);
  AppearanceAvailable() = SCLGetAppearanceLevel() > 0;
}

void SCLFinderView::Finalize() {
  // Set before anything is taken apart, so that code reached from the rows' destructors can tell
  // that the view is going.
  finalizing_ = true;
  if (SCLApplication* application = SCLApplication::Get()) {
    if (application->HasIdleHandler(this)) application->RemoveIdleHandler(this);
    // Messages still posted for this view are dropped now, since they would otherwise arrive after
    // it has gone.
    application->RemovePostedMessages(this);
  }
  // A bar that stood before the view among the window's views has gone already, and the rows
  // still lay out their cells as they leave.
  if (!title_bar_alive_) title_bar_ = nullptr;
  // The tree goes first: its rows leave the selection and the registry as they die.
  if (root_) {
    // The root shown may lie inside a larger tree. The climb finds the top, and deleting that
    // takes the whole tree, including rows above the root. The member is cleared before the
    // delete, so that a dying row finds no root in the view.
    SCLHierObject* topmost = root_;
    while (topmost->GetParent()) topmost = topmost->GetParent();
    root_ = nullptr;
    delete topmost;
  }
  registered_.RemoveAll();
  accepted_types_.reset();
  drag_flavor_records_.RemoveAll();
  values_.reset();
  window_message_.reset();
  selection_.clear();
  selection_places_.clear();
  selection_list_.RemoveAll();
  working_list_.clear();
  working_set_.clear();
  // The handler goes after the tree, so it is still there while the rows are deleted. The exchange
  // empties the member before the destructor runs.
  if (owns_handler_) {
    owns_handler_ = false;
    delete std::exchange(handler_, nullptr);
  }
  handler_ = nullptr;
  // The bar outlives the view here and must not keep pointing at it.
  if (title_bar_ && title_bar_alive_) title_bar_->SetListView(nullptr);
  title_bar_ = nullptr;
  font_.reset();
  layouts_.clear();
  scroll_message_.reset();
  SCLView::Finalize();
}

// The order and widths must match Read field by field, as the stream holds nothing that would let
// a reader skip one.
void SCLFinderView::Write(SCLObjStream& stream) {
  SCLView::Write(stream);
  stream.WriteULong(kStreamVersion);
  stream.WriteBool(aux_flag_);
  stream.WriteLong(name_column_);
  stream.WriteULong(options_);
  stream.WriteULong(drag_flavor_type_);
  stream.WriteULong(style_word_);
  stream.WriteRGBColor(sort_color_);
  stream.WriteSize(list_cell_size_);
  stream.WritePoint(list_layout_origin_);
  stream.WriteSize(default_item_size_);
  // An owned handler was made in AfterRead around the delegate. The delegate is written below and
  // AfterRead makes the handler again, so null goes out in its place.
  stream.WriteObject(owns_handler_ ? nullptr : handler_);
  stream.WriteObject(font_.get());
  stream.WriteObject(title_bar_);
  stream.WriteObject(delegate_);
  stream.WriteObject(root_);
  SCLWriteArray(values_.get(), stream, SCLSwapLong);
  stream.WriteObject(parent_button_);
  stream.WriteObject(path_popup_);
  stream.WriteObject(count_text_);
  SCLWriteArray(accepted_types_.get(), stream, SCLSwapLong);
}

void SCLFinderView::Read(SCLObjStream& stream) {
  SCLView::Read(stream);
  // An unknown version keeps the values of a new view, so that it still works.
  InitWithFrameDefaults();
  const uint32_t version = stream.ReadULong();
  if (version == 1 || version == kStreamVersion) {
    // Version 1 has no such flag, and its data goes straight on with the name column. Reading it
    // regardless would shift everything that follows.
    if (version == kStreamVersion) aux_flag_ = stream.ReadBool();
    name_column_ = stream.ReadLong();
    options_ = stream.ReadULong();
    drag_flavor_type_ = stream.ReadULong();
    style_word_ = stream.ReadULong();
    sort_color_ = stream.ReadRGBColor();
    list_cell_size_ = stream.ReadSize();
    list_layout_origin_ = stream.ReadPoint();
    default_item_size_ = stream.ReadSize();
    handler_ = stream.ReadObject<SCLFinderViewHandler>();
    // The default font stays when the stream holds none, so later code can use the font without a
    // test. The two arrays below follow the same rule.
    if (auto font = stream.ReadOwnedObject<SCLFont>()) font_ = std::move(font);
    title_bar_ = stream.ReadObject<SCLTitleBar>();
    delegate_ = stream.ReadObject<SCLObject>();
    // The view owns its tree.
    root_ = stream.ReadObject<SCLFinderObject>();
    // Claiming the root takes it from the stream, so that the tree is deleted by this view alone.
    // A root already claimed is left as it is.
    if (root_ && stream.IsUnclaimed(root_)) stream.Claim(root_);
    if (auto values = SCLReadArray(stream, SCLSwapLong)) values_ = std::move(values);
    parent_button_ = stream.ReadObject<SCLControl>();
    path_popup_ = stream.ReadObject<SCLControl>();
    count_text_ = stream.ReadObject<SCLFinderCountText>();
    if (auto types = SCLReadArray(stream, SCLSwapLong)) accepted_types_ = std::move(types);
  }
  if (version < kStreamVersion) aux_flag_ = true;
  handler_value_ = 0;
  // Comes last and clears the ownership flag: a handler that was read belongs to someone else.
  InitFinderView();
}

// Gives the streamed settings their starting values. Read relies on this too, for versions it does
// not know and for objects that are missing from the stream.
void SCLFinderView::InitWithFrameDefaults() {
  style_word_ = kDefaultStyleWord;
  options_ = kDefaultOptions;
  aux_flag_ = true;
  drag_flavor_type_ = kFinderDefaultDragFlavor;
  list_layout_origin_ = {-1, -16};
  list_cell_size_ = {16, 16};
  default_item_size_ = {24, 18};
  name_column_ = 0;
  values_ = std::make_unique<SCLArray>();
  // The elements are four bytes wide, as are those of the accepted types below, which is what
  // SCLSwapLong in Read and Write works on.
  values_->Init(sizeof(int32_t));
  accepted_types_ = std::make_unique<SCLArray>();
  accepted_types_->Init(sizeof(OSType));
  font_ = std::make_unique<SCLFont>();
  font_->Init(kInitialFontID, kPlainFace, kInitialFontSize, kExplicitFontMode);
  sort_color_ = GetSortColumnColor();
}

void SCLFinderView::AfterRead() {
  SCLView::AfterRead();
  // A delegate takes precedence over a handler that was read. Further down it gets a generic
  // handler of its own.
  if (delegate_) handler_ = nullptr;
  if (CanTakeKeyFocus() && HasOption(kOptionFocusAfterRead)) {
    if (SCLWindow* window = GetWindow()) window->SetKeyFocus(this);
  }
  // The root is held aside while the handler is asked, and only the final choice goes through
  // AttachRootObject. The view therefore has no root during those calls.
  SCLFinderObject* root = root_;
  root_ = nullptr;
  if (handler_) {
    handler_->ViewAwoke(this);
    handler_->SetFinderView(this);
    if (SCLFinderObject* initial = handler_->GetRootObject(this); initial && initial != root) {
      // The tree that was read gives way to the handler's, and goes with nothing pointing at it.
      if (root && !root->GetParent() && !root->IsSelfOrAncestorOf(initial)) delete root;
      root = initial;
    }
  }
  if (root) AttachRootObject(root);
  // The weak reference is what tells Finalize and SetTitleBar whether the bar still exists before
  // they call it.
  title_bar_alive_ = SCLWeakRef<SCLObject>(title_bar_);
  if (title_bar_) title_bar_->SetListView(this);
  ApplyReadFontSize();
  if ((GetStyleFlags() & kStyleFlagStripes) == 0) style_word_ = kReadStyleWord;
  SetBackColor(GetModeBackColor());
  SetThemeBackgroundBrush(GetListStyle() == kListStyleStandard ? kBrushListBackground
                                                               : kNoThemeValue);
  if (SCLView* parent = GetParent()) {
    parent->SetThemeBackgroundBrush(GetThemeBackgroundBrush());
    parent->SetBackColor(GetBackColor());
  }
  // Measured again because ApplyReadFontSize has just changed the font.
  line_height_ = static_cast<float>(font_->GetLineHeight());
  // Runs after the root has been settled, so a generic handler is not asked for a root here. The
  // view owns this handler: SetHandler or Finalize deletes it.
  if (!handler_ && delegate_) {
    auto generic = std::make_unique<SCLGenericViewHandler>();
    generic->Init();
    generic->SetDelegate(SCLCast<SCLMessageHandler>(delegate_));
    generic->SetID(kFinderGenericHandlerID);
    handler_ = generic.release();
    owns_handler_ = true;
    handler_->SetFinderView(this);
  }
  RebuildPathPopup();
  // With a process-wide style in force, the colour and brush of the mode replace those set above.
  if (SCLFinderViewHandler::GetStyleOverride() != SCLFinderViewHandler::kNoStyleOverride) {
    SetBackColor(GetModeBackColor());
    SetThemeBackgroundBrush(GetModeBrush() == 0 ? kNoThemeValue : GetModeBrush());
  }
  UpdateSortShading();
  list_style_ = GetListStyle();
  // The window may have been given this view as its focus already, so the view's own flag is
  // brought into line with it.
  if (SCLWindow* window = GetWindow(); window && window->GetKeyFocus() == this) key_focus_ = true;
  PostLayoutChanged();
}

// Replaces the font that was read with the standard one, in a size chosen by the view's ID. Two
// IDs get 9 points, one the theme's size for views, and the rest the small system size.
void SCLFinderView::ApplyReadFontSize() {
  int16_t size = 0;
  switch (GetID()) {
    case kFinderSmallFontID:
    case kFinderMediumFontID:
      size = kInitialFontSize;
      break;
    case kFinderViewsFontID:
      size = platform::GetThemeFont(platform::ThemeFont::kViews).size;
      break;
    default:
      size = platform::GetThemeFont(platform::ThemeFont::kSmallSystem).size;
      break;
  }
  font_->InitStandard(kStandardFontKind, kPlainFace, kExplicitFontMode);
  // Must follow InitStandard, which sets the font up afresh.
  font_->SetSize(size);
}

// The caller keeps ownership of the new handler, while an owned one is deleted as it is replaced.
// A handler drives out the delegate, but null leaves the delegate in place, which SetDelegate
// relies on.
void SCLFinderView::SetHandler(SCLFinderViewHandler* handler) {
  if (handler == handler_) return;
  if (owns_handler_) delete handler_;
  handler_ = handler;
  owns_handler_ = false;
  if (!handler) return;
  delegate_ = nullptr;
  handler->SetFinderView(this);
}

void SCLFinderView::SetDelegate(SCLObject* delegate) {
  if (delegate == delegate_) return;
  if (delegate) SetHandler(nullptr);
  delegate_ = delegate;
}

// Both sides of the link change together: the old bar, if it still exists, is told to forget the
// view, and the new one is pointed at it.
void SCLFinderView::SetTitleBar(SCLTitleBar* bar) {
  if (bar == title_bar_) return;
  if (title_bar_ && title_bar_alive_) title_bar_->SetListView(nullptr);
  title_bar_ = bar;
  title_bar_alive_ = SCLWeakRef<SCLObject>(bar);
  if (bar) bar->SetListView(this);
}

// Does not delete the tree shown before, so the caller must have dealt with it.
void SCLFinderView::AttachRootObject(SCLFinderObject* root) {
  root_ = root;
  selection_.clear();
  selection_places_.clear();
  selection_holes_ = 0;
  // The selection was emptied without touching the list made from it, so the list has to be
  // rebuilt before its next use.
  selection_list_valid_ = false;
  if (!root) return;
  // A root made before it knew the view has no row size, and its children would start above it.
  SCLSize size;
  root->GetSize(size);
  if (size.width <= 0 && size.height <= 0) root->SetSize(default_item_size_);
  root->SetFinderView(this);
  DeselectAll(false, false);
  if (root->IsSorted() && root->GetChildList()) {
    // The root's own child list may carry another direction than the view, so it is matched to the
    // current sort order.
    root->GetChildList()->SetDescending(!IsSortAscending());
  }
  registered_.RemoveAll();
  registered_.SetDescending(false);
  RegisterObject(root, false);
  // The registry is for rows below the root. Should registering the tree have taken in the root as
  // well, this removes it; if not, the call changes nothing.
  registered_.Remove(root);
  RefreshCounter();
  RebuildPathPopup();
}

void SCLFinderView::SetDisplayFlags(bool selectable, bool deletable, bool single_selection,
                                    bool rubber_band) {
  SetOption(kOptionSelectable, selectable);
  SetOption(kOptionDeletable, deletable);
  SetOption(kOptionSingleSelection, single_selection);
  SetOption(kOptionRubberBand, rubber_band);
}

// In the picture modes the whole cell of the grid, its label included, by which rows are laid out.
SCLSize SCLFinderView::GetCellSize() const {
  return IsListMode() ? list_cell_size_ : GetGridCellSize();
}

// A busy view takes no mouse input. Calls do not nest: after two calls with true, a single false
// makes it active again.
void SCLFinderView::SetBusy(bool on) {
  if (on == busy_) return;
  busy_ = on;
  SetFlag(kFlagAcceptsMouse, !on);
}

// A missing or empty list accepts nothing. One entry equal to kFinderAnyType accepts whatever is
// asked.
bool SCLFinderView::AcceptsType(OSType type) const {
  if (!accepted_types_) return false;
  for (int32_t i = 0; i < accepted_types_->GetCount(); ++i) {
    const std::optional<OSType> accepted = accepted_types_->GetAt<OSType>(i);
    if (accepted == type || accepted == kFinderAnyType) return true;
  }
  return false;
}

// The override hides the view's own word without changing it, and Write still stores the view's
// own.
uint32_t SCLFinderView::GetStyleWord() const {
  const int32_t override = SCLFinderViewHandler::GetStyleOverride();
  return override != SCLFinderViewHandler::kNoStyleOverride ? static_cast<uint32_t>(override)
                                                            : style_word_;
}

// Questions that go to the handler

int32_t SCLFinderView::CompareObjects(SCLFinderObject* a, SCLFinderObject* b) {
  return handler_ ? handler_->CompareObjects(this, a, b, GetSortColumn()) : 0;
}

void SCLFinderView::SortObjects(std::span<SCLFinderObject*> rows, bool descending) {
  // Without a handler every row equals every other, and a stable sort leaves them.
  if (handler_) handler_->SortObjects(this, rows, GetSortColumn(), descending);
}

// Without a handler, loading, unloading and the expansion notice answer false, as nobody did the
// work, while the questions whether a row may expand or be opened answer true.
bool SCLFinderView::LoadChildren(SCLFinderObject* row) {
  return handler_ && handler_->LoadChildren(this, row);
}

bool SCLFinderView::UnloadChildren(SCLFinderObject* row) {
  return handler_ && handler_->UnloadChildren(this, row);
}

bool SCLFinderView::CanExpandObject(SCLFinderObject* row) {
  return !handler_ || handler_->CanExpandObject(this, row);
}

bool SCLFinderView::ObjectExpanding(SCLFinderObject* row, bool expanding) {
  return handler_ && handler_->ObjectExpansionChanged(this, row, expanding);
}

bool SCLFinderView::CanOpenContainer(SCLFinderObject* row, SCLFinderObject* new_parent) {
  // A null row is refused here, so the handler is not asked about it.
  if (!row) return false;
  return !handler_ || handler_->CanOpenContainer(this, row, new_parent);
}

bool SCLFinderView::OpenContainer(SCLFinderObject* row, SCLFinderObject* new_parent) {
  if (!row) return false;
  return !handler_ || handler_->OpenContainer(this, row, new_parent);
}

// Unlike expanding, renaming is refused without a handler, and the view must allow it as well.
bool SCLFinderView::CanRenameObject(SCLFinderObject* row) {
  return AllowsRenaming() && handler_ && handler_->CanRenameObject(this, row);
}

bool SCLFinderView::GetHandlerFlag() const { return !handler_ || handler_->GetHandlerFlag(); }

void SCLFinderView::SetHandlerFlag(bool on) {
  if (handler_) handler_->SetHandlerFlag(on);
}

// Rows that point at other rows

void SCLFinderView::SetTrackedRow(SCLFinderObject* row) {
  tracked_ = row ? SCLFinderTrackedRow{SCLFinderTrackedRow::Kind::kRow, row}
                 : SCLFinderTrackedRow{SCLFinderTrackedRow::Kind::kBackground, nullptr};
}

// Clears the view's single pointers to a row that is leaving. A new member that points at a row
// must be added here, or it would dangle once the row is deleted. The selection and the registry
// are not handled here.
void SCLFinderView::ForgetObject(SCLFinderObject* row) {
  if (!row) return;
  if (tracked_.row == row) tracked_ = {};
  // Goes through EndEditing so that the column is reset together with the row.
  if (editing_object_ == row) EndEditing();
  if (tool_tip_object_ == row) tool_tip_object_ = nullptr;
  if (background_hit_object_ == row) background_hit_object_ = nullptr;
  if (drop_target_ == row) drop_target_ = nullptr;
  if (drag_enter_root_ == row) drag_enter_root_ = nullptr;
  if (dragged_object_ == row) dragged_object_ = nullptr;
  if (insertion_object_ == row) {
    insertion_object_ = nullptr;
    insertion_position_ = 0;
  }
  if (SCLApplication* application = SCLApplication::Get()) {
    // Messages posted for the row itself are dropped, so that none is delivered to it after its
    // deletion.
    application->RemovePostedMessages(row);
  }
}

// The stored point is in window coordinates and is cut to the whole numbers that the conversion
// takes.
SCLPoint SCLFinderView::GetLocalMouseDownPoint() const {
  return WindowToLocal(
      {Truncate<int16_t>(mouse_down_point_.x), Truncate<int16_t>(mouse_down_point_.y)});
}

// In-place editing

void SCLFinderView::BeginEditing(SCLFinderObject* row, int32_t column) {
  // The tip is hidden before the row enters editing, so that it does not lie over the text being
  // edited.
  HideToolTip(tool_tip_object_);
  editing_object_ = row;
  edit_column_ = column;
}

void SCLFinderView::EndEditing() {
  editing_object_ = nullptr;
  edit_column_ = -1;
}

int32_t SCLFinderView::GetEditingColumn() const { return IsEditing() ? edit_column_ : -1; }

// The name column needs only renaming to be allowed; another column also needs the spare flag of
// its title. Testing for -1 first keeps "no column" from matching a name column of -1.
bool SCLFinderView::CanEditColumn(int32_t column) const {
  if (!title_bar_ || !AllowsRenaming() || column == -1) return false;
  if (column == GetNameColumn()) return true;
  const SCLTitle* title = title_bar_->TitleWithID(column, false);
  return title && title->GetSpareFlag();
}

bool SCLFinderView::CanStartDrag() {
  if (!HasOption(kOptionDragsOut)) return false;
  // Looks under the point where the button went down, not where the mouse is now. Taking off the
  // content offset turns the view's coordinates into those of the rows. Empty space and disabled
  // rows start no drag.
  SCLFinderObject* row = FindObjectAt(GetLocalMouseDownPoint() - GetContentOffset());
  return row && !row->IsDisabled();
}

// Returns the nearest parent that answers the query, whatever its class. Unlike
// SCLFinderScrollView::FindEnclosing it does not require a visible window, so it also works before
// the window is shown.
SCLView* SCLFinderView::FindScrollView() const {
  for (SCLView* view = GetParent(); view; view = view->GetParent()) {
    SCLControlMsg query(SCLSender(const_cast<SCLFinderView*>(this)), kCommandFinderIsScrollView,
                        true);
    if (view->HandleMessage(query)) return view;
  }
  return nullptr;
}

// The process-wide style word that views take in place of their own.

namespace {
// Starts out as the value for no override, so views use their own style word until one is set.
int32_t& StyleOverride() {
  return platform::Global<int32_t, platform::kKeptForEver, struct StyleOverrideTag>(
      [] { return int32_t(SCLFinderViewHandler::kNoStyleOverride); });
}
}  // namespace

// Only stores the word. Views meet it the next time they call GetStyleWord, and nothing is redrawn
// from here.
void SCLFinderViewHandler::SetStyleOverride(int32_t word) { StyleOverride() = word; }

int32_t SCLFinderViewHandler::GetStyleOverride() { return StyleOverride(); }
