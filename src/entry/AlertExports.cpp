// The exported functions that show alerts.
#include <optional>

#include "client/core/QClient.h"
#include "client/core/QDocument.h"
#include "client/gen/CARM.h"
#include "entry/AlertHandle.h"
#include "entry/CatchAll.h"
#include "entry/HostObjects.h"
#include "tessaryui/tessaryui.h"

namespace {

// Arguments as the host gives them. Each knows whether it is missing, and what the alert takes.

struct Text {
  bool IsMissing() const { return !handle; }
  SCLWString Get() const { return ostrel::ktl::HostString(handle).View(); }

  void* handle;
};

template <typename T>
struct Value {
  bool IsMissing() const { return false; }
  T Get() const { return value; }

  T value;
};

// Lends the alert a bool, and passes it on to the host's byte. A call that is refused writes
// nothing.
class CheckFlag {
 public:
  explicit CheckFlag(unsigned char* byte) : byte_(byte) {}
  CheckFlag(const CheckFlag&) = delete;
  ~CheckFlag() {
    if (byte_ && value_) *byte_ = *value_;
  }

  bool IsMissing() const { return false; }
  bool* Get() { return &value_.emplace(false); }

 private:
  unsigned char* byte_;
  std::optional<bool> value_;
};

template <typename Operation, typename... Arguments>
int32_t Show(TessaryAlert* alert, Operation operation, Arguments&&... arguments) {
  if (!alert || (arguments.IsMissing() || ...)) return kTessaryNullArgument;
  return CatchAll<int32_t>(kTessaryAlertCancel,
                           [&] { return (alert->*operation)(arguments.Get()...); });
}

}  // namespace

int32_t KTL_CUI_CreateAlert_Internal(TessaryAlert** alert, void* parent_window) {
  if (!alert) return kTessaryNullArgument;
  return CatchAll(kTessaryFailed, [&] {
    *alert = new TessaryAlert(static_cast<platform::WindowRef>(parent_window));
    return kTessaryOK;
  });
}

int32_t KTL_CUI_DeleteAlert_Internal(TessaryAlert* alert) {
  delete alert;
  return kTessaryOK;
}

int32_t KTL_CUI_InUseAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client,
                                    unsigned char* show_again) {
  return Show(alert, &AlertDataInternal::InUseAlert, Text{file}, Text{user}, Text{client},
              CheckFlag(show_again));
}

int32_t KTL_CUI_EditAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client) {
  return Show(alert, &AlertDataInternal::EditAlert, Text{file}, Text{user}, Text{client});
}

int32_t KTL_CUI_ConflictAlert_Internal(TessaryAlert* alert, void* file, void* user, void* client) {
  return Show(alert, &AlertDataInternal::ConflictAlert, Text{file}, Text{user}, Text{client});
}

