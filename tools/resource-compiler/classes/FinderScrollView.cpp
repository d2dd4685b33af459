#include "browser/SCLFinderScrollView.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// The scroll view of a browser: the keys of SCLScrollView, and `framed` for the frame that shows
// the focus.
std::unique_ptr<SCLView> BuildFinderScrollView(const Item& item, Layout& layout) {
  bool horizontal = false;
  bool vertical = false;
  for (const Item& bar : item.List("bars")) {
    *bar.AsOneOf<bool*>({{"horizontal", &horizontal}, {"vertical", &vertical}}) = true;
  }
  auto view = layout.Make<SCLFinderScrollView>(item);
  view->InitWithFrameAndBars(item["frame"].AsRect(), horizontal, vertical);
  view->SetFramed(item.Flag("framed"));
  if (const auto document = item.Find("document")) {
    view->SetDocumentView(layout.BuildView(*document));
  }
  return view;
}

const ViewClass kClass("SCLFinderScrollView", BuildFinderScrollView);

}  // namespace
}  // namespace compiler
