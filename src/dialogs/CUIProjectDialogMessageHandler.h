// The handler of the project and Workspace dialog, which creates a project on a Workspace,
// connects to a Workspace by its address, edits a project's properties and shows a Workspace's.
// The dialog services put the mode and the kind of Workspace into it and fill its fields; it shows
// the controls of that mode and kind, keeps the window fitted to them, lets the user choose a new
// local folder, and on OK creates the project, applies the properties or checks a moved
// Workspace's address. OK is enabled only while a confirmation is possible.
#pragma once

#include <cstdint>

#include "client/core/QContainer.h"
#include "client/core/QProject.h"
#include "client/gen/String.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

class SCLControl;
class SCLGridView;
class SCLPopup;
class SCLTextView;
class SCLView;
class SCLWindow;

namespace ostrel::q {
class QServer;
}  // namespace ostrel::q

inline constexpr OSType kCommandProjectName = FourCC("NAME");
inline constexpr OSType kCommandDisclose = FourCC("FLIP");
inline constexpr OSType kCommandServerChosen = FourCC("LOCP");
inline constexpr OSType kCommandChangeLocalFolder = FourCC("CHNG");
inline constexpr OSType kCommandWorkspaceAdministration = FourCC("SMAA");
inline constexpr OSType kCommandShowLocalFolder = FourCC("SHOW");

class CUIProjectDialogMessageHandler : public SCLMessageHandler {
  SCL_CLASS(CUIProjectDialogMessageHandler, SCLMessageHandler);

 public:
  using String = ostrel::ktl::gen::String<char16_t>;

  enum Mode : int32_t {
    kModeNewProject = 2,
    kModeConnect = 4,
    kModeProjectProperties = 8,
    kModeServerProperties = 16,
  };
  // A Workspace on this computer, a remote one of origin 1, and any other.
  enum Kind : int32_t { kKindLocal = 2, kKindRemote = 4, kKindOther = 16 };

  // What a confirmation leaves for the service.
  static constexpr int32_t kResultDone = 0;
  static constexpr int32_t kResultCoreFailed = 16001;
  static constexpr int32_t kResultUnknownServer = 16003;

  // The Workspaces that this framework speaks to, and their port when an address names none.
  static constexpr char kProviderType[] = "TY20";
  static constexpr char16_t kDefaultPort[] = u"3703";

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // ---- What the services set and read ----
  int32_t GetMode() const { return mode_; }
  void SetMode(int32_t mode) { mode_ = mode; }
  int32_t GetKind() const { return kind_; }
  void SetKind(int32_t kind) { kind_ = kind; }
  // Entries of the server popup before this index are Workspaces on this computer.
  int32_t GetFirstRemoteIndex() const { return first_remote_index_; }
  void SetFirstRemoteIndex(int32_t index) { first_remote_index_ = index; }
  // The Workspaces behind the server popup's entries, in its order.
  const ostrel::q::QContainer& GetServerList() const { return server_list_; }
  void SetServerList(const ostrel::q::QContainer& servers) { server_list_ = servers; }
  const ostrel::q::QProject& GetEditedProject() const { return edited_project_; }
  void SetEditedProject(const ostrel::q::QProject& project) { edited_project_ = project; }
  // Whether the description shown is the edited project's own. One that the core could not hand
  // over is written back only once the user has typed one, so that it is not emptied unseen.
  void SetUserInfoRead(bool read) { user_info_read_ = read; }
  // 0, kResultCoreFailed (the last error holds the status) or kResultUnknownServer.
  int32_t GetResultCode() const { return result_code_; }
  const ostrel::q::QProject& GetCreatedProject() const { return created_project_; }
  void ClearCreatedProject() { created_project_.Reset(); }
  // The Workspace's address without "http://", and the identity that it must report.
  const SCLWString& GetServerAddress() const { return server_address_; }
  void SetServerAddress(const SCLWString& address) { server_address_ = address; }
  const SCLWString& GetServerIdentity() const { return server_identity_; }
  void SetServerIdentity(const SCLWString& identity) { server_identity_ = identity; }
  const String& GetLocalPath() const { return local_path_; }
  const SCLWString& GetNewLocalFolder() const { return new_local_folder_; }
  bool IsDisclosed() const { return disclosed_; }

