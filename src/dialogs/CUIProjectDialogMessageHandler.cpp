/*
 * Runs one dialog layout in several modes: new project, project properties, server properties and
 * connecting to a server. The mode and the kind of server decide which controls are seen, and
 * UpdateControls applies that choice, after which Relayout fits the grid and the window to what is
 * left. Commands arrive in HandleCommand, and OK goes through Confirm, which checks the name and
 * then runs the work of the mode. That work either keeps the window open for a correction or lets
 * it end, leaving its outcome in members such as result_code_ and created_project_. The controls
 * are weak references that may be empty, so the methods test them before use.
 */
#include "dialogs/CUIProjectDialogMessageHandler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "client/core/QFlags.h"
#include "client/core/QLib.h"
#include "client/core/QServer.h"
#include "client/core/QSession.h"
#include "client/core/QStatus.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "client/gen/FileSpecPlus.h"
#include "controls/cells/SCLPopup.h"
#include "controls/cells/SCLTextField.h"
#include "entry/ItemNames.h"
#include "entry/LastError.h"
#include "entry/UIDataInternal.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/basic-controls/SCLTextView.h"
#include "graphics/container-views/SCLGridView.h"
#include "projects/CUICommands.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"
#include "tessaryui/core/status_codes.h"

using ostrel::q::QFlags;
using ostrel::q::QProject;
using ostrel::q::QServer;
using ostrel::q::QStatus;
using ostrel::q::QString;
using Handler = CUIProjectDialogMessageHandler;

SCL_DEFINE_CLASS(CUIProjectDialogMessageHandler);

