/*
 * Turns the key events of a browser view into scrolling, selection changes, deletions and
 * type-select searches. HandleKey splits off Command keys; the rest go to the navigation or the
 * character branch, and a key that neither uses falls through to SCLView. The handler, the
 * selected rows and the base class are asked in turn, and since such a call may destroy the view,
 * a weak reference guards several of the steps that follow. Searches by name rely on registered_
 * being kept in collation order, ascending or descending. The type-select text and its tick live
 * from the first letter until ResetTypeSelect clears them.
 */
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "controls/cells/SCLButton.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLList.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "foundation/text/SCLString.h"
#include "platform/system/TextUtilities.h"
#include "platform/windows/EventCodes.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Timers.h"

namespace {

// The character codes that the view tells apart.
constexpr char kHomeKey = 1;
constexpr char kEndKey = 4;
constexpr char kBackspaceKey = 8;
constexpr char kTabKey = 9;
constexpr char kPageUpKey = 11;
constexpr char kPageDownKey = 12;
constexpr char kLeftArrowKey = 28;
constexpr char kRightArrowKey = 29;
constexpr char kUpArrowKey = 30;
constexpr char kDownArrowKey = 31;
constexpr char kSpaceKey = 32;
constexpr char kPeriodKey = 46;
constexpr char kForwardDeleteKey = 127;

// Asked of the handler for a Command-Down on one container.
constexpr OSType kCommandOpenContainer = FourCC("FVFS");

// Forward delete is not among these, so it takes the character branch, while Backspace takes the
// navigation branch.
bool IsNavigationKey(char code) {
  switch (code) {
    case kHomeKey:
    case kEndKey:
    case kBackspaceKey:
    case kTabKey:
    case kPageUpKey:
    case kPageDownKey:
    case kLeftArrowKey:
    case kRightArrowKey:
    case kUpArrowKey:
    case kDownArrowKey:
      return true;
    default:
      return false;
  }
}

// Covers both delete keys, although HandleKeyEvent sends them down different branches.
bool IsDeleteKey(char code) { return code == kBackspaceKey || code == kForwardDeleteKey; }

platform::EventModifiers ModifiersOf(const SCLEventMessage& message) {
  return message.GetEventRecord().modifiers;
}

// What the key typed, as the keyboard gave it; the event's own character when it gave nothing.
SCLWString TypedText(const SCLEventMessage& message) {
  const std::u16string text =
      platform::GetEventText(platform::GetCurrentEvent(), platform::kEventParamKeyUnicodes);
  if (!text.empty()) return SCLWString(text);
  const char code[2] = {SCLGetKeyCharCode(message), 0};
  return SCLWString(SCLString(code));
}

// The text's place in name order: the key by which the view keeps its rows. Empty without a
// collator.
std::string KeyOf(const SCLWString& text) {
  std::string key;
  // A failed call may have left part of a key behind. Clearing it lets callers take an empty key
  // as the one sign of failure.
  if (!platform::UCAppendCollationKey(platform::kCollateIgnoringCase, text.View(), key)) {
    key.clear();
  }
  return key;
}

// Unchecked, so it is for nodes known to be rows. Null stays null.
SCLFinderObject* AsRow(SCLHierObject* node) { return static_cast<SCLFinderObject*>(node); }

// Whether the one row stands above the other in the list: where their lines of parents part, the
// earlier sibling comes first.
bool IsListedBefore(SCLHierObject* row, SCLHierObject* other) {
  std::vector<SCLHierObject*> line;
  std::vector<SCLHierObject*> other_line;
  for (SCLHierObject* node = row; node; node = node->GetParent()) line.push_back(node);
  for (SCLHierObject* node = other; node; node = node->GetParent()) other_line.push_back(node);
  // Both lines are compared from the root down. For r/a/x and r/b they part at a and b, so the
  // places of a and b under r decide, and x plays no part. A row compared with its own descendant
  // comes first; compared with itself the answer is false.
  auto a = line.rbegin();
  auto b = other_line.rbegin();
  while (a != line.rend() && b != other_line.rend() && *a == *b) ++a, ++b;
  // One is the other's parent, or they are not of one tree.
  if (a == line.rend() || b == other_line.rend()) return a == line.rend() && b != other_line.rend();
  SCLHierObject* parent = (*a)->GetParent();
  // Lines that part at their very first node have no common parent, and the answer is false.
  return parent && parent->IndexOfChild(*a) < parent->IndexOfChild(*b);
}

}  // namespace

