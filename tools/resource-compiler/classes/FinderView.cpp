/*
 * Builds a browser view from its layout item in two stages. Options, style, sizes and drag types
 * are plain values and are set at once. The delegate, the handler and the views that work with the
 * browser are given by name, and are connected in a callback that runs later, when those names can
 * be resolved.
 */
#include "browser/SCLFinderView.h"
#include "browser/SCLFinderViewHandler.h"
#include "browser/SCLTitleBar.h"
#include "controls/cells/SCLFinderCountText.h"
#include "foundation/containers/SCLArray.h"
#include "graphics/basic-controls/SCLControl.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// Ties a key of the layout to the option bit that it controls.
struct OptionKey {
  const char* key;
  uint32_t bit;
};

// Each key sets or clears one option; unless given, the option keeps the value of a new view.
constexpr OptionKey kOptionKeys[] = {
    {"selectable", SCLFinderView::kOptionSelectable},
    {"single-selection", SCLFinderView::kOptionSingleSelection},
    {"rubber-band", SCLFinderView::kOptionRubberBand},
    {"deletable", SCLFinderView::kOptionDeletable},
    {"takes-focus", SCLFinderView::kOptionKeyFocus},
    {"focus-on-open", SCLFinderView::kOptionFocusAfterRead},
    {"header-follows-scroll", SCLFinderView::kOptionHeaderFollowsScroll},
    {"delete-key-ignored", SCLFinderView::kOptionDeleteKeyIgnored},
    {"drags-out", SCLFinderView::kOptionDragsOut},
    {"receives-drags", SCLFinderView::kOptionReceivesDrags},
    {"renaming", SCLFinderView::kOptionRenaming},
    {"root-change", SCLFinderView::kOptionRootChange},
    {"accepts-drops", SCLFinderView::kOptionDragOutlines},
    {"internal-drags", SCLFinderView::kOptionInternalDrags},
    {"whole-row", SCLFinderView::kOptionWholeRowHighlight},
};

std::unique_ptr<SCLView> BuildFinderView(const Item& item, Layout& layout) {
  auto view = layout.MakeView<SCLFinderView>(item);
  for (const auto& [key, bit] : kOptionKeys) {
    // Flag alone cannot tell a missing key from one set to false, so without the Find each option
    // not mentioned would be cleared.
    if (item.Find(key)) view->SetOption(bit, item.Flag(key));
  }
  // The low 16 bits of the word hold the list style and the high 16 bits hold flags, which is why
  // the stripes flag is shifted up.
  uint32_t word = SCLFinderView::kDefaultStyleWord;
  if (item.Flag("stripes")) word |= SCLFinderView::kStyleFlagStripes << 16;
  if (const auto style = item.Find("list-style")) {
    const int32_t list_style =
        style->AsOneOf<int32_t>({{"standard", SCLFinderView::kListStyleStandard},
                                 {"plain", SCLFinderView::kListStylePlain}});
    // Replaces the low half and keeps the flags: a word of 0x00020001 with a list style of 3 would
    // become 0x00020003. A list style must fit in 16 bits, or it would spill into the flags.
    word = (word & 0xFFFF0000) | static_cast<uint32_t>(list_style);
  }
  view->SetStyleWord(word, false);
  if (const auto column = item.Find("name-column")) {
    view->SetNameColumn(static_cast<int32_t>(column->AsNumber()));
  }
  if (const auto size = item.Find("row-size")) view->SetDefaultItemSize(size->AsSize());
  if (const auto flavor = item.Find("drag-flavor")) view->SetDragFlavorType(flavor->AsCode());
  // Adds to the types the view already accepts; it does not replace them.
  for (const Item& type : item.List("accepts")) view->GetAcceptedTypes()->Add(type.AsCode());
  // Each connection is optional, and a name left out leaves that part of the view alone. The item
  // is copied because the callback runs after this function has returned.
  layout.Later([item, &layout, &built = *view] {
    // A layout's handlers are message handlers, so the view gets its generic handler over one.
    if (const auto name = item.Find("delegate"))
      built.SetDelegate(layout.Resolve<SCLObject>(*name));
    if (const auto name = item.Find("handler")) {
      built.SetHandler(layout.Resolve<SCLFinderViewHandler>(*name));
    }
    if (const auto name = item.Find("title-bar")) {
      built.SetTitleBar(layout.Resolve<SCLTitleBar>(*name));
    }
    if (const auto name = item.Find("count-text")) {
      built.SetCountText(layout.Resolve<SCLFinderCountText>(*name));
    }
    if (const auto name = item.Find("path-popup")) {
      built.SetPathPopup(layout.Resolve<SCLControl>(*name));
    }
    if (const auto name = item.Find("parent-button")) {
      built.SetParentButton(layout.Resolve<SCLControl>(*name));
    }
  });
  return view;
}

const ViewClass kClass("SCLFinderView", BuildFinderView);

}  // namespace
}  // namespace compiler
