/*
 * Implements the session that a host works with: its settings, favorites, notify callbacks and
 * interests, and the way from URLs and paths to Workspaces, projects and files. OfferSession fills
 * one table of procs, partly from here and partly from the other Add functions, and offers it; its
 * entries turn handles into objects and call Session or a lookup. A session comes from
 * StandInNewSession, lists itself among the live ones and reads its Workspaces and projects from
 * the store. Working copies are placed by ProjectForReplicaPath, on which URLForReplica and
 * several entries build.
 */
#include "standins/core/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "standins/TestAids.h"
#include "standins/core/ClientUI.h"
#include "standins/core/Disk.h"
#include "standins/core/Editing.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Requests.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// Numbers that the host passes to GetSpecialNode and GetSpecialNodeURL. The documents folder is
// answered only as a URL, not as a node.
constexpr int32_t kSpecialNodeDisk = 100;
constexpr int32_t kSpecialNodeBroadcasting = 101;
constexpr int32_t kSpecialNodeDocuments = 105;

// Plain pointers in the order of creation, which own nothing: the constructor adds a session and
// the destructor must take it out.
std::vector<Session*>& LiveSessions() {
  return platform::Global<std::vector<Session*>, platform::kKeptForEver>();
}

// Empty if the folder is not found or has no path; GetSpecialNodeURL then answers null.
std::string DocumentsFolder() {
  platform::FSRef ref;
  std::string path;
  if (platform::FSFindFolder(platform::kUserDomain, platform::kDocumentsFolderType, false, ref) !=
          platform::kNoErr ||
      platform::FSRefMakePath(ref, path) != platform::kNoErr) {
    return {};
  }
  return path;
}

// "de_CH.UTF-8" gives "de_ch".
std::u16string LocaleOfEnvironment() {
  std::string_view name;
  // The first variable that is not empty decides, so LC_ALL goes before LC_MESSAGES and LANG.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (name.empty()) name = ViewOf(std::getenv(variable));
  }
  name = name.substr(0, name.find_first_of(".@"));
  // Names without a region, such as "C", "POSIX" or none at all, become "en_us".
  if (name.find('_') == std::string_view::npos) return u"en_us";

  std::u16string locale;
  // Lowers A to Z by hand, so the result does not depend on the C locale of the process.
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
  // The interest entries from here on ignore the session, because marks are looked up by the
  // interest's code alone.
  procs.IsAffectedNode = [](QCSession*, int32_t interest, QCNode* node) {
    return IsMarked(interest, As<Node>(node));
  };
  procs.GetAffectedIndexedNode = [](QCSession*, int32_t interest, int32_t index) {
    return HandleAs<QCNode*>(GetMarked(interest, index));
  };
  procs.ExploreAffectedNodes = [](QCSession*, int32_t interest, QCContainer* nodes) {
    if (Container* container = As<Container>(nodes)) ExploreMarked(interest, *container);
  };
  procs.AcknowledgeAffectedNode = [](QCSession*, int32_t interest, QCNode* node) {
    Acknowledge(interest, As<Node>(node));
  };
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

Session* SessionOf(QCSession* handle) { return As<Session>(handle); }

// A leading slash makes the text a file path, and anything else is parsed as a URL: "/tmp/a.png"
// is a path.
URL* URLOfText(std::u16string_view text) {
  return text.starts_with(u'/') ? URL::ForFilePath(text) : URL::Parse(text);
}

}  // namespace

// The mounted project whose working copies include the path, or else the desktop project. A path
// that is not absolute has no project and gives null.
ProjectNode* ProjectForReplicaPath(Session& session, std::u16string_view path) {
  if (!path.starts_with(u'/')) return nullptr;
  const std::string wanted = platform::PathFromText(path);
  Store::Query rows = session.store("SELECT id, workspace FROM projects WHERE mounted");
  while (rows.Step()) {
    const Ref<ServerNode> server(ServerNode::Get(session, rows.Int(1)));
    Ref<WorkspaceProject> project(server ? WorkspaceProject::Get(*server, rows.Int(0)) : nullptr);
    // A row whose Workspace or project cannot be had is passed over, and the search goes on.
    if (!project) continue;
    const std::string folder = project->ReplicaFolder();
    // Relies on the folder ending in a slash. With "/W/Art/", both "/W/Art/a.png" and "/W/Art"
    // match, the second through the added slash, but "/W/Artwork/a.png" does not.
    if (wanted.starts_with(folder) || wanted + '/' == folder) return std::move(project).Lend();
  }
  return DesktopProject::Get();
}

