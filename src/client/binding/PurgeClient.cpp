/*
 * Passes the library's purge callback on to the listed clients, oldest first, and remembers
 * whether that callback was added so that it is removed only once.
 */
#include "client/binding/PurgeClient.h"

#include <utility>

#include "client/binding/BinderTables.h"
#include "platform/system/Global.h"

namespace QEF_T_NMT {
namespace {

LinkedList<PurgeClient>& Clients() {
  return platform::Global<LinkedList<PurgeClient>, platform::kKeptForEver, struct ClientsTag>();
}
bool& IsListening() {
  return platform::Global<bool, platform::kKeptForEver, struct IsListeningTag>();
}

void OnPurge(void*) { PurgeClient::PurgeAll(); }

}  // namespace

PurgeClient::PurgeClient() { Clients().InsertAtTail(*this); }

void PurgeClient::StartListening() {
  // Without clients the cache interface is not bound, so its absence cannot fail the registration.
  if (!Clients().GetHead()) return;
  GetBinderTable<QEFCacheInterface>().AddClientPurge(OnPurge, nullptr);
  // Not reached if the bind throws, so StopListening will not remove a callback that was never
  // added.
  IsListening() = true;
}

void PurgeClient::StopListening() {
  if (!std::exchange(IsListening(), false)) return;
  BinderTable<QEFCacheInterface>().AsBound().RemoveClientPurge(OnPurge, nullptr);
}

void PurgeClient::PurgeAll() {
  for (auto* client = Clients().GetHead(); client; client = client->GetNext()) client->Purge();
}

}  // namespace QEF_T_NMT
