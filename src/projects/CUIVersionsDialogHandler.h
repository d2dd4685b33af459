#pragma once

#include <cstdint>
#include <memory>

#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QProject.h"
#include "client/core/QString.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/Types.h"

class CUIVersionInfoView;
class SCLControl;
class SCLPixMap;
class SCLWindow;

// The main object of the module "VersionsDlg". It lists the versions of one file, the newest in a
// list of its own and the others below it, highest number first; it opens a copy of one, promotes
// one to be the newest, or deletes versions. The dialog ends with kResultOpen, with the copy's path
// as the result path, or with kResultPromote; every other way out is the window's own.
class CUIVersionsDialogHandler : public SCLMessageHandler {
  SCL_CLASS(CUIVersionsDialogHandler, SCLMessageHandler);

 public:
  static constexpr OSType kCommandDelete = FourCC("dele");
  static constexpr OSType kCommandPromote = FourCC("prom");
  static constexpr OSType kCommandRefresh = FourCC("FRSH");
  static constexpr OSType kCommandOpen = FourCC("open");
  static constexpr int32_t kResultOpen = kCommandOpen;
  static constexpr int32_t kResultPromote = kCommandPromote;

  CUIVersionsDialogHandler();

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  SCLWindow* GetWindow() const;
  // Fills the lists and runs the window modally over the owner; answers its modal result.
  int32_t RunDialog(const ostrel::q::QProject& project, const ostrel::q::QFile& file,
                    platform::WindowRef owner);
  ostrel::q::QString GetResultPath() const;
  void SetResultPath(const ostrel::q::QString& path);
  // Open then answers that it cannot be done, and does nothing.
  void DisableOpen() { open_disabled_ = true; }
  CUIVersionInfoView* GetVersionList() const;
  CUIVersionInfoView* GetCurrentVersionList() const;
  void FillList(const ostrel::q::QProject& project, const ostrel::q::QFile& file);
  static std::unique_ptr<SCLPixMap> GetThumbnail(const ostrel::q::QAsset& asset);

 private:
  bool DeleteVersions(bool query);
  bool OpenVersion(bool query);
  bool PromoteVersion(bool query);
  // The asset of the only row selected in the earlier versions, or null.
  ostrel::q::QAsset GetSingleSelectedAsset(bool stored) const;
  platform::WindowRef GetWindowRef() const;

  SCLWeakRef<SCLWindow> window_;
  SCLWeakRef<CUIVersionInfoView> earlier_list_;
  SCLWeakRef<CUIVersionInfoView> current_list_;
  SCLWeakRef<SCLControl> open_button_;  // Read with the layout; not used.
  ostrel::q::QProject project_;
  ostrel::q::QFile file_;
  ostrel::q::QString result_path_;
  bool open_disabled_ = false;
};
