// A row's texts, renaming, child names, copy names, move checks and drag items.

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderDragMgrMsg.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLInPlaceEdit.h"
#include "foundation/localisation/Localize.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Regions.h"
#include "platform/windows/Drags.h"

namespace {

SCLFinderObject* AsRow(SCLHierObject* node) { return SCLCast<SCLFinderObject>(node); }

// Turns the view's handler switch off for as long as it lives, and back as it was. Without a
// handler the switch reads as on.
class HandlerFlagScope {
 public:
  explicit HandlerFlagScope(SCLFinderView& view) : handler_(view.GetHandler()) {
    if (!handler_) return;
    saved_ = handler_->GetHandlerFlag();
    handler_->SetHandlerFlag(false);
  }
  ~HandlerFlagScope() {
    if (handler_) handler_->SetHandlerFlag(saved_);
  }
  HandlerFlagScope(const HandlerFlagScope&) = delete;
  HandlerFlagScope& operator=(const HandlerFlagScope&) = delete;

 private:
  SCLWeakRef<SCLFinderViewHandler> handler_;
  bool saved_ = true;
};

}  // namespace

// Texts.

SCLWString SCLFinderObject::GetName() {
  SCLFinderView* view = GetFinderView();
  SCLFinderViewHandler* handler = view ? view->GetHandler() : nullptr;
  if (!handler) return {};
  SCLWString name = handler->GetObjectName(view, this);
  if (name.IsNotEmpty()) return name;
  SCLString narrow;
  handler->GetObjectName(view, this, narrow);
  name.AssignText(narrow.View());
  return name;
}

SCLWString SCLFinderObject::GetDisplayName() { return GetName(); }

SCLWString SCLFinderObject::GetColumnText(int32_t column) {
  SCLFinderView* view = GetFinderView();
  SCLFinderViewHandler* handler = view ? view->GetHandler() : nullptr;
  if (!handler) return {};
  if (column == view->GetNameColumn()) return GetName();
  SCLWString text = handler->GetCellText(view, this, column);
  if (text.IsNotEmpty()) return text;
  SCLString narrow;
  handler->GetCellText(view, this, column, narrow);
  text.AssignText(narrow.View());
  return text;
}

bool SCLFinderObject::CanSetColumnText(const SCLWString& text, int32_t column) {
  SCLFinderView* view = GetFinderView();
  SCLFinderViewHandler* handler = view ? view->GetHandler() : nullptr;
  if (!handler) return false;
  if (column == view->GetNameColumn()) return handler->CanEditObjectName(view, this, text);
  if (column == kNoColumn) return false;
  return handler->CanEditCell(view, this, text, column);
}

void SCLFinderObject::SetColumnText(const SCLWString& text, int32_t column) {
  SCLFinderView* view = GetFinderView();
  SCLFinderViewHandler* handler = view ? view->GetHandler() : nullptr;
  if (!handler) return;
  bool accepted = false;
  if (column == view->GetNameColumn()) {
    if (text == GetName()) return;
    accepted = handler->RenameObject(view, this, text);
    if (accepted) {
      // The name's key changes with it: the parent's name index and the view's order follow.
      NameChanged();
      if (view->UnregisterObject(this, false)) view->RegisterObject(this, false);
    }
  } else {
    if (column == kNoColumn || text == GetColumnText(column)) return;
    accepted = handler->SetCellText(view, this, text, column);
  }
  if (!accepted) return;
  InvalidateLayout();
  handler->ObjectRenamed(view, this, text, column, AsRow(GetParent()));
}

void SCLFinderObject::SetName(const SCLWString& text) {
  SCLFinderView* view = GetFinderView();
  if (view) SetColumnText(text, view->GetNameColumn());
}

// Child names.

bool SCLFinderObject::FindChildByName(const SCLWString& name, SCLFinderObject*& found, bool loose) {
  found = nullptr;
  if (!IsContainer()) return false;
  if (loose) {
    SCLHierObject* child = nullptr;
    if (!SCLHierObject::FindChildByName(name, child)) return false;
    found = AsRow(child);
    return found != nullptr;
  }
  for (int32_t i = 0; i < CountChildren(); ++i) {
    SCLFinderObject* child = AsRow(GetChild(i));
    if (child && child->GetName().View() == name.View()) {
      found = child;
      return true;
    }
  }
  return false;
}

