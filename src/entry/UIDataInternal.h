#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/QDocument.h"
#include "client/gen/CARM.h"
#include "client/gen/FileSpecPlus.h"
#include "platform/ScopedValue.h"
#include "platform/Types.h"
#include "tessaryui/tessaryui.h"
#include "tessaryui/toolbox.h"

class CUIFileDialogModule;

namespace ostrel::ktl {

// The process-wide file-dialog mode: which dialog answers the host's calls while a file dialog
// runs.
inline constexpr int32_t kSystemFileMode = 1;
inline constexpr int32_t kManagedFileMode = 2;

int32_t GetFileDialogMode();

// Sets the mode for its own length, and restores the one it found, also when an exception passes.
class FileDialogModeScope {
 public:
  explicit FileDialogModeScope(int32_t mode);

 private:
  platform::ScopedValue<int32_t> mode_;
};

// One file dialog of the host: what it configures before the run, the run itself, and the results
// until the host deletes it. Its address is the handle that the host holds.
//
// The operations that talk to the system's dialog are pure; the backend implements them. While
// the dialog runs, the dispatching operations go to the managed dialog when the file-dialog mode is
// managed, and to the system dialog otherwise.
//
// Statuses: kFileDialog* below, as tessaryui.h gives them to the host.
class UIDataInternal {
 public:
  using String = gen::String<char16_t>;
  using FileSpec = gen::FileSpecPlus<char16_t>;
  using Rect = platform::Rect;
  using WindowRef = platform::WindowRef;

  enum Kind : int32_t { kOpen = 0, kChooseFolder = 1, kSave = 2 };
  enum State : int32_t { kCreated = 0, kRunning = 1, kFinished = 2 };

  static constexpr int32_t kSuccess = 0;
  static constexpr int32_t kCancelled = 1;
  static constexpr int32_t kNoMoreItems = 2;
  static constexpr int32_t kWrongState = 3;
  static constexpr int32_t kMissingArgument = 4;
  static constexpr int32_t kFailed = -1;
  static constexpr int32_t kSystemError = 16000;

  // What "all documents" is in the type menu.
  static constexpr OSType kAllDocuments = FourCC("****");

  // Makes the concrete dialog object (it is defined with the backend, which it constructs) and
  // stores it in `*handle`: 0, 4 for a null `handle`, -1 when it cannot be made.
  static int32_t Create(UIDataInternal** handle, bool system_only);
  static UIDataInternal* FromHandle(UIDataInternal* handle) { return handle; }
  // Null is ignored.
  static void Destroy(UIDataInternal* handle);

  UIDataInternal(const UIDataInternal&) = delete;
  UIDataInternal& operator=(const UIDataInternal&) = delete;

  // The save variants' subjects, for the managed save dialog; null when not given.
  CARMReplicaMonitor* GetReplicaMonitor() const { return replica_monitor_.get(); }
  const q::QDocument* GetDocument() const { return document_.get(); }

  // Window placement; these are defined with the backend.
  void SetSavedRect(const Rect& rect) { saved_rect_ = rect; }
  const Rect& GetSavedRect() const { return saved_rect_; }
  void CenterSavedRect(const Rect& bounds, const Rect& rect);
  bool FitSavedRect(const Rect& bounds, const Rect& window, const Rect& default_rect, bool start);
  // The settings group of the dialog's kind: "dialog-open", "dialog-folder" or "dialog-save".
  void GetPreferenceKey(String& key) const;
  void LoadWindowPosition();
  void SaveWindowPosition();

