// The project and Workspace dialogs: a new project, connecting to a Workspace by its address, and
// the properties of a project or a Workspace. They prepare "ProjectEdit", whose handler does the
// work of its OK button, and do what comes before and after: gathering and ordering the
// Workspaces, building an address, connecting, visiting and forgetting.
#include <algorithm>
#include <memory>
#include <string>

#include "app/application/SCLModule.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QClient.h"
#include "client/strings/LocalizedString.h"
#include "controls/cells/SCLPopup.h"
#include "dialogs/CUIProjectDialogMessageHandler.h"
#include "entry/AlertDataInternal.h"
#include "entry/LastError.h"
#include "entry/LoadModule.h"
#include "foundation/localisation/Localize.h"
#include "foundation/text/SCLString.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"

namespace {

namespace q = ostrel::q;
using Handler = CUIProjectDialogMessageHandler;
using String = ostrel::ktl::gen::String<char16_t>;

constexpr char16_t kNewProjectTitle[] = u"$$$/generalStrings/ProjectDialog/New Project=New Project";
constexpr char16_t kConnectTitle[] = u"$$$/generalStrings/ProjectDialog/Connect To=Connect To";
constexpr char16_t kReconnectTitle[] =
    u"$$$/generalStrings/ProjectDialog/Reconnect To=Reconnect To";
// The placeholder takes the name in SetTitleWithName, which translates the pattern first, so a
// translation can put the name wherever its grammar needs it.
constexpr char16_t kProjectPropertiesTitle[] =
    u"$$$/generalStrings/ProjectDialog/Edit Properties=Edit Properties of Project \u201c${1}\u201d";
constexpr char16_t kServerPropertiesTitle[] =
    u"$$$/generalStrings/ProjectDialog/Edit Server Properties=Edit Properties of Workspace "
    u"\u201c${1}\u201d";
// Appended straight to a name, hence the leading space and dash: "Studio" reads "Studio - (My
// Computer)" in English.
constexpr char16_t kMyComputer[] = u"$$$/generalStrings/ProjectDialog/My Computer= - (My Computer)";
constexpr char16_t kSave[] = u"$$$/reusable/control/Save=Save";
constexpr char16_t kDone[] = u"$$$/reusable/control/Done=Done";
constexpr char16_t kCouldNotContact[] =
    u"$$$/generalStrings/ConnectTo/Could not contact=Could not contact the Tessary Workspace on "
    u"the computer at the URL provided. Please check the URL and try again.";
constexpr char16_t kModuleFailed[] =
    u"$$$/generalStrings/ProjectEditModuleLoadFail/Project dialog module failed to load.=An "
    u"internal error has occurred.";

constexpr char16_t kHTTP[] = u"http://";
// Counts 7 units, without the terminator. EditServerProperties cuts this many from the front of an
// address.
constexpr size_t kHTTPLength = std::char_traits<char16_t>::length(kHTTP);

// The node whose nodes are the Workspaces that announce themselves, and the flag sets with which
// they and the other Workspaces are explored.
constexpr int32_t kSpecialNodeBroadcasting = 101;
constexpr int32_t kFlagExploreNodes = 1;
// GatherOnlineServers unpacks this into exactly three names, so adding or removing a value needs a
// change there too.
constexpr int32_t kFlagsExploreServers[] = {22, 25, 24};
// Compared with a Workspace's origin: equal gives kKindRemote, anything else kKindOther, unless
// the Workspace is local.
constexpr int32_t kOriginAnnounced = 1;
// No Workspace is online.
constexpr int32_t kStatusNoWorkspace = -6658;

SCLWString Localized(const char16_t* text) { return LocalizeZString(SCLWString(text)); }

SCLWString TextOf(const q::QString& text) {
  // A null string reads as empty, so callers can pass on what the core returns without a test of
  // their own.
  return text ? SCLWString(std::u16string_view(text.GetUniString())) : SCLWString();
}

// The dialog's handler, with the module that owns it; a module that is damaged has been shown.
struct LoadedDialog {
  // Owns the handler below, which is a plain pointer into it. The handler may be used only while
  // this object lives.
  std::unique_ptr<SCLModule> module;
  Handler* handler = nullptr;