bool SCLFinderObject::FindChildByName(const SCLString& name, SCLFinderObject*& found, bool loose) {
  SCLWString wide;
  wide.AssignText(name.View());
  return FindChildByName(wide, found, loose);
}

void SCLFinderObject::MakeUniqueChildName(SCLWString& name, bool space_before_number) {
  if (!HasChildren()) return;
  int32_t digits = 0;
  while (digits < name.GetLength()) {
    const char16_t unit = name[name.GetLength() - 1 - digits];
    if (unit < u'0' || unit > u'9') break;
    ++digits;
  }
  SCLWString base = name;
  int64_t number = 2;
  if (digits > 0) {
    base.Delete(name.GetLength() - digits);
    number = 0;
    for (int32_t i = name.GetLength() - digits; i < name.GetLength(); ++i) {
      number = number * 10 + (name[i] - u'0');
      if (number > INT32_MAX) break;
    }
    ++number;
  }
  SCLFinderObject* existing = nullptr;
  while (FindChildByName(name, existing, true)) {
    name = base;
    if (space_before_number && number <= 9 && name.IsNotEmpty() &&
        name[name.GetLength() - 1] != u' ') {
      name.Append(u' ');
    }
    name.AppendNumber(number);
    ++number;
  }
}

void SCLFinderObject::MakeUniqueChildName(SCLString& name, bool space_before_number) {
  SCLWString wide;
  wide.AssignText(name.View());
  MakeUniqueChildName(wide, space_before_number);
  name = wide.ToSystemText();
}

namespace {

// The source name of an earlier copy name: copy, blank, an optional number and blank, of, blank,
// source. Anything else is a source name itself, "Copyright notes" and "Copy" included.
SCLWString SourceOfCopyName(const SCLWString& name, const SCLWString& copy, const SCLWString& of) {
  const std::u16string_view text = name.View();
  if (copy.IsEmpty() || !text.starts_with(copy.View())) return name;
  size_t at = copy.GetLength();
  if (at >= text.size() || text[at] != u' ') return name;
  ++at;
  size_t digits = 0;
  while (at + digits < text.size() && text[at + digits] >= u'0' && text[at + digits] <= u'9') {
    ++digits;
  }
  if (digits > 0) {
    at += digits;
    if (at >= text.size() || text[at] != u' ') return name;
    ++at;
  }
  if (!text.substr(at).starts_with(of.View())) return name;
  at += of.GetLength();
  if (at >= text.size() || text[at] != u' ') return name;
  ++at;
  if (at >= text.size()) return name;
  return SCLWString(text.substr(at));
}

}  // namespace

void SCLFinderObject::MakeCopyName(SCLWString& name) {
  const SCLWString copy = LocalizeZString(SCLWString(u"$$$/hvStrKeyCopyPrefix=Copy"));
  const SCLWString of = LocalizeZString(SCLWString(u"$$$/hvStrKeyOf=Of"));
  const SCLWString source = SourceOfCopyName(name, copy, of);
  name = copy + u' ' + of + u' ' + source;
  SCLHierObject* existing = nullptr;
  for (int32_t number = 2; SCLHierObject::FindChildByName(name, existing); ++number) {
    name = copy;
    name.Append(u' ');
    name.AppendNumber(number);
    name.Append(u' ');
    name.Append(of.View());
    name.Append(u' ');
    name.Append(source.View());
  }
}

// Move checks.

bool SCLFinderObject::ContainsItem(const SCLFinderObject* item) {
  // Up the parent chain, checking each link, which finds what a search of the subtree would.
  return item && IsSelfOrAncestorOf(item);
}

