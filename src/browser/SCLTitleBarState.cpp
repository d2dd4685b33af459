// The column states of a header bar: the plain, tagged and transient forms, the preferences, the
// transient columns and the columns popup.
#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/application/SCLPrefStreams.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLPopup.h"
#include "controls/helpers/MenuHelpers.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLPrefSpace.h"

namespace {

constexpr int16_t kCheckMark = 18;
// The fewest bytes that a title's record and position take, which bounds a stored count.
constexpr int32_t kMinPlainRecordSize = 8;
// A transient column adds eight bytes for its position and ID to this, so ReadTransientState
// divides by 20 instead of 12.
constexpr int32_t kMinTaggedRecordSize = 12;

// SaveSettings and LoadSettings both build their key here, so that they meet at the same entry:
// the name "Files" gives "HVTitleBarSettings_Files".
std::string SettingsKey(const SCLString& name) {
  return std::string(kTitleBarSettingsKey) + std::string(name.View());
}

}  // namespace

// A column state as read, before any title changes.
struct SCLTitleBar::Restored {
  // In the plain and tagged forms a record's index stands for its column ID, and column_id stays
  // 0. ReadTransientState is what fills column_id in.
  struct Column {
    SCLTitle::ColumnState state;
    int32_t position = 0;
    int32_t column_id = 0;  // of a transient column
  };
  // -1 means that the state names no sort column, and RestoreColumns then starts from the sort
  // title that the bar already has.
  int32_t sort_id = -1;
  std::vector<Column> columns;
};

// Takes a snapshot of pointers and positions. Later changes to the lists or to hidden flags don't
// reach it, which RestoreColumns relies on while it rearranges titles.
SCLTitleBar::Columns SCLTitleBar::GetColumns() const {
  Columns columns;
  const int32_t total = GetTitleCount() + GetHiddenCount();
  columns.by_id.assign(static_cast<size_t>(total), nullptr);
  columns.position.assign(static_cast<size_t>(total), 0);
  const auto note = [&](SCLTitle* title, int32_t position) {
    const int32_t id = title->GetColumnID();
    // An ID outside 0 .. total-1 would index past the vectors, and for a duplicate ID the first
    // title found wins. Such an ID can leave a null entry in by_id, so callers test for null.
    if (id < 0 || id >= total || columns.by_id[id]) return;
    columns.by_id[id] = title;
    columns.position[id] = position;
    if (title->IsTransient()) ++columns.transient;
  };
  int32_t index = 0;
  // Positions count just the titles not flagged hidden: for A, B (flagged hidden) and C they are
  // 0, 0 and 1.
  for (SCLTitle* title : titles_) note(title, title->IsHidden() ? 0 : index++);
  if (hidden_titles_) {
    for (SCLTitle* title : *hidden_titles_) note(title, 0);
  }
  return columns;
}

int32_t SCLTitleBar::CountTransient() const { return GetColumns().transient; }

int32_t SCLTitleBar::CountNonTransient() const {
  return GetTitleCount() + GetHiddenCount() - CountTransient();
}

int32_t SCLTitleBar::SortIDForState() const {
  // A transient sort column is written as -1, so reading the state back doesn't replace the sort
  // title that is current then.
  return sort_title_ && !sort_title_->IsTransient() ? sort_title_->GetColumnID() : -1;
}

int32_t SCLTitleBar::PositionForState(const SCLTitle* title) const {
  return title->IsHidden() ? 0 : IndexOfTitle(title);
}

// Writing

void SCLTitleBar::WriteColumnRecords(SCLStream& stream, bool tagged) {
  const Columns columns = GetColumns();
  stream.WriteLong(SortIDForState());
  // The count leaves out transient titles, as the loop below does. Both must follow the same rule,
  // because the reader takes exactly this many records.
  stream.WriteLong(static_cast<int32_t>(columns.by_id.size()) - columns.transient);
  for (size_t id = 0; id < columns.by_id.size(); ++id) {
    SCLTitle* title = columns.by_id[id];
    if (!title || title->IsTransient()) continue;
    // No column ID goes into the record. Records are written by ascending ID, and RestoreColumns
    // hands record i to column ID i.
    tagged ? title->WriteTaggedState(stream) : title->WritePlainState(stream);
    stream.WriteLong(columns.position[id]);
  }
}

