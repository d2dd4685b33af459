// What all wrappers of the core's objects share.
//
// A wrapper holds one reference on one object, or is empty. Each of its methods calls the core's
// procedure of the same name, also when it is empty, and failures come back as a QStatus or an
// empty result. Of the arguments passed by non-const reference, strings, containers, statuses and
// file specifications are filled and must hold an object; the others are replaced.
#pragma once

#include <cstdint>
#include <utility>

#include "client/binding/CQEFClientBase.h"
#include "tessaryui/core/types.h"

namespace ostrel::q {

class QAsset;
class QAttributeList;
class QConcrete;
class QContainer;
class QDateTime;
class QDocument;
class QFavorite;
class QFile;
class QFileSpec;
class QFlags;
class QFolder;
class QImage;
class QLockInfo;
class QLoginDialog;
class QNode;
class QNotify;
class QPresentation;
class QProgress;
class QProject;
class QServer;
class QSession;
class QStatus;
class QString;
class QURL;
class QVersion;
template <class Element>
class QTypedContainer;

// Holds the reference. As a parameter's type, it stands for any wrapper.
class QClientBase : public QEF_T_NMT::CQEFClientBase {
 public:
  explicit operator bool() const { return handle_ != nullptr; }
  QCBase* GetBaseHandle() const { return handle_; }
  // Makes the wrapper empty.
  void Reset() noexcept { Adopt(nullptr); }

  bool SupportsCoreType(const char* core_type) const;
  // The object seen as another type, or null. The handle is borrowed; see CoreObjectCast.
  QCBase* GetCoreObject(const char* core_type) const;

 protected:
  explicit QClientBase(QCBase* handle = nullptr) : handle_(handle) { AddRef(); }
  QClientBase(const QClientBase& other) : QClientBase(other.handle_) {}
  QClientBase(QClientBase&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  QClientBase& operator=(const QClientBase& other);
  QClientBase& operator=(QClientBase&& other) noexcept;
  ~QClientBase() { Reset(); }

  // Answers the handle with one more reference.
  QCBase* AddRef() const;
  // Releases the held object and takes over a reference on another.
  void Adopt(QCBase* handle) noexcept;
  // A new object with the same content. The handle is borrowed.
  QCBase* CopyObject() const;

 private:
  QCBase* handle_;
};

// The base of the wrappers whose copies share one core object.
template <class CoreType>
class QReferenceType : public QClientBase {
 public:
  using Handle = CoreType*;

  // The place where a procedure stores an object with a reference for its caller. The wrapper takes
  // it over, or becomes empty, at the end of the statement.
  class Receiver {
   public:
    explicit Receiver(QReferenceType& wrapper) : wrapper_(wrapper) {}
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { wrapper_.Adopt(reinterpret_cast<QCBase*>(handle_)); }

    operator Handle*() { return &handle_; }

   private:
    QReferenceType& wrapper_;
    Handle handle_ = nullptr;
  };

  QReferenceType() = default;
  // Adds a reference of its own.
  explicit QReferenceType(Handle handle) : QClientBase(reinterpret_cast<QCBase*>(handle)) {}

  Handle GetHandle() const { return reinterpret_cast<Handle>(GetBaseHandle()); }
  // The handle with a reference for whoever it is handed to.
  [[nodiscard]] Handle AddRef() const { return reinterpret_cast<Handle>(QClientBase::AddRef()); }
  Receiver Receive() { return Receiver(*this); }

  // Whether both hold the same object.
  bool operator==(const QReferenceType& other) const { return GetHandle() == other.GetHandle(); }
};

// The base of the wrappers whose copies are new core objects. One made from a handle still holds
// that very object, so that it can fill it.
template <class CoreType>
class QValueType : public QReferenceType<CoreType> {
  using Base = QReferenceType<CoreType>;

 public:
  QValueType() = default;
  explicit QValueType(CoreType* handle) : Base(handle) {}
  QValueType(const QValueType& other) : Base(reinterpret_cast<CoreType*>(other.CopyObject())) {}
  QValueType(QValueType&&) noexcept = default;
  QValueType& operator=(const QValueType& other) {
    if (this != &other) *this = QValueType(other);
    return *this;
  }
  QValueType& operator=(QValueType&&) noexcept = default;
};

// An object of any type.
class QConcrete : public QReferenceType<QCBase> {
 public:
  static constexpr const char* kCoreType = "QCBase";

  using QReferenceType::QReferenceType;
};

// The same object through another wrapper, which is empty if the object is no such thing.
template <class To>
To CoreObjectCast(const QClientBase& from) {
  return To(reinterpret_cast<typename To::Handle>(from.GetCoreObject(To::kCoreType)));
}

}  // namespace ostrel::q