  // True only when the handler has a window as well, which is why callers dereference GetWindow
  // without testing it.
  explicit operator bool() const { return handler && handler->GetWindow(); }
};

LoadedDialog LoadProjectEdit(platform::WindowRef parent) {
  LoadedDialog dialog;
  dialog.module = CommonUI_Private::LoadModule("ProjectEdit");
  if (dialog.module) dialog.handler = SCLCast<Handler>(dialog.module->GetMainObject());
  // The user is told here, so a caller that gets an empty dialog should just return. A second
  // alert would report the same failure twice.
  if (!dialog) {
    SetLastError(AlertDataInternal::kProjectDialogNotShown, -1);
    CUIQUtilities::ShowErrorWindow(u"", Localized(kModuleFailed), u"", parent);
  }
  return dialog;
}

void SetTitleWithName(SCLWindow& window, const char16_t* pattern, const SCLWString& name) {
  window.SetTitle(SCLWString(ReplacePlaceholders(Localized(pattern).View(), name.View())));
}

// A cancel is the user's own doing, and is never shown.
bool IsWorthShowing(int32_t result) {
  // The values 0 and 1 are quiet. Through the cast a negative code becomes large, -1 turning into
  // 4294967295, so negative codes are shown too.
  return static_cast<uint32_t>(result) > 1 && GetComponentSpecificError() != kErrorCancelled;
}

// "http://", the typed address without one of its own, and the Workspaces' port and a closing
// slash when it names no port.
q::QString MakeServerAddress(const SCLWString& typed) {
  SCLWString address = typed;
  address.ReplaceAll(kHTTP, u"");
  q::QString url = q::QString::NewUniString(kHTTP);
  url.Append(q::QString::NewString(address.ToUTF8().c_str(), q::kQStringFormatURL));
  if (address.View().find(u':') == std::u16string_view::npos) {
    url.Append(q::QString::NewString(":"));
    url.Append(q::QString::NewUniString(Handler::kDefaultPort));
    url.Append(q::QString::NewString("/"));
  }
  return url;
}

void ShowCouldNotContact() {
  SCLAlertWindow::ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution,
                            Localized(kCouldNotContact));
}

SCLWString ServerLabel(const q::QServer& server) {
  SCLWString label = TextOf(server.GetName());
  if (server.IsLocal()) label += Localized(kMyComputer);
  return label;
}

// The Workspaces that are online, in the order of InsertServerSorted, and how many are local.
q::QStatus GatherOnlineServers(q::QContainer& servers, int32_t& local_count) {
  // Asks the broadcasting node first and explores by flags only if no broadcasting Workspace turns
  // up there. Both ways end in the same list of nodes, so one loop can filter and sort them.
  const q::QSession& session = q::GlobalSession();
  q::QContainer nodes;
  q::QStatus status = q::QStatus::New();
  const q::QNode broadcasting = session.GetSpecialNode(kSpecialNodeBroadcasting);
  if (broadcasting) status = broadcasting.ExploreNodes(nodes, q::QFlags::New1(kFlagExploreNodes));
  bool any_broadcasting = false;
  for (const q::QNode& node : q::QTypedContainer<q::QNode>(nodes.GetHandle())) {
    const auto server = q::CoreObjectCast<q::QServer>(node);
    if (server && server.IsBroadcasting()) any_broadcasting = true;
  }
  if (!any_broadcasting) {
    // Emptied so that the second search replaces the first. Its status replaces the first one as
    // well, so a failed first attempt does not count once the second succeeds.
    nodes.RemoveAll();
    q::QContainer found;
    const auto& [first, second, third] = kFlagsExploreServers;
    status = session.ExploreServers(found, q::QFlags::New3(first, second, third));
    for (const q::QServer& server : q::QTypedContainer<q::QServer>(found.GetHandle())) {
      nodes.Add(q::CoreObjectCast<q::QNode>(server));
    }
  }
  // Set before the early return, so the count is defined after a failure too, while servers is
  // left as it came.
  local_count = 0;
  if (!status.IsSuccess()) return status;
  for (const q::QNode& node : q::QTypedContainer<q::QNode>(nodes.GetHandle())) {
    const auto server = q::CoreObjectCast<q::QServer>(node);
    // Skips nodes that are no Workspaces and Workspaces that are offline.
    if (!server || !server.GetOnline()) continue;
    // Local Workspaces sort before the others, so this count is also the index of the first remote
    // one: with 2 local and 3 remote, 0 and 1 are local, 2 to 4 remote.
    if (server.IsLocal()) ++local_count;
    AlertDataInternal::InsertServerSorted(servers, server);
  }
  return status;
}

// Lists the Workspaces in the popup and selects the last one that is the preferred.
void FillServerPopup(SCLPopup& popup, const q::QContainer& servers, const q::QServer& preferred) {
  const q::QString wanted = preferred ? preferred.GetGUID() : q::QString::New();
  // The first entry is selected when none matches.
  int32_t selected = 0;
  const q::QTypedContainer<q::QServer> list(servers.GetHandle());
  for (int32_t index = 0; index < list.Size(); ++index) {
    const q::QServer server = list.GetAt(index);
    // One item per Workspace, in the container's order. NewProject uses the popup's index to look
    // up the Workspace, so no item may be skipped or moved.
    popup.AppendItem(ServerLabel(server));
    if (server.GetGUID() == wanted) selected = index;
  }
  popup.SetSelectedIndex(selected);
}

}  // namespace

