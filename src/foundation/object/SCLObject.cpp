#include "foundation/object/SCLObject.h"

#include <unordered_map>

#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLMemory.h"
#include "foundation/text/SCLString.h"
#include "platform/system/Global.h"

namespace {

// In these format versions a counted pad follows the object id.
constexpr uint32_t kFirstPaddedVersion = 16;
constexpr uint32_t kLastPaddedVersion = 19;

bool IsPadded(const SCLObjStream& stream) {
  return stream.GetVersion() >= kFirstPaddedVersion && stream.GetVersion() <= kLastPaddedVersion;
}

using PropertyTable = std::unordered_map<const SCLObject*, SCLString>;

// Exists while any object has a property, so that even a static object can give its own back.
PropertyTable*& Properties() {
  return platform::Global<PropertyTable*, platform::kKeptForEver, struct PropertiesTag>();
}

}  // namespace

const SCLClassInfo SCLObject::class_info_("SCLObject", &SCLObject::Create<SCLObject>, nullptr);

SCLObject::~SCLObject() {
  if (BeginDestruction()) SCLObject::Finalize();
  // The object may have been given a property after an early Finalize.
  SCLObject::RemoveProperty();
  life_state_ = LifeState::kDestroyed;
}

void* SCLObject::operator new(size_t size) { return SCLMemAllocOrThrow(size); }

void SCLObject::operator delete(void* memory) { SCLMemFree(memory); }

bool SCLObject::BeginDestruction() {
  while (weak_refs_) weak_refs_->Reset(nullptr);
  return life_state_ != LifeState::kFinalizing;
}

void SCLObject::Init() {
  id_ = kNoID;
  life_state_ = LifeState::kInitialized;
  if (has_property_) RemoveProperty();
}

void SCLObject::Finalize() {
  id_ = kNoID;
  life_state_ = LifeState::kFinalizing;
  if (has_property_) RemoveProperty();
}

std::unique_ptr<SCLObject> SCLObject::Clone() {
  std::unique_ptr<SCLObject> clone = SCLClassInfo::CreateObject(GetClassName());
  if (!clone) return nullptr;
  clone->id_ = id_;
  clone->life_state_ = life_state_;
  return clone;
}

void SCLObject::Write(SCLObjStream& stream) { stream.WriteULong(id_); }

void SCLObject::Read(SCLObjStream& stream) {
  life_state_ = LifeState::kInitialized;
  id_ = stream.ReadULong();
  if (IsPadded(stream)) stream.Skip(stream.ReadByte());
}

bool SCLObject::HandleMessage(SCLMessage&) { return false; }

void SCLObject::SetProperty(const SCLString& text) {
  if (!Properties()) Properties() = new PropertyTable;
  (*Properties())[this] = text;
  has_property_ = true;
}

const SCLString* SCLObject::GetProperty() const {
  return has_property_ ? &Properties()->at(this) : nullptr;
}

void SCLObject::RemoveProperty() {
  if (!std::exchange(has_property_, false)) return;
  Properties()->erase(this);
  if (Properties()->empty()) delete std::exchange(Properties(), nullptr);
}

bool SCLIsKindOf(const SCLObject* object, std::string_view class_name) {
  if (!object) return false;
  if (object->GetClassName() == class_name) return true;
  const SCLClassInfo* info = SCLClassInfo::Find(object->GetClassName());
  return info && info->IsKindOf(SCLClassInfo::Find(class_name));
}

void SCLWeakRefBase::Reset(SCLObject* object) {
  if (object == object_) return;
  if (object_) {
    (previous_ ? previous_->next_ : object_->weak_refs_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  object_ = object;
  previous_ = nullptr;
  next_ = object ? std::exchange(object->weak_refs_, this) : nullptr;
  if (next_) next_->previous_ = this;
}
