/*
 * Offers colours in a menu whose item texts are the data: MakeColorKey writes a colour as hex
 * digits and ParseColorKey turns them back when the item is chosen. SetColorSet fills the menu
 * from a built-in set, SetCustomColors from a list of streams. The items have the menu itself as
 * target; it answers their questions through IsEnabledNow, and on a choice ColorChosen stores the
 * colour in current_color_ and sends the menu's own command to target_ with a pointer to that
 * field. PopUpColorMenu takes a shorter way: it tracks a temporary menu and hands the colour
 * straight to the caller.
 */
#include "controls/menus/SCLWebColorMenu.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/application/SCLApplication.h"
#include "controls/menus/ColorMenuDef.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLEventMessage.h"

namespace {

// Six levels for each of three components: 6 * 6 * 6.
constexpr int32_t kWebColorCount = 216;
constexpr int32_t kWebLevels = 6;
// 65535 / 5 is exactly 13107, or 0x3333, so the highest step, 5, reaches the full 0xFFFF.
constexpr uint16_t kWebStep = 0xFFFF / (kWebLevels - 1);
constexpr int kPopUpOffset = 2;

struct NamedColor {
  const char* name;  // Not shown; it tells the rows apart.
  uint32_t rgb;      // 8 bits each.
};

// As listed, duplicates included.
constexpr NamedColor kNamedColorTable[] = {
    {"Black", 0x000000},
    {"DimGray", 0x696969},
    {"Gray", 0x808080},
    {"DarkGrey", 0xA9A9A9},
    {"Silver", 0xC0C0C0},
    {"LightGrey", 0xD3D3D3},
    {"Gainsboro", 0xDCDCDC},
    {"WhiteSmoke", 0xF5F5F5},
    {"White", 0xFFFFFF},
    {"Maroon", 0x800000},
    {"DarkRed", 0x8B0000},
    {"Red", 0xFF0000},
    {"OrangeRed", 0xFF4500},
    {"DarkOrange", 0xFF8C00},
    {"Orange", 0xFFA500},
    {"Gold", 0xFFD700},
    {"Olive", 0x808000},
    {"Yellow", 0xFFFF00},
    {"DarkGoldenrod", 0xB8860B},
    {"SaddleBrown", 0x8B4513},
    {"Chocolate", 0xD2691E},
    {"Goldenrod", 0xDAA520},
    {"FireBrick", 0xB22222},
    {"Brown", 0xA52A2A},
    {"Sienna", 0xA0522D},
    {"Peru", 0xCD853F},
    {"Tomato", 0xFF6347},
    {"Coral", 0xFF7F50},
    {"IndianRed", 0xCD5C5C},
    {"SandyBrown", 0xF4A460},
    {"DarkKhaki", 0xBDB76B},
    {"Salmon", 0xFA8072},
    {"DarkSalmon", 0xE9967A},
    {"LightSalmon", 0xFFA07A},
    {"LightCoral", 0xF08080},
    {"BurlyWood", 0xDEB887},
    {"Tan", 0xD2B48C},
    {"Khaki", 0xF0E68C},
    {"RosyBrown", 0xBC8F8F},
    {"PaleGoldenrod", 0xEEE8AA},
    {"NavajoWhite", 0xFFDEAD},
    {"Wheat", 0xF5DEB3},
    {"Moccasin", 0xFFE4B5},
    {"PeachPuff", 0xFFDAB9},
    {"Bisque", 0xFFE4C4},
    {"BlancheDalmond", 0xFFEBCD},
    {"LemonChiffon", 0xFFFACD},
    {"LightGoldenrodYellow", 0xFAFAD2},
    {"PapayaWhip", 0xFFEFD5},
    {"AntiqueWhite", 0xFAEBD7},
    {"Beige", 0xF5F5DC},
    {"Cornsilk", 0xFFF8DC},
    {"LightYellow", 0xFFFFE0},
    {"MistyRose", 0xFFE4E1},
    {"Linen", 0xFAF0E6},
    {"Oldlace", 0xFDF5E6},
    {"Seashell", 0xFFF5EE},
    {"FloralWhite", 0xFFFAF0},
    {"Ivory", 0xFFFFF0},
    {"Snow", 0xFFFAFA},
    {"Chartreuse", 0x7FFF00},
    {"LawnGreen", 0x7CFC00},
    {"DarkGreen", 0x006400},
    {"Green", 0x008000},
    {"Lime", 0x00FF00},
    {"ForestGreen", 0x228B22},
    {"OliveDrab", 0x6B8E23},
    {"DarkOliveGreen", 0x556B2F},
    {"GreenYellow", 0xADFF2F},
    {"YellowGreen", 0x9ACD32},
    {"LimeGreen", 0x32CD32},
    {"DarkSeaGreen", 0x8FBC8F},
    {"LightGreen", 0x90EE90},
    {"PaleGreen", 0x98FB98},
    {"Honeydew", 0xF0FFF0},
    {"SpringGreen", 0x00FF7F},
    {"MediumSpringGreen", 0x00FA9A},
    {"LightSeaGreen", 0x20B2AA},
    {"SeaGreen", 0x2E8B57},
    {"MediumSeaGreen", 0x3CB371},
    {"Turquoise", 0x40E0D0},
    {"MediumTurquoise", 0x48D1CC},
    {"MediumAquamarine", 0x66CDAA},
    {"Aquamarine", 0x7FFFD4},
    {"MintCream", 0xF5FFFA},
    {"Teal", 0x008080},
    {"DarkCyan", 0x008B8B},
    {"Cyan", 0x00FFFF},
    {"Aqua", 0x00FFFF},
    {"DarkTurquoise", 0x00CED1},
    {"DeepSkyBlue", 0x00BFFF},
    {"Navy", 0x000080},
    {"DarkBlue", 0x00008B},
    {"MediumBlue", 0x0000CD},
    {"Blue", 0x0000FF},
    {"MidnightBlue", 0x191970},
    {"DodgerBlue", 0x1E90FF},
    {"DarkSlateGray", 0x2F4F4F},
    {"RoyalBlue", 0x4169E1},
    {"SteelBlue", 0x4682B4},
    {"CadetBlue", 0x5F9EA0},
    {"CornFlowerBlue", 0x6495ED},
    {"SlateGray", 0x708090},
    {"LightSlateGray", 0x778899},
    {"SkyBlue", 0x87CEEB},
    {"LightSkyBlue", 0x87CEFA},
    {"LightBlue", 0xADD8E6},
    {"Paleturquoise", 0xAFEEEE},
    {"LightSteelBlue", 0xB0C4DE},
    {"PowderBlue", 0xB0E0E6},
    {"LightCyan", 0xE0FFFF},
    {"Lavender", 0xE6E6FA},
    {"Azure", 0xF0FFFF},
    {"AliceBlue", 0xF0F8FF},
    {"GhostWhite", 0xF8F8FF},
    {"Indygo", 0x4B0082},
    {"DarkViolet", 0x9400D3},
    {"BlueViolet", 0x8A2BE2},
    {"DarkOrchid", 0x9932CC},
    {"DarkSlateBlue", 0x483D8B},
    {"MediumOrchid", 0xBA55D3},
    {"SlateBlue", 0x6A5ACD},
    {"MediumSlateBlue", 0x7B68EE},
    {"MediumPurple", 0x9370DB},
    {"Purple", 0x800080},
    {"DarkMagenta", 0x8B008B},
    {"Magenta", 0xFF00FF},
    {"Fuchsia", 0xFF00FF},
    {"DeepPink", 0xFF1493},
    {"Crimson", 0xDC143C},
    {"MediumVioletRed", 0xC71585},
    {"HotPink", 0xFF69B4},
    {"Orchid", 0xDA70D6},
    {"PaleVioletRed", 0xDB7093},
    {"Violet", 0xEE82EE},
    {"Plum", 0xDDA0DD},
    {"LightPink", 0xFFB6C1},
    {"Thistle", 0xD8BFD8},
    {"Pink", 0xFFC0CB},
    {"Lavenderblush", 0xFFF0F5},
};
// Follows the table by itself. The order of the rows is the order of the items, so moving a row
// changes the index of its colour.
constexpr auto kNamedColorCount = static_cast<int32_t>(std::size(kNamedColorTable));

// Reads the reversed index as a number of three digits in base 6, with red as the highest. Index 0
// gives 215, digits 5 5 5, which is white; index 1 gives 214, digits 5 5 4, or FFFF FFFF CCCC;
// index 215 gives 0, black. The remainder is taken in level, so callers need only divide.
platform::RGBColor WebColor(int32_t index) {
  const int32_t value = kWebColorCount - 1 - index;
  const auto level = [](int32_t step) {
    return static_cast<uint16_t>(step % kWebLevels * kWebStep);
  };
  return {level(value / (kWebLevels * kWebLevels)), level(value / kWebLevels), level(value)};
}

// The index must be within the table; ColorOfSet sees to that.
platform::RGBColor NamedColorAt(int32_t index) {
  const uint32_t rgb = kNamedColorTable[index].rgb;
  // Multiplying by 257 repeats the byte in both halves, so 0x8B becomes 0x8B8B and 0xFF the full
  // 0xFFFF. The mask drops the higher components that the shift leaves in place.
  const auto wide = [](uint32_t byte) { return static_cast<uint16_t>((byte & 0xFF) * 257); };
  return {wide(rgb >> 16), wide(rgb >> 8), wide(rgb)};
}

// Nothing for an index outside the set, or a set that is not built in.
std::optional<platform::RGBColor> ColorOfSet(OSType set, int32_t index) {
  // For a set that is not built in the count is -1, so this test turns down any index.
  if (index < 0 || index >= SCLWebColorMenu::CountColors(set)) return std::nullopt;
  return set == kColorSetWeb ? WebColor(index) : NamedColorAt(index);
}

// Fits the digits and capital letters that MakeColorKey writes: '7' is 55 and gives 7, 'A' is 65
// and gives 10. Other characters are not checked for.
uint16_t HexDigitValue(char16_t digit) {
  return static_cast<uint16_t>(digit > 64 ? digit - 55 : digit - 48);
}

}  // namespace