// Maps a working copy to its URL in the Workspace by swapping the project's replica folder for the
// project's URL. It does not ask whether the Workspace has the file. Paths outside mounted
// projects get the URL of their disk node.
URL* URLForReplica(Session& session, std::u16string_view path) {
  const Ref<ProjectNode> project(ProjectForReplicaPath(session, path));
  if (!project) return nullptr;
  if (project->IsDesktopProject()) {
    Ref<DiskNode> node(DiskNode::ForPath(platform::PathFromText(path)));
    // The URL outlives the node, which nobody may hold.
    Ref<URL> url(node ? node->GetURL() : nullptr);
    node = nullptr;
    return std::move(url).Lend();
  }
  // The cast holds because ProjectForReplicaPath gives either the desktop project, handled above,
  // or a WorkspaceProject.
  auto* workspace_project = static_cast<WorkspaceProject*>(static_cast<ProjectNode*>(project));
  const std::string folder = workspace_project->ReplicaFolder();
  std::string rest = platform::PathFromText(path);
  // Leaves the part below the folder: "/W/Art/" and "/W/Art/a/b.png" give "a/b.png". "/W/Art" is
  // shorter than the folder and leaves nothing, which stands for the project itself.
  rest.erase(0, std::min(rest.size(), folder.size()));
  // With an error code the check does not throw; a path that is missing on disk simply counts as
  // no folder.
  std::error_code ignored;
  const bool is_folder =
      rest.empty() || std::filesystem::is_directory(platform::PathFromText(path), ignored);
  // Folder URLs end in a slash, so a directory "Logos" becomes "Logos/". An empty rest stays
  // empty, or the project's URL would get a second slash.
  if (is_folder && !rest.empty() && !rest.ends_with('/')) rest += '/';
  return URL::Parse(project->GetURL()->GetCompleteURL() + platform::TextFromPath(rest));
}

