#include "dialogs/CUIFileDialogModule.h"

#include "client/core/QAsset.h"
#include "client/core/QClient.h"
#include "dialogs/MySCLDialog.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLIcon.h"
#include "platform/draw/Icons.h"

SCL_DEFINE_CLASS(CUIFileDialogModule);

namespace {

constexpr int32_t kGenericSizes[] = {16, 32, 64};
constexpr char16_t kGenericKey[] = u"default";

// The text after the last '.', or the whole name without one.
std::u16string ExtensionKey(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  return std::u16string(dot == std::u16string_view::npos ? name : name.substr(dot + 1));
}

std::unique_ptr<SCLIcon> MakeIcon(platform::IconRef icon_ref, int32_t size) {
  auto icon = std::make_unique<SCLIcon>(icon_ref);
  icon->SetSize({static_cast<float>(size), static_cast<float>(size)});
  return icon;
}

}  // namespace

void CUIFileDialogModule::LoadGenericIcons() {
  generic_icons_loaded_ = true;
  for (const bool folder : {false, true}) {
    const platform::IconRef icon_ref = platform::GetIconRef(
        folder ? platform::kGenericFolderIcon : platform::kGenericDocumentIcon);
    if (!icon_ref) continue;
    for (size_t i = 0; i < std::size(kGenericSizes); ++i) {
      ExtensionIcon& entry = extension_icons_.emplace_back(
          ExtensionIcon{kGenericKey, MakeIcon(icon_ref, kGenericSizes[i])});
      generic_icons_[i * 2 + (folder ? 1 : 0)] = entry.icon.get();
    }
    platform::ReleaseIconRef(icon_ref);
  }
}

SCLIcon* CUIFileDialogModule::GetGenericIcon(bool folder, int32_t size) const {
  const size_t row = size == 32 ? 1 : size == 64 ? 2 : 0;
  return generic_icons_[row * 2 + (folder ? 1 : 0)];
}

SCLIcon* CUIFileDialogModule::GetIconForItem(const SCLWString& name, bool is_folder, int32_t size) {
  const std::u16string key = ExtensionKey(name.View());
  if (!generic_icons_loaded_) LoadGenericIcons();
  if (is_folder) return GetGenericIcon(true, size);

  const SCLSize wanted = {static_cast<float>(size), static_cast<float>(size)};
  for (const ExtensionIcon& entry : extension_icons_) {
    if (entry.key == key && entry.icon->GetSize() == wanted) return entry.icon.get();
  }
  // The icon that a file of the name would have: the file itself may not be on this disk.
  const platform::IconRef icon_ref = platform::GetIconRefFromFileName(name.ToUTF8());
  if (!icon_ref) return GetGenericIcon(false, size);
  ExtensionIcon& entry =
      extension_icons_.emplace_back(ExtensionIcon{key, MakeIcon(icon_ref, size)});
  platform::ReleaseIconRef(icon_ref);
  return entry.icon.get();
}

SCLIcon* CUIFileDialogModule::GetIconForAsset(const ostrel::q::QAsset& asset, int32_t size) {
  const ostrel::q::QString file_name = asset.GetURL().GetFileName();
  const char16_t* text = file_name ? file_name.GetUniString() : nullptr;
  const SCLWString name(text ? text : u"");
  return GetIconForItem(name, asset.IsFolder(), size);
}
