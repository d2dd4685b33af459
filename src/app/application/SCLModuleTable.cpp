// Which modules there are, and where they come from.
#include <algorithm>
#include <utility>

#include "app/application/SCLApplication.h"
#include "app/application/SCLBundle.h"
#include "app/application/SCLModule.h"
#include "app/application/SCLProcessUtilities.h"
#include "app/windows/SCLAlertWindow.h"
#include "foundation/localisation/Localize.h"
#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLFolderIterator.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/CodeFragments.h"
#include "platform/system/Global.h"
#include "platform/system/Preferences.h"

using platform::kNoErr;

namespace {

constexpr OSType kExtensionFileType = FourCC("XTND");
constexpr platform::AEKeyword kKeyModuleType = FourCC("type");
constexpr platform::AEKeyword kKeyModuleVersion = FourCC("vers");
constexpr char16_t kEnabled[] = u"enabled";
constexpr char16_t kDisabled[] = u"disabled";

struct Modules {
  SCLModuleTable table;
  SCLOwnedObjects<SCLModule> loaded;
  std::vector<platform::CFBundleRef> bundles_in_use;
};

// Deleted by SCLUnloadModules alone: a host that ends without shutting down must not have windows
// deleted at exit.
Modules*& AllModules() {
  return platform::Global<Modules*, platform::kKeptForEver, struct AllModulesTag>();
}

Modules& GetModules() {
  if (!AllModules()) AllModules() = new Modules;
  return *AllModules();
}

std::u16string EnableKey(std::u16string_view path) {
  std::u16string key(path);
  for (char16_t& unit : key) unit = unit == u'/' ? u'_' : SCLUniToUpper(unit);
  return key;
}

std::unique_ptr<SCLFileAcc> OpenPath(const std::string& path) {
  auto file = SCLNew<SCLFileAcc>();
  file->SetCFURL(path);
  return file;
}

// "Dialogs.main.module" has its texts in "Dialogs.main.ustb".
void LoadCompanionStrings(const SCLFileSpec& folder, const SCLFileAcc& file) {
  const std::u16string name(file.GetName());
  SCLFileSpec companion;
  if (companion.SetChild(folder, name.substr(0, name.rfind(u'.')) + u".ustb") != kNoErr) return;

  const bool was_merging = SCLGetUseApplicationTable();
  SCLSetUseApplicationTable(true);
  SCLLocStrings::LoadFromFile(companion, /*reload=*/false);
  SCLSetUseApplicationTable(was_merging);
}

void ReadModulesFolder(SCLApplication& application, SCLModuleTable& table) {
  const std::unique_ptr<SCLFileSpec> folder = SCLModule::GetModulesFolder();
  if (!folder || !folder->IsFolder()) return;
  if (platform::ModifiersAre(platform::GetCurrentKeyModifiers(),
                             platform::kCmdKey | platform::kOptionKey)) {
    return;
  }
  for (const OSType type : {kModuleFileType, kExtensionFileType}) {
    if (type == kExtensionFileType && !application.KeepsAllModules()) break;
    for (const std::unique_ptr<SCLFileAcc>& file : SCLModule::FindModuleFiles(*folder, type)) {
      if (SCLModule::IsModuleEnabled(platform::TextFromPath(file->GetFileSystemPath())) &&
          application.ShouldLoadModule(file->GetName())) {
        LoadCompanionStrings(*folder, *file);
        SCLModule::ReadModuleFileDescriptors(table, *file);
      }
    }
  }
}

// False when a module file's code cannot be loaded.
bool LoadCode(const SCLModuleEntry& entry) {
  if (entry.file_path.empty()) {
    if (!entry.fragment_name.empty()) platform::GetSharedLibrary(entry.fragment_name);
    return true;
  }
  const std::unique_ptr<SCLFileAcc> file = OpenPath(entry.file_path);
  // Not IsApplication: a shared library is often marked as executable.
  if (!file->IsFolder()) {
    return entry.fragment_name.empty() || platform::GetDiskFragment(entry.file_path) == kNoErr;
  }
  SCLBundle bundle(*file);
  if (!bundle.Load()) return false;
  GetModules().bundles_in_use.push_back(bundle.GetBundleRef());
  return true;
}

void DropModulesWithoutCode(SCLModuleTable& table) {
  std::vector<std::string> failed_files;
  const auto has_failed = [&](const SCLModuleEntry& entry) {
    return std::count(failed_files.begin(), failed_files.end(), entry.file_path) > 0;
  };
  for (const SCLModuleEntry& entry : SCLModuleTable(table)) {
    if (has_failed(entry) || LoadCode(entry)) continue;
    failed_files.push_back(entry.file_path);
    const SCLString format = LocalizeZString(
        SCLString("$$$/Can't load module file ^Q%s^Q!=Can't load module file ^Q%s^Q!"));
    SCLAlertWindow::StopMessage(SCLFormat(format, SCLString(OpenPath(entry.file_path)->GetName())));
  }
  std::erase_if(table, has_failed);
}

// Puts an open resource file in front of all others for a scope.
class InsertedFileScope {
 public:
  explicit InsertedFileScope(platform::ResFileRefNum file)
      : file_(file), is_inserted_(platform::InsertResourceFile(file) == kNoErr) {}
  ~InsertedFileScope() {
    if (is_inserted_) platform::DetachResourceFile(file_);
  }

  bool Holds(int16_t description_id) const {
    return is_inserted_ && platform::Get1Resource(kObjectDescriptionType, description_id);
  }

 private:
  platform::CurResFileScope keep_current_file_;
  platform::ResFileRefNum file_;
  bool is_inserted_;
};

}  // namespace

