#pragma once

#include <cstdint>
#include <typeinfo>

class SCLObject;

// What a message names as its sender. That is usually an object, but some commands use the place
// for their argument or their answer: a number, or a pointer to a plain value such as a colour or a
// scroll amount. Nothing is owned, and asking for another kind than is held answers null or 0.
//
//   SCLControlMsg message(SCLSender::Data(&delta), kCommandScrolled);
//   ...
//   if (const SCLPoint* delta = message.GetSenderData<SCLPoint>()) ScrollBy(*delta);
class SCLSender {
 public:
  SCLSender() = default;
  SCLSender(SCLObject* object) : object_(object) {}

  static SCLSender Number(int32_t number) {
    SCLSender sender;
    sender.number_ = number;
    return sender;
  }

  template <typename T>
  static SCLSender Data(T* data) {
    SCLSender sender;
    sender.data_ = data;
    sender.data_type_ = &typeid(T);
    return sender;
  }

  SCLObject* AsObject() const { return object_; }
  int32_t AsNumber() const { return number_; }

  template <typename T>
  T* AsData() const {
    return data_type_ && *data_type_ == typeid(T) ? static_cast<T*>(data_) : nullptr;
  }

 private:
  SCLObject* object_ = nullptr;
  void* data_ = nullptr;
  const std::type_info* data_type_ = nullptr;
  int32_t number_ = 0;
};
