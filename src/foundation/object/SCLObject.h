#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/object/SCLClassInfo.h"
#include "platform/Types.h"

class SCLMessage;
class SCLObjStream;
class SCLString;
class SCLWeakRefBase;

// Declares a registered class: its name, record and factory, and a destructor that runs the class's
// own Finalize unless that has run. It stands first in the class, and SCL_DEFINE_CLASS(Name) stands
// in the source file. `Inherited` names the base class.
//
//   class SCLBox : public SCLView {
//     SCL_CLASS(SCLBox, SCLView);
//
//    public:
//     void Init() override;
//   };
#define SCL_CLASS(Name, Base) SCL_CLASS_NAMED(Name, Base, #Name)

// The same for a class that is registered under another name than its own.
#define SCL_CLASS_NAMED(Name, Base, registered_name)                 \
 public:                                                             \
  ~Name() override;                                                  \
  static const SCLClassInfo* GetClassInfo() { return &class_info_; } \
  const char* GetClassName() const override { return kClassName; }   \
                                                                     \
 private:                                                            \
  using Inherited = Base;                                            \
  static constexpr const char* kClassName = registered_name;         \
  static const SCLClassInfo class_info_

#define SCL_DEFINE_CLASS(Name)                                               \
  Name::~Name() {                                                            \
    if (BeginDestruction()) Name::Finalize();                                \
  }                                                                          \
  const SCLClassInfo Name::class_info_(kClassName, &SCLObject::Create<Name>, \
                                       Inherited::GetClassInfo())

// The root of the class library: an object that can be made by class name, written to an object
// stream and read back.
//
// Objects are made in two steps. The constructor only gives the fields their initialisers; Init or
// Read then makes the object usable. Finalize runs exactly once, at the latest on deletion, and
// must cope with an object that got neither.
class SCLObject {
 public:
  static constexpr OSType kNoID = FourCC("0000");

  enum class LifeState : uint8_t { kConstructed, kInitialized, kFinalizing, kDestroyed };

  SCLObject() = default;
  virtual ~SCLObject();
  SCLObject(const SCLObject&) = delete;
  SCLObject& operator=(const SCLObject&) = delete;

  static void* operator new(size_t size);
  static void operator delete(void* memory);

  static const SCLClassInfo* GetClassInfo() { return &class_info_; }
  virtual const char* GetClassName() const { return "SCLObject"; }

  // An override of Init calls its base first; an override of Finalize calls its base last.
  virtual void Init();
  virtual void Finalize();
  LifeState GetLifeState() const { return life_state_; }

  // A new object of the same class with this one's id and life state; null for a class that is not
  // registered. An override copies its own fields.
  virtual std::unique_ptr<SCLObject> Clone();

  virtual void SetID(OSType id) { id_ = id; }
  virtual OSType GetID() const { return id_; }

  // An override calls its base first.
  virtual void Write(SCLObjStream& stream);
  virtual void Read(SCLObjStream& stream);

  // Once a whole graph is read, every object gets AfterRead, and then every object AfterReadAll.
  virtual void AfterRead() {}
  virtual void AfterReadAll() {}

  // Answers whether the message was handled.
  virtual bool HandleMessage(SCLMessage& message);

  // An optional text, kept outside the object since few have one. GetProperty answers null then.
  virtual void SetProperty(const SCLString& text);
  virtual const SCLString* GetProperty() const;
  virtual void RemoveProperty();

 protected:
  template <typename T>
  static SCLObject* Create() {
    if constexpr (std::is_default_constructible_v<T>) return new T;
    return nullptr;
  }

  // Clears the weak references, and answers whether Finalize is still to run.
  bool BeginDestruction();

 private:
  friend class SCLWeakRefBase;

  static const SCLClassInfo class_info_;

  OSType id_ = kNoID;
  LifeState life_state_ = LifeState::kConstructed;
  bool has_property_ = false;
  SCLWeakRefBase* weak_refs_ = nullptr;
};

// Whether the object is of the named class or of one derived from it. False for null.
bool SCLIsKindOf(const SCLObject* object, std::string_view class_name);

// Makes an object and passes the arguments to its Init.
template <typename T, typename... Args>
std::unique_ptr<T> SCLNew(Args&&... args) {
  auto object = std::make_unique<T>();
  object->Init(std::forward<Args>(args)...);
  return object;
}

// The object as a T; null when it is null or of another kind.
template <typename T>
T* SCLCast(SCLObject* object) {
  return dynamic_cast<T*>(object);
}

template <typename T>
const T* SCLCast(const SCLObject* object) {
  return dynamic_cast<const T*>(object);
}

// The same for an owned object. One of another kind is deleted.
template <typename T, typename From>
std::unique_ptr<T> SCLCast(std::unique_ptr<From> object) {
  if (!SCLCast<T>(object.get())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

// The untyped half of SCLWeakRef: a link in the list of references that an object clears.
class SCLWeakRefBase {
 protected:
  explicit SCLWeakRefBase(SCLObject* object) { Reset(object); }
  SCLWeakRefBase(const SCLWeakRefBase& other) { Reset(other.object_); }
  SCLWeakRefBase& operator=(const SCLWeakRefBase& other) {
    Reset(other.object_);
    return *this;
  }
  ~SCLWeakRefBase() { Reset(nullptr); }

  void Reset(SCLObject* object);
  SCLObject* GetObject() const { return object_; }

 private:
  friend class SCLObject;

  SCLObject* object_ = nullptr;
  SCLWeakRefBase* previous_ = nullptr;
  SCLWeakRefBase* next_ = nullptr;
};

// A borrowed pointer that becomes null as soon as its object starts to be deleted.
//
//   const SCLWeakRef<SCLView> alive(this);
//   SendCommand();
//   if (alive) Redraw();
template <typename T>
class SCLWeakRef : private SCLWeakRefBase {
 public:
  SCLWeakRef() : SCLWeakRefBase(nullptr) {}
  SCLWeakRef(T* object) : SCLWeakRefBase(object) {}

  T* get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return GetObject() != nullptr; }
};
