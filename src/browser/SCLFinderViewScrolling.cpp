/*
 * Changes which object the browser view shows as its root, keeps the path controls in step, and
 * scrolls and refreshes rows. A choice in a path popup or menu reaches HandlePathCommand, which
 * climbs that many levels from root_ and calls SetRootObject; that call lays the view out again
 * and rebuilds the popup. Scroll requests go out as messages to the enclosing scroll view, while
 * content_offset_ holds the resulting position and is negative once the content is scrolled.
 * Layout that is still pending must be done before an object's rectangle is used for scrolling.
 */
#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderObject.h"
#include "browser/SCLFinderScrollView.h"
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLButtonPopup.h"
#include "controls/cells/SCLFinderCountText.h"
#include "controls/cells/SCLPopup.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/object/SCLControlMsg.h"
#include "platform/windows/Windows.h"

namespace {

constexpr int kZoomSteps = 10;

// Converts both corners, so the size is also right if the mapping to global coordinates changes
// it.
platform::Rect GlobalRect(const SCLView& view, const SCLRect& local) {
  const SCLPoint top_left = view.LocalToGlobal(local.Origin());
  const SCLPoint bottom_right = view.LocalToGlobal({local.x + local.width, local.y + local.height});
  return SCLRectToQDRect(
      SCLRect{top_left.x, top_left.y, bottom_right.x - top_left.x, bottom_right.y - top_left.y});
}

// Null for any other kind of control, which HandlePathCommand takes as not its command.
SCLMenu* MenuOf(SCLObject* control) {
  if (auto* popup = dynamic_cast<SCLPopup*>(control)) return popup->GetMenu();
  if (auto* button = dynamic_cast<SCLButtonPopup*>(control)) return button->GetMenu();
  return nullptr;
}

}  // namespace

// Root navigation

bool SCLFinderView::SetRootObject(SCLFinderObject* object) {
  // The current root counts as no change, so climbing zero levels ends here.
  if (!IsRootChangeAllowed() || !object || object == root_) return false;
  SCLFinderObject* old = root_;
  // Ascending means that the old root lies inside the new one. It decides whether the zoom opens
  // from the new root's row now or closes onto the old root's row at the end.
  const bool ascending = old && object->ContainsItem(old);
  const SCLSize old_size = GetContentSize();
  const SCLWindow* window = GetWindow();
  const bool animate = IsDrawingEnabled() && window && window->IsVisible() && GetParent();
  platform::Rect view_rect{};
  if (animate) {
    view_rect = GlobalRect(*GetParent(), GetParent()->GetBounds());
    SCLRect from;
    // The row's place must be read before the root changes, as the present layout goes away with
    // it.
    if (!ascending && object->GetGlobalNameRect(from)) {
      platform::ZoomRects(SCLRectToQDRect(from), view_rect, kZoomSteps);
    }
  }
  {
    // Keeps the half-changed state off the screen until this block ends.
    const SCLDrawingDisabledScope quiet;
    if (old) {
      // An object's expanded state is parked in its user flag while it is the root. The old root
      // gets its state back here, and the new root's is saved below before the collapse.
      old->SetExpanded(old->GetUserFlag());
      old->SetDisabled(false);
    }
    object->SetUserFlag(object->IsExpanded());
    object->SetSelected(false, true, true);
    object->SetDisabled(true);
    if (handler_) handler_->RootObjectChanged(this, object);
    AttachRootObject(object);
    CollapseChildrenForPictureMode(object);
  }
  ScrollToTopLeft();
  Resort(false);
  RelayoutFromTop(false);
  CorrectScrollForShrink(old_size, GetContentSize());
  SCLRect to;
  // The old root has a row again only after the new layout, so its rectangle is read this late.
  // Ascending implies that old is not null.
  if (animate && ascending && old->GetGlobalNameRect(to)) {
    platform::ZoomRects(view_rect, SCLRectToQDRect(to), kZoomSteps);
  }
  SCLFinderScrollView::FitEnclosingScrollBars(*this);
  if (title_bar_) title_bar_->Redraw();
  if (count_text_) count_text_->Redraw();
  RebuildPathPopup();
  Redraw();
  return true;
}

// With query_only it answers whether there is a parent and moves nothing; HandlePathCommand passes
// the message flag for this.
bool SCLFinderView::GoToParent(bool query_only) {
  if (!root_ || !root_->GetParent()) return false;
  if (query_only) return true;
  return SetRootObject(static_cast<SCLFinderObject*>(root_->GetParent()));
}

bool SCLFinderView::GoToTop(bool query_only) {
  if (!root_ || !root_->GetParent()) return false;
  if (!query_only) SetRootObject(GetTopmostObject());
  return true;
}

