/*
 * Keeps a text style and carries it between the draw object, the port, the platform's text calls
 * and object streams. A table shared by the whole process holds the family and size of the
 * standard kinds. LoadStandardFonts fills it, and SetStandardKind copies an entry into the font,
 * so a font that is already set does not follow later changes to the table. Choosing a family or
 * size directly makes the font explicit. Text is measured and shortened as UTF-16 in the style
 * that GetATSUStyle builds.
 */
#include "graphics/draw/SCLFont.h"

#include <array>
#include <optional>
#include <string>

#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/system/Global.h"
#include "platform/system/Memory.h"
#include "platform/system/Resources.h"
#include "platform/text/TextDrawing.h"

SCL_DEFINE_CLASS(SCLFont);

namespace {

constexpr OSType kFontResourceType = FourCC("TEXT");
constexpr int16_t kDefaultSize = 12;
constexpr int16_t kStandardSize = 9;

// Names in the font resources.
constexpr std::string_view kApplicationFontName = "ApplFont";
constexpr std::string_view kRetiredFontName = ".Espiago";
constexpr std::string_view kPreferredFontName = "Lucida Grande";

// Stream versions at which the stored layout grew or changed. Writing and reading test the same
// constants, so both sides must change together.
constexpr uint32_t kFirstVersionWithName = 1;
constexpr uint32_t kFirstVersionWithPlainName = 6;
constexpr uint32_t kFirstVersionWithKind = 17;

struct StandardFont {
  int16_t id = platform::kApplicationFont;
  int16_t size = kStandardSize;
};

using StandardFonts = std::array<StandardFont, SCLFont::kExplicit>;
// Indexed by Kind. kExplicit doubles as the length of the array, so a new standard kind has to
// come before it in the enum.
constexpr StandardFonts kDefaultFonts = {{{}, {}, {platform::kSansFont, kStandardSize}}};
StandardFonts& ChosenFonts() {
  return platform::Global<StandardFonts, platform::kKeptForEver, struct ChosenFontsTag>(
      [] { return StandardFonts(kDefaultFonts); });
}

// Guards the array index: negative numbers, kExplicit and anything above it are refused.
bool IsStandardKind(int16_t kind) { return kind >= 0 && kind < SCLFont::kExplicit; }

// A kind outside the table answers the application font at size 9.
StandardFont GetStandardFont(int16_t kind) {
  return IsStandardKind(kind) ? ChosenFonts()[static_cast<size_t>(kind)] : StandardFont{};
}

int16_t FindFamily(std::string_view name) {
  const int16_t id = platform::GetFNum(SCLWString(SCLString(name)));
  // GetFNum answers 0 for a name it does not know, and the application font then stands in.
  return id == 0 ? platform::kApplicationFont : id;
}

// Nothing when the resource is missing.
std::optional<StandardFont> LoadFontResource(std::string_view resource_name, bool keeps_family) {
  const platform::Handle resource = platform::GetNamedResource(kFontResourceType, resource_name);
  if (!resource) return std::nullopt;
  const std::span<const uint8_t> bytes = platform::GetHandleBytes(resource);
  const std::string text(bytes.begin(), bytes.end());
  const size_t comma = text.find(',');
  // Text without a comma gives the application font at size 9. That is a value, so the caller's
  // own default for a missing resource is not used.
  if (comma == std::string::npos) return StandardFont{};

  const std::string name = text.substr(0, comma);
  // "ApplFont,10" keeps the default family and takes size 10.
  StandardFont font{.size = Truncate<int16_t>(SCLString(text.substr(comma + 1)).ToLong())};
  if (name != kApplicationFontName) {
    // With `keeps_family` false, every name but the application font's leads to the preferred
    // font. With it true, only the retired name does.
    font.id = FindFamily(keeps_family && name != kRetiredFontName ? name : kPreferredFontName);
  }
  return font;
}

// In early versions a name has its length before it, and that has its length before it in turn.
constexpr size_t kEarlyNamePrefixSize = 2;

void WriteFamilyName(SCLObjStream& stream, int16_t family) {
  if (stream.GetVersion() < kFirstVersionWithName) return;
  std::string name(SCLString(SCLWString(platform::GetFontName(family))).View());
  // The second pass counts the byte that the first one added: "Sans" becomes 4 and the name, then
  // 5, 4 and the name. An empty name gets no prefix.
  if (stream.GetVersion() < kFirstVersionWithPlainName && !name.empty()) {
    for (size_t i = 0; i < kEarlyNamePrefixSize; ++i) {
      name.insert(name.begin(), static_cast<char>(name.size()));
    }
  }
  stream.WriteCString(name);
}

std::string ReadFamilyName(SCLObjStream& stream) {
  if (stream.GetVersion() < kFirstVersionWithName) return {};
  std::string name = stream.ReadCString();
  // Takes both length bytes off again. On an empty name erase does nothing.
  if (stream.GetVersion() < kFirstVersionWithPlainName) name.erase(0, kEarlyNamePrefixSize);
  return name;
}

// The kind of a font that was stored before kinds were.
int16_t InferKind(const platform::TextState& state) {
  // Only size 9 can point to a standard kind. The application font at 9 counts as kLocalized, and
  // at 12 as explicit. kApplication is not inferred.
  if (state.size != kStandardSize) return SCLFont::kExplicit;
  if (state.font == platform::kApplicationFont) return SCLFont::kLocalized;
  return state.font == platform::kSansFont ? SCLFont::kRoman : SCLFont::kExplicit;
}

}  // namespace

