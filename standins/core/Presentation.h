// How the core presents a file in the client's test window.
#pragma once

#include "tessaryui/core/session_interfaces.h"

namespace standins {

ostrel::q::QPresentationInterface PresentationProcs();

}  // namespace standins
