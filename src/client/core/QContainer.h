#pragma once

#include <cstdint>
#include <iterator>

#include "client/core/QClientBase.h"

namespace ostrel::q {

// An ordered list of core objects. A copy is a new list of the same objects.
class QContainer : public QValueType<QCContainer> {
 public:
  // Without a handle it holds a new, empty container.
  QContainer() : QContainer(nullptr) {}
  explicit QContainer(QCContainer* handle);

  int32_t Size() const;
  // Counts from 0.
  QConcrete GetAt(int32_t index) const;
  bool Contains(const QClientBase& object) const;

  void Add(const QClientBase& object);
  // Adds the object unless it is there already.
  void AddOnce(const QClientBase& object);
  void InsertAt(int32_t index, const QClientBase& object);
  void RemoveAt(int32_t index);
  void RemoveAll();
};

// Walks a container of one class of objects by index, and keeps it alive meanwhile.
template <class Element>
class QContainerIterator {
 public:
  explicit QContainerIterator(const QContainer& container) : container_(container.GetHandle()) {}
  QContainerIterator(const QContainerIterator&) = delete;
  QContainerIterator& operator=(const QContainerIterator&) = delete;

  bool AtEnd() const { return index_ >= container_.Size(); }
  bool operator==(std::default_sentinel_t) const { return AtEnd(); }
  Element operator*() const { return container_.GetAt(index_); }
  QContainerIterator& operator++() {
    ++index_;
    return *this;
  }

 private:
  QTypedContainer<Element> container_;
  int32_t index_ = 0;
};

// A container whose objects are all of one class: for (const QFile& file : files).
template <class Element>
class QTypedContainer : public QContainer {
 public:
  using QContainer::QContainer;

  Element GetAt(int32_t index) const {
    const QConcrete object = QContainer::GetAt(index);
    return Element(reinterpret_cast<typename Element::Handle>(object.GetHandle()));
  }

  QContainerIterator<Element> begin() const { return QContainerIterator<Element>(*this); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace ostrel::q