namespace {

// The common body of the entries that look up a project and an asset by URL. Either output may be
// null if the caller does not want it. An empty core_type accepts whatever is found; otherwise an
// asset of another type is answered as no such resource.
template <class AssetHandle>
QCStatus* KnownProjectAsset(QCSession* handle, QCURL* url, QCProject** project_out,
                            AssetHandle** asset_out, std::string_view core_type) {
  Session* session = SessionOf(handle);
  // Cleared before the checks, so that a failure never leaves an old pointer with the caller.
  if (project_out) *project_out = nullptr;
  if (asset_out) *asset_out = nullptr;
  if (!session || !As<URL>(url)) return NewFailure(kQStatusCodeBadParameterPassed);
  ProjectNode* project = nullptr;
  Asset* asset = nullptr;
  if (!FindProjectAsset(*session, As<URL>(url), project, asset)) {
    return NewFailure(kQStatusCodeNoSuchResource);
  }
  // Both are held from here, so the early return below lets go of them as well.
  const Ref<ProjectNode> held_project(project);
  const Ref<Asset> held_asset(asset);
  if (!core_type.empty() && !asset->SeenAs(core_type))
    return NewFailure(kQStatusCodeNoSuchResource);
  if (project_out) *project_out = HandOver<ProjectNode>(project);
  if (asset_out) {
    // The caller gets a reference of its own, which must exist before held_asset drops its own at
    // the return. It is added by hand because the handle takes the type that the caller asked for.
    asset->AddRef();
    *asset_out = HandleAs<AssetHandle*>(asset);
  }
  return NewSuccess();
}

// Entries that answer a status hand objects over through outputs, with a reference for the caller.
// Entries that answer an object directly return null when the session or the thing is missing.
void AddWorkspaceProcs(QSessionInterface& procs) {
  procs.ExploreServers = [](QCSession* handle, QCContainer* servers, QCFlags* flags) {
    Session* session = SessionOf(handle);
    std::vector<Ref<Node>> found;
    if (!session || !As<Container>(servers)) return NewFailure(kQStatusCodeBadParameterPassed);
    session->Explore(ListingFlagsOf(flags), found);
    Fill(servers, found);
    return NewSuccess();
  };
  // Finds a Workspace by the root of its address, so a URL deep inside it works too. It serves
  // DeclareServer as well, so declaring an unknown address answers null.
  const auto find_server = [](QCSession* handle, QCString* url, QCString*) -> QCServer* {
    Session* session = SessionOf(handle);
    const Ref<URL> address(URL::Parse(TextOf(url)));
    if (!session || !address) return nullptr;
    return HandleOf(ServerNode::ForAddress(*session, address->GetRoot()));
  };
  procs.FindServer = find_server;
  procs.DeclareServer = find_server;
  procs.ConnectServer = [](QCSession* handle, QCString* url, QCString*, QCServer** server,
                           QCFlags*) {
    Session* session = SessionOf(handle);
    if (server) *server = nullptr;
    const Ref<URL> address(URL::Parse(TextOf(url)));
    // Checked before the address, so a missing session or output is reported as a bad parameter
    // even if the URL is bad too.
    if (!session || !server) return NewFailure(kQStatusCodeBadParameterPassed);
    if (!address) return NewFailure(kQStatusCodeIllegalURL);
    // Nothing here reaches the network: only the Workspaces of the store answer.
    *server = HandOver(ServerNode::ForAddress(*session, address->GetRoot()));
    // An address that the store does not know looks to the caller like a server that cannot be
    // reached.
    return *server ? NewSuccess() : NewFailure(kQStatusCodeNetworkFailure);
  };
  procs.GetKnownNode = [](QCSession* handle, QCURL* url) {
    Session* session = SessionOf(handle);
    return session ? HandleAs<QCNode*>(FindKnownNode(*session, As<URL>(url))) : nullptr;
  };
  procs.GetKnownURL = [](QCSession* handle, QCString* path) -> QCURL* {
    Session* session = SessionOf(handle);
    if (!session) return nullptr;
    const std::u16string text = TextOf(path);
    // A working copy is known by its Workspace URL; one that the Workspace has yet to get becomes
    // known as a new file.
    if (text.starts_with(u'/')) {
      const Ref<ProjectNode> project(ProjectForReplicaPath(*session, text));
      // Null for the desktop project and for no project; such paths go on to the general lookup
      // below.
      if (auto* workspace = dynamic_cast<WorkspaceProject*>(static_cast<ProjectNode*>(project))) {
        Ref<URL> known(URLForReplica(*session, text));
        if (known && !Ref<Asset>(workspace->FindAsset(known))) {
          // Called for its effect on the project. The Ref only lets go of the result, and the URL
          // is answered whether or not a file was adopted.
          const Ref<Asset> adopted(workspace->AdoptWorkingCopy(known));
        }
        return HandleOf(std::move(known).Lend());
      }
    }
    Ref<URL> url(URLOfText(text));
    // Only a URL that leads to a known node is answered, and the answer is the node's own URL, not
    // the one parsed from the text.
    Ref<Node> node(url ? FindKnownNode(*session, url) : nullptr);
    Ref<URL> known(node ? node->GetURL() : nullptr);
    // What else holds the URL lets go first, so that it is answered alive.
    node = nullptr;
    url = nullptr;
    return HandleOf(std::move(known).Lend());
  };
  // Unlike GetKnownURL, this only translates the path and adopts no new file.
  procs.GetKnownURLForReplica = [](QCSession* handle, QCString* path) -> QCURL* {
    Session* session = SessionOf(handle);
    return session ? HandleOf(URLForReplica(*session, TextOf(path))) : nullptr;
  };
  procs.FindProjectForURL = [](QCSession* handle, QCURL* url) -> QCProject* {
    Session* session = SessionOf(handle);
    return session ? HandleOf(FindProjectOf(*session, As<URL>(url))) : nullptr;
  };
  procs.FindProjectForReplicaPath = [](QCSession* handle, QCString* path) -> QCProject* {
    Session* session = SessionOf(handle);
    return session ? HandleOf(ProjectForReplicaPath(*session, TextOf(path))) : nullptr;
  };
  procs.FindProjectForReplicaSpec = [](QCSession* handle, QCFileSpec* spec) -> QCProject* {
    Session* session = SessionOf(handle);
    return session && spec ? HandleOf(ProjectForReplicaPath(*session, PathOfFileSpec(spec)))
                           : nullptr;
  };
  // Takes a URL or an absolute path as text. A folder at that place is refused, since the asset
  // must be seen as "QCFile".
  procs.GetKnownProjectFile = [](QCSession* handle, QCString* url_text, QCProject** project,
                                 QCFile** file, QCFlags*) {
    const Ref<URL> url(URLOfText(TextOf(url_text)));
    return KnownProjectAsset(handle, HandleOf<URL>(url), project, file, "QCFile");
  };
  procs.GetKnownProjectForURL = [](QCSession* handle, QCURL* url, QCProject** project) {
    Session* session = SessionOf(handle);
    if (!session || !project) return NewFailure(kQStatusCodeBadParameterPassed);
    *project = HandOver(FindProjectOf(*session, As<URL>(url)));
    return *project ? NewSuccess() : NewFailure(kQStatusCodeNoSuchResource);
  };
  // The empty type lets files and folders through alike.
  procs.GetKnownProjectAssetForURL = [](QCSession* handle, QCURL* url, QCProject** project,
                                        QCAsset** asset, QCFlags*) {
    return KnownProjectAsset(handle, url, project, asset, "");
  };
  procs.GetKnownProjectFolderForURL = [](QCSession* handle, QCURL* url, QCProject** project,
                                         QCFolder** folder, QCFlags*) {
    return KnownProjectAsset(handle, url, project, folder, "QCFolder");
  };
  procs.GetSpecialNode = [](QCSession* handle, int32_t number) -> QCNode* {
    Session* session = SessionOf(handle);
    if (!session) return nullptr;
    if (number == kSpecialNodeDisk) return HandleAs<QCNode*>(DiskNode::Root());
    if (number == kSpecialNodeBroadcasting) {
      return HandleAs<QCNode*>(GatheringNode::Broadcasting(*session));
    }
    return nullptr;
  };
  procs.GetSpecialNodeURL = [](QCSession* handle, int32_t number) -> QCURL* {
    Session* session = SessionOf(handle);
    if (!session) return nullptr;
    if (number == kSpecialNodeDisk) return HandleOf(URL::ForLocalPath("/", true));
    if (number == kSpecialNodeBroadcasting) return HandleOf(URL::Intrinsic("broadcasting", "/"));
    if (number == kSpecialNodeDocuments) {
      const std::string path = DocumentsFolder();
      return path.empty() ? nullptr : HandleOf(URL::ForLocalPath(path, true));
    }
    return nullptr;
  };
  procs.GetPlaces = [](QCSession* handle) -> QCContainer* {
    Session* session = SessionOf(handle);
    return session ? NewContainer(PlacesOf(*session)) : nullptr;
  };
  procs.GetFavoriteForPlace = [](QCSession* handle, int32_t kind) -> QCFavorite* {
    Session* session = SessionOf(handle);
    return session ? HandleOf(PlaceOfKind(*session, kind)) : nullptr;
  };
}

}  // namespace

