#include "standins/core/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Requests.h"
#include "standins/core/Status.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

namespace fs = std::filesystem;

fs::path DataFolder() {
  fs::path folder = ViewOf(std::getenv("XDG_DATA_HOME"));
  if (!folder.is_absolute()) folder = fs::path(ViewOf(std::getenv("HOME"))) / ".local/share";
  return folder / "tessary";
}

// "de_CH.UTF-8" gives "de_ch".
std::u16string LocaleOfEnvironment() {
  std::string_view name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (name.empty()) name = ViewOf(std::getenv(variable));
  }
  name = name.substr(0, name.find_first_of(".@"));
  if (name.find('_') == std::string_view::npos) return u"en_us";

  std::u16string locale;
  for (const char c : name) locale += c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  return locale;
}

void AddClientProcs(QSessionInterface& procs) {
  procs.GetApplicationName = kMember<&Session::GetApplicationName>;
  procs.GetProductID = kMember<&Session::application_name>;
  procs.GetLocale = kMember<&Session::locale>;
  procs.GetDictionaryPath = kMember<&Session::GetDictionaryPath>;
  procs.GetPreferenceState = kMember<&Session::preference_state>;
  procs.GetSettingsValue = kMember<&Session::GetSettingsValue>;
  procs.SetSettingsValue = kMember<&Session::SetSettingsValue>;
  procs.SetUILayerInterface = kMember<&Session::SetUILayerInterface>;
  procs.SetLocalizationStrings = kMember<&Session::SetLocalizationStrings>;
  procs.SuppressUI = kMember<&Session::SuppressUI>;
  procs.SuppressUIIsEnabled = kMember<&Session::suppresses_ui>;
  procs.ErrorUI = kMember<&Session::ErrorUI>;
  procs.PushNotifyCallback = kMember<&Session::PushNotifyCallback>;
  procs.TopNotifyCallback = kMember<&Session::TopNotifyCallback>;
  procs.PopNotifyCallback = kMember<&Session::PopNotifyCallback>;
  procs.AcquireInterest = kMember<&Session::AcquireInterest>;
  procs.RelinquishInterest = kMember<&Session::RelinquishInterest>;
  procs.GetFavorites = kMember<&Session::GetFavorites>;
  procs.AddFavorite = kMember<&Session::AddFavorite>;
  procs.RemoveFavorite = kMember<&Session::RemoveFavorite>;
  procs.GetURL = [](QCSession*, QCString* url_or_path) {
    const std::u16string text = TextOf(url_or_path);
    return HandleOf(text.starts_with(u'/') ? URL::ForFilePath(text) : URL::Parse(text));
  };
  procs.GetURLForFilePath = [](QCSession*, QCString* path) {
    return HandleOf(URL::ForFilePath(TextOf(path)));
  };
  procs.GetParentWindow = kKnowsNone;
}

// There are no Workspaces, and so no projects, nodes, places or work in the background.
void AddWorkspaceProcs(QSessionInterface& procs) {
  procs.ExploreServers = [](QCSession* session, QCContainer* servers, QCFlags*) {
    return session && Fill<Object>(servers, {}) ? NewSuccess()
                                                : NewFailure(kQStatusCodeBadParameterPassed);
  };
  procs.ConnectServer = [](QCSession*, QCString* url, QCString*, QCServer**, QCFlags*) {
    const Ref<URL> address(URL::Parse(TextOf(url)));
    return NewFailure(address ? kQStatusCodeNetworkFailure : kQStatusCodeIllegalURL);
  };
  procs.GetPlaces = [](QCSession*) { return NewContainer<Favorite>({}); };
  procs.ExploreAffectedNodes = [](QCSession*, int32_t, QCContainer* nodes) {
    Fill<Object>(nodes, {});
  };
  const auto know_none = [](auto&... slots) { ((slots = kKnowsNone), ...); };
  know_none(procs.FindServer, procs.DeclareServer, procs.VisitServer, procs.UnvisitServer,
            procs.FindProjectForURL, procs.FindProjectForReplicaPath,
            procs.FindProjectForReplicaSpec, procs.GetKnownURL, procs.GetKnownURLForReplica,
            procs.GetKnownProjectFile, procs.GetKnownProjectForURL,
            procs.GetKnownProjectAssetForURL, procs.GetKnownProjectFolderForURL, procs.MountProject,
            procs.MountProjectIn, procs.UnmountProject, procs.IsEditing, procs.IsLinked,
            procs.GetKnownNode, procs.GetSpecialNode, procs.GetSpecialNodeURL,
            procs.GetAffectedIndexedNode, procs.IsAffectedNode, procs.AcknowledgeAffectedNode,
            procs.GetFavoriteForPlace, procs.Pump, procs.PumpUI, procs.IsSpinning);
}

}  // namespace

