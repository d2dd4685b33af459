// How the default handler moves rows that are dropped on a container of their own view.

#include <cstring>
#include <unordered_set>
#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "foundation/containers/SCLList.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "platform/windows/Events.h"

namespace {

SCLWString Localized(const char16_t* literal) { return LocalizeZString(SCLWString(literal)); }

// A reason key's text, which follows "because".
SCLWString LocalizedReason(const SCLWString& key) {
  // The key "X" is looked up as "$$$/X=", with nothing after the equals sign, so the code supplies
  // no text of its own for a reason.
  SCLWString literal(u"$$$/");
  literal.Append(key.View());
  literal.Append(u'=');
  return LocalizeZString(literal);
}

// Replaces the n-th "%s" by the n-th name, and any further ones by the last.
SCLWString FillNames(SCLWString text, std::initializer_list<SCLWString> names) {
  // The list must hold at least one name, because the first marker reads through `name` without
  // testing for the end. "Move %s to %s" with a and b becomes "Move a to b"; with a alone it
  // becomes "Move a to a".
  auto name = names.begin();
  int32_t start = 0;
  for (;;) {
    const int32_t at = text.Find(u"%s", false, start);
    if (at < 0) return text;
    text.Delete(at, 2);
    text.Insert(name->View(), at);
    // The search resumes behind the inserted name. A row that is itself called "%s" would
    // otherwise be found and filled again without end.
    start = at + name->GetLength();
    if (std::next(name) != names.end()) ++name;
  }
}

// The alert only informs: its result is not read, and the callers give up the move right after it.
// Any type but kStop is shown as a caution.
void Refuse(SCLAlertType type, const SCLWString& message) {
  platform::SysBeep();
  if (type == SCLAlertType::kStop) {
    SCLAlertWindow::StopAlert(message, {});
  } else {
    SCLAlertWindow::CautionAlert(message, {});
  }
}

}  // namespace

// Rows are appended to whatever the list holds, so ViewDrop passes an empty one.
void SCLFinderViewHandler::CollectDraggedRows(SCLFinderView* view, SCLDragMgrMsg& drag,
                                              SCLList& rows) {
  if (!view) return;
  const OSType flavor = view->GetDragFlavorType();
  const int32_t count = drag.CountItems();
  for (int32_t i = 0; i < count; ++i) {
    const platform::DragItemRef item = drag.GetItemReference(i);
    SCLObjectToken token = 0;
    // The size must match exactly, because the buffer below holds just one token.
    if (drag.GetFlavorDataSize(item, flavor) != static_cast<int32_t>(sizeof(token))) continue;
    std::byte bytes[sizeof(token)] = {};
    if (!drag.GetFlavorData(item, flavor, bytes)) continue;
    std::memcpy(&token, bytes, sizeof(token));
    // A token that names no row of this view, or a row that is gone, is passed over.
    auto* row = SCLCast<SCLFinderObject>(SCLResolveObjectToken(token));
    // A token may resolve to a row of another browser view, so the row's own view decides.
    if (row && row->FindFinderView() == view) rows.Add(row);
  }
}

bool SCLFinderViewHandler::ViewDrop(SCLFinderView* view, SCLDragMessage& message,
                                    SCLFinderObject* target) {
  bool found = false;
  if (view && target && CanAcceptDrag(view, message)) {
    // Loaded first, because CanMoveObjects looks for name clashes among the target's children.
    target->LoadChildren();
    SCLList dragged;
    CollectDraggedRows(view, static_cast<SCLDragMgrMsg&>(message), dragged);
    // Taken before the rows already in the target are left out: a row dropped on its own parent
    // moves nowhere, yet the answer is true.
    found = !dragged.IsEmpty();
    SCLList moved;
    for (SCLFinderObject* row : dragged.Snapshot<SCLFinderObject>()) {
      if (row->GetParent() != target) moved.Add(row);
    }
    if (!moved.IsEmpty() && CanMoveObjects(view, target, moved)) {
      // The old selection is cleared only once the move is agreed to; MoveObjects then selects the
      // rows that arrive.
      if (SCLFinderView* first_view = moved.GetItem<SCLFinderObject>(0)->FindFinderView()) {
        first_view->DeselectAll(false, first_view->GetWindow() != nullptr);
      }
      MoveObjects(view, target, moved);
      ObjectsMoved(view, target);
    }
  }
  // Reached on every path, so a refused drop gives up its drag cursor too.
  ResetDragCursor();
  return found;
}