// Unlike SetRootObject it does not tell the handler, animate or save the expanded state, and it
// accepts null, which also empties the registered objects.
void SCLFinderView::InstallRootObject(SCLFinderObject* root) {
  AttachRootObject(root);
  if (!root) {
    registered_.RemoveAll();
    RefreshCounter();
  }
  RelayoutFromTop(false);
  Redraw();
}

SCLFinderObject* SCLFinderView::GetTopmostObject() const {
  SCLFinderObject* top = root_;
  while (top && top->GetParent()) top = static_cast<SCLFinderObject*>(top->GetParent());
  return top;
}

// Null detaches the popup. Otherwise its command and target are set so that a choice comes back to
// HandlePathCommand.
void SCLFinderView::SetPathPopup(SCLControl* popup) {
  path_popup_ = popup;
  if (!popup) return;
  popup->SetCommand(kCommandFinderPathValueChanged);
  popup->SetTarget(this);
}

void SCLFinderView::SetParentButton(SCLControl* button) {
  parent_button_ = button;
  if (!button) return;
  button->SetCommand(kCommandFinderParent);
  button->SetTarget(this);
}

void SCLFinderView::RebuildPathPopup() {
  if (path_target_ && handler_) handler_->BuildPathText(this, *path_target_);
  if (auto* popup = dynamic_cast<SCLPopup*>(path_popup_)) {
    popup->RemoveAllItems();
    // Items run from the root upwards, so an item's index is the number of levels to climb: 0 is
    // the root itself and 2 its grandparent. HandlePathCommand relies on this order.
    for (SCLFinderObject* object = root_; object;
         object = static_cast<SCLFinderObject*>(object->GetParent())) {
      popup->AppendItem(handler_ ? handler_->GetPathItemName(this, object)
                                 : object->GetDisplayName());
    }
    // Remembered so that the popup can go back to it after a choice that the handler takes over.
    path_popup_value_ = handler_ ? handler_->GetPathMenuSelection(this, *popup) : 0;
    popup->SetSelectedIndex(path_popup_value_);
    popup->Redraw();
  }
  UpdateParentButton();
}

void SCLFinderView::UpdateParentButton() {
  if (!parent_button_) return;
  parent_button_->SetEnabled(root_ != nullptr);
  parent_button_->Redraw();
}

bool SCLFinderView::HandlePathCommand(SCLControlMsg& message) {
  // Stops at the topmost object when levels is larger than the depth.
  const auto climb = [this](int32_t levels) {
    SCLFinderObject* object = root_;
    for (int32_t i = 0; i < levels && object && object->GetParent(); ++i) {
      object = static_cast<SCLFinderObject*>(object->GetParent());
    }
    if (object) SetRootObject(object);
  };
  switch (message.GetWhat()) {
    case kCommandFinderPathValueChanged: {
      auto* popup = dynamic_cast<SCLPopup*>(message.GetSender());
      if (!popup) popup = dynamic_cast<SCLPopup*>(path_popup_);
      if (!popup || message.GetFlag()) return popup != nullptr;
      bool keep = false;
      // True means that the handler has dealt with the choice. Unless it sets keep, the popup
      // returns to its former item, since the root did not change through it.
      if (handler_ && handler_->PathMenuItemChosen(this, *popup, keep)) {
        if (!keep) {
          popup->SetSelectedIndex(path_popup_value_);
          popup->Redraw();
        }
        return true;
      }
      climb(popup->GetSelectedIndex());
      return true;
    }
    case kCommandFinderFillPathPopup: {
      SCLMenu* menu = MenuOf(message.GetSender());
      if (!menu || message.GetFlag()) return menu != nullptr;
      // Same order as in RebuildPathPopup. The menu should come in empty, because
      // kCommandFinderPathChosen reads an item's index as the levels to climb.
      for (SCLFinderObject* object = root_; object;
           object = static_cast<SCLFinderObject*>(object->GetParent())) {
        auto item = std::make_unique<SCLMenuItem>();
        item->Init(handler_ ? handler_->GetPathItemName(this, object) : object->GetDisplayName());
        item->SetCommand(kCommandFinderPathChosen);
        item->SetTarget(this);
        menu->AddItem(std::move(item));
      }
      if (handler_) handler_->PreparePathMenu(this, *menu);
      return true;
    }
    case kCommandFinderPathChosen: {
      auto* item = dynamic_cast<SCLMenuItem*>(message.GetSender());
      if (!item || !item->GetMenu()) return false;
      if (message.GetFlag()) return true;
      const int32_t index = item->GetMenu()->IndexOfItem(item);
      if (index >= 0) climb(index);
      return true;
    }
    case kCommandFinderParent:
      return GoToParent(message.GetFlag());
    default:
      return false;
  }
}

