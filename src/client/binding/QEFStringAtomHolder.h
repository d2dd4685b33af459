#pragma once

#include "tessaryui/core/binder.h"

namespace QEF_T_NMT {

// Holds one reference on an interned text of the binding library.
class QEFStringAtomHolder {
 public:
  QEFStringAtomHolder() = default;
  // Throws std::bad_alloc if the library makes no atom.
  explicit QEFStringAtomHolder(const char* text);
  explicit QEFStringAtomHolder(QEFAtom* atom, bool adopt = false);
  QEFStringAtomHolder(const QEFStringAtomHolder&) = delete;
  QEFStringAtomHolder& operator=(const QEFStringAtomHolder&) = delete;
  QEFStringAtomHolder& operator=(const char* text);
  ~QEFStringAtomHolder();

  QEFAtom* GetAtom() const { return atom_; }
  // Equal texts have one address. Null without an atom.
  const char* GetCString() const { return text_; }

 private:
  QEFAtom* atom_ = nullptr;
  const char* text_ = nullptr;
};

}  // namespace QEF_T_NMT
