// The objects that say where something is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standins/core/Object.h"

namespace standins {

// An address in the form protocol://host/path. There is one object for each address.
class URL : public Object {
 public:
  using Handle = QCURL*;

  // Null if the text is no URL.
  static URL* Parse(std::u16string_view text);
  // Null unless the path is absolute. The URL of an existing folder ends in "/".
  static URL* ForFilePath(std::u16string_view path);
  // The same for an absolute path whose kind is known, without looking at the disk.
  static URL* ForLocalPath(const std::string& path, bool is_folder);
  // A URL of the core's own, which no file or Workspace has.
  static URL* Intrinsic(const std::string& host, const std::string& path);

  ~URL() override;

  std::u16string GetCompleteURL() const;
  std::u16string GetProtocol() const;
  // These four are free of escapes.
  std::u16string GetFullPath() const;
  std::u16string GetProjectName() const;
  std::u16string GetFileName() const;
  std::u16string GetFileExtension() const;

  // The URL of an item in this folder. The name is free of escapes and holds no "/".
  URL* Child(std::u16string_view name, bool is_folder) const;
  // The first component of the path, and the rest after it.
  std::pair<std::u16string, std::u16string> SplitFirst() const;
  // protocol://host/
  std::u16string GetRoot() const;

  bool IsFolder() const { return path_.ends_with('/'); }
  bool IsFile() const { return !IsFolder(); }
  bool IsRemote(int32_t = 0) const { return protocol_ == "http" || protocol_ == "https"; }
  bool GetFilePath(QCString* path, bool create) const;
  bool GetParentURL(QCURL** parent) const;
  // The folder that holds it; null at the top.
  URL* GetParent() const;
  bool ExploreCanonicalPathURLs(QCContainer* urls);

 private:
  // `suffix` is the query and fragment, as they stand in the URL's text.
  static URL* Intern(const std::string& protocol, const std::string& host, const std::string& path,
                     const std::string& suffix = "");
  URL() = default;

  std::string_view CoreType() const override { return "QCURL"; }

  std::string text_;
  std::string protocol_;
  std::string host_;
  // Free of escapes; it starts with "/" and ends before the query or fragment.
  std::string path_;
};

// The working-copy path of a URL in a mounted project, or the path itself on the disk. A folder
// that is not on the disk yet has one only if it is to be created.
bool ReplicaPathOfURL(QCURL* url, QCString* path, bool create);

QCFileSpec* NewFileSpec(std::u16string_view path);
// Empty for null.
std::u16string PathOfFileSpec(QCFileSpec* spec);

}  // namespace standins
