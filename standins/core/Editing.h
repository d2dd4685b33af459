// Who has working copies open: the host's own documents, and other applications that tests
// declare, with the files that those have open or linked into documents of theirs.
#pragma once

#include "tessaryui/core/document_interfaces.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/core/workspace_interfaces.h"

namespace standins {

void AddEditingStates(ostrel::q::QSessionInterface& procs);
void AddEditingStates(ostrel::q::QFileInterface& procs);
ostrel::q::QDocumentInterface DocumentProcs();

}  // namespace standins