bool SCLFinderView::HandleKey(SCLEventMessage& message) {
  if (ModifiersOf(message) & platform::kCmdKey) return HandleCommandKey(message);
  return HandleKeyEvent(message);
}

bool SCLFinderView::HandleKeyEvent(SCLEventMessage& message) {
  const char code = SCLGetKeyCharCode(message);
  // A handler or a row may close the view while it deals with the key; the base class must not be
  // called on it then.
  const SCLWeakRef<SCLFinderView> alive(this);
  const bool used =
      IsNavigationKey(code) ? HandleNavigationKey(message) : HandleCharacterKey(message);
  if (used || !alive) return used;
  return SCLView::HandleKey(message);
}

bool SCLFinderView::HandleCharacterKey(SCLEventMessage& message) {
  // Unsigned, so that codes above 127 count as characters: 233 held in a signed char would be -23
  // and fail the test against the space.
  const auto code = static_cast<unsigned char>(SCLGetKeyCharCode(message));
  const bool deleting = IsDeleteKey(static_cast<char>(code));
  // Forward delete comes here, and only ever shortens the type-select text.
  if (code > kSpaceKey || (IsTypeSelecting() && (code == kSpaceKey || code == kBackspaceKey))) {
    TypeSelect(static_cast<char>(code), deleting ? SCLWString() : TypedText(message));
    return true;
  }
  // Reached by control codes outside the navigation keys, and by a space while no type-select is
  // running. Characters taken by type-select are not shown to the handler.
  if (handler_ && handler_->PreviewKeyDown(this, message)) return true;
  return SendMessageToSelection(message);
}

bool SCLFinderView::HandleNavigationKey(SCLEventMessage& message) {
  const char code = SCLGetKeyCharCode(message);
  // The handler comes before all the view's own uses of the key, Tab and Backspace included.
  if (handler_ && handler_->PreviewKeyDown(this, message)) return true;
  const platform::EventModifiers modifiers = ModifiersOf(message);
  // Option-Tab is not taken here. It passes through HandleArrowKey, which answers false, and so
  // reaches the base class.
  if (code == kTabKey && !(modifiers & platform::kOptionKey)) {
    if (SCLFinderObject* top = GetTopmostObject()) {
      const bool backwards = (modifiers & platform::kShiftKey) != 0;
      top->IsSorted() ? TabToNextByName(backwards) : TabToNextInTree(backwards);
    }
    return true;
  }
  switch (code) {
    case kHomeKey:
    case kEndKey:
    case kPageUpKey:
    case kPageDownKey:
      // The key counts as used even when the view is already at that end and nothing scrolls.
      HandleScrollKey(code);
      return true;
    default:
      break;
  }
  // During a type-select Backspace only shortens the typed text.
  if (code == kBackspaceKey && IsTypeSelecting()) {
    TypeSelect(code, {});
    return true;
  }
  // Only outside a type-select. With nothing selected, Backspace goes on unused to the base class.
  if (IsDeleteKey(code) && !IsDeleteKeyIgnored() && CountSelected() > 0) {
    DeleteSelection(false);
    return true;
  }
  return HandleArrowKey(message);
}

