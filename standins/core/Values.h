// The plain values that other objects of the core hold or fill.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "standins/core/Object.h"

namespace standins {

struct Container : Object {
  using Handle = QCContainer*;

  Object* Clone() const override { return new Container(*this); }

  int32_t Size() const { return static_cast<int32_t>(items.size()); }
  QCBase* GetAt(int32_t index) const;
  bool Contains(QCBase* handle) const;
  void Add(QCBase* handle) { InsertAt(Size(), handle); }
  void AddOnce(QCBase* handle);
  // An index out of range means the nearer end.
  void InsertAt(int32_t index, QCBase* handle);
  void RemoveAt(int32_t index);
  void RemoveAll() { items.clear(); }

  std::vector<Ref<Object>> items;
};

// Replaces the content of a client's container. False if there is none.
template <class T>
bool Fill(QCContainer* handle, const std::vector<Ref<T>>& objects) {
  Container* container = As<Container>(handle);
  if (!container) return false;
  container->RemoveAll();
  for (T* object : objects) container->items.emplace_back(object);
  return true;
}

template <class T>
QCContainer* NewContainer(const std::vector<Ref<T>>& objects) {
  QCContainer* container = HandleOf(new Container);
  Fill(container, objects);
  return container;
}

struct AttributeList : Object {
  using Handle = QCAttributeList*;
  // By section and key.
  using Values = std::map<std::pair<std::u16string, std::u16string>, std::u16string>;

  bool SetStringValue(QCString* section, QCString* key, QCString* value);

  Values values;
};

// A picture that stays one object while it stays the same, as a client that keeps what it made of
// a picture expects: the image kept in `kept` while its type and bytes are these, else a new one,
// which `kept` then holds. Null, and nothing kept, for no bytes. The handle carries no reference of
// the client's.
QCImage* KeepImage(Ref<Object>& kept, std::u16string_view mime_type,
                   std::span<const uint8_t> bytes);

}  // namespace standins