void SCLLoadModules() {
  Modules& modules = GetModules();
  SCLModule::ReadDescriptors(modules.table);
  if (SCLApplication* application = SCLApplication::Get()) {
    ReadModulesFolder(*application, modules.table);
  }
  DropModulesWithoutCode(modules.table);

  // By index, since a module that starts may add descriptors.
  for (size_t index = 0; index < modules.table.size(); ++index) {
    const SCLModuleEntry entry = modules.table[index];
    if (!entry.load_at_start) continue;
    if (auto module = SCLModule::CreateFromDescriptor(entry)) modules.loaded.Add(std::move(module));
  }
}

void SCLUnloadModules() {
  GetModules().loaded.DeleteAll();
  delete std::exchange(AllModules(), nullptr);
}

void SCLModule::ReadDescriptors(SCLModuleTable& table) {
  const int count = platform::Count1Resources(kModuleDescriptorType);
  for (int index = 1; index <= count; ++index) {
    if (std::optional<SCLModuleEntry> entry = ReadDescriptor(index)) {
      table.push_back(std::move(*entry));
    }
  }
}

void SCLModule::ScanCurrentResourceFile() { ReadDescriptors(GetModules().table); }

void SCLModule::RemoveDescriptorsOfFile(platform::ResFileRefNum file) {
  if (!AllModules()) return;
  std::erase_if(AllModules()->table,
                [file](const SCLModuleEntry& entry) { return entry.resource_file == file; });
}

SCLModuleTable SCLModule::FindDescriptors(std::string_view name, OSType type, int32_t version) {
  SCLModuleTable found;
  for (const SCLModuleEntry& entry : GetModules().table) {
    if ((name.empty() || entry.name == name) && (type == kAnyType || entry.type == type) &&
        (version == kAnyVersion || entry.version == version)) {
      found.push_back(entry);
    }
  }
  return found;
}

std::unique_ptr<SCLModule> SCLModule::CreateFromDescriptor(const SCLModuleEntry& entry) {
  if (!entry.file_path.empty()) {
    return LoadFromResource(entry.description_id, OpenPath(entry.file_path));
  }
  const InsertedFileScope own_file(entry.resource_file);
  if (!own_file.Holds(entry.description_id)) return nullptr;
  return LoadFromResource(entry.description_id, nullptr);
}

std::unique_ptr<SCLModule> SCLModule::CreateObject(std::string_view name, OSType type,
                                                   int32_t version) {
  const SCLModuleTable found = FindDescriptors(name, type, version);
  return found.empty() ? nullptr : CreateFromDescriptor(found.front());
}

std::vector<std::unique_ptr<SCLModule>> SCLModule::CreateObjects(std::string_view name, OSType type,
                                                                 int32_t version) {
  std::vector<std::unique_ptr<SCLModule>> modules;
  for (const SCLModuleEntry& entry : FindDescriptors(name, type, version)) {
    if (auto module = CreateFromDescriptor(entry)) modules.push_back(std::move(module));
  }
  return modules;
}

std::unique_ptr<SCLFileSpec> SCLModule::GetModulesFolder() {
  const SCLWString& name = SCLApplication::GetModulesFolderName();
  const std::unique_ptr<SCLFileSpec> program = name.IsEmpty() ? nullptr : SCLGetProcessBundleSpec();
  const std::unique_ptr<SCLFileSpec> parent = program ? program->GetParent() : nullptr;
  auto folder = SCLNew<SCLFileSpec>();
  if (!parent || folder->SetChild(*parent, name) != kNoErr) return nullptr;
  return folder;
}

std::vector<std::unique_ptr<SCLFileAcc>> SCLModule::FindModuleFiles(const SCLFileSpec& folder,
                                                                    OSType type) {
  std::vector<std::unique_ptr<SCLFileAcc>> files;
  std::vector<std::unique_ptr<SCLFileAcc>> subfolders;
  SCLDirEntry entry;
  const auto items = SCLFolderIterator::Open(folder, u"*", /*resolve_aliases=*/false, entry);
  for (bool has_item = items != nullptr; has_item; has_item = items->Next(entry)) {
    auto item = SCLNew<SCLFileAcc>();
    item->SetFSRef(entry.ref);
    OSType item_type = 0;
    item->GetLSCreatorAndType(nullptr, &item_type);
    if (entry.IsFolder() && !item->IsApplication()) {
      if (!item->IsAliasFile()) subfolders.push_back(std::move(item));
    } else if (type == kAnyType || item_type == type) {
      files.push_back(std::move(item));
    }
  }
  for (const std::unique_ptr<SCLFileAcc>& subfolder : subfolders) {
    for (auto& file : FindModuleFiles(*subfolder, type)) files.push_back(std::move(file));
  }
  return files;
}

bool SCLModule::IsModuleEnabled(std::u16string_view path) {
  return platform::CFPreferencesCopyAppValue(EnableKey(path)) != kDisabled;
}

void SCLModule::SetModuleEnabled(std::u16string_view path, bool enabled) {
  platform::CFPreferencesSetAppValue(EnableKey(path), enabled ? kEnabled : kDisabled);
}

SCLModule* SCLModule::CreateLastingObject(std::string_view name, OSType type, int32_t version) {
  std::unique_ptr<SCLModule> module = CreateObject(name, type, version);
  return module ? GetModules().loaded.Add(std::move(module)) : nullptr;
}

bool SCLModule::HandleLoadModuleEvent(SCLASMessage& message) {
  message.PutReplyObject(CreateLastingObject(
      message.GetTextParam(platform::kKeyDirectObject),
      message.GetParamValue<OSType>(kKeyModuleType, platform::kTypeType).value_or(kAnyType),
      message.GetParamValue<int32_t>(kKeyModuleVersion, platform::kTypeSInt32)
          .value_or(kAnyVersion)));
  return true;
}
