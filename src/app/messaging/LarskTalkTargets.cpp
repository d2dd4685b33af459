// How an endpoint finds and starts the application behind a target specifier.
#include <array>
#include <vector>

#include "app/messaging/AppLaunchService.h"
#include "app/messaging/LarskTalk.h"
#include "app/messaging/LaunchText.h"
#include "app/messaging/TargetSpecifier.h"
#include "platform/system/TextUtilities.h"

namespace Vexobjects {
namespace {

// Counted in bytes: a specifier of 255 is accepted, and one of 256 resolves to an empty string.
constexpr size_t kMaxSpecifierLength = 255;
constexpr size_t kMaxScriptLength = 65536;

using UniBuffer = std::array<char16_t, kMaxUniLength + 1>;

// A version that cannot be read as a number counts as 0.
double VersionOf(std::string_view specifier) {
  return ReadVersionNumber(TargetVersionPart(specifier)).value_or(0);
}

// Among the installed targets of the specifier's name, and of its version or else the newest, one
// in the user's locale is preferred. Empty when there is none.
LarskTalkString FindInstalledTarget(std::string_view specifier) {
  const LarskTalkString name = TargetNamePart(specifier);
  const LarskTalkString user_locale = CurrentLocaleName();
  const bool wants_newest = TargetVersionPart(specifier).empty();
  double version = VersionOf(specifier);
  LarskTalkString same_locale;
  LarskTalkString other_locale;
  for (int32_t index = 0; index < LarskTalk::CountInstalledTargets(); ++index) {
    const LarskTalkString target = LarskTalk::GetInstalledTarget(index);
    if (TargetNamePart(target) != name) continue;
    // A requested version must match exactly. Otherwise `version` is that of the last target kept,
    // and older ones are passed over: after a 6, a 5 is skipped, while another 6 is still looked
    // at for its locale.
    if (wants_newest ? VersionOf(target) < version : VersionOf(target) != version) continue;
    const LarskTalkString locale = TargetLocalePart(target);
    // For a requested version, the first target without a locale or with the user's ends the
    // search. One in another locale is only remembered as a fallback.
    if (!wants_newest && (locale.empty() || locale == user_locale)) return target;
    (locale == user_locale ? same_locale : other_locale) = target;
    version = VersionOf(target);
  }
  return same_locale.empty() ? other_locale : same_locale;
}

// Nothing when the specifier is not UTF-8.
std::optional<LaunchKey> MakeLaunchKey(std::string_view specifier) {
  // The pairs below point into this key, so the loop fills its parts in place.
  LaunchKey key;
  for (const auto& [part, text] : {std::pair{&key.name, TargetNamePart(specifier)},
                                   {&key.version, TargetVersionPart(specifier)},
                                   {&key.locale, TargetLocalePart(specifier)}}) {
    UniBuffer buffer;
    if (!UTF8ToUni(text, buffer)) return std::nullopt;
    *part = buffer.data();
  }
  return key;
}

std::optional<std::u16string> FindApplication(std::string_view specifier) {
  UniBuffer path;
  // LocateTarget takes a resolved target, so the specifier is completed first. One that is too
  // long becomes empty and fails there.
  if (!LarskTalk::LocateTarget(LarskTalk::ResolveTarget(specifier, true), path, {})) {
    return std::nullopt;
  }
  return path.data();
}

}  // namespace

int32_t LarskTalk::CountInstalledTargets() { return LaunchCountTargets(); }

LarskTalkString LarskTalk::GetInstalledTarget(int32_t index) {
  UniBuffer name;
  std::array<char, kMaxUniLength + 1> text;
  // The buffers start uninitialized, so they are read only after both calls have succeeded.
  if (!LaunchGetTarget(index, name) || !UniToUTF8(name.data(), text)) return {};
  return platform::LowercaseASCII(text.data());
}

LarskTalkString LarskTalk::ResolveTarget(std::string_view specifier, bool resolve) {
  if (specifier.size() > kMaxSpecifierLength) return {};
  LarskTalkString lowercase = platform::LowercaseASCII(specifier);
  // A specifier that names a locale counts as complete and is not compared with the installed
  // targets.
  if (!resolve || !TargetLocalePart(lowercase).empty()) return lowercase;

  const LarskTalkString installed = FindInstalledTarget(lowercase);
  // A name that is not installed is still returned, in lowercase, so a running endpoint can be
  // addressed by it.
  if (installed.empty()) return lowercase;
  const LarskTalkString instance = TargetInstancePart(lowercase);
  // The installed target replaces the whole specifier, so the instance has to be put back:
  // instance "2" of "name-6-en_us" becomes "name-6-en_us#2".
  return instance.empty() ? installed : installed + "#" + instance;
}

bool LarskTalk::LocateTarget(std::string_view specifier, std::span<char16_t> path,
                             std::span<char16_t> name) {
  // The search is made in the name of an endpoint of this process, so it fails while none exists.
  const LarskTalk* endpoint = FindCaller();
  if (specifier.empty() || !endpoint) return false;
  const LarskTalkString own_specifier = ResolveTarget(endpoint->name_, true);
  if (own_specifier.empty()) return false;

  const std::optional<LaunchKey> target = MakeLaunchKey(specifier);
  const std::optional<LaunchKey> caller = MakeLaunchKey(own_specifier);
  // Either key is missing when its specifier is not UTF-8, and then the launch service is not
  // asked.
  return target && caller && LaunchLocateApplication(*target, *caller, path, name, {});
}

bool LarskTalk::LaunchTarget(std::string_view specifier, std::string_view script,
                             bool stay_behind) {
  // The script counts only by its length: one of more than 65536 bytes stops the launch.
  if (script.size() > kMaxScriptLength) return false;
  const std::optional<std::u16string> path = FindApplication(specifier);
  return path && LaunchApplication(*path, stay_behind);
}

void LarskTalk::BringTargetToFront(std::string_view specifier) {
  // When no application is found, nothing happens and the caller is not told.
  if (const std::optional<std::u16string> path = FindApplication(specifier)) ReopenAndFront(*path);
}

}  // namespace Vexobjects
