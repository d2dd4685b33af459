#include "client/core/QString.h"

#include "client/core/QLibTables.h"

namespace ostrel::q {
namespace {

const QStringInterface& Procs() { return CoreProcs<QStringInterface>(); }

}  // namespace

QString QString::New() { return QString(Procs().New()); }

QString QString::NewString(const char* text, int32_t format) {
  return QString(Procs().NewString(text, format));
}

QString QString::NewInt32String(int32_t value) { return QString(Procs().NewInt32String(value)); }

QString QString::NewUniString(const char16_t* text) { return QString(Procs().NewUniString(text)); }

void QString::Assign(const QString& other) { Procs().Assign(GetHandle(), other.GetHandle()); }

bool QString::AssignBase(const QClientBase& object) {
  return Procs().AssignBase(GetHandle(), object.GetBaseHandle());
}

void QString::SetString(const char* text, int32_t format) {
  Procs().SetString(GetHandle(), text, format);
}

void QString::SetUniString(const char16_t* text) { Procs().SetUniString(GetHandle(), text); }

void QString::Append(const QString& other) { Procs().Append(GetHandle(), other.GetHandle()); }

const char* QString::GetString(int32_t format) const {
  const char* text = Procs().GetString(GetHandle(), format);
  return text ? text : "";
}

const char16_t* QString::GetUniString() const {
  const char16_t* text = Procs().GetUniString(GetHandle());
  return text ? text : u"";
}

bool QString::IsEmpty() const { return Procs().IsEmpty(GetHandle()); }

bool QString::Equals(const QString& other) const {
  return Procs().Equals(GetHandle(), other.GetHandle());
}

}  // namespace ostrel::q