  // What the managed dialog and the backend read and write.
  int32_t GetKind() const { return kind_; }
  int32_t GetState() const { return state_; }
  bool IsSystemOnly() const { return system_only_; }
  bool IsManagedAllowed() const { return managed_allowed_; }
  bool StartsManaged() const { return start_managed_; }
  bool MaySwitch() const { return may_switch_; }
  bool IsManagedUsed() const { return managed_used_; }
  void SetManagedUsed(bool used) { managed_used_ = used; }
  bool IsPositionPending() const { return position_pending_; }
  void SetPositionPending(bool pending) { position_pending_ = pending; }
  bool IsBackToSystem() const { return back_to_system_; }
  void SetBackToSystem(bool back) { back_to_system_ = back; }
  void SetResultFromManaged(bool managed) { result_from_managed_ = managed; }
  WindowRef GetParentWindow() const { return parent_window_; }
  void SetFileDialogModule(CUIFileDialogModule* module) { module_ = module; }
  bool AllowsMultiple() const { return allow_multiple_; }
  bool HasDialogOptions() const { return options_set_; }
  void SetHasDialogOptions(bool set) { options_set_ = set; }
  bool HasTypeMenu() const { return type_menu_set_; }
  void SetHasTypeMenu(bool set) { type_menu_set_ = set; }
  OSType GetStoredTypeMenuResult() const { return type_menu_result_; }
  void SetStoredTypeMenuResult(OSType type) { type_menu_result_ = type; }
  TessaryFileValidator GetValidator() const { return validator_; }
  void* GetValidatorReference() const { return validator_reference_; }
  // The texts, each with whether the host set it.
  const String& GetTitle() const { return title_; }
  bool HasTitle() const { return title_set_; }
  const String& GetPrompt() const { return prompt_; }
  bool HasPrompt() const { return prompt_set_; }
  const String& GetActionButtonTitle() const { return action_title_; }
  bool HasActionButtonTitle() const { return action_title_set_; }
  const String& GetCancelButtonTitle() const { return cancel_title_; }
  bool HasCancelButtonTitle() const { return cancel_title_set_; }
  String& FileNameField() { return file_name_; }
  bool HasFileName() const { return file_name_set_; }
  const FileSpec& GetInitialLocation() const { return initial_location_; }
  bool HasInitialLocation() const { return initial_location_set_; }
  // The results of a run.
  std::vector<FileSpec>& OpenResults() { return open_results_; }
  void SetResultCursor(int32_t cursor) { result_cursor_ = cursor; }
  FileSpec& SaveFolder() { return save_folder_; }
  String& Comment() { return comment_; }
  void SetReplacing(bool replacing) { replacing_ = replacing; }
  // For the managed save dialog, which sets it as soon as it finds an item of the name.
  bool& ReplacingFlag() { return replacing_; }
  // The managed dialog clears both when its run starts; nothing sets them.
  void ClearOpenInBrowserAndAlternate() { open_in_browser_ = alternate_ = false; }

