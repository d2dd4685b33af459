// The binding library's own interfaces.

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "standins/Bookkeeping.h"
#include "standins/Offer.h"
#include "standins/TestAids.h"
#include "tessaryui/core/binder_interfaces.h"

namespace QEF_T_NMT {

// Interned text with its reference count. `text` points at the key of the map node that holds this
// atom, so the two live and die together.
struct QEFAtom {
  const std::string* text = nullptr;
  int references = 0;
  standins::LiveObject live;
};

// Holds one reference to each of its two atoms, and starts with one reference of its own, which
// belongs to whoever asked for the error.
struct QEFError {
  QEFAtom* message;
  QEFAtom* component;
  int32_t id;
  int references = 1;
  standins::LiveObject live;
};

}  // namespace QEF_T_NMT

namespace standins {
namespace {

using namespace QEF_T_NMT;

using Atoms = std::map<std::string, QEFAtom>;
using PurgeCallbacks = std::vector<std::pair<QEFPurgeCallback, void*>>;

QEFAtom* NewAtom(const char* text) {
  // Equal texts share one atom, and null counts as the empty text. A std::map node does not move,
  // so the pointers to key and atom stay good while other atoms come and go. Making "a" twice
  // gives one atom with two references, which takes two releases.
  auto& [key, atom] =
      *platform::Global<Atoms, platform::kKeptForEver>().try_emplace(text ? text : "").first;
  atom.text = &key;
  ++atom.references;
  return &atom;
}

void ReleaseAtom(QEFAtom* atom) {
  if (!atom || --atom->references > 0) return;
  Atoms& atoms = platform::Global<Atoms, platform::kKeptForEver>();
  // Destroys the atom along with its key, so neither may be touched after this.
  atoms.erase(atoms.find(*atom->text));
}

QEFError* NewError(const char* message, const char* component, int32_t id) {
  return new QEFError{NewAtom(message), NewAtom(component), id};
}

void ReleaseError(QEFError* error) {
  if (!error || --error->references > 0) return;
  ReleaseAtom(error->message);
  ReleaseAtom(error->component);
  delete error;
}

QEFMemoryInterface MemoryProcs() {
  QEFMemoryInterface procs;
  procs.Alloc = [](size_t size) {
    // For size 0 malloc may answer null or a block; counting by the pointer keeps Alloc and Free
    // in balance either way.
    void* block = std::malloc(size);
    if (block) ++LiveObject::Count();
    return block;
  };
  procs.Free = [](void* block) {
    if (block) --LiveObject::Count();
    std::free(block);
  };
  return procs;
}

QEFErrorInterface ErrorProcs() {
  QEFErrorInterface procs;
  procs.NewError = [](const char* message, const char* component, int32_t id, const void*, size_t) {
    return NewError(message, component, id);
  };
  procs.GetCoreError = [](int32_t id) {
    return NewError(id == kQEFCoreErrorOutOfMemory ? "Out of memory" : "Operation not possible",
                    kDSXComponent, id);
  };
  procs.AddRef = [](QEFError* error) {
    if (error) ++error->references;
  };
  procs.Release = ReleaseError;
  // The atom is lent without a new reference: it is sure to last only as long as the error, unless
  // the caller adds one.
  procs.GetErrorMessage = [](QEFError* error) { return error ? error->message : nullptr; };
  procs.GetComponent = [](QEFError* error) { return error ? error->component : nullptr; };
  procs.GetID = [](QEFError* error) { return error ? error->id : 0; };
  return procs;
}

QEFStringInterface StringProcs() {
  QEFStringInterface procs;
  procs.NewStringAtom = NewAtom;
  procs.DeleteStringAtom = ReleaseAtom;
  procs.GetCString = [](QEFAtom* atom) { return atom ? atom->text->c_str() : nullptr; };
  procs.AddRef = [](QEFAtom* atom) {
    if (atom) ++atom->references;
  };
  return procs;
}

// The stand-in makes no containers, so it knows the methods of none.
QEFContainerInterface ContainerProcs() {
  QEFContainerInterface procs;
  procs.GetOffsetToPrimaryInstance = [] { return int32_t{sizeof(void*)}; };
  procs.GetMethod = [](QEFContainer*, QEFAtom*, QEFAtom*, bool optional, void** method) {
    *method = nullptr;
    // A missing method is an error only if it was required. That error comes with one reference,
    // for the caller to release.
    return optional ? nullptr : NewError("No such method", kQEFComponent, 0);
  };
  return procs;
}

QEFCacheInterface CacheProcs() {
  QEFCacheInterface procs;
  procs.AddClientPurge = [](QEFPurgeCallback callback, void* data) {
    platform::Global<PurgeCallbacks, platform::kKeptForEver>().emplace_back(callback, data);
  };
  procs.RemoveClientPurge = [](QEFPurgeCallback callback, void* data) {
    // Drops every equal pair, so one removal undoes repeated additions.
    std::erase(platform::Global<PurgeCallbacks, platform::kKeptForEver>(),
               std::pair(callback, data));
  };
  return procs;
}

}  // namespace

void OfferBinder() {
  // Unwatched procedures are handed out directly and not through a Gate, so their calls are
  // neither logged nor counted nor made to fail.
  Offer(QEF{.QEFGetUnregisterCountAddr = GetUnregisterCountAddress}, Watched::kNo);
  Offer(MemoryProcs(), Watched::kNo);
  Offer(ErrorProcs(), Watched::kNo);
  Offer(StringProcs(), Watched::kNo);
  Offer(ContainerProcs(), Watched::kNo);
  Offer(CacheProcs(), Watched::kNo);
  Offer(QEFSharedBuffInterface(), Watched::kNo);
  Offer(QEFFilterInterface(), Watched::kNo);
}

void PurgeCaches() {
  // Goes through a copy, since a callback may add or remove callbacks, which would invalidate
  // iterators into the shared vector.
  for (const auto& [callback, data] :
       PurgeCallbacks(platform::Global<PurgeCallbacks, platform::kKeptForEver>()))
    callback(data);
}

}  // namespace standins