Session::Session(std::u16string name)
    : application_name(std::move(name)),
      locale(LocaleOfEnvironment()),
      dictionary_folder(platform::TextFromPath((DataFolder() / "dictionaries").native())),
      settings(DataFolder() / "core.db") {}

bool Session::GetSettingsValue(QCString* section, QCString* key, QCString* value,
                               QCString* default_value) {
  std::u16string text = TextOf(default_value);
  return section && key && settings.Get(TextOf(section), TextOf(key), text) && Fill(value, text);
}

bool Session::SetSettingsValue(QCString* section, QCString* key, QCString* value) {
  return section && key && value && settings.Set(TextOf(section), TextOf(key), TextOf(value));
}

void Session::SetLocalizationStrings(QCAttributeList* strings) {
  if (strings) localization_strings = As<AttributeList>(strings)->values;
}

void Session::ErrorUI(platform::WindowRef, QCStatus* handle) const {
  const Status* status = As<Status>(handle);
  if (suppresses_ui || !status || status->IsSuccess()) return;
  std::fprintf(stderr, "libtessary-core: an operation failed with status %d\n", status->code);
}

void Session::PushNotifyCallback(QNotifyCallback function, void* reference_value, int32_t kind) {
  if (function) callbacks.push_back({function, reference_value, kind});
}

bool Session::TopNotifyCallback(QNotifyCallback* function) const {
  *function = callbacks.empty() ? nullptr : callbacks.back().function;
  return !callbacks.empty();
}

void Session::PopNotifyCallback() {
  if (!callbacks.empty()) callbacks.pop_back();
}

int32_t Session::AcquireInterest(int32_t) {
  for (int32_t interest = 0; interest < kQNoInterest; ++interest) {
    if (interests_in_use[interest]) continue;
    interests_in_use.set(interest);
    return interest;
  }
  return kQNoInterest;
}

void Session::RelinquishInterest(int32_t interest) {
  if (interest >= 0 && interest < kQNoInterest) interests_in_use.reset(interest);
}

bool Session::AddFavorite(QCFavorite* favorite) {
  const auto is_same = [favorite](const Favorite* each) { return each->IsSameAs(favorite); };
  if (!favorite || std::ranges::any_of(favorites, is_same)) return false;
  favorites.emplace_back(As<Favorite>(favorite));
  RaiseNotification(HandleOf(this), kQNotifyPlacesChanged);
  return true;
}

bool Session::RemoveFavorite(QCFavorite* favorite) {
  const auto is_same = [favorite](const Favorite* each) { return each->IsSameAs(favorite); };
  if (std::erase_if(favorites, is_same) == 0) return false;
  RaiseNotification(HandleOf(this), kQNotifyPlacesChanged);
  return true;
}

void OfferSession() {
  QSessionInterface procs;
  AddClientProcs(procs);
  AddWorkspaceProcs(procs);
  Offer(procs);
  // Sessions come from the host, so the library has none of its own to release.
  Offer(QLibInterface{.ReleaseSession = kKnowsNone});
}

QUILayerInterface* GetUILayer(QCSession* session) { return As<Session>(session)->ui_layer; }

int GetNotifyCallbackCount(QCSession* session) {
  return static_cast<int>(As<Session>(session)->callbacks.size());
}

std::u16string GetLocalizationString(QCSession* session, std::u16string_view section,
                                     std::u16string_view key) {
  const AttributeList::Values& strings = As<Session>(session)->localization_strings;
  const auto found = strings.find({std::u16string(section), std::u16string(key)});
  return found == strings.end() ? u"" : found->second;
}

}  // namespace standins

using namespace standins;

void* StandInNewSession(const char* application_name) {
  return HandOver(new Session(Widen(application_name)));
}

void StandInSetLocale(void* session, const char* locale) {
  if (Session* object = As<Session>(session)) object->locale = Widen(locale);
}

void StandInSetDictionaryFolder(void* session, const char* path) {
  if (Session* object = As<Session>(session)) object->dictionary_folder = Widen(path);
}

void StandInEnableVersioning(void* session, int enable) {
  if (Session* object = As<Session>(session)) {
    object->preference_state = enable ? kQPreferenceEnabled : kQPreferenceDisabled;
  }
}