void SCLFont::LoadStandardFonts() {
  const StandardFont localized =
      LoadFontResource("LocalizerFont", false).value_or(kDefaultFonts[kLocalized]);
  ChosenFonts()[kLocalized] = localized;
  // Takes its size from the localised entry, so that one must be loaded first.
  ChosenFonts()[kApplication] = {platform::kApplicationFont, localized.size};
  ChosenFonts()[kRoman] = LoadFontResource("RomanFont", true).value_or(kDefaultFonts[kRoman]);
}

int16_t SCLFont::GetStandardFontID(int16_t kind) { return GetStandardFont(kind).id; }

int16_t SCLFont::GetStandardFontSize(int16_t kind) { return GetStandardFont(kind).size; }

// The base is initialised as for a new object, and the assignment then brings over the id, style
// and kind.
SCLFont::SCLFont(const SCLFont& other) : SCLObject() {
  SCLObject::Init();
  *this = other;
}

// Copies the id too, unlike CopyTo, and takes family and size as they are without looking at the
// table again.
SCLFont& SCLFont::operator=(const SCLFont& other) {
  SetID(other.GetID());
  state_ = other.state_;
  kind_ = other.kind_;
  return *this;
}

void SCLFont::Init(int16_t font_id, int16_t face, int16_t size, int16_t mode) {
  Inherited::Init();
  state_ = {.font = font_id, .face = face, .size = size == 0 ? kDefaultSize : size, .mode = mode};
  kind_ = kExplicit;
}

void SCLFont::InitFromPort() {
  const platform::TextState port = platform::GetTextState();
  // The cast keeps the low byte of the port's face and drops the rest.
  Init(port.font, static_cast<uint8_t>(port.face), port.size, port.mode);
}

void SCLFont::InitStandard(int16_t kind, int16_t face, int16_t mode) {
  // Sets the values that remain when `kind` is not a standard one: an explicit application font at
  // size 9.
  Init(platform::kApplicationFont, face, kStandardSize, mode);
  SetStandardKind(kind);
}

void SCLFont::SetFontID(int16_t font_id) {
  state_.font = font_id;
  // Without this the font would still count as standard, and CopyTo or a later Read would replace
  // the chosen family with the table's.
  kind_ = kExplicit;
}

void SCLFont::SetSize(int16_t size) {
  state_.size = size;
  kind_ = kExplicit;
}

// A number that is not a standard kind changes no family or size and just marks the font as
// explicit.
void SCLFont::SetStandardKind(int16_t kind) {
  kind_ = kExplicit;
  if (!IsStandardKind(kind)) return;
  kind_ = kind;
  state_.font = GetStandardFontID(kind);
  state_.size = GetStandardFontSize(kind);
}

