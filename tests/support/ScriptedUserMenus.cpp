// How the scripted user reads and works menus.
#include <gtest/gtest.h>

#include "platform/system/Unicode.h"
#include "platform/widgets/MenuTracker.h"
#include "support/ScriptedUser.h"

namespace test {
namespace {

using platform::MenuChoice;
using platform::internal::MenuPanel;
using platform::internal::MenuTracker;

// Fails the test when the innermost open menu has no such item.
int FindRow(const std::u16string& text) {
  // Null while no menu is open; the loop then has no passes and the failure below reports an empty
  // list. Of several rows with the same text, the topmost is found.
  const MenuPanel* panel = MenuTracker::GetFrontPanel();
  for (int row = 0; panel && row < panel->CountRows(); ++row) {
    const MenuChoice choice = panel->ChoiceOf(row);
    if (platform::GetMenuItemText(choice.menu, choice.item) == text) return row;
  }
  ADD_FAILURE() << "The user cannot find \"" << platform::UTF16ToUTF8(text) << "\" among "
                << testing::PrintToString(GetOpenMenuItems());
  return MenuPanel::kNoRow;
}

std::string Describe(const MenuPanel& panel, int row) {
  const MenuChoice choice = panel.ChoiceOf(row);
  // The test for a missing choice must come first, since the next lines look into the menu. A
  // marked item that is also disabled comes out as "(*Icons)".
  if (!choice || choice.menu->Item(choice.item)->IsSeparator()) return "-";
  const platform::internal::MenuItem& item = *choice.menu->Item(choice.item);
  const std::string text = (item.mark ? "*" : "") + platform::UTF16ToUTF8(item.text);
  return panel.IsUsable(row) ? text : "(" + text + ")";
}

}  // namespace

Place OnMenuItem(std::u16string text) {
  // The row is looked up when the place is asked for, so a step can name an item of a menu that
  // has yet to open.
  return [text] {
    const int row = FindRow(text);
    // The test has already failed by now, and the user goes on with a default point.
    if (row == MenuPanel::kNoRow) return platform::Point{};
    return MenuTracker::GetFrontPanel()->BoundsOf(row).Center();
  };
}

Place OnMenuTitle(std::u16string text) {
  return [text] {
    for (const auto& title : platform::internal::GetMenuBarTitles()) {
      if (title.text == text) return title.bounds.Center();
    }
    ADD_FAILURE() << "The menu bar has no title \"" << platform::UTF16ToUTF8(text) << "\".";
    return platform::Point{};
  };
}

std::vector<std::string> GetOpenMenuItems() {
  std::vector<std::string> items;
  const MenuPanel* panel = MenuTracker::GetFrontPanel();
  for (int row = 0; panel && row < panel->CountRows(); ++row)
    items.push_back(Describe(*panel, row));
  return items;
}

ScriptedUser& ScriptedUser::ChoosesFromMenu(std::vector<std::u16string> path) {
  // Clicking "View" opens its submenu, which is then the innermost menu in which "Icons" is
  // sought.
  for (const std::u16string& text : path) ScrollsToMenuItem(text).Clicks(OnMenuItem(text));
  return *this;
}

ScriptedUser& ScriptedUser::ChoosesFromMenuBar(std::vector<std::u16string> path) {
  // An empty path throws here, before the next line steps past its first text. A path of one title
  // just clicks that title.
  Clicks(OnMenuTitle(path.at(0)));
  return ChoosesFromMenu({path.begin() + 1, path.end()});
}

ScriptedUser& ScriptedUser::ScrollsToMenuItem(const std::u16string& text) {
  // Steps added while a step runs come next, so the scrolling is done before the click that
  // ChoosesFromMenu has already queued.
  return Does([this, text] {
    const int row = FindRow(text);
    if (row == MenuPanel::kNoRow) return;
    const MenuPanel& panel = *MenuTracker::GetFrontPanel();
    const platform::Point item = panel.BoundsOf(row).Center();
    // A row that is not found at its own centre is out of view.
    if (panel.RowAt(item) == row) return;
    const platform::Point middle = panel.bounds().Center();
    // One notch at a time, then a fresh look, as the rows have moved. With the item at 300 and the
    // middle at 200 it scrolls by -1, which is down.
    Scrolls(middle, item.v < middle.v ? 1 : -1).ScrollsToMenuItem(text);
  });
}

}  // namespace test
