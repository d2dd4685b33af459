#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class SCLString;
class SCLWString;

// The base of what the class library throws.
class SCLException {
 public:
  SCLException() = default;
  virtual ~SCLException() = default;

  // Shows the message, if there is one, in a note alert.
  virtual void Report() const;

  // Null when there is none.
  virtual const char16_t* GetMessage() const;

 protected:
  explicit SCLException(std::u16string message);

 private:
  std::u16string message_;
};

// A resource that the program cannot do without is missing.
class SCLResourceException : public SCLException {
 public:
  SCLResourceException();
};

// A call on a file failed. The message names the file and the code.
class SCLFileException : public SCLException {
 public:
  SCLFileException(const SCLWString& name, int32_t code);

  // The name is in the application's encoding.
  SCLFileException(const SCLString& name, int32_t code);

  int32_t GetCode() const { return code_; }

 private:
  int32_t code_ = 0;
};

class SCLMemoryException : public SCLException {};
