/*
 * Builds the list of the type popup once, in the constructor, and then answers lookups by item
 * number. The order is fixed: the item for all readable documents, the caller's own types, then a
 * separator and the item for all documents, each present only when asked for.
 */
#include "platform/widgets/FileTypeMenu.h"

#include "platform/text/Wording.h"

namespace platform::internal {
namespace {

constexpr char16_t kSeparator[] = u"-";

}  // namespace

FileTypeMenu::FileTypeMenu(const NavDialogCreationOptions& options, bool has_type_list,
                           bool offers_all_files) {
  const std::vector<NavMenuItemSpec>& custom = options.popup_extension;
  if (has_type_list) readable_files_ = Add(Localized(u"All Readable Documents"));
  // The caller's types start at item 2 when the readable item stands before them, otherwise at 1.
  first_custom_ = static_cast<int>(items_.size()) + 1;
  custom_count_ = static_cast<int>(custom.size());
  items_.insert(items_.end(), custom.begin(), custom.end());
  if (offers_all_files && (options.option_flags & kNavAllFilesInPopup)) {
    if (!custom.empty()) Add(kSeparator);
    all_files_ = Add(Localized(u"All Documents"));
  }
  // A single built-in item offers no choice, so it does not make the popup wanted, while one type
  // of the caller's does.
  is_wanted_ = !(options.option_flags & kNavNoTypePopup) && (!custom.empty() || items_.size() > 1);
}

int FileTypeMenu::Add(const std::u16string& title) {
  items_.push_back({.menu_item_name = title});
  return static_cast<int>(items_.size());
}

std::vector<std::u16string> FileTypeMenu::Titles() const {
  std::vector<std::u16string> titles;
  for (const NavMenuItemSpec& item : items_) titles.push_back(item.menu_item_name);
  return titles;
}

std::optional<int> FileTypeMenu::Find(NavPopupMenuItem own_item) const {
  if (own_item == NavPopupMenuItem::kAllReadableFiles) return readable_files_;
  return own_item == NavPopupMenuItem::kAllFiles ? all_files_ : std::nullopt;
}

std::optional<int> FileTypeMenu::Find(OSType type, OSType creator) const {
  std::optional<int> found;
  // The first item with both type and creator wins; failing that, the first with the type.
  for (int item = first_custom_; item < first_custom_ + custom_count_; ++item) {
    if (At(item).menu_type != type || At(item).menu_item_name == kSeparator) continue;
    if (At(item).menu_creator == creator) return item;
    if (!found) found = item;
  }
  return found;
}

}  // namespace platform::internal