// Settings and store are given the same core.db. The session is listed last, once its members are
// built, so that Latest cannot find it half made.
Session::Session(std::u16string name)
    : application_name(std::move(name)),
      locale(LocaleOfEnvironment()),
      dictionary_folder(platform::TextFromPath((CoreDataFolder() / "dictionaries").native())),
      settings(CoreDataFolder() / "core.db"),
      store(CoreDataFolder() / "core.db"),
      url(URL::Intrinsic("session", "/")) {
  LiveSessions().push_back(this);
}

Session::~Session() {
  // Unlisted first, so that Latest no longer gives a session that is going away.
  std::erase(LiveSessions(), this);
  for (int32_t interest = 0; interest < kQNoInterest; ++interest) {
    // Gives back the codes that the client did not relinquish; without this they would stay taken
    // after the session is gone.
    if (interests_in_use[interest]) RelinquishInterestCode(interest);
  }
}

// The youngest session still alive. When it goes, the one made before it takes its place; with
// none left the answer is null.
Session* Session::Latest() {
  const std::vector<Session*>& sessions = LiveSessions();
  return sessions.empty() ? nullptr : sessions.back();
}

// Lists the Workspaces that were visited, by rising value of that column: 1 comes before 3, and 0
// is left out. The flags make no difference.
int32_t Session::Explore(const ListingFlags&, std::vector<Ref<Node>>& children) {
  children.clear();
  Store::Query rows = store("SELECT id FROM workspaces WHERE visited > 0 ORDER BY visited");
  while (rows.Step()) {
    if (ServerNode* server = ServerNode::Get(*this, rows.Int(0))) {
      server->Refresh();
      children.emplace_back(server);
    }
  }
  return kQStatusCodeSuccess;
}

