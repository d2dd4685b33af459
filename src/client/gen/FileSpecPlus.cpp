#include "client/gen/FileSpecPlus.h"

#include "client/gen/GenericTables.h"
#include "platform/system/Files.h"

namespace ostrel::ktl::gen {
namespace {

constexpr bool kWide = true;

const GenFileSpecPlusInterface& Procs() { return GenericProcs<GenFileSpecPlusInterface>(); }

GenObject* NewBlank() { return Procs().NewFileSpecPlus(kWide); }

}  // namespace

// The object is made last, when nothing else can throw and leave it without an owner.

FileSpecPlus<char16_t>::FileSpecPlus(const char16_t* path) : String(Adopted(), nullptr) {
  Hold(path ? Procs().NewFileSpecPlusWideS(kWide, path) : NewBlank(), /*owns=*/true);
}

FileSpecPlus<char16_t>::FileSpecPlus(const char* path, int32_t kind) : String(Adopted(), nullptr) {
  Hold(path ? Procs().NewFileSpecPlusCharS(kWide, path, kind) : NewBlank(), /*owns=*/true);
}

FileSpecPlus<char16_t>::FileSpecPlus(const platform::FSRef& ref) : String(Adopted(), nullptr) {
  Hold(Procs().NewFileSpecPlusFSRef(kWide, &ref), /*owns=*/true);
}

FileSpecPlus<char16_t>::FileSpecPlus(const platform::FSSpec& spec) : String(Adopted(), nullptr) {
  Hold(Procs().NewFileSpecPlusFSSpec(kWide, &spec), /*owns=*/true);
}

FileSpecPlus<char16_t>::FileSpecPlus(GenObject* handle, bool own) : String(Adopted(), nullptr) {
  Replace(handle, own);
}

FileSpecPlus<char16_t>::FileSpecPlus(const FileSpecPlus& other) : String(Adopted(), nullptr) {
  Hold(Procs().NewFileSpecPlusWideRHS(kWide, other.GetHandle()), /*owns=*/true);
}

FileSpecPlus<char16_t>::~FileSpecPlus() { DeleteSpec(); }

void FileSpecPlus<char16_t>::Replace(GenObject* handle, bool own) {
  const GenFileSpecPlusInterface& procs = Procs();
  if (own) handle = handle ? procs.NewFileSpecPlusInternal(handle) : NewBlank();
  DeleteSpec();
  Hold(handle, own);
}

void FileSpecPlus<char16_t>::DeleteSpec() {
  if (OwnsHandle() && GetHandle()) Procs().DeleteFileSpecPlus(GetHandle());
  Hold(nullptr, /*owns=*/false);
}

char16_t FileSpecPlus<char16_t>::GetDelimiter() { return Procs().FileSpecPlusGetDelimiterWide(); }

char FileSpecPlus<char16_t>::GetDelimiterChar() { return Procs().FileSpecPlusGetDelimiterChar(); }

String<char16_t> FileSpecPlus<char16_t>::GetFullName() const {
  return Adopt(Procs().FileSpecPlusGetFullName(GetHandle()));
}

void FileSpecPlus<char16_t>::SetFullName(const String<char16_t>& path, int32_t kind) {
  Procs().FileSpecPlusSetFullName(GetHandle(), path.GetHandle(), kind);
}

String<char> FileSpecPlus<char16_t>::GetPlatformPath() const {
  return gen::String<char>::Adopt(Procs().FileSpecPlusGetPlatformPath(GetHandle()));
}

String<char> FileSpecPlus<char16_t>::GetHFSPath() const {
  return gen::String<char>::Adopt(Procs().FileSpecPlusGetHFSPath(GetHandle()));
}

platform::FSRef FileSpecPlus<char16_t>::GetFSRef() const {
  platform::FSRef ref{};
  Procs().FileSpecPlusGetFullNameFSRef(GetHandle(), &ref);
  return ref;
}

platform::FSSpec FileSpecPlus<char16_t>::GetFSSpec() const {
  platform::FSSpec spec{};
  Procs().FileSpecPlusGetFullNameFileSpec(GetHandle(), &spec);
  return spec;
}

}  // namespace ostrel::ktl::gen