namespace {

// The types here, the names below and the arguments in Read belong together by position. Two
// entries of the same type can change places without the types disagreeing, and each name would
// then fill the other's member, so a new entry has to go to the same place in all three lists.
const SCLReferences<SCLControl, SCLControl, SCLControl, SCLTextView, SCLControl, SCLControl,
                    SCLControl, SCLControl, SCLPopup, SCLWindow, SCLControl, SCLView, SCLGridView,
                    SCLControl, SCLControl, SCLControl, SCLControl, SCLControl, SCLControl,
                    SCLControl, SCLControl, SCLControl, SCLControl>
    kReferences(CUIProjectDialogMessageHandler::GetClassInfo(),
                {"name field",        "name label",
                 "description label", "description",
                 "address label",     "address field",
                 "spare label",       "shared",
                 "server popup",      "window",
                 "local path text",   "disclosure part",
                 "layout grid",       "local folder label",
                 "change folder",     "show folder",
                 "administration",    "ok",
                 "server label",      "disclosure button",
                 "local server text", "second button",
                 "server name text"});

constexpr char16_t kBadNameAlert[] =
    u"$$$/generalStrings/Alert/BadName=An item name cannot contain any of the following "
    u"characters: \\ / * ? #{quot} #{lt} #{gt} | , : ; because they interfere with cross-platform "
    u"compatibility.";
constexpr char16_t kNameTakenAlert[] =
    u"$$$/generalStrings/NewProject/There is already a project with that name. Please choose "
    u"another name.=There is already a project with that name. Please choose another name.";
constexpr char16_t kNoContactAlert[] =
    u"$$$/generalStrings/ConnectTo/Could not contact=Could not contact the Tessary Workspace on "
    u"the computer at the URL provided. Please check the URL and try again.";
constexpr char16_t kUnexpectedServerAlert[] =
    u"$$$/generalStrings/EditServer/Could not contact expected=Could not contact the expected "
    u"Tessary Workspace on the computer at the URL provided. Please check the URL and try again.";

// What OK does in the modes whose services leave its title to the dialog.
constexpr char16_t kCreateTitle[] = u"$$$/ProjectEdit/control/Create=Create";
constexpr char16_t kConnectTitle[] = u"$$$/ProjectEdit/control/Connect=Connect";

// VerifyServerAddress cuts exactly this length off the front of what ServerURLText builds, so that
// text has to go on starting with it. The narrow form below is the same prefix, for
// OpenAdministration, and changes with it.
constexpr char16_t kHTTP[] = u"http://";
constexpr char kHTTP8[] = "http://";
constexpr char16_t kNoProjectName[] = u"...";

// A project shared with others: the flag of a new project's flag set.
constexpr int32_t kFlagShared = 5;
// What moving a project's working copy asks of the unmount.
constexpr int32_t kFlagUnmountForMove = 0x451;
// The core format of the Workspace's URL that a browser opens.
constexpr int32_t kURLFormatForBrowser = 0x10000;
// A rename that the Workspace's network turned down at first is tried once more.
constexpr int32_t kRetriedGenerator = 52;
constexpr int32_t kRetriedStatus = ostrel::q::kQStatusCodeNetworkFailure;

// Which modes and kinds show a control: a mode bit of `modes`, and every bit of the kind in
// `kinds`.
struct Visibility {
  // A pointer to a member lets one constant table serve every dialog object. Only members of this
  // exact reference type fit; a view held by another type is shown by its own call after the
  // table's loop in UpdateControls.
  SCLWeakRef<SCLControl> Handler::*control = nullptr;
  int32_t modes = 0;
  int32_t kinds = 0;
};

constexpr int32_t kNewOrProject = Handler::kModeNewProject | Handler::kModeProjectProperties;
constexpr int32_t kAnyKind = Handler::kKindLocal | Handler::kKindRemote | Handler::kKindOther;
constexpr int32_t kRemoteKinds = Handler::kKindRemote | Handler::kKindOther;

// One shared mode bit is enough, but no bit of the kind may be left over. A remote kind tested
// against kKindLocal leaves its own bit and is refused, while kAnyKind covers all three. With
// `kinds` of 0, no kind that has a bit set passes.
bool IsShownFor(int32_t modes, int32_t kinds, int32_t mode, int32_t kind) {
  return (mode & modes) != 0 && (kind & ~kinds) == 0;
}

// A null core string and one without units both come out as an empty text, so callers can compare
// names without testing for null first.
SCLWString TextOf(const QString& text) {
  const char16_t* units = text ? text.GetUniString() : nullptr;
  return units ? SCLWString(std::u16string_view(units)) : SCLWString();
}

// The result can be null. Where a lost text would do harm, as with the description and the new
// folder, ApplyProjectProperties tests it before going on.
QString CoreText(const SCLWString& text) {
  return QString::NewUniString(std::u16string(text.View()));
}

void Show(SCLView* view, bool shown) {
  if (view) view->SetVisible(shown);
}

// Whether anything in a cell of the grid is to be seen, the views that only hold others aside.
bool HasShownContent(const SCLView& view) {
  // A shown leaf counts at once. A shown container that has children counts only through them, so
  // a row whose controls are all hidden is taken as empty even though the view that holds them is
  // still visible.
  for (SCLView* child : view.GetSubviews()) {
    if (!child->IsShown()) continue;
    if (child->GetSubviews().GetCount() == 0 || HasShownContent(*child)) return true;
  }
  return false;
}

// "http://" and the typed address, which gets the Workspaces' port and a closing slash when it
// names no port.
SCLWString ServerURLText(const SCLWString& typed) {
  std::u16string url = kHTTP;
  url += typed.View();
  if (typed.View().find(u':') == std::u16string_view::npos) {
    url += u':';
    url += Handler::kDefaultPort;
    url += u'/';
  }
  return SCLWString(url);
}

// The name as the Workspace will store it.
SCLWString RepairedName(const SCLWString& name) {
  // The repair works on a copy, so the name field keeps what the user typed.
  ostrel::ktl::gen::String<char16_t> repaired(name.View());
  MakeValidItemName(repaired);
  return SCLWString(repaired.View());
}

// Dots and spaces alone: "." and ".." would name the folder of the working copies or its parent.
bool IsOnlyDots(const SCLWString& name) {
  // An empty name also gives npos and so counts as only dots. ". ." is refused as well, while ".a"
  // passes because the "a" is found.
  return name.View().find_last_not_of(u". ") == std::u16string_view::npos;
}

}  // namespace

void CUIProjectDialogMessageHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, name_field_, name_label_, user_info_label_, user_info_view_,
                   address_label_, address_field_, spare_label_, shared_box_, server_popup_,
                   window_, local_path_text_, disclosure_part_, layout_grid_, local_folder_label_,
                   change_button_, show_button_, administration_button_, ok_button_, server_label_,
                   disclosure_button_, local_server_text_, second_button_, server_name_text_);
}

void CUIProjectDialogMessageHandler::AfterRead() {
  Inherited::AfterRead();
  // Popup, kind and first remote index have to agree from the start: row 0 is the local server,
  // and rows from 1 on are remote until first_remote_index_ is set otherwise.
  if (server_popup_) server_popup_->SetSelectedIndex(0);
  mode_ = kModeNewProject;
  kind_ = kKindLocal;
  first_remote_index_ = 1;
  // The part keeps its height while its row closes around it.
  if (disclosure_part_) {
    disclosure_part_->SetResizeModes(disclosure_part_->GetResizeModes().horizontal,
                                     SCLResizeMode::kFixed);
  }
  // The part is taken as open when it is read, so this call takes its height off the parent once.
  // The fixed resize mode has to be set before it, as the height is measured again when the part
  // opens.
  SetDisclosed(false);
  result_code_ = kResultDone;
  created_project_.Reset();
}

bool CUIProjectDialogMessageHandler::HandleCommand(SCLControlMsg& message) {
  // A query only asks whether the command can be used now. Each case has to answer it without
  // acting, or merely asking would open choosers or change the dialog.
  const bool query = message.GetFlag();
  switch (message.GetWhat()) {
    case kCommandProjectName:
      return true;
    case kCommandDisclose:
      if (!query) SetDisclosed(!disclosed_);
      return true;
    case kCommandServerChosen:
      if (query) return true;
      if (auto* popup = SCLCast<SCLPopup>(message.GetSender())) {
        // With first_remote_index_ at 1, row 0 gives the local kind and rows 1, 2 and so on the
        // remote kind. The kind is set before UpdateControls, which reads it for the visibility
        // and for the shared box.
        kind_ = popup->GetSelectedIndex() >= first_remote_index_ ? kKindRemote : kKindLocal;
        UpdateControls();
      }
      return true;
    case kCommandChangeLocalFolder:
      if (!query) ChooseLocalFolder();
      return true;
    case kCommandWorkspaceAdministration:
      if (!query) OpenAdministration();
      return true;
    case kCommandShowLocalFolder:
      // A project whose working copy is not on this computer yet has nothing to reveal.
      if (local_path_.View().empty()) return false;
      if (!query) CUICommands::ShowInExplorer(nullptr, CUICommands::kRevealPath, &local_path_);
      return true;
    case kCommandOK:
      return Confirm(query);
    default:
      return Inherited::HandleCommand(message);
  }
}

// ---- Fields ----

SCLWString CUIProjectDialogMessageHandler::GetAddress() const {
  return address_field_ ? address_field_->GetTitle() : SCLWString();
}

void CUIProjectDialogMessageHandler::GetNameAndUserInfo(SCLWString& name,
                                                        SCLWString& user_info) const {
  name = name_field_ ? name_field_->GetTitle() : SCLWString();
  user_info = user_info_view_ ? user_info_view_->GetAllText() : SCLWString();
}

// An empty path means that there is no working copy here. In project properties the controls are
// updated again, because the whole local folder row comes or goes with the path.
void CUIProjectDialogMessageHandler::SetLocalPath(const String& path) {
  local_path_ = path;
  if (local_path_text_) local_path_text_->SetText(SCLWString(path.View()));
  if (show_button_) show_button_->SetEnabled(!local_path_.View().empty());
  if (mode_ == kModeProjectProperties && window_) UpdateControls();
}

