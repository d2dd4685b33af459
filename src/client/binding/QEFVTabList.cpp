#include "client/binding/QEFVTabList.h"

#include <memory>

#include "client/binding/BinderTables.h"

namespace QEF_T_NMT {
namespace {

const char* SignatureOf(QEFContainer* container) {
  if (container) {
    const auto* instance = reinterpret_cast<const QEFPrimaryInstance*>(
        reinterpret_cast<const std::byte*>(container) + GetOffsetToPrimaryInstance());
    if (instance->signature) return instance->signature;
  }
  throw CQEFError("couldn't get signature", "");
}

}  // namespace

bool BindContainerProcs(const InterfaceInfo& interface, QEFContainer* container, bool required,
                        std::span<void*> procs) {
  for (size_t slot = 0; slot < interface.procs.size(); ++slot) {
    const QEFStringAtomHolder type_name(interface.TypeName(slot).c_str());
    const QEFStringAtomHolder name(interface.procs[slot].name);
    void* method = nullptr;
    if (QEFError* error = GetBinderTable<QEFContainerInterface>().GetMethod(
            container, name.GetAtom(), type_name.GetAtom(), !required, &method)) {
      ThrowForQEFError(error);
    }
    procs[slot] = method;
    if (required && !method) return false;
  }
  return true;
}

void QEFVTabGeneric::Fill(QEFContainer* container, const char* signature, ContainerBinder binder) {
  // If the binder throws, the table must neither be used nor count as current.
  is_valid_ = false;
  filled_at_ = 0;
  signature_ = signature;
  is_valid_ = binder(container, /*required=*/true, procs_);
  filled_at_ = GetUnregisterCount().value_or(0);
}

bool QEFVTabGeneric::IsCurrent() const { return GetUnregisterCount() == filled_at_; }

void* const* QEFVTabListGeneric::FindProcs(QEFContainer* container, ContainerBinder binder) {
  const char* signature = SignatureOf(container);
  for (QEFVTabGeneric* table = tables_.GetHead(); table; table = table->GetNext()) {
    if (table->GetSignature() != signature) continue;
    if (!table->IsCurrent()) table->Fill(container, signature, binder);
    return table->GetProcs();
  }

  auto table = std::make_unique<QEFVTabGeneric>(proc_count_);
  tables_.InsertAtHead(*table);
  table->Fill(container, signature, binder);
  return table.release()->GetProcs();
}

void* const* QEFVTabListGeneric::GetProcs(QEFContainer* container, ContainerBinder binder) {
  void* const* procs = FindProcs(container, binder);
  if (!procs) throw CQEFError("invalid container", "");
  return procs;
}

void QEFVTabListGeneric::DeleteTables() {
  while (QEFVTabGeneric* table = tables_.GetHead()) delete table;
}

}  // namespace QEF_T_NMT
