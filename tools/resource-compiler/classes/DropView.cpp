#include "browser/SCLDropView.h"
#include "browser/SCLFinderView.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// A drop area for a browser elsewhere in the window: `target`, the browser view.
std::unique_ptr<SCLView> BuildDropView(const Item& item, Layout& layout) {
  auto view = layout.MakeView<SCLDropView>(item);
  if (const auto name = item.Find("target")) {
    layout.Later([name = *name, &layout, &built = *view] {
      built.SetTarget(layout.Resolve<SCLFinderView>(name));
    });
  }
  return view;
}

const ViewClass kClass("SCLDropView", BuildDropView);

}  // namespace
}  // namespace compiler