// Four capital hex digits for each component, padded with zeros: red 0xFFFF, green 0x8080 and blue
// 0 give FFFF80800000. ParseColorKey depends on this fixed width.
SCLWString MakeColorKey(const platform::RGBColor& color) {
  SCLWString key;
  key.Format(u"%04X%04X%04X", color.red, color.green, color.blue);
  return key;
}

// Each run of four digits fills one component. A text that is too short is read as if zeros
// followed, so FFFF alone gives full red without green or blue; characters beyond kColorKeyLength
// are ignored.
platform::RGBColor ParseColorKey(std::u16string_view text) {
  std::array<uint16_t, 3> components{};
  for (size_t index = 0; index < kColorKeyLength; ++index) {
    const uint16_t digit = index < text.size() ? HexDigitValue(text[index]) : 0;
    uint16_t& component = components[index / 4];
    // Moves the earlier digits up by one place: 8080 builds up as 0x8, 0x80, 0x808, 0x8080.
    component = static_cast<uint16_t>(component * 16 + digit);
  }
  return {components[0], components[1], components[2]};
}

SCL_DEFINE_CLASS(SCLWebColorMenu);

void SCLWebColorMenu::InitWithTitle(const SCLWString& title) {
  // Comes first, as the menu definition and the items below need a menu to go into.
  Inherited::InitWithTitle(title);
  SetKind(SCLMenuKind::kWebColor);
  current_color_ = {0xFFFF, 0xFFFF, 0xFFFF};
  InstallMenuDefinition();
  SetColorSet(kColorSetWeb);
  enabled_default_ = false;
  auto_enable_ = true;
  // The colour command goes to kRoutedTarget until another target is set, and with auto_enable_
  // on, that target also decides whether the items are enabled.
  target_ = kRoutedTarget;
  command_ = kCommandWebColor;
}

