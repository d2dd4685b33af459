/*
 * Turns sizes, dates, file names and asset states into the texts, MIME types and badges that the
 * core shows. File names are looked up by extension in one table, which gives both kind and MIME
 * type, and states index a second table. Kinds, state texts and the words for bytes then pass
 * through Worded, which looks for the English text in the translations of the latest session's
 * language. The English texts in the tables are therefore also lookup keys: changing one loses its
 * translation until the dictionary has the new key.
 */
#include "standins/core/Wording.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "platform/system/Files.h"
#include "platform/system/Forks.h"
#include "platform/system/TextUtilities.h"
#include "standins/core/Node.h"
#include "standins/core/Session.h"

namespace standins {
namespace {

// The extension is in lower case and without its dot, since KindOfName compares it with a
// lowercased one.
struct FileKind {
  std::string_view extension;
  std::u16string_view kind;
  std::u16string_view mime_type;
};

constexpr FileKind kFileKinds[] = {
    {"jpg", u"JPEG image", u"image/jpeg"},
    {"jpeg", u"JPEG image", u"image/jpeg"},
    {"png", u"PNG image", u"image/png"},
    {"gif", u"GIF image", u"image/gif"},
    {"tif", u"TIFF image", u"image/tiff"},
    {"tiff", u"TIFF image", u"image/tiff"},
    {"psd", u"Photoshop image", u"image/vnd.adobe.photoshop"},
    {"svg", u"SVG drawing", u"image/svg+xml"},
    {"ai", u"Illustrator drawing", u"application/postscript"},
    {"eps", u"EPS drawing", u"application/postscript"},
    {"pdf", u"PDF document", u"application/pdf"},
    {"indd", u"Page layout", u"application/x-indesign"},
    {"txt", u"Plain text", u"text/plain"},
    {"md", u"Plain text", u"text/markdown"},
    {"html", u"Web page", u"text/html"},
    {"xml", u"XML document", u"application/xml"},
    {"zip", u"ZIP archive", u"application/zip"},
};

// Makes each char one UTF-16 unit, which is right only for ASCII.
std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Includes the quotation mark that opens a line, so that one comparison checks both.
constexpr std::u16string_view kWordsKeyPrefix = u"\"$$$/Core/";

// The words of one language, read from the file of texts in the dictionary folder once for each
// folder and locale that the latest session names.
struct Words {
  std::u16string folder;
  std::u16string locale;
  std::map<std::u16string, std::u16string, std::less<>> translations;
};

// Lines such as "$$$/Core/Home=Persönlicher Ordner", in UTF-16 of either byte order.
std::map<std::u16string, std::u16string, std::less<>> ReadWords(const std::u16string& folder,
                                                                std::u16string locale) {
  if (folder.empty()) return {};
  // The file names use lower case and underscores: "de-DE" leads to "tessaryui_de_de.zstrings".
  for (char16_t& unit : locale) {
    if (unit == u'-') unit = u'_';
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit - u'A' + u'a');
  }
  std::u16string path = folder;
  if (!path.ends_with(u'/')) path += u'/';
  path += u"tessaryui_" + locale + u".zstrings";
  std::vector<uint8_t> bytes;
  if (platform::ReadWholeFile(platform::PathFromText(path), bytes) != platform::kNoErr) return {};
  // The division drops an odd last byte.
  std::u16string text(bytes.size() / sizeof(char16_t), 0);
  if (!text.empty()) std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  // A byte order mark that reads as 0xFFFE means that the file has the other byte order, so every
  // unit is swapped. The mark then reads 0xFEFF and is taken off the first line below. A file
  // without a mark is read in the machine's own order.
  if (text.starts_with(char16_t{0xFFFE})) {
    for (char16_t& unit : text) unit = static_cast<char16_t>(unit << 8 | unit >> 8);
  }
  std::map<std::u16string, std::u16string, std::less<>> words;
  for (size_t start = 0; start < text.size();) {
    // Without a further line break, find gives npos and the minimum is the end of the text, so a
    // last line that is not terminated is read too.
    const size_t end = std::min(text.find(u'\n', start), text.size());
    std::u16string_view line = std::u16string_view(text).substr(start, end - start);
    start = end + 1;
    if (line.ends_with(u'\r')) line.remove_suffix(1);
    if (line.starts_with(char16_t{0xFEFF})) line.remove_prefix(1);
    if (!line.starts_with(kWordsKeyPrefix) || !line.ends_with(u'"')) continue;
    // Cannot underflow: the prefix ends in a slash, so the closing quotation mark found above is a
    // character beyond it. What is left looks like "Home=Persönlicher Ordner".
    line = line.substr(kWordsKeyPrefix.size(), line.size() - kWordsKeyPrefix.size() - 1);
    // The first equals sign divides the line, so a translation may contain more of them but an
    // English key may not.
    const size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos) continue;
    // The first of several lines with the same key wins, as emplace does not replace.
    words.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return words;
}

// Only the part after the last dot counts: "a.tar.zip" is a ZIP archive. A name whose only dot
// comes first, such as ".png", has no extension, and one with a character beyond ASCII after the
// dot matches nothing in the table.
const FileKind* KindOfName(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == 0 || dot == std::u16string_view::npos) return nullptr;
  std::string extension;
  for (const char16_t c : name.substr(dot + 1)) {
    if (c > 0x7F) return nullptr;
    extension += platform::LowercaseASCII(static_cast<char>(c));
  }
  for (const FileKind& kind : kFileKinds) {
    if (kind.extension == extension) return &kind;
  }
  return nullptr;
}

}  // namespace

