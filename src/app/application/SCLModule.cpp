// One module: its contents, its stored form and its resources.
#include "app/application/SCLModule.h"

#include <algorithm>

#include "app/application/SCLApplication.h"
#include "app/application/SCLLibraryState.h"
#include "app/application/SCLObjectDescription.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFileAcc.h"
#include "graphics/views/SCLView.h"

SCL_DEFINE_CLASS(SCLModule);

namespace {

// The descriptor stores the length of the fragment name in one byte, which holds 255 at most.
// SetInfo cuts names to this length, and the readers reject longer ones.
constexpr size_t kMaxNameLength = 255;
constexpr uint32_t kVersionWithCountedNames = 12;
constexpr OSType kPropertyMainObject = FourCC("maob");

// The stream's version picks the form, counted from 12 on and a C string before. ReadName has to
// make the same choice, or everything after the name is read from the wrong place.
void WriteName(SCLObjStream& stream, const std::string& name) {
  if (stream.GetVersion() >= kVersionWithCountedNames) {
    stream << SCLString(name);
  } else {
    stream.WriteCString(name);
  }
}

std::string ReadName(SCLObjStream& stream) {
  SCLString name;
  if (stream.GetVersion() >= kVersionWithCountedNames) {
    stream >> name;
  } else {
    name = stream.ReadCString();
  }
  // The name is still returned; it is for the caller to ask the stream whether it is damaged.
  if (static_cast<size_t>(name.GetLength()) > kMaxNameLength) stream.MarkDamaged();
  return std::string(name);
}

// Puts a module file's resources in front for a scope.
class ModuleFileScope {
 public:
  explicit ModuleFileScope(const SCLFileAcc& file)
      : file_(file), layer_(SCLResourceLayer::ForFileSpec(file)) {
    is_open_ =
        file_.OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission) == platform::kNoErr &&
        file_.UseResourceMap() == platform::kNoErr;
    // Pushed even if the file did not open, because the destructor pops whenever there is a layer.
    if (layer_) layer_->Push();
  }
  ~ModuleFileScope() {
    if (layer_) layer_->Pop();
  }

  bool IsOpen() const { return is_open_; }

 private:
  // Declared first, so it notes the current file before the map is opened, and is destroyed last,
  // after this scope's own file object is gone.
  platform::CurResFileScope keep_current_file_;
  SCLFileAcc file_;
  SCLResourceLayer::Ref layer_;
  bool is_open_ = false;
};

}  // namespace

SCLModule::SCLModule() = default;

std::unique_ptr<SCLModule> SCLModule::LoadFromResource(int16_t id,
                                                       std::unique_ptr<SCLFileAcc> file) {
  // Lives until the function returns, so that reading, the calls after it and the showing of
  // windows all find the module file's resources in front. Without a file it stays empty and the
  // current chain is used.
  std::optional<ModuleFileScope> own_resources;
  if (file && !own_resources.emplace(*file).IsOpen()) return nullptr;
  // Get1Resource does not go down the chain, so a description with the same ID in another file is
  // not taken by mistake.
  if (file && !platform::Get1Resource(kObjectDescriptionType, id)) return nullptr;

  SCLObjectDescription description(id);
  SCLObjStream& stream = description.stream;
  auto* found = SCLCast<SCLModule>(description.main.GetFirst());
  // The module must be claimed from the stream before a unique_ptr may own it. If that fails, the
  // description is discarded as a whole.
  if (stream.IsDamaged() || !stream.Claim(found)) {
    description.Discard();
    return nullptr;
  }
  std::unique_ptr<SCLModule> module(found);
  stream.ClaimItems<SCLWindow>(description.windows);
  stream.ClaimItems<SCLMenu>(description.menus);
  // A main object that is neither a window nor a menu claimed above joins the other objects, so
  // that the module owns it too.
  if (stream.IsUnclaimed(module->GetMainObject())) description.objects.Add(module->GetMainObject());
  // The test also claims. A window claimed above is no longer unclaimed and drops out, while an
  // object that can be claimed now stays; if it is listed twice, the second entry drops out. So
  // nothing gets two owners.
  description.objects.RemoveIf(
      [&](SCLObject* object) { return !stream.IsUnclaimed(object) || !stream.Claim(object); });
  stream.CallAfterRead();
  for (SCLWindow* window : description.windows) window->KeepStoredMargins();

  // OnLoad runs inside this call, before the windows know their module and before they are shown.
  module->SetContents(description.windows, description.menus, description.objects, std::move(file));
  for (SCLWindow* window : module->GetWindows()) window->SetOwnerModule(module.get());
  SCLShowDescribedWindows(module->GetWindows());
  return module;
}