namespace {

SCLWString CannotReplace(const SCLWString& name, const SCLWString& reason) {
  SCLWString text = Localized(u"$$$/ErrCantReplace=^Q%s^Q could not be replaced because");
  text.Append(LocalizedReason(reason).View());
  return FillNames(text, {name});
}

// Whether the target may take each moved row, with an alert for the first that it may not. The
// children of the target that moved rows would replace are listed, each once, however many moved
// rows share its name.
bool CheckMovedRows(SCLFinderObject* target, const std::vector<SCLFinderObject*>& moving,
                    std::vector<SCLFinderObject*>& replaced) {
  // Counts the rows asked for, not those refused. With three rows of which one is refused, the
  // alert speaks of the selected items and names only the target.
  const bool single = moving.size() == 1;
  const SCLWString target_name = target->GetName();
  std::unordered_set<const SCLFinderObject*> listed;
  for (SCLFinderObject* row : moving) {
    const SCLWString name = row->GetName();
    SCLWString reason;
    if (!target->CanAcceptMovedItem(row, reason)) {
      // Without a reason the refusal is silent. Either way one refused row stops the whole move.
      if (reason.IsEmpty()) return false;
      SCLWString text =
          Localized(single ? u"$$$/ErrCantMoveToFolderS=You cannot move ^Q%s^Q into the folder "
                             u"^Q%s^Q because"
                           : u"$$$/ErrCantMoveToFolderP=You cannot move the selected items into "
                             u"the folder ^Q%s^Q because");
      text.Append(LocalizedReason(reason).View());
      Refuse(SCLAlertType::kCaution,
             single ? FillNames(text, {name, target_name}) : FillNames(text, {target_name}));
      return false;
    }
    // A row that stays where it is replaces nothing.
    if (row->GetParent() == target) continue;
    SCLFinderObject* existing = nullptr;
    if (!target->FindChildByName(name, existing, true) || existing == row) continue;
    if (!existing->CanBeReplacedBy(row, reason)) {
      Refuse(SCLAlertType::kStop, CannotReplace(name, reason));
      return false;
    }
    // Two moved rows named "a" both find the target's one child "a". The second insert fails, so
    // that child is counted in the question and deleted only once.
    if (listed.insert(existing).second) replaced.push_back(existing);
  }
  return true;
}

// A replaced row must not hold any moved row, which would go with it.
bool HoldsNoMovedRow(const std::vector<SCLFinderObject*>& replaced,
                     const std::vector<SCLFinderObject*>& moving) {
  const std::unordered_set<const SCLFinderObject*> doomed(replaced.begin(), replaced.end());
  for (SCLFinderObject* row : moving) {
    // Starts at the parent, as a row does not hold itself. When t/a/b and t/a/a are moved into t,
    // the child t/a is to be replaced, but it is the parent of both, so the move is refused.
    for (SCLHierObject* node = row->GetParent(); node; node = node->GetParent()) {
      auto* ancestor = SCLCast<SCLFinderObject>(node);
      if (!ancestor || !doomed.contains(ancestor)) continue;
      Refuse(SCLAlertType::kStop,
             CannotReplace(ancestor->GetName(), SCLWString(kReasonIsDescendant)));
      return false;
    }
  }
  return true;
}

// Needs a non-empty list, since the singular question names the front row. Any answer but
// kResultOK counts as a no.
bool UserAgreesToReplace(const std::vector<SCLFinderObject*>& replaced) {
  const SCLWString question =
      replaced.size() > 1
          ? Localized(
                u"$$$/AlertAskReplaceP=Some items in this location have the same names as "
                u"the items you are moving. Do you want to replace them with the ones you "
                u"are moving?")
          : FillNames(Localized(u"$$$/AlertAskReplaceS=An item named ^Q%s^Q already exists in "
                                u"this location. Do you want to replace it?"),
                      {replaced.front()->GetName()});
  platform::SysBeep();
  return SCLAlertWindow::ShowAlert(SCLAlertButtons::kOKCancel, SCLAlertType::kCaution, question) ==
         SCLAlertWindow::kResultOK;
}

}  // namespace

// The checks and the question come before the deletion, so a move refused by either has deleted no
// row.
bool SCLFinderViewHandler::CanMoveObjects(SCLFinderView* view, SCLFinderObject* target,
                                          SCLList& objects) {
  if (!target) return false;
  const std::vector<SCLFinderObject*> moving = objects.Snapshot<SCLFinderObject>();
  std::vector<SCLFinderObject*> replaced;
  if (!CheckMovedRows(target, moving, replaced)) return false;
  if (replaced.empty()) return true;
  if (!HoldsNoMovedRow(replaced, moving) || !UserAgreesToReplace(replaced)) return false;

  // The deletion may destroy the rows, after which the pointers in `replaced` must not be
  // followed. A weak reference tells whether its row is still there.
  std::vector<SCLWeakRef<SCLFinderObject>> watched(replaced.begin(), replaced.end());
  SCLList doomed;
  for (SCLFinderObject* row : replaced) doomed.Add(row);
  if (view) view->DeleteObjects(doomed, false);
  ObjectsDeleted(view);
  // A row that refused to go would leave two rows of one name.
  for (const SCLWeakRef<SCLFinderObject>& row : watched) {
    // Only a row still under the target blocks the move. With a null view this method deletes
    // nothing, so the old rows are found here and the answer is false.
    if (row && target->IndexOfChild(row.get()) >= 0) return false;
  }
  return true;
}

void SCLFinderViewHandler::MoveObjects(SCLFinderView* view, SCLFinderObject* target,
                                       SCLList& objects) {
  // The copy is taken before the list is emptied, and the list is emptied before the target is
  // tested, so the caller gets an empty list even for a null target.
  const std::vector<SCLFinderObject*> moving = objects.Snapshot<SCLFinderObject>();
  objects.RemoveAll();
  if (!target) return;
  // The target sorts its new children once, when they are all there.
  target->BeginBulkAdd();
  for (SCLFinderObject* row : moving) row->ReparentTo(target);
  target->EndBulkAdd();
  // Rows under a collapsed ancestor are not on show, so they are left unselected.
  if (!target->IsExpandedUpToRoot(target, view)) return;
  for (SCLFinderObject* row : moving) {
    // ReparentTo can leave a row where it was; such a row is not selected.
    if (row->GetParent() == target) row->SetSelectedTree(view, true, true);
  }
}
