/*
 * Helpers for menu tests: a handler that logs the commands sent to it, builders for items and
 * menus, and a text dump that first compares a menu's own items with the toolbox's copy.
 */
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "controls/menus/SCLMenu.h"

namespace test {

// Notes the commands that it gets, a query as "COPY?", and handles those that it knows.
class CommandLog : public SCLMessageHandler {
 public:
  // Other kinds of message are refused unlogged. Queries and commands get the same answer from
  // knows, but on_command runs just for real commands, after they are logged.
  bool HandleMessage(SCLMessage& message) override {
    const auto* command = SCLCast<SCLControlMsg>(&message);
    if (!command) return false;
    const OSType what = command->GetWhat();
    std::string text;
    // The code is unpacked from its highest byte, so 0x434F5059 becomes "COPY".
    for (const int shift : {24, 16, 8, 0}) text += static_cast<char>(what >> shift);
    got.push_back(command->GetFlag() ? text + "?" : text);
    if (on_command && !command->GetFlag()) on_command(what);
    return knows.contains(what);
  }

  std::set<OSType> knows;
  std::function<void(OSType)> on_command;
  std::vector<std::string> got;
};

inline std::unique_ptr<SCLMenuItem> NewItem(const SCLWString& text, SCLMessageHandler* target,
                                            OSType command) {
  auto item = SCLNew<SCLMenuItem>(text);
  item->SetTarget(target);
  item->SetCommand(command);
  return item;
}

inline std::unique_ptr<SCLMenu> NewMenu(const SCLWString& title,
                                        std::initializer_list<const char16_t*> items = {}) {
  auto menu = SCLNew<SCLMenu>(title);
  for (const char16_t* text : items) menu->AddItem(SCLNew<SCLMenuItem>(text));
  return menu;
}

// The texts of the toolbox's menu, as in "Open|-|Quit". They must be those of the items too.
inline std::string TextsOf(const SCLMenu& menu) {
  // The counts are compared first because the loop walks both lists by the same index.
  if (platform::CountMenuItems(menu.GetMenuRef()) != menu.CountItems()) return "out of step";
  std::string texts;
  for (int32_t index = 0; index < menu.CountItems(); ++index) {
    const SCLMenuItem* item = menu.GetItem(index);
    // Toolbox items count from one, the menu's own from zero.
    const SCLWString shown = platform::GetMenuItemText(menu.GetMenuRef(), index + 1);
    if (shown != item->GetText() || menu.IndexOfItem(item) != index) return "out of step";
    texts += (index > 0 ? "|" : "") + shown.ToUTF8();
  }
  return texts;
}

}  // namespace test
