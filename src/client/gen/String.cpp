#include "client/gen/String.h"

#include "client/gen/GenericTables.h"

namespace ostrel::ktl::gen {
namespace {

const GenStringInterface& Procs() { return GenericProcs<GenStringInterface>(); }

template <class Char>
std::basic_string_view<Char> ViewOf(const Char* text, size_t length) {
  return {text, text ? length : 0};
}

}  // namespace

size_t StringBase::NPos() { return Procs().StringNPos(); }

size_t StringBase::Length() const { return Procs().StringLength(GetHandle()); }

bool StringBase::Empty() const { return Procs().StringEmpty(GetHandle()); }

void StringBase::Erase(size_t position, size_t count) {
  Procs().StringErase(GetHandle(), position, count);
}

void StringBase::HoldOrCopy(GenObject* handle, bool own, bool wide) {
  if (own) handle = handle ? Procs().NewStringCopy(handle) : Procs().NewStringBlank(wide);
  Hold(handle, own);
}

// An assignment that failed answers null and leaves the old object alive.
void StringBase::HoldAssigned(GenObject* handle) {
  if (handle) Hold(handle, OwnsHandle());
}

String<char>::String(const char* text) {
  Hold(text ? Procs().NewStringCharS(text) : Procs().NewStringBlank(/*wide=*/false), /*owns=*/true);
}

String<char>::String(const char* text, size_t length) {
  Hold(text ? Procs().NewStringCharSN(text, length) : Procs().NewStringBlank(/*wide=*/false),
       /*owns=*/true);
}

String<char>& String<char>::operator=(const String& other) {
  HoldAssigned(Procs().StringOperatorEqualsRHS(GetHandle(), other.GetHandle()));
  return *this;
}

String<char>& String<char>::operator=(const char* text) {
  HoldAssigned(Procs().StringOperatorEqualsCharS(GetHandle(), text));
  return *this;
}

String<char>& String<char>::Assign(const char* text) {
  Procs().StringAssignCharS(GetHandle(), text);
  return *this;
}

String<char>& String<char>::operator+=(char character) {
  Procs().StringOperatorPlusEqualsChar(GetHandle(), character);
  return *this;
}

String<char>& String<char>::operator+=(const char* text) {
  Procs().StringOperatorPlusEqualsCharS(GetHandle(), text);
  return *this;
}

String<char>& String<char>::operator+=(const String& other) {
  Procs().StringOperatorPlusEqualsRHS(GetHandle(), other.GetHandle());
  return *this;
}

const char* String<char>::CStr() const {
  const char* text = Procs().StringCStr(GetHandle());
  return text ? text : "";
}

std::string_view String<char>::View() const {
  return ViewOf(Procs().StringCStr(GetHandle()), Length());
}

char String<char>::At(size_t index) const { return Procs().StringAt(GetHandle(), index); }

std::u16string String<char>::ConvertToUTF16(int32_t encoding) const {
  GenObject* converted = Procs().StringConvertToUTF16(GetHandle(), encoding);
  return converted ? std::u16string(String<char16_t>::Adopt(converted).View()) : u"";
}

String<char16_t>::String(const char16_t* text) {
  Hold(text ? Procs().NewStringWideS(text) : Procs().NewStringBlank(/*wide=*/true), /*owns=*/true);
}

String<char16_t>::String(std::u16string_view text) {
  Hold(Procs().NewStringWideSN(text.data(), text.size()), /*owns=*/true);
}

String<char16_t>& String<char16_t>::operator=(const String& other) {
  HoldAssigned(Procs().StringOperatorEqualsRHS(GetHandle(), other.GetHandle()));
  return *this;
}

String<char16_t>& String<char16_t>::operator=(const char16_t* text) {
  HoldAssigned(Procs().StringOperatorEqualsWideS(GetHandle(), text));
  return *this;
}

String<char16_t>& String<char16_t>::Assign(const String& other) {
  Procs().StringAssignRHS(GetHandle(), other.GetHandle());
  return *this;
}

String<char16_t>& String<char16_t>::Assign(const char16_t* text) {
  Procs().StringAssignWideS(GetHandle(), text);
  return *this;
}

String<char16_t>& String<char16_t>::operator+=(char16_t character) {
  Procs().StringOperatorPlusEqualsWide(GetHandle(), character);
  return *this;
}

String<char16_t>& String<char16_t>::operator+=(const String& other) {
  Procs().StringOperatorPlusEqualsRHS(GetHandle(), other.GetHandle());
  return *this;
}

const char16_t* String<char16_t>::CStr() const {
  const char16_t* text = Procs().StringCStrW(GetHandle());
  return text ? text : u"";
}

std::u16string_view String<char16_t>::View() const {
  return ViewOf(Procs().StringCStrW(GetHandle()), Length());
}

char16_t String<char16_t>::operator[](size_t index) const {
  return Procs().StringOperatorBracketsW(GetHandle(), index);
}

char16_t String<char16_t>::At(size_t index) { return Procs().StringAtW(GetHandle(), index); }

char16_t String<char16_t>::At(size_t index) const {
  return Procs().StringAtConstW(GetHandle(), index);
}

String<char16_t> String<char16_t>::SubStr(size_t position, size_t count) const {
  return Adopt(Procs().StringSubStr(GetHandle(), position, count));
}

std::string String<char16_t>::ConvertToUTF8() const {
  GenObject* converted = Procs().StringConvertToUTF8(GetHandle());
  return converted ? std::string(String<char>::Adopt(converted).View()) : "";
}

bool String<char16_t>::operator==(const String& other) const {
  return Procs().StringEqualsEquals(GetHandle(), other.GetHandle());
}

bool String<char16_t>::operator!=(const String& other) const {
  return Procs().StringNotEquals(GetHandle(), other.GetHandle());
}

size_t String<char16_t>::Find(char16_t character, size_t position) const {
  return Procs().StringFindWide(GetHandle(), character, position);
}

size_t String<char16_t>::Find(const char16_t* text, size_t position) const {
  return Procs().StringFindWideSP(GetHandle(), text, position);
}

size_t String<char16_t>::Find(const String& other, size_t position) const {
  return Procs().StringFindRHS(GetHandle(), other.GetHandle(), position);
}

size_t String<char16_t>::RFind(char16_t character, size_t position) const {
  return Procs().StringRFindWide(GetHandle(), character, position);
}

}  // namespace ostrel::ktl::gen
