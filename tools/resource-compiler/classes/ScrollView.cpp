/*
 * Builds a scroll view with the bars that the layout lists and, if given, the document view inside
 * it.
 */
#include "graphics/container-views/SCLScrollView.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

std::unique_ptr<SCLView> BuildScrollView(const Item& item, Layout& layout) {
  bool horizontal = false;
  bool vertical = false;
  // Each name sets its own flag, so order and repeats do not matter; an empty list means no bars.
  for (const Item& bar : item.List("bars")) {
    *bar.AsOneOf<bool*>({{"horizontal", &horizontal}, {"vertical", &vertical}}) = true;
  }
  auto view = layout.Make<SCLScrollView>(item);
  view->InitWithFrameAndBars(item["frame"].AsRect(), horizontal, vertical);
  if (const auto document = item.Find("document")) {
    view->SetDocumentView(layout.BuildView(*document));
  }
  return view;
}

const ViewClass kClass("SCLScrollView", BuildScrollView);

}  // namespace
}  // namespace compiler