// Nothing is moved here. The folder is only remembered and shown, and ApplyProjectProperties moves
// the working copy on OK. Where the delimiter is a backslash, the folder C:\Work and a project
// Alpha are shown as C:\Work\Alpha\, and without a project name the dots stand in its place.
void CUIProjectDialogMessageHandler::SetLocalFolder(const SCLWString& folder) {
  new_local_folder_ = folder;
  const char16_t delimiter = ostrel::ktl::gen::FileSpecPlus<char16_t>::GetDelimiter();
  std::u16string shown(folder.View());
  if (!shown.empty() && shown.back() != delimiter) shown += delimiter;
  const QString name = edited_project_ ? edited_project_.GetName() : QString();
  const SCLWString project_name = TextOf(name);
  shown += project_name.IsEmpty() ? std::u16string_view(kNoProjectName) : project_name.View();
  shown += delimiter;
  if (local_path_text_) local_path_text_->SetText(SCLWString(shown));
}

int32_t CUIProjectDialogMessageHandler::ChooseLocalFolder() {
  const char16_t delimiter = ostrel::ktl::gen::FileSpecPlus<char16_t>::GetDelimiter();
  std::u16string_view path = local_path_.View();
  // The folder that holds the working copy, whether the path ends in a delimiter or not.
  if (path.size() > 1 && path.back() == delimiter) path.remove_suffix(1);
  const size_t last = path.rfind(delimiter);
  SCLWString start(last == std::u16string_view::npos ? std::u16string_view()
                                                     : path.substr(0, last + 1));
  // A folder already picked in this dialog wins over the present one, so choosing again goes on
  // from the last choice.
  if (!new_local_folder_.IsEmpty()) start = new_local_folder_;
  SCLWString chosen;
  const int32_t status = ChooseFolder(GetWindowRef(), start, chosen);
  if (status == 0) SetLocalFolder(chosen);
  return status;
}

int32_t CUIProjectDialogMessageHandler::ChooseFolder(platform::WindowRef owner,
                                                     const SCLWString& start, SCLWString& path) {
  using ostrel::ktl::UIDataInternal;
  // Once made, the chooser is held by a pointer that calls Destroy, so each early return below
  // releases it. `path` is written only at the very end and keeps its value when a step fails.
  UIDataInternal* made = nullptr;
  int32_t status = UIDataInternal::Create(&made, false);
  if (status != UIDataInternal::kSuccess) return status;
  const std::unique_ptr<UIDataInternal, void (*)(UIDataInternal*)> dialog(made,
                                                                          &UIDataInternal::Destroy);
  status = dialog->CreateOpenFolderDialog(false);
  if (status != UIDataInternal::kSuccess) return status;
  dialog->SetParentWindow(owner);
  if (!start.IsEmpty()) {
    dialog->SetLocation(UIDataInternal::FileSpec(std::u16string(start.View()).c_str()));
  }
  status = dialog->ExecuteDialog();
  if (status != UIDataInternal::kSuccess) return status;
  UIDataInternal::FileSpec folder;
  UIDataInternal::String name;
  status = dialog->GetNextOpenResult(folder, name);
  if (status != UIDataInternal::kSuccess) return status;
  std::u16string chosen(folder.GetFullName().View());
  const char16_t delimiter = UIDataInternal::FileSpec::GetDelimiter();
  // The result comes as a folder and a name. C:\Work and New need a delimiter between them; a
  // folder that already ends in one, or an empty name, gets none.
  if (!chosen.empty() && chosen.back() != delimiter && !name.Empty()) chosen += delimiter;
  chosen += name.View();
  path = SCLWString(chosen);
  return UIDataInternal::kSuccess;
}

// ---- Confirming ----

bool CUIProjectDialogMessageHandler::IsConfirmPossible() const {
  // Server properties do not depend on a name or a typed address to enable OK. In the other modes
  // either one is enough, so this is a first gate only, and Confirm still checks the name.
  if (mode_ == kModeServerProperties) return true;
  SCLWString name, user_info;
  GetNameAndUserInfo(name, user_info);
  return !GetAddress().IsEmpty() || !name.IsEmpty();
}

