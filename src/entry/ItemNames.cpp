/*
 * Judges and repairs item names with one shared test for forbidden characters, applied to the name
 * without its trailing dots and spaces. Checking and repairing therefore agree on which names are
 * bad, and the alert is a separate call left to the caller.
 */
#include "entry/ItemNames.h"

#include <string>
#include <string_view>

#include "app/windows/SCLAlertWindow.h"
#include "foundation/localisation/Localize.h"

namespace {

constexpr char16_t kReplacement = u'-';

constexpr char16_t kBadNameAlert[] =
    u"$$$/generalStrings/Alert/BadName=An item name cannot contain any of the following "
    u"characters: \\ / * ? #{quot} #{lt} #{gt} | , : ; because they interfere with cross-platform "
    u"compatibility.";

bool IsForbidden(char16_t character) {
  if (character < 0x20) return true;
  switch (character) {
    case u'"':
    case u'*':
    case u',':
    case u'/':
    case u'\\':
    case u'|':
      return true;
    default:
      // This range covers : ; < = > and ?, which are neighbours in the character set.
      return character >= u':' && character <= u'?';
  }
}

// The name without its trailing run of dots and spaces.
std::u16string_view BodyOf(std::u16string_view name) {
  const size_t end = name.find_last_not_of(u". ");
  return end == std::u16string_view::npos ? std::u16string_view() : name.substr(0, end + 1);
}

}  // namespace

bool IsValidItemName(const ostrel::ktl::gen::String<char16_t>& name) {
  for (const char16_t character : BodyOf(name.View())) {
    if (IsForbidden(character)) return false;
  }
  // An empty name, or one of only dots and spaces, has no body and so passes.
  return true;
}

bool MakeValidItemName(ostrel::ktl::gen::String<char16_t>& name) {
  std::u16string repaired(BodyOf(name.View()));
  bool is_changed = false;
  for (char16_t& character : repaired) {
    if (!IsForbidden(character)) continue;
    character = kReplacement;
    is_changed = true;
  }
  // The trimmed copy is stored only after a replacement: "a:b. " becomes "a-b", while "ab. " keeps
  // its ending and the answer is false.
  if (is_changed) name.Assign(repaired.c_str());
  return is_changed;
}

void ShowBadItemNameAlert() {
  SCLAlertWindow::ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution,
                            LocalizeZString(SCLWString(kBadNameAlert)));
}
