#pragma once

#include "foundation/system/SCLMemory.h"

class SCLObjStream;

// A small record that is no SCLObject, but writes and reads itself as part of one.
class SCLSerializable : public SCLBase {
 public:
  virtual void Write(SCLObjStream& stream) const = 0;
  virtual void Read(SCLObjStream& stream) = 0;
};