void SCLTitleBar::WritePlainColumnState(SCLStream& stream) {
  // The plain form has neither tags nor an end mark: the version is followed directly by the sort
  // ID, the count and the records.
  stream.WriteLong(kColumnStateVersion);
  WriteColumnRecords(stream, false);
}

void SCLTitleBar::WriteTaggedColumnState(SCLStream& stream) {
  stream.WriteLong(kColumnStateVersion);
  // The records are collected in a stream of their own so that they can be stored as one unit
  // behind their tag. The reader can then step over a unit whose tag it doesn't know. The result
  // is version, 15, block, 10.
  SCLStream block;
  block.OpenNew();
  WriteColumnRecords(block, true);
  stream.WriteLong(kTagColumns);
  SCLStreamPutStream(block, stream);
  stream.WriteLong(kTagEnd);
}

void SCLTitleBar::WriteTransientState(SCLStream& stream) {
  stream.WriteLong(kColumnStateVersion);
  const Columns columns = GetColumns();
  SCLStream block;
  block.OpenNew();
  // Here each record starts with its position and column ID, unlike the other two forms, because
  // transient IDs can't be derived from the order of the records.
  block.WriteLong(SortIDForState());
  block.WriteLong(columns.transient);
  // With no transient titles the loop doesn't run, but a block with the count 0 is still written.
  // ReadTransientState passes over such a block.
  for (size_t id = 0; columns.transient > 0 && id < columns.by_id.size(); ++id) {
    SCLTitle* title = columns.by_id[id];
    if (!title || !title->IsTransient()) continue;
    block.WriteLong(columns.position[id]);
    block.WriteLong(title->GetColumnID());
    title->WriteTaggedState(block);
  }
  stream.WriteLong(kTagTransientColumns);
  SCLStreamPutStream(block, stream);
  stream.WriteLong(kTagTransientEnd);
}

// Reading. Everything is read before any title changes.

namespace {

// The sort ID, the count and each column's record and position.
bool ReadColumns(SCLStream& stream, bool tagged, int32_t& sort_id,
                 std::vector<SCLTitleBar::Restored::Column>& columns) {
  // Eight bytes hold the sort ID and the count.
  if (stream.GetRemaining() < 8) return false;
  sort_id = stream.ReadLong();
  const int32_t count = stream.ReadLong();
  const int32_t min_size = tagged ? kMinTaggedRecordSize : kMinPlainRecordSize;
  // The count is checked against the bytes that are left before it sizes the vector, so a damaged
  // count can't cause a huge allocation. With 100 bytes left, a plain state may claim at most 12
  // columns and a tagged one at most 8.
  if (count < 0 || count > stream.GetRemaining() / min_size) return false;
  columns.resize(static_cast<size_t>(count));
  for (auto& column : columns) {
    const bool parsed = tagged ? SCLTitle::ParseTaggedState(stream, column.state)
                               : SCLTitle::ParsePlainState(stream, column.state);
    // A record's length is known only after parsing it, so the four bytes of the position are
    // checked for each column, in addition to the bound on the count.
    if (!parsed || stream.GetRemaining() < 4) return false;
    column.position = stream.ReadLong();
  }
  return !stream.IsDamaged();
}

}  // namespace

bool SCLTitleBar::ReadPlainColumnState(SCLStream& stream) {
  if (stream.GetRemaining() < 4) return false;
  const int32_t version = stream.ReadLong();
  // Versions 1 to 3 are taken. The refusal comes before the bar is touched.
  if (version < 1 || version > kColumnStateVersion) return false;
  Restored restored;
  if (!ReadColumns(stream, false, restored.sort_id, restored.columns)) return false;
  RestoreColumns(restored);
  return true;
}

bool SCLTitleBar::ReadTaggedColumnState(SCLStream& stream) {
  if (stream.GetRemaining() < 4) return false;
  stream.ReadLong();
  // Stays empty if the stream has no column block; the columns are then left alone and the answer
  // is still true. If there are several such blocks, the last one replaces those before it.
  std::optional<Restored> restored;
  while (true) {
    if (stream.GetRemaining() < 4) return false;
    const int32_t tag = stream.ReadLong();
    // The end tag is the one regular way out of the loop. A stream that stops before it is
    // refused, even if its column block was complete.
    if (tag == kTagEnd) break;
    const std::optional<std::string> data = SCLStreamGetStreamBytes(stream);
    if (!data) return false;
    if (tag != kTagColumns) continue;
    SCLStream block;
    block.OpenWithBytes(data->data(), static_cast<int32_t>(data->size()));
    restored.emplace();
    if (!ReadColumns(block, true, restored->sort_id, restored->columns)) return false;
  }
  if (restored) RestoreColumns(*restored);
  return true;
}