bool SCLFinderView::HandleArrowKey(SCLEventMessage& message) {
  const char code = SCLGetKeyCharCode(message);
  // Without selectable rows a list still passes Left and Right to the selection; other keys go
  // unused.
  if (!root_ || !HasOption(kOptionSelectable)) {
    return IsListMode() && (code == kLeftArrowKey || code == kRightArrowKey) &&
           SendMessageToSelection(message);
  }
  const bool nothing_selected = CountSelected() == 0;
  if (IsListMode()) {
    if (code == kLeftArrowKey || code == kRightArrowKey) return SendMessageToSelection(message);
    if (code != kUpArrowKey && code != kDownArrowKey) return false;
    // With nothing selected the direction is turned round: Down passes true and picks the first
    // row, Up passes false and picks the last.
    MoveSelectionByArrow(nothing_selected ? code == kDownArrowKey : code == kUpArrowKey, message);
    return true;
  }
  switch (code) {
    case kLeftArrowKey:
    case kRightArrowKey:
    case kUpArrowKey:
    case kDownArrowKey: {
      const bool back = code == kLeftArrowKey || code == kUpArrowKey;
      // Turned round for an empty selection, as in list mode; here Left acts like Up and Right
      // like Down.
      MoveSelectionByArrow(nothing_selected ? !back : back, message);
      return true;
    }
    default:
      return false;
  }
}

void SCLFinderView::MoveSelectionByArrow(bool towards_start, SCLEventMessage& message) {
  if (CountSelected() == 0) {
    if (!root_ || root_->CountChildren() == 0) return;
    SCLFinderObject* chosen = nullptr;
    if (towards_start) {
      chosen = AsRow(root_->GetChild(0));
    } else {
      // The last row on show is the deepest visible one under the root's last child, or that child
      // itself when it shows nothing below it.
      SCLHierObject* last = root_->GetChild(root_->CountChildren() - 1);
      SCLHierObject* deepest = last->GetLastVisibleDescendant();
      chosen = AsRow(deepest ? deepest : last);
    }
    if (chosen) chosen->SelectAndScrollIntoView();
    return;
  }
  // The view does not work out the next row itself: the anchor row gets the key and acts on it.
  if (SCLFinderObject* anchor = GetSelectionAnchor(towards_start)) anchor->HandleMessage(message);
}

void SCLFinderView::HandleScrollKey(char code) {
  const float y = GetContentOffset().y;
  // The offset is 0 at the top and falls as the view scrolls down. A view 300 high over content
  // 1000 high has its bottom at -700: at -200 it can still go down, at -700 it cannot. Content of
  // 100 gives 200, which an offset of 0 does not exceed, so nothing scrolls.
  const int32_t bottom = Truncate(GetSize().height - GetContentSize().height);
  switch (code) {
    case kHomeKey:
      if (y < 0) SendScrollCommand(kCommandScrollToTop, 0);
      break;
    case kPageUpKey:
      if (y < 0) SendScrollCommand(kCommandScrollPageUp, 0);
      break;
    case kEndKey:
      if (y > static_cast<float>(bottom)) SendScrollCommand(kCommandScrollToBottom, 0);
      break;
    case kPageDownKey:
      if (y > static_cast<float>(bottom)) SendScrollCommand(kCommandScrollPageDown, 0);
      break;
    default:
      break;
  }
}

void SCLFinderView::TabToNextByName(bool backwards) {
  const int32_t count = registered_.GetCount();
  if (count == 0) return;
  // The remainder of a negative number is not positive in C++, hence the added count: with 5 rows,
  // -1 becomes 4 and 5 becomes 0.
  const auto wrap = [count](int32_t index) { return (index % count + count) % count; };
  const int32_t step = backwards ? -1 : 1;
  int32_t start = backwards ? count - 1 : 0;
  if (CountSelected() == 1) {
    SCLFinderObject* selected = GetSelectedObject(0);
    // The place is read before the row is deselected, and the search starts one step beyond it.
    start = wrap(registered_.IndexOf(selected) + step);
    selected->SetSelected(false, true, true);
  } else if (CountSelected() > 1) {
    DeselectAll(false, true);
  }
  int32_t index = start;
  while (registered_.GetItem(index)->IsDisabled()) {
    index = wrap(index + step);
    // Back at the start every row has been tried; without this a view of disabled rows would loop
    // forever.
    if (index == start) break;
  }
  registered_.GetItem(index)->SelectAndScrollIntoView();
}

