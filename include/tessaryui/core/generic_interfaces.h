// The interfaces of the generic strings, file specifications and error containers. An object that a
// procedure answers is the caller's to delete, except that the assignment operators answer their
// target. Texts that it answers stay the object's.
#pragma once

#include "tessaryui/core/generic.h"
#include "tessaryui/core/interface.h"

namespace ostrel::ktl::gen {

// clang-format off
#define TESSARY_ERROR_CONTAINER_PROCS(PROC, NAMED) \
  PROC(NewErrorContainer, GenObject*(GenObject* other)) \
  PROC(NewErrorContainerBlank, GenObject*()) \
  PROC(ErrorContainerGetErrNo, int32_t(GenObject* object)) \
  PROC(ErrorContainerClearErrNo, void(GenObject* object)) \
  PROC(ErrorContainerSetErrNo, Uncalled) \
  PROC(ErrorContainerSetErrNoCError, Uncalled) \
  PROC(ErrorContainerSetCanThrow, void(GenObject* object, bool can_throw))
TESSARY_INTERFACE(ErrorContainerInterface, "", TESSARY_ERROR_CONTAINER_PROCS);

#define TESSARY_GEN_FILE_SPEC_PLUS_PROCS(PROC, NAMED) \
  PROC(NewFileSpecPlus, GenObject*(bool wide)) \
  PROC(NewFileSpecPlusCharS, GenObject*(bool wide, const char* path, int32_t kind)) \
  PROC(NewFileSpecPlusCharRHS, Uncalled) \
  PROC(NewFileSpecPlusWideS, GenObject*(bool wide, const char16_t* path)) \
  PROC(NewFileSpecPlusWideRHS, GenObject*(bool wide, GenObject* other)) \
  PROC(NewFileSpecPlusInternal, GenObject*(GenObject* other)) \
  PROC(NewFileSpecPlusFSRef, GenObject*(bool wide, const platform::FSRef* ref)) \
  PROC(NewFileSpecPlusFSSpec, GenObject*(bool wide, const platform::FSSpec* spec)) \
  PROC(DeleteFileSpecPlus, void(GenObject* spec)) \
  PROC(FileSpecPlusOperatorEqualsEquals, Uncalled) \
  PROC(FileSpecPlusGetFullName, GenObject*(GenObject* spec)) \
  PROC(FileSpecPlusGetFullNameFSRef, void(GenObject* spec, platform::FSRef* ref)) \
  PROC(FileSpecPlusGetFullNameFileSpec, void(GenObject* spec, platform::FSSpec* result)) \
  PROC(FileSpecPlusGetPlatformPath, GenObject*(GenObject* spec)) \
  PROC(FileSpecPlusGetHFSPath, GenObject*(GenObject* spec)) \
  PROC(FileSpecPlusGetUrl, Uncalled) \
  PROC(FileSpecPlusIsNull, Uncalled) \
  PROC(FileSpecPlusSetFullName, void(GenObject* spec, GenObject* path, int32_t kind)) \
  PROC(FileSpecPlusGetDelimiterWide, char16_t()) \
  PROC(FileSpecPlusGetDelimiterChar, char())
TESSARY_INTERFACE(GenFileSpecPlusInterface, "", TESSARY_GEN_FILE_SPEC_PLUS_PROCS);

#define TESSARY_GEN_STRING_PROCS(PROC, NAMED) \
  PROC(StringNPos, size_t()) \
  PROC(NewStringCharS, GenObject*(const char* text)) \
  PROC(NewStringWideS, GenObject*(const char16_t* text)) \
  PROC(NewStringCharSN, GenObject*(const char* text, size_t length)) \
  PROC(NewStringWideSN, GenObject*(const char16_t* text, size_t length)) \
  PROC(NewStringBlank, GenObject*(bool wide)) \
  PROC(NewStringCopy, GenObject*(GenObject* other)) \
  PROC(DeleteString, void(GenObject* string)) \
  PROC(StringAtConst, Uncalled) \
  PROC(StringAt, char(GenObject* string, size_t index)) \
  PROC(StringOperatorBracketsConst, Uncalled) \
  PROC(StringOperatorBrackets, Uncalled) \
  PROC(StringAtConstW, char16_t(GenObject* string, size_t index)) \
  PROC(StringAtW, char16_t(GenObject* string, size_t index)) \
  PROC(StringOperatorBracketsConstW, Uncalled) \
  PROC(StringOperatorBracketsW, char16_t(GenObject* string, size_t index)) \
  PROC(StringCStr, const char*(GenObject* string)) \
  PROC(StringCStrW, const char16_t*(GenObject* string)) \
  PROC(StringLength, size_t(GenObject* string)) \
  PROC(StringEmpty, bool(GenObject* string)) \
  PROC(StringOperatorPlusEqualsRHS, void(GenObject* string, GenObject* other)) \
  PROC(StringOperatorPlusEqualsCharS, void(GenObject* string, const char* text)) \
  PROC(StringOperatorPlusEqualsWideS, Uncalled) \
  PROC(StringOperatorPlusEqualsChar, void(GenObject* string, char character)) \
  PROC(StringOperatorPlusEqualsWide, void(GenObject* string, char16_t character)) \
  PROC(StringSubStr, GenObject*(GenObject* string, size_t position, size_t count)) \
  PROC(StringEqualsEquals, bool(GenObject* string, GenObject* other)) \
  PROC(StringNotEquals, bool(GenObject* string, GenObject* other)) \
  PROC(StringOperatorEqualsRHS, GenObject*(GenObject* string, GenObject* other)) \
  PROC(StringAssignRHS, void(GenObject* string, GenObject* other)) \
  PROC(StringOperatorEqualsCharS, GenObject*(GenObject* string, const char* text)) \
  PROC(StringOperatorEqualsWideS, GenObject*(GenObject* string, const char16_t* text)) \
  PROC(StringAssignCharS, void(GenObject* string, const char* text)) \
  PROC(StringAssignWideS, void(GenObject* string, const char16_t* text)) \
  PROC(StringErase, void(GenObject* string, size_t position, size_t count)) \
  PROC(StringFindRHS, size_t(GenObject* string, GenObject* other, size_t position)) \
  PROC(StringRFindRHS, Uncalled) \
  PROC(StringFindFirstOfRHS, Uncalled) \
  PROC(StringFindLastOfRHS, Uncalled) \
  PROC(StringFindFirstNotOfRHS, Uncalled) \
  PROC(StringFindLastNotOfRHS, Uncalled) \
  PROC(StringFindCharSPN, Uncalled) \
  PROC(StringFindWideSPN, Uncalled) \
  PROC(StringFindCharSP, Uncalled) \
  PROC(StringFindWideSP, size_t(GenObject* string, const char16_t* text, size_t position)) \
  PROC(StringFindChar, Uncalled) \
  PROC(StringFindWide, size_t(GenObject* string, char16_t character, size_t position)) \
  PROC(StringRFindCharSPN, Uncalled) \
  PROC(StringRFindWideSPN, Uncalled) \
  PROC(StringRFindCharSP, Uncalled) \
  PROC(StringRFindWideSP, Uncalled) \
  PROC(StringRFindChar, Uncalled) \
  PROC(StringRFindWide, size_t(GenObject* string, char16_t character, size_t position)) \
  PROC(StringFindFirstOfCharSPN, Uncalled) \
  PROC(StringFindFirstOfWideSPN, Uncalled) \
  PROC(StringFindFirstOfCharSP, Uncalled) \
  PROC(StringFindFirstOfWideSP, Uncalled) \
  PROC(StringFindFirstOfChar, Uncalled) \
  PROC(StringFindFirstOfWide, Uncalled) \
  PROC(StringFindLastOfCharSPN, Uncalled) \
  PROC(StringFindLastOfWideSPN, Uncalled) \
  PROC(StringFindLastOfCharSP, Uncalled) \
  PROC(StringFindLastOfWideSP, Uncalled) \
  PROC(StringFindLastOfChar, Uncalled) \
  PROC(StringFindLastOfWide, Uncalled) \
  PROC(StringFindFirstNotOfCharSPN, Uncalled) \
  PROC(StringFindFirstNotOfWideSPN, Uncalled) \
  PROC(StringFindFirstNotOfCharSP, Uncalled) \
  PROC(StringFindFirstNotOfWideSP, Uncalled) \
  PROC(StringFindFirstNotOfChar, Uncalled) \
  PROC(StringFindFirstNotOfWide, Uncalled) \
  PROC(StringFindLastNotOfCharSPN, Uncalled) \
  PROC(StringFindLastNotOfWideSPN, Uncalled) \
  PROC(StringFindLastNotOfCharSP, Uncalled) \
  PROC(StringFindLastNotOfWideSP, Uncalled) \
  PROC(StringFindLastNotOfChar, Uncalled) \
  PROC(StringFindLastNotOfWide, Uncalled) \
  PROC(StringConvertToUTF8, GenObject*(GenObject* string)) \
  PROC(StringConvertToUTF16, GenObject*(GenObject* string, int32_t encoding)) \
  PROC(StringConvertToLocal, Uncalled) \
  PROC(StringConvertToURL, Uncalled)
TESSARY_INTERFACE(GenStringInterface, "", TESSARY_GEN_STRING_PROCS);
// clang-format on

}  // namespace ostrel::ktl::gen