void SCLTitleBar::RestoreColumns(const Restored& restored) {
  // Must be read before the states are applied, as it is compared below with the direction of the
  // sort title that results. Without a sort title it counts as false.
  const bool old_direction = sort_title_ ? sort_title_->GetSortDirection() : false;
  const Columns columns = GetColumns();
  const auto count = static_cast<int32_t>(restored.columns.size());
  // Looks in the snapshot but tests the title's present hidden flag, so the result depends on
  // whether the states have been applied yet.
  const auto visible_with_id = [&](int32_t id) -> SCLTitle* {
    if (id < 0 || id >= static_cast<int32_t>(columns.by_id.size())) return nullptr;
    SCLTitle* title = columns.by_id[id];
    return title && !title->IsHidden() ? title : nullptr;
  };
  // Records have no IDs, so they can be matched only if there is one for each non-transient title.
  // With 6 records for a bar of 7 such titles, no state is applied and just the sort column is
  // taken over.
  if (count == static_cast<int32_t>(columns.by_id.size()) - columns.transient) {
    if (restored.sort_id != -1) sort_title_ = visible_with_id(restored.sort_id);
    std::vector<bool> restored_here(columns.by_id.size(), false);
    for (int32_t id = 0; id < count; ++id) {
      SCLTitle* title = columns.by_id[id];
      if (!title) continue;
      // Applying a state can change a title's hidden flag without moving it between the lists.
      // ArrangeRestoredTitles does that afterwards and reads the new flags.
      title->ApplyState(restored.columns[id].state);
      restored_here[id] = true;
    }
    ArrangeRestoredTitles(restored, restored_here);
  }
  // A second attempt, for a sort column that was hidden before the restore and is visible after
  // it. The first lookup ran before the states were applied and gave null for it.
  if (restored.sort_id != -1 && !sort_title_) sort_title_ = TitleWithID(restored.sort_id, false);
  // A hidden or unsortable title can't remain the sort column, whether it came from the state or
  // was there before.
  if (sort_title_ && (!sort_title_->IsSortable() || sort_title_->IsHidden())) sort_title_ = nullptr;
  // The flag is set anew on each title, visible or hidden, so that no former sort column keeps it.
  for (SCLTitle* title : titles_) title->SetSortColumn(title == sort_title_, false);
  if (hidden_titles_) {
    for (SCLTitle* title : *hidden_titles_) title->SetSortColumn(false, false);
  }
  if (sort_title_) direction_changed_ = sort_title_->GetSortDirection() != old_direction;
  // The layout follows the new order, widths and hidden flags, so it has to come after the titles
  // are arranged.
  Relayout();
  UpdateHasSortable();
}