void SCLFinderView::TabToNextInTree(bool backwards) {
  if (registered_.GetCount() < 2 || !root_) return;
  const bool forward = !backwards;
  SCLFinderObject* current = root_;
  if (const int32_t selected = CountSelected(); selected > 0) {
    // Forwards the walk leaves from the last selected row, backwards from the first. With nothing
    // selected it leaves from the root.
    current = GetSelectedObject(forward ? selected - 1 : 0);
    if (selected > 1) DeselectAll(false, true);
    while (CountSelected() > 0) GetSelectedObject(0)->SetSelected(false, true, true);
  }
  SCLFinderObject* next = StepVisibleObject(forward, root_, current);
  // Every visible row is stepped over at most once; the root ends a full round.
  for (int32_t guard = registered_.GetCount() + 1; next && guard >= 0; --guard) {
    // The walk also passes through the root, which is skipped unless it is registered as a row.
    if (registered_.Contains(next) && !next->IsDisabled()) {
      next->SelectAndScrollIntoView();
      return;
    }
    if (next == current) return;
    next = StepVisibleObject(forward, root_, next);
  }
}

SCLFinderObject* SCLFinderView::StepVisibleObject(bool forward, SCLFinderObject* root,
                                                  SCLFinderObject* object) {
  // With a root given, the answer is never null, so a walk has to find its own end, as
  // TabToNextInTree does with its guard.
  if (!root || !object) return root;
  // Rows past the root's own tree are not the view's: the walk wraps there.
  const auto inside = [root](SCLHierObject* node) {
    return node && root->IsSelfOrAncestorOf(node);
  };
  if (forward) {
    SCLHierObject* next = object->GetNextVisible(true);
    // After the last visible row comes the root, which marks the wrap.
    return inside(next) && next != root ? AsRow(next) : root;
  }
  // The root has no predecessor inside its own tree, so stepping back from it goes to the last
  // visible row.
  SCLHierObject* previous = object == root ? nullptr : object->GetPrevVisible();
  if (inside(previous)) return AsRow(previous);
  SCLHierObject* last = root->GetLastVisibleDescendant();
  return inside(last) ? AsRow(last) : root;
}

void SCLFinderView::StartTypeSelectTimer() {
  // A nonzero tick means that a search is already under way. TypeSelect therefore calls this
  // before it sets the tick.
  if (type_select_tick_ == 0) StartIdleTimers();
}

bool SCLFinderView::NameStartsWith(const SCLWString& name, const SCLWString& text) {
  // A shorter name is turned down before the cost of folding both texts. An empty text matches
  // every name.
  if (name.GetLength() < text.GetLength()) return false;
  const std::u16string folded_name = platform::FoldCase(name.View());
  const std::u16string folded_text = platform::FoldCase(text.View());
  return folded_name.starts_with(folded_text);
}

// Answers the first name that starts with the text, else the first that sorts after it, else null.
// Among Apple, Banana and Cherry, "b" gives Banana, "bz" gives Cherry and "d" gives null. With a
// list given, all the matches are added to it; a mere neighbour is returned but not added.
SCLFinderObject* SCLFinderView::FindTypeSelectMatch(const SCLWString& text, SCLList* matches) {
  const int32_t count = registered_.GetCount();
  const bool descending = registered_.IsDescending();
  // In name order whichever way the rows are shown.
  const auto row_at = [&](int32_t index) {
    return registered_.GetItem(descending ? count - 1 - index : index);
  };
  // The names before the text in name order can neither match nor collate after it.
  int32_t index = 0;
  // The binary search only sets the starting place. Without a key the scan starts at the first row
  // and finds the same rows more slowly.
  if (const std::string key = KeyOf(text); !key.empty()) {
    // Shown descending, the rows after the text are those before its place.
    index = descending ? count - registered_.LowerBound(key) : registered_.LowerBound(key);
    while (index > 0 && NameStartsWith(row_at(index - 1)->GetName(), text)) --index;
  }
  SCLFinderObject* found = nullptr;
  for (; index < count; ++index) {
    SCLFinderObject* row = row_at(index);
    const SCLWString name = row->GetName();
    if (NameStartsWith(name, text)) {
      if (!matches) return row;
      matches->Add(row);
      if (!found) found = row;
      continue;
    }
    // Matches stand together in name order, so the first other name after them ends the scan.
    if (found) break;
    if (name.CompareIgnoringCase(text.View()) > 0) return row;
  }
  return found;
}

