#pragma once

#include <string>

#include "client/core/QClientBase.h"

namespace ostrel::q {

// A text of the core. The characters that it answers stay valid until it is changed or released.
class QString : public QValueType<QCString> {
 public:
  using QValueType::QValueType;

  static QString New();
  static QString NewString(const char* text, int32_t format = kQStringFormatUTF8);
  static QString NewInt32String(int32_t value);
  static QString NewUniString(const char16_t* text);
  void Assign(const QString& other);
  // Takes the object's text and answers true if the object is a string.
  bool AssignBase(const QClientBase& object);
  void SetString(const char* text, int32_t format = kQStringFormatUTF8);
  void SetUniString(const char16_t* text);
  void Append(const QString& other);
  // Never null.
  const char* GetString(int32_t format = kQStringFormatUTF8) const;
  // Never null.
  const char16_t* GetUniString() const;
  bool IsEmpty() const;
  bool Equals(const QString& other) const;

  static QString NewUniString(const std::u16string& text) { return NewUniString(text.c_str()); }
  // Compares the texts.
  bool operator==(const QString& other) const { return Equals(other); }
};

}  // namespace ostrel::q
