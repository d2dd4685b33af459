#pragma once

#include "graphics/views/SCLView.h"

// What a page tells its target.
inline constexpr OSType kCommandPageBuilt = FourCC("CHSU");
inline constexpr OSType kCommandPageShown = FourCC("CHBV");
inline constexpr OSType kCommandPageHidden = FourCC("CHRV");

// A page of a tab view.
class SCLChapterView : public SCLView {
  SCL_CLASS(SCLChapterView, SCLView);

 public:
  SCLChapterView() = default;

  void InitWithFrame(const SCLRect& frame) override;
  void Read(SCLObjStream& stream) override;

  // Borrowed, and not stored.
  void SetTarget(SCLMessageHandler* target) { target_ = target; }
  SCLMessageHandler* GetTarget() const { return target_.get(); }

  virtual void NotifyBuilt();
  virtual void NotifyShown();
  virtual void NotifyHidden();

  void Draw(const SCLRect& area) override;
  bool HandleCommand(SCLControlMsg& message) override;

 private:
  SCLWeakRef<SCLMessageHandler> target_;
};
