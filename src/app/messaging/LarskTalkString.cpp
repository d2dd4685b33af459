/*
 * Lowercases the ASCII letters and leaves every other byte as it is.
 */
#include "app/messaging/LarskTalkString.h"

LarskTalkString LowercaseCopy(std::string_view text) {
  LarskTalkString copy(text);
  for (char& c : copy) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return copy;
}
