// The module of the managed open, choose-folder and save dialogs, which browse Workspace projects
// as well as the disk. The modules "ManagedOpen", "ManagedFolder" and "ManagedSave" hold one; a
// file dialog loads it when the user leaves the system dialog for it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/application/SCLModule.h"
#include "client/gen/FileSpecPlus.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/Types.h"

class SCLWString;
class SCLWindow;

namespace ostrel::q {
class QAsset;
}

namespace ostrel::ktl {
class UIDataInternal;
}

class CUIFileDialogModule : public SCLModule {
  SCL_CLASS(CUIFileDialogModule, SCLModule);

 public:
  using FileSpec = ostrel::ktl::gen::FileSpecPlus<char16_t>;
  using String = ostrel::ktl::gen::String<char16_t>;

  // 0 open, 1 choose folder, 2 save. The file dialog sets it before the run.
  int32_t GetDialogKind() const { return dialog_kind_; }
  void SetDialogKind(int32_t kind) { dialog_kind_ = kind; }

  // The area that the host's own items take in the managed dialog.
  const platform::Rect& GetCustomRect() const { return custom_rect_; }
  void SetCustomRect(const platform::Rect& rect) { custom_rect_ = rect; }

  // Runs the dialog modally in `frame` (global; empty for wherever it likes), on behalf of
  // `dialog`, from which it takes the host's settings and into which it puts the outcome. It hides
  // the system dialog's window while it runs, stores its own frame as the dialog's saved window
  // rectangle at the end, and then calls the dialog's ShowDialogWindow. Answers 0 when the user
  // confirmed or asked for the system dialog, 1 when the user cancelled, 4 without a dialog.
  //
  // Confirmed: the open results, or the save folder, name, comment and replacing flag, are stored;
  // result-from-managed is set and back-to-system cleared. Back to the system dialog: the results
  // and the file name are cleared, back-to-system set, and CopyStateToPlatformDialog is called.
  // Cancelled: results, file name and both flags are cleared.
  virtual int32_t RunDialog(SCLWindow* window, const platform::Rect& frame,
                            ostrel::ktl::UIDataInternal* dialog) = 0;

  // The host's requests while the managed dialog is up. Statuses are those of the file dialog.
  virtual int32_t GetSelectionCount() = 0;
  // 0, or 2 when there is no further item.
  virtual int32_t GetFirstSelectedFile(FileSpec& folder, String& name) = 0;
  virtual int32_t GetNextSelectedFile(FileSpec& folder, String& name) = 0;
  virtual int32_t SetLocationAndSelectFile(const FileSpec& folder, const String& name) = 0;
  virtual int32_t GetTargetFileSpec(FileSpec& folder) = 0;
  virtual int32_t SetLocationFromPath(const FileSpec& folder) = 0;
  virtual void PostRefresh() = 0;
  // A file type of the host's type menu; '****' for all documents.
  virtual int32_t SetFormatIndex(OSType file_type) = 0;
  virtual OSType GetFormatIndex() = 0;
  virtual void GetFileName(String& name) = 0;
  virtual void SetFileName(const String& name) = 0;
  // The managed dialog's name field keeps its own selection.
  virtual void SelectFileNameRange(int16_t /*start*/, int16_t /*end*/) {}
  // The managed dialog has no window of the toolbox's own to hand out.
  virtual platform::WindowRef GetDialogWindowRef() { return nullptr; }
  // Ends the managed dialog as cancelled.
  virtual void CancelDialog() = 0;

  // Hands the chosen type, the location and the file name to the system dialog.
  virtual void CopyStateToPlatformDialog() = 0;
  // Closes the dialog's window; the file dialog then deletes the module.
  virtual void Close() = 0;

  // The icon of a file of this name at `size` points square, for files of a Workspace that have no
  // local copy: the system's icon for a file with its extension, looked up once per extension and
  // size, the extension's case counting. A folder, and a file whose icon cannot be had, get the
  // generic folder or document icon at 32 or 64 points, or 16 for any other size. The module keeps
  // the icon. Null only when the system has no generic icons.
  SCLIcon* GetIconForItem(const SCLWString& name, bool is_folder, int32_t size);
  SCLIcon* GetIconForAsset(const ostrel::q::QAsset& asset, int32_t size);

  void Finalize() override;

 private:
  struct ExtensionIcon {
    std::u16string key;  // "default" for a generic icon.
    std::unique_ptr<SCLIcon> icon;
  };

  void LoadGenericIcons();
  SCLIcon* GetGenericIcon(bool folder, int32_t size) const;

  std::vector<ExtensionIcon> extension_icons_;
  bool generic_icons_loaded_ = false;
  // Document and folder at 16, 32 and 64 points; borrowed from the list.
  std::array<SCLIcon*, 6> generic_icons_ = {};
  int32_t dialog_kind_ = 0;
  platform::Rect custom_rect_ = {};
};
