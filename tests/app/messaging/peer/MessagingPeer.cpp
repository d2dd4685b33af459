// Listens as "peer-2.0-en_us" and answers each script with its length. The script "quit" ends it,
// and so does half a minute.
#include <chrono>
#include <thread>

#include "app/messaging/LarskTalk.h"

using namespace std::chrono_literals;
using Vexobjects::LarskTalk;

int main() {
  static bool is_done = false;
  const LarskTalkCallback answer = [](LarskTalkKind kind, const LarskTalkMessage& message,
                                      LarskTalkString* text, intptr_t) {
    if (kind != LarskTalkKind::kRequest) return 0;
    if (message.body == "quit") is_done = true;
    *text = std::to_string(message.body.size()) + " bytes";
    return 0;
  };
  const LarskTalk endpoint("peer-2.0-en_us", answer, 0, true);

  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!is_done && std::chrono::steady_clock::now() < deadline) {
    if (!LarskTalk::ProcessMessages(LarskTalk::kReceive)) std::this_thread::sleep_for(2ms);
  }
}
