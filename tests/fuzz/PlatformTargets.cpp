// Resource files, pictures, and the image resources behind icons, cursors and patterns.
#include <cstdlib>
#include <fstream>

#include "fuzz/FuzzTargets.h"
#include "platform/ByteOrder.h"
#include "platform/draw/Icons.h"
#include "platform/draw/ImageData.h"
#include "platform/draw/ImageResources.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Shapes.h"
#include "platform/system/Memory.h"
#include "platform/system/PropertyList.h"
#include "platform/system/ResourceFormat.h"
#include "platform/text/TextDrawing.h"
#include "platform/widgets/DialogResources.h"
#include "support/Canvas.h"

namespace fuzz {
namespace {

using namespace platform;
using internal::ResourceMap;

// What a file's second reading must give, as far as its writer keeps it.
bool SameResources(const ResourceMap& a, const ResourceMap& b) {
  // Attributes are not compared, so a difference in them alone passes.
  const auto same_resource = [](const internal::StoredResource& x,
                                const internal::StoredResource& y) {
    return x.id == y.id && x.name == y.name && x.bytes == y.bytes;
  };
  // Goes through both maps in step: the types, the number of resources under each and their order
  // must all agree.
  return std::ranges::equal(a, b, [&](const auto& x, const auto& y) {
    return x.first == y.first && std::ranges::equal(x.second, y.second, same_resource);
  });
}

// Input that the decoder refuses, or a map that the encoder refuses, ends quietly. Once the
// encoder has written bytes, they must decode to the same resources, or the process aborts.
void ReadResourceFile(std::span<const uint8_t> input) {
  const auto resources = internal::DecodeResources(input);
  if (!resources) return;
  const auto bytes = internal::EncodeResources(*resources);
  if (!bytes) return;
  const auto again = internal::DecodeResources(*bytes);
  if (!again || !SameResources(*resources, *again)) std::abort();
}

std::vector<Bytes> ResourceFileSeeds() {
  ResourceMap resources;
  resources[FourCC("TEXT")].push_back({.id = 128, .name = "Greeting", .bytes = BytesOf("Hello")});
  // A negative ID, no name and no bytes: the edges of what an entry can hold. The empty second
  // seed below does the same for a whole file.
  resources[FourCC("TEXT")].push_back({.id = -1, .bytes = {}});
  resources[FourCC("OBJD")].push_back({.id = 1000, .attributes = 0x20, .bytes = {0, 0, 0, 26}});
  return {*internal::EncodeResources(resources), {}};
}

void ReadPicture(std::span<const uint8_t> input) {
  // Pictures are read from a handle, so the input is copied into a new one, which is freed on
  // return.
  const UniqueHandle picture(PtrToHand(input.data(), input.size()));
  GetPictureFrame(picture.get());
  // DrawPicture names no destination, so the canvas has to be there before it. The picture is
  // drawn to the canvas's size, whatever frame it claims.
  const test::Canvas canvas(24, 16);
  DrawPicture(picture.get(), MakeRect(0, 0, 24, 16));
}

OwnedCGImage SmallImage() {
  const uint32_t pixels[] = {0xFFFF0000, 0x80008000, 0x00000000, 0xFF0000FF};
  return OwnedCGImage(CGImageCreate(2, 2, pixels));
}

std::vector<Bytes> PictureSeeds() {
  const test::Canvas canvas(1, 1);
  // What is drawn from here to ClosePicture is recorded as the picture's bytes, so each call adds
  // another kind of drawing to the seed. A new kind belongs between the two calls.
  OpenPicture(MakeRect(0, 0, 40, 20));
  RGBForeColor({0xFFFF, 0, 0});
  PaintRect(MakeRect(2, 2, 10, 10));
  DrawOval(MakeRect(5, 5, 30, 18), Verb::kFrame);
  MoveTo(3, 15);
  LineTo(38, 2);
  TextSize(9);
  DrawText(u"Ab");
  InvertRect(MakeRect(0, 0, 4, 4));
  const UniqueHandle picture(ClosePicture());
  const std::span<const uint8_t> recorded = GetHandleBytes(picture.get());
  // `recorded` only points into the handle, so its bytes are copied into the result before
  // `picture` frees them. The second seed is an encoded image, which covers pixel data beside the
  // drawing commands.
  return {{recorded.begin(), recorded.end()}, EncodePicture(SmallImage().get())};
}

// The resource's type leads its bytes, so the input says which reader it is for.
void ReadImageResource(std::span<const uint8_t> input) {
  if (input.size() < sizeof(OSType)) return;
  // The four bytes are read but not removed: both readers below get the input with its type still
  // in front.
  const auto type = static_cast<OSType>(ReadBigEndian(input.first(sizeof(OSType))));
  if (type == kIconFamilyResourceType) {
    const IconRef icon = GetIconRefFromIconFamily(input);
    const test::Canvas canvas(20, 20);
    PlotIconRef(MakeRect(0, 0, 20, 20), kTransformSelected, icon);
    // Each input's icon is released, since one process reads many inputs and would otherwise
    // gather them.
    if (icon) ReleaseIconRef(icon);
    return;
  }
  const auto set = internal::DecodeImageSet(type, input);
  // A refused input is fine, but an accepted set must hold at least one bitmap, as front() of an
  // empty list is undefined, and that first bitmap must not be empty.
  if (set && set->bitmaps.front().IsEmpty()) std::abort();
}

std::vector<Bytes> ImageResourceSeeds() {
  const OwnedCGImage image = SmallImage();
  const CGImageRef family[] = {image.get(), image.get()};
  std::vector<Bytes> seeds = {EncodeColorIcon(image.get()), EncodeColorCursor(image.get(), {1, 1}),
                              EncodePixPat(image.get()), EncodeIconFamily(family)};
  // Icons from the bundles join the four encoded here, which remain as seeds when the bundles give
  // none.
  for (Bytes& icon : BundleResources(kColorIconResourceType)) seeds.push_back(std::move(icon));
  return seeds;
}

// Preferences and bundles' Info.plist files are read from a file, as a dictionary.
void ReadPropertyList(std::span<const uint8_t> input) {
  // HOME is the private folder that PrepareProcess made, so this needs PrepareProcess to have run.
  // Every input overwrites the same file.
  const std::string path = std::string(getenv("HOME")) + "/fuzz.plist";
  // The stream is a temporary that is destroyed at the end of this statement, which flushes and
  // closes the file. A named stream would still be open, perhaps with bytes unwritten, when Read
  // opens the path.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(input.data()),
             static_cast<std::streamsize>(input.size()));
  internal::PropertyList list;
  if (list.Read(path) != kNoErr) return;
  list.GetString("CFBundleIdentifier");
  list.SetString("Key", u"value");
  // A list that was read must also be written and read again after a change. Only success is
  // checked, not the contents.
  if (list.Write(path) != kNoErr || list.Read(path) != kNoErr) std::abort();
}

std::vector<Bytes> PropertyListSeeds() {
  // The XML declaration follows the opening parenthesis directly, because XML allows nothing
  // before it, not even a line break. The values cover nested dictionaries, an array and a
  // character reference.
  return {BytesOf(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0"><dict>
  <key>CFBundleIdentifier</key><string>com.example.caf&#233;</string>
  <key>Sizes</key><array><integer>1</integer><real>2.5</real><true/><data>AAE=</data></array>
  <key>Inner</key><dict><key>When</key><date>2026-01-02T03:04:05Z</date></dict>
</dict></plist>
)")};
}

// What a decoder accepts, its encoder must write so that it decodes to what gives the same bytes
// again. The first encoding may lose what the format cannot hold, such as texts beyond 255 bytes.
template <typename Decoded, typename Encoded>
void CheckRoundTrip(std::optional<Decoded> (*decode)(std::span<const uint8_t>),
                    Encoded (*encode)(const Decoded&), std::span<const uint8_t> bytes) {
  // Compares the first encoding with the second and leaves the input out, because several inputs
  // may decode to the same value. This also spares the decoded types an equality operator.
  const std::optional<Decoded> decoded = decode(bytes);
  if (!decoded) return;
  const Encoded encoded = encode(*decoded);
  const std::optional<Decoded> again = decode(encoded);
  if (!again || encode(*again) != encoded) std::abort();
}

// CheckRoundTrip deduces Decoded from both of its functions, so the encoder's parameter must be
// exactly what the decoder gives. EncodeItemList is also called with a plain array in the seeds;
// this wrapper gives it the one signature that the template can match.
std::vector<uint8_t> EncodeItems(const DialogItemList& items) { return EncodeItemList(items); }

// The first byte says which of the three resources the rest is.
void ReadDialogResource(std::span<const uint8_t> input) {
  if (input.empty()) return;
  const std::span<const uint8_t> bytes = input.subspan(1);
  // The remainder gives every first byte a reader, so no input is wasted on an unknown kind: 4
  // leads to the alert template and 255 to the item list.
  switch (input[0] % 3) {
    case 0:
      return CheckRoundTrip(DecodeItemList, EncodeItems, bytes);
    case 1:
      return CheckRoundTrip(DecodeAlertTemplate, EncodeAlertTemplate, bytes);
    default:
      return CheckRoundTrip(DecodeControlTemplate, EncodeControlTemplate, bytes);
  }
}

// Puts in front the byte that ReadDialogResource takes off again. The kinds 0, 1 and 2 in the
// seeds must stay in step with its cases.
Bytes Tagged(uint8_t kind, Bytes bytes) {
  bytes.insert(bytes.begin(), kind);
  return bytes;
}

std::vector<Bytes> DialogResourceSeeds() {
  // One item of each of four kinds, with a text beyond ASCII, a disabled item and two that refer
  // to other resources, so that the optional fields are filled in at least once.
  const DialogItemTemplate items[] = {
      {.kind = DialogItemKind::kButton, .box = MakeRect(10, 10, 80, 30), .text = u"OK"},
      {.kind = DialogItemKind::kStaticText, .box = MakeRect(10, 40, 200, 60), .text = u"Caf\u00e9"},
      {.kind = DialogItemKind::kIcon,
       .box = MakeRect(0, 0, 32, 32),
       .resource_id = kCautionIcon,
       .enabled = false},
      {.kind = DialogItemKind::kControl, .box = MakeRect(5, 5, 9, 9), .resource_id = 128}};
  const ControlTemplate popup{
      .proc_id = 400, .title = u"Kind:", .value = 1, .maximum = 2, .menu_items = {u"One", u"Two"}};
  return {Tagged(0, EncodeItemList(items)),
          Tagged(1, EncodeAlertTemplate({.bounds = MakeRect(0, 0, 300, 120), .item_list_id = 2})),
          Tagged(2, EncodeControlTemplate(popup))};
}

}  // namespace

const Target kDialogResources{"dialog-resources", ReadDialogResource, DialogResourceSeeds};
const Target kPropertyLists{"property-lists", ReadPropertyList, PropertyListSeeds};
const Target kResourceFiles{"resource-files", ReadResourceFile, ResourceFileSeeds};
const Target kPictures{"pictures", ReadPicture, PictureSeeds};
const Target kIcons{"icons", ReadImageResource, ImageResourceSeeds};

}  // namespace fuzz
