#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/localisation/ZStringSyntax.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

class SCLFileSpec;

// The translations of ZString literals, by key. The first definition of a key is the one that
// stays, so what is loaded first takes precedence.
class SCLZStringDict {
 public:
  static SCLZStringDict& GetGlobal();
  // What MakeZString starts its keys with. Empty unless a caller sets it.
  static SCLWString& GetNamespace();

  // Takes both as they are written in a literal, and decodes the value.
  void Add(std::u16string_view key, std::u16string_view value);
  // Leaves `value` unchanged when the key is missing.
  bool Find(std::u16string_view key, SCLWString& value) const;

 private:
  std::map<std::u16string, SCLWString, std::less<>> values_;
};

// Sets `text` to the literal's translation, or else to its default, which from then on defines the
// key. False, with `text` unchanged, when there is neither.
bool LookupZString(std::u16string_view literal, SCLWString& text);
bool LookupZString(std::string_view literal, SCLString& text);

bool HasZStringTranslation(std::u16string_view literal);
bool HasZStringTranslation(std::string_view literal);

// Adds the quoted literals of a "zstrings" text to the global dictionary. The text must start with
// a byte-order mark, of either order. Whatever stands between the literals is skipped.
void ParseZStringsBuffer(std::u16string_view buffer);
// A file that cannot be read adds nothing.
void LoadZStringsFile(const SCLFileSpec& file);
