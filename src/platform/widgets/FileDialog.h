// For the platform layer only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/FileList.h"
#include "platform/widgets/FilePreview.h"
#include "platform/widgets/FileTypeMenu.h"
#include "platform/widgets/FolderWatch.h"
#include "platform/widgets/Navigation.h"
#include "platform/widgets/PlaceList.h"

namespace platform {
namespace internal {
class FileDialog;
}

// What the caller has asked for, and what the user has answered.
struct NavDialog {
  enum class Kind { kGetFile, kChooseFolder, kPutFile };

  bool Has(NavDialogOptionFlags flag) const { return options.option_flags & flag; }

  Kind kind = Kind::kGetFile;
  NavDialogCreationOptions options = {};
  NavTypeList types = {};
  OSType file_type = 0;
  OSType file_creator = 0;
  NavEventProc event_proc = {};
  NavPreviewProc preview_proc = {};
  NavObjectFilterProc filter_proc = {};

  internal::FileDialog* running = nullptr;
  NavUserAction user_action = kNavUserActionNone;
  NavReplyRecord reply = {};
};

namespace internal {

// The window of a file dialog, for the length of one run. Its two buttons and the caller's items
// are dialog items; the rest are plain controls.
class FileDialog {
 public:
  explicit FileDialog(NavDialog& request);
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;
  ~FileDialog();

  OSStatus Run();

  // What the caller may do meanwhile. None of it calls the event procedure.
  WindowRef window() const { return GetDialogWindow(dialog_.get()); }
  void Cancel();
  OSStatus GetLocation(AEDesc& folder) const;
  OSStatus SetLocation(const AEDesc& folder);
  AEDesc GetSelection() const;
  OSStatus SetSelection(const AEDesc& items);
  void AddCustomItems(const DialogItemList& items);
  const FileTypeMenu& type_menu() const { return type_menu_; }
  OSStatus SelectType(std::optional<int> item);
  void Refresh();
  std::u16string GetName() const;
  void SetName(std::u16string_view name);
  OSStatus SelectNameRange(NavTextRange range);

  static constexpr DialogItemIndex kActionItem = 1;
  static constexpr DialogItemIndex kCancelItem = 2;
  static constexpr DialogItemIndex kLastOwnItem = 2;

 private:
  bool Is(NavDialog::Kind kind) const { return request_.kind == kind; }
  bool IsSaving() const { return Is(NavDialog::Kind::kPutFile); }
  bool IsOver() const;
  const std::string& Location() const;

  // The run and its callbacks: FileDialog.cpp
  void Notify(NavEventCallbackMessage message, NavCBRec details = {});
  void Complete(NavCBRec& record) const;
  void NegotiateCustomArea();
  void InstallHandlers();
  void NoteCustomAreaDrawn();
  void HandleNextEvent();
  void HandleClick(const EventRecord& click);
  void HandleItem(DialogItemIndex item);
  bool HandleShortcut(char key, EventModifiers modifiers);
  void UpdateCustomArea();
  void Finish(NavUserAction action);

  // The controls: FileDialogLayout.cpp
  bool CreateWindow();
  void CreateNavigationBar();
  void CreateBrowser();
  void CreateFooter();
  ControlRef AddLabel(std::u16string_view text) const;
  ControlRef AddPopup(std::function<void()> on_choice) const;
  void FitToScreen();
  void LayOut();
  int LayOutHeader(int width);
  int LayOutFooter(int width, int height);
  void LayOutBrowser(const Rect& area);
  void MoveCustomArea(Point corner);
  void DrawPath(const Rect& box) const;
  void DrawPreview(const Rect& pane);
  std::u16string ActionTitle() const;
  void UpdateControls();
  void FocusMainControl();

  // Browsing and answering: FileDialogActions.cpp
  bool IsListed(const std::string& folder, const FolderEntry& entry) const;
  AEDesc Describe(const std::string& path) const;
  void ShowFolder(std::string folder);
  void GoTo(std::string folder);
  void GoToAncestor(int levels);
  void NoteSelection();
  void NoteTypeChosen();
  void ShowPathField(bool show);
  void MakeNewFolder();
  std::optional<std::string> SelectedFolder() const;
  bool CanAct() const;
  void Act();
  void OpenSelection();
  void AcceptSelection();
  void AcceptTypedPath(const std::u16string& text);
  void AcceptName();
  std::string WithProposedExtension(std::string name) const;

  NavDialog& request_;
  FileTypeMenu type_menu_;
  std::string home_ = SpecialFolder(kHomeFolderType);
  std::string first_folder_;  // The location until a folder has been read.
  bool shows_hidden_items_;
  bool has_started_ = false;
  bool is_refreshing_ = false;
  bool custom_area_needs_update_ = false;
  Rect custom_rect_;
  std::optional<FilePreview> preview_;

  ControlRef message_ = nullptr;
  ControlRef up_button_ = nullptr;
  ControlRef path_popup_ = nullptr;
  ControlRef path_label_ = nullptr;
  ControlRef path_field_ = nullptr;
  ControlRef new_folder_button_ = nullptr;
  ControlRef upper_line_ = nullptr;
  std::shared_ptr<PlaceList> places_;
  ControlRef side_line_ = nullptr;
  std::shared_ptr<FileList> list_;
  // What the disk changes in the folder shown, the list shows.
  FolderWatch folder_watch_{[this] { Refresh(); }};
  ControlRef preview_pane_ = nullptr;
  ControlRef lower_line_ = nullptr;
  ControlRef name_label_ = nullptr;
  ControlRef name_field_ = nullptr;
  ControlRef type_label_ = nullptr;
  ControlRef type_popup_ = nullptr;
  OwnedDialog dialog_;  // Last, so that the controls go while what they draw is still there.
};

}  // namespace internal
}  // namespace platform
