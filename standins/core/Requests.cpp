#include "standins/core/Requests.h"

#include "standins/core/Object.h"
#include "standins/core/Session.h"
#include "tessaryui/core/session_interfaces.h"
#include "tessaryui/core/web_access.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

struct Notification : Object {
  using Handle = QCNotify*;

  Object* SeenAs(std::string_view core_type) override {
    Object* self = Object::SeenAs(core_type);
    return self || !subject ? self : subject->SeenAs(core_type);
  }

  void SetHandled() { is_handled = true; }

  int32_t kind = 0;
  Ref<Object> subject;
  // That of the callback which is being called.
  void* reference_value = nullptr;
  bool is_handled = false;
};

struct Progress : Object, ProgressReport {
  using Handle = QCProgress*;

  explicit Progress(const ProgressReport& report) : ProgressReport(report) {}
  std::string_view CoreType() const override { return "QCProgress"; }

  void Stop() { is_stopped = true; }
};

struct Login : Object, LoginRequest {
  using Handle = QCLoginDialog*;

  explicit Login(const LoginRequest& request) : LoginRequest(request) {}
  std::string_view CoreType() const override { return "QCLoginDialog"; }

  void SetUser(QCString* text) { user = TextOf(text); }
  void SetPassword(QCString* text) { password = TextOf(text); }
  void SetPersist(bool value) { persist = value; }
  void SetCanceled() { is_canceled = true; }
};

bool Raise(QCSession* handle, int32_t kind, Object* subject) {
  const Ref<Session> session(As<Session>(handle));
  if (!session) return false;
  const Ref<Notification> notification(new Notification);
  notification->kind = kind;
  notification->subject = subject;

  // By index, since a callback may push and pop callbacks.
  for (size_t i = session->callbacks.size(); i-- > 0 && !notification->is_handled;) {
    if (i >= session->callbacks.size() || session->callbacks[i].kind != kind) continue;
    notification->reference_value = session->callbacks[i].reference_value;
    session->callbacks[i].function(HandleOf<Notification>(notification));
  }
  return notification->is_handled;
}

template <class Subject, class Fields>
bool RaiseAndReadBack(QCSession* session, int32_t kind, Fields& fields) {
  const Ref<Subject> subject(new Subject(fields));
  const bool is_handled = Raise(session, kind, subject);
  fields = *subject;
  return is_handled;
}

// True if the user entered credentials.
bool AskForCredentials(QCSession* session, LoginRequest& request) {
  return RaiseLogin(session, request) && !request.is_canceled;
}

QProgressInterface ProgressProcs() {
  QProgressInterface procs;
  procs.GetProgressTitle = kMember<&Progress::title, Progress>;
  procs.GetProgressMessage = kMember<&Progress::message, Progress>;
  procs.GetPercentDone = kMember<&Progress::percent_done, Progress>;
  procs.GetProgressUpTime = kMember<&Progress::up_time, Progress>;
  procs.GetProgressStallTime = kMember<&Progress::stall_time, Progress>;
  procs.GetStartupMessage = kMember<&Progress::is_startup, Progress>;
  procs.GetShutdownMessage = kMember<&Progress::is_shutdown, Progress>;
  procs.GetDisableCancelMessage = kMember<&Progress::is_cancel_disabled, Progress>;
  procs.Stop = kMember<&Progress::Stop>;
  return procs;
}

QLoginDialogInterface LoginProcs() {
  QLoginDialogInterface procs;
  procs.GetLoginType = kMember<&Login::login_type, Login>;
  procs.GetServerName = kMember<&Login::server_name, Login>;
  procs.GetProjectName = kMember<&Login::project_name, Login>;
  procs.GetRealm = kMember<&Login::realm, Login>;
  procs.GetRetries = kMember<&Login::retries, Login>;
  procs.GetParentWindow = kMember<&Login::parent_window, Login>;
  procs.GetUser = kMember<&Login::user, Login>;
  procs.GetPassword = kMember<&Login::password, Login>;
  procs.SetUser = kMember<&Login::SetUser>;
  procs.SetPassword = kMember<&Login::SetPassword>;
  procs.SetPersist = kMember<&Login::SetPersist>;
  procs.SetCanceled = kMember<&Login::SetCanceled>;
  return procs;
}

}  // namespace

bool RaiseNotification(QCSession* session, int32_t kind) { return Raise(session, kind, nullptr); }

bool RaiseProgress(QCSession* session, ProgressReport& report) {
  return RaiseAndReadBack<Progress>(session, kQNotifyProgress, report);
}

bool RaiseLogin(QCSession* session, LoginRequest& request) {
  return RaiseAndReadBack<Login>(session, kQNotifyLogin, request);
}

void OfferNotifications() {
  Offer(QNotifyInterface{.GetNotifyType = kMember<&Notification::kind>,
                         .GetData = kMember<&Notification::reference_value>,
                         .SetHandled = kMember<&Notification::SetHandled>});
  Offer(ProgressProcs());
  Offer(LoginProcs());
  Offer(QAuthenticationInterface());
}

}  // namespace standins

using namespace standins;

int StandInLogIn(void* session, void* parent_window, const char* workspace, const char* user,
                 const char* password) {
  LoginRequest request{.server_name = Widen(workspace),
                       .parent_window = static_cast<platform::WindowRef>(parent_window)};
  while (AskForCredentials(static_cast<QCSession*>(session), request)) {
    if (request.user == Widen(user) && request.password == Widen(password)) return 1;
    request.password.clear();
    ++request.retries;
  }
  return 0;
}

int32_t WebAccessUtilsGetAuthentication_Internal(QCSession* session, platform::WindowRef parent,
                                                 const char* server, const char* project,
                                                 const char* realm, QCString* user,
                                                 QCString* password, bool* persist,
                                                 const WebAccessAuthenticationOptions* options) {
  const auto chosen = options ? *options : WebAccessAuthenticationOptions();
  LoginRequest request{.login_type = chosen.login_type,
                       .server_name = Widen(server),
                       .project_name = Widen(project),
                       .realm = Widen(realm),
                       .retries = chosen.retries,
                       .parent_window = parent,
                       .user = TextOf(user),
                       .persist = chosen.persist};
  if (!AskForCredentials(session, request)) return kQStatusCodeCancelled;
  Fill(user, request.user);
  Fill(password, request.password);
  if (persist) *persist = request.persist;
  return kQStatusCodeSuccess;
}