bool SCLFinderObject::CanAcceptMovedItem(SCLFinderObject* item, SCLWString& reason) {
  if (!item || !item->ContainsItem(this)) return true;
  reason = item == this ? SCLWString() : SCLWString(kReasonIsAncestor);
  return false;
}

bool SCLFinderObject::CanBeReplacedBy(SCLFinderObject* item, SCLWString& reason) {
  if (!item) return false;
  if (ContainsItem(item)) {
    reason = SCLWString(kReasonIsDescendant);
    return false;
  }
  if (IsContainer() == item->IsContainer()) return true;
  reason = SCLWString(IsContainer() ? kReasonFolderWithFile : kReasonFileWithFolder);
  return false;
}

SCLFinderObject* SCLFinderObject::GetEnclosingContainer() {
  if (HasChildList()) return this;
  SCLFinderView* view = GetFinderView();
  if (view && view->IsRunningOwnDrag()) return this;
  return AsRow(GetParent());
}

bool SCLFinderObject::ReparentTo(SCLFinderObject* new_parent) {
  SCLFinderView* view = new_parent ? new_parent->GetFinderView() : GetFinderView();
  if (!view || !view->CanOpenContainer(this, new_parent)) return false;
  SetParent(new_parent);
  return view->OpenContainer(this, new_parent);
}

// Renaming in place.

bool SCLFinderObject::IsRenameClick(SCLPoint point) {
  SCLFinderView* view = GetFinderView();
  if (!view || !view->CanTakeKeyFocus() || view->WasDragDuringClick()) return false;
  if (view->CountSelected() != 1 || view->GetSelectedObject(0) != this) return false;
  const int32_t column = view->GetColumnAt(point);
  if (!view->CanEditColumn(column)) return false;
  SCLRect label;
  return GetLabelRect(label, column, true) && SCLPointInRect(point, label);
}

bool SCLFinderObject::StartInPlaceEdit(int32_t column) {
  SCLFinderView* view = GetFinderView();
  if (IsNameLocked() || !view) return false;
  if (column == kNameColumn) column = view->GetNameColumn();
  if (view->CountSelected() != 1 || !view->AllowsRenaming()) return false;
  if (!view->CanEditColumn(column) || !view->CanRenameObject(this)) return false;
  SCLWindow* window = view->GetWindow();
  if (window && SCLWindow::GetActiveWindow() != window) window->Select();

  SCLRect label;
  GetLabelRect(label, column, true);
  const SCLPoint offset = view->GetContentOffset();
  label.x += offset.x;
  label.y += offset.y;
  const int32_t width = view->GetLabelWidth(label, column);
  const SCLWString text = GetColumnText(column);
  {
    const HandlerFlagScope no_switch(*view);
    view->BeginEditing(this, column);
    SCLInPlaceEdit edit;
    edit.Init(view, view->GetFont(), true, 1, this);
    edit.SetSelectNamePart(GetEditFlag());
    edit.Run(text, label, width, 0, width, static_cast<int32_t>(view->GetRowHeight()), true, false,
             true, SCLInPlaceEdit::kMaxLength);
    view->EndEditing();
  }
  view->InvalidateRect({label.x - 2, label.y, static_cast<float>(width) + 4, view->GetRowHeight()});
  return true;
}

// Drag items.

SCLObjectToken SCLFinderObject::GetDragItemRef() { return SCLGetObjectToken(this); }

void SCLFinderObject::GetDragData(SCLObjectToken& buffer) { buffer = GetDragItemRef(); }

void SCLFinderObject::AddToDrag(SCLDragMgrMsg& drag, const SCLRect& area) {
  if (IsDragDisabled()) return;
  SCLFinderView* view = GetFinderView();
  if (!view) return;
  platform::RgnHandle region = GetSubtreeRegion(area);
  SCLObjectToken token = 0;
  GetDragData(token);
  drag.AddItemFlavor(GetDragItemRef(), view->GetDragFlavorType(), &token,
                     static_cast<size_t>(GetDragDataSize()), true,
                     view->GetWindow() ? view->GetWindow()->GetWindowRef() : nullptr, region);
  if (region) platform::DisposeRgn(region);
}
