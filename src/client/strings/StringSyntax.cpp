#include "client/strings/StringSyntax.h"

#include "foundation/localisation/NamedCharacters.h"

namespace {

constexpr std::u16string_view kKeyPrefix = u"$$$/";

struct Token {
  size_t length = 1;
  std::optional<char16_t> replacement;
};

Token ReadToken(std::u16string_view text) {
  if (text.size() < 2) return {};
  if (text[0] == u'\\') return {2, FindBackslashCharacter(text[1])};
  if (text[0] == u'^') return {2, FindCaretCharacter(text[1])};
  if (!text.starts_with(u"#{")) return {};
  const size_t end = text.find(u'}');
  if (end == text.npos) return {text.size()};
  return {end + 1, FindNamedCharacter(text.substr(1, end))};
}

}  // namespace

std::optional<std::u16string_view> ParseLocalizedKey(std::u16string_view text) {
  if (text.starts_with(u'"')) text.remove_prefix(1);
  if (!text.starts_with(kKeyPrefix)) return std::nullopt;
  text.remove_prefix(kKeyPrefix.size());
  for (size_t i = 0; i < text.size() && text[i] != 0; i += text[i] == u'^' ? 2 : 1) {
    if (text[i] == u'=') return i > 0 ? std::optional(text.substr(0, i)) : std::nullopt;
  }
  return std::nullopt;
}

std::u16string_view FindLocalizedValue(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const bool is_closing_quote = text[i] == u'"' && (i == 0 || text[i - 1] != u'\\');
    if (text[i] == 0 || is_closing_quote) return text.substr(0, i);
  }
  return text;
}

std::u16string ExpandStringEscapes(std::u16string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const Token token = ReadToken(text);
    if (token.replacement) {
      result += *token.replacement;
    } else {
      result += text.substr(0, token.length);
    }
    text.remove_prefix(token.length);
  }
  return result;
}