// Answers the two name properties alike and has no value for others.
std::optional<std::u16string> Session::GetProperty(int32_t property, Node*) {
  if (property != kPropertyName && property != kPropertyDisplayName) return std::nullopt;
  return Worded(u"Workspaces");
}

// Must run before the favorites are read or changed. Otherwise AddFavorite would save a list
// without the stored ones over them. The flag is separate because an empty list is a valid result
// and need not be loaded again.
void Session::LoadFavoritesOnce() {
  if (!has_favorites) favorites = LoadFavorites(*this);
  has_favorites = true;
}

QCContainer* Session::GetFavorites() {
  LoadFavoritesOnce();
  return NewContainer(favorites);
}

bool Session::GetSettingsValue(QCString* section, QCString* key, QCString* value,
                               QCString* default_value) {
  // Goes in as the default and comes out as what Get makes of it; the caller's value is filled
  // only if Get succeeds.
  std::u16string text = TextOf(default_value);
  return section && key && settings.Get(TextOf(section), TextOf(key), text) && Fill(value, text);
}

bool Session::SetSettingsValue(QCString* section, QCString* key, QCString* value) {
  return section && key && value && settings.Set(TextOf(section), TextOf(key), TextOf(value));
}

// Replaces the whole table rather than adding to it; null keeps the present one.
void Session::SetLocalizationStrings(QCAttributeList* strings) {
  if (strings) localization_strings = As<AttributeList>(strings)->values;
}

// The client shows it, once it has given its layer; until then it goes to standard error.
void Session::ErrorUI(platform::WindowRef parent, QCStatus* handle) const {
  const Status* status = As<Status>(handle);
  // Suppressed errors, successes and missing statuses end here, without a dialog or a line on
  // standard error.
  if (suppresses_ui || !status || status->IsSuccess()) return;
  if (QUILayerInterface* layer = ClientDialogs(*this)) {
    layer->ShowStatusAlert(handle, parent);
    return;
  }
  std::fprintf(stderr, "libtessary-core: an operation failed with status %d\n", status->code);
}

void Session::PushNotifyCallback(QNotifyCallback function, void* reference_value, int32_t kind) {
  // A null function is not pushed, so its caller must not pop for it: that would remove the
  // callback below.
  if (function) callbacks.push_back({function, reference_value, kind});
}

bool Session::TopNotifyCallback(QNotifyCallback* function) const {
  *function = callbacks.empty() ? nullptr : callbacks.back().function;
  return !callbacks.empty();
}

void Session::PopNotifyCallback() {
  // Popping an empty stack does nothing.
  if (!callbacks.empty()) callbacks.pop_back();
}

int32_t Session::AcquireInterest(int32_t changes) {
  const int32_t interest = AcquireInterestCode(changes);
  // Remembers which codes this session holds, for RelinquishInterest and the destructor.
  // kQNoInterest means that none was given and is not a valid place in the set.
  if (interest != kQNoInterest) interests_in_use.set(interest);
  return interest;
}

