#include "files.h"

#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr ToolboxType Code(const char (&text)[5]) {
  return static_cast<ToolboxType>(text[0]) << 24 | static_cast<ToolboxType>(text[1]) << 16 |
         static_cast<ToolboxType>(text[2]) << 8 | static_cast<ToolboxType>(text[3]);
}

constexpr ToolboxType kCreator = Code("TDMO");
constexpr int16_t kItemList = 128;        // items.yaml
constexpr int16_t kGermanItemList = 129;  // The same in German.
constexpr int16_t kFavouriteItem = 1;
constexpr int16_t kItemsWidth = 300;
constexpr int16_t kItemsHeight = 36;

struct FileType {
  ToolboxType type;
  const char* name;
  const char* german_name;
  const char* extension;
};
constexpr FileType kTypes[] = {{Code("TEXT"), "Plain text", "Reiner Text", ".txt"},
                               {Code("MDWN"), "Markdown", "Markdown", ".md"},
                               {Code("HTML"), "Web page", "Webseite", ".html"}};

// A text or file handle, given back at the end of its scope.
class Handle {
 public:
  static Handle Text(const std::string& text = "") {
    return Handle(StandInNewString(text.c_str()));
  }
  static Handle File(const std::string& path = "") {
    return Handle(StandInNewFileSpec(path.c_str()));
  }

  void* get() const { return handle_.get(); }
  std::string Get() const { return StandInGetText(get()); }

 private:
  explicit Handle(void* handle) : handle_(handle, StandInDeleteText) {}
  std::unique_ptr<void, void (*)(void*)> handle_;
};

// What the callback works with.
struct Custom {
  TessaryFileDialog* dialog = nullptr;
  bool is_save = false;
  bool in_german = false;
  bool favourite = false;
  std::string type;                    // The type that the user chose, if any.
  ToolboxType shown = kTypes[0].type;  // The type listed, 0 for all; the menu starts at the first.
};

int16_t FavouriteItem(TessaryFileDialog* dialog) {
  return static_cast<int16_t>(KTL_CUI_GetFirstControlID(dialog) + kFavouriteItem);
}

// The name with the type's extension in place of its own.
void ChangeExtension(TessaryFileDialog* dialog, ToolboxType type) {
  for (const FileType& each : kTypes) {
    if (each.type != type) continue;
    const Handle name = Handle::Text();
    KTL_CUI_GetFileName_Internal(dialog, name.get());
    std::string text = name.Get();
    const size_t dot = text.rfind('.');
    if (dot != std::string::npos && dot > 0) text.erase(dot);
    KTL_CUI_SetFileName_Internal(dialog, Handle::Text(text + each.extension).get());
  }
}

// The system dialog names the item that was clicked; TessaryUI's own gives where the click was.
int16_t ClickedItem(const NavCBRec& record) {
  if (record.itemHit > 0) return record.itemHit;
  const ToolboxEventRecord* event = record.event;
  constexpr uint16_t kMouseDown = 1;
  if (!event || event->what != kMouseDown) return -1;
  return ToolboxFindDialogItem(record.window, event->where);
}

std::string TypeName(ToolboxType type, bool in_german) {
  for (const FileType& each : kTypes) {
    if (each.type == type) return in_german ? each.german_name : each.name;
  }
  return "";
}

// The name of a listed file: the end of its path, or of its URL for a file of a Workspace.
std::string ListedName(const ToolboxDescriptor* item) {
  const bool by_url = ToolboxDescriptorType(item) == Code("furl");
  const long length = by_url ? ToolboxDescriptorGetURL(item, nullptr, 0)
                             : ToolboxDescriptorGetPath(item, nullptr, 0);
  if (length < 0) return "";
  std::string text(static_cast<size_t>(length) + 1, '\0');
  if (by_url) {
    ToolboxDescriptorGetURL(item, text.data(), text.size());
  } else {
    ToolboxDescriptorGetPath(item, text.data(), text.size());
  }
  text.pop_back();
  return text.substr(text.rfind('/') + 1);
}

void OnEvent(int32_t selector, NavCBRec* record, void* reference) {
  Custom& custom = *static_cast<Custom*>(reference);
  switch (selector) {
    case kNavCBCustomize:
      if (record->customRect.right == 0 && record->customRect.bottom == 0) {
        ToolboxRect area = record->customRect;
        area.right = static_cast<int16_t>(area.left + kItemsWidth);
        area.bottom = static_cast<int16_t>(area.top + kItemsHeight);
        KTL_CUI_MakeCustomRectRequest(custom.dialog, &area);
      }
      break;
    case kNavCBEvent:
      // The dialog leaves the host's check boxes to the host.
      if (ClickedItem(*record) == FavouriteItem(custom.dialog)) {
        const int16_t item = FavouriteItem(custom.dialog);
        const int ticked = ToolboxGetDialogItemValue(record->window, item);
        ToolboxSetDialogItemValue(record->window, item, !ticked);
      }
      break;
    case kNavCBPopupMenuSelect:
      // The managed dialog gives the chosen type without its name.
      custom.type = TypeName(record->menuItem->menuType, custom.in_german);
      custom.shown = record->menuItem->menuType;  // The dialog lists its folder again after this.
      if (custom.is_save) ChangeExtension(custom.dialog, record->menuItem->menuType);
      break;
    case kNavCBAccept:
      custom.favourite =
          ToolboxGetDialogItemValue(record->window, FavouriteItem(custom.dialog)) == 1;
      break;
    default:
      break;
  }
}

