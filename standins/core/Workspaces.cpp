// The stand-in core has no Workspaces. The handles of their servers, projects and assets are
// therefore always null, and every procedure on them answers that there is no such thing.

#include "standins/core/Locations.h"
#include "standins/core/Object.h"
#include "tessaryui/core/core_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

template <class Interface>
struct ProcsThatKnowNone {
  template <auto Slot>
  void Visit() {
    procs.*Slot = kKnowsNone;
  }

  Interface procs;
};

template <class Interface>
void OfferWithoutObjects() {
  ProcsThatKnowNone<Interface> filler;
  Interface::ForEachSlot(filler);
  Offer(filler.procs);
}

// A local file that the host has open.
struct Document : Object {
  using Handle = QCDocument*;

  QCFileSpec* GetReplicaFileSpec() const { return NewFileSpec(path); }

  std::u16string path;
  bool is_temporary_version = false;
};

QDocumentInterface DocumentProcs() {
  QDocumentInterface procs;
  procs.IsTemporaryVersion = kMember<&Document::is_temporary_version>;
  procs.GetReplicaFileSpec = kMember<&Document::GetReplicaFileSpec>;
  procs.GetAssetURL = kKnowsNone;
  return procs;
}

}  // namespace

void OfferWorkspaces() {
  OfferWithoutObjects<QServerInterface>();
  OfferWithoutObjects<QProjectInterface>();
  OfferWithoutObjects<QNodeInterface>();
  OfferWithoutObjects<QAssetInterface>();
  OfferWithoutObjects<QFileInterface>();
  OfferWithoutObjects<QFolderInterface>();
  OfferWithoutObjects<QVersionInterface>();
  OfferWithoutObjects<QLockInfoInterface>();
  OfferWithoutObjects<QPresentationInterface>();
  Offer(DocumentProcs());

  // The framework calls nothing of these.
  Offer(QAssetReferenceInterface());
  Offer(QDocumentUtilsInterface());
  Offer(QPluginInterface());
  Offer(QSemaphoreInterface());
  Offer(QServerProgressInterface());
  Offer(QServerSemaphoreInterface());
  Offer(QSoapInterface());
  Offer(QUserInterface());
}

}  // namespace standins

void* StandInNewDocument(const char* path, int is_temporary_version) {
  auto* document = new standins::Document;
  document->path = standins::Widen(path);
  document->is_temporary_version = is_temporary_version;
  return standins::HandOver(document);
}
