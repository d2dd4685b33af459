#pragma once

#include <cstdint>

#include "tessaryui/core/generic.h"

namespace test {

// The number of the CError that the call throws, or 0 when it throws none.
template <class Call>
int32_t ErrorOf(Call&& call) {
  try {
    call();
  } catch (const ostrel::ktl::gen::CError& error) {
    return error.GetErrNo();
  }
  return 0;
}

}  // namespace test
