#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/object/SCLClassInfo.h"
#include "foundation/streams/SCLObjStream.h"

// One object that a class reads after its base class's record: the name that layouts give it, and
// the class that it must be of.
struct SCLReference {
  const char* name = nullptr;
  const SCLClassInfo* class_info = nullptr;
};

// The objects that a class reads after its base class's record, in order. A class declares them
// once, beside its Read, and reads them through the declaration:
//
//   const SCLReferences<SCLWindow, SCLTextField> kReferences(CUIExampleHandler::GetClassInfo(),
//                                                             {"window", "name"});
//
//   void CUIExampleHandler::Read(SCLObjStream& stream) {
//     Inherited::Read(stream);
//     kReferences.Read(stream, window_, name_field_);
//   }
//
// A layout names each reference so, and the resource compiler checks the names, their order and
// the classes of the objects against the declaration. What is stored is only the objects, in order.
class SCLReferenceList {
 public:
  SCLReferenceList(const SCLReferenceList&) = delete;
  SCLReferenceList& operator=(const SCLReferenceList&) = delete;

  // What an object of the class reads: those of its bases first, then its own. Empty for a class
  // that reads none.
  static std::vector<SCLReference> Of(const SCLClassInfo* owner);

  const SCLClassInfo* GetOwner() const { return owner_; }
  std::span<const SCLReference> GetReferences() const { return references_; }

 protected:
  // Known to Of until it is destroyed. A class declares at most one list.
  SCLReferenceList(const SCLClassInfo* owner, std::span<const SCLReference> references);
  ~SCLReferenceList();

 private:
  const SCLClassInfo* owner_;
  std::span<const SCLReference> references_;
};

template <typename... Objects>
class SCLReferences final : public SCLReferenceList {
 public:
  using Names = std::array<const char*, sizeof...(Objects)>;

  SCLReferences(const SCLClassInfo* owner, const Names& names)
      : SCLReferenceList(owner, references_), references_(Combine(names)) {}

  // Reads each object as a link, in the declared order, into a field that takes a pointer of its
  // class. One of another class reads as null.
  template <typename... Fields>
  requires(sizeof...(Fields) == sizeof...(Objects)) void Read(SCLObjStream& stream,
                                                              Fields&... fields) const {
    ((fields = stream.ReadObject<Objects>()), ...);
  }

 private:
  static std::array<SCLReference, sizeof...(Objects)> Combine(const Names& names) {
    const std::array<const SCLClassInfo*, sizeof...(Objects)> classes = {
        Objects::GetClassInfo()...};
    std::array<SCLReference, sizeof...(Objects)> references;
    for (size_t i = 0; i < references.size(); ++i) references[i] = {names[i], classes[i]};
    return references;
  }

  std::array<SCLReference, sizeof...(Objects)> references_;
};
