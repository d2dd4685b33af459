// Converts between the flavours of a drag and what other programs exchange.

#include "platform/system/FileURLs.h"
#include "platform/system/Unicode.h"
#include "platform/windows/DragData.h"
#include "platform/windows/HFSFlavor.h"

namespace platform::internal {
namespace {

// Far above the numbers that our own senders choose, so no receiver takes such an item for its own.
constexpr DragItemRef kFirstForeignItem = 0x80000000;

// The flavour's data as a descriptor, if the item may and can give it away now.
std::optional<AEDesc> PublicFlavor(const Drag::Item& item, FlavorType type) {
  for (const Drag::Flavor& flavor : item.flavors) {
    // A promise is passed over and not asked for, so exporting never runs the send procedure.
    if (flavor.type == type && flavor.data && !(flavor.flags & kFlavorSenderOnly)) {
      return AECreateDesc(type, *flavor.data);
    }
  }
  return std::nullopt;
}

std::optional<std::string> PathOf(const Drag::Item& item) {
  // The URL decides alone if there is one; the HFS flavour is looked at only without it.
  if (const auto url = PublicFlavor(item, kDragFlavorTypeFileURL)) {
    return PathFromFileURL(AEGetDescText(*url));
  }
  const auto data = PublicFlavor(item, kDragFlavorTypeHFS);
  const auto file = data ? AEGetDescValue<HFSFlavor>(*data) : std::nullopt;
  std::string path;
  if (!file || FSpMakePath(file->spec, path) != kNoErr) return std::nullopt;
  return path;
}

std::optional<std::string> TextOf(const Drag::Item& item) {
  if (const auto data = PublicFlavor(item, kDragFlavorTypeUnicodeText)) {
    // Division drops an odd last byte: 7 bytes make 3 units.
    std::u16string text(data->data.size() / sizeof(char16_t), u'\0');
    AEGetDescData(*data, std::as_writable_bytes(std::span(text)));
    return UTF16ToUTF8(text);
  }
  const auto data = PublicFlavor(item, kDragFlavorTypeText);
  if (!data) return std::nullopt;
  return UTF16ToUTF8(MacRomanToUTF16(AEGetDescText(*data)));
}

std::optional<HFSFlavor> DescribeFile(const std::string& path) {
  FSRef ref;
  FSCatalogInfo info;
  FSSpec spec;
  if (FSPathMakeRef(path, ref) != kNoErr ||
      FSGetCatalogInfo(ref, kFSCatInfoFinderInfo, &info, nullptr, &spec) != kNoErr) {
    return std::nullopt;
  }
  const FinderInfo& finder = info.finder_info;
  return HFSFlavor{finder.type, finder.creator, finder.flags, spec};
}

void AddFile(Drag& drag, DragItemRef item, const std::string& path) {
  // The two flavours are independent, so a file that cannot be described may still get its URL.
  // The item comes into being with its first flavour, so a path that yields neither uses up a
  // number but leaves no empty item.
  if (const auto file = DescribeFile(path)) {
    AddDragItemFlavor(&drag, item, kDragFlavorTypeHFS, &*file, sizeof(HFSFlavor), 0);
  }
  if (const auto url = FileURLFromPath(path)) {
    AddDragItemFlavor(&drag, item, kDragFlavorTypeFileURL, url->data(), url->size(), 0);
  }
}

void AddText(Drag& drag, DragItemRef item, const std::string& utf8) {
  const std::u16string text = UTF8ToUTF16(utf8);
  const std::string narrow = UTF16ToMacRoman(text);
  // An empty text is still data and not a promise, because data() of a string is never null.
  AddDragItemFlavor(&drag, item, kDragFlavorTypeUnicodeText, text.data(),
                    text.size() * sizeof(char16_t), 0);
  AddDragItemFlavor(&drag, item, kDragFlavorTypeText, narrow.data(), narrow.size(), 0);
}

}  // namespace

TransferData ExportDrag(const Drag& drag) {
  TransferData data;
  for (const Drag::Item& item : drag.items) {
    if (auto path = PathOf(item)) data.files.push_back(std::move(*path));
    // Texts of several items are joined by a carriage return: "a" and "b" become "a\rb". An item
    // may add both a path and a text.
    if (const auto text = TextOf(item)) data.text = data.text ? *data.text + '\r' + *text : *text;
  }
  return data;
}

void ImportDrag(Drag& drag, const TransferData& data) {
  // Both go together, since item_indexes holds positions in items, and a stale one would lead
  // FindItem to a wrong item or past the end.
  drag.items.clear();
  drag.item_indexes.clear();
  DragItemRef item = kFirstForeignItem;
  // Two files become the items 0x80000000 and 0x80000001.
  for (const std::string& path : data.files) AddFile(drag, item++, path);
  // Beside files, a text only repeats their names.
  if (data.text && data.files.empty()) AddText(drag, item, *data.text);
}

}  // namespace platform::internal