  // In slot order.
  virtual ~UIDataInternal();
  virtual CUIFileDialogModule* GetFileDialogModule();
  virtual int32_t CreateOpenDialog(bool allow_multiple);
  virtual int32_t CreateOpenFolderDialog(bool allow_multiple);
  // An empty name proposes none. With a monitor the dialog holds its own reference on it.
  virtual int32_t CreateSaveDialog(const String& name, arm::ARMMonitor* monitor);
  virtual int32_t CreateDocumentSaveDialog(const String& name, const q::QDocument& document);
  // Runs the dialog to its end: 0 chosen, 1 cancelled, 3 while this dialog already runs, -1 no
  // usable result, 16000 the system's dialog failed.
  virtual int32_t ExecuteDialog();
  // The next chosen item of a finished open or choose-folder dialog, as its folder (with no
  // trailing delimiter) and its name: 0, 2 after the last, 3 before the end.
  virtual int32_t GetNextOpenResult(FileSpec& folder, String& name);
  virtual int32_t GetResultCount();
  // The folder, name and comment of a finished save; each pointer that is null is not wanted.
  virtual int32_t GetSaveResult(FileSpec& folder, String& name, String* comment, bool* replacing,
                                bool* alternate);
  virtual bool ResultFromManagedDialog();
  virtual bool ResultOpenInBrowser();
  // These four are taken only before the run.
  virtual void SetPromptMessage(const String& text);
  virtual void SetDialogTitle(const String& text);
  virtual void SetActionButtonTitle(const String& text);
  virtual void SetCancelButtonTitle(const String& text);
  virtual bool IsManagedFileMode();
  // The live dialog's selection, location, name and type menu, while it runs.
  virtual int32_t GetSelectionCount();
  virtual int32_t GetFirstSelection(FileSpec& folder, String& name);
  virtual int32_t GetNextSelection(FileSpec& folder, String& name);
  virtual int32_t SetSelection(const FileSpec& folder, const String& name);
  virtual int32_t GetLocation(FileSpec& folder);
  // Before the run, the folder that the dialog opens at.
  virtual int32_t SetLocation(const FileSpec& folder);
  virtual void Redraw();
  virtual int32_t SelectTypeMenu(OSType type);
  // Running: the live choice; finished: the last choice; before the run: 3.
  virtual OSType GetTypeMenuResult();
  virtual void GetFileName(String& name);
  // Before the run, the name that a save dialog proposes; while it runs, the live name.
  virtual void SetFileName(const String& name);
  virtual void SelectFileName(int16_t start, int16_t end);
  virtual void SetParentWindow(WindowRef window) = 0;
  virtual WindowRef GetDialogWindow();
  virtual int32_t CancelDialog();
  virtual void SetValidator(TessaryFileValidator validator, void* reference);
  // What the managed dialog hands the host's callbacks as the dialog.
  virtual void* GetDialogRef();
  virtual void ShowDialogWindow();
  // Any of these flags: leave the window where it is, move it, resize it.
  static constexpr int32_t kPlacementLeaveInPlace = 1;
  static constexpr int32_t kPlacementMove = 2;
  static constexpr int32_t kPlacementResize = 4;
  virtual int32_t GetWindowPlacementFlags(WindowRef window, bool start);
  virtual int32_t PlatformGetWindowPlacementFlags(WindowRef window, bool start) = 0;
  virtual void PositionDialogWindow(bool start);
  virtual void PlatformPositionDialogWindow(bool start) = 0;
  // The host's configuration of the system dialog, which the backend keeps.
  virtual void SetEventFilter(NavEventUPP procedure, void* reference) = 0;
  virtual void SetObjectFilter(NavTypeListHandle types, NavObjectFilterUPP procedure,
                               void* reference) = 0;
  virtual void SetPreviewProc(NavPreviewUPP procedure, void* reference) = 0;
  // `extension` may be null, and is copied.
  virtual void SetTypeMenu(bool show_popup, const NavMenuItemArray* extension, OSType file_type,
                           OSType file_creator, bool all_files_in_popup) = 0;
  virtual NavDialogRef GetNavDialogRef() = 0;
  virtual void SetReplyRecord_Deprecated(NavReplyRecord* reply) = 0;
  virtual void MakeCustomRectRequest(const Rect& rect) = 0;
  virtual void GetCustomRect(Rect& rect) = 0;
  virtual int16_t GetFirstControlID() = 0;
  virtual int32_t AppendDialogItems(int16_t item_list_id) = 0;
  virtual void SetDialogOptions(uint32_t flags) = 0;
  virtual NavUserAction GetUserAction() = 0;
  // A run of the system dialog: prepare (a non-zero status ends the run at once), run it to its
  // end (0 confirmed, 1 cancelled, -1 no valid result, 16000), collect, dispose.
  virtual int32_t PlatformPrepareDialog() = 0;
  virtual int32_t PlatformRunDialog(String& file_name) = 0;
  virtual void PlatformDisposeDialog() = 0;
  // Replaces the open results by the reply's items and sets the result cursor to 1.
  virtual int32_t PlatformCollectOpenResults() = 0;
  // Sets the save folder, file name and replacing flag from the reply.
  virtual int32_t PlatformCollectSaveResult() = 0;
  // The system dialog's side of the dispatching operations.
  virtual OSType PlatformGetTypeMenuResult() = 0;
  virtual int32_t PlatformSelectTypeMenu(OSType type) = 0;
  virtual int32_t PlatformGetSelectionCount() = 0;
  virtual int32_t PlatformGetFirstSelection(FileSpec& folder, String& name) = 0;
  virtual int32_t PlatformGetNextSelection(FileSpec& folder, String& name) = 0;
  virtual int32_t PlatformSetSelection(const FileSpec& folder, const String& name) = 0;
  virtual int32_t PlatformGetLocation(FileSpec& folder) = 0;
  virtual int32_t PlatformSetLocation(const FileSpec& folder) = 0;
  virtual void PlatformRedraw() = 0;
  virtual void PlatformGetFileName(String& name) = 0;
  virtual void PlatformSetFileName(const String& name) = 0;
  virtual void PlatformSelectFileName(int16_t start, int16_t end) = 0;
  virtual WindowRef PlatformGetDialogWindow() = 0;
  // The system dialog's window; null when there is none.
  virtual WindowRef GetNavDialogWindow() = 0;
  virtual int32_t PlatformCancelDialog() = 0;
  virtual void PlatformShowDialogWindow() = 0;
  virtual int32_t SwitchToManagedDialog() = 0;
  // The managed run, with the mode managed for its length.
  virtual int32_t RunInManagedFileMode(const Rect& rect);
  // Loads and runs the managed module of the kind; defined with the backend.
  virtual int32_t RunManagedFileDialog(const Rect& rect);

