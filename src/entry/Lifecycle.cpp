/*
 * Starts and stops the framework for its host. Both entry points feed one Initialize, differing in
 * whether a session or a replica manager is supplied and in where the client's name comes from.
 * CUISupportSession objects share a single global session by counting holders: the first binds it
 * and the last lets it go. KTL_CUI_Terminate undoes the start and also clears what a failed start
 * left behind.
 */
#include "entry/Lifecycle.h"

#include <optional>
#include <stdexcept>

#include "client/binding/Binder.h"
#include "client/core/QClient.h"
#include "client/gen/CARM.h"
#include "client/strings/LocalizedString.h"
#include "client/xmp/TXMPMeta.h"
#include "dialogs/IconSets.h"
#include "dialogs/NavigationHistory.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/LastError.h"
#include "entry/LoginDialog.h"
#include "entry/ResourceScope.h"
#include "entry/ToolboxWording.h"
#include "platform/system/Global.h"
#include "tessaryui/tessaryui.h"

using namespace ostrel::q;
using XMPMeta = TXMPMeta<std::string>;

namespace {

constexpr uint32_t kInterfaceVersion = 0x10800064;

struct Framework {
  std::u16string client_name;
  CUISupportSession* support = nullptr;  // Owned. It must not call a core that has gone, at exit.
  ostrel::ktl::CUISupportUILayer ui_layer;
  int32_t session_holders = 0;
  bool has_xmp = false;
  bool is_initialized = false;
};

Framework& GetFramework() { return platform::Global<Framework>(); }

void BindSession(QCSession* session) {
  // Thrown before anything is bound. During a start, CatchAll turns it into the answer 0.
  if (!session) throw std::runtime_error("The replica manager has no session");
  ConstructQLib();
  GlobalSession() = QSession(session);
}

// `connect` takes the hold on the session, and answers the client's name.
template <typename Connect>
int32_t Initialize(TessaryLookupCallback lookup, Connect connect) {
  Framework& framework = GetFramework();
  // A repeated start counts as success, but its callback, session and name are ignored until the
  // framework is terminated.
  if (framework.is_initialized) return 1;
  return CatchAll(0, [&] {
    RegisterWithBinder(lookup);
    // Remembered apart from `is_initialized`, so a retry after a later step failed does not
    // initialize XMP a second time.
    if (!framework.has_xmp) framework.has_xmp = XMPMeta::Initialize();
    if (!framework.has_xmp) return 0;

    // An earlier attempt may have taken its hold and then thrown. That hold is dropped before a
    // new one is made.
    delete std::exchange(framework.support, nullptr);
    framework.client_name = connect(framework.support);
    GlobalSession().SetUILayerInterface(&framework.ui_layer);
    GlobalSession().PushNotifyCallback(OnLoginNotify, nullptr, kQNotifyLogin);
    InstallToolboxWording();
    framework.is_initialized = true;
    return 1;
  });
}

}  // namespace

CUISupportSession::CUISupportSession(QCSession* session) {
  // Binding comes before counting, so a throw leaves the count at 0. While others hold the
  // session, the argument goes unused.
  if (GetFramework().session_holders == 0) BindSession(session);
  ++GetFramework().session_holders;
}

CUISupportSession::CUISupportSession(ostrel::arm::ARMManager* replica_manager) {
  if (GetFramework().session_holders == 0) BindSession(CARM(replica_manager).GetQSession());
  ++GetFramework().session_holders;
}

CUISupportSession::~CUISupportSession() {
  if (--GetFramework().session_holders > 0) return;
  // The interface is detached while the session is still there to be told.
  CatchAll([] { GlobalSession().SetUILayerInterface(nullptr); });
  GlobalSession().Reset();
}

const std::u16string& GetClientName() { return GetFramework().client_name; }

int32_t TYUI_Initialize(TessaryLookupCallback lookup, void*, void* session) {
  if (!lookup || !session) return 0;
  return Initialize(lookup, [=](CUISupportSession*& support) {
    support = new CUISupportSession(static_cast<QCSession*>(session));
    return std::u16string(GlobalSession().GetApplicationName(false).GetUniString());
  });
}

int32_t KTL_CUI_Initialize(TessaryLookupCallback lookup, void* replica_manager, void*,
                           const uint16_t* client_name) {
  if (!lookup || !replica_manager) return 0;
  return Initialize(lookup, [=](CUISupportSession*& support) {
    support = new CUISupportSession(static_cast<ostrel::arm::ARMManager*>(replica_manager));
    std::u16string name;
    for (const uint16_t* unit = client_name; unit && *unit; ++unit) name += *unit;
    return name;
  });
}

void KTL_CUI_Terminate() {
  CatchAll([] {
    Framework& framework = GetFramework();
    // Popped only after a completed start, and before the hold is deleted below, since that may
    // reset the session the call goes through.
    if (std::exchange(framework.is_initialized, false)) GlobalSession().PopNotifyCallback();
    framework.client_name.clear();
    ReleaseNavigationHistory();
    // The numbers of the last error stay, but no object of the core may.
    TakeLastErrorStatus();
    delete std::exchange(framework.support, nullptr);
    RemoveToolboxWording();
    ReleaseStringDictionary();
    ReleaseIconCache();
    StopClassLibrary();
    if (std::exchange(framework.has_xmp, false)) XMPMeta::Terminate();
    UnregisterFromBinder();
  });
}

void TYUI_Terminate() { KTL_CUI_Terminate(); }

uint32_t KTL_CUI_Version() { return kInterfaceVersion; }

int32_t KTL_CUI_ComponentSpecificErr() { return GetComponentSpecificError(); }
