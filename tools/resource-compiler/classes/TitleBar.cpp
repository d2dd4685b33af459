/*
 * Builds the title bar of a browser with its column titles. Each title is added to the bar first
 * and then adjusted through the pointer that the bar returns. The title to sort by is only noted
 * on the way and is set once all titles exist. The header area is another view, so it is resolved
 * by name later.
 */
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLFont.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// Ties a key to the SCLTitle setter that it calls, so a new flag needs only a new row in the
// table.
struct FlagKey {
  const char* key;
  void (SCLTitle::*set)(bool);
};

// Each sets one flag of a title, when given.
constexpr FlagKey kTitleFlags[] = {
    {"sortable", &SCLTitle::SetSortable},
    {"movable", &SCLTitle::SetMovable},
    {"resizable", &SCLTitle::SetResizable},
    {"hideable", &SCLTitle::SetHideable},
    {"in-pictures", &SCLTitle::SetShowsInPictureModes},
    {"grows-with-step", &SCLTitle::SetGrowsWithStep},
    {"editable", &SCLTitle::SetSpareFlag},
};

// Reports the title to sort by through `sort_title`, which stays untouched if this title is not
// marked. If several are marked, the last one wins.
void BuildTitle(const Item& item, SCLTitleBar& bar, SCLTitle*& sort_title) {
  const int16_t alignment = item.Find("align")
                                ? item["align"].AsOneOf<int16_t>({{"left", kTitleAlignLeft},
                                                                  {"center", kTitleAlignCenter},
                                                                  {"right", kTitleAlignRight}})
                                : kTitleAlignLeft;
  const auto data = item.Find("data");
  SCLTitle* title =
      bar.AddTitle(item["text"].AsText(), static_cast<int32_t>(item["width"].AsNumber()), alignment,
                   data ? static_cast<int32_t>(data->AsNumber()) : 0);
  if (const auto width = item.Find("min-width")) {
    title->SetMinWidth(static_cast<int32_t>(width->AsNumber()));
  }
  if (const auto margin = item.Find("margin")) {
    title->StoreMargin(static_cast<int32_t>(margin->AsNumber()));
  }
  if (const auto gap = item.Find("icon-gap")) {
    title->SetIconGap(static_cast<int32_t>(gap->AsNumber()));
  }
  if (const auto growth = item.Find("step-growth")) {
    title->SetStepGrowth(static_cast<int32_t>(growth->AsNumber()));
  }
  if (const auto icon = item.Find("icon")) title->SetIconName(icon->AsText());
  for (const auto& [key, set] : kTitleFlags) {
    // Only a key that is present calls its setter; otherwise Flag would give false and clear what
    // a new title has.
    if (item.Find(key)) (title->*set)(item.Flag(key));
  }
  // Without the key the direction of a new title stays.
  if (item.Flag("descending")) title->SetSortDirection(false);
  if (item.Flag("sort")) sort_title = title;
  // This toggles and does not set, so it relies on the title being visible when just added.
  if (item.Flag("hidden")) bar.ToggleTitleHidden(title->GetColumnID(), false);
}

std::unique_ptr<SCLView> BuildTitleBar(const Item& item, Layout& layout) {
  auto bar = layout.MakeView<SCLTitleBar>(item);
  SCLTitle* sort_title = nullptr;
  for (const Item& title : item.List("titles")) BuildTitle(title, *bar, sort_title);
  if (sort_title) bar->SetSortTitle(sort_title, false);
  if (const auto name = item.Find("settings")) {
    bar->SetSettingsName(SCLString(name->AsString()));
    // Reading the name back shows whether the bar accepted it. Saving is turned on only after
    // that, so it never goes on without a name.
    if (bar->GetSettingsName().IsEmpty()) name->Fail("a name of 1 to 13 characters");
    bar->SetSavesSettings(true);
  }
  bar->SetContextMenuAllowed(item.Flag("context-menu", true));
  // Copies into the font that the bar already holds; without the key that font stays as it is.
  if (const auto font = item.Find("font")) ReadFont(font).CopyTo(*bar->GetFont());
  if (const auto size = item.Find("cell-size")) {
    bar->SetCellWidth(Truncate(size->AsSize().width));
    bar->SetCellHeight(Truncate(size->AsSize().height));
  }
  if (const auto name = item.Find("header-area")) {
    // Keeps its own copy of the name, since the optional ends with this block.
    layout.Later([name = *name, &layout, &built = *bar] {
      built.SetHeaderAreaView(layout.Resolve<SCLView>(name));
    });
  }
  return bar;
}

const ViewClass kClass("SCLTitleBar", BuildTitleBar);

}  // namespace
}  // namespace compiler