void SCLWebColorMenu::InstallMenuDefinition() {
  platform::SetMenuDefinition(GetMenuRef(), GetColorMenuDefUPP());
}

// ---- Colours ----

int32_t SCLWebColorMenu::CountColors(OSType set) {
  if (set == kColorSetNamed) return kNamedColorCount;
  // The -1 also keeps the loops over a set's colours from running for one that is not built in.
  return set == kColorSetWeb ? kWebColorCount : -1;
}

void SCLWebColorMenu::AddColorItem(const SCLWString& text, int32_t index) {
  auto item = SCLNew<SCLMenuItem>(text);
  item->SetCommand(kCommandColorItem);
  // The item reports to this menu, not to target_, so that HandleItemCommand can turn its text
  // into a colour first.
  item->SetTarget(this);
  item->SetID(static_cast<OSType>(index));
  AddItem(std::move(item));
}

// A set that is not built in leaves the menu empty, since the loop does not run.
void SCLWebColorMenu::SetColorSet(OSType set) {
  RemoveAllItems();
  for (int32_t index = 0; index < CountColors(set); ++index) {
    SCLWString text;
    // Passes the new set along, as color_set_ still names the old one at this point.
    GetItemText(index, set, text);
    AddColorItem(text, index);
  }
  color_set_ = set;
}

