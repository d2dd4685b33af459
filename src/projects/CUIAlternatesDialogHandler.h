#pragma once

#include <cstdint>

#include "projects/CUIInfoDialogHandler.h"

class CUIAlternateInfoView;
class SCLControl;

// The main object of the module "AlternatesDlg". It lists the members of a file's group of
// alternates, the primary member first; it opens one, with the path of its working copy as the
// result path, makes one the primary member or takes one out of the group. The dialog ends with
// kResultOpen, or in the window's own ways.
class CUIAlternatesDialogHandler : public CUIInfoDialogHandler {
  SCL_CLASS(CUIAlternatesDialogHandler, CUIInfoDialogHandler);

 public:
  static constexpr OSType kCommandRemove = FourCC("dele");
  static constexpr OSType kCommandMakePrimary = FourCC("mprf");

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // The action control then reads "Relink".
  void UseRelinkTitle();
  SCLControl* GetActionControl() const;
  CUIAlternateInfoView* GetList() const;
  void FillList(const ostrel::q::QProject& project, const ostrel::q::QFile& file) override;

 protected:
  SCLView* GetFirstFocus() const override;

 private:
  // Removes or makes primary; answers what the query would.
  bool ChangeGroup(OSType command, bool query);
  bool OpenMember(bool query);
  // The asset of the selected row, null when none or deleted.
  ostrel::q::QAsset GetSelectedAsset() const;
  void ShowChangeOutcome(const ostrel::q::QStatus& status);

  SCLWeakRef<CUIAlternateInfoView> list_;
  SCLWeakRef<SCLControl> action_control_;
};
