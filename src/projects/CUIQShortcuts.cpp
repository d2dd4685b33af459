#include "projects/CUIQShortcuts.h"

#include "app/application/SCLSystemUtilities.h"
#include "client/core/QContainer.h"
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QURL.h"
#include "dialogs/CUIFileDialogModule.h"
#include "projects/CUICommands.h"
#include "projects/CUIProjectBrowserHandler.h"

namespace CUIQUtilities {
namespace {

// The special node whose location Shift-Command-A opens.
constexpr int32_t kApplicationsNode = 105;

// The place of each letter, and whether it goes there only with Shift. A letter that wants Shift
// is taken without it too, and then does nothing.
struct PlaceKey {
  char16_t key;
  int32_t place;
  bool needs_shift;
};

constexpr PlaceKey kPlaceKeys[] = {
    {u'c', 4, true}, {u'd', 3, false}, {u'h', 6, true}, {u'k', 5, true}, {u'v', 1, true},
};

char16_t ToLower(char16_t key) { return key >= u'A' && key <= u'Z' ? key - u'A' + u'a' : key; }

}  // namespace

bool HandleShortcutKey(CUIFileDialogModule* module, char16_t key, bool command_key) {
  CUIProjectBrowserHandler* browser = module ? module->GetPage0Handler() : nullptr;
  if (!browser || !command_key) return false;
  if (key < u'A' || key > u'v') return module->HandleViewModeKey(key);
  const char16_t letter = ToLower(key);
  const bool shift = SCLIsShiftKeyDown();
  if (letter == u'a') {
    if (!shift) return false;
    const ostrel::q::QURL url = ostrel::q::GlobalSession().GetSpecialNodeURL(kApplicationsNode);
    ostrel::q::QTypedContainer<ostrel::q::QURL> path;
    if (url && url.ExploreCanonicalPathURLs(path)) browser->GoToPathURLs(path, true, false);
    return true;
  }
  if (letter == u'o') {
    CUICommands::PressOKButton(module, 0, nullptr);
    return true;
  }
  for (const PlaceKey& entry : kPlaceKeys) {
    if (entry.key != letter) continue;
    if (shift || !entry.needs_shift) browser->GoToPlace(entry.place);
    return true;
  }
  return module->HandleViewModeKey(key);
}

}  // namespace CUIQUtilities