// Each restored title goes where its record says: hidden ones to the hidden list, visible ones to
// their stored positions, by ascending position. Titles that no record named, transient ones for
// instance, fill the places left over in the order that they had.
void SCLTitleBar::ArrangeRestoredTitles(const Restored& restored,
                                        const std::vector<bool>& restored_here) {
  std::vector<SCLTitle*> hidden;
  std::vector<std::pair<int32_t, SCLTitle*>> placed;
  std::vector<SCLTitle*> others;
  // The hidden flag is tested first, so a hidden title ignores its stored position, whether a
  // record named it or not.
  const auto sort_out = [&](SCLTitle* title) {
    const int32_t id = title->GetColumnID();
    const bool named =
        id >= 0 && id < static_cast<int32_t>(restored_here.size()) && restored_here[id];
    if (title->IsHidden()) {
      hidden.push_back(title);
    } else if (named) {
      placed.emplace_back(restored.columns[id].position, title);
    } else {
      others.push_back(title);
    }
  };
  // Titles from the hidden list are gathered first. Those that stay hidden keep their order ahead
  // of newly hidden ones, and the stable sort below lets them win a tie for the same position.
  if (hidden_titles_) {
    for (SCLTitle* title : *hidden_titles_) sort_out(title);
  }
  for (SCLTitle* title : titles_) sort_out(title);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  const auto visible = static_cast<int32_t>(placed.size() + others.size());
  std::vector<SCLTitle*> slots(static_cast<size_t>(visible), nullptr);
  std::vector<SCLTitle*> crowded;
  for (const auto& [position, title] : placed) {
    // Stored positions may be negative, too large or repeated. The clamp brings them into range,
    // and the first title to claim a slot keeps it. If no title is visible, placed is empty and
    // the clamp with its upper bound of -1 is not reached.
    SCLTitle*& slot = slots[static_cast<size_t>(std::clamp(position, 0, visible - 1))];
    if (slot) {
      crowded.push_back(title);
    } else {
      slot = title;
    }
  }
  // Titles that lost their slot queue behind the unnamed ones. With A at 0, B at 0, C at 5 and an
  // unnamed T there are four slots: A takes 0, C is clamped to 3, and T and B fill the gaps,
  // giving A, T, B, C.
  others.insert(others.end(), crowded.begin(), crowded.end());
  auto next = others.begin();
  for (SCLTitle*& slot : slots) {
    // The empty slots are exactly as many as the entries in others, since each placed title either
    // filled a slot or joined that list. The iterator therefore can't run past the end.
    if (!slot) slot = *next++;
  }

  // Both lists are emptied and refilled with the same pointers. Each title is by now in either
  // slots or hidden, so none gets lost.
  titles_.RemoveAll();
  for (SCLTitle* title : slots) titles_.Add(title);
  if (hidden_titles_) hidden_titles_->RemoveAll();
  int32_t index = 0;
  for (SCLTitle* title : hidden) {
    // A title without a remembered place gets its rank among the hidden ones: the third hidden
    // title gets 2. A place that is already known is kept.
    if (title->GetHiddenPosition() < 0) title->SetHidden(true, index);
    AddHidden(title);
    ++index;
  }
}

// Empties the hidden list. Titles still flagged hidden move to the detached list, and the others
// go to the end of the visible ones. The bar no longer holds the detached titles, so the caller
// has to put them back, for which PlaceRestoredTitle serves.
void SCLTitleBar::DetachHiddenTitles(std::unique_ptr<SCLListOf<SCLTitle>>& detached) {
  detached = std::make_unique<SCLListOf<SCLTitle>>();
  detached->Init();
  if (!hidden_titles_) return;
  // The loop runs over a snapshot because it removes titles from the list itself.
  for (SCLTitle* title : hidden_titles_->Snapshot()) {
    hidden_titles_->Remove(title);
    if (title->IsHidden()) {
      detached->Add(title);
    } else {
      titles_.Add(title);
    }
  }
}

// Searches the visible titles and then the detached ones. A title still in the bar's hidden list
// isn't found, so DetachHiddenTitles has to run first if hidden columns are to be restored.
SCLTitle* SCLTitleBar::FindTitleForRestore(int32_t column_id, SCLListOf<SCLTitle>* detached) const {
  if (SCLTitle* title = TitleWithID(column_id, false)) return title;
  if (!detached) return nullptr;
  for (SCLTitle* title : *detached) {
    if (title->GetColumnID() == column_id) return title;
  }
  return nullptr;
}

// Expects the title's state to be applied already, as its hidden flag picks the destination. The
// title leaves its old list before it enters the new one, so that it never has two owners.
void SCLTitleBar::PlaceRestoredTitle(SCLListOf<SCLTitle>* detached, SCLTitle* title,
                                     int32_t position) {
  const bool was_detached = detached && detached->HasItem(title);
  if (title->IsHidden()) {
    if (was_detached) {
      detached->Remove(title);
    } else {
      titles_.Remove(title);
    }
    if (!hidden_titles_ || !hidden_titles_->HasItem(title)) AddHidden(title);
    return;
  }
  if (was_detached) {
    detached->Remove(title);
  } else {
    if (IndexOfTitle(title) == position) return;
    titles_.Remove(title);
  }
  // The count is taken after the removal. Moving one of three titles to position 7 clamps to 2,
  // which is the end of the remaining two.
  titles_.Insert(title, std::clamp(position, 0, GetTitleCount()));
}

