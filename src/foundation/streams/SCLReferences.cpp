/*
 * Keeps a shared table of the reference lists that currently exist: constructing a list enters it,
 * destroying it takes it out, and Of searches the table for a class and each of its ancestors to
 * join what they declared.
 */
#include "foundation/streams/SCLReferences.h"

#include <algorithm>

#include "platform/system/Global.h"

namespace {

std::vector<const SCLReferenceList*>& Declarations() {
  return platform::Global<std::vector<const SCLReferenceList*>, platform::kKeptWhileLoaded,
                          struct DeclarationsGlobal>();
}

}  // namespace

SCLReferenceList::SCLReferenceList(const SCLClassInfo* owner,
                                   std::span<const SCLReference> references)
    : owner_(owner), references_(references) {
  // Nothing may read through the span yet, because the subclass fills the array behind it only
  // after this constructor returns.
  Declarations().push_back(this);
}

SCLReferenceList::~SCLReferenceList() { std::erase(Declarations(), this); }

std::vector<SCLReference> SCLReferenceList::Of(const SCLClassInfo* owner) {
  std::vector<const SCLClassInfo*> lineage;
  for (const SCLClassInfo* info = owner; info; info = info->GetParent()) lineage.push_back(info);
  std::vector<SCLReference> references;
  // The lineage was gathered from the class upwards, so it is walked backwards to put the base's
  // references first.
  for (auto info = lineage.rbegin(); info != lineage.rend(); ++info) {
    const auto declared = std::ranges::find(Declarations(), *info, &SCLReferenceList::GetOwner);
    if (declared == Declarations().end()) continue;
    references.insert(references.end(), (*declared)->references_.begin(),
                      (*declared)->references_.end());
  }
  return references;
}
