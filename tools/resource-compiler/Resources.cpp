// Artwork, texts and item lists.
#include "platform/system/Resources.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "controls/menus/SCLAppCommand.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "foundation/streams/SCLStream.h"
#include "platform/draw/ImageResources.h"
#include "platform/draw/Images.h"
#include "platform/system/Memory.h"
#include "platform/system/Unicode.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/DialogResources.h"
#include "resource-compiler/Compile.h"

using namespace platform;

namespace compiler {
namespace {

using Bytes = std::vector<uint8_t>;

// Without a size, at that which the drawing states.
OwnedCGImage RenderSVG(const Item& file, const std::optional<Item>& size) {
  g_autoptr(GError) error = nullptr;
  // Both the handle and the error are released by their holders, so Fail may throw from here on
  // without further tidying.
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_file(file.AsPath().c_str(), &error), g_object_unref);
  if (!svg) file.Fail(error->message);
  RsvgRectangle area{};
  if (size) {
    area = {0, 0, size->AsSize().width, size->AsSize().height};
  } else if (!rsvg_handle_get_intrinsic_size_in_pixels(svg.get(), &area.width, &area.height)) {
    file.Fail("the drawing states no size in pixels");
  }

  const int width = Truncate<int16_t>(area.width);
  const int height = Truncate<int16_t>(area.height);
  // The pixels start at zero, which is transparent, so what the drawing leaves uncovered stays
  // transparent.
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  // Cairo draws straight into the vector. A row takes four bytes per pixel without padding, which
  // is how CGImageCreate gets the pixels below.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<uint8_t*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* context = cairo_create(surface);
  const bool is_drawn = rsvg_handle_render_document(svg.get(), context, &area, &error);
  // The context and the surface go before the result is checked, since Fail throws and would skip
  // them. Destroying the surface also completes any drawing into the pixels before they are read.
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  if (!is_drawn) file.Fail(error->message);
  return OwnedCGImage(CGImageCreate(width, height, pixels));
}

Bytes EncodeArtwork(const Item& item, OSType type) {
  const OwnedCGImage image = RenderSVG(item["svg"], item.Find("size"));
  if (type == FourCC("cicn")) return EncodeColorIcon(image.get());
  if (type == FourCC("PICT")) return EncodePicture(image.get());
  if (type == FourCC("ppat")) return EncodePixPat(image.get());
  // The cursor is the last type that takes a drawing, and the only one that needs a "hot-spot",
  // whose two numbers are read as a size and used as a point.
  if (type != FourCC("crsr")) item["type"].Fail("that type holds no drawing");
  const SCLSize spot = item["hot-spot"].AsSize();
  return EncodeColorCursor(image.get(), SCLPointToQDPoint({spot.width, spot.height}));
}

Bytes EncodeItems(const Item& list) {
  using enum DialogItemKind;
  DialogItemList items;
  for (const Item& item : list.AsList()) {
    const auto kind = item["kind"].AsOneOf<DialogItemKind>({{"button", kButton},
                                                            {"check", kCheckBox},
                                                            {"radio", kRadioButton},
                                                            {"text", kStaticText},
                                                            {"field", kEditText},
                                                            {"icon", kIcon},
                                                            {"control", kControl}});
    // The reference holds only until the next emplace_back, which may move the list.
    DialogItemTemplate& added = items.emplace_back();
    added = {kind, item["frame"].AsRect().ToQDRect()};
    // Static texts and icons are the kinds that start disabled.
    added.enabled = kind != kStaticText && kind != kIcon;
    if (kind == kIcon) added.resource_id = item["icon"].AsID();
    if (kind == kControl) added.resource_id = item["control"].AsID();
    if (const auto text = item.Find("text")) added.text = text->AsText();
  }
  return EncodeItemList(items);
}

// A popup of these texts, which starts at the first.
Bytes EncodePopup(const Item& texts) {
  // Menu items count from 1, so three texts give a minimum of 1, a maximum of 3 and a value of 1.
  ControlTemplate popup = {.proc_id = kControlPopupButtonProc, .value = 1, .minimum = 1};
  for (const Item& text : texts.AsList()) popup.menu_items.emplace_back(text.AsText().View());
  popup.maximum = static_cast<int16_t>(popup.menu_items.size());
  return EncodeControlTemplate(popup);
}

Bytes ReadFile(const Item& name) {
  std::ifstream file(name.AsPath(), std::ios::binary);
  if (!file) name.Fail("the file cannot be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

// "Alt+Shift+R": the words of the modifiers as the registry writes them, then a key.
SCLPackedShortcut ParseShortcut(const Item& keys) {
  static constexpr std::pair<std::string_view, SCLPackedShortcut> kWords[] = {
      {"Ctrl", kShortcutControl},
      {"Shift", kShortcutShift},
      {"Alt", kShortcutOption},
      {"Cmd", kShortcutCommand}};
  std::string text = keys.AsString();
  SCLPackedShortcut shortcut = 0;
  // A plus at the very end is the key and not a separator. "Ctrl++" loses "Ctrl+" in the first
  // round, and the "+" that is left ends the loop.
  for (size_t plus = text.find('+'); plus != std::string::npos && plus + 1 < text.size();
       plus = text.find('+')) {
    const std::string word = text.substr(0, plus);
    const auto* row =
        std::ranges::find(kWords, word, &std::pair<std::string_view, SCLPackedShortcut>::first);
    // An empty word, as in "+A", matches no row and is refused as well.
    if (row == std::end(kWords)) keys.Fail("expected Ctrl, Shift, Alt or Cmd before a +");
    shortcut |= row->second;
    text.erase(0, plus + 1);
  }
  // The size counts bytes, so names such as "F1" and letters that take several bytes in UTF-8 are
  // refused.
  if (text.size() != 1) keys.Fail("expected modifiers and one key, as in Alt+R");
  // Letters are stored as capitals, so "Alt+r" and "Alt+R" give the same shortcut.
  const char key =
      text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
  // The key fills the low byte beside the modifier bits. Without the cast, a negative char would
  // spread its sign over those bits.
  return shortcut | static_cast<unsigned char>(key);
}

void AppendLong(Bytes& bytes, uint32_t value) {
  // The highest byte goes first whatever the machine's own order: 2 becomes 0, 0, 0, 2.
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void AppendText(Bytes& bytes, const Item& text) {
  // The text is converted before it is measured, because the length counts MacRoman bytes: "é"
  // takes one there and two in UTF-8.
  const std::string encoded = UTF16ToMacRoman(text.AsText());
  AppendLong(bytes, static_cast<uint32_t>(encoded.size()));
  bytes.insert(bytes.end(), encoded.begin(), encoded.end());
}

// A table of keyboard shortcuts in the form that the registry saves.
Bytes EncodeShortcuts(const Item& shortcuts) {
  // The table is a version, a count and then the entries. Each entry holds two texts for the
  // command, the packed shortcut and the text of the group, with no markers between them, so the
  // order of the calls below is the format.
  constexpr uint32_t kTableVersion = 2;
  Bytes bytes;
  AppendLong(bytes, kTableVersion);
  const std::vector<Item> entries = shortcuts.AsList();
  AppendLong(bytes, static_cast<uint32_t>(entries.size()));
  for (const Item& entry : entries) {
    const std::vector<Item> command = entry["command"].AsList();
    if (command.size() != 2) entry["command"].Fail("expected the command's two keys");
    AppendText(bytes, command[0]);
    AppendText(bytes, command[1]);
    AppendLong(bytes, ParseShortcut(entry["keys"]));
    const std::optional<Item> group = entry.Find("group");
    if (group) {
      AppendText(bytes, *group);
    } else {
      // A missing group is written as a text of length zero, so each entry has the same fields and
      // the next one is found where it is expected.
      AppendLong(bytes, 0);
    }
  }
  return bytes;
}

constexpr OSType kPaletteLayoutType = FourCC("DRGp");

// A palette arrangement in the form that the palettes keep it in: windows of stacked groups of
// named palettes.
Bytes EncodePaletteLayout(const Item& item) {
  SCLPaletteLayout layout;
  for (const Item& window : item.List("windows")) {
    SCLPaletteLayout::Window& stored = layout.windows.emplace_back();
    stored.frame = window["frame"].AsRect();
    stored.visible = window.Flag("visible", true);
    const std::vector<Item> groups = window.List("groups");
    if (groups.empty()) window.Fail("a window holds at least one group");
    for (const Item& group : groups) {
      SCLPaletteLayout::Group& stored_group = stored.groups.emplace_back();
      stored_group.frame = group["frame"].AsRect();
      stored_group.collapsed = group.Flag("collapsed");
      const std::optional<Item> current = group.Find("current");
      // Without "current" the group shows index 0.
      stored_group.current = current ? current->AsID() : 0;
      const std::optional<Item> side = group.Find("docked");
      stored_group.docked = side.has_value();
      // "docked" answers two questions: its presence says that the group is docked, and its value
      // says on which side. A group without it is not docked, and right_side is true.
      stored_group.right_side = !side || side->AsOneOf<bool>({{"right", true}, {"left", false}});
      for (const Item& palette : group.List("palettes")) {
        stored_group.palettes.push_back({palette["name"].AsString(), palette["size"].AsSize()});
      }
    }
  }
  // The count is a field of its own, so it is set once the list of windows is complete.
  layout.window_count = static_cast<int32_t>(layout.windows.size());
  SCLStream stream;
  stream.OpenNew();
  SCLDragPaletteContainer::WriteLayout(stream, layout);
  // The view owns no bytes, so they are copied into the result while the stream still exists.
  const std::string_view written = stream.GetBytes();
  return {written.begin(), written.end()};
}

// The type decides first, and the types listed here don't look at "file" or "text". For the others
// "file" comes before "text", and an item with neither must be a drawing.
Bytes Encode(const Item& item, OSType type) {
  if (type == kPaletteLayoutType) return EncodePaletteLayout(item);
  if (type == kItemListResourceType) return EncodeItems(item["items"]);
  if (type == kShortcutTableType) return EncodeShortcuts(item["shortcuts"]);
  if (type == kControlResourceType) return EncodePopup(item["popup"]);
  if (type == kAlertResourceType) {
    const SCLSize size = item["size"].AsSize();
    // The alert holds only the ID of its item list, which is a resource of its own. Its rectangle
    // starts at the origin: a size of 300 by 120 gives 0, 0, 300, 120.
    return EncodeAlertTemplate(
        {SCLRect{0, 0, size.width, size.height}.ToQDRect(), item["item-list"].AsID()});
  }
  if (const auto file = item.Find("file")) return ReadFile(*file);
  if (const auto text = item.Find("text")) {
    const std::string encoded = UTF16ToMacRoman(text->AsText());
    return {encoded.begin(), encoded.end()};
  }
  return EncodeArtwork(item, type);
}

}  // namespace

void CompileResource(const Item& item) {
  const OSType type = item["type"].AsCode();
  const int16_t id = item["id"].AsID();
  const std::optional<Item> name = item.Find("name");
  // Encoding comes before the handle is made, so a Mistake in the item leaves no resource behind.
  const Bytes bytes = Encode(item, type);

  const Handle data = NewHandle(bytes.size());
  // A handle points to a pointer, so one dereference gives the start of the block, which has
  // exactly the size of the bytes.
  std::copy(bytes.begin(), bytes.end(), *data);
  // The handle belongs to the resource file once it is added, so it is not disposed of here.
  AddResource(data, type, id, name ? name->AsString() : "");
  if (ResError() != kNoErr) item.Fail("that type and id are taken");
}

}  // namespace compiler
