// How a chosen item reaches the host: the folder that holds it, and its name.
#include "client/core/QLib.h"
#include "client/core/QSession.h"
#include "client/core/QString.h"
#include "client/core/QURL.h"
#include "entry/UIDataInternal.h"

namespace ostrel::ktl {

namespace {

using String = gen::String<char16_t>;

// For an item of a Workspace: its name, and the working-copy folder of its parent (empty when the
// parent has none). False when the core does not know it so.
bool SplitByURL(const String& path, gen::FileSpecPlus<char16_t>& folder, String& name) {
  const q::QURL url = q::GlobalSession().GetKnownURL(q::QString::NewUniString(path.CStr()));
  if (!url) return false;
  q::QString replica_path = q::QString::New();
  q::QURL parent;
  if (!url.GetReplicaPath(replica_path, /*create=*/false) || !url.GetParentURL(parent) || !parent) {
    return false;
  }
  q::QString parent_path = q::QString::New();
  if (!parent.GetReplicaPath(parent_path, /*create=*/false)) parent_path = q::QString::New();
  name.Assign(url.GetFileName().GetUniString());
  folder.SetFullName(String(parent_path.GetUniString()), gen::kPathKindPOSIX);
  return true;
}

}  // namespace

void SplitResultSpec(const gen::FileSpecPlus<char16_t>& spec, gen::FileSpecPlus<char16_t>& folder,
                     String& name) {
  const String path = spec.GetFullName();
  if (SplitByURL(path, folder, name)) return;
  const size_t slash = path.RFind(u'/');
  if (slash == String::NPos()) {
    folder.SetFullName(String(u""), gen::kPathKindPOSIX);
    name.Assign(path);
    return;
  }
  folder.SetFullName(path.SubStr(0, slash + 1), gen::kPathKindPOSIX);
  name.Assign(path.SubStr(slash + 1));
}

}  // namespace ostrel::ktl