bool CUIProjectDialogMessageHandler::Confirm(bool query) {
  const bool possible = IsConfirmPossible();
  // A query ends here with the answer. A real command is tested again as well, so OK does nothing
  // when it is not possible.
  if (query || !possible) return possible;
  SCLWString name, user_info;
  GetNameAndUserInfo(name, user_info);
  ostrel::ktl::gen::String<char16_t> typed(name.View());
  // IsOnlyDots is true for an empty name too. Without this test, connecting or editing a server,
  // where the name field is hidden, would be stopped with the bad name alert whenever that field
  // is empty.
  const bool names_project = mode_ == kModeNewProject || mode_ == kModeProjectProperties;
  if (!IsValidItemName(typed) || (names_project && IsOnlyDots(name))) {
    ShowCaution(kBadNameAlert);
    return false;
  }
  switch (mode_) {
    case kModeNewProject:
      // True from the worker means that the window may end, not that the work succeeded;
      // result_code_ tells that. False means that the user was told to pick another name, and the
      // window stays for it.
      if (CreateNewProject() && window_) window_->EndModal(kModalResultOK);
      return true;
    case kModeProjectProperties:
      if (ApplyProjectProperties() && window_) window_->EndModal(kModalResultOK);
      return true;
    case kModeServerProperties:
      // A local server has no address to check. When a remote one fails, the window stays open
      // with the address selected, ready to be typed over.
      if (kind_ == kKindLocal || VerifyServerAddress()) {
        if (window_) window_->EndModal(kModalResultOK);
      } else if (auto* field = SCLCast<SCLTextField>(address_field_.get())) {
        field->SelectAll();
      }
      return true;
    default:
      // The connect service reads the address once the window has ended.
      if (window_) window_->EndModal(kModalResultOK);
      return true;
  }
}

bool CUIProjectDialogMessageHandler::CreateNewProject() {
  result_code_ = kResultDone;
  created_project_.Reset();
  // The popup's rows and server_list_ have to be in the same order, since the row is used directly
  // as an index. An index outside the list leaves a null server, which ends as
  // kResultUnknownServer below.
  const int32_t index = server_popup_ ? server_popup_->GetSelectedIndex() : 0;
  const ostrel::q::QTypedContainer<QServer> servers(server_list_.GetHandle());
  const QServer chosen = index >= 0 && index < servers.Size() ? servers.GetAt(index) : QServer();
  SCLWString name, user_info;
  GetNameAndUserInfo(name, user_info);
  name = RepairedName(name);

  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  // The chosen entry is used only for its URL. The project is created on the server that the
  // session finds for it now, so an entry that the session cannot find is reported and not used.
  const QServer server =
      chosen ? session.FindServer(chosen.GetServerURL(), QString::NewString(kProviderType))
             : QServer();
  if (!server) {
    result_code_ = kResultUnknownServer;
    return true;
  }
  QFlags flags = QFlags::New();
  // A server that is not local makes the project shared whatever the box says; the box decides
  // only for the local one.
  if ((shared_box_ && shared_box_->IsSelected()) || !server.IsLocal()) flags.AddFlag(kFlagShared);
  QProject project;
  const QStatus status = server.CreateProject(CoreText(name), CoreText(user_info), flags, project);
  if (status.IsSuccess()) {
    // Kept before mounting, so that a failed mount still leaves the new project to the caller and
    // result_code_ at kResultDone.
    created_project_ = project;
    // The project exists whether or not it could be mounted; the user is told why it was not.
    const QStatus mounted = session.MountProject(project);
    if (!mounted.IsSuccess()) CUIQUtilities::ShowStatusError({}, {}, mounted, GetWindowRef());
    return true;
  }
  if (status.GetStatusCode() == ostrel::q::kQStatusCodeCollectionAlreadyExists) {
    ShowCaution(kNameTakenAlert);
    return false;
  }
  SetLastErrorFromStatus(status);
  result_code_ = kResultCoreFailed;
  created_project_.Reset();
  return true;
}

