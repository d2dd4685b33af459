#include "foundation/system/SCLSystem.h"

#include <array>

#include "foundation/object/SCLAppServices.h"
#include "platform/system/Gestalt.h"
#include "platform/system/Global.h"
#include "platform/system/SystemLog.h"

namespace {

// clang-format off
constexpr char kFeatureSelectors[][5] = {
    "addr", "alis", "atlk", "a/ux", "cfrg", "cmta", "cmtc", "conn", "cpnt", "cpkr", "cput",
    "crm ", "csvr", "ctbv", "dbac", "dict", "ditl", "dply", "dplv", "drag", "easy", "edtn",
    "evnt", "fndr", "fold", "font", "fpu ", "fs  ", "fxfr", "gfxa", "grfx", "hdwr", "help",
    "icmp", "icon", "kbd ", "lmem", "lram", "mach", "micn", "misc", "mixd", "mmu ", "nlup",
    "nmgr", "nreg", "nubs", "opfw", "os  ", "ostt", "pcxg", "pgsz", "pop!", "powr", "ppc ",
    "prty", "qd  ", "qdrw", "qtim", "qtrs", "ram ", "rbv ", "rom ", "romv", "rsrc", "rtmr",
    "sccr", "sccw", "scra", "sdev", "ser ", "sltc", "slot", "slt1", "snd ", "stdf", "sysa",
    "sysv", "tsmv", "tsma", "te  ", "teat", "tele", "term", "tmgr", "ttsc", "tbtt", "thds",
    "tv  ", "vers", "via1", "via2", "vm  ", "xlat", "xttt", "qd3d", "q3vc", "tmTV", "tmTE"};
// clang-format on

// It has a place in the table, but always counts as missing.
constexpr OSType kUnaskedSelector = FourCC("misc");

std::array<platform::KeptGestaltAnswer, std::size(kFeatureSelectors)>& Features() {
  return platform::Global<std::array<platform::KeptGestaltAnswer, std::size(kFeatureSelectors)>,
                          platform::kKeptForEver, struct FeaturesTag>();
}
int32_t& SystemVersion() {
  return platform::Global<int32_t, platform::kKeptForEver, struct SystemVersionTag>();
}
bool& PureTheme() { return platform::Global<bool, platform::kKeptForEver, struct PureThemeTag>(); }
bool& ThemedDrawing() {
  return platform::Global<bool, platform::kKeptForEver, struct ThemedDrawingTag>(
      [] { return bool(true); });
}

}  // namespace

void SCLProbeSystemFeatures() {
  for (size_t i = 0; i < Features().size(); ++i) {
    const OSType selector = FourCC(kFeatureSelectors[i]);
    Features()[i] = selector == kUnaskedSelector ? platform::KeptGestaltAnswer()
                                                 : platform::KeepGestaltAnswer(selector);
  }
}

std::optional<int32_t> SCLGetSystemFeature(OSType selector) {
  for (size_t i = 0; i < Features().size(); ++i) {
    if (FourCC(kFeatureSelectors[i]) == selector) return Features()[i].Get();
  }
  return std::nullopt;
}

int32_t SCLGetSystemVersion() {
  if (SystemVersion() == 0) {
    SystemVersion() = platform::Gestalt(platform::kGestaltSystemVersion).value_or(0);
  }
  return SystemVersion();
}

SCLWString SCLGetSystemBuildVersion() {
  return SCLWString::FromUTF8(platform::GetSystemBuildVersion());
}

void SCLSetPureTheme(bool pure) {
  PureTheme() = pure;
  SCLAppServices::Get().RedrawAllWindows();
}

bool SCLIsPureTheme() { return PureTheme(); }

void SCLSetThemedDrawing(bool enabled) { ThemedDrawing() = enabled; }

int32_t SCLGetAppearanceLevel() {
  if (!ThemedDrawing()) return 0;
  const int32_t attributes = platform::Gestalt(platform::kGestaltAppearanceAttributes).value_or(0);
  if (!(attributes & platform::kGestaltAppearanceExists)) return 0;
  if (attributes & platform::kGestaltAppearanceCompatibilityMode) return 0;
  return platform::Gestalt(platform::kGestaltAppearanceVersion) ? 2 : 1;
}

SCLString SCLOSTypeToString(OSType code) {
  const auto characters = FourCCChars(code);
  return SCLString(std::string_view(characters.data(), characters.size()));
}

bool SCLSysLogString(std::string_view text) {
  const std::string name = SCLAppServices::Get().GetApplicationName();
  platform::WriteSystemLog(name.empty() ? "SCL" : name, text);
  return true;
}

bool SCLSysLogWString(const SCLWString& text) { return SCLSysLogString(text.ToUTF8()); }
