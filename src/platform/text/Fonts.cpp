/*
 * Maps family numbers to names and back, and answers theme fonts, metrics and the sizes a family
 * really has. Lookups try a small fixed table first and turn to the installed families only when
 * that fails, because listing them is costly. The list is made once and kept, with each number
 * derived from the family's name. PangoFamilyName joins this to the Font class, which passes its
 * answer to Pango. Bitmap sizes are likewise listed once for each family asked about.
 */
#include "platform/text/Fonts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/Global.h"
#include "platform/system/Unicode.h"
#include "platform/text/Font.h"

namespace platform {
namespace {

constexpr int16_t kSmallFontSize = 11;
constexpr int16_t kMiniFontSize = 9;
constexpr int16_t kViewsFontSize = 12;

constexpr char kInterfaceFamilies[] = "Inter,sans-serif";

// Callers see `name`, while Pango gets `pango_name`, which may be a list of families separated by
// commas, tried in order.
struct BuiltInFamily {
  int16_t number;
  const char* name;
  const char* pango_name;
};

// Knowing these by number spares the usual dialog a listing of the installed fonts.
constexpr BuiltInFamily kBuiltInFamilies[] = {
    {kInterfaceFont, "Inter", kInterfaceFamilies},   {kSystemFont, "Inter", kInterfaceFamilies},
    {kApplicationFont, "Inter", kInterfaceFamilies}, {kSansFont, "Sans", kInterfaceFamilies},
    {kMonospaceFont, "Monospace", "monospace"},      {kSerifFont, "Serif", "serif"},
};

const BuiltInFamily* FindBuiltIn(int16_t number) {
  for (const BuiltInFamily& family : kBuiltInFamilies) {
    if (family.number == number) return &family;
  }
  return nullptr;
}

const BuiltInFamily* FindBuiltIn(const std::string& name) {
  for (const BuiltInFamily& family : kBuiltInFamilies) {
    // The first match wins, so the order of the table matters: "Inter" gives 1024, not 0 or 1. The
    // comparison ignores case for ASCII letters only.
    if (g_ascii_strcasecmp(family.name, name.c_str()) == 0) return &family;
  }
  return nullptr;
}

bool NameComesBefore(const std::string& a, const std::string& b) {
  return g_ascii_strcasecmp(a.c_str(), b.c_str()) < 0;
}

using FamilyTable = std::map<int16_t, std::string>;

// A family's number comes from its name, so it seldom changes when other fonts are installed.
int16_t FreeNumberFor(const std::string& name, const FamilyTable& taken) {
  constexpr unsigned kFirst = kInterfaceFont + 1;
  // Numbers run from 1025 to 32766, above every built-in one and within int16_t.
  constexpr unsigned kCount = INT16_MAX - kFirst;
  // A taken number leads to the next one, going back to 1025 after 32766. The loop needs at least
  // one free number to end.
  for (unsigned hash = g_str_hash(name.c_str());; ++hash) {
    const auto number = static_cast<int16_t>(kFirst + hash % kCount);
    if (!taken.contains(number)) return number;
  }
}

FamilyTable ListOtherFamilies() {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(internal::FontMap(), &families, &count);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.emplace_back(pango_font_family_get_name(families[i]));
  // Only the array is ours to free; the families in it belong to the font map.
  g_free(families);

  // When two names hash to the same number, the earlier one gets it. Sorting makes that
  // independent of the order in which Pango lists them.
  std::sort(names.begin(), names.end());
  FamilyTable table;
  for (const std::string& name : names) {
    if (!FindBuiltIn(name)) table.emplace(FreeNumberFor(name, table), name);
  }
  return table;
}

// The installed families that are not built in.
const FamilyTable& OtherFamilies() {
  return Global<FamilyTable, kKeptForEver, struct OtherFamiliesTag>(ListOtherFamilies);
}

const std::string* FindOther(int16_t number) {
  // The table holds nothing up to 1024, so a small unknown number is refused without listing the
  // installed families.
  if (number <= kInterfaceFont) return nullptr;
  const auto found = OtherFamilies().find(number);
  return found == OtherFamilies().end() ? nullptr : &found->second;
}

// The pixel sizes of a bitmap family; none for an outline family. A generic name such as
// "monospace" stands for whatever fontconfig chooses, which is an outline family.
using BitmapSizes = std::optional<std::vector<int>>;

BitmapSizes ListBitmapSizes(const std::string& name) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(internal::FontMap(), &families, &count);
  BitmapSizes sizes;
  for (int i = 0; i < count; ++i) {
    if (g_ascii_strcasecmp(pango_font_family_get_name(families[i]), name.c_str()) != 0) continue;
    PangoFontFace** faces = nullptr;
    int face_count = 0;
    pango_font_family_list_faces(families[i], &faces, &face_count);
    for (int face = 0; face < face_count; ++face) {
      int* face_sizes = nullptr;
      int size_count = 0;
      pango_font_face_list_sizes(faces[face], &face_sizes, &size_count);
      // Pango answers no sizes for a scalable face. One such face makes the whole family an
      // outline family, so sizes gathered from earlier faces are dropped.
      if (!face_sizes) {
        sizes.reset();
        break;
      }
      // Later faces add to the same list. A size may appear twice, which does not matter to a
      // search.
      if (!sizes) sizes.emplace();
      for (int size = 0; size < size_count; ++size) {
        sizes->push_back(PANGO_PIXELS(face_sizes[size]));
      }
      g_free(face_sizes);
    }
    g_free(faces);
    break;
  }
  g_free(families);
  // A name that matches no listed family also ends here with no sizes, and so counts as an outline
  // family.
  return sizes;
}

const BitmapSizes& BitmapSizesOf(int16_t family) {
  auto& known = Global<std::map<int16_t, BitmapSizes>, kKeptForEver, struct BitmapSizesTag>();
  if (const auto found = known.find(family); found != known.end()) return found->second;
  std::string name = internal::PangoFamilyName(family);
  // Only the first name of a list is looked up: "Inter,sans-serif" becomes "Inter". Without a
  // comma, find gives npos and the name keeps its length.
  name.resize(std::min(name.find(','), name.size()));
  // References into a std::map survive later insertions, so the answer stays good while other
  // families are added.
  return known.emplace(family, ListBitmapSizes(name)).first->second;
}

}  // namespace

