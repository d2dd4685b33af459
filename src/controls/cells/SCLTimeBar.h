#pragma once

#include "graphics/basic-controls/SCLControl.h"

class SCLTimeBarCell;

// The commands that switch a time bar between showing activity and showing an amount.
inline constexpr OSType kCommandIndeterminate = FourCC("indt");
inline constexpr OSType kCommandDeterminate = FourCC("dete");

// A progress bar that shows its value within its range. A square one is a busy spinner.
class SCLTimeBar : public SCLControl {
  SCL_CLASS(SCLTimeBar, SCLControl);

 public:
  void Read(SCLObjStream& stream) override;
  std::unique_ptr<SCLCell> CreateCell() override;
  SCLTimeBarCell* GetCell() const;

  // Whether the bar would look different with that value.
  bool NeedsRedrawForValue(float value) const;

 protected:
  std::unique_ptr<SCLCell> ReadCell(SCLObjStream& stream) override;
};
