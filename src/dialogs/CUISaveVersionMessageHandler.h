// Runs the window that asks for a check-in comment. The OK button reads "Continue" while the
// comment is empty and "Save" once it is not, Return in the comment confirms, and a disclosure
// control shows the file's information below the buttons or hides it again.
//
// The window starts as its layout leaves the disclosure control: on shows the information.
// Command-Return is nobody's: it neither confirms nor starts a line.
#pragma once

#include "foundation/object/SCLMessageHandler.h"
#include "platform/Types.h"

class CUIFileInfoHandler;
class CUITextView;
class SCLControl;
class SCLWindow;

namespace ostrel::q {
class QAsset;
}  // namespace ostrel::q

inline constexpr OSType kCommandToggleCollapsed = FourCC("coll");
inline constexpr OSType kCommandTextFieldChanged = FourCC("TFCH");
// The window's keys that the focus leaves, as the layout names them for the handler.
inline constexpr OSType kCommandSaveVersionKey = FourCC("SVKY");

class CUISaveVersionMessageHandler : public SCLMessageHandler {
  SCL_CLASS(CUISaveVersionMessageHandler, SCLMessageHandler);

 public:
  // What expanding adds to the window's height, and the most that it may then be resized to.
  static constexpr float kInfoHeight = 100;
  static constexpr float kExpandedMaximumHeight = 30000;

  void Read(SCLObjStream& stream) override;
  void AfterRead() override;
  bool HandleCommand(SCLControlMsg& message) override;

  // Shows the asset in the information pane, when there are both, and runs the window over the
  // owner with the focus in the comment. Answers the modal result: 1 confirmed, 0 cancelled.
  virtual int32_t RunDialog(const ostrel::q::QAsset* asset, platform::WindowRef owner);
  virtual SCLWindow* GetWindow() const { return window_.get(); }
  virtual void SetCollapsed(bool collapsed);

  bool IsCollapsed() const { return collapsed_; }
  SCLControl* GetOKButton() const { return ok_button_.get(); }
  CUITextView* GetCommentView() const { return comment_view_.get(); }
  CUIFileInfoHandler* GetFileInfoHandler() const { return file_info_.get(); }

 private:
  void ShowCommentState();
  bool HandleWindowKey();
  void SetPaneFollowsHeight(bool follows, float collapsed_height);

  SCLWeakRef<SCLControl> ok_button_;
  SCLWeakRef<SCLWindow> window_;
  SCLWeakRef<CUIFileInfoHandler> file_info_;
  bool collapsed_ = false;
  SCLWeakRef<SCLControl> disclosure_;
  SCLWeakRef<CUITextView> comment_view_;
};
