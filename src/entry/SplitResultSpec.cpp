// How a chosen item reaches the host: the folder that holds it, and its name.
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "entry/UIDataInternal.h"

namespace ostrel::ktl {

namespace {

using String = gen::String<char16_t>;

// For an item of a Workspace or the disk, named by its URL or its path: its name, and the
// working-copy folder of its parent (empty when the parent has none), which for the disk is the
// folder that holds it. False when the core does not know it so.
bool SplitByURL(const String& path, std::u16string& folder, std::u16string& name) {
  const q::QURL url = q::GlobalSession().GetKnownURL(q::QString::NewUniString(path.CStr()));
  if (!url) return false;
  // An item of the disk whose place the core cannot tell is split by its path.
  const bool remote = url.IsRemote(0);
  q::QString replica_path = q::QString::New();
  if (!url.GetReplicaPath(replica_path, /*create=*/false)) return false;
  q::QURL parent;
  if (!url.GetParentURL(parent) || !parent) {
    // The disk's top is a folder without a parent or a name: the host reads it as an empty folder
    // and an empty name, as it reads the top for a folder.
    const char16_t* top = replica_path.GetUniString();
    if (remote || !top || std::u16string_view(top) != u"/") return false;
    folder = top;
    name.clear();
    return true;
  }
  q::QString parent_path = q::QString::New();
  // Without a string to read it into, whether the parent has a path is not known.
  if (!parent_path) return false;
  if (!parent.GetReplicaPath(parent_path, /*create=*/false)) {
    if (!remote) return false;
    parent_path = q::QString::New();
  }
  const q::QString file_name = url.GetFileName();
  const char16_t* file_text = file_name ? file_name.GetUniString() : nullptr;
  if (!remote && (!file_text || !*file_text)) return false;
  const char16_t* folder_text = parent_path.GetUniString();
  if (!remote && (!folder_text || !*folder_text)) return false;
  name = file_text ? file_text : u"";
  folder = folder_text ? folder_text : u"";
  return true;
}

}  // namespace

bool SplitResultSpec(const gen::FileSpecPlus<char16_t>& spec, gen::FileSpecPlus<char16_t>& folder,
                     String& name) {
  const String path = spec.GetFullName();
  const std::u16string_view text = path.View();
  if (text.empty()) return false;
  std::u16string folder_text;
  std::u16string name_text;
  if (!SplitByURL(path, folder_text, name_text)) {
    const size_t slash = text.rfind(u'/');
    folder_text = slash == std::u16string_view::npos ? u"" : text.substr(0, slash + 1);
    name_text = slash == std::u16string_view::npos ? text : text.substr(slash + 1);
  }
  name.Assign(name_text.c_str());
  // Read back, since the host would take an empty text for no name.
  if (name.View() != name_text) return false;
  if (folder_text.empty()) {
    folder.SetFullName(String(u""), gen::kPathKindPOSIX);
    return true;
  }
  return SetResultFolder(folder, folder_text);
}

bool SetResultFolder(gen::FileSpecPlus<char16_t>& folder, std::u16string_view path) {
  if (path.empty()) return false;
  if (path.back() == gen::FileSpecPlus<char16_t>::GetDelimiter()) path.remove_suffix(1);
  folder.SetFullName(String(path), gen::kPathKindPOSIX);
  // Read back, since the host would take an empty text for the root folder.
  return folder.GetFullName().View() == path;
}

}  // namespace ostrel::ktl