std::string internal::PangoFamilyName(int16_t family) {
  if (const BuiltInFamily* built_in = FindBuiltIn(family)) return built_in->pango_name;
  const std::string* name = FindOther(family);
  // An unknown number still gets a usable name, so text in a font that is not installed can be
  // drawn. RealFont and GetFontName report such a number instead.
  return name ? *name : kInterfaceFamilies;
}

FontSpec GetThemeFont(ThemeFont font) {
  switch (font) {
    case ThemeFont::kCurrentPort:
      return internal::CurrentPortFont();
    case ThemeFont::kSmallSystem:
      return {kInterfaceFont, kSmallFontSize, kFacePlain};
    case ThemeFont::kSmallEmphasizedSystem:
      return {kInterfaceFont, kSmallFontSize, kFaceBold};
    case ThemeFont::kViews:
      return {kInterfaceFont, kViewsFontSize, kFacePlain};
    case ThemeFont::kEmphasizedSystem:
      return {kInterfaceFont, kSystemFontSize, kFaceBold};
    case ThemeFont::kMiniSystem:
      return {kInterfaceFont, kMiniFontSize, kFacePlain};
    // The system font and both menu fonts come here, as does any value outside the enumeration.
    default:
      return {kInterfaceFont, kSystemFontSize, kFacePlain};
  }
}

int16_t GetFNum(std::u16string_view name) {
  const std::string wanted = internal::ToLayoutText(name);
  // A built-in name is answered without listing the installed families. It never gives 0, because
  // "Inter" stops at the row for 1024, so 0 is left to mean that nothing was found.
  if (const BuiltInFamily* built_in = FindBuiltIn(wanted)) return built_in->number;
  for (const auto& [number, other] : OtherFamilies()) {
    if (g_ascii_strcasecmp(other.c_str(), wanted.c_str()) == 0) return number;
  }
  return 0;
}

std::u16string GetFontName(int16_t family) {
  if (const BuiltInFamily* built_in = FindBuiltIn(family)) return UTF8ToUTF16(built_in->name);
  const std::string* name = FindOther(family);
  return name ? UTF8ToUTF16(*name) : std::u16string();
}

std::vector<std::u16string> GetFontFamilyNames() {
  std::vector<std::string> names;
  for (const BuiltInFamily& family : kBuiltInFamilies) names.emplace_back(family.name);
  for (const auto& [number, name] : OtherFamilies()) names.push_back(name);
  std::sort(names.begin(), names.end(), NameComesBefore);
  // The built-in table has three rows named "Inter". Sorting has put them side by side, as unique
  // requires, and one is left.
  names.erase(std::unique(names.begin(), names.end()), names.end());

  std::vector<std::u16string> result;
  result.reserve(names.size());
  for (const std::string& name : names) result.push_back(UTF8ToUTF16(name));
  return result;
}

bool RealFont(int16_t family, int16_t size) {
  // This test must come first: PangoFamilyName would give an unknown number the interface family,
  // and the answer would then be about that family.
  if (!FindBuiltIn(family) && !FindOther(family)) return false;
  const BitmapSizes& sizes = BitmapSizesOf(family);
  return !sizes || std::ranges::find(*sizes, size) != sizes->end();
}

FontInfo GetFontInfo(const FontSpec& font) { return internal::Font::Get(font).info(); }

FontInfo GetFontInfo() { return GetFontInfo(internal::CurrentPortFont()); }

void PrepareFonts() { internal::FontMap(); }

}  // namespace platform
