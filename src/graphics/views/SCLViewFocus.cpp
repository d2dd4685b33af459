// The order in which Tab moves the key focus through a window.
#include <algorithm>
#include <unordered_set>

#include "app/windows/SCLWindow.h"
#include "graphics/views/SCLView.h"

namespace {

SCLMessageHandler* FollowLink(const SCLMessageHandler& handler, bool forward) {
  return forward ? handler.GetPrevFocus() : handler.GetNextFocus();
}

// Where a child belongs among those of its siblings that are in the order already.
int32_t FindPlace(const SCLListOf<SCLView>& order, const SCLView& child, const SCLView& parent) {
  // Entries with another parent are counted but not compared, since a frame is measured in its own
  // parent's coordinates.
  int32_t index = 0;
  for (const SCLView* entry : order) {
    if (entry->GetParent() == &parent &&
        parent.CompareReadingOrder(child.GetFrame(), entry->GetFrame()) < 0) {
      break;
    }
    ++index;
  }
  return index;
}

}  // namespace

int SCLView::CompareReadingOrder(const SCLRect& a, const SCLRect& b) const {
  // Two frames share a row when their heights overlap by more than nothing: 0 to 20 and 10 to 30
  // do (20 > 10), while 0 to 20 and 20 to 40 do not.
  const bool same_row = std::min(a.Bottom(), b.Bottom()) > std::max(a.y, b.y);
  return (same_row ? a.x <= b.x : a.y <= b.y) ? -1 : 1;
}

void SCLView::CollectFocusOrder(SCLListOf<SCLView>& order) {
  for (SCLView* child : subviews_) {
    // Skipping a child here skips its whole subtree too.
    if (!child->IsShown() || !SCLRectsIntersect(child->GetFrame(), GetBounds())) continue;
    int32_t place = FindPlace(order, *child, *this);
    SCLListOf<SCLView> descendants;
    child->CollectFocusOrder(descendants);
    // The place advances with each descendant, so they keep their order and the child itself goes
    // in behind them.
    for (SCLView* descendant : descendants) order.Insert(descendant, place++);
    if (child->CanTakeKeyFocus()) order.Insert(child, place);
  }
}

SCLView* SCLView::GetNextFocusView(bool forward) {
  SCLView* root = this;
  while (root->parent_) root = root->parent_;
  SCLListOf<SCLView> order;
  root->CollectFocusOrder(order);

  const int32_t index = order.IndexOf(this);
  // A view outside the order, such as one that can't take the focus, starts from one of its ends.
  if (index == kSCLNotFound) return forward ? order.GetFirst() : order.GetLast();
  const int32_t count = order.GetCount();
  // Going back adds count - 1 rather than subtracting 1, so the remainder can't be negative: from
  // index 0 of 4, (0 + 3) % 4 gives 3.
  return order.GetItem((index + (forward ? 1 : count - 1)) % count);
}

bool SCLView::CanTakeFocusFromChain(SCLMessageHandler& handler) {
  if (!handler.CanTakeKeyFocus()) return false;
  // The cast gives null for a handler that is not a view, and such a handler needs no visibility
  // test.
  const auto* view = SCLCast<SCLView>(&handler);
  return !view || view->IsVisible();
}

bool SCLView::MoveKeyFocus(SCLMessageHandler* candidate, bool forward) {
  SCLWindow* window = GetWindow();
  if (!window) return false;

  if (!FollowLink(*this, forward)) {
    if (window->MoveKeyFocus(candidate, forward)) return true;
    SCLView* next = GetNextFocusView(forward);
    // The order wraps around, so a view that is alone in it gets itself back, which counts as no
    // move.
    if (!next || next == this) return false;
    window->SetKeyFocus(next);
    return true;
  }

  if (!candidate || candidate == window->GetKeyFocus()) return false;
  // Links may form a ring. This view is in the set from the start, so a chain that leads back to
  // it, or to a handler already tried, ends the walk instead of looping forever.
  std::unordered_set<const SCLMessageHandler*> met = {this};
  for (; candidate; candidate = FollowLink(*candidate, forward)) {
    if (!met.insert(candidate).second) return false;
    if (CanTakeFocusFromChain(*candidate)) {
      window->SetKeyFocus(candidate);
      return true;
    }
  }
  // The chain ran out without a taker, so the window decides, with no candidate to prefer.
  return window->MoveKeyFocus(nullptr, forward);
}