SCLFinderObject* SCLFinderView::NextTypeSelectMatch(SCLFinderObject* row, const SCLWString& text) {
  if (!row || !NameStartsWith(row->GetName(), text)) return nullptr;
  const int32_t place = registered_.IndexOf(row);
  if (place < 0) return nullptr;
  // One step on in name order, which is one place back when the rows are shown descending.
  SCLFinderObject* next = registered_.GetItem(registered_.IsDescending() ? place - 1 : place + 1);
  // Null after the last match makes TypeSelect fall back on the first one.
  return next && NameStartsWith(next->GetName(), text) ? next : nullptr;
}

SCLFinderObject* SCLFinderView::FindChildNamed(SCLFinderObject* parent, const SCLWString& name) {
  if (!parent || name.IsEmpty()) return nullptr;
  SCLFinderObject* found = nullptr;
  const auto take = [&](SCLFinderObject* row) {
    // The key ignores case but the name must match exactly: "Read" and "READ" share a key, and
    // only the one asked for is taken.
    if (row->GetParent() != parent || row->GetName().View() != name.View()) return;
    if (!found || parent->IndexOfChild(row) < parent->IndexOfChild(found)) found = row;
  };
  const std::string key = KeyOf(name);
  // True only when the parent and each ancestor up to root_ are expanded. A collapsed one, or a
  // parent outside the root's tree, ends the climb with false.
  bool shown = false;
  for (SCLHierObject* node = parent; node && node->IsExpanded() && !shown; node = node->GetParent())
    shown = node == root_;
  if (key.empty() || !shown) {
    // The children of a closed folder are in no name order.
    for (int32_t i = 0; i < parent->CountChildren() && !found; ++i) {
      if (auto* row = SCLCast<SCLFinderObject>(parent->GetChild(i))) take(row);
    }
    return found;
  }
  // The exact name has the key of the text; those of the same key stand together.
  const int32_t end = registered_.UpperBound(key);
  for (int32_t i = registered_.LowerBound(key); i < end; ++i) take(registered_.GetItem(i));
  return found;
}

SCLFinderObject* SCLFinderView::FindListedNamed(const SCLWString& name) {
  if (!root_ || name.IsEmpty()) return nullptr;
  // A direct child of the root wins over rows deeper down, even over one listed above it.
  if (SCLFinderObject* own = FindChildNamed(root_, name)) return own;
  SCLFinderObject* found = nullptr;
  const auto take = [&](SCLFinderObject* row) {
    if (row->GetName().View() == name.View() && (!found || IsListedBefore(row, found))) {
      found = row;
    }
  };
  const std::string key = KeyOf(name);
  // Without a key there is no range to search, so every row is looked at.
  if (key.empty()) {
    registered_.ForEach(take);
    return found;
  }
  const int32_t end = registered_.UpperBound(key);
  for (int32_t i = registered_.LowerBound(key); i < end; ++i) take(registered_.GetItem(i));
  return found;
}