// Serves connecting and project properties. For connecting, text brings in an address and takes
// out the typed one; for properties, it brings in the Workspace's name. The kind is read for
// properties only.
int32_t AlertDataInternal::RunProjectEditDialog(int32_t mode, const int32_t* kind,
                                                const q::QProject& project, String& text,
                                                bool reconnect) {
  ClearLastError();
  const LoadedDialog dialog = LoadProjectEdit(parent_);
  if (!dialog) return GetLastErrorCode();
  Handler& handler = *dialog.handler;
  SCLWindow& window = *handler.GetWindow();
  handler.SetMode(mode);

  int32_t state = Handler::kKindRemote;
  if (mode == Handler::kModeConnect) {
    // OK follows whether anything is typed, and a given address is something.
    if (SCLControl* ok = handler.GetOKButton()) ok->SetEnabled(false);
    window.SetTitle(Localized(reconnect ? kReconnectTitle : kConnectTitle));
    if (reconnect) {
      SCLWString address(text.View());
      // The field shows the address without its scheme, which MakeServerAddress puts back. An
      // address that was nothing but the scheme counts as empty and leaves OK disabled.
      address.ReplaceAll(kHTTP, u"");
      if (!address.IsEmpty()) {
        if (SCLControl* field = handler.GetAddressField()) field->SetTitle(address);
        if (SCLControl* ok = handler.GetOKButton()) ok->SetEnabled(true);
      }
    }
    state = Handler::kKindOther;
  } else if (mode == Handler::kModeProjectProperties) {
    SCLWString server_name(text.View());
    const q::QServer server = project.GetServer();
    if (server && server.IsLocal()) server_name += Localized(kMyComputer);
    if (SCLControl* name_text = handler.GetServerNameText()) name_text->SetText(server_name);
    String local_path;
    const q::QURL url = project.GetProjectURL();
    q::QString path = q::QString::New();
    // The false asks for the path without creating a working copy. If there is no URL or no copy,
    // the path stays empty and the dialog still opens.
    if (url && url.GetReplicaPath(path, false)) local_path = String(path.GetUniString());
    handler.SetEditedProject(project);
    handler.SetLocalPath(local_path);
    const SCLWString name = TextOf(project.GetName());
    if (SCLControl* field = handler.GetNameField()) field->SetTitle(name);
    const q::QString user_info = project.GetUserinfo();
    const SCLWString user_info_text = TextOf(user_info);
    if (SCLTextView* view = handler.GetUserInfoView()) view->SetText(user_info_text);
    // A text that the core could not hand over reads as empty, though the project's is not.
    handler.SetUserInfoRead(user_info && (!user_info_text.IsEmpty() || user_info.IsEmpty()));
    if (SCLControl* shared = handler.GetSharedBox()) shared->SetSelected(project.IsShared());
    if (SCLControl* ok = handler.GetOKButton()) ok->SetText(Localized(kSave));
    SetTitleWithName(window, kProjectPropertiesTitle, name);
    // Without a kind from the caller, the project is treated as local.
    state = kind ? *kind : Handler::kKindLocal;
  }
  // The mode, then the kind, then UpdateControls: the other two dialogs keep this order as well,
  // so the controls are updated with both already set.
  handler.SetKind(state);
  handler.UpdateControls();

  SCLView* focus =
      mode == Handler::kModeConnect ? handler.GetAddressField() : handler.GetNameField();
  const int32_t result = CUIQUtilities::RunWindowAppModal(parent_, &window, focus);
  if (result == kModalResultCancel) {
    // Both parts are set, because the test below and IsWorthShowing look at the component-specific
    // one. That keeps a cancel quiet here and in ConnectToServer.
    SetLastError(kErrorCancelled, kErrorCancelled);
  } else if (result == kModalResultOK && mode == Handler::kModeConnect) {
    // Taken over only on OK, so after a cancel the caller still has the address it passed in.
    text = String(handler.GetAddress().View());
  }
  // Catches errors left behind during the run, by the OK button's work for instance, as nothing
  // else has shown them by now.
  if (!IsLastErrorClear() && GetLastErrorCode() != kErrorCancelled &&
      GetComponentSpecificError() != kErrorCancelled) {
    CUIQUtilities::ShowLastError(u"", u"", parent_);
  }
  return GetLastErrorCode();
}

