/*
 * Holds the clipboard as a map from flavours to bytes and keeps the current scrap in step with the
 * display's clipboard. Changes end in Publish, which sends the text and files out; reads begin
 * with FetchIfForeign, which replaces the contents while another program owns the clipboard. A
 * private scrap passes through the same functions, but DisplayBehind answers null for it, so it
 * stays local. Text is UTF-8 with line feeds outside and is converted at this border. The primary
 * selection goes straight to and from the display and is not stored here.
 */
#include "platform/windows/Scrap.h"

#include <algorithm>

#include "platform/system/Unicode.h"
#include "platform/windows/DisplayConnection.h"
#include "platform/windows/Events.h"
#include "platform/windows/LineEnds.h"
#include "platform/windows/Support.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

template <typename Text>
Bytes ToBytes(const Text& text) {
  const auto* first = reinterpret_cast<const uint8_t*>(text.data());
  return {first, first + text.size() * sizeof(text[0])};
}

template <typename Text>
Text FromBytes(const Bytes& bytes) {
  // The division rounds down, so a stray last byte is dropped: 5 bytes make 2 UTF-16 units.
  Text text(bytes.size() / sizeof(typename Text::value_type), 0);
  std::copy_n(bytes.begin(), text.size() * sizeof(text[0]),
              reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

const Bytes* FindFlavor(const Scrap& scrap, OSType flavor) {
  const auto found = scrap.flavors.find(flavor);
  return found == scrap.flavors.end() ? nullptr : &found->second;
}

std::optional<std::u16string> TextOf(const Scrap& scrap) {
  // Unicode goes first because Mac Roman cannot hold every character.
  if (const Bytes* bytes = FindFlavor(scrap, kScrapFlavorTypeUnicode)) {
    return FromBytes<std::u16string>(*bytes);
  }
  if (const Bytes* bytes = FindFlavor(scrap, kScrapFlavorTypeText)) {
    return MacRomanToUTF16(FromBytes<std::string>(*bytes));
  }
  return std::nullopt;
}

// A path counts only once its NUL is reached, and empty ones are skipped: the bytes "a", NUL, NUL,
// "b" give just "a".
std::vector<std::string> FilesOf(const Scrap& scrap) {
  std::vector<std::string> files;
  const Bytes* bytes = FindFlavor(scrap, kScrapFlavorTypeFiles);
  if (!bytes) return files;
  std::string path;
  for (const uint8_t byte : *bytes) {
    if (byte != 0) {
      path += static_cast<char>(byte);
    } else if (!path.empty()) {
      files.push_back(std::exchange(path, {}));
    }
  }
  return files;
}

// The display whose clipboard the scrap stands for, or null.
display::Display* DisplayBehind(ScrapRef scrap) {
  // The scrap is compared first, so work on a private one does not touch the display.
  return scrap == GetCurrentScrap() && !IsDisplayLost() ? GetDisplay() : nullptr;
}

// Sends the whole state each time, not just the flavour that changed. Flavours other than text and
// files stay within this program.
void Publish(ScrapRef scrap) {
  display::Display* display = DisplayBehind(scrap);
  if (!display) return;
  TransferData data{.files = FilesOf(*scrap)};
  if (const auto text = TextOf(*scrap)) data.text = UTF16ToUTF8(*text);
  display->SetClipboard(internal::ForOtherPrograms(std::move(data)));
  display->Flush();
}

bool BelongsToAnotherProgram(ScrapRef scrap) {
  display::Display* display = DisplayBehind(scrap);
  return display && !display->OwnsClipboard();
}

// Runs again at each read for as long as the other program owns the clipboard. The old flavours
// all go, private ones included, since they belong to an earlier copy. Text is stored as Unicode
// only; readers derive Mac Roman from it.
void FetchIfForeign(ScrapRef scrap) {
  if (!BelongsToAnotherProgram(scrap)) return;
  const TransferData data = internal::FromOtherPrograms(GetDisplay()->ReadClipboard());
  scrap->flavors.clear();
  if (data.text) scrap->flavors[kScrapFlavorTypeUnicode] = ToBytes(UTF8ToUTF16(*data.text));
  for (const std::string& path : data.files) {
    Bytes& files = scrap->flavors[kScrapFlavorTypeFiles];
    files.insert(files.end(), path.begin(), path.end());
    files.push_back(0);
  }
}

}  // namespace

ScrapRef GetCurrentScrap() { return &Global<Scrap, kKeptForEver>(); }

OSStatus ClearScrap(ScrapRef scrap) {
  if (!scrap) return kParamErr;
  scrap->flavors.clear();
  Publish(scrap);
  return kNoErr;
}

OSStatus ClearCurrentScrap() { return ClearScrap(GetCurrentScrap()); }

OSStatus PutScrapFlavor(ScrapRef scrap, OSType flavor, std::span<const uint8_t> data) {
  if (!scrap) return kParamErr;
  // What is stored may be left from before the other program copied, and would otherwise be
  // published again beside the new flavour.
  if (BelongsToAnotherProgram(scrap)) scrap->flavors.clear();
  scrap->flavors[flavor] = ToBytes(data);
  Publish(scrap);
  return kNoErr;
}

std::optional<std::vector<uint8_t>> GetScrapFlavorData(ScrapRef scrap, OSType flavor) {
  if (!scrap) return std::nullopt;
  FetchIfForeign(scrap);
  // Stored bytes are returned unchanged; only when the flavour is missing is one kind of text made
  // from the other.
  if (const Bytes* bytes = FindFlavor(*scrap, flavor)) return *bytes;
  if (flavor != kScrapFlavorTypeUnicode && flavor != kScrapFlavorTypeText) return std::nullopt;
  const std::optional<std::u16string> text = TextOf(*scrap);
  if (!text) return std::nullopt;
  return flavor == kScrapFlavorTypeUnicode ? ToBytes(*text) : ToBytes(UTF16ToMacRoman(*text));
}

OSStatus PutScrapText(std::u16string_view text) {
  // Clears the map directly, since ClearScrap would publish an empty clipboard just before the
  // text.
  GetCurrentScrap()->flavors.clear();
  return PutScrapFlavor(GetCurrentScrap(), kScrapFlavorTypeUnicode, ToBytes(text));
}

std::optional<std::u16string> GetScrapText() {
  FetchIfForeign(GetCurrentScrap());
  return TextOf(*GetCurrentScrap());
}

void SetPrimarySelectionText(std::u16string_view text) {
  if (IsDisplayLost()) return;
  display::Display* display = GetDisplay();
  display->SetPrimarySelection(
      internal::ForOtherPrograms(TransferData{.text = UTF16ToUTF8(text), .files = {}}));
  display->Flush();
}

std::optional<std::u16string> GetPrimarySelectionText() {
  if (IsDisplayLost()) return std::nullopt;
  const TransferData data = internal::FromOtherPrograms(GetDisplay()->ReadPrimarySelection());
  if (!data.text) return std::nullopt;
  return UTF8ToUTF16(*data.text);
}

}  // namespace platform
