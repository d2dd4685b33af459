/*
 * Holds sorted tables of translations and a list of every living table. A constructor enters its
 * table in that list and the destructor takes it out, so the plain pointers there own nothing.
 * LoadFromPath searches the list before it makes a table, which lets callers with the same path
 * share one. Translate prefers the dictionary to the table's own entries.
 */
#include "foundation/localisation/SCLLocStrings.h"

#include <algorithm>

#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/text/SCLDebugPrintf.h"
#include "platform/system/Global.h"
#include "platform/system/Resources.h"

namespace {

constexpr OSType kStringTableResource = FourCC("USTB");
constexpr uint32_t kFileStreamVersion = 0;

// Made before any other global and so destroyed after it, since a global may own a table.
// Made by the first table, so it outlives them.
std::vector<SCLLocStrings*>& AllTables() {
  return platform::Global<std::vector<SCLLocStrings*>, platform::kKeptWhileLoaded, struct Tables>();
}

// Starts as true, so a first load goes to the application's table if there is one.
bool& UseApplicationTable() {
  return platform::Global<bool, platform::kKeptForEver, struct UseApplicationTableTag>(
      [] { return bool(true); });
}

}  // namespace

SCLLocStrings::SCLLocStrings() { AllTables().push_back(this); }

SCLLocStrings::~SCLLocStrings() {
  std::erase(AllTables(), this);
  SCLAppServices& application = SCLAppServices::Get();
  // The application must not keep a pointer to a dying table. Its own table takes over as the
  // current one, or none does if that is the table being destroyed.
  if (application.GetCurrentLocStrings() != this) return;
  SCLLocStrings* own_table = application.GetAppLocStrings();
  application.SetCurrentLocStrings(own_table == this ? nullptr : own_table);
}

SCLLocStrings::Ref SCLLocStrings::Create() { return (new SCLLocStrings)->AddRef(); }

SCLLocStrings::Ref SCLLocStrings::LoadFromPath(const SCLString& path, bool reload) {
  for (SCLLocStrings* table : AllTables()) {
    if (table->path_ != path) continue;
    if (reload) {
      table->entries_.clear();
      table->ReadFile();
    }
    return table->AddRef();
  }
  SCLLocStrings* shared =
      UseApplicationTable() ? SCLAppServices::Get().GetAppLocStrings() : nullptr;
  Ref table = shared ? shared->AddRef() : Create();
  // A shared table keeps its entries but remembers just the latest path. After loading A and then
  // B into it, a search of the list for A no longer finds it.
  table->path_ = path;
  table->ReadFile();
  return table;
}

SCLLocStrings::Ref SCLLocStrings::LoadFromFile(const SCLFileSpec& file, bool reload) {
  SCLString path;
  if (!file.Exists() || file.GetHFSPath(path, true) != platform::kNoErr) return nullptr;
  return LoadFromPath(path, reload);
}

// The span is good until a table is created or destroyed.
std::span<SCLLocStrings* const> SCLLocStrings::GetAllTables() { return AllTables(); }

void SCLLocStrings::ReadFile() {
  SCLFileAcc file;
  // A path that cannot be resolved is passed over silently, and the table remains usable.
  if (file.SetHFSPath(path_) != platform::kNoErr) return;
  SCLStream().OpenWithFile(file, kFileStreamVersion);
}

// Gives the index of the first entry that does not come before the key. With keys A and C, B gives
// 1 and D gives 2, which is the size, so callers must check the index before reading there.
size_t SCLLocStrings::FindPlace(const SCLWString& key) const {
  const auto comes_before = [&](const Entry& entry) { return entry.key.Compare(key) < 0; };
  return std::partition_point(entries_.begin(), entries_.end(), comes_before) - entries_.begin();
}

void SCLLocStrings::SetEntry(const SCLWString& key, const SCLWString& text) {
  const size_t place = FindPlace(key);
  if (HasEntry(key)) {
    entries_[place].text = text;
  } else {
    // Inserting at the found place keeps the entries sorted, which the binary search depends on.
    entries_.insert(entries_.begin() + place, {key, text});
  }
}

// The pointer leads into the vector, so a later insertion or a reload can make it invalid.
const SCLLocStrings::Entry* SCLLocStrings::FindEntry(const SCLWString& key) const {
  const size_t place = FindPlace(key);
  const bool found = place < entries_.size() && entries_[place].key.Compare(key) == 0;
  return found ? &entries_[place] : nullptr;
}

SCLWString SCLLocStrings::Translate(const SCLWString& key) const {
  // An empty key is returned at once, without a lookup or a message about a missing string.
  if (key.IsEmpty()) return key;
  SCLWString text;
  if (LookupZString(key, text) || SCLZStringDict::GetGlobal().Find(key, text)) return text;
  if (const Entry* entry = FindEntry(key)) return entry->text;
  SCLDebugPrintf("Missing LocString: %s\n", key);
  return key;
}

SCLString SCLLocStrings::Translate(const SCLString& key) const {
  return SCLString(Translate(SCLWString(key)));
}

void SCLSetUseApplicationTable(bool use) { UseApplicationTable() = use; }

bool SCLGetUseApplicationTable() { return UseApplicationTable(); }

void SCLScanUSTBResources() {
  const int count = platform::Count1Resources(kStringTableResource);
  // Resource indexes start at 1, so the last one equals the count.
  for (int index = 1; index <= count; ++index) {
    SCLStream().OpenWithIndResource(kStringTableResource, static_cast<int16_t>(index));
  }
}
