// How the framework and a core agree on procedures.
//
// Each interface is one list of its procedures in slot order, with two kinds of entry:
//
//   PROC(Name, Signature)               its type name is the interface's prefix + Name + "Proc"
//   NAMED(Name, "TypeName", Signature)  its type name is irregular
//
// TESSARY_INTERFACE makes a struct of the list, with one typed function pointer for each entry and
// the names under which to look them up. The framework calls through that struct and a core fills
// it, so the two cannot disagree on a signature and still compile.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

// Answers the address of a procedure, or null if it is not offered.
using ProcLookupCallback = void* (*)(const char* interface_name, const char* proc_name,
                                     const char* type_name);

// The signature of a procedure that a core must offer, but that the framework never calls.
using Uncalled = void(struct UnknownArguments&);

namespace QEF_T_NMT {

struct ProcName {
  const char* name;
  const char* irregular_type_name;
};

struct InterfaceInfo {
  const char* name;
  const char* type_prefix;
  std::span<const ProcName> procs;

  std::string TypeName(size_t slot) const {
    const ProcName& proc = procs[slot];
    if (proc.irregular_type_name) return proc.irregular_type_name;
    return std::string(type_prefix) + proc.name + "Proc";
  }
};

}  // namespace QEF_T_NMT

#define TESSARY_SLOT(name, signature) std::add_pointer_t<signature> name = nullptr;
#define TESSARY_NAMED_SLOT(name, type_name, signature) TESSARY_SLOT(name, signature)
#define TESSARY_NAME(name, signature) {#name, nullptr},
#define TESSARY_NAMED_NAME(name, type_name, signature) {#name, type_name},
#define TESSARY_VISIT(name, signature) visitor.template Visit<&Self::name>();
#define TESSARY_NAMED_VISIT(name, type_name, signature) TESSARY_VISIT(name, signature)

#define TESSARY_INTERFACE(Interface, type_prefix, LIST)                                         \
  struct Interface {                                                                            \
    LIST(TESSARY_SLOT, TESSARY_NAMED_SLOT)                                                      \
    static constexpr ::QEF_T_NMT::ProcName kProcs[] = {LIST(TESSARY_NAME, TESSARY_NAMED_NAME)}; \
    static constexpr ::QEF_T_NMT::InterfaceInfo kInfo = {#Interface, type_prefix, kProcs};      \
    /* Calls visitor.Visit<pointer to member>() for each slot in order. */                      \
    template <class Visitor, class Self = Interface>                                            \
    static void ForEachSlot(Visitor& visitor) {                                                 \
      LIST(TESSARY_VISIT, TESSARY_NAMED_VISIT)                                                  \
    }                                                                                           \
  }
