#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application/SCLOwnedObjects.h"
#include "foundation/containers/SCLList.h"
#include "foundation/localisation/SCLResourceLayer.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/system/Resources.h"

class SCLFileAcc;
class SCLFileSpec;
class SCLMenu;
class SCLStream;
class SCLWindow;

inline constexpr OSType kModuleDescriptorType = FourCC("mdul");
inline constexpr OSType kModuleFileType = FourCC("SCLM");

// A module posts this to itself in order to be deleted.
inline constexpr OSType kCommandUnloadModule = FourCC("SUIC");

// What a module and its descriptor say about it. Names are at most 255 bytes long.
struct SCLModuleInfo {
  std::string name = "SCLModule";
  OSType type = FourCC("TYPE");
  int32_t version = 0;
  std::string fragment_name;  // Of the code that it needs, if any.
  bool load_at_start = false;

  friend bool operator==(const SCLModuleInfo&, const SCLModuleInfo&) = default;
};

// One descriptor that has been read.
struct SCLModuleEntry : SCLModuleInfo {
  int16_t description_id = 0;
  // Where it was: in a module file, or else in an open resource file.
  std::string file_path;
  platform::ResFileRefNum resource_file = platform::kNoResFile;
};

using SCLModuleTable = std::vector<SCLModuleEntry>;

// Read the descriptors of the current resource file and of the modules folder, make the modules
// that load at start, and undo all that.
void SCLLoadModules();
void SCLUnloadModules();

// A unit of user interface that is described in resources: windows, menus and other objects, which
// the module owns, and among them a main one.
//
//   const std::unique_ptr<SCLModule> module = SCLModule::CreateObject("LoginDialog");
class SCLModule : public SCLMessageHandler {
  SCL_CLASS(SCLModule, SCLMessageHandler);

 public:
  static constexpr OSType kAnyType = 0xFFFFFFFF;
  static constexpr int32_t kAnyVersion = -1;

  // An empty name matches any. A module whose description is missing or damaged is null.
  static std::unique_ptr<SCLModule> CreateObject(std::string_view name, OSType type = kAnyType,
                                                 int32_t version = kAnyVersion);
  // The same, for a module that lives as long as those made at start. Null when there is none.
  static SCLModule* CreateLastingObject(std::string_view name, OSType type = kAnyType,
                                        int32_t version = kAnyVersion);
  static std::vector<std::unique_ptr<SCLModule>> CreateObjects(std::string_view name,
                                                               OSType type = kAnyType,
                                                               int32_t version = kAnyVersion);
  static SCLModuleTable FindDescriptors(std::string_view name, OSType type = kAnyType,
                                        int32_t version = kAnyVersion);
  static std::unique_ptr<SCLModule> CreateFromDescriptor(const SCLModuleEntry& entry);
  // Without a file the description is sought in the resource chain.
  static std::unique_ptr<SCLModule> LoadFromResource(int16_t id, std::unique_ptr<SCLFileAcc> file);

  // These read the current resource file, and skip damaged descriptors. Indexes count from 1.
  static std::optional<SCLModuleEntry> ReadDescriptor(int index);
  static void ReadDescriptors(SCLModuleTable& table);
  static void ScanCurrentResourceFile();
  static void RemoveDescriptorsOfFile(platform::ResFileRefNum file);

  // Null when there is none.
  static std::unique_ptr<SCLFileSpec> GetModulesFolder();
  // The folder's own first, then those of its subfolders.
  static std::vector<std::unique_ptr<SCLFileAcc>> FindModuleFiles(const SCLFileSpec& folder,
                                                                  OSType type);
  static void ReadModuleFileDescriptors(SCLModuleTable& table, SCLFileAcc& file);
  static bool IsModuleEnabled(std::u16string_view path);
  static void SetModuleEnabled(std::u16string_view path, bool enabled);

  // The module that it makes lives as long as those made at start.
  static bool HandleLoadModuleEvent(SCLASMessage& message);

  SCLModule();
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // Takes over the items of the lists.
  virtual void SetContents(const SCLListOf<SCLWindow>& windows, const SCLListOf<SCLMenu>& menus,
                           const SCLListOf<SCLObject>& objects, std::unique_ptr<SCLFileAcc> file);
  virtual void OnLoad() {}
  virtual void OnUnload() {}

  std::vector<SCLWindow*> GetWindows() const;
  std::vector<SCLMenu*> GetMenus() const;
  std::vector<SCLObject*> GetObjects() const { return objects_.Snapshot(); }
  // Among the windows and their views, the menus and their items, and the other objects.
  virtual SCLObject* FindObjectByID(OSType id) const;

  SCLObject* GetMainObject() const { return main_object_.get(); }
  void SetMainObject(SCLObject* object) { main_object_ = object; }

  const SCLModuleInfo& GetInfo() const { return info_; }
  void SetInfo(SCLModuleInfo info);
  void WriteDescriptor(SCLStream& stream, int16_t description_id) const;
  // Into the current resource file, under the id of the description.
  platform::OSErr SaveDescriptor(int16_t id) const;

  // Between these, the resources of the module's file come first. They do not nest.
  virtual void BeginUseResources();
  virtual void EndUseResources();

  // With auto-unload a module deletes itself once none of its windows is visible, so nobody may
  // own it.
  bool GetAutoUnload() const { return auto_unload_; }
  void SetAutoUnload(bool auto_unload) { auto_unload_ = auto_unload; }
  virtual void CheckAutoUnload();

  bool HandleCommand(SCLControlMsg& message) override;
  bool GetScriptProperty(OSType property, SCLASMessage& message) override;

 private:
  SCLModuleInfo info_;
  SCLOwnedObjects<SCLWindow> windows_;
  SCLOwnedObjects<SCLMenu> menus_;
  SCLOwnedObjects<SCLObject> objects_;
  SCLWeakRef<SCLObject> main_object_;
  bool auto_unload_ = false;

  std::unique_ptr<SCLFileAcc> file_;
  SCLResourceLayer::Ref layer_;
  platform::ResFileRefNum saved_resource_file_ = platform::kNoResFile;
};