// Scrolling

SCLPoint SCLFinderView::GetContentOffset() const { return content_offset_; }

// Takes the offset itself, so a view scrolled down by 40 has a vertical value of -40.
void SCLFinderView::SetScrollPosition(int32_t horizontal, int32_t vertical) {
  content_offset_ = {static_cast<float>(horizontal), static_cast<float>(vertical)};
  horizontal_position_ = horizontal;
  vertical_position_ = vertical;
}

// A positive delta moves the content up or left: an offset of -20 with a delta of 30 becomes -50.
// The header follows sideways movement alone, so a vertical scroll leaves it be.
void SCLFinderView::ScrollContentBy(SCLPoint delta) {
  previous_scroll_position_ = content_offset_;
  content_offset_ = {content_offset_.x - delta.x, content_offset_.y - delta.y};
  horizontal_position_ = Truncate(content_offset_.x);
  vertical_position_ = Truncate(content_offset_.y);
  if (delta.x != 0) TitleBarFollowScroll();
}

void SCLFinderView::SendScrollCommand(OSType command, int32_t amount) {
  SCLView* scroll_view = FindScrollView();
  if (!scroll_view || !scroll_message_) return;
  // The message carries the address of a local value, so it must be handled before this function
  // returns. Resetting the sender afterwards keeps that address from staying in the reused
  // message.
  scroll_message_->Set(SCLSender::Data(&amount), command);
  scroll_view->HandleMessage(*scroll_message_);
  scroll_message_->SetSender(this);
}

void SCLFinderView::ScrollObjectIntoView(SCLFinderObject* object) {
  if (!object) return;
  // Item rectangles are out of date while a layout is pending.
  if (relayout_posted_) Relayout();
  const float top = content_offset_.y + object->GetItemRect().y;
  const float row = GetRowHeight() + (HasWholeRowOption() ? 1.0F : 0.0F);
  const float frame_height = GetSize().height;
  // The bottom fits, so at most the top is cut off: a top of -30 asks for a scroll of 30.
  if (top + row <= frame_height) {
    if (top < 0) SendScrollCommand(kCommandScrollByY, Truncate(-top));
    return;
  }
  // The bottom is cut off: in a frame of 200, a row of 20 at 190 asks for 200 - 190 - 20 = -10.
  SendScrollCommand(kCommandScrollByY,
                    Truncate((static_cast<float>(Truncate(frame_height)) - top) - row));
}

void SCLFinderView::ScrollToTopLeft() {
  // An offset of 0 is already home and sends no command.
  if (content_offset_.x < 0) SendScrollCommand(kCommandScrollToLeft, 0);
  if (content_offset_.y < 0) SendScrollCommand(kCommandScrollToTop, 0);
}

void SCLFinderView::ScrollToOrigin(bool relayout) {
  ScrollToTopLeft();
  if (relayout) RelayoutFromTop(false);
}

// Refreshing one row

SCLRect SCLFinderView::UpdateObjectLayout(SCLFinderObject* object, bool scroll) {
  // The name may have changed, and with it the row's key.
  object->NameChanged();
  // The row must be back in sorted order before its layout is updated, or it would be laid out at
  // its old place.
  SCLHierObject* parent = object->GetParent();
  if (parent && parent->IsSorted()) parent->ReinsertChild(object);
  if (IsRegisteredObject(object)) ReregisterObject(object);
  SCLRect changed;
  object->UpdateLayout(this, changed);
  changed.x += content_offset_.x;
  changed.y += content_offset_.y;
  if (scroll) {
    // Forces ScrollObjectIntoView to lay out first, as reinserting may have moved the row.
    if (parent) relayout_posted_ = true;
    ScrollObjectIntoView(object);
  }
  return changed;
}

// With layout_only nothing is redrawn and scroll is ignored.
void SCLFinderView::RefreshObject(SCLFinderObject* object, bool layout_only, bool scroll) {
  if (!object) return;
  if (layout_only) {
    UpdateObjectLayout(object, false);
  } else {
    const SCLRect changed = UpdateObjectLayout(object, scroll);
    // Redraws from the changed row to the bottom, as rows below may have shifted. Both limits are
    // needed: a row at -15 starts at 0, and one at 260 in a view of 200 gives a height of 0, not
    // -60.
    const float top = std::max(changed.y, 0.0f);
    RedrawRect({0, top, GetSize().width, std::max(GetSize().height - top, 0.0f)});
  }
  ClearColumnRefresh();
}

void SCLFinderView::RedrawAll() {
  Redraw();
  ClearColumnRefresh();
}