void SCLWebColorMenu::SetCustomColors(const SCLList& colors) {
  RemoveAllItems();
  int32_t index = 0;
  for (const SCLList* entry : colors.Items<SCLList>()) {
    // The first element of each entry is a stream that holds the colour; an entry without one is
    // skipped.
    SCLStream* stream = entry->GetItem<SCLStream>(0);
    if (!stream) continue;
    // Rewound so that the colour is found even if the stream was read before, as when the same
    // list is used twice.
    stream->SetPosition(0);
    // The index moves on only for colours that are added, so the ids have no gaps: if the second
    // of three entries is skipped, the third gets id 1.
    AddColorItem(MakeColorKey(stream->ReadRGBColor()), index++);
  }
  color_set_ = kColorSetCustom;
}

void SCLWebColorMenu::GetItemText(int32_t index, OSType set, SCLWString& text) const {
  // Leaves the text as it was if the index has no colour.
  if (const auto color = ColorOfSet(set, index)) text = MakeColorKey(*color);
}

// Knows the built-in sets only, as custom colours exist just as item texts. On false the caller's
// colour is unchanged.
bool SCLWebColorMenu::GetColor(int32_t index, platform::RGBColor& color) const {
  const auto found = ColorOfSet(color_set_, index);
  if (found) color = *found;
  return found.has_value();
}

// Checks the matching items, clears the marks of the others, and answers the number of the last
// match counted from 1, or 0 for none. White in the web set is index 0 and gives 1. Duplicates
// such as Cyan and Aqua are both checked, and the later one is answered.
int32_t SCLWebColorMenu::MarkColor(const platform::RGBColor& color, OSType set) {
  int32_t last = 0;
  for (int32_t index = 0; index < CountColors(set); ++index) {
    // GetColor looks in color_set_, while the parameter only sets how many items are visited, so
    // callers should pass the set the menu was filled with, as PopUpColorMenu does.
    platform::RGBColor item_color;
    const bool matches = GetColor(index, item_color) && item_color == color;
    SCLMenuItem* item = GetItem(index);
    if (!item) continue;
    item->SetMark(matches ? platform::kCheckMark : platform::kNoMark);
    if (matches) last = index + 1;
  }
  return last;
}

// ---- Commands ----

bool SCLWebColorMenu::IsEnabledNow() {
  if (!auto_enable_) return enabled_default_;
  // The same command as for a choice, but with the flag set, so the target can tell the question
  // from the order.
  SCLControlMsg query(SCLSender::Data(&current_color_), command_, /*flag=*/true);
  return query.Send(target_.get());
}

void SCLWebColorMenu::UpdateItemStates() {
  // Asked once for the whole menu, as the items share one answer; the target gets one question,
  // not 216.
  const bool enabled = IsEnabledNow();
  for (SCLMenuItem* item : GetItems()) item->SetEnabled(enabled);
}

bool SCLWebColorMenu::HandleMessage(SCLMessage& message) {
  auto* command = SCLCast<SCLControlMsg>(&message);
  return command && HandleItemCommand(*command);
}

bool SCLWebColorMenu::HandleItemCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandColorItem) return false;
  // An item asks whether it is enabled, also while the menu is only being shown.
  if (message.GetFlag()) return IsEnabledNow();
  // The sender is the chosen item. The answer of ColorChosen is not passed on, so the command
  // counts as handled even if the target declines it.
  ColorChosen(SCLCast<SCLMenuItem>(message.GetSender()));
  return true;
}

