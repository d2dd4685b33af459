// The exported functions that ask for check-in comments and settle collisions.
#include "client/core/QClient.h"
#include "client/core/QDocument.h"
#include "client/gen/CARM.h"
#include "entry/AlertHandle.h"
#include "entry/CatchAll.h"
#include "entry/HostObjects.h"
#include "tessaryui/tessaryui.h"

namespace {

namespace q = ostrel::q;

using ostrel::ktl::HostFileSpec;
using ostrel::ktl::HostString;

// The smallest count that passes as a batch. A count of 1 or 0, or a negative one, is answered
// with kTessaryNullArgument before anything is called.
constexpr int32_t kLeastBatchCount = 2;

// The host's comment, emptied, for the operation to fill.
template <typename Operation>
int32_t AskComment(TessaryAlert* alert, void* subject, void* comment, Operation operation) {
  if (!alert || !subject || !comment) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryFailed, [&] {
    auto text = HostString(comment);
    // Emptied before the operation runs, so one that fails or throws cannot leave the host with
    // the text of an earlier call.
    text = u"";
    return operation(text);
  });
}

}  // namespace

int32_t KTL_CUI_GetVersionComments_Internal(TessaryAlert* alert, void* file, void* comment) {
  return AskComment(alert, file, comment, [&](auto& text) {
    const q::QString path = q::QString::NewUniString(HostFileSpec(file).GetFullName().CStr());
    return alert->GetVersionComments(path, text);
  });
}

int32_t KTL_CUI_GetMonitorVersionComments_Internal(TessaryAlert* alert, void* monitor,
                                                   void* comment) {
  // The monitor serves as the subject only for the null test. The typed object is built inside the
  // operation, where CatchAll covers it.
  return AskComment(alert, monitor, comment, [&](auto& text) {
    const CARMReplicaMonitor watched(static_cast<ostrel::arm::ARMMonitor*>(monitor));
    return alert->GetMonitorVersionComments(watched, text);
  });
}

int32_t KTL_CUI_GetDocumentVersionComments_Internal(TessaryAlert* alert, void* document,
                                                    void* comment) {
  // The checks of AskComment are repeated here because this comment is a QCString, not the generic
  // string object that AskComment wraps.
  if (!alert || !document || !comment) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryFailed, [&] {
    q::QString text(static_cast<q::QCString*>(comment));
    text.SetString("", q::kQStringFormatUTF8);
    const q::QDocument held(static_cast<q::QCDocument*>(document));
    return alert->GetDocumentVersionComments(held, text);
  });
}

int32_t KTL_CUI_GetBatchVersionComments_Internal(TessaryAlert* alert, int32_t count,
                                                 void* comment) {
  if (count < kLeastBatchCount) return kTessaryNullArgument;
  // A batch has no subject to hand over, so the address of the count fills that place. It is never
  // null, which leaves the alert and the comment to be tested.
  return AskComment(alert, &count, comment,
                    [&](auto& text) { return alert->GetBatchVersionComments(count, text); });
}

int32_t KTL_CUI_DoFileCollisionDialog_Internal(TessaryAlert* alert, void* url, int32_t* choice,
                                               unsigned char* apply_to_all) {
  if (!alert || !url || !choice || !apply_to_all) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryFailed, [&] {
    // The byte is read as well as written, and any value but 0 counts as set. A byte of 2 stays 2
    // if the flag comes back true, and becomes 0 if it comes back false.
    const bool before = *apply_to_all != 0;
    bool flag = before;
    const int32_t result =
        alert->DoFileCollisionDialog(SCLWString(HostString(url).View()), choice, &flag);
    // A dialog without its check box leaves the byte as it was.
    if (flag != before) *apply_to_all = flag ? 1 : 0;
    return result;
  });
}
