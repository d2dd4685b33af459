/*
 * Builds toolbars, palettes and the containers that show palettes as tabs. A container builds its
 * palettes through the Layout like any other view, checks that each really is a palette, takes
 * them over and then selects one. A palette's menu is given by name and is connected later, when
 * it can be resolved.
 */
#include "controls/menus/SCLMenu.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "controls/palettes/SCLToolbarView.h"
#include "foundation/text/SCLString.h"
#include "platform/draw/Theme.h"
#include "resource-compiler/Layout.h"

namespace compiler {
namespace {

// A palette is known to saved layouts by its `name`, which the document knows it by too.
std::unique_ptr<SCLView> BuildPalette(const Item& item, Layout& layout) {
  auto palette = layout.MakeView<SCLDragPaletteView>(item);
  if (const auto name = item.Find("name"))
    palette->SetName(SCLWString(SCLString(name->AsString().c_str())));
  palette->SetTitle(item["title"].AsText());
  palette->SetFixed(item.Flag("fixed"));
  if (const auto order = item.Find("order")) palette->SetOrderKey(order->AsID());
  if (const auto size = item.Find("minimum-size")) palette->SetMinSize(size->AsSize());
  if (const auto size = item.Find("maximum-size")) palette->SetMaxSize(size->AsSize());
  if (const auto menu = item.Find("menu")) {
    // Copies the item out of the optional, which is gone by the time the callback runs.
    layout.Later([menu = *menu, &layout, &built = *palette] {
      built.SetPaletteMenu(layout.Resolve<SCLMenu>(menu));
    });
  }
  palette->SetThemeBackgroundBrush(platform::kThemeBrushUtilityWindowBackgroundActive);
  return palette;
}

// `palettes` are its tabs, of which `current` is shown.
std::unique_ptr<SCLView> BuildContainer(const Item& item, Layout& layout) {
  auto container = layout.MakeView<SCLDragPaletteContainer>(item);
  for (const Item& palette : item.List("palettes")) {
    std::unique_ptr<SCLView> built = layout.BuildView(palette);
    // The cast is checked while `built` still owns the view, so a view of another class is not
    // leaked when the layout fails.
    auto* view = SCLCast<SCLDragPaletteView>(built.get());
    if (!view) palette.Fail("a palette must be an SCLDragPaletteView");
    // Ownership moves from the general pointer to one of the palette type, which the container
    // asks for. Nothing may come between the two lines, as the view has no owner there.
    built.release();
    container->AddPaletteView(std::unique_ptr<SCLDragPaletteView>(view));
  }
  int32_t shown = 0;
  if (const auto current = item.Find("current")) {
    shown = current->AsID();
    // Compared with the palettes just added, so this must follow the loop: with three palettes, 0
    // to 2 are accepted.
    if (shown < 0 || shown >= container->GetPaletteViews().GetCount()) {
      current->Fail("current must be the index of one of the palettes");
    }
  }
  container->SelectPalette(shown, true);
  return container;
}

// A toolbar is known to saved layouts by its `name`; its `title` names it in the window menu, and
// `order` places it among the toolbars.
std::unique_ptr<SCLView> BuildToolbar(const Item& item, Layout& layout) {
  auto toolbar = layout.MakeView<SCLToolbarView>(item);
  const std::string name = item["name"].AsString();
  // The message spells out the limit, so it has to change along with kMaxNameLength.
  if (name.empty() || name.size() > SCLToolbarView::kMaxNameLength) {
    item["name"].Fail("expected a name of 1 to 255 characters");
  }
  toolbar->SetName(SCLString(name.c_str()));
  toolbar->SetTitle(item["title"].AsText());
  if (const auto order = item.Find("order")) toolbar->SetOrder(order->AsID());
  toolbar->SetThemeBackgroundBrush(platform::kThemeBrushDialogBackgroundActive);
  return toolbar;
}

// Each of these ties a class name to its builder. Containers also depend on the palette entry,
// because they build their tabs by class through the Layout.
const ViewClass kToolbar("SCLToolbarView", BuildToolbar);
const ViewClass kPalette("SCLDragPaletteView", BuildPalette);
const ViewClass kContainer("SCLDragPaletteContainer", BuildContainer);

}  // namespace
}  // namespace compiler