void SCLFinderView::TypeSelect(char code, const SCLWString& typed) {
  if (IsEditing()) return;
  StartTypeSelectTimer();
  SCLWString text = type_select_text_;
  if (IsDeleteKey(code)) {
    // Shortening an empty text does nothing, and an empty text leaves the selection alone.
    if (!text.IsEmpty()) text.SetLength(text.GetLength() - 1);
  } else {
    text.Append(typed.View());
  }
  if (count_text_) count_text_->SetCountText(text, true);
  type_select_text_ = text;

  if (!text.IsEmpty()) {
    if (SCLFinderObject* first = FindTypeSelectMatch(text, nullptr)) {
      SCLFinderObject* chosen = first;
      if (CountSelected() == 1) {
        SCLFinderObject* selected = GetSelectedObject(0);
        // Holds while the text is one long. With Adam and Alice, "a" on Adam goes to Alice, and on
        // Alice back to Adam. A second "a" typed before the text is cleared makes "aa" and takes
        // the other branch.
        if (text.GetLength() == 1) {
          // The same letter again steps on through its names, and from the last to the first.
          if (SCLFinderObject* next = NextTypeSelectMatch(selected, text)) chosen = next;
        } else if (NameStartsWith(selected->GetName(), text)) {
          // A selected row that still fits the longer text stays selected, even if an earlier row
          // fits too.
          chosen = nullptr;
        }
      }
      if (chosen) {
        DeselectAll(false, true);
        chosen->SelectAndScrollIntoView();
      }
    }
  }
  // At least 1, because a tick of 0 stands for no search.
  type_select_tick_ = std::max<uint32_t>(platform::TickCount(), 1);
}

void SCLFinderView::ResetTypeSelect() {
  // Tested before rename_tick_ is cleared below, since only a pending rename takes the idle
  // handler away here.
  if (rename_tick_ != 0 && !idle_end_posted_) {
    if (SCLApplication* application = SCLApplication::Get()) {
      if (application->HasIdleHandler(this)) application->RemoveIdleHandler(this);
    }
  }
  rename_tick_ = 0;
  // Read before both fields are cleared; afterwards it could only be false.
  const bool was_typing = type_select_tick_ != 0 || !type_select_text_.IsEmpty();
  type_select_tick_ = 0;
  click_hit_unselected_ = true;
  mouse_down_ = false;
  edit_column_ = -1;
  // The next letter starts a search of its own, and the counter shows the count again.
  type_select_text_ = SCLWString();
  if (was_typing) RefreshCounter();
}

bool SCLFinderView::HandleCommandKey(SCLEventMessage& message) {
  const char code = SCLGetKeyCharCode(message);
  const SCLWeakRef<SCLFinderView> alive(this);
  // The common route for Command keys with no use here: handler, selected rows, base class. If the
  // handler destroyed the view the key counts as used, and nothing more is touched.
  const auto others = [&]() {
    if (handler_ && handler_->HandleKeyDown(this, message)) return true;
    if (!alive) return true;
    if (SendMessageToSelection(message)) return true;
    return alive && SCLView::HandleKey(message);
  };
  switch (code) {
    case kDownArrowKey: {
      const int32_t selected = CountSelected();
      if (selected == 0) return SCLView::HandleKey(message);
      if (selected == 1) {
        SCLFinderObject* row = GetSelectedObject(0);
        if (!row->IsContainer()) return others();
        // The handler may open the container in its own way. Otherwise the row becomes the view's
        // root, and if that fails the row itself gets the key.
        if (SendControlMessageNoFlag(this, handler_, kCommandOpenContainer)) return true;
        if (!alive) return true;
        if (!SetRootObject(row) && alive) SendMessageToSelection(message);
        return true;
      }
      for (int32_t i = 0; i < selected; ++i) {
        // One selected row that is not a container sends the key down the common route for the
        // whole selection.
        if (!GetSelectedObject(i)->IsContainer()) return others();
      }
      SendMessageToSelection(message);
      return true;
    }
    case kUpArrowKey: {
      auto* button = dynamic_cast<SCLButton*>(parent_button_);
      // Needs a parent button and a root below the topmost object; otherwise there is nowhere to
      // go up to.
      if (button && root_ && root_ != GetTopmostObject()) {
        button->SimulateClick();
        return true;
      }
      return others();
    }
    case kBackspaceKey:
    case kForwardDeleteKey:
      // Both delete keys act on the selection here, even during a type-select.
      if (CountSelected() == 0) return SCLView::HandleKey(message);
      DeleteSelection(false);
      return true;
    case kPeriodKey:
      // The selected rows may use the key first; only then is the handler told of the cancel.
      if (SendMessageToSelection(message) || !alive) return true;
      if (!handler_) return SCLView::HandleKey(message);
      handler_->CancelKeyPressed(this);
      return true;
    default:
      return others();
  }
}
