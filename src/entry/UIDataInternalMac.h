// The file dialog on the toolbox's own get-file, choose-folder and put-file dialogs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entry/UIDataInternal.h"
#include "platform/widgets/Navigation.h"

namespace ostrel::ktl {

class UIDataInternalMac : public UIDataInternal {
 public:
  // The switch button and the room it takes.
  static constexpr int16_t kButtonGap = 12;
  static constexpr int16_t kMinimumCustomHeight = 20;
  static constexpr int16_t kMinimumCustomWidth = 200;
  // Items that lie this far out are hidden, and do not count towards the custom area.
  static constexpr int16_t kHiddenItemLimit = 6001;
  static constexpr int32_t kBadFileReference = -1401;

  explicit UIDataInternalMac(bool system_only);
  ~UIDataInternalMac() override;

  // The width of the switch button, from the texts.
  static int16_t GetButtonWidth();

  void SetParentWindow(WindowRef window) override;
  void SetEventFilter(NavEventUPP procedure, void* reference) override;
  void SetObjectFilter(NavTypeListHandle types, NavObjectFilterUPP procedure,
                       void* reference) override;
  void SetPreviewProc(NavPreviewUPP procedure, void* reference) override;
  void SetTypeMenu(bool show_popup, const NavMenuItemArray* extension, OSType file_type,
                   OSType file_creator, bool all_files_in_popup) override;
  ::NavDialogRef GetNavDialogRef() override;
  void SetReplyRecord_Deprecated(::NavReplyRecord* reply) override;
  void MakeCustomRectRequest(const Rect& rect) override;
  void GetCustomRect(Rect& rect) override;
  int16_t GetFirstControlID() override;
  int32_t AppendDialogItems(int16_t item_list_id) override;
  void SetDialogOptions(uint32_t flags) override;
  ::NavUserAction GetUserAction() override;

  int32_t PlatformPrepareDialog() override;
  int32_t PlatformRunDialog(String& file_name) override;
  void PlatformDisposeDialog() override;
  int32_t PlatformCollectOpenResults() override;
  int32_t PlatformCollectSaveResult() override;
  OSType PlatformGetTypeMenuResult() override;
  int32_t PlatformSelectTypeMenu(OSType type) override;
  int32_t PlatformGetSelectionCount() override;
  int32_t PlatformGetFirstSelection(FileSpec& folder, String& name) override;
  int32_t PlatformGetNextSelection(FileSpec& folder, String& name) override;
  int32_t PlatformSetSelection(const FileSpec& folder, const String& name) override;
  int32_t PlatformGetLocation(FileSpec& folder) override;
  int32_t PlatformSetLocation(const FileSpec& folder) override;
  void PlatformRedraw() override;
  void PlatformGetFileName(String& name) override;
  void PlatformSetFileName(const String& name) override;
  void PlatformSelectFileName(int16_t start, int16_t end) override;
  WindowRef PlatformGetDialogWindow() override;
  WindowRef GetNavDialogWindow() override;
  int32_t PlatformCancelDialog() override;
  void PlatformShowDialogWindow() override;
  int32_t SwitchToManagedDialog() override;
  int32_t PlatformGetWindowPlacementFlags(WindowRef window, bool start) override;
  void PlatformPositionDialogWindow(bool start) override;

  // What the managed dialog reads of the host's configuration.
  int16_t GetItemListID() const { return item_list_id_; }
  const Rect& GetCustomAreaRect() const { return custom_area_; }
  NavEventUPP GetHostEventProc() const { return host_event_; }
  NavObjectFilterUPP GetHostObjectFilter() const { return host_filter_; }
  void* GetCallbackReference() const { return callback_reference_; }
  OSType GetFileCreator() const { return file_creator_; }
  bool GetAllFilesInPopup() const { return all_files_in_popup_; }
  bool ShowsTypePopup() const { return show_type_popup_; }
  // The host's own document type, which the type menu was given with.
  OSType GetFileType() const { return file_type_; }
  const std::vector<platform::NavMenuItemSpec>& GetTypeMenuItems() const {
    return popup_extension_;
  }

  // Every event of the system dialog, with the framework's resources current.
  void HandleNavEvent(platform::NavEventCallbackMessage selector, platform::NavCBRec& parameters);