void Session::RelinquishInterest(int32_t interest) {
  // Refuses codes out of range and codes that this session does not hold, so a second call cannot
  // free a code that has since gone to someone else.
  if (interest < 0 || interest >= kQNoInterest || !interests_in_use[interest]) return;
  interests_in_use.reset(interest);
  RelinquishInterestCode(interest);
}

bool Session::AddFavorite(QCFavorite* favorite) {
  LoadFavoritesOnce();
  const auto is_same = [favorite](const Favorite* each) { return each->IsSameAs(favorite); };
  // The null check comes first, so is_same never sees a null favorite. One that is already listed
  // is refused, without saving or notifying.
  if (!favorite || std::ranges::any_of(favorites, is_same)) return false;
  favorites.emplace_back(As<Favorite>(favorite));
  SaveFavorites(*this, favorites);
  // Raised after the list is changed and saved, so that a listener asking for the favorites gets
  // the new ones.
  RaiseNotification(HandleOf(this), kQNotifyPlacesChanged);
  return true;
}

bool Session::RemoveFavorite(QCFavorite* favorite) {
  LoadFavoritesOnce();
  const auto is_same = [favorite](const Favorite* each) { return each->IsSameAs(favorite); };
  // Removes each entry that matches; if there was none, nothing is saved and nobody is notified.
  if (std::erase_if(favorites, is_same) == 0) return false;
  SaveFavorites(*this, favorites);
  RaiseNotification(HandleOf(this), kQNotifyPlacesChanged);
  return true;
}

void OfferSession() {
  QSessionInterface procs;
  AddClientProcs(procs);
  AddWorkspaceProcs(procs);
  AddScriptProcs(procs);
  AddEditingStates(procs);
  AddWorkspaceOperations(procs);
  // Comes after the Add functions, because it gives the entries they left empty an answer of
  // nothing. A new group of entries belongs above it.
  FillUnset(procs, kKnowsNone);
  Offer(procs);
  // Sessions come from the host, so the library has none of its own to release.
  Offer(QLibInterface{.ReleaseSession = kKnowsNone});
}

// This and the two functions below use the session unchecked, so the handle must be a live one.
QUILayerInterface* GetUILayer(QCSession* session) { return As<Session>(session)->ui_layer; }

int GetNotifyCallbackCount(QCSession* session) {
  return static_cast<int>(As<Session>(session)->callbacks.size());
}

std::u16string GetLocalizationString(QCSession* session, std::u16string_view section,
                                     std::u16string_view key) {
  const AttributeList::Values& strings = As<Session>(session)->localization_strings;
  // Looked up by section and key together. A missing string gives an empty one, which the caller
  // cannot tell from a string stored as empty.
  const auto found = strings.find({std::u16string(section), std::u16string(key)});
  return found == strings.end() ? u"" : found->second;
}

}  // namespace standins

using namespace standins;

void* StandInNewSession(const char* application_name) {
  // The caller receives the new session's reference and has to release it.
  return HandOver(new Session(Widen(application_name)));
}

void StandInSetLocale(void* session, const char* locale) {
  // Overrides the locale that the constructor took from the environment.
  if (Session* object = As<Session>(session)) object->locale = Widen(locale);
}

void StandInSetDictionaryFolder(void* session, const char* path) {
  if (Session* object = As<Session>(session)) object->dictionary_folder = Widen(path);
}

void StandInEnableVersioning(void* session, int enable) {
  if (Session* object = As<Session>(session)) {
    // Any value but 0 enables; GetPreferenceState answers the result.
    object->preference_state = enable ? kQPreferenceEnabled : kQPreferenceDisabled;
  }
}

// 1 only if the value was stored; a missing argument gives 0 and changes nothing. GetSettingsValue
// reads from the same settings.
int StandInSetSetting(void* session, const char* section, const char* key, const char* value) {
  Session* object = As<Session>(session);
  if (!object || !section || !key || !value) return 0;
  return object->settings.Set(Widen(section), Widen(key), Widen(value)) ? 1 : 0;
}