  SCLWindow* GetWindow() const { return window_.get(); }
  SCLPopup* GetServerPopup() const { return server_popup_.get(); }
  SCLControl* GetNameField() const { return name_field_.get(); }
  SCLControl* GetAddressField() const { return address_field_.get(); }
  SCLControl* GetAddressLabel() const { return address_label_.get(); }
  SCLTextView* GetUserInfoView() const { return user_info_view_.get(); }
  SCLControl* GetSharedBox() const { return shared_box_.get(); }
  SCLControl* GetOKButton() const { return ok_button_.get(); }
  // Cancel, which the services may call Done.
  SCLControl* GetSecondButton() const { return second_button_.get(); }
  SCLControl* GetServerNameText() const { return server_name_text_.get(); }
  SCLControl* GetLocalPathText() const { return local_path_text_.get(); }

  // Shows the controls of the mode and the kind, and fits the window to them.
  virtual void UpdateControls();
  SCLWString GetAddress() const;
  void GetNameAndUserInfo(SCLWString& name, SCLWString& user_info) const;
  // The project's working copy is there now.
  void SetLocalPath(const String& path);
  // The folder that the user chose, into which OK moves the project's working copy.
  void SetLocalFolder(const SCLWString& folder);
  // 0 once a folder was chosen; a cancelled choice changes nothing.
  int32_t ChooseLocalFolder();
  int32_t ChooseFolder(platform::WindowRef owner, const SCLWString& start, SCLWString& path);

  // True ends the dialog; false keeps it open for another try.
  bool CreateNewProject();
  bool ApplyProjectProperties();
  bool VerifyServerAddress();

  void SetDisclosed(bool disclosed);
  void Relayout();
  void AlignFields();

 private:
  bool Confirm(bool query);
  bool IsConfirmPossible() const;
  void ShowCaution(const char16_t* text) const;
  void OpenAdministration() const;
  platform::WindowRef GetWindowRef() const;

  SCLWeakRef<SCLWindow> window_;
  SCLWeakRef<SCLPopup> server_popup_;
  String local_path_;
  SCLWeakRef<SCLControl> local_path_text_;
  SCLWString server_address_;
  SCLWString server_identity_;
  SCLWeakRef<SCLControl> name_field_;
  SCLWeakRef<SCLControl> address_field_;
  SCLWeakRef<SCLTextView> user_info_view_;
  SCLWeakRef<SCLControl> shared_box_;
  SCLWeakRef<SCLView> disclosure_part_;
  SCLWeakRef<SCLGridView> layout_grid_;
  SCLWeakRef<SCLControl> ok_button_;
  SCLWeakRef<SCLControl> server_name_text_;
  SCLWeakRef<SCLControl> name_label_;
  SCLWeakRef<SCLControl> user_info_label_;
  SCLWeakRef<SCLControl> address_label_;
  SCLWeakRef<SCLControl> spare_label_;
  SCLWeakRef<SCLControl> local_folder_label_;
  SCLWeakRef<SCLControl> change_button_;
  SCLWeakRef<SCLControl> show_button_;
  SCLWeakRef<SCLControl> administration_button_;
  SCLWeakRef<SCLControl> server_label_;
  SCLWeakRef<SCLControl> disclosure_button_;
  SCLWeakRef<SCLControl> local_server_text_;
  SCLWeakRef<SCLControl> second_button_;
  int32_t mode_ = kModeNewProject;
  int32_t kind_ = kKindLocal;
  int32_t first_remote_index_ = 1;
  bool disclosed_ = true;
  int32_t result_code_ = kResultDone;
  ostrel::q::QContainer server_list_;
  ostrel::q::QProject edited_project_;
  bool user_info_read_ = true;
  ostrel::q::QProject created_project_;
  SCLWString new_local_folder_;
};
