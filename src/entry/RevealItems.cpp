#include "entry/RevealItems.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "entry/CatchAll.h"
#include "platform/system/AEDescriptors.h"
#include "platform/system/Aliases.h"
#include "platform/system/AppleEvents.h"
#include "platform/system/Files.h"
#include "platform/system/Processes.h"
#include "platform/windows/Events.h"
#include "platform/windows/FrontProcess.h"

namespace {

using platform::OSErr;
using Vexobjects::LarskTalk;

constexpr int32_t kRevealFailed = 5;
constexpr std::string_view kFileBrowser = "larsk";
constexpr int kLaunchWaits = 9;
constexpr platform::EventTime kLaunchWait = 0.25;

OSErr FindFinder(platform::ProcessSerialNumber& finder) {
  platform::ProcessSerialNumber process = platform::kNoProcess;
  while (platform::GetNextProcess(process) == platform::kNoErr) {
    platform::ProcessInfo info;
    if (platform::GetProcessInformation(process, info) != platform::kNoErr) break;
    if (info.type == platform::kFinderType && info.signature == platform::kFinderSignature) {
      finder = process;
      return platform::kNoErr;
    }
  }
  return platform::kProcessNotFoundErr;
}

// "C:\a\b" becomes "/C/a/b", and every other backslash a slash as well.
std::string ConvertDrivePath(std::string_view path) {
  std::string converted;
  if (path.size() > 2 && path[1] == ':' && path[2] == '\\') {
    converted = {'/', path[0], '/'};
    path.remove_prefix(3);
  }
  for (const char character : path) converted += character == '\\' ? '/' : character;
  return converted;
}

// The text as the inside of a quoted script literal: no character of it can end the literal or
// the line, so a name cannot add code of its own.
std::string QuoteForScript(std::string_view text) {
  constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
  constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";
  std::string quoted;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::string_view rest = text.substr(i);
    if (rest.starts_with(kLineSeparator) || rest.starts_with(kParagraphSeparator)) {
      quoted += rest.starts_with(kLineSeparator) ? "\\u2028" : "\\u2029";
      i += kLineSeparator.size() - 1;
    } else if (byte == '\'' || byte == '"' || byte == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      quoted += escape;
    } else {
      quoted += static_cast<char>(byte);
    }
  }
  return quoted;
}

}  // namespace

OSErr SendFinderEvent(std::span<const uint8_t> alias_record, bool open) {
  platform::ProcessSerialNumber finder;
  if (const OSErr error = FindFinder(finder)) return error;

  const platform::AEDesc address =
      platform::AECreateValueDesc(platform::kTypeProcessSerialNumber, finder);
  platform::AEDesc event =
      open ? platform::AECreateAppleEvent(platform::kCoreEventClass, platform::kAEOpenDocuments,
                                          address)
           : platform::AECreateAppleEvent(platform::kAEMiscStandards,
                                          platform::kAEMakeObjectsVisible, address);
  const auto* bytes = reinterpret_cast<const std::byte*>(alias_record.data());
  OSErr error = platform::AEPutParamDesc(
      event, platform::kKeyDirectObject,
      platform::AECreateDesc(platform::kTypeAlias, {bytes, alias_record.size()}));
  if (!error) error = platform::AESend(event, platform::kAENoReply, nullptr, platform::kNoTimeOut);
  if (error) return error;
  platform::SetFrontProcess(finder);
  return platform::kNoErr;
}

int32_t RevealInFinder(const ostrel::ktl::gen::FileSpecPlus<char16_t>& spec, bool open) {
  return CatchAll(kRevealFailed, [&] {
    // A path that ends in "/" names a folder, and leads through an alias to one.
    const std::string path = spec.GetFullName().ConvertToUTF8();
    platform::FSRef ref;
    std::vector<uint8_t> alias;
    if (path.empty() || platform::FSPathMakeRef(path, ref) != platform::kNoErr ||
        platform::FSNewAlias(ref, alias) != platform::kNoErr ||
        SendFinderEvent(alias, open) != platform::kNoErr) {
      return kRevealFailed;
    }
    return 0;
  });
}

int32_t IgnoreReply(LarskTalkKind, const LarskTalkMessage&, LarskTalkString*, intptr_t) {
  return 0;
}

int32_t ShowInLarsk(const ostrel::ktl::gen::String<char>& path) {
  LarskTalkMessage message;
  message.target = kFileBrowser;
  message.body = "app.browseTo('" + QuoteForScript(ConvertDrivePath(path.View())) + "');";

  // Named like its target, so that its own ping does not count as the browser's answer.
  LarskTalk endpoint(kFileBrowser, IgnoreReply, 0, /*make_default=*/true);
  // A browser that runs comes to the front; one that does not is started, and given time to open
  // its endpoint, so that the script does not wait in this endpoint's queue, which ends with it.
  bool is_answering = LarskTalk::PingTarget(kFileBrowser);
  const bool is_launched = LarskTalk::LaunchTarget(kFileBrowser, {}, /*stay_behind=*/false);
  for (int wait = 0; !is_answering && is_launched && wait < kLaunchWaits; ++wait) {
    platform::RunCurrentEventLoop(kLaunchWait);
    is_answering = LarskTalk::PingTarget(kFileBrowser);
  }
  endpoint.Send(message, /*allow_launch=*/true);
  LarskTalk::ProcessMessages(LarskTalk::kReceive | LarskTalk::kSendQueued);
  return -1;
}
