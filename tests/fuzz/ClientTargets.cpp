// The framework's locale files, and metadata packets.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "client/binding/Binder.h"
#include "client/core/QLib.h"
#include "client/strings/UIStrings.h"
#include "client/xmp/TXMPMeta.h"
#include "fuzz/FuzzTargets.h"
#include "platform/system/Unicode.h"
#include "support/client/XMPPacket.h"
#include "tessaryui/standins.h"

namespace fuzz {

// The static runs its initialiser on the first call, and later calls only look at the result. The
// && keeps the order: ConstructQLib runs only after RegisterWithBinder has succeeded. A failure
// ends the process.
void BindStandInCore() {
  static const bool bound = RegisterWithBinder(StandInLookUp) && ostrel::q::ConstructQLib();
  if (!bound) std::abort();
}

namespace {

namespace fs = std::filesystem;
using namespace ostrel::q;

// The session of the stand-in core, which names the folder of translations and the locale. It
// lives as long as the process.
const fs::path& DictionaryFolder() {
  // HOME must be set, as a path cannot be made from a null pointer. The session gets its folder
  // and locale before GlobalSession takes it, so the first lookup already has both.
  static const fs::path folder = [] {
    const fs::path made = fs::path(getenv("HOME")) / "dictionaries";
    fs::create_directories(made);
    auto* session = static_cast<QCSession*>(StandInNewSession("Fuzz Host"));
    KeepForLifeOfProcess(session);
    StandInSetDictionaryFolder(session, made.c_str());
    StandInSetLocale(session, "de-DE");
    BindStandInCore();
    GlobalSession() = QSession(session);
    return made;
  }();
  return folder;
}

void ReadLocaleFile(std::span<const uint8_t> input) {
  {
    // The inner block closes the file, and so flushes it, before a string is looked up. Opening it
    // truncates, so a short input leaves no tail of a longer one before it.
    std::ofstream file(DictionaryFolder() / "tessaryui_de_de.zstrings", std::ios::binary);
    file.write(reinterpret_cast<const char*>(input.data()),
               static_cast<std::streamsize>(input.size()));
  }
  ReleaseStringDictionary();
// Entries of both kinds expand to a GetText call whose result is dropped; the literal goes unused.
#define UI_STRING(name, literal) ui_strings::name.GetText();
#define UI_PLAIN_STRING UI_STRING
#include "client/strings/UIStrings.def"
#undef UI_PLAIN_STRING
#undef UI_STRING
  GetSystemButtonWidth();
  FormatFileSizeNumber(12, 5);
}

std::vector<Bytes> LocaleSeeds() {
  std::ifstream demo(fs::path(TESSARY_FUZZ_SOURCES) / "examples/demo/de_de.txt");
  const std::string german{std::istreambuf_iterator<char>(demo), std::istreambuf_iterator<char>()};
  // The last entry has no quotes and runs over a line break, while the others are quoted and end
  // in \r\n or \n.
  const std::u16string made =
      u"\uFEFF\"$$$/reusable/control/Open=#{Ouml}ffnen\"\r\n"
      u"\"$$$/generalStrings/main/TessarySystemButton_Width_Mac=160\"\n"
      u"\"$$$/generalStrings/Format/FileSizeFormat=%d,%02d\"\n"
      u"$$$/reusable/control/Done=two\nlines^";
  return {UTF16Bytes(u"\uFEFF" + platform::UTF8ToUTF16(german), kBigEndian),
          UTF16Bytes(made, kBigEndian)};
}

using Meta = TXMPMeta<std::string>;

constexpr std::pair<const char*, const char*> kProperties[] = {
    {kXMPSchemaBasic, "Rating"},
    {kXMPSchemaBasic, "Label"},
    {kXMPSchemaDublinCore, "title/*[@xml:lang='x-default']"},
    {kXMPSchemaDublinCore, "title/*[@xml:lang='de']"},
    {kXMPSchemaDublinCore, "creator/*[1]"},
    {kXMPSchemaDublinCore, "subject/*[2]"},
    {kXMPSchemaEXIF, "PixelXDimension"},
};

void ReadMetadata(std::span<const uint8_t> input) {
  static const bool ready = Meta::Initialize();
  if (!ready) std::abort();
  // A packet that is refused with XMP_Error is a normal end, and the remaining properties are
  // skipped. An exception of another type is not caught here.
  try {
    const Meta meta(reinterpret_cast<const char*>(input.data()), input.size());
    for (const auto& [schema, path] : kProperties) {
      std::string value;
      uint32_t options = 0;
      meta.GetProperty(schema, path, &value, &options);
    }
  } catch (const XMP_Error&) {
  }
}

std::vector<Bytes> MetadataSeeds() { return {BytesOf(test::kPacket)}; }

}  // namespace

const Target kLocaleStrings{"locale-strings", ReadLocaleFile, LocaleSeeds};
const Target kMetadata{"xmp", ReadMetadata, MetadataSeeds};

}  // namespace fuzz
