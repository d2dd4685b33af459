/*
 * Builds the procedures through which a client counts, copies and identifies objects, and offers
 * them together in one table. Each one turns the opaque handle back into an Object through As,
 * then calls a method there, virtual where subclasses differ. Null handles are let through: they
 * count nothing and give null or false.
 */
#include "standins/core/Object.h"

#include "platform/system/Files.h"
#include "tessaryui/core/value_interfaces.h"
#include "tessaryui/standins.h"

namespace standins {
namespace {

QCBase* GetCoreObject(QCBase* handle, const char* core_type) {
  Object* object = As<Object>(handle);
  return object ? HandleAs<QCBase*>(object->SeenAs(ViewOf(core_type))) : nullptr;
}

}  // namespace

Object* Object::SeenAs(std::string_view core_type) {
  return core_type == "QCBase" || (!core_type.empty() && core_type == CoreType()) ? this : nullptr;
}

std::u16string Widen(const char* text) { return platform::TextFromPath(ViewOf(text)); }

void OfferObjects() {
  QConcreteInterface procs;
  procs.AddRef = [](QCBase* handle) {
    if (handle) As<Object>(handle)->AddRef();
  };
  procs.Release = [](QCBase* handle) { StandInRelease(handle); };
  procs.Copy = [](QCBase* handle) {
    return handle ? HandleAs<QCBase*>(As<Object>(handle)->Clone()) : nullptr;
  };
  procs.SupportsCoreType = [](QCBase* handle, const char* core_type) {
    // What an object is seen as may be made for the asking, as a file's current version is.
    Object* seen = As<Object>(GetCoreObject(handle, core_type));
    // The handle's own object is left out, since it may itself have no reference yet and would be
    // deleted under the caller. An object made only to answer the question would otherwise leak.
    if (seen && seen != As<Object>(handle)) seen->DropIfUnheld();
    return seen != nullptr;
  };
  procs.GetCoreObject = GetCoreObject;
  Offer(procs);
}

}  // namespace standins

void StandInRelease(void* object) {
  if (object) standins::As<standins::Object>(object)->Release();
}
