/*
 * Builds each exception's text at construction and shows it on request. Report goes through the
 * virtual GetMessage, so a class that overrides that also changes what the alert says.
 */
#include "foundation/system/SCLException.h"

#include <utility>

#include "foundation/object/SCLAppServices.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

namespace {

std::u16string DescribeFileError(const SCLWString& name, int32_t code) {
  return std::u16string(
      SCLFormat(u"An error occurred while processing \"%s\", code = %d", name, code).View());
}

}  // namespace

SCLException::SCLException(std::u16string message) : message_(std::move(message)) {}

void SCLException::Report() const {
  if (const char16_t* message = GetMessage()) {
    SCLAppServices::Get().NoteAlert(u"SCLException", message);
  }
}

const char16_t* SCLException::GetMessage() const {
  // The pointer leads into this object's own string, so it must not be used after the exception is
  // gone.
  return message_.empty() ? nullptr : message_.c_str();
}

SCLResourceException::SCLResourceException()
    : SCLException(u"A required resource was not available") {}

SCLFileException::SCLFileException(const SCLWString& name, int32_t code)
    : SCLException(DescribeFileError(name, code)), code_(code) {}

// Delegates after converting the name, so both forms word the message alike.
SCLFileException::SCLFileException(const SCLString& name, int32_t code)
    : SCLFileException(SCLWString(name), code) {}
