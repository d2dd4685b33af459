/*
 * Turns item lists, alert templates and control templates into resource bytes and back. Each
 * encoder has a decoder that reads the same fields in the same order, and both sides share the
 * helpers for texts and boxes, so a change of layout has to be made in pairs. The decoders read
 * straight on and ask the reader afterwards whether it failed, which spares a check after each
 * field.
 */
#include "platform/widgets/DialogResources.h"

#include <algorithm>

#include "platform/system/BigEndian.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/system/Unicode.h"

namespace platform {
namespace {

using internal::BigEndianReader;
using internal::BigEndianWriter;

// The kinds go up to 64, so the top bit of their byte is free for this flag. A disabled static
// text is stored as 8 + 128 = 136.
constexpr uint8_t kDisabledBit = 0x80;
constexpr size_t kMaxTextSize = 255;

// Decides in both directions whether an item's data is an id or a text. A new kind that names a
// resource must be added here, or its id is not stored.
bool NamesResource(DialogItemKind kind) {
  return kind == DialogItemKind::kControl || kind == DialogItemKind::kIcon ||
         kind == DialogItemKind::kPicture;
}

bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

void WriteText(BigEndianWriter& out, std::u16string_view text) {
  const std::string bytes = UTF16ToUTF8(text);
  // The loop below moves the cut back to the start of a character. With 254 ASCII letters and a
  // two-byte character, the size starts at 255, byte 255 is a continuation byte, and 254 bytes are
  // kept.
  size_t size = std::min(bytes.size(), kMaxTextSize);
  while (size < bytes.size() && IsContinuationByte(bytes[size])) --size;
  out.Write(static_cast<uint8_t>(size));
  out.WriteBytes({reinterpret_cast<const uint8_t*>(bytes.data()), size});
}

std::u16string TextFromBytes(std::span<const uint8_t> bytes) {
  const std::string text(bytes.begin(), bytes.end());
  // UTF-8 is tried first, and plain ASCII reads the same either way. A lone 0x8E is not valid
  // UTF-8, so it becomes the Mac Roman "é".
  return IsValidUTF8(text) ? UTF8ToUTF16(text) : MacRomanToUTF16(text);
}

std::u16string ReadText(BigEndianReader& in) { return TextFromBytes(in.Take(in.Read<uint8_t>())); }

void WriteRect(BigEndianWriter& out, const Rect& rect) {
  for (const int16_t side : {rect.top, rect.left, rect.bottom, rect.right}) out.Write(side);
}

Rect ReadRect(BigEndianReader& in) {
  Rect rect;
  for (int16_t* side : {&rect.top, &rect.left, &rect.bottom, &rect.right}) {
    *side = in.Read<int16_t>();
  }
  return rect;
}

DialogItemTemplate ReadItem(BigEndianReader& in) {
  in.Take(sizeof(uint32_t));
  DialogItemTemplate item = {.box = ReadRect(in)};
  const auto type = in.Read<uint8_t>();
  item.kind = static_cast<DialogItemKind>(type & ~kDisabledBit);
  item.enabled = !(type & kDisabledBit);
  const std::span<const uint8_t> data = in.Take(in.Read<uint8_t>());
  // The fields before the data take 14 bytes, so the padding depends on the data size alone. A
  // last item without its padding byte is accepted.
  if (data.size() % 2 != 0 && in.HasMore()) in.Take(1);
  if (NamesResource(item.kind)) {
    item.resource_id = BigEndianReader(data).Read<int16_t>();
  } else {
    item.text = TextFromBytes(data);
  }
  return item;
}

}  // namespace

std::vector<uint8_t> EncodeItemList(std::span<const DialogItemTemplate> items) {
  BigEndianWriter out;
  // An empty list wraps round to 0xFFFF, which DecodeItemList reads as -1 and turns back into a
  // count of 0.
  out.Write(static_cast<uint16_t>(items.size() - 1));
  for (const DialogItemTemplate& item : items) {
    out.Write(uint32_t{0});
    WriteRect(out, item.box);
    out.Write<uint8_t>(static_cast<uint8_t>(item.kind) | (item.enabled ? 0 : kDisabledBit));
    if (NamesResource(item.kind)) {
      out.Write<uint8_t>(sizeof(item.resource_id));
      out.Write(item.resource_id);
    } else {
      WriteText(out, item.text);
    }
    if (out.bytes().size() % 2 != 0) out.Write(uint8_t{0});
  }
  return out.bytes();
}

std::optional<DialogItemList> DecodeItemList(std::span<const uint8_t> bytes) {
  BigEndianReader in(bytes);
  const int count = in.Read<int16_t>() + 1;
  DialogItemList items;
  // Stops at the first failed read, so a damaged count cannot fill the list with thousands of
  // made-up items.
  for (int i = 0; i < count && !in.Failed(); ++i) items.push_back(ReadItem(in));
  if (count < 0 || in.Failed()) return std::nullopt;
  return items;
}

std::optional<DialogItemList> GetItemList(int16_t id) {
  return DecodeItemList(GetHandleBytes(GetResource(kItemListResourceType, id)));
}

std::vector<uint8_t> EncodeAlertTemplate(const AlertTemplate& alert) {
  BigEndianWriter out;
  WriteRect(out, alert.bounds);
  out.Write(alert.item_list_id);
  return out.bytes();
}

std::optional<AlertTemplate> DecodeAlertTemplate(std::span<const uint8_t> bytes) {
  BigEndianReader in(bytes);
  // Braced initializers run from left to right, so the box is read before the id. Bytes after the
  // id are ignored.
  const AlertTemplate alert = {.bounds = ReadRect(in), .item_list_id = in.Read<int16_t>()};
  if (in.Failed()) return std::nullopt;
  return alert;
}

std::vector<uint8_t> EncodeControlTemplate(const ControlTemplate& control) {
  BigEndianWriter out;
  out.Write(control.proc_id);
  WriteText(out, control.title);
  for (const int16_t number : {control.value, control.minimum, control.maximum}) out.Write(number);
  out.Write(control.reference);
  out.Write<uint8_t>(control.visible);
  out.Write(static_cast<uint16_t>(control.menu_items.size()));
  for (const std::u16string& item : control.menu_items) WriteText(out, item);
  return out.bytes();
}

std::optional<ControlTemplate> DecodeControlTemplate(std::span<const uint8_t> bytes) {
  BigEndianReader in(bytes);
  // The initializers read the stream in the order in which they are written, which must stay that
  // of EncodeControlTemplate.
  ControlTemplate control = {.proc_id = in.Read<int16_t>(),
                             .title = ReadText(in),
                             .value = in.Read<int16_t>(),
                             .minimum = in.Read<int16_t>(),
                             .maximum = in.Read<int16_t>(),
                             .reference = in.Read<int32_t>(),
                             .visible = in.Read<uint8_t>() != 0};
  for (int left = in.Read<uint16_t>(); left > 0 && !in.Failed(); --left) {
    control.menu_items.push_back(ReadText(in));
  }
  if (in.Failed()) return std::nullopt;
  return control;
}

}  // namespace platform