void SCLModule::SetContents(const SCLListOf<SCLWindow>& windows, const SCLListOf<SCLMenu>& menus,
                            const SCLListOf<SCLObject>& objects, std::unique_ptr<SCLFileAcc> file) {
  // The lists hold plain pointers, and the module takes over each object in them. The caller must
  // have claimed them already.
  for (SCLWindow* window : windows) windows_.Add(std::unique_ptr<SCLWindow>(window));
  for (SCLMenu* menu : menus) menus_.Add(std::unique_ptr<SCLMenu>(menu));
  for (SCLObject* object : objects) objects_.Add(std::unique_ptr<SCLObject>(object));
  file_ = std::move(file);
  if (file_) layer_ = SCLResourceLayer::ForFileSpec(*file_);
  auto_unload_ = false;
  OnLoad();
}

void SCLModule::Finalize() {
  // Called while the contents still exist. Posted messages go next, so that none reaches a module
  // that is being taken down.
  OnUnload();
  if (SCLApplication* application = SCLApplication::Get()) application->RemovePostedMessages(this);
  for (SCLWindow* window : GetWindows()) {
    window->SavePlacement();
    // Cut before the windows are deleted, so that they no longer refer to this module. The file
    // and the layer outlast the contents, which may use their resources.
    window->SetOwnerModule(nullptr);
  }
  windows_.DeleteAll();
  menus_.DeleteAll();
  objects_.DeleteAll();
  file_.reset();
  layer_.reset();
  Inherited::Finalize();
}

void SCLModule::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  // The fields follow in the order in which Read takes them; a change to one needs the same change
  // in the other.
  stream.WriteObject(main_object_.get());
  WriteName(stream, info_.name);
  WriteName(stream, info_.fragment_name);
  stream << info_.version << info_.type;
  stream.WriteBool(info_.load_at_start);
}

void SCLModule::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  main_object_ = stream.ReadObject();
  info_.name = ReadName(stream);
  info_.fragment_name = ReadName(stream);
  stream >> info_.version >> info_.type;
  info_.load_at_start = stream.ReadBool();
}

// The result is a copy, so a window may leave the module while a caller walks through it.
std::vector<SCLWindow*> SCLModule::GetWindows() const { return windows_.Snapshot(); }

std::vector<SCLMenu*> SCLModule::GetMenus() const { return menus_.Snapshot(); }

// The first match wins. Each window is followed by its own views before the next window is tried;
// then come the menus with their items, and last the other objects.
SCLObject* SCLModule::FindObjectByID(OSType id) const {
  for (SCLWindow* window : GetWindows()) {
    if (window->GetID() == id) return window;
    if (SCLView* view = window->GetRootView()->FindViewByID(id)) return view;
  }
  for (SCLMenu* menu : GetMenus()) {
    if (menu->GetID() == id) return menu;
    for (SCLMenuItem* item : menu->GetItems()) {
      if (item->GetID() == id) return item;
    }
  }
  for (SCLObject* object : GetObjects()) {
    if (object->GetID() == id) return object;
  }
  return nullptr;
}

void SCLModule::SetInfo(SCLModuleInfo info) {
  info_ = std::move(info);
  for (std::string* name : {&info_.name, &info_.fragment_name}) {
    // A name of 300 bytes is cut to 255, and a shorter one keeps its size.
    name->resize(std::min(name->size(), kMaxNameLength));
  }
}

// ReadDescriptor reads these fields in the same order. The name "abc" is stored as the short 3 and
// three bytes, while the fragment name has a single byte for its length.
void SCLModule::WriteDescriptor(SCLStream& stream, int16_t description_id) const {
  stream.WriteShort(static_cast<int16_t>(info_.name.size()));
  stream.WriteString(info_.name);
  stream << info_.type << info_.version;
  stream.WriteShort(description_id);
  stream.WriteByte(static_cast<uint8_t>(info_.fragment_name.size()));
  stream.WriteString(info_.fragment_name);
  stream.WriteBool(info_.load_at_start);
}