std::u16string Worded(std::u16string_view english) {
  const Session* session = Session::Latest();
  if (!session) return std::u16string(english);
  static Words words;
  // A file that could not be read leaves an empty table, which is kept as well: it is not tried
  // again until the folder or locale changes.
  if (words.folder != session->dictionary_folder || words.locale != session->locale) {
    words = {.folder = session->dictionary_folder,
             .locale = session->locale,
             .translations = ReadWords(session->dictionary_folder, session->locale)};
  }
  const auto found = words.translations.find(english);
  return found == words.translations.end() ? std::u16string(english) : found->second;
}

std::u16string SizeText(uint64_t bytes) {
  constexpr uint64_t kUnit = 1024;
  if (bytes < kUnit) {
    return Widen(std::to_string(bytes)) + Worded(bytes == 1 ? u" byte" : u" bytes");
  }
  constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
  double value = static_cast<double>(bytes) / kUnit;
  size_t unit = 0;
  // For 3565158 bytes, 3481.6 KB becomes 3.4 and the text is "3.4 MB"; 12288 bytes give "12 KB",
  // as decimals are shown only below 10. The largest 64-bit size comes to 16 EB, so the units
  // suffice.
  while (value >= kUnit && unit + 1 < std::size(kUnits)) {
    value /= kUnit;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, value < 10 ? "%.1f %s" : "%.0f %s", value, kUnits[unit]);
  return Widen(text);
}

std::u16string DateText(std::time_t time) {
  std::tm local{};
  char text[32];
  if (!localtime_r(&time, &local)) return {};
  return Widen({text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local)});
}

// A kind from the table comes first. Otherwise the extension itself is used, so "plan.dwg" is a
// "DWG document", and a name without one, such as "notes" or "notes.", is a "Document".
std::u16string KindText(std::u16string_view name, bool is_folder) {
  if (is_folder) return Worded(u"Folder");
  if (const FileKind* kind = KindOfName(name)) return Worded(kind->kind);
  const size_t dot = name.rfind(u'.');
  if (dot == 0 || dot == std::u16string_view::npos || dot + 1 == name.size()) {
    return Worded(u"Document");
  }
  return platform::UppercaseText(name.substr(dot + 1)) + Worded(u" document");
}

std::u16string MimeTypeOf(std::u16string_view name) {
  const FileKind* kind = KindOfName(name);
  return std::u16string(kind ? kind->mime_type : u"application/octet-stream");
}

namespace {

struct StateLook {
  int32_t badge;
  std::u16string_view text;
};

// In the order of AssetState.
constexpr StateLook kStateLooks[] = {
    {kBadgeSynchronized, u"Synchronized"},
    {kBadgeOutdated, u"Outdated Copy"},
    {kBadgeNoWorkingCopy, u"No Working Copy"},
    {kBadgeLocalChanges, u"Local Changes"},
    {kBadgeInUseByMe, u"In Use by Me"},
    // Followed by the owner's name.
    {kBadgeInUseByOther, u"In Use by "},
    {kBadgeConflicting, u"Conflicting Copies"},
    {kBadgeDeleted, u"Deleted"},
    {kBadgeOnlyLocal, u"Only Copy"},
    {kBadgeOfflineCopy, u"Offline Copy"},
    {kBadgeUnavailable, u"Unavailable"},
    {kBadgeNotLoggedIn, u"Not Logged In"},
};
// Checks the number of rows but not their order: a new state needs its row at the same position as
// in the enum.
static_assert(std::size(kStateLooks) == static_cast<size_t>(AssetState::kNotLoggedIn) + 1);

const StateLook& LookOf(AssetState state) { return kStateLooks[static_cast<size_t>(state)]; }

}  // namespace

int32_t BadgeOf(AssetState state) { return LookOf(state).badge; }

// The owner matters only for kInUseByOther. It is added after the translation, so the dictionary's
// key for that state ends in a space, as the English text does.
std::u16string StateText(AssetState state, std::u16string_view owner) {
  std::u16string text = Worded(LookOf(state).text);
  if (state == AssetState::kInUseByOther) text += owner;
  return text;
}

}  // namespace standins