  // The items' bounds, without those that lie beyond kHiddenItemLimit; all 0 for none.
  static Rect GetDialogItemsBounds(platform::DialogRef dialog, int16_t first, int16_t last);
  static void OffsetDialogItems(platform::DialogRef dialog, int16_t first, int16_t last,
                                int horizontal, int vertical);

 protected:
  // The reply that the system dialog gave the last run.
  platform::NavReplyRecord& Reply() { return reply_; }

 private:
  // The parts of preparing a run: the system dialog's options from the host's configuration, and
  // the callbacks that it is given.
  void FillCreationOptions();
  void MakeCallbacks();
  // The system dialog of the kind, with the name proposed for a save.
  platform::OSStatus CreateNavDialog(const String& file_name);
  // Answers whether the event was a click on the switch button, which then is to be acted on.
  bool HandleSwitchButtonClick(const platform::NavCBRec& parameters);
  void AddCustomArea(platform::WindowRef window, platform::NavDialogRef dialog);
  // Titles the switch button, and moves the host's items to the right of it.
  void PlaceSwitchButton(platform::DialogRef items_dialog);
  void NegotiateCustomArea(platform::NavCBRec& parameters);
  // The managed dialog has ended: close it, then go on in the system dialog or end it.
  void CompleteHandBack(const platform::NavCBRec& parameters);
  // A run that starts in the managed dialog shows nothing of the system dialog first. Answers the
  // run's status, or nothing when the user went on to the system dialog.
  std::optional<int32_t> RunManagedFirst();
  // Closes and deletes the managed module, if one is loaded.
  void UnloadManagedModule();
  void InvokeHostEventProc(int32_t selector, const platform::NavCBRec& parameters);
  bool InvokeHostObjectFilter(const platform::AEDesc& item,
                              const platform::NavFileOrFolderInfo& info,
                              platform::NavFilterModes mode);
  bool InvokeHostPreview(platform::NavCBRec& parameters);
  // A callback of the system dialog runs inside its frames: what it throws ends the dialog there.
  template <typename Work>
  void Contain(Work work) noexcept {
    try {
      work();
    } catch (...) {
      OnCallbackFailure();
    }
  }
  // Unloads the managed dialog, and cancels the system dialog so that the run answers -1.
  void OnCallbackFailure() noexcept;
  // Sets the last error and answers 16000.
  static int32_t SystemError(int32_t error);
  // Copies the reply into the host's own record, if it gave one.
  void FillHostReply();

  NavEventUPP host_event_ = nullptr;
  NavPreviewUPP host_preview_ = nullptr;
  NavObjectFilterUPP host_filter_ = nullptr;
  void* callback_reference_ = nullptr;
  bool show_type_popup_ = false;
  std::vector<platform::NavMenuItemSpec> popup_extension_;
  OSType file_type_ = 0;
  OSType file_creator_ = 0;
  bool all_files_in_popup_ = false;
  int16_t item_list_id_ = -1;
  Rect custom_area_ = {};
  bool switch_requested_ = false;
  bool returned_from_managed_ = false;
  // The run began in the managed dialog, which is not to be entered again on its own.
  bool began_managed_ = false;
  // What the managed dialog handed over before the system dialog exists.
  std::optional<FileSpec> pending_location_;
  bool pending_type_ = false;
  platform::GrafPtr saved_port_ = nullptr;
  platform::ControlRef switch_button_ = nullptr;
  // The control that had the keys when the dialog started.
  platform::ControlRef main_focus_ = nullptr;
  platform::NavDialogRef dialog_ = nullptr;
  platform::NavTypeList type_list_;
  bool has_type_list_ = false;
  uint32_t option_flags_ = 0;
  Rect working_rect_ = {};
  platform::NavDialogCreationOptions creation_options_;
  int16_t first_control_id_ = -1;
  int16_t last_control_id_ = -1;
  ::NavUserAction user_action_ = ::kNavUserActionNone;
  platform::NavEventProc event_proc_;
  platform::NavPreviewProc preview_proc_;
  platform::NavObjectFilterProc filter_proc_;
  platform::AEDesc selection_;
  int32_t selection_cursor_ = -1;
  String chosen_save_name_;
  platform::NavReplyRecord reply_;
  ::NavReplyRecord* host_reply_ = nullptr;
  // Set when a callback threw: the run answers -1 whatever the user did.
  bool callback_failed_ = false;
};

}  // namespace ostrel::ktl
