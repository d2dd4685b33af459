/*
 * Turns the names and escape codes of localised texts into characters, and characters back into
 * names. Each lookup walks a constant table from the top and takes the first row that fits, so the
 * order of rows matters where a character has several names. An unknown name or code gives an
 * empty result, and what to do with it is left to the caller. No state is kept between calls.
 */
#include "foundation/localisation/NamedCharacters.h"

#include <span>

namespace {

// One row of the name table. The character is a single UTF-16 unit, so nothing above U+FFFF can
// have a name here.
struct NamedCharacter {
  std::u16string_view name;
  char16_t character;
};

// Three controls, then the Latin-1 and special entities of HTML 4.01. The last three names have
// always meant the euro sign, whatever they look like.
constexpr NamedCharacter kNamedCharacters[] = {
    {u"{tab}", 0x0009},    {u"{cr}", 0x000D},     {u"{lf}", 0x000A},     {u"{nbsp}", 0x00A0},
    {u"{iexcl}", 0x00A1},  {u"{cent}", 0x00A2},   {u"{pound}", 0x00A3},  {u"{curren}", 0x00A4},
    {u"{yen}", 0x00A5},    {u"{brvbar}", 0x00A6}, {u"{sect}", 0x00A7},   {u"{uml}", 0x00A8},
    {u"{copy}", 0x00A9},   {u"{ordf}", 0x00AA},   {u"{laquo}", 0x00AB},  {u"{not}", 0x00AC},
    {u"{shy}", 0x00AD},    {u"{reg}", 0x00AE},    {u"{macr}", 0x00AF},   {u"{deg}", 0x00B0},
    {u"{plusmn}", 0x00B1}, {u"{sup2}", 0x00B2},   {u"{sup3}", 0x00B3},   {u"{acute}", 0x00B4},
    {u"{micro}", 0x00B5},  {u"{para}", 0x00B6},   {u"{middot}", 0x00B7}, {u"{cedil}", 0x00B8},
    {u"{sup1}", 0x00B9},   {u"{ordm}", 0x00BA},   {u"{raquo}", 0x00BB},  {u"{frac14}", 0x00BC},
    {u"{frac12}", 0x00BD}, {u"{frac34}", 0x00BE}, {u"{iquest}", 0x00BF}, {u"{Agrave}", 0x00C0},
    {u"{Aacute}", 0x00C1}, {u"{Acirc}", 0x00C2},  {u"{Atilde}", 0x00C3}, {u"{Auml}", 0x00C4},
    {u"{Aring}", 0x00C5},  {u"{AElig}", 0x00C6},  {u"{Ccedil}", 0x00C7}, {u"{Egrave}", 0x00C8},
    {u"{Eacute}", 0x00C9}, {u"{Ecirc}", 0x00CA},  {u"{Euml}", 0x00CB},   {u"{Igrave}", 0x00CC},
    {u"{Iacute}", 0x00CD}, {u"{Icirc}", 0x00CE},  {u"{Iuml}", 0x00CF},   {u"{ETH}", 0x00D0},
    {u"{Ntilde}", 0x00D1}, {u"{Ograve}", 0x00D2}, {u"{Oacute}", 0x00D3}, {u"{Ocirc}", 0x00D4},
    {u"{Otilde}", 0x00D5}, {u"{Ouml}", 0x00D6},   {u"{times}", 0x00D7},  {u"{Oslash}", 0x00D8},
    {u"{Ugrave}", 0x00D9}, {u"{Uacute}", 0x00DA}, {u"{Ucirc}", 0x00DB},  {u"{Uuml}", 0x00DC},
    {u"{Yacute}", 0x00DD}, {u"{THORN}", 0x00DE},  {u"{szlig}", 0x00DF},  {u"{agrave}", 0x00E0},
    {u"{aacute}", 0x00E1}, {u"{acirc}", 0x00E2},  {u"{atilde}", 0x00E3}, {u"{auml}", 0x00E4},
    {u"{aring}", 0x00E5},  {u"{aelig}", 0x00E6},  {u"{ccedil}", 0x00E7}, {u"{egrave}", 0x00E8},
    {u"{eacute}", 0x00E9}, {u"{ecirc}", 0x00EA},  {u"{euml}", 0x00EB},   {u"{igrave}", 0x00EC},
    {u"{iacute}", 0x00ED}, {u"{icirc}", 0x00EE},  {u"{iuml}", 0x00EF},   {u"{eth}", 0x00F0},
    {u"{ntilde}", 0x00F1}, {u"{ograve}", 0x00F2}, {u"{oacute}", 0x00F3}, {u"{ocirc}", 0x00F4},
    {u"{otilde}", 0x00F5}, {u"{ouml}", 0x00F6},   {u"{divide}", 0x00F7}, {u"{oslash}", 0x00F8},
    {u"{ugrave}", 0x00F9}, {u"{uacute}", 0x00FA}, {u"{ucirc}", 0x00FB},  {u"{uuml}", 0x00FC},
    {u"{yacute}", 0x00FD}, {u"{thorn}", 0x00FE},  {u"{yuml}", 0x00FF},   {u"{quot}", 0x0022},
    {u"{amp}", 0x0026},    {u"{lt}", 0x003C},     {u"{gt}", 0x003E},     {u"{OElig}", 0x0152},
    {u"{oelig}", 0x0153},  {u"{Scaron}", 0x0160}, {u"{scaron}", 0x0161}, {u"{Yuml}", 0x0178},
    {u"{circ}", 0x02C6},   {u"{tilde}", 0x02DC},  {u"{ensp}", 0x2002},   {u"{emsp}", 0x2003},
    {u"{thinsp}", 0x2009}, {u"{zwnj}", 0x200C},   {u"{zwj}", 0x200D},    {u"{lrm}", 0x200E},
    {u"{rlm}", 0x200F},    {u"{ndash}", 0x2013},  {u"{mdash}", 0x2014},  {u"{lsquo}", 0x2018},
    {u"{rsquo}", 0x2019},  {u"{sbquo}", 0x201A},  {u"{ldquo}", 0x201C},  {u"{rdquo}", 0x201D},
    {u"{bdquo}", 0x201E},  {u"{dagger}", 0x2020}, {u"{Dagger}", 0x2021}, {u"{permil}", 0x2030},
    {u"{lsaquo}", 0x2039}, {u"{rsaquo}", 0x203A}, {u"{euro}", 0x20AC},   {u"{{}", 0x20AC},
    {u"{}}", 0x20AC},      {u"{=}", 0x20AC},
};

// One row of an escape table: the unit that follows the caret or backslash, and the character that
// the pair gives.
struct Escape {
  char16_t code;
  char16_t character;
};

// Codes are matched by exact case: "T" gives the trade mark sign, but "t" gives nothing. The
// equals sign stands for itself.
constexpr Escape kCaretEscapes[] = {
    {u'!', u'¬'}, {u'#', u'⌘'}, {u'=', u'='}, {u'B', u'•'}, {u'C', u'©'},
    {u'D', u'°'}, {u'I', u'∆'}, {u'Q', u'"'}, {u'R', u'®'}, {u'S', u'∑'},
    {u'T', u'™'}, {u'[', u'“'}, {u']', u'”'}, {u'{', u'‘'}, {u'}', u'’'},
};

// "\n" and "\r" give the same characters as {lf} and {cr} in the name table.
constexpr Escape kBackslashEscapes[] = {
    {u'n', u'\n'}, {u'r', u'\r'}, {u't', u'\t'}, {u'"', u'"'}, {u'\\', u'\\'},
};

// Serves both escape tables. An empty optional, rather than a zero character, means that the code
// is unknown.
std::optional<char16_t> FindEscape(std::span<const Escape> escapes, char16_t code) {
  for (const Escape& escape : escapes) {
    if (escape.code == code) return escape.character;
  }
  return std::nullopt;
}

// Cuts a text after its first closing brace, so "{eacute}s" becomes "{eacute}". Without a closing
// brace, find answers npos, adding 1 wraps it to 0, and the result is empty.
std::u16string_view ThroughFirstBrace(std::u16string_view name) {
  return name.substr(0, name.find(u'}') + 1);
}

}  // namespace

std::optional<char16_t> FindNamedCharacter(std::u16string_view name) {
  // The caller may pass all the text from the opening brace on, since what follows the name is cut
  // away. A text without a closing brace becomes empty and matches no row, as every row has one.
  name = ThroughFirstBrace(name);
  for (const NamedCharacter& row : kNamedCharacters) {
    // The row is cut in the same way because one name, "{}}", has two closing braces. It shrinks
    // to "{}", and so does a text that starts with it; compared whole, the two would never be
    // equal. Case counts, which keeps {Eacute} and {eacute} apart.
    if (ThroughFirstBrace(row.name) == name) return row.character;
  }
  return std::nullopt;
}

std::u16string_view FindCharacterName(char16_t character) {
  for (const NamedCharacter& row : kNamedCharacters) {
    // The euro sign has four rows, and {euro} is found because it stands before the other three.
    // The view points into a string literal, so it stays valid.
    if (row.character == character) return row.name;
  }
  return {};
}

std::optional<char16_t> FindCaretCharacter(char16_t code) {
  return FindEscape(kCaretEscapes, code);
}

std::optional<char16_t> FindBackslashCharacter(char16_t code) {
  return FindEscape(kBackslashEscapes, code);
}
