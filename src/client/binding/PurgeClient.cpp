#include "client/binding/PurgeClient.h"

#include <utility>

#include "client/binding/BinderTables.h"

namespace QEF_T_NMT {
namespace {

constinit LinkedList<PurgeClient> g_clients;
bool g_is_listening = false;

void OnPurge(void*) { PurgeClient::PurgeAll(); }

}  // namespace

PurgeClient::PurgeClient() { g_clients.InsertAtTail(*this); }

void PurgeClient::StartListening() {
  if (!g_clients.GetHead()) return;
  GetBinderTable<QEFCacheInterface>().AddClientPurge(OnPurge, nullptr);
  g_is_listening = true;
}

void PurgeClient::StopListening() {
  if (!std::exchange(g_is_listening, false)) return;
  g_binder_table<QEFCacheInterface>.AsBound().RemoveClientPurge(OnPurge, nullptr);
}

void PurgeClient::PurgeAll() {
  for (auto* client = g_clients.GetHead(); client; client = client->GetNext()) client->Purge();
}

}  // namespace QEF_T_NMT
