#pragma once

#include <cstdint>

#include "client/gen/String.h"

namespace ostrel::ktl::gen {

template <class Char>
class FileSpecPlus;

// A generic file specification of the core, in which paths cross the C interface. As a string, it
// is its full POSIX path. A conversion that fails leaves its reason in GetErrNo.
template <>
class FileSpecPlus<char16_t> : public String<char16_t> {
 public:
  FileSpecPlus() : FileSpecPlus(nullptr, /*own=*/true) {}
  // Null counts as empty.
  explicit FileSpecPlus(const char16_t* path);
  explicit FileSpecPlus(const char* path, int32_t kind = kPathKindUTF8);
  explicit FileSpecPlus(const platform::FSRef& ref);
  explicit FileSpecPlus(const platform::FSSpec& spec);
  // With own, it holds a copy of the specification, or a blank one for null. Without, it works on
  // the caller's and never deletes it.
  FileSpecPlus(GenObject* handle, bool own);
  FileSpecPlus(const FileSpecPlus& other);
  FileSpecPlus& operator=(const FileSpecPlus&) = default;
  ~FileSpecPlus() override;

  static char16_t GetDelimiter();
  static char GetDelimiterChar();

  String<char16_t> GetFullName() const;
  void SetFullName(const String<char16_t>& path, int32_t kind = kPathKindPOSIX);
  // The path in UTF-8.
  String<char> GetPlatformPath() const;
  // The path from its volume's name on, with colons between the names.
  String<char> GetHFSPath() const;
  // The item must exist.
  platform::FSRef GetFSRef() const;
  // The item's folder must exist.
  platform::FSSpec GetFSSpec() const;

 protected:
  // Deletes an owned specification, and holds another as the constructor from a handle does.
  void Replace(GenObject* handle, bool own);

 private:
  void DeleteSpec();
};

}  // namespace ostrel::ktl::gen
