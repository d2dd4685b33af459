// Artwork, texts and item lists.
#include "platform/system/Resources.h"

#include <librsvg/rsvg.h>

#include <fstream>
#include <iterator>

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
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<uint8_t*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* context = cairo_create(surface);
  const bool is_drawn = rsvg_handle_render_document(svg.get(), context, &area, &error);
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
    DialogItemTemplate& added = items.emplace_back();
    added = {kind, item["frame"].AsRect().ToQDRect()};
    added.enabled = kind != kStaticText && kind != kIcon;
    if (kind == kIcon) added.resource_id = item["icon"].AsID();
    if (kind == kControl) added.resource_id = item["control"].AsID();
    if (const auto text = item.Find("text")) added.text = text->AsText();
  }
  return EncodeItemList(items);
}

// A popup of these texts, which starts at the first.
Bytes EncodePopup(const Item& texts) {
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

Bytes Encode(const Item& item, OSType type) {
  if (type == kItemListResourceType) return EncodeItems(item["items"]);
  if (type == kControlResourceType) return EncodePopup(item["popup"]);
  if (type == kAlertResourceType) {
    const SCLSize size = item["size"].AsSize();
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
  const Bytes bytes = Encode(item, type);

  const Handle data = NewHandle(bytes.size());
  std::copy(bytes.begin(), bytes.end(), *data);
  AddResource(data, type, id, name ? name->AsString() : "");
  if (ResError() != kNoErr) item.Fail("that type and id are taken");
}

}  // namespace compiler
