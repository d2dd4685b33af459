#pragma once

#include <cstdint>

#include "client/gen/FileSpecPlus.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/Types.h"

class SCLWindow;

namespace ostrel::ktl {
class UIDataInternal;
}

// The main object of the managed Open, Choose-folder and Save dialogs ("ManagedOpen",
// "ManagedFolder" and "ManagedSave"). A file dialog loads one, runs it in the place of the system
// dialog, and answers the host's requests through it while it is up.
class CUIFileDialogModule : public SCLMessageHandler {
  SCL_CLASS(CUIFileDialogModule, SCLMessageHandler);

 public:
  using String = ostrel::ktl::gen::String<char16_t>;
  using FileSpec = ostrel::ktl::gen::FileSpecPlus<char16_t>;

  // 0 open, 1 choose folder, 2 save; the file dialog sets it before the run.
  int32_t GetDialogKind() const { return dialog_kind_; }
  void SetDialogKind(int32_t kind) { dialog_kind_ = kind; }
  // The area of the host's own items, in the module's window.
  const platform::Rect& GetCustomRect() const { return custom_rect_; }

  // Runs the dialog modally in `window`, placed at `rect` unless that is empty, for `dialog`, and
  // leaves the outcome in it: 0 when the user confirmed or asked for the system dialog, 1 when the
  // user cancelled, 4 without a dialog.
  virtual int32_t RunDialog(SCLWindow* window, const platform::Rect& rect,
                            ostrel::ktl::UIDataInternal* dialog) = 0;

  // The host's requests while the dialog runs. The statuses are those of the file dialog.
  virtual int32_t GetSelectionCount() = 0;
  virtual int32_t GetFirstSelectedFile(FileSpec& folder, String& name) = 0;
  virtual int32_t GetNextSelectedFile(FileSpec& folder, String& name) = 0;
  virtual int32_t SetLocationAndSelectFile(const FileSpec& folder, const String& name) = 0;
  virtual int32_t GetTargetFileSpec(FileSpec& folder) = 0;
  virtual int32_t SetLocationFromPath(const FileSpec& folder) = 0;
  virtual void PostRefresh() = 0;
  virtual int32_t SetFormatIndex(OSType type) = 0;
  virtual OSType GetFormatIndex() = 0;
  virtual void GetFileName(String& name) = 0;
  virtual void SetFileName(const String& name) = 0;
  // The managed dialog's name field has no selection to set.
  virtual void SelectFileNameRange(int16_t /*start*/, int16_t /*end*/) {}
  virtual platform::WindowRef GetDialogWindowRef() { return nullptr; }
  // Ends the run as cancelled.
  virtual void CancelDialog() = 0;

  // Hands the format, location and file name to the system dialog, on the way back to it.
  virtual void CopyStateToPlatformDialog() = 0;
  // Closes the dialog's window; the file dialog then deletes the module.
  virtual void Close() = 0;

 protected:
  void SetCustomRect(const platform::Rect& rect) { custom_rect_ = rect; }

 private:
  int32_t dialog_kind_ = 0;
  platform::Rect custom_rect_ = {};
};