// Rename, sharing, description and move run in this order, each only while the status is still a
// success. A failure stops the later steps but does not undo the earlier ones. False is returned
// only for a name that is taken, which keeps the dialog open.
bool CUIProjectDialogMessageHandler::ApplyProjectProperties() {
  result_code_ = kResultDone;
  const QProject& project = edited_project_;
  SCLWString name, user_info;
  GetNameAndUserInfo(name, user_info);
  name = RepairedName(name);
  const QServer server = project.GetServer();
  // A fresh status has to count as a success: when the name has not changed, it is what the
  // sharing step tests.
  QStatus status = QStatus::New();

  // The repaired name is compared, so a typed name that the repair turns back into the present one
  // causes no rename.
  if (name != TextOf(project.GetName())) {
    status = server.RenameProject(project, CoreText(name), QFlags::New());
    // Both codes have to match for the second try, and its status replaces the first. The test for
    // a taken name comes after it and so covers either attempt.
    if (status.GetGeneratorCode() == kRetriedGenerator &&
        status.GetStatusCode() == kRetriedStatus) {
      status = server.RenameProject(project, CoreText(name), QFlags::New());
    }
    if (status.GetStatusCode() == ostrel::q::kQStatusCodeCollectionAlreadyExists) {
      ShowCaution(kNameTakenAlert);
      return false;
    }
  }
  // Sharing can be changed only for the local kind; for the others UpdateControls ticks and
  // disables the box. The call is made on each OK, whether or not the box was changed.
  if (status.IsSuccess() && kind_ == kKindLocal) {
    status = shared_box_ && shared_box_->IsSelected()
                 ? server.ShareProject(project, QFlags::New())
                 : server.UnShareProject(project, QFlags::New());
  }
  // An empty description is written only if the old one had been read, since then the user must
  // have cleared it or it was empty before. If it was not read, an empty view says nothing about
  // the stored text, which is left alone.
  if (status.IsSuccess() && (user_info_read_ || !user_info.IsEmpty())) {
    // The description goes whole or not at all: the core would take a lost text for an empty one.
    const QString info = CoreText(user_info);
    if (!info) {
      SetLastError(kErrorCoreStatus, ostrel::q::kQStatusCodeNonSpecific);
      result_code_ = kResultCoreFailed;
      return true;
    }
    status = project.SetUserinfo(info);
  }
  // A project that is not mounted has no working copy to move, so a chosen folder has no effect on
  // it.
  if (status.IsSuccess() && !new_local_folder_.IsEmpty() && project.IsMounted()) {
    // The new folder is named before the working copy leaves the old one: a move that could not
    // name its end would leave the project with no working copy anywhere.
    const QString folder = CoreText(new_local_folder_);
    if (!folder) {
      SetLastError(kErrorCoreStatus, ostrel::q::kQStatusCodeNonSpecific);
      result_code_ = kResultCoreFailed;
      return true;
    }
    const ostrel::q::QSession& session = ostrel::q::GlobalSession();
    status = session.UnmountProject(project, QFlags::New1(kFlagUnmountForMove));
    if (status.IsSuccess()) status = session.MountProjectIn(project, folder);
  }
  if (!status.IsSuccess()) {
    SetLastErrorFromStatus(status);
    result_code_ = kResultCoreFailed;
  }
  return true;
}

// A server that the session already knows goes straight to the identity check; an unknown one is
// declared and has to answer first. The address is stored only after both checks, so a failure
// leaves server_address_ as it was.
bool CUIProjectDialogMessageHandler::VerifyServerAddress() {
  const SCLWString url = ServerURLText(GetAddress());
  const QString url_text = CoreText(url);
  const QString provider = QString::NewString(kProviderType);
  const ostrel::q::QSession& session = ostrel::q::GlobalSession();
  QServer server = session.FindServer(url_text, provider);
  if (!server) {
    server = session.DeclareServer(url_text, provider);
    if (!server || !server.VerifyConnection(QFlags::New()).IsSuccess()) {
      ShowCaution(kNoContactAlert);
      return false;
    }
  }
  // The URL may change but the server behind it may not: its GUID has to equal server_identity_,
  // or the address would lead to a different Workspace.
  if (TextOf(server.GetGUID()) != server_identity_) {
    ShowCaution(kUnexpectedServerAlert);
    return false;
  }
  session.VisitServer(server);
  server_address_ = SCLWString(url.View().substr(std::char_traits<char16_t>::length(kHTTP)));
  return true;
}

