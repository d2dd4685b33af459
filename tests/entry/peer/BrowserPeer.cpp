// Listens as the file browser "larsk-1.0-en_us", and writes the first script that it receives to
// "browsed" in its home folder. It ends then, or after half a minute.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/messaging/LarskTalk.h"

using namespace std::chrono_literals;
using Vexobjects::LarskTalk;

int main() {
  static bool is_done = false;
  const LarskTalkCallback note = [](LarskTalkKind kind, const LarskTalkMessage& message,
                                    LarskTalkString*, intptr_t) {
    if (kind != LarskTalkKind::kRequest || message.body.empty()) return 0;
    const std::string home = std::getenv("HOME");
    std::ofstream(home + "/browsed.part", std::ios::binary) << message.body;
    std::rename((home + "/browsed.part").c_str(), (home + "/browsed").c_str());
    is_done = true;
    return 0;
  };
  const LarskTalk endpoint("larsk-1.0-en_us", note, 0, true);

  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!is_done && std::chrono::steady_clock::now() < deadline) {
    if (!LarskTalk::ProcessMessages(LarskTalk::kReceive)) std::this_thread::sleep_for(2ms);
  }
}
