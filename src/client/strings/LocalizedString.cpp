#include "client/strings/LocalizedString.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "client/strings/LocaleStringsFile.h"
#include "client/strings/StringSyntax.h"
#include "platform/system/Global.h"

// Gives the lazy strings their texts.
class StringDictionary {
 public:
  static StringDictionary& Get() { return platform::Global<StringDictionary>(); }

  void Register(LocalizedString& string) { string.next_ = std::exchange(newest_, &string); }

  // Every text is read anew: one that the next file leaves out is then its default again, not
  // what the last file made it.
  void Release() {
    for (const LocalizedString* string = newest_; string; string = string->next_) {
      string->text_.clear();
    }
    index_.clear();
    is_translated_ = false;
    has_defaults_ = false;
  }

  // Without a session the texts are their defaults, and the file is read once there is one. A
  // default is given when its text is first read.
  void LoadStringDictionary() {
    if (is_translated_) return;
    const bool has_session = HasLocaleSession();
    if (!has_session && has_defaults_) return;
    if (has_session) {
      ApplyTranslations(LoadLocaleStringsFile().buffer);
      is_translated_ = true;
    }
    has_defaults_ = true;
  }

  // A text that no translation gave a value takes its literal's when it is first read, since a
  // window reads only a few of them.
  static void AssignDefaultValue(const LocalizedString& string) {
    if (const auto key = ParseLocalizedKey(string.literal_)) {
      AssignLocalizedValue(string, string.literal_, *key);
    }
  }

  // The index is made when a text is first looked up by its key: a program in the language of the
  // literals has no translations to apply, and its windows read their texts directly.
  const LocalizedString* Find(std::u16string_view key) {
    if (index_.empty()) BuildLocalizedKeyIndex();
    const auto entry = index_.find(key);
    return entry == index_.end() ? nullptr : entry->second;
  }

 private:
  void BuildLocalizedKeyIndex() {
    for (const LocalizedString* string = newest_; string; string = string->next_) {
      if (const auto key = ParseLocalizedKey(string->literal_)) index_.emplace(*key, string);
    }
  }

  void ApplyTranslations(std::u16string_view file) {
    if (file.starts_with(kByteOrderMark)) file.remove_prefix(1);
    while (!file.empty()) {
      // No key of ours spans lines, so the search for one stays in this line.
      const std::u16string_view line = file.substr(0, file.find_first_of(u"\r\n"));
      const std::optional<std::u16string_view> key = ParseLocalizedKey(line);
      const LocalizedString* string = key ? Find(*key) : nullptr;
      const size_t used = string ? AssignLocalizedValue(*string, file, *key) : line.size();
      file.remove_prefix(std::min(used + 1, file.size()));
    }
  }

  // `key` is a part of `source`. Answers where the value ends.
  static size_t AssignLocalizedValue(const LocalizedString& string, std::u16string_view source,
                                     std::u16string_view key) {
    const size_t start = key.data() - source.data() + key.size() + 1;
    const std::u16string_view value = FindLocalizedValue(source.substr(start));
    string.text_ = ExpandStringEscapes(value);
    return start + value.size();
  }

  const LocalizedString* newest_ = nullptr;
  std::unordered_map<std::u16string_view, const LocalizedString*> index_;
  bool is_translated_ = false;
  bool has_defaults_ = false;
};

LocalizedString::LocalizedString(const char16_t* literal, bool lazy)
    : literal_(literal), text_(lazy ? u"" : literal), lazy_(lazy) {
  if (lazy) StringDictionary::Get().Register(*this);
}

const std::u16string& LocalizedString::GetText() const {
  if (lazy_) {
    StringDictionary::Get().LoadStringDictionary();
    if (text_.empty()) StringDictionary::AssignDefaultValue(*this);
  }
  return text_;
}

const std::u16string& LookupLocalizedString(std::u16string_view key) {
  StringDictionary::Get().LoadStringDictionary();
  const LocalizedString* string = StringDictionary::Get().Find(key);
  return string
             ? string->GetText()
             : platform::Global<const std::u16string, platform::kKeptWhileLoaded, struct NoText>();
}

void ReleaseStringDictionary() { StringDictionary::Get().Release(); }

namespace {

std::u16string ReplaceFirst(std::u16string text, std::u16string_view placeholder,
                            std::u16string_view value) {
  const size_t index = text.find(placeholder);
  if (index != text.npos) text.replace(index, placeholder.size(), value);
  return text;
}

}  // namespace

std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1) {
  return ReplaceFirst(std::u16string(text), u"${1}", p1);
}

std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1,
                                   std::u16string_view p2) {
  return ReplaceFirst(ReplacePlaceholders(text, p1), u"${2}", p2);
}

std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view p1,
                                   std::u16string_view p2, std::u16string_view p3) {
  return ReplaceFirst(ReplacePlaceholders(text, p1, p2), u"${3}", p3);
}
