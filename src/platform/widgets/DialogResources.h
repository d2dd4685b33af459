// The stored forms of item lists, alerts and the controls that item lists name.
//
// Numbers are big-endian. A text is a length byte and UTF-8, cut to 255 bytes; bytes that are not
// UTF-8 are read as Mac Roman. Each decoder answers nothing for damaged bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

inline constexpr OSType kItemListResourceType = FourCC("DITL");
inline constexpr OSType kAlertResourceType = FourCC("ALRT");
inline constexpr OSType kControlResourceType = FourCC("CNTL");

enum class DialogItemKind : uint8_t {
  kUser = 0,  // an area that shows nothing
  kButton = 4,
  kCheckBox = 5,
  kRadioButton = 6,
  kControl = 7,  // described by a 'CNTL'
  kStaticText = 8,
  kEditText = 16,
  kIcon = 32,     // a 'cicn', or one of the three below
  kPicture = 64,  // a 'PICT'
};

inline constexpr int16_t kStopIcon = 0;
inline constexpr int16_t kNoteIcon = 1;
inline constexpr int16_t kCautionIcon = 2;

struct DialogItemTemplate {
  DialogItemKind kind = DialogItemKind::kUser;
  Rect box = {};
  std::u16string text = {};  // of buttons and texts
  int16_t resource_id = 0;   // of controls, icons and pictures
  // A disabled item looks and works as usual, but is never reported as hit.
  bool enabled = true;

  friend bool operator==(const DialogItemTemplate&, const DialogItemTemplate&) = default;
};

using DialogItemList = std::vector<DialogItemTemplate>;

// The number of items less one; then for each four zero bytes, its box, its kind (plus 128 when it
// is disabled), and its text or id with a length byte, padded to an even size.
std::vector<uint8_t> EncodeItemList(std::span<const DialogItemTemplate> items);
std::optional<DialogItemList> DecodeItemList(std::span<const uint8_t> bytes);
// Decodes a 'DITL' from the resource chain.
std::optional<DialogItemList> GetItemList(int16_t id);

struct AlertTemplate {
  Rect bounds = {};  // Only the size counts: alerts are centred.
  int16_t item_list_id = 0;

  friend bool operator==(const AlertTemplate&, const AlertTemplate&) = default;
};

std::vector<uint8_t> EncodeAlertTemplate(const AlertTemplate& alert);
std::optional<AlertTemplate> DecodeAlertTemplate(std::span<const uint8_t> bytes);

// The arguments of NewControl. The bounds are those of the item.
struct ControlTemplate {
  int16_t proc_id = 0;
  std::u16string title = {};
  int16_t value = 0;
  int16_t minimum = 0;
  int16_t maximum = 0;
  int32_t reference = 0;
  bool visible = true;
  std::vector<std::u16string> menu_items = {};  // of a popup button; the dialog owns the menu

  friend bool operator==(const ControlTemplate&, const ControlTemplate&) = default;
};

std::vector<uint8_t> EncodeControlTemplate(const ControlTemplate& control);
std::optional<ControlTemplate> DecodeControlTemplate(std::span<const uint8_t> bytes);

}  // namespace platform
