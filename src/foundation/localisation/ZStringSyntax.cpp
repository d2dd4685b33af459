#include "foundation/localisation/ZStringSyntax.h"

#include <string>

#include "foundation/localisation/NamedCharacters.h"
#include "foundation/localisation/SCLZStringDict.h"

namespace {

constexpr char16_t kEllipsis = u'…';
// An unknown pair, which decodes to nothing and so can keep two characters apart.
constexpr std::u16string_view kSeparator = u"^z";

// Appends what the start of `text` stands for, and answers how many units that took.
size_t DecodeNext(std::u16string_view text, std::u16string& decoded) {
  if (const size_t end = text.starts_with(u"#{") ? text.find(u'}') : text.npos; end != text.npos) {
    if (const auto character = FindNamedCharacter(text.substr(1, end))) decoded += *character;
    return end + 1;
  }
  if (text.size() > 1 && text[0] == u'\\') {
    const auto character = FindBackslashCharacter(text[1]);
    decoded += character ? std::u16string_view(&*character, 1) : text.substr(0, 2);
    return 2;
  }
  if (text.size() > 1 && text[0] == u'^') {
    const auto character = text[1] == u'^' ? u'^' : FindCaretCharacter(text[1]);
    if (character) decoded += *character;
    return 2;
  }
  decoded += text[0];
  return 1;
}

// Keys are never decoded, and existing translations are filed under this form of them.
SCLWString EncodeKey(std::u16string_view text) {
  SCLWString encoded;
  for (const char16_t unit : text) {
    if (const std::u16string_view name = FindCharacterName(unit); !name.empty()) {
      (encoded += u'#') += name;
    } else if (unit == kEllipsis) {
      encoded += u"...";
    } else {
      if (unit == u'^' || unit == u'=') encoded += u'^';
      encoded += unit;
    }
  }
  return encoded;
}

}  // namespace

std::optional<std::u16string_view> ParseZStringKey(std::u16string_view literal) {
  if (literal.starts_with(u'"')) literal.remove_prefix(1);
  if (!literal.starts_with(kZStringPrefix)) return std::nullopt;
  literal.remove_prefix(kZStringPrefix.size());
  size_t length = 0;
  while (length < literal.size() && literal[length] != u'=') {
    length += literal[length] == u'^' ? 2 : 1;
  }
  return literal.substr(0, length);
}

std::u16string_view ParseZStringValue(std::u16string_view text) {
  if (text.starts_with(u'=')) text.remove_prefix(1);
  size_t quote = text.find(u'"');
  while (quote != text.npos && quote > 0 && text[quote - 1] == u'\\') {
    quote = text.find(u'"', quote + 1);
  }
  return text.substr(0, quote);
}

void UnescapeZStringValue(SCLWString& value) {
  std::u16string decoded;
  std::u16string_view rest = value.GetCString();
  while (!rest.empty()) rest.remove_prefix(DecodeNext(rest, decoded));
  value = decoded;
}

void EncodeZStringValue(SCLWString& text) {
  SCLWString encoded;
  for (int32_t i = 0; i < text.GetLength(); ++i) {
    const std::u16string_view rest = text.View().substr(i);
    encoded += rest.front() == u'\\' ? u"\\\\" : EncodeKey(rest.substr(0, 1));
    // Or else the closing quote would count as escaped, or the brace as the start of a name.
    if (rest == u"\\" || rest.starts_with(u"#{")) encoded += kSeparator;
  }
  text = encoded;
}

SCLWString MakeZString(const SCLWString& key_part, const SCLWString& text) {
  const SCLWString& name_space = SCLZStringDict::GetNamespace();
  if (name_space.IsEmpty() || text.IsEmpty()) return text;
  if (text[0] == u'"' && ParseZStringKey(text)) return text;

  SCLWString value = text;
  EncodeZStringValue(value);
  const SCLWString key = EncodeKey(name_space + u'/' + key_part + u'/' + text);
  return SCLFormat(u"\"%s%s=%s\"", kZStringPrefix, key, value);
}

SCLString MakeZString(const SCLString& key_part, const SCLString& text) {
  return SCLString(MakeZString(SCLWString(key_part), SCLWString(text)));
}
