#pragma once

#include <cstdint>

#include "projects/CUIInfoDialogHandler.h"

class CUIVersionInfoView;
class SCLControl;

// The main object of the module "VersionsDlg". It lists the versions of one file, the newest in a
// list of its own and the others below it, highest number first; it opens a copy of one, promotes
// one to be the newest, or deletes versions. The dialog ends with kResultOpen, with the copy's path
// as the result path, or with kResultPromote; every other way out is the window's own.
class CUIVersionsDialogHandler : public CUIInfoDialogHandler {
  SCL_CLASS(CUIVersionsDialogHandler, CUIInfoDialogHandler);

 public:
  static constexpr OSType kCommandDelete = FourCC("dele");
  static constexpr OSType kCommandPromote = FourCC("prom");
  static constexpr int32_t kResultPromote = kCommandPromote;

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // Open then answers that it cannot be done, and does nothing.
  void DisableOpen() { open_disabled_ = true; }
  CUIVersionInfoView* GetVersionList() const;
  CUIVersionInfoView* GetCurrentVersionList() const;
  void FillList(const ostrel::q::QProject& project, const ostrel::q::QFile& file) override;

 protected:
  SCLView* GetFirstFocus() const override;

 private:
  bool DeleteVersions(bool query);
  bool OpenVersion(bool query);
  bool PromoteVersion(bool query);
  // The asset of the only row selected in the earlier versions, or null.
  ostrel::q::QAsset GetSingleSelectedAsset(bool stored) const;

  SCLWeakRef<CUIVersionInfoView> earlier_list_;
  SCLWeakRef<CUIVersionInfoView> current_list_;
  SCLWeakRef<SCLControl> open_button_;  // Read with the layout; not used.
  bool open_disabled_ = false;
};
