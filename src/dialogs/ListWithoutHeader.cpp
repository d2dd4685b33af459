#include "dialogs/ListWithoutHeader.h"

#include "browser/SCLFinderView.h"
#include "browser/SCLTitleBar.h"

namespace {

// Where the header waits, out of sight.
constexpr float kHiddenHeaderTop = -2000;

}  // namespace

void HideColumnHeader(SCLFinderView& view) {
  SCLView* header = view.GetTitleBar();
  SCLView* clip = view.GetParent();
  SCLView* scroller = clip ? clip->GetParent() : nullptr;
  if (!header || !scroller || header->GetFrame().y == kHiddenHeaderTop) return;
  const float height = header->GetSize().height;
  header->MoveTo({0, kHiddenHeaderTop});
  // The list comes up into the header's place, a point inside the old edges, which keeps the
  // scroll view's frame clear of the views around it.
  scroller->MoveBy({0, 1 - height});
  const SCLSize size = scroller->GetSize();
  scroller->ResizeTo({size.width, size.height + height - 2});
}
