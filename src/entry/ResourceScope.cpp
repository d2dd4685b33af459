/*
 * Opens the framework's resources and starts the class library on demand. The bundle, the library
 * pointer and the count of open scopes are shared by all scopes. The library outlives the scopes:
 * it runs until StopClassLibrary empties the pointer, and the next start hands the core its texts
 * again.
 */
#include "entry/ResourceScope.h"

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibrary.h"
#include "client/core/QClient.h"
#include "client/strings/LocaleStringsFile.h"
#include "client/strings/UIStrings.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "platform/system/Global.h"

using namespace ostrel::q;

namespace {

constexpr std::u16string_view kFrameworkBundleIdentifier = u"org.tessary.framework";

// Holds pointers to the strings, so their text is read only at the hand-over, after
// EnsureFrameworkStarted has loaded the locale file.
constexpr std::pair<const char*, const LocalizedString*> kTextsForCore[] = {
    {"key_myprojects", &ui_strings::kProductName},
    {"key_autoversion", &ui_strings::kVersionsDialogVersionAutomaticSave},
    {"key_versionrefuseddelete", &ui_strings::kVersionsDialogVersionRefusedDelete},
    {"key_versionrefusedmove", &ui_strings::kVersionsDialogVersionRefusedMove},
    {"key_tessary", &ui_strings::kProductName},
};

// Opened on first use, and closed when the library is unloaded.
SCLBundleResources& FrameworkResources() {
  return platform::Global<SCLBundleResources, platform::kKeptWhileLoaded,
                          struct FrameworkBundleResources>([] {
    return SCLBundleResources(
        platform::CFBundleGetBundleWithIdentifier(kFrameworkBundleIdentifier));
  });
}

// Null means that the library is not running. It is a reference, so that starting and stopping can
// assign to it.
SCLBundleResources*& ClassLibrary() {
  return platform::Global<SCLBundleResources*, platform::kKeptForEver, struct ClassLibraryTag>();
}
int32_t& OpenScopes() {
  return platform::Global<int32_t, platform::kKeptForEver, struct OpenScopesTag>();
}

bool EnsureFrameworkStarted() {
  // If the start answers null, the pointer stays empty, and a later outermost scope tries again.
  ClassLibrary() =
      SCLInitApplication(FrameworkResources().GetBundle(), {}, LoadLocaleStringsFile().buffer);
  SCLApplication::SetUseAppModalState(true);
  return ClassLibrary() != nullptr;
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

platform::ResFileRefNum ResourceFileScope::GetFile() const {
  return FrameworkResources().GetResourceFile();
}

// files_ is built before this body runs, so the framework's file is already in front when the
// library starts.
ResourceScope::ResourceScope(platform::WindowRef window) : window_(window) {
  // Only an outermost scope starts the library; a nested one does not try again after a failed
  // start.
  if (OpenScopes() == 0 && !ClassLibrary()) {
    EnsureFrameworkStarted();
    HandCoreLocalization();
  }
  // Counted last: if the start throws, the destructor does not run, and the count is still right.
  ++OpenScopes();
}

ResourceScope::~ResourceScope() { --OpenScopes(); }

void StopClassLibrary() {
  // The pointer is already null while the shutdown runs.
  SCLShutdownApplication(std::exchange(ClassLibrary(), nullptr));
  // The first text of a key stays, so the next session could not have a language of its own.
  SCLZStringDict::GetGlobal() = {};
}
