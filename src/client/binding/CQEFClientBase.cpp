/*
 * Takes client objects' memory from the table as last bound, so they can still be deleted after
 * unregistration.
 */
#include "client/binding/CQEFClientBase.h"

#include <new>

#include "client/binding/BinderTables.h"

namespace QEF_T_NMT {

void* CQEFClientBase::operator new(size_t size) {
  const QEFMemoryInterface& memory = BinderTable<QEFMemoryInterface>().AsBound();
  void* block = memory.Alloc ? memory.Alloc(size) : nullptr;
  if (!block) throw std::bad_alloc();
  return block;
}

void CQEFClientBase::operator delete(void* block) {
  // Free was bound together with the Alloc that gave the block.
  if (block) BinderTable<QEFMemoryInterface>().AsBound().Free(block);
}

}  // namespace QEF_T_NMT
