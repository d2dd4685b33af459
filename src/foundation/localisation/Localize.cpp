/*
 * Translates texts by asking the ZString dictionary first and string tables second. The Localize
 * methods change a string in place and ask just the current table, while LocalizeFromTables looks
 * through all the tables. SCLTranslateString stands apart and uses the current SCLStringTable
 * alone.
 */
#include "foundation/localisation/Localize.h"

#include <algorithm>

#include "foundation/localisation/SCLLocStrings.h"
#include "foundation/localisation/SCLStringTable.h"
#include "foundation/localisation/SCLZStringDict.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/text/SCLStringUtilities.h"

namespace {

template <class String>
void LocalizeInPlace(String& text) {
  // The same string is both source and result here.
  if (LookupZString(text, text)) return;
  if (const SCLLocStrings* table = SCLAppServices::Get().GetCurrentLocStrings()) {
    text = table->Translate(text);
  }
}

}  // namespace

void SCLWString::Localize() { LocalizeInPlace(*this); }

void SCLString::Localize() { LocalizeInPlace(*this); }

bool LocalizeFromTables(const SCLWString& text, SCLWString& out) {
  if (LookupZString(text, out)) return true;
  const auto tables = SCLLocStrings::GetAllTables();
  if (tables.empty()) return false;
  const auto has_entry = [&](const SCLLocStrings* table) { return table->HasEntry(text); };
  const auto table = std::find_if(tables.begin(), tables.end(), has_entry);
  // When no table has the text, the oldest one still translates it, which may give the text back
  // unchanged. The answer is true even then.
  out = (table == tables.end() ? tables.front() : *table)->Translate(text);
  return true;
}

bool LocalizeFromTables(const SCLString& text, SCLString& out) {
  SCLWString wide_out;
  // The result goes through a separate wide string, so `out` stays untouched on failure.
  if (!LocalizeFromTables(SCLWString(text), wide_out)) return false;
  out = wide_out.ToSystemText();
  return true;
}

SCLWString LocalizeZString(const SCLWString& text) {
  SCLWString out;
  return LocalizeFromTables(text, out) ? out : text;
}

SCLString LocalizeZString(const SCLString& text) {
  SCLString out;
  return LocalizeFromTables(text, out) ? out : text;
}

SCLString SCLTranslateString(const SCLString& text) {
  const SCLStringTable* table = SCLStringTable::GetCurrent();
  return table ? table->Translate(text) : text;
}

void SCLTranslateString(const char* text, std::span<char> buffer) {
  SCLCopyCString(SCLTranslateString(text), buffer);
}
