// The counted objects of the stand-in core, and how their methods become procedures.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "standins/Bookkeeping.h"
#include "standins/Offer.h"
#include "tessaryui/core/types.h"

namespace standins {

using namespace ostrel::q;

class Node;

// Every handle is the address of one of these. It is born without a reference, since a client adds
// its own to whatever a procedure answers. A subclass names the type of its handles as Handle.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}
  // An assignment changes the content of an object, and not who refers to it.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  void AddRef() { ++references_; }
  void Release() {
    if (--references_ == 0) delete this;
  }
  // Deletes an object that nobody has taken a reference to, such as one made on the way to a
  // result that is not there.
  void DropIfUnheld() {
    if (references_ == 0) delete this;
  }
  // Gives a reference up, and leaves the object to whoever it is answered to next.
  void Unhold() { --references_; }

  // Null unless the object is a value.
  virtual Object* Clone() const { return nullptr; }
  virtual bool Equals(const Object& other) const { return this == &other; }
  // What the object is when seen as a core type, or null.
  virtual Object* SeenAs(std::string_view core_type);
  // Null unless the object is a node. Every comparison of a sort asks, so it needs no RTTI.
  virtual Node* AsNode() { return nullptr; }

 protected:
  // The core type that the object is apart from "QCBase", if any.
  virtual std::string_view CoreType() const { return {}; }

 private:
  int references_ = 0;
  LiveObject live_;
};

// Holds one reference, or none.
template <class T>
class Ref {
 public:
  Ref(T* object = nullptr) : object_(object) {
    if (object_) object_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref& operator=(Ref other) {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Ref() {
    if (object_) object_->Release();
  }

  operator T*() const { return object_; }
  T* operator->() const { return object_; }

  // The object, answered without this reference, as procedures answer new objects. Only the last
  // reference that the caller holds may be lent: a later release of another would delete it.
  T* Lend() && {
    T* object = std::exchange(object_, nullptr);
    if (object) object->Unhold();
    return object;
  }

 private:
  T* object_;
};

// The object behind a handle; null for null and for an object of another class.
template <class T>
T* As(void* handle) {
  return dynamic_cast<T*>(static_cast<Object*>(handle));
}

template <class Handle>
Handle HandleAs(Object* object) {
  return reinterpret_cast<Handle>(object);
}

template <class T>
typename T::Handle HandleOf(T* object) {
  return HandleAs<typename T::Handle>(object);
}

// The handle with a reference for the client.
template <class T>
typename T::Handle HandOver(T* object) {
  if (object) object->AddRef();
  return HandleOf(object);
}

QCString* NewString(std::u16string_view text);
// Empty for null.
std::u16string TextOf(QCString* string);
// Fills a client's string. False if there is none.
bool Fill(QCString* string, std::u16string_view text);

// A text that a client passed by its address, which may be null.
template <class Char>
std::basic_string_view<Char> ViewOf(const Char* text) {
  return text ? text : std::basic_string_view<Char>();
}

// The same for UTF-8. Texts are often paths, so bytes that are not UTF-8 survive the way back.
std::u16string Widen(const char* text);

// Converts to the procedure that calls a method, or reads a field, of the object behind its first
// argument. That procedure fails for a null handle, and answers a text as a new string.
template <class T, auto Member>
struct MemberProc {
  template <class Result, class... Arguments>
  operator Proc<Result, typename T::Handle, Arguments...>() const {
    return [](typename T::Handle handle, Arguments... arguments) -> Result {
      T* object = As<T>(handle);
      if (!object) return Failure<Result>(kQStatusCodeBadParameterPassed);
      using Answer = std::invoke_result_t<decltype(Member), T&, Arguments...>;
      if constexpr (std::is_same_v<Result, QCString*> &&
                    std::is_convertible_v<Answer, std::u16string_view>) {
        return NewString(std::invoke(Member, *object, arguments...));
      } else {
        return std::invoke(Member, *object, arguments...);
      }
    };
  }
};

template <class T, class Type>
T ClassOf(Type T::*);

// procs.IsEmpty = kMember<&String::IsEmpty>. Name the class if the member is one of its base's.
template <auto Member, class T = decltype(ClassOf(Member))>
inline constexpr MemberProc<T, Member> kMember;

// Converts to a procedure that answers for a thing which the core does not have.
struct KnowsNoneProc {
  template <class Result, class... Arguments>
  operator Proc<Result, Arguments...>() const {
    return [](Arguments...) { return Failure<Result>(kQStatusCodeNoSuchResource); };
  }
};

inline constexpr KnowsNoneProc kKnowsNone;

}  // namespace standins