// ---- Showing the controls ----

void CUIProjectDialogMessageHandler::UpdateControls() {
  static constexpr Visibility kControls[] = {
      {&Handler::server_label_, kNewOrProject, kAnyKind},
      {&Handler::server_name_text_, kModeProjectProperties, kAnyKind},
      {&Handler::address_label_, kModeConnect | kModeServerProperties, kRemoteKinds},
      {&Handler::address_field_, kModeConnect | kModeServerProperties, kRemoteKinds},
      {&Handler::spare_label_, kModeConnect | kModeProjectProperties, 0},
      {&Handler::name_field_, kNewOrProject, kAnyKind},
      {&Handler::name_label_, kNewOrProject, kAnyKind},
      {&Handler::user_info_label_, kNewOrProject, kAnyKind},
      {&Handler::shared_box_, kNewOrProject, kAnyKind},
      {&Handler::local_folder_label_, kModeProjectProperties, kAnyKind},
      {&Handler::change_button_, kModeProjectProperties, kAnyKind},
      {&Handler::show_button_, kModeProjectProperties, kAnyKind},
      {&Handler::administration_button_, kModeProjectProperties | kModeServerProperties, kAnyKind},
      {&Handler::disclosure_button_, kNewOrProject, kAnyKind},
      {&Handler::local_server_text_, kModeServerProperties, kKindLocal},
  };
  // Every entry is set on each pass, shown or hidden, so nothing has to be undone when the mode or
  // kind changes. The special cases below adjust this result and have to come after it.
  for (const Visibility& each : kControls) {
    Show((this->*each.control).get(), IsShownFor(each.modes, each.kinds, mode_, kind_));
  }
  // These are no controls, but follow the same rule.
  Show(server_popup_.get(), IsShownFor(kModeNewProject, kAnyKind, mode_, kind_));
  Show(user_info_view_.get(), IsShownFor(kNewOrProject, kAnyKind, mode_, kind_));
  if (local_path_text_) {
    Show(local_path_text_.get(), IsShownFor(kModeProjectProperties, kAnyKind, mode_, kind_));
  }
  if (mode_ == kModeProjectProperties && local_path_.View().empty()) {
    // A project that has no working copy on this computer has no local folder to show, change or
    // reveal: its row goes.
    for (SCLView* view :
         std::initializer_list<SCLView*>{local_folder_label_.get(), local_path_text_.get(),
                                         change_button_.get(), show_button_.get()}) {
      Show(view, false);
    }
  }

  if (ok_button_ && (mode_ == kModeNewProject || mode_ == kModeConnect)) {
    ok_button_->SetText(
        LocalizeZString(SCLWString(mode_ == kModeNewProject ? kCreateTitle : kConnectTitle)));
  }
  if (mode_ == kModeServerProperties) {
    // A moved Workspace's new address is typed here; OK checks it.
    if (address_field_) address_field_->SetEnabled(true);
    // Hidden after the table's pass, since a local server has no address here for OK to check.
    if (kind_ == kKindLocal) Show(ok_button_.get(), false);
  }
  if ((mode_ == kModeNewProject || mode_ == kModeProjectProperties) && shared_box_) {
    if (kind_ == kKindLocal) {
      shared_box_->SetEnabled(true);
      // Takes back the tick that a remote choice forced when the user returns to the local server.
      // Any update in this mode clears the box, so a tick by the user does not outlast one. In
      // project properties the box keeps its state for the local kind.
      if (mode_ == kModeNewProject) shared_box_->SetSelected(false);
    } else {
      // A project on a Workspace elsewhere is always shared.
      shared_box_->SetSelected(true);
      shared_box_->SetEnabled(false);
    }
  }
  // Has to follow all the visibility changes above, because the rows are kept or closed by what is
  // shown at this moment.
  Relayout();
  if (window_) window_->GetRootView()->Redraw();
}

