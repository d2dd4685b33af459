#pragma once

#include <cstdint>
#include <memory>

#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QProject.h"
#include "client/core/QString.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLWString.h"
#include "platform/Types.h"

class SCLPixMap;
class SCLView;
class SCLWindow;

// What the versions and alternates dialogs' handlers share: their window, the project and file
// whose rows they list, and the path that they hand back when they end with kResultOpen. Each
// handler's layout names the window among its references.
class CUIInfoDialogHandler : public SCLMessageHandler {
 public:
  static constexpr OSType kCommandRefresh = FourCC("FRSH");
  static constexpr OSType kCommandOpen = FourCC("open");
  static constexpr int32_t kResultOpen = kCommandOpen;

  SCLWindow* GetWindow() const;
  // Fills the list and runs the window modally over the owner; answers its modal result.
  int32_t RunDialog(const ostrel::q::QProject& project, const ostrel::q::QFile& file,
                    platform::WindowRef owner);
  // Kept as text, since a copy of the core's string could fail and lose it.
  const SCLWString& GetResultPath() const { return result_path_; }
  void SetResultPath(const SCLWString& path) { result_path_ = path; }
  // Keeps the project and the file, and lists the file's rows.
  virtual void FillList(const ostrel::q::QProject& project, const ostrel::q::QFile& file) = 0;
  // The asset's thumbnail decoded; null without one, and for a type other than JPEG.
  static std::unique_ptr<SCLPixMap> GetThumbnail(const ostrel::q::QAsset& asset);

 protected:
  CUIInfoDialogHandler();

  // The view that has the keyboard when the dialog starts.
  virtual SCLView* GetFirstFocus() const = 0;
  // Asked, it answers false, so that no button needs to follow it; done, it lists the rows afresh.
  bool Refresh(bool query);
  // Keeps the path, which is not empty, and ends the dialog with kResultOpen.
  void EndWithPath(const SCLWString& path);
  void Refill() { FillList(project_, file_); }
  platform::WindowRef GetWindowRef() const;

  SCLWeakRef<SCLWindow> window_;
  ostrel::q::QProject project_;
  ostrel::q::QFile file_;

 private:
  SCLWString result_path_;
};