bool SCLWebColorMenu::ColorChosen(SCLMenuItem* item) {
  SCLMessageHandler* target = target_.get();
  if (!target || !item) return false;
  // Set before the message is made, since the target reads the colour through the pointer to this
  // field. Taking it from the text works for custom colours as well.
  current_color_ = ParseColorKey(item->GetText().View());
  SCLControlMsg message(SCLSender::Data(&current_color_), command_);
  message.SetID(kColorChosenMessageID);
  return message.Send(target);
}

// The colour passed in is the one to be marked. It is replaced only if an item is chosen, which is
// also when the answer is true.
bool SCLWebColorMenu::PopUpColorMenu(const SCLEventMessage& event, OSType set,
                                     platform::RGBColor& color, bool enabled) {
  const platform::Point where = event.GetEventRecord().where;
  auto menu = SCLNew<SCLWebColorMenu>(SCLWString(u"?"));
  menu->SetColorSet(set);
  const bool is_marked = menu->MarkColor(color, set) > 0;
  // The toolbox tracks a pop-up menu only while it is in its menu list, hence this call and the
  // DeleteMenu after the choice.
  platform::InsertMenu(menu->GetMenuRef(), platform::kInsertHierarchicalMenu);
  if (!enabled) {
    for (SCLMenuItem* item : menu->GetItems()) item->SetEnabled(false);
  }

  // The standard grid comes back however the pop-up ends.
  struct CompactGrid {
    CompactGrid() { SetColorGridMetrics(kCompactColorGrid); }
    ~CompactGrid() { SetColorGridMetrics(kStandardColorGrid); }
    CompactGrid(const CompactGrid&) = delete;
    CompactGrid& operator=(const CompactGrid&) = delete;
  };
  platform::MenuChoice choice;
  {
    // The block ends right after tracking, so the compact metrics, which are shared by all colour
    // grids, apply no longer than needed.
    const CompactGrid compact;
    // Moves the menu's corner up and left if a colour is marked, else down and right: for a click
    // at 100, 50 it goes to 98, 48 or 102, 52.
    const int offset = is_marked ? -kPopUpOffset : kPopUpOffset;
    choice = platform::PopUpMenuSelect(menu->GetMenuRef(), where.v + offset, where.h + offset, 0);
  }
  // A choice that does not name this menu, as when the pop-up is dismissed, counts as none.
  const SCLMenuItem* item =
      choice.menu == menu->GetMenuRef() ? menu->GetItem(choice.item - 1) : nullptr;
  if (item) color = ParseColorKey(item->GetText().View());
  // Takes the menu out of the toolbox's list; the menu object itself goes with its unique_ptr.
  platform::DeleteMenu(menu->GetMenuRef());
  return item != nullptr;
}

// ---- The stored form ----

void SCLWebColorMenu::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  // The cast keeps the bits: 0xFFFF is written as -1, and the cast back in Read makes it 0xFFFF
  // again.
  stream.WriteShort(static_cast<int16_t>(current_color_.red));
  stream.WriteShort(static_cast<int16_t>(current_color_.green));
  stream.WriteShort(static_cast<int16_t>(current_color_.blue));
  stream.WriteULong(color_set_);
  stream.WriteBool(enabled_default_);
  stream.WriteBool(auto_enable_);
  stream.WriteObject(target_.get());
  stream.WriteULong(command_);
}

void SCLWebColorMenu::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  // The fields come in the order in which Write puts them; a change to one has to be made in both.
  current_color_.red = static_cast<uint16_t>(stream.ReadShort());
  current_color_.green = static_cast<uint16_t>(stream.ReadShort());
  current_color_.blue = static_cast<uint16_t>(stream.ReadShort());
  color_set_ = stream.ReadULong();
  enabled_default_ = stream.ReadBool();
  auto_enable_ = stream.ReadBool();
  target_ = stream.ReadObject<SCLMessageHandler>();
  command_ = stream.ReadULong();
  // A menu from a stream takes the shared place of its kind if that is still free.
  BecomeSharedMenu();
}

void SCLWebColorMenu::AfterRead() {
  Inherited::AfterRead();
  // The definition is not part of the stored form, so it has to be installed again on the menu
  // that was read.
  InstallMenuDefinition();
}
