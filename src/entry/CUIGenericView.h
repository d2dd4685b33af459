#pragma once

#include "foundation/object/SCLObject.h"
#include "graphics/views/SCLView.h"

class CUIGenericDialogHandler;

// Where the core draws its presentation of a file, over the area of the view's parent, and where
// each mouse-down is a click for the core.
class CUIGenericView : public SCLView {
  SCL_CLASS(CUIGenericView, SCLView);

 public:
  void InitWithFrame(const SCLRect& frame) override;
  void Draw(const SCLRect& area) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;

  void SetHandler(CUIGenericDialogHandler* handler);

 private:
  SCLWeakRef<CUIGenericDialogHandler> handler_;
};
