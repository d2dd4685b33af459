#pragma once

#include <cstdint>
#include <memory>

#include "client/core/QAsset.h"
#include "client/core/QFile.h"
#include "client/core/QProject.h"
#include "client/core/QString.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/Types.h"

class CUIAlternateInfoView;
class SCLControl;
class SCLPixMap;
class SCLWindow;

// The main object of the module "AlternatesDlg". It lists the members of a file's group of
// alternates, the primary member first; it opens one, with the path of its working copy as the
// result path, makes one the primary member or takes one out of the group. The dialog ends with
// kResultOpen, or in the window's own ways.
class CUIAlternatesDialogHandler : public SCLMessageHandler {
  SCL_CLASS(CUIAlternatesDialogHandler, SCLMessageHandler);

 public:
  static constexpr OSType kCommandRemove = FourCC("dele");
  static constexpr OSType kCommandMakePrimary = FourCC("mprf");
  static constexpr OSType kCommandRefresh = FourCC("FRSH");
  static constexpr OSType kCommandOpen = FourCC("open");
  static constexpr int32_t kResultOpen = kCommandOpen;

  CUIAlternatesDialogHandler();

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  SCLWindow* GetWindow() const;
  int32_t RunDialog(const ostrel::q::QProject& project, const ostrel::q::QFile& file,
                    platform::WindowRef owner);
  ostrel::q::QString GetResultPath() const;
  void SetResultPath(const ostrel::q::QString& path);
  // The action control then reads "Relink".
  void UseRelinkTitle();
  SCLControl* GetActionControl() const;
  CUIAlternateInfoView* GetList() const;
  void FillList(const ostrel::q::QProject& project, const ostrel::q::QFile& file);
  static std::unique_ptr<SCLPixMap> GetThumbnail(const ostrel::q::QAsset& asset);

 private:
  // Removes or makes primary; answers what the query would.
  bool ChangeGroup(OSType command, bool query);
  bool OpenMember(bool query);
  // The asset of the selected row, null when none or deleted.
  ostrel::q::QAsset GetSelectedAsset() const;
  void ShowChangeOutcome(const ostrel::q::QStatus& status);
  platform::WindowRef GetWindowRef() const;

  SCLWeakRef<SCLWindow> window_;
  SCLWeakRef<CUIAlternateInfoView> list_;
  SCLWeakRef<SCLControl> action_control_;
  ostrel::q::QProject project_;
  ostrel::q::QFile file_;
  ostrel::q::QString result_path_;
};
