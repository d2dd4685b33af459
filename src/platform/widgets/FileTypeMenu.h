// For the platform layer only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/Navigation.h"

namespace platform::internal {

// What the type popup of a file dialog offers. Items count from 1, as the popup's values do.
class FileTypeMenu {
 public:
  FileTypeMenu(const NavDialogCreationOptions& options, bool has_type_list, bool offers_all_files);

  // Whether there is anything for the user to see.
  bool IsWanted() const { return is_wanted_; }
  std::vector<std::u16string> Titles() const;
  const NavMenuItemSpec& At(int item) const { return items_[item - 1]; }

  std::optional<int> Find(NavPopupMenuItem own_item) const;
  // An item of that type, if possible with that creator too.
  std::optional<int> Find(OSType type, OSType creator) const;

 private:
  int Add(const std::u16string& title);

  std::vector<NavMenuItemSpec> items_;
  std::optional<int> readable_files_;
  std::optional<int> all_files_;
  int first_custom_ = 1;
  int custom_count_ = 0;
  bool is_wanted_ = false;
};

}  // namespace platform::internal