platform::FontSpec SCLFont::GetATSUStyle() const {
  return {.family = state_.font, .size = state_.size, .face = static_cast<uint8_t>(state_.face)};
}

// Goes through the draw object's setters, whereas ApplyToPort sets the port directly and bypasses
// them.
void SCLFont::ApplyToDraw() const {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetTextMode(state_.mode);
  draw.SetTextFont(state_.font);
  draw.SetTextFace(state_.face);
  draw.SetTextSize(state_.size);
}

void SCLFont::ApplyToPort() const { platform::SetTextState(state_); }

platform::FontInfo SCLFont::GetFontInfo() const { return platform::GetFontInfo(GetATSUStyle()); }

int16_t SCLFont::GetTextWidth(std::string_view text) const {
  return GetThemeTextWidth(SCLWString(SCLString(text)));
}

int16_t SCLFont::GetThemeTextWidth(std::u16string_view text) const {
  return platform::ToCoordinate(platform::TextWidth(text, GetATSUStyle()));
}

// Works in the caller's buffer, which must end in a zero byte. The copy is limited to the old
// length, so nothing is written past the old terminator even if the ellipsis takes more bytes than
// the letters it replaces.
int32_t SCLFont::TruncateText(int width, char* text, bool middle) const {
  const std::string_view whole = text;
  SCLString shortened(whole);
  TruncateText(width, shortened, middle);
  const size_t length = shortened.View().copy(text, whole.size());
  text[length] = '\0';
  return static_cast<int32_t>(length);
}

void SCLFont::TruncateText(int width, SCLString& text, bool middle) const {
  SCLWString wide(text);
  TruncateThemeText(width, wide, middle);
  text = SCLString(wide);
}

void SCLFont::TruncateThemeText(int width, SCLWString& text, bool middle) const {
  std::u16string shortened(text.View());
  const auto where = middle ? platform::Truncation::kMiddle : platform::Truncation::kEnd;
  // When the platform answers false, the text stays untouched.
  if (platform::TruncateThemeText(shortened, GetATSUStyle(), width, where)) text = shortened;
}

void SCLFont::CopyTo(SCLFont& other) const {
  other.state_ = state_;
  // Comes after the state is copied: a standard kind then takes family and size afresh from the
  // table, while an explicit one keeps the copied values.
  other.SetStandardKind(kind_);
}

// The id is left out, but the kind counts, so an explicit font differs from a standard one with
// the same family and size.
bool SCLFont::IsEqual(const SCLFont& other) const {
  return state_.mode == other.state_.mode && state_.font == other.state_.font &&
         state_.face == other.state_.face && state_.size == other.state_.size &&
         kind_ == other.kind_;
}

// Read takes the fields in this same order, and the name and kind depend on the stream's version.
void SCLFont::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteShort(state_.mode);
  stream.WriteShort(state_.font);
  stream.WriteShort(state_.face);
  stream.WriteShort(state_.size);
  WriteFamilyName(stream, state_.font);
  if (stream.GetVersion() >= kFirstVersionWithKind) stream.WriteShort(kind_);
}

void SCLFont::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  state_.mode = stream.ReadShort();
  state_.font = stream.ReadShort();
  state_.face = stream.ReadShort();
  state_.size = stream.ReadShort();
  if (state_.size == 0) state_.size = kDefaultSize;

  const std::string name = ReadFamilyName(stream);
  // The stored name replaces the number only for families numbered above the application font. A
  // name that is unknown here leads to the application font.
  if (!name.empty() && state_.font > platform::kApplicationFont) state_.font = FindFamily(name);
  const bool has_kind = stream.GetVersion() >= kFirstVersionWithKind;
  // Must come last, as it can replace the family and size just read. A font stored as kRoman takes
  // the values that the table has now, whatever numbers were stored with it.
  SetStandardKind(has_kind ? stream.ReadShort() : InferKind(state_));
}