platform::OSErr SCLModule::SaveDescriptor(int16_t id) const {
  SCLStream stream;
  stream.OpenNew();
  WriteDescriptor(stream, id);
  return stream.WriteToResource(kModuleDescriptorType, id);
}

std::optional<SCLModuleEntry> SCLModule::ReadDescriptor(int index) {
  SCLStream stream;
  stream.OpenWithIndResource(kModuleDescriptorType, static_cast<int16_t>(index));
  const auto read_text = [&stream](size_t length) {
    std::string text(length, '\0');
    const auto count = static_cast<int32_t>(length);
    // An overlong or incomplete text abandons the stream, and the test at the end turns that into
    // no entry.
    if (length > kMaxNameLength || stream.ReadData(text.data(), count) != count) stream.Abandon();
    return text;
  };

  SCLModuleEntry entry;
  // Taken as unsigned, so a stored -1 becomes 65535 and is refused as too long. Without the cast
  // it would widen to an enormous size.
  entry.name = read_text(static_cast<uint16_t>(stream.ReadShort()));
  stream >> entry.type >> entry.version;
  entry.description_id = stream.ReadShort();
  entry.fragment_name = read_text(stream.ReadByte());
  entry.load_at_start = stream.ReadBool();
  // The entry belongs to whichever file is current, so the caller must have made the right one
  // current.
  entry.resource_file = platform::CurResFile();
  if (stream.IsDamaged()) return std::nullopt;
  return entry;
}

void SCLModule::ReadModuleFileDescriptors(SCLModuleTable& table, SCLFileAcc& file) {
  const ModuleFileScope own_resources(file);
  if (!own_resources.IsOpen()) return;
  if (SCLApplication::GetCurrentLocStrings()) SCLScanUSTBResources();
  // The table may already hold entries of other files; only those added from here on belong to
  // this one.
  const size_t first = table.size();
  ReadDescriptors(table);

  // The file's code is loaded once, for the first descriptor that asks for it.
  bool has_fragment = false;
  for (SCLModuleEntry& entry : std::span(table).subspan(first)) {
    entry.file_path = file.GetFileSystemPath();
    // Fragment names "", "A" and "B" become "", "A" and "": an empty one does not count as the
    // first, and later ones are cleared.
    if (has_fragment) entry.fragment_name.clear();
    if (!entry.fragment_name.empty()) has_fragment = true;
  }
}

void SCLModule::BeginUseResources() {
  if (file_) {
    // There is one place for the saved file, so for a module with a file these pairs must not
    // nest.
    saved_resource_file_ = platform::CurResFile();
    file_->OpenFork(SCLFileAcc::kResourceMap, platform::kReadPermission);
    file_->UseResourceMap();
  }
  if (layer_) layer_->Push();
}

void SCLModule::EndUseResources() {
  // Undoes BeginUseResources in reverse. The earlier file is made current after the fork is
  // closed, so that closing cannot change it again.
  if (layer_) layer_->Pop();
  if (!file_) return;
  file_->CloseFork(SCLFileAcc::kResourceMap);
  platform::UseResFile(saved_resource_file_);
}

void SCLModule::CheckAutoUnload() {
  SCLApplication* application = SCLApplication::Get();
  if (!auto_unload_ || !application || application->KeepsAllModules()) return;
  for (const SCLWindow* window : GetWindows()) {
    if (window->IsVisible()) return;
  }
  // Posted instead of deleting at once, because the caller may still be working with the module or
  // one of its windows. A single visible window is enough to keep the module.
  application->PostMessage(std::make_unique<SCLControlMsg>(this, kCommandUnloadModule), this);
}

bool SCLModule::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandUnloadModule) return Inherited::HandleCommand(message);
  // Nothing may touch a member after the delete; the return uses only a constant. A message with
  // its flag set counts as handled but leaves the module alive.
  if (!message.GetFlag()) delete this;
  return true;
}

bool SCLModule::GetScriptProperty(OSType property, SCLASMessage& message) {
  // False tells the caller that the property is not known here and that no reply was put in.
  if (property != kPropertyMainObject) return false;
  message.PutReplyObject(GetMainObject());
  return true;
}