void CUIProjectDialogMessageHandler::Relayout() {
  SCLGridView* grid = layout_grid_.get();
  if (!grid) return;
  // Taken before any row changes, as the window is resized by the difference. If the grid goes
  // from 300 to 240, the window becomes 60 lower and the space around the grid stays the same.
  const float old_height = grid->GetSize().height;
  const int32_t rows = grid->GetGridSize().rows;
  for (int32_t row = 0; row < rows; ++row) {
    // The cell in column 0 speaks for its whole row; a row without one is hidden.
    const SCLView* cell = grid->GetCell(row, 0);
    grid->SetRowVisible(row, cell && HasShownContent(*cell), false);
  }
  grid->Relayout();
  if (window_) window_->ResizeBy({0, grid->GetSize().height - old_height});
  AlignFields();
  if (window_) window_->GetRootView()->Redraw();
}

void CUIProjectDialogMessageHandler::AlignFields() {
  std::vector<SCLView*> fields;
  for (SCLView* view :
       std::initializer_list<SCLView*>{name_field_.get(), user_info_view_.get(), shared_box_.get(),
                                       server_popup_.get(), server_name_text_.get()}) {
    if (view) fields.push_back(view);
  }
  if (fields.empty()) return;
  // The field furthest to the right comes first and gives its x and width to the others. With
  // fields at x 80 and 90, the one at 80 moves to 90 and takes the other's width. The sort is
  // stable, so among equal x values the order of the list above decides whose width is used.
  std::ranges::stable_sort(
      fields, [](const SCLView* a, const SCLView* b) { return a->GetFrame().x > b->GetFrame().x; });
  const SCLRect first = fields.front()->GetFrame();
  for (SCLView* view : fields) {
    SCLRect frame = view->GetFrame();
    // A field already at that x is left alone, even if its width differs.
    if (frame.x == first.x) continue;
    frame.x = first.x;
    frame.width = first.width;
    view->SetFrame(frame);
  }
}

// The parent grows or shrinks by the part's full height on every call, with no test against the
// present state. Callers therefore have to pass a real change, as the disclose command does with
// !disclosed_; the same value twice would shift the height twice.
void CUIProjectDialogMessageHandler::SetDisclosed(bool disclosed) {
  if (SCLView* part = disclosure_part_.get()) {
    part->SetVisible(disclosed);
    if (SCLView* parent = part->GetParent()) {
      const float height = part->GetSize().height;
      parent->ResizeBy({0, disclosed ? height : -height});
    }
  }
  // The parent has its new height by now, so the grid and the window are fitted to it.
  Relayout();
  disclosed_ = disclosed;
  if (disclosure_button_) disclosure_button_->SetSelected(disclosed);
}

// ---- Small things ----

void CUIProjectDialogMessageHandler::ShowCaution(const char16_t* text) const {
  SCLAlertWindow::ShowAlert(SCLAlertButtons::kOK, SCLAlertType::kCaution,
                            LocalizeZString(SCLWString(text)));
}

void CUIProjectDialogMessageHandler::OpenAdministration() const {
  // With a project at hand its own server is opened, and a missing server or URL gives an empty
  // address. Otherwise server_address_ is used, which holds no scheme.
  if (edited_project_) {
    const QServer server = edited_project_.GetServer();
    const QString url = server ? server.GetServerURL() : QString();
    GoToURL(url ? url.GetString(kURLFormatForBrowser) : "");
    return;
  }
  GoToURL((std::string(kHTTP8) + server_address_.ToUTF8()).c_str());
}

platform::WindowRef CUIProjectDialogMessageHandler::GetWindowRef() const {
  return CUIQUtilities::GetWindowRef(window_.get());
}
