// The methods of the binding library's containers, looked up once for each signature.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "client/binding/CQEFClientBase.h"
#include "client/binding/LazyTerminate.h"
#include "client/binding/LinkedList.h"
#include "client/binding/QEFStringAtomHolder.h"

namespace QEF_T_NMT {

// Fills the procedures with the container's methods. False if a required one is missing.
using ContainerBinder = bool (*)(QEFContainer* container, bool required, std::span<void*> procs);

// What a ContainerBinder does, for the methods of an interface. An error of the library is thrown.
bool BindContainerProcs(const InterfaceInfo& interface, QEFContainer* container, bool required,
                        std::span<void*> procs);

// The methods that all containers of one signature share.
class QEFVTabGeneric : public double_linked_list_element<QEFVTabGeneric>, public CQEFClientBase {
 public:
  explicit QEFVTabGeneric(size_t proc_count) : procs_(proc_count) {}

  void Fill(QEFContainer* container, const char* signature, ContainerBinder binder);

  const char* GetSignature() const { return signature_.GetCString(); }
  bool IsCurrent() const;
  // Null if a method was missing.
  void* const* GetProcs() const { return is_valid_ ? procs_.data() : nullptr; }

 private:
  QEFStringAtomHolder signature_;
  uint32_t filled_at_ = 0;
  bool is_valid_ = false;
  std::vector<void*> procs_;
};

// Owns the tables of one kind, one for each signature that has been met.
class QEFVTabListGeneric {
 public:
  explicit QEFVTabListGeneric(size_t proc_count) : proc_count_(proc_count) {}
  QEFVTabListGeneric(const QEFVTabListGeneric&) = delete;
  QEFVTabListGeneric& operator=(const QEFVTabListGeneric&) = delete;
  ~QEFVTabListGeneric() { DeleteTables(); }

  // The container's methods, or null if one is missing. Throws CQEFError if it has no signature.
  void* const* FindProcs(QEFContainer* container, ContainerBinder binder);
  // The same, but throws CQEFError instead of answering null.
  void* const* GetProcs(QEFContainer* container, ContainerBinder binder);

  int32_t GetTableCount() const { return tables_.GetCount(); }
  void DeleteTables();

 private:
  LinkedList<QEFVTabGeneric> tables_;
  size_t proc_count_;
};

// A list of tables that is emptied at unregistration.
class DelVTabListGeneric : public LazyTerminate, public QEFVTabListGeneric {
 public:
  using QEFVTabListGeneric::QEFVTabListGeneric;

  void Terminate() override { DeleteTables(); }
};

// The tables for the methods of one interface.
template <class Interface>
class TDelVTabList : public DelVTabListGeneric {
 public:
  TDelVTabList() : DelVTabListGeneric(std::size(Interface::kProcs)) {}

  void* const* FindProcs(QEFContainer* container) {
    return QEFVTabListGeneric::FindProcs(container, Bind);
  }
  void* const* GetProcs(QEFContainer* container) {
    return QEFVTabListGeneric::GetProcs(container, Bind);
  }

 private:
  static bool Bind(QEFContainer* container, bool required, std::span<void*> procs) {
    return BindContainerProcs(Interface::kInfo, container, required, procs);
  }
};

}  // namespace QEF_T_NMT
