#include "client/binding/QEFStringAtomHolder.h"

#include <new>
#include <utility>

#include "client/binding/BinderTables.h"

namespace QEF_T_NMT {
namespace {

const QEFStringInterface& Procs() { return BinderTable<QEFStringInterface>().AsBound(); }

QEFAtom* NewAtom(const char* text) {
  QEFAtom* atom = Procs().NewStringAtom ? Procs().NewStringAtom(text) : nullptr;
  if (!atom) throw std::bad_alloc();
  return atom;
}

}  // namespace

QEFStringAtomHolder::QEFStringAtomHolder(const char* text)
    : QEFStringAtomHolder(NewAtom(text), /*adopt=*/true) {}

QEFStringAtomHolder::QEFStringAtomHolder(QEFAtom* atom, bool adopt) : atom_(atom) {
  if (!atom_) return;
  if (!adopt) Procs().AddRef(atom_);
  text_ = Procs().GetCString(atom_);
}

QEFStringAtomHolder& QEFStringAtomHolder::operator=(const char* text) {
  QEFStringAtomHolder other(text);
  std::swap(atom_, other.atom_);
  std::swap(text_, other.text_);
  return *this;
}

QEFStringAtomHolder::~QEFStringAtomHolder() {
  if (atom_) Procs().DeleteStringAtom(atom_);
}

}  // namespace QEF_T_NMT
