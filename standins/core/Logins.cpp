// The logins that the user is asked for: on entering a Workspace that wants one, and again after a
// Workspace has ended one.
#include "standins/core/Accounts.h"
#include "standins/core/Interests.h"
#include "standins/core/Operations.h"
#include "standins/core/Requests.h"
#include "standins/core/Session.h"
#include "standins/core/Status.h"
#include "standins/core/Tree.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

// Whom this computer worked as there last, which the dialog proposes.
std::u16string LastUserOf(ServerNode& server) {
  // The inner join drops a login whose user has no row in `users`; the proposed name is then
  // empty, as it is with no login at all.
  Store::Query row = server.store()(
      "SELECT u.name FROM logins l JOIN users u ON u.id = l.user WHERE l.workspace = ?");
  row.Bind(server.id());
  return row.Step() ? row.Text(0) : u"";
}

// A node that belongs to no server needs no login, so it succeeds without a dialog. A server that
// can't be refreshed or is offline fails before one is raised.
QCStatus* EnterUI(QCNode* handle, platform::WindowRef parent, QCFlags*) {
  Node* node = As<Node>(handle);
  if (!node) return NewFailure(kQStatusCodeBadParameterPassed);
  const Ref<ServerNode> server(node->GetServer());
  if (!server) return NewSuccess();
  if (!server->Refresh()) return NewFailure(kQStatusCodeNoSuchResource);
  if (!server->record().online) return NewFailure(kQStatusCodeNetworkFailure);
  const int32_t code = AskToLogIn(*server, parent);
  return StatusOf(code);
}

}  // namespace

// Ends in one of two ways: success, at once if already logged in, or cancelled. A refused login
// only starts another round.
int32_t AskToLogIn(ServerNode& server, platform::WindowRef parent) {
  if (server.IsLoggedIn()) return kQStatusCodeSuccess;
  Session& session = server.session();
  LoginRequest request{.server_name = *server.GetProperty(kPropertyDisplayName, nullptr),
                       .parent_window = parent,
                       .user = LastUserOf(server)};
  while (true) {
    // A dialog that could not be raised counts as cancelled, which also keeps the loop from
    // spinning.
    if (!RaiseLogin(HandleOf(&session), request) || request.is_canceled) {
      return kQStatusCodeCancelled;
    }
    if (LogIn(session, server.id(), request.user, request.password, request.persist)) break;
    // The same request goes round again, so the user name stays filled in while the password is
    // emptied. After two refusals `retries` is 2.
    request.password.clear();
    ++request.retries;
  }
  NoteStateChanged(&server);
  NoteChildrenChanged(&server);
  return kQStatusCodeSuccess;
}

void AddLoginOperations(QNodeInterface& procs) { procs.EnterUI = EnterUI; }

}  // namespace standins

using namespace standins;

// Answers 1 once logged in, and 0 for bad arguments, an unknown or offline Workspace, or a
// cancelled dialog.
int StandInEnterWorkspace(void* handle, void* parent_window, const char* workspace) {
  Session* session = As<Session>(handle);
  if (!session || !workspace) return 0;
  const int64_t id = FindWorkspace(session->store, Widen(workspace));
  const Ref<ServerNode> server(id ? ServerNode::Get(*session, id) : nullptr);
  if (!server || !server->Refresh() || !server->record().online) return 0;
  // Success is code zero, hence the inverted result.
  return AskToLogIn(*server, static_cast<platform::WindowRef>(parent_window)) ? 0 : 1;
}
