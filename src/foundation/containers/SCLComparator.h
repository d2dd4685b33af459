#pragma once

#include <cstdint>

#include "foundation/object/SCLMessageHandler.h"

// Decides the order of an SCLSortedList's items. Subclasses override Compare.
class SCLComparator : public SCLMessageHandler {
  SCL_CLASS(SCLComparator, SCLMessageHandler);

 public:
  SCLComparator() = default;

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // -1 when `first` comes before `second` by the criterion `sort_key`, 1 when it comes after, and
  // else 0. Here everything matches.
  virtual int Compare(SCLObject* first, SCLObject* second, uint16_t sort_key);
};