bool SCLTitleBar::ReadTransientState(SCLStream& stream) {
  if (stream.GetRemaining() < 4) return false;
  stream.ReadLong();
  std::vector<Restored> blocks;
  while (true) {
    if (stream.GetRemaining() < 4) return false;
    const int32_t tag = stream.ReadLong();
    if (tag == kTagTransientEnd) break;
    const std::optional<std::string> data = SCLStreamGetStreamBytes(stream);
    if (!data) return false;
    if (tag != kTagTransientColumns) continue;
    SCLStream block;
    block.OpenWithBytes(data->data(), static_cast<int32_t>(data->size()));
    Restored& restored = blocks.emplace_back();
    if (block.GetRemaining() < 8) return false;
    // The sort ID is read to reach the count behind it; the code that places the columns below
    // doesn't use it.
    restored.sort_id = block.ReadLong();
    const int32_t count = block.ReadLong();
    if (count < 0 || count > block.GetRemaining() / (8 + kMinTaggedRecordSize)) return false;
    restored.columns.resize(static_cast<size_t>(count));
    for (auto& column : restored.columns) {
      if (block.GetRemaining() < 8) return false;
      column.position = block.ReadLong();
      column.column_id = block.ReadLong();
      if (!SCLTitle::ParseTaggedState(block, column.state)) return false;
    }
  }
  for (const Restored& restored : blocks) {
    if (restored.columns.empty()) continue;
    // A block whose count differs from the bar's present number of transient titles is skipped,
    // and the answer is still true.
    if (static_cast<int32_t>(restored.columns.size()) == CountTransient()) {
      for (const auto& column : restored.columns) {
        SCLTitle* title = TitleWithID(column.column_id, true);
        // A stored ID that names no transient title is dropped.
        if (!title || !title->IsTransient()) continue;
        // The state comes first because PlaceTransientTitle goes by the hidden flag that it sets.
        title->ApplyState(column.state);
        PlaceTransientTitle(title, column.position);
        // Has to follow the placing, which clears sort_title_ if it hides that very title.
        title->SetSortColumn(title == sort_title_, false);
      }
    }
    Relayout();
  }
  return true;
}

void SCLTitleBar::PlaceTransientTitle(SCLTitle* title, int32_t position) {
  const bool in_hidden = hidden_titles_ && hidden_titles_->HasItem(title);
  if (title->IsHidden()) {
    if (in_hidden) return;
    // The index is taken while the title is still in the visible list; it is handed to SetHidden
    // below as the place that the title had.
    const int32_t index = IndexOfTitle(title);
    titles_.Remove(title);
    // A hidden column can't stay the sort column, in line with the rule in RestoreColumns.
    if (title == sort_title_) sort_title_ = nullptr;
    AddHidden(title);
    title->SetHidden(true, index);
    return;
  }
  // A transient title goes where its stored hidden flag says, also out of the hidden list.
  if (in_hidden) {
    RemoveHidden(title);
    titles_.Insert(title, std::clamp(position, 0, GetTitleCount()));
    return;
  }
  if (IndexOfTitle(title) == position) return;
  titles_.Remove(title);
  titles_.Insert(title, std::clamp(position, 0, GetTitleCount()));
}

// The preferences

void SCLTitleBar::SaveSettings() {
  // Saving needs both the switch and a settings name, and without them the call does nothing.
  // HandleColumnsMenu can therefore call it unconditionally.
  if (!saves_settings_ || settings_name_.IsEmpty()) return;
  SCLPrefSpace* preferences = GetApplicationPrefSpace();
  if (!preferences) return;
  SCLObjStream stream;
  stream.OpenNew();
  // The format number stands in front of the column state and its own version. LoadSettings reads
  // them in the same order.
  stream.WriteLong(kSettingsFormat);
  WritePlainColumnState(stream);
  preferences->SetStream(SettingsKey(settings_name_), stream);
}

void SCLTitleBar::LoadSettings() {
  if (!saves_settings_ || settings_name_.IsEmpty()) return;
  const SCLPrefSpace* preferences = GetApplicationPrefSpace();
  if (!preferences) return;
  // Asks for an object stream because SaveSettings stored one.
  const std::unique_ptr<SCLStream> stream = preferences->GetStream(SettingsKey(settings_name_),
                                                                   /*as_object_stream=*/true);
  if (!stream || stream->GetRemaining() < 4) return;
  if (stream->ReadLong() != kSettingsFormat) return;
  // The result can be ignored: a state that doesn't parse leaves the columns as they are.
  ReadPlainColumnState(*stream);
}

// Transient columns

bool SCLTitleBar::AddTransientTitle(const SCLString& name, int32_t width, int16_t alignment,
                                    int32_t& column_id) {
  // The visible title count as index puts the new column behind the last visible one.
  return InsertTransientTitle(name, GetTitleCount(), width, alignment, column_id);
}

