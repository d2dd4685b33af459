// How a chosen item reaches the host: the folder that holds it, and its name.
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "entry/UIDataInternal.h"

namespace ostrel::ktl {

namespace {

using String = gen::String<char16_t>;

enum class Split { kDone, kUnknown, kFailed };

// For an item of a Workspace or the disk, named by its URL or its path: its name, and the
// working-copy folder of its parent (empty when the parent has none), which for the disk is the
// folder that holds it. Unknown when the core does not know it so, and it is to be split by its
// text. Failed when the core's answers cannot be read: the host must not take an empty folder or
// name for the item, nor the pieces of a disk file's URL, which every file and folder of the disk
// has a path for. A Workspace's file may have no working copy yet, and is split by its URL.
Split SplitByURL(const std::u16string& path, std::u16string& folder, std::u16string& name) {
  const bool is_path = path.find(u"://") == std::u16string::npos;
  const Split unknown = is_path ? Split::kUnknown : Split::kFailed;
  const q::QURL url = q::GlobalSession().GetKnownURL(q::QString::NewUniString(path.c_str()));
  if (!url) return unknown;
  const bool remote = url.IsRemote(0);
  q::QString replica_path = q::QString::New();
  if (!replica_path) return Split::kFailed;
  if (!url.GetReplicaPath(replica_path, /*create=*/false))
    return remote ? Split::kUnknown : unknown;
  q::QURL parent;
  if (!url.GetParentURL(parent) || !parent) {
    // The disk's top is a folder without a parent or a name: the host reads it as an empty folder
    // and an empty name, as it reads the top for a folder.
    const char16_t* top = replica_path.GetUniString();
    if (!top) return Split::kFailed;
    if (remote) return Split::kUnknown;
    if (std::u16string_view(top) != u"/") return unknown;
    folder = top;
    name.clear();
    return Split::kDone;
  }
  q::QString parent_path = q::QString::New();
  if (!parent_path) return Split::kFailed;
  if (!parent.GetReplicaPath(parent_path, /*create=*/false)) {
    // An item's working copy lies in its parent's, but for a project's: a Workspace has none.
    q::QURL above;
    if (!remote || (parent.GetParentURL(above) && above)) return unknown;
    parent_path = q::QString::New();
    if (!parent_path) return Split::kFailed;
  }
  const q::QString file_name = url.GetFileName();
  const char16_t* file_text = file_name ? file_name.GetUniString() : nullptr;
  const char16_t* folder_text = parent_path.GetUniString();
  // A text that cannot be read reads as empty: an empty folder counts only when the core says so.
  if (!file_text || (!*folder_text && !parent_path.IsEmpty())) return Split::kFailed;
  // Every item below the top has a name.
  if (!*file_text) return remote ? Split::kFailed : unknown;
  if (!remote && !*folder_text) return unknown;
  name = file_text;
  folder = folder_text;
  return Split::kDone;
}

}  // namespace

bool SplitResultSpec(const gen::FileSpecPlus<char16_t>& spec, gen::FileSpecPlus<char16_t>& folder,
                     String& name) {
  const String path = spec.GetFullName();
  const std::u16string_view text = path.View();
  if (text.empty()) return false;
  std::u16string folder_text;
  std::u16string name_text;
  // The text as read once: a second reading that failed would name no item.
  const Split split = SplitByURL(std::u16string(text), folder_text, name_text);
  if (split == Split::kFailed) return false;
  if (split == Split::kUnknown) {
    // A folder's URL ends with the delimiter; its name is the part before.
    const bool is_url = text.find(u"://") != std::u16string_view::npos;
    const std::u16string_view item =
        is_url && text.ends_with(u'/') ? text.substr(0, text.size() - 1) : text;
    const size_t slash = item.rfind(u'/');
    folder_text = slash == std::u16string_view::npos ? u"" : item.substr(0, slash + 1);
    name_text = slash == std::u16string_view::npos ? item : item.substr(slash + 1);
    if (is_url && name_text.empty()) return false;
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
