/*
 * Gives the palette tests their fixture: it makes palettes, shows them in a palette window, and
 * turns tabs and points of a group into screen positions for the simulated mouse. A place is
 * worked out when it is called, not when it is made, so it follows a group that moves, and the
 * group must still be alive then.
 */
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "app/windows/SCLWindow.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "support/toolkit/ToolkitTest.h"

namespace test {

// Palette windows on the headless screen of 1280 x 800.
class PaletteTest : public ToolkitTest {
 protected:
  static std::unique_ptr<SCLDragPaletteView> NewPalette(const char16_t* title,
                                                        SCLSize size = {240, 60},
                                                        int32_t order = 0) {
    auto view = SCLNewView<SCLDragPaletteView>({0, 0, size.width, size.height});
    // The title is also the name by which FindByName and stored layouts look a palette up.
    view->SetTitle(SCLWString(title));
    view->SetName(SCLWString(title));
    view->SetOrderKey(order);
    view->SetMinSize({100, 40});
    return view;
  }

  // A shown palette window with those tabs, of which the first is current.
  SCLDragPaletteContainer* ShowPalettes(SCLPoint where,
                                        std::initializer_list<const char16_t*> titles,
                                        SCLSize size = {240, 60}) {
    // The window is 16 higher than its palettes to make room for the tab bar: 240 x 60 gives 240 x
    // 76.
    SCLDragPaletteContainer* group = SCLDragPaletteContainer::CreatePaletteWindow(
        {where.x, where.y, size.width, size.height + 16}, *like_, false);
    int32_t order = 0;
    // The keys run 1, 2, 3 in the order of the titles, in any group made here.
    for (const char16_t* title : titles) group->AddPaletteView(NewPalette(title, size, ++order));
    group->SelectPalette(0, true);
    group->GetWindow()->Show();
    user.Acts();
    return group;
  }

  static std::vector<std::u16string> TitlesOf(const SCLDragPaletteContainer& group) {
    std::vector<std::u16string> titles;
    for (SCLDragPaletteView* view : group.GetPaletteViews()) {
      titles.emplace_back(view->GetTitle().View());
    }
    return titles;
  }

  // The middle of a tab, on the screen.
  static Place OnTab(const SCLDragPaletteContainer& group, int32_t index) {
    return [&group, index] {
      const SCLRect tab = group.GetPaletteViews().GetItem(index)->GetTabRect();
      SCLPoint middle = {tab.x + tab.width / 2, tab.y + tab.height / 2};
      // The tab rects of a docked group are in the strip's coordinates and have to be converted
      // before LocalToGlobal.
      if (group.IsDocked()) middle = group.FromStripCoordinates(middle);
      return SCLPointToQDPoint(group.LocalToGlobal(middle));
    };
  }

  static Place InGroup(const SCLDragPaletteContainer& group, float x, float y) {
    return [&group, x, y] { return SCLPointToQDPoint(group.LocalToGlobal({x, y})); };
  }

  std::unique_ptr<SCLDragPaletteContainer> like_ =
      SCLNewView<SCLDragPaletteContainer>({0, 0, 100, 100});
};

}  // namespace test