int32_t AlertDataInternal::EditProjectProperties(const q::QProject& project) {
  if (!project) return kProjectDialogMissing;
  // Stays so for a project without a Workspace or with one of another provider. Otherwise it is
  // local, announced or other, in that order of precedence.
  int32_t kind = Handler::kKindLocal;
  const q::QServer server = project.GetServer();
  String server_name;
  if (server) {
    server_name = String(TextOf(server.GetName()).View());
    if (server.GetProviderName() == q::QString::NewString(Handler::kProviderType)) {
      if (server.IsLocal()) {
        kind = Handler::kKindLocal;
      } else {
        kind = server.GetOrigin() == kOriginAnnounced ? Handler::kKindRemote : Handler::kKindOther;
      }
    }
  }
  const q::QProject copy = project;
  return RunProjectEditDialog(Handler::kModeProjectProperties, &kind, copy, server_name, false);
}

int32_t AlertDataInternal::ConnectToServer(q::QServer& server, bool reconnect,
                                           const String* address) {
  const int32_t kind = Handler::kKindOther;
  String typed;
  // A null address opens the dialog with an empty field. The caller's string is copied and keeps
  // its value whatever the user types.
  if (address) typed = *address;
  int32_t result =
      RunProjectEditDialog(Handler::kModeConnect, &kind, q::QProject(), typed, reconnect);
  if (result == kErrorNone) {
    const q::QString url = MakeServerAddress(SCLWString(typed.View()));
    const q::QSession& session = q::GlobalSession();
    const q::QStatus connected = session.ConnectServer(
        url, q::QString::NewString(Handler::kProviderType), server, q::QFlags::New());
    // Evaluated from left to right: the Workspace is visited only if connecting succeeded and
    // really returned one. A failure at any of the three gives the same refusal.
    result = connected.IsSuccess() && server && session.VisitServer(server).IsSuccess()
                 ? kProjectDialogDone
                 : kProjectDialogCoreRefused;
  }
  // A dialog that could not be shown has said so already.
  if (result != kProjectDialogNotShown && IsWorthShowing(result)) ShowCouldNotContact();
  return result;
}

int32_t AlertDataInternal::EditServerProperties(const q::QServer& server) {
  ClearLastError();
  int32_t kind =
      server.GetOrigin() == kOriginAnnounced ? Handler::kKindRemote : Handler::kKindOther;
  // Comes after the origin and overrides it, so a local Workspace is local however it was found.
  if (server.IsLocal()) kind = Handler::kKindLocal;
  const LoadedDialog dialog = LoadProjectEdit(parent_);
  if (!dialog) return kProjectDialogNotShown;
  Handler& handler = *dialog.handler;
  // The popup is demanded even though this mode does not fill it: a module without one is treated
  // as incomplete.
  if (!handler.GetServerPopup()) return kProjectDialogMissing;
  SCLWindow& window = *handler.GetWindow();

  handler.SetMode(Handler::kModeServerProperties);
  // Every address of the core starts with "http://".
  String address(TextOf(server.GetServerURL()).View());
  address.Erase(0, kHTTPLength);
  const SCLWString shown(address.View());
  handler.SetKind(kind);
  handler.SetServerAddress(shown);
  handler.UpdateControls();
  handler.SetServerIdentity(TextOf(server.GetGUID()));
  if (SCLControl* field = handler.GetAddressField()) field->SetTitle(shown);
  if (SCLControl* ok = handler.GetOKButton()) ok->SetText(Localized(kSave));
  if (SCLControl* second = handler.GetSecondButton()) second->SetText(Localized(kDone));
  SetTitleWithName(window, kServerPropertiesTitle, TextOf(server.GetName()));

  const int32_t run = CUIQUtilities::RunWindowAppModal(parent_, &window, handler.GetAddressField());
  if (run == kModalResultCancel) return kProjectDialogCancelled;
  // Past this point lies only the forgetting of an old address, which concerns kKindOther alone.
  // Local and announced Workspaces are done once the dialog closes.
  if (run != kModalResultOK || kind != Handler::kKindOther) return kProjectDialogDone;
  if (String(handler.GetServerAddress().View()) == address) return kProjectDialogDone;
  // The dialog has visited the Workspace at its new address; the old one is forgotten.
  return q::GlobalSession().UnvisitServer(server).IsSuccess() ? kProjectDialogDone
                                                              : kProjectDialogCoreRefused;
}