 protected:
  explicit UIDataInternal(bool system_only);

  // Removes a trailing path delimiter.
  static void StripTrailingDelimiter(FileSpec& spec);

 private:
  bool IsRunning() const { return state_ == kRunning; }
  bool IsOpenKind() const { return kind_ == kOpen || kind_ == kChooseFolder; }
  // The module that answers while the managed dialog is up, else null.
  CUIFileDialogModule* ManagedModule();
  // Clears what one run leaves, and keeps the configuration and the file name.
  void ResetResults();
  int32_t TakeResults(int32_t run_status);

  int32_t kind_ = kOpen;
  int32_t state_ = kCreated;
  bool system_only_ = false;
  bool managed_allowed_ = false;
  bool start_managed_ = false;
  bool managed_used_ = false;
  bool may_switch_ = false;
  Rect saved_rect_ = {};
  bool position_pending_ = true;
  bool back_to_system_ = false;
  bool result_from_managed_ = false;
  WindowRef parent_window_ = nullptr;
  CUIFileDialogModule* module_ = nullptr;  // not owned
  bool open_in_browser_ = false;
  std::vector<FileSpec> open_results_;
  int32_t result_cursor_ = 0;
  OSType type_menu_result_ = 0;
  FileSpec save_folder_;
  bool replacing_ = false;
  bool chosen_ = false;  // The last run ended with a result.
  bool alternate_ = false;
  String comment_;
  TessaryFileValidator validator_ = nullptr;
  void* validator_reference_ = nullptr;
  bool allow_multiple_ = false;
  bool options_set_ = false;
  String title_;
  bool title_set_ = false;
  String prompt_;
  bool prompt_set_ = false;
  String file_name_;
  bool file_name_set_ = false;
  FileSpec initial_location_;
  bool initial_location_set_ = false;
  bool action_title_set_ = false;
  String action_title_;
  bool cancel_title_set_ = false;
  String cancel_title_;
  bool type_menu_set_ = false;
  std::unique_ptr<CARMReplicaMonitor> replica_monitor_;
  std::unique_ptr<q::QDocument> document_;

 protected:
  // For the backend's SetParentWindow, which takes it only before the run.
  void StoreParentWindow(WindowRef window) { parent_window_ = window; }
};

// Splits a stored result into the folder that holds it and its name, as the host receives them:
// by the Workspace URL that the core knows for the path, or else at its last "/". False when the
// result has no path, or the core could not write the folder or the name.
bool SplitResultSpec(const gen::FileSpecPlus<char16_t>& spec, gen::FileSpecPlus<char16_t>& folder,
                     gen::String<char16_t>& name);
// Writes a folder's path into a host's folder, without a trailing delimiter. False when the path is
// empty, or the core could not write it.
bool SetResultFolder(gen::FileSpecPlus<char16_t>& folder, std::u16string_view path);

}  // namespace ostrel::ktl
