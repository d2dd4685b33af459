// A path that names an item by an existing folder and a name within it, so that it can name an
// item that does not exist yet. Its texts are paths with ":" between the names, from the volume on.
// Failures are thrown as ostrel::ktl::gen::CError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Errors.h"
#include "platform/system/Files.h"

namespace plt {

class CFilePathPlus;

// A name of up to 255 UTF-16 units.
struct HFSUniStr255 {
  uint16_t length = 0;
  char16_t unicode[platform::kMaxNameLength] = {};

  std::u16string_view View() const { return {unicode, length}; }
};

class IFilePathPlus {
 public:
  virtual ~IFilePathPlus() = default;

  // A folder's path ends in ":", a file's does not.
  virtual std::u16string GetUTF16Path() const = 0;
  // The same with the short names of the application encoding. A missing item is made for the
  // time of the call: as an empty file when it is to be treated as one, else as a folder, which
  // stays.
  virtual std::string GetLocalEncodedPath(bool treat_as_file) = 0;
  // The same item, whose name may differ in case.
  virtual bool IsSamePath(const CFilePathPlus& other) const = 0;
  // Walks a relative path with ":" between its names, making the folders on the way; the last
  // name is not made.
  virtual void AppendPath(std::u16string_view relative_path) = 0;
  // Names a file in this folder that does not exist: the name, or else the name with the first
  // number from 1 on that makes it free.
  virtual void AppendUniqueFileToFolder(std::u16string_view file_name) = 0;
  virtual bool Exists() const = 0;
  virtual bool GetRelativePath(const CFilePathPlus& child, std::u16string& rest) const = 0;
  virtual bool IsAValidFolder() const = 0;
  // Makes the folder in the one that the path holds, but not the folders above it. Answers the
  // error of widening its access rights, if any.
  virtual platform::OSErr CreateFolder() = 0;
  // False when there was nothing to delete.
  virtual bool DeleteFolder(bool clear_read_only) = 0;
  virtual void GetFolderContents(std::vector<CFilePathPlus>& items) const = 0;
  virtual void SetFileReadOnly(bool read_only) = 0;
  // Replaces the destination by a copy of this file. A copy that fails leaves the destination as it
  // was, and a file is not copied onto itself (-48).
  virtual void CopyFile(CFilePathPlus& destination) const = 0;
  virtual void DeleteFile(bool clear_read_only) = 0;
  virtual void GetFileSpec(platform::FSSpec& spec) const = 0;
};

class CFilePathPlus : public IFilePathPlus {
 public:
  // With a name, the reference names the folder that holds or will hold the item; without, the item
  // itself. A name of more than 255 units throws -50.
  explicit CFilePathPlus(const platform::FSRef& ref, std::u16string_view name = {});

  std::u16string GetUTF16Path() const override;
  std::string GetLocalEncodedPath(bool treat_as_file) override;
  bool IsSamePath(const CFilePathPlus& other) const override;
  void AppendPath(std::u16string_view relative_path) override;
  void AppendUniqueFileToFolder(std::u16string_view file_name) override;
  bool Exists() const override;
  bool GetRelativePath(const CFilePathPlus& child, std::u16string& rest) const override;
  bool IsAValidFolder() const override;
  platform::OSErr CreateFolder() override;
  bool DeleteFolder(bool clear_read_only) override;
  void GetFolderContents(std::vector<CFilePathPlus>& items) const override;
  void SetFileReadOnly(bool read_only) override;
  void CopyFile(CFilePathPlus& destination) const override;
  void DeleteFile(bool clear_read_only) override;
  void GetFileSpec(platform::FSSpec& spec) const override;

  const platform::FSRef& GetRef() const { return ref_; }
  std::u16string_view GetName() const { return name_.View(); }

  // The item's own reference; kFileNotFoundErr when a named item does not exist.
  platform::OSErr FSRefFromFileSpecPlus(platform::FSRef& item) const;

 private:
  void SetName(std::u16string_view name);
  // Names an item that exists by its own reference.
  void Normalize();
  // The reference of the item, which must exist; else throws.
  platform::FSRef Resolve() const;
  // Throws for a missing item and for a folder.
  void CheckIsFile() const;

  platform::FSRef ref_;
  HFSUniStr255 name_;
};

namespace FileUtilitiesPlus {

// The FSSpec of the item, or for a named item that does not exist, a spec of that name in its
// folder: 1526 when the name does not fit one.
int32_t FileSpecFromFileSpecPlusPrivate(const CFilePathPlus& path, platform::FSSpec& spec);

}  // namespace FileUtilitiesPlus
}  // namespace plt
