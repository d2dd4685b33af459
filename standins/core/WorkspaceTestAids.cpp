// For tests: Workspaces of every kind, written directly in the store.
#include <ctime>
#include <string>
#include <vector>

#include "platform/system/Files.h"
#include "standins/TestAids.h"
#include "standins/core/Accounts.h"
#include "standins/core/Interests.h"
#include "standins/core/Session.h"
#include "standins/core/Store.h"
#include "standins/core/Tree.h"

namespace standins {

bool AddWorkspaceForTests(ostrel::q::QCSession* handle, const WorkspaceForTests& workspace) {
  Session* session = As<Session>(handle);
  const Ref<URL> address(URL::Parse(Widen(workspace.address.c_str())));
  if (!session || !address) return false;
  const std::string guid = workspace.guid.empty() ? HexOf(RandomBytes(16)) : workspace.guid;
  Store& store = session->store;
  const bool done =
      store(
          "INSERT INTO workspaces (address, name, guid, provider, origin, is_local, broadcasts,"
          " online, visited, version, created) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8,"
          " CASE WHEN ?9 THEN (SELECT coalesce(max(visited), 0) + 1 FROM workspaces) ELSE 0 END,"
          " ?12, ?10)"
          " ON CONFLICT (address) DO UPDATE SET name = ?2,"
          " guid = CASE WHEN ?11 THEN guid ELSE ?3 END, provider = ?4, origin = ?5,"
          " is_local = ?6, broadcasts = ?7, online = ?8, visited = CASE WHEN ?9 THEN"
          " (SELECT coalesce(max(visited), 0) + 1 FROM workspaces) ELSE 0 END, version = ?12")
          .Bind(address->GetRoot(), Widen(workspace.name.c_str()), Widen(guid.c_str()),
                Widen(workspace.provider.c_str()), workspace.origin, workspace.is_local,
                workspace.broadcasts, workspace.online, workspace.visited,
                static_cast<int64_t>(std::time(nullptr)), workspace.guid.empty(),
                Widen(workspace.version.c_str()))
          .Run();
  if (const Ref<ServerNode> server{ServerNode::ForAddress(*session, address->GetRoot())}) {
    server->Refresh();
  }
  NoteChildrenChanged(session);
  return done;
}

std::vector<std::string> GetProjectNamesForTests(ostrel::q::QCSession* handle,
                                                 const char* workspace) {
  std::vector<std::string> names;
  Session* session = As<Session>(handle);
  if (!session || !workspace) return names;
  const int64_t id = FindWorkspace(session->store, Widen(workspace));
  Store::Query rows = session->store("SELECT name FROM projects WHERE workspace = ? ORDER BY name");
  rows.Bind(id);
  while (rows.Step()) names.push_back(platform::PathFromText(rows.Text(0)));
  return names;
}

}  // namespace standins
