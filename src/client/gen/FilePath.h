// A path, held as a file specification of the core, with the operations of the file system on the
// item that it names. Failures are thrown as CError, with a system error or one of the numbers in
// client/gen/FileOperations.h.
#pragma once

#include <string>
#include <vector>

#include "client/gen/FileSpecPlus.h"
#include "platform/system/Files.h"

namespace ostrel::ktl::gen {

class CFilePath : public FileSpecPlus<char16_t> {
 public:
  // The folders that the application keeps its files in. The last three are made when missing,
  // with a folder "Ostrel" inside.
  enum DefaultPaths : int32_t {
    kDownloadFolder = 0,
    kPreferencesFolder = 1,
    kApplicationFolder = 2,
    kApplicationDataFolder = 3,
  };

  // Each one makes the specification throw its failures.
  CFilePath();
  explicit CFilePath(const char16_t* path);
  explicit CFilePath(const std::u16string& path);
  explicit CFilePath(const platform::FSSpec& spec);
  explicit CFilePath(const FileSpecPlus<char16_t>& spec);
  // Copies a specification of its own, and shares one that the other only borrows.
  CFilePath(const CFilePath& other);
  // An unknown folder throws.
  explicit CFilePath(DefaultPaths folder);
  CFilePath& operator=(const CFilePath& other);
  ~CFilePath() override;

  static CFilePath GetDownloadFolder();
  static CFilePath GetPreferencesFolder();
  static CFilePath GetApplicationFolder();
  static CFilePath GetApplicationDataFolder();
  // "Web/ostrelweblog" in the application folder. Neither folder is made.
  static CFilePath GetDefaultWebLogFolder();

  // Joins a name to the path, with one delimiter between them. With `make_unique`, a "~" is added
  // to the name as often as the joined path names an item that exists.
  virtual void AppendPath(const String<char16_t>& name, bool make_unique);
  // Never throws.
  virtual bool Exists() const;
  // A folder goes with everything in it. False when there was nothing to delete.
  virtual bool Delete(bool clear_read_only);
  virtual bool IsFolder() const;
  // Makes the missing folders of the path too.
  virtual void CreateFolder();
  virtual std::vector<CFilePath> GetFolderContents() const;
  // True when this is a folder and the child lies within it; `rest` then receives the rest of the
  // child's path.
  virtual bool GetRelativePath(const CFilePath& child, String<char16_t>& rest) const;
  // The path up to and with its last delimiter, a delimiter at the end not counted. Empty when it
  // has none.
  virtual CFilePath Parent() const;
  // The last name of the path, a delimiter at the end not counted.
  virtual String<char16_t> GetName() const;
  virtual void SetFileReadOnly(bool read_only);
  // Replaces the destination by a copy of this file, with all its forks, its Finder information and
  // its comment, making the missing folders on the way. A copy that fails leaves the destination as
  // it was; a file is not copied onto itself (-48).
  virtual void CopyFile(CFilePath& destination) const;
  // The path becomes that of the item at the end of the alias chain, which must not be in the
  // trash.
  virtual void ResolveAlias();
  // Makes an alias file of this item at the given path.
  virtual void CreateAlias(const CFilePath& alias) const;

  void DeleteFile(bool clear_read_only);
  void DeleteFolder(bool clear_read_only);
  // Makes the missing folders of the path, and then an empty file; an item that exists is kept.
  void CreateFile();

 private:
  void EnableThrowing();
  std::u16string Text() const;
  platform::FSRef Ref() const;
  // The parent as CreateFolder and CreateFile make it, or empty.
  std::u16string CreationParent() const;
  // Makes the missing folders of the parent, and answers it.
  platform::FSRef MakeParentFolder() const;
  // Throws for a missing item, and for a folder.
  void CheckIsFile(int32_t missing_error) const;
};

}  // namespace ostrel::ktl::gen