int32_t KTL_CUI_NewVersionReplacingCurrentAlert_Internal(TessaryAlert* alert, void* file,
                                                         void* client) {
  return Show(alert, &AlertDataInternal::NewVersionReplacingCurrentAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_OverrideFailureAlert_Internal(TessaryAlert* alert, void* url, void* client) {
  return Show(alert, &AlertDataInternal::OverrideFailureAlert, Text{url}, Text{client});
}

int32_t KTL_CUI_SaveAlert_Internal(TessaryAlert* alert, void* file, void* unused, void* client) {
  if (!unused) return kTessaryNullArgument;
  return Show(alert, &AlertDataInternal::SaveAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_SaveVersionAlert_Internal(TessaryAlert* alert, void* file, void* client,
                                          unsigned char* show_again) {
  return Show(alert, &AlertDataInternal::SaveVersionAlert, Text{file}, Text{client},
              CheckFlag(show_again));
}

int32_t KTL_CUI_OutOfDateAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::OutOfDateAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_MultiPurposeAlert_Internal(TessaryAlert* alert, void* message, void* client) {
  return Show(alert, &AlertDataInternal::MultiPurposeAlert, Text{message}, Text{client});
}

int32_t KTL_CUI_ServerUpdateAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::ServerUpdateAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_ServerVersionDeletedAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::ServerVersionDeletedAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_ServerVersionMovedAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::ServerVersionMovedAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_RevertAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::RevertAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_ServerDisconnectAlert_Internal(TessaryAlert* alert, void* url, void* client,
                                               unsigned char* show_again) {
  if (!show_again) return kTessaryNullArgument;
  return Show(alert, &AlertDataInternal::ServerDisconnectAlert, Text{url}, Text{client},
              CheckFlag(show_again));
}

int32_t KTL_CUI_DisconnectInMiddleAlert_Internal(TessaryAlert* alert, void* url, void* file,
                                                 void* client) {
  return Show(alert, &AlertDataInternal::DisconnectInMiddleAlert, Text{url}, Text{file},
              Text{client});
}

int32_t KTL_CUI_SaveOrUpdateLinkAlert_Internal(TessaryAlert* alert, void* link, void* client,
                                               unsigned char keep_local_version) {
  return Show(alert, &AlertDataInternal::SaveOrUpdateLinkAlert, Text{link}, Text{client},
              Value<bool>{keep_local_version != 0});
}

int32_t KTL_CUI_SaveOrUpdateMultipleLinkAlert_Internal(TessaryAlert* alert, void* client,
                                                       unsigned char keep_local_version) {
  return Show(alert, &AlertDataInternal::SaveOrUpdateLinkAlert, Value<SCLWString>{}, Text{client},
              Value<bool>{keep_local_version != 0});
}

int32_t KTL_CUI_OverrideServerVersionAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::OverrideServerVersionAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_PromoteVersionWarningAlert_Internal(TessaryAlert* alert, void* file, void* client) {
  return Show(alert, &AlertDataInternal::PromoteVersionWarningAlert, Text{file}, Text{client});
}

int32_t KTL_CUI_PromoteLockedWarningAlert_Internal(TessaryAlert* alert, void* file, void* user,
                                                   void* client) {
  return Show(alert, &AlertDataInternal::PromoteLockedWarningAlert, Text{file}, Text{user},
              Text{client});
}

int32_t KTL_CUI_ExpectedErrorAlert_Internal(TessaryAlert* alert, void* client, int32_t first_code,
                                            int32_t second_code) {
  return Show(alert, &AlertDataInternal::ExpectedErrorAlert, Text{client},
              Value<int32_t>{first_code}, Value<int32_t>{second_code});
}

int32_t KTL_CUI_UnexpectedErrorAlert_Internal(TessaryAlert* alert, void* client, int32_t first_code,
                                              int32_t second_code) {
  return Show(alert, &AlertDataInternal::UnexpectedErrorAlert, Text{client},
              Value<int32_t>{first_code}, Value<int32_t>{second_code});
}

// Versions and alternates

namespace {

namespace q = ostrel::q;

// The version information is asked for with this flag.
constexpr int32_t kKnownFileFlag = 4;

using ostrel::ktl::HostFileSpec;
using ostrel::ktl::HostString;

// The action is the host's before and after the call: 0 unless the dialog said otherwise.
template <typename Work>
int32_t RunVersionsExport(TessaryAlert* alert, int32_t* action, void* file, Work work) {
  if (!alert || !action || !file) return kTessaryNullArgument;
  *action = kTessaryActionNothing;
  return CatchAll<int32_t>(kTessaryVersionsRan, [&] {
    auto spec = HostFileSpec(file);
    return work(spec);
  });
}

}  // namespace

int32_t KTL_CUI_GetVersionedFile_Internal(TessaryAlert* alert, void* url,
                                          unsigned char disable_open, int32_t* action, void* file) {
  if (!url) return kTessaryNullArgument;
  return RunVersionsExport(alert, action, file, [&](auto& spec) {
    const SCLWString url_text = HostString(url).View();
    q::QProject project;
    q::QFile known;
    q::QStatus status =
        q::GlobalSession().GetKnownProjectFile(q::QString::NewString(url_text.ToUTF8().c_str()),
                                               project, known, q::QFlags::New1(kKnownFileFlag));
    if (known) {
      int32_t version = 0;
      status = project.EnsureVersion(known, version, q::QFlags::New1(kKnownFileFlag));
    }
    // A file that the core cannot supply gets no window.
    if (status.GetStatusCode() != q::kQStatusCodeSuccess) return int32_t{kTessaryVersionsRan};
    return alert->GetVersionedFile(url_text, action, spec, disable_open != 0);
  });
}

int32_t KTL_CUI_GetAlternateFile_Internal(TessaryAlert* alert, void* monitor, unsigned char relink,
                                          int32_t* action, void* file) {
  if (!monitor) return kTessaryNullArgument;
  return RunVersionsExport(alert, action, file, [&](auto& spec) {
    const CARMReplicaMonitor watched(static_cast<ostrel::arm::ARMMonitor*>(monitor));
    const SCLWString path = watched.GetReplicaPath().GetFullName();
    return alert->GetAlternateFile(path, action, spec, relink != 0);
  });
}

int32_t KTL_CUI_GetAlternateDocument_Internal(TessaryAlert* alert, void* document,
                                              unsigned char relink, int32_t* action, void* file) {
  if (!document) return kTessaryNullArgument;
  return RunVersionsExport(alert, action, file, [&](auto& spec) {
    const q::QDocument held(static_cast<q::QCDocument*>(document));
    const q::QURL url = held.GetAssetURL();
    if (!url) return int32_t{kTessaryVersionsRan};
    q::QString path = q::QString::New();
    url.GetReplicaPath(path, /*create=*/false);
    return alert->GetAlternateFile(path.GetUniString(), action, spec, relink != 0);
  });
}