// Lists folders, and the files of the type chosen in the menu.
uint8_t IsListed(const ToolboxDescriptor* item, const NavFileOrFolderInfo* info, void* reference,
                 int16_t /*mode*/) {
  const Custom& custom = *static_cast<const Custom*>(reference);
  if (info->isFolder) return 1;
  for (const FileType& each : kTypes) {
    if (each.type == custom.shown) return ListedName(item).ends_with(each.extension) ? 1 : 0;
  }
  return 1;
}

int32_t Create(FileDialogKind kind, const FileDialogOptions& options, TessaryFileDialog** dialog) {
  switch (kind) {
    case FileDialogKind::kOpen:
      return KTL_CUI_CreateOpenDialog_Internal(dialog, options.multiple, options.system_only);
    case FileDialogKind::kFolder:
      return KTL_CUI_CreateOpenFolderDialog_Internal(dialog, options.multiple, options.system_only);
    case FileDialogKind::kSave:
      return KTL_CUI_CreateSaveDialog_Internal(
          dialog, Handle::Text(options.in_german ? "Unbenannt.txt" : "Untitled.txt").get(),
          options.system_only);
  }
  return -1;
}

// Gives the dialog the demo's check box and, unless it chooses folders, a type menu. An open dialog
// lists the files of the type chosen.
void Customise(Custom& custom, bool has_types, bool in_german) {
  TessaryFileDialog* dialog = custom.dialog;
  KTL_CUI_AppendDialogItems(dialog, in_german ? kGermanItemList : kItemList);
  KTL_CUI_SetEventFilter(dialog, OnEvent, &custom);
  if (!has_types) return;
  // The dialog leaves the choice of files to the host.
  if (!custom.is_save) KTL_CUI_SetObjectFilter(dialog, nullptr, IsListed, &custom);
  NavMenuItemArray* types = NavMenuItemArrayCreate();
  for (const FileType& each : kTypes) {
    NavMenuItemArrayAppend(types, kCreator, each.type, in_german ? each.german_name : each.name);
  }
  KTL_CUI_SetTypeMenu(dialog, /*show_popup=*/1, types, kTypes[0].type, kCreator,
                      /*all_files_in_popup=*/!custom.is_save);
  NavMenuItemArrayRelease(types);
}

void PrintResults(TessaryFileDialog* dialog, bool is_save) {
  const Handle folder = Handle::File();
  const Handle name = Handle::Text();
  if (is_save) {
    if (KTL_CUI_GetSaveResult_Internal(dialog, folder.get(), name.get(), nullptr, nullptr) == 0)
      std::cout << folder.Get() << '/' << name.Get() << '\n';
    return;
  }
  while (KTL_CUI_GetNextOpenResult_Internal(dialog, folder.get(), name.get()) == 0)
    std::cout << folder.Get() << '/' << name.Get() << '\n';
}

}  // namespace

int ShowFileDialog(FileDialogKind kind, const FileDialogOptions& options) {
  TessaryFileDialog* dialog = nullptr;
  const int32_t made = Create(kind, options, &dialog);
  const std::unique_ptr<TessaryFileDialog, int32_t (*)(TessaryFileDialog*)> owned(
      dialog, KTL_CUI_DeleteDialog_Internal);
  if (made != 0) {
    std::cerr << "tessary-demo: cannot make the file dialog (" << made << ")\n";
    return kError;
  }

  Custom custom{
      .dialog = dialog, .is_save = kind == FileDialogKind::kSave, .in_german = options.in_german};
  if (options.custom) Customise(custom, kind != FileDialogKind::kFolder, options.in_german);
  if (!options.at.empty() && KTL_CUI_SetLocation_Internal(dialog, Handle::File(options.at).get())) {
    std::cerr << "tessary-demo: cannot open the folder " << options.at << '\n';
    return kError;
  }

  const int32_t answer = KTL_CUI_ExecuteDialog_Internal(dialog);
  if (answer == kTessaryFileDialogCancelled) return kCancelled;
  if (answer != 0) {
    std::cerr << "tessary-demo: the file dialog failed (" << answer << ")\n";
    return kError;
  }
  PrintResults(dialog, custom.is_save);
  if (options.custom) {
    if (!custom.type.empty()) std::cout << "type: " << custom.type << '\n';
    std::cout << "favourite: " << (custom.favourite ? "yes" : "no") << '\n';
  }
  return kChosen;
}