// Writes chosen and project only after a confirmed run; on other paths they keep what the caller
// put in.
int32_t AlertDataInternal::NewProject(const q::QServer& preferred, q::QServer& chosen,
                                      q::QProject& project) {
  ClearLastError();
  q::QContainer servers;
  int32_t local_count = 0;
  // A failure here leaves servers empty and so takes the same path as no Workspace being online.
  GatherOnlineServers(servers, local_count);
  int32_t result = kProjectDialogCancelled;
  if (servers.Size() == 0) {
    SetLastError(kErrorCoreStatus, kStatusNoWorkspace);
    result = kProjectDialogNoWorkspace;
  } else if (const LoadedDialog dialog = LoadProjectEdit(parent_); !dialog) {
    return kProjectDialogNotShown;
  } else if (!dialog.handler->GetServerPopup()) {
    return kProjectDialogMissing;
  } else {
    Handler& handler = *dialog.handler;
    SCLWindow& window = *handler.GetWindow();
    SCLPopup& popup = *handler.GetServerPopup();
    handler.SetMode(Handler::kModeNewProject);
    FillServerPopup(popup, servers, preferred);
    // The handler gets the same sorted container that filled the popup, so an index means the same
    // Workspace to both.
    handler.SetServerList(servers);
    if (SCLControl* ok = handler.GetOKButton()) ok->SetEnabled(false);
    window.SetTitle(Localized(kNewProjectTitle));
    // The preselected entry decides the starting kind. With a local_count of 2, index 1 is local
    // and index 2 remote; the handler gets the boundary below.
    handler.SetKind(popup.GetSelectedIndex() < local_count ? Handler::kKindLocal
                                                           : Handler::kKindRemote);
    handler.SetFirstRemoteIndex(local_count);
    handler.UpdateControls();
    const int32_t run = CUIQUtilities::RunWindowAppModal(parent_, &window, handler.GetNameField());
    if (run == kModalResultOK) {
      const q::QTypedContainer<q::QServer> list(servers.GetHandle());
      // Read after the run, as the user may have picked another Workspace than the one
      // preselected.
      const int32_t index = popup.GetSelectedIndex();
      // An index outside the list, such as -1 for no selection, gives an empty Workspace and is
      // reported as a refusal.
      chosen = index >= 0 && index < list.Size() ? list.GetAt(index) : q::QServer();
      if (!chosen) {
        result = kProjectDialogCoreRefused;
      } else {
        result = handler.GetResultCode();
        // Fetched before the handler is told to let go of it, since the next line clears it there.
        project = handler.GetCreatedProject();
        handler.ClearCreatedProject();
      }
    }
  }
  if (IsWorthShowing(result)) CUIQUtilities::ShowLastError(u"", u"", parent_);
  return result;
}

// Keeps local Workspaces before the others and each group ordered by name. The search relies on
// that order, so a container has to be built through this method from the start.
void AlertDataInternal::InsertServerSorted(q::QContainer& servers, const q::QServer& server) {
  // Names are compared in upper case, so "studio" and "Studio" count as equal.
  const auto upper_name = [](const q::QServer& each) {
    SCLString name(TextOf(each.GetName()));
    name.ToUpper();
    return name;
  };
  const int32_t count = servers.Size();
  if (count == 0) {
    servers.InsertAt(0, server);
    return;
  }
  const SCLString key = upper_name(server);
  const bool is_local = server.IsLocal();
  const q::QTypedContainer<q::QServer> list(servers.GetHandle());
  int32_t low = 0;
  // One past the last entry, so the search can also end behind it.
  int32_t high = count;
  int32_t middle = 0;
  int32_t order = 0;
  while (low <= high) {
    middle = (low + high) / 2;
    // Nothing is stored at count, so it must not be read. Getting here means that the new
    // Workspace sorts after the last entry.
    if (middle == count) break;
    const q::QServer entry = list.GetAt(middle);
    if (entry.IsLocal() == is_local) {
      // Negated so that a positive order means the new Workspace goes before this entry. An equal
      // name ends the search with 0, which puts the new one in front of its equal.
      order = -key.Compare(upper_name(entry).View());
      if (order == 0) break;
    } else {
      // Across the groups names do not matter: a local Workspace goes before any other, and any
      // other after a local one.
      order = is_local ? 1 : -1;
    }
    if (order > 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  // Inserting a local B into local A, local C and remote B looks at index 1, where B precedes C,
  // then at 0, where B follows A. The order is then -1 and the middle 0, so the place is 1.
  const int32_t place = order >= 0 ? middle : middle + 1;
  // After the break at count the sum is one too high: adding B to a list of just A ends with
  // middle 1 and place 2, which is brought back to 1.
  servers.InsertAt(std::clamp(place, 0, count), server);
}
