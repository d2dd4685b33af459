// What an alert handle of the C interface points to.
#pragma once

#include "entry/AlertDataInternal.h"

struct TessaryAlert : AlertDataInternal {
  using AlertDataInternal::AlertDataInternal;
};
