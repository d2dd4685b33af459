#include "entry/ResourceScope.h"

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibrary.h"
#include "client/core/QClient.h"
#include "client/strings/LocaleStringsFile.h"
#include "client/strings/UIStrings.h"
#include "foundation/localisation/SCLZStringDict.h"

using namespace ostrel::q;

namespace {

constexpr std::u16string_view kFrameworkBundleIdentifier = u"org.tessary.framework";

constexpr std::pair<const char*, const LocalizedString*> kTextsForCore[] = {
    {"key_myprojects", &ui_strings::kProductName},
    {"key_autoversion", &ui_strings::kVersionsDialogVersionAutomaticSave},
    {"key_versionrefuseddelete", &ui_strings::kVersionsDialogVersionRefusedDelete},
    {"key_versionrefusedmove", &ui_strings::kVersionsDialogVersionRefusedMove},
    {"key_tessary", &ui_strings::kProductName},
};

// Opened on first use, and closed when the library is unloaded.
SCLBundleResources& FrameworkResources() {
  static SCLBundleResources resources(
      platform::CFBundleGetBundleWithIdentifier(kFrameworkBundleIdentifier));
  return resources;
}

SCLBundleResources* class_library = nullptr;
int32_t open_scopes = 0;

bool EnsureFrameworkStarted() {
  class_library =
      SCLInitApplication(FrameworkResources().GetBundle(), {}, LoadLocaleStringsFile().buffer);
  SCLApplication::SetUseAppModalState(true);
  return class_library != nullptr;
}

void HandCoreLocalization() {
  if (!HasLocaleSession()) return;
  const QAttributeList texts = QAttributeList::New();
  for (const auto& [key, text] : kTextsForCore) {
    texts.SetStringValue(QString::NewString("q"), QString::NewString(key),
                         QString::NewUniString(text->GetChars()));
  }
  GlobalSession().SetLocalizationStrings(texts);
  GlobalSession().SetSettingsValue(QString::NewString("network"),
                                   QString::NewString("exploreServersSLPOptimizationDelay"),
                                   QString::NewString("86400"));
}

}  // namespace

ResourceFileScope::ResourceFileScope() : Scope(FrameworkResources()) {}

ResourceScope::ResourceScope(platform::WindowRef window) : window_(window) {
  if (open_scopes == 0 && !class_library) {
    EnsureFrameworkStarted();
    HandCoreLocalization();
  }
  ++open_scopes;
}

ResourceScope::~ResourceScope() { --open_scopes; }

void StopClassLibrary() {
  SCLShutdownApplication(std::exchange(class_library, nullptr));
  // The first text of a key stays, so the next session could not have a language of its own.
  SCLZStringDict::GetGlobal() = {};
}
