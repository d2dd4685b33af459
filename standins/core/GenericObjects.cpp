// The generic error containers, strings and file specifications.

#include <string>

#include "platform/system/Files.h"
#include "standins/core/Object.h"
#include "tessaryui/core/generic_interfaces.h"
#include "tessaryui/standins.h"

// One class serves all three. The 8-bit form of a text is always UTF-8, and bytes that are not
// survive the way through UTF-16.
struct ostrel::ktl::gen::GenObject {
  // Says which of the two buffers below holds the content; the other is a copy that Refreshed
  // fills on demand and may be out of date. The form is chosen when the object is made, and
  // nothing here changes it afterwards.
  bool is_wide = true;
  // The text of a wide object. For another, the text as it was last asked for.
  std::u16string text;
  // The other way round.
  std::string bytes;
  // 0 while nothing has failed. A later failure replaces the number, but a later success does not
  // reset it.
  int32_t error = 0;
  bool can_throw = false;
  standins::LiveObject live;
};

namespace standins {
namespace {

using namespace ostrel::ktl::gen;
using platform::PathFromText;
using platform::TextFromPath;

// The largest size_t, the same for std::string and std::u16string, so as a count it means "up to
// the end" in Erase and SubStr for either form.
constexpr size_t kNoPosition = std::u16string::npos;
constexpr char kDelimiter = '/';

// Reads the buffer that holds the content, not the one kept for pointers. A null object reads as
// empty text, so it compares equal to an empty string.
std::u16string Text(const GenObject* object) {
  if (!object) return {};
  return object->is_wide ? object->text : TextFromPath(object->bytes);
}

std::string Bytes(const GenObject* object) {
  if (!object) return {};
  return object->is_wide ? PathFromText(object->text) : object->bytes;
}

GenObject* NewWide(std::u16string_view text) { return new GenObject{.text = std::u16string(text)}; }

GenObject* NewNarrow(std::string_view bytes) {
  return new GenObject{.is_wide = false, .bytes = std::string(bytes)};
}

// Takes UTF-16 for both forms, so a caller with a path need not care which one was asked for.
GenObject* New(bool wide, std::u16string_view text = {}) {
  return wide ? NewWide(text) : NewNarrow(PathFromText(text));
}

// The copy has the other's text and error number, and does not throw.
GenObject* Copy(GenObject* other) {
  if (!other) return nullptr;
  // Both buffers are copied, even an outdated one; Refreshed compares it with the content before
  // handing it out.
  auto* copy = new GenObject(*other);
  copy->can_throw = false;
  return copy;
}

// Ends the pointers that CStr and its wide counterpart gave out, since they point into the
// object's buffers.
void Delete(GenObject* object) { delete object; }

// The number stays until it is cleared.
void Fail(GenObject* object, int32_t error) {
  if (!object) return;
  // Stored before the throw, so whoever catches the CError can still read the number from the
  // object. Without can_throw the function returns, and the caller has to supply a fallback
  // result.
  object->error = error;
  if (object->can_throw) throw CError(error);
}

// Counts units of the object's own form: "é" has length 1 in a wide object and 2 in a narrow one.
// At, Erase and SubStr use the same units.
size_t Length(GenObject* object) {
  if (!object) return 0;
  return object->is_wide ? object->text.size() : object->bytes.size();
}

// `limit` is the first position not allowed. A null object always gives false, but records
// nothing, as there is nowhere to keep the number.
bool CheckPosition(GenObject* object, size_t position, size_t limit) {
  if (position >= limit) Fail(object, platform::kParamErr);
  return object && position < limit;
}

char16_t At(GenObject* object, size_t index) {
  // The limit is the length itself, so the index just past the last character fails and gives 0.
  if (!CheckPosition(object, index, Length(object))) return 0;
  // The cast keeps a byte above 0x7F from being sign-extended: 0xE9 becomes 0x00E9, not 0xFFE9.
  return object->is_wide ? object->text[index] : static_cast<unsigned char>(object->bytes[index]);
}

// Keeps a buffer, and so the pointers into it, unless its content must change.
template <class Text>
const typename Text::value_type* Refreshed(Text& buffer, const Text& content) {
  // For the object's own form `content` is a copy of `buffer`, so nothing is assigned. For the
  // other form, asking twice without a change in between gives the same pointer.
  if (buffer != content) buffer = content;
  return buffer.c_str();
}

const char* CStr(GenObject* object) {
  return object ? Refreshed(object->bytes, Bytes(object)) : nullptr;
}

// Brings UTF-16 into the object's form. Only the buffer with the content grows; the other is left
// behind until Refreshed next compares it.
void Append(GenObject* object, std::u16string_view text) {
  if (!object) return;
  if (object->is_wide) {
    object->text += text;
  } else {
    object->bytes += PathFromText(text);
  }
}

void AppendBytes(GenObject* object, std::string_view bytes) {
  if (object && !object->is_wide) {
    // Added without conversion, so a character may arrive in pieces: 0xC3 followed by 0xA9 ends up
    // as "é".
    object->bytes += bytes;
  } else {
    // A null object also comes this way, and Append ignores it.
    Append(object, TextFromPath(bytes));
  }
}

// The text is taken by value, since it may be the object's own.
GenObject* Assign(GenObject* object, std::u16string text) {
  if (!object) return nullptr;
  // Both buffers are emptied, but is_wide stays, so Append converts the new text into the form
  // that the object already has. The error number stays as well.
  object->text.clear();
  object->bytes.clear();
  Append(object, text);
  return object;
}

void Erase(GenObject* object, size_t position, size_t count) {
  // One more than the length, because the position at the very end is allowed and erases nothing.
  // Anything beyond it would make the standard erase throw its own exception.
  if (!CheckPosition(object, position, Length(object) + 1)) return;
  if (object->is_wide) {
    object->text.erase(position, count);
  } else {
    object->bytes.erase(position, count);
  }
}

GenObject* SubStr(GenObject* object, size_t position, size_t count) {
  // On a bad position the error number is set on the source, while the result is a fresh empty
  // string with no error. With "abc", position 3 gives an empty string and position 4 fails.
  if (!CheckPosition(object, position, Length(object) + 1)) return NewWide({});
  return object->is_wide ? NewWide(object->text.substr(position, count))
                         : NewNarrow(object->bytes.substr(position, count));
}

ErrorContainerInterface ErrorContainerProcs() {
  ErrorContainerInterface procs;
  // As Copy takes the error number along, a container made from a failed object reports the same
  // failure.
  procs.NewErrorContainer = Copy;
  procs.NewErrorContainerBlank = [] { return NewWide({}); };
  // An object that could not be made is unusable.
  procs.ErrorContainerGetErrNo = [](GenObject* object) -> int32_t {
    return object ? object->error : platform::kParamErr;
  };
  procs.ErrorContainerClearErrNo = [](GenObject* object) {
    if (object) object->error = 0;
  };
  procs.ErrorContainerSetCanThrow = [](GenObject* object, bool can_throw) {
    if (object) object->can_throw = can_throw;
  };
  return procs;
}

void AddMakingProcs(GenStringInterface& procs) {
  procs.NewStringBlank = [](bool wide) { return New(wide); };
  procs.NewStringCharS = [](const char* text) { return NewNarrow(ViewOf(text)); };
  procs.NewStringWideS = [](const char16_t* text) { return NewWide(ViewOf(text)); };
  procs.NewStringCharSN = [](const char* text, size_t length) {
    // A null text is given length 0, so that nothing is read through it. Otherwise the length
    // alone decides, and NULs inside the text are kept.
    return NewNarrow({text, text ? length : 0});
  };
  procs.NewStringWideSN = [](const char16_t* text, size_t length) {
    return NewWide({text, text ? length : 0});
  };
  procs.NewStringCopy = Copy;
  procs.StringSubStr = SubStr;
  // Unlike Copy, a conversion makes an object with error number 0.
  procs.StringConvertToUTF8 = [](GenObject* s) { return s ? NewNarrow(Bytes(s)) : nullptr; };
  procs.StringConvertToUTF16 = [](GenObject* s, int32_t) { return s ? NewWide(Text(s)) : nullptr; };
  procs.DeleteString = Delete;
}

void AddReadingProcs(GenStringInterface& procs) {
  procs.StringNPos = [] { return kNoPosition; };
  procs.StringLength = Length;
  // A null string counts as empty, since its length is 0.
  procs.StringEmpty = [](GenObject* s) { return Length(s) == 0; };
  procs.StringAt = [](GenObject* s, size_t index) { return static_cast<char>(At(s, index)); };
  // At returns a value and not a reference, so no character can be changed through these calls.
  procs.StringAtW = procs.StringAtConstW = procs.StringOperatorBracketsW = At;
  procs.StringCStr = CStr;
  procs.StringCStrW = [](GenObject* s) { return s ? Refreshed(s->text, Text(s)) : nullptr; };
  // Compares as UTF-16, so a wide and a narrow object with the same characters are equal.
  procs.StringEqualsEquals = [](GenObject* a, GenObject* b) { return Text(a) == Text(b); };
  procs.StringNotEquals = [](GenObject* a, GenObject* b) { return Text(a) != Text(b); };
  procs.StringFindRHS = [](GenObject* s, GenObject* other, size_t position) {
    // A start position past the end finds nothing and answers npos; it is not treated as a failure
    // and sets no error number.
    return Text(s).find(Text(other), position);
  };
  procs.StringFindWideSP = [](GenObject* s, const char16_t* text, size_t position) {
    return Text(s).find(ViewOf(text), position);
  };
  procs.StringFindWide = [](GenObject* s, char16_t character, size_t position) {
    return Text(s).find(character, position);
  };
  procs.StringRFindWide = [](GenObject* s, char16_t character, size_t position) {
    return Text(s).rfind(character, position);
  };
}

void AddChangingProcs(GenStringInterface& procs) {
  procs.StringOperatorPlusEqualsRHS = [](GenObject* s, GenObject* other) {
    // Text gives a separate copy, so a string can be appended to itself.
    Append(s, Text(other));
  };
  procs.StringOperatorPlusEqualsCharS = [](GenObject* s, const char* text) {
    AppendBytes(s, ViewOf(text));
  };
  procs.StringOperatorPlusEqualsChar = [](GenObject* s, char c) { AppendBytes(s, {&c, 1}); };
  procs.StringOperatorPlusEqualsWide = [](GenObject* s, char16_t c) { Append(s, {&c, 1}); };
  procs.StringOperatorEqualsRHS = [](GenObject* s, GenObject* other) {
    return Assign(s, Text(other));
  };
  procs.StringOperatorEqualsCharS = [](GenObject* s, const char* text) {
    // Widen has built its own text before Assign empties the buffers, so `text` may point into
    // this same object.
    return Assign(s, Widen(text));
  };
  procs.StringOperatorEqualsWideS = [](GenObject* s, const char16_t* text) {
    return Assign(s, std::u16string(ViewOf(text)));
  };
  procs.StringAssignRHS = [](GenObject* s, GenObject* other) { Assign(s, Text(other)); };
  procs.StringAssignCharS = [](GenObject* s, const char* text) { Assign(s, Widen(text)); };
  procs.StringAssignWideS = [](GenObject* s, const char16_t* text) {
    Assign(s, std::u16string(ViewOf(text)));
  };
  procs.StringErase = Erase;
}

// The result of a file call becomes the specification's error number.
bool Check(GenObject* spec, platform::OSErr error) {
  // Success leaves the number of an earlier failure in place.
  if (error == platform::kNoErr) return true;
  // Three platform codes are merged into one, so a caller tests for a missing item with a single
  // number; other codes pass unchanged.
  const bool is_missing = error == platform::kFileNotFoundErr ||
                          error == platform::kFolderNotFoundErr ||
                          error == platform::kNotAFolderErr;
  Fail(spec, is_missing ? kGenErrorNotFound : error);
  return false;
}

template <class Item>
GenObject* NewSpecOf(bool wide, const Item* item,
                     platform::OSErr (*make_path)(const Item&, std::string&)) {
  std::string path;
  // A null item is reported as a parameter error without calling make_path.
  const platform::OSErr error = item ? make_path(*item, path) : platform::kParamErr;
  // Made even after a failure, because the caller learns of the failure from this object's number.
  // It cannot throw yet, so Check returns normally and the object is not lost.
  GenObject* spec = New(wide, TextFromPath(path));
  Check(spec, error);
  return spec;
}

bool MakeFSSpec(GenObject* spec, platform::FSSpec& result) {
  // An empty path, or a null object, counts as a missing item without asking the platform.
  if (Length(spec) == 0) return Check(spec, platform::kFileNotFoundErr);
  const platform::OSErr error = platform::FSPathMakeFSSpec(Bytes(spec), result);
  // Unlike a reference, it can name an item that does not exist.
  return error == platform::kFileNotFoundErr || Check(spec, error);
}

GenFileSpecPlusInterface FileSpecProcs() {
  GenFileSpecPlusInterface procs;
  procs.NewFileSpecPlus = [](bool wide) { return New(wide); };
  procs.NewFileSpecPlusCharS = [](bool wide, const char* path, int32_t) {
    return New(wide, Widen(path));
  };
  procs.NewFileSpecPlusWideS = [](bool wide, const char16_t* path) {
    return New(wide, ViewOf(path));
  };
  procs.NewFileSpecPlusWideRHS = [](bool wide, GenObject* other) { return New(wide, Text(other)); };
  // Takes only the text: the new specification is wide and starts without the other's error
  // number. A null other gives an empty path.
  procs.NewFileSpecPlusInternal = [](GenObject* other) { return NewWide(Text(other)); };
  procs.NewFileSpecPlusFSRef = [](bool wide, const platform::FSRef* ref) {
    return NewSpecOf(wide, ref, platform::FSRefMakePath);
  };
  procs.NewFileSpecPlusFSSpec = [](bool wide, const platform::FSSpec* spec) {
    return NewSpecOf(wide, spec, platform::FSpMakePath);
  };
  procs.DeleteFileSpecPlus = Delete;
  procs.FileSpecPlusGetFullName = [](GenObject* spec) { return NewWide(Text(spec)); };
  procs.FileSpecPlusSetFullName = [](GenObject* spec, GenObject* path, int32_t) {
    Assign(spec, Text(path));
  };
  procs.FileSpecPlusGetFullNameFSRef = [](GenObject* spec, platform::FSRef* ref) {
    // Here a missing item is a failure, unlike in MakeFSSpec, because a reference needs an
    // existing one.
    Check(spec, Length(spec) == 0 ? platform::kFileNotFoundErr
                                  : platform::FSPathMakeRef(Bytes(spec), *ref));
  };
  procs.FileSpecPlusGetFullNameFileSpec = [](GenObject* spec, platform::FSSpec* result) {
    // The outcome is dropped here; a caller learns of a failure from the specification's error
    // number.
    MakeFSSpec(spec, *result);
  };
  procs.FileSpecPlusGetPlatformPath = [](GenObject* spec) { return NewNarrow(Bytes(spec)); };
  procs.FileSpecPlusGetHFSPath = [](GenObject* spec) {
    platform::FSSpec item;
    std::string path;
    // If no FSSpec can be made, `path` stays empty and an empty string is returned, with the
    // number on `spec` and not on the result.
    if (MakeFSSpec(spec, item)) Check(spec, platform::FSpMakeHFSPath(item, path));
    return NewNarrow(path);
  };
  procs.FileSpecPlusGetDelimiterWide = [] { return char16_t{kDelimiter}; };
  procs.FileSpecPlusGetDelimiterChar = [] { return kDelimiter; };
  return procs;
}

}  // namespace

void OfferGenericObjects() {
  GenStringInterface strings;
  AddMakingProcs(strings);
  AddReadingProcs(strings);
  AddChangingProcs(strings);
  // Offered only after all three helpers have filled in their part of the table.
  Offer(strings);
  Offer(ErrorContainerProcs());
  Offer(FileSpecProcs());
}

}  // namespace standins

using namespace standins;

// Strings and file specifications are the same class here, which is why the two functions below
// can take either as a void pointer.
void* StandInNewString(const char* text) { return NewWide(Widen(text)); }

void* StandInNewFileSpec(const char* path) { return NewWide(Widen(path)); }

const char* StandInGetText(void* string_or_file) {
  // Gives an empty text for null, where CStr would give a null pointer. The result belongs to the
  // object and ends with it.
  return string_or_file ? CStr(static_cast<GenObject*>(string_or_file)) : "";
}

void StandInDeleteText(void* string_or_file) { Delete(static_cast<GenObject*>(string_or_file)); }