bool SCLTitleBar::InsertTransientTitle(const SCLString& name, int32_t index, int32_t width,
                                       int16_t alignment, int32_t& column_id) {
  SCLWString text;
  text.AssignText(name.View());
  // Set before the name is checked, so a caller whose name is already taken gets -1 together with
  // false.
  column_id = -1;
  if (!IsTitleTextFree(text)) return false;
  // The next free ID, as IDs run over visible and hidden titles together: with 5 visible and 2
  // hidden it is 7. It has to be computed before the insertion raises the count.
  column_id = GetTitleCount() + GetHiddenCount();
  auto* title = new SCLTitle;
  title->Setup(this, text, width, alignment, 0);
  title->SetTransient(true);
  title->SetColumnID(column_id);
  // From here on the bar owns the title.
  InsertTitle(title, index);
  RefreshNow();
  return true;
}

bool SCLTitleBar::RemoveTransientTitle(int32_t column_id) {
  SCLTitle* title = TitleWithID(column_id, true);
  if (!title || !title->IsTransient()) return false;
  // A hidden title is first brought back among the visible ones, without notifying the list view.
  // Drawing is off just for this block, so the column doesn't flash up before it goes, and
  // RefreshNow below can draw again.
  if (title->IsHidden()) {
    const SCLDrawingDisabledScope no_drawing;
    ToggleTitleHidden(column_id, false);
  }
  // RemoveTitle gives up ownership of a transient title, so it is deleted here.
  delete RemoveTitle(column_id);
  RefreshNow();
  return true;
}

bool SCLTitleBar::RemoveTransientTitleByName(const SCLString& name) {
  SCLWString text;
  text.AssignText(name.View());
  const SCLTitle* title = TitleWithText(text, true);
  return title && RemoveTransientTitle(title->GetColumnID());
}

// The columns popup

void SCLTitleBar::FillColumnsMenu(SCLPopup& popup) {
  popup.RemoveAllItems();
  // This list is shared by all bars and describes the popup that was filled last, so a popup must
  // be handled before another one is filled.
  std::vector<SCLTitle*>& menu_titles = ColumnsMenuTitles();
  menu_titles.clear();
  const int32_t total = GetTitleCount() + GetHiddenCount();
  for (int32_t id = 0; id < total; ++id) {
    SCLTitle* title = TitleWithID(id, true);
    if (!title || !title->IsHideable()) continue;
    popup.AppendItem(title->GetTitle());
    const int32_t index = popup.CountItems() - 1;
    // Columns that can't be hidden get no item, so an item's index isn't its column ID. If column
    // 0 is such a one, columns 1 and 2 become items 0 and 1, and this list leads back from the
    // item to the title.
    menu_titles.resize(static_cast<size_t>(index + 1), nullptr);
    menu_titles[index] = title;
    if (!title->IsHidden()) SetPopupItemMark(popup, index, kCheckMark);
  }
  // The separator and the two commands must remain the last three items, because HandleColumnsMenu
  // finds them by counting from the end.
  popup.AddSeparator();
  SCLWString show_all = u"$$$/Show All=Show All";
  show_all.Localize();
  SCLWString hide_all = u"$$$/Hide All=Hide All";
  hide_all.Localize();
  popup.AppendItem(show_all);
  popup.AppendItem(hide_all);
}

void SCLTitleBar::HandleColumnsMenu(SCLPopup& popup) {
  const int32_t index = popup.GetSelectedIndex();
  const int32_t count = popup.CountItems();
  const std::vector<SCLTitle*>& menu_titles = ColumnsMenuTitles();
  // Expects a popup filled by FillColumnsMenu. With four columns there are 7 items: 0 to 3 toggle
  // a column, 4 is the separator and does nothing, 5 shows all columns and 6 hides them.
  if (index >= 0 && index < count - 3) {
    if (index < static_cast<int32_t>(menu_titles.size()) && menu_titles[index]) {
      ToggleTitleHidden(menu_titles[index]->GetColumnID(), true);
    }
  } else if (index >= count - 2) {
    SetAllHidden(index == count - 1);
  }
  // The selection is cleared so that the same item can be chosen again, and the refill brings the
  // check marks up to date with the change.
  popup.SetSelectedIndex(-1);
  FillColumnsMenu(popup);
  SaveSettings();
}
