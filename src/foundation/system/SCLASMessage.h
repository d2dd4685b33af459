#pragma once

#include "foundation/system/AEVTMessage.h"
#include "platform/system/AEObjects.h"

class SCLMessageHandler;

// A second spelling of the core suite, which scripts use as well.
inline constexpr OSType kScriptCoreSuiteAlias = FourCC("Core");

// The class library's own events: send the command in the text parameter kScriptKeyCommand to the
// direct object, and initialise the direct object.
inline constexpr OSType kScriptLibrarySuite = FourCC("deve");
inline constexpr OSType kScriptSendCommand = FourCC("msg ");
inline constexpr OSType kScriptInitObject = FourCC("init");
inline constexpr platform::AEKeyword kScriptKeyCommand = FourCC("selt");

// An Apple event for the scripting hooks. It resolves object specifiers to our objects, through the
// element accessors of SCLMessageHandler.
class SCLASMessage : public AEVTMessage {
  SCL_CLASS(SCLASMessage, AEVTMessage);

 public:
  // What a specifier names: an object, or one of its properties.
  struct Token {
    SCLObject* object = nullptr;
    OSType property = platform::kTypeNull;
  };

  static bool IsObjectSupportAvailable();
  // Specifiers resolve only while the accessor is installed.
  static void InstallObjectAccessor();
  static void RemoveObjectAccessor();

  void InitWithEvent(platform::AEDesc& event, bool plain) override;
  void Create(SCLObject* sender, OSType event_class, OSType event_id, bool plain) override;

  // What is missing has the size 0, the null type and an empty text.
  bool HasParam(platform::AEKeyword key) const;
  bool IsListParam(platform::AEKeyword key) const;
  int32_t GetParamSize(platform::AEKeyword key) const;
  platform::DescType GetParamType(platform::AEKeyword key) const;
  std::string GetTextParam(platform::AEKeyword key) const;

  // The parameter as a list, with indexes from 0. A single value is a list of one.
  int32_t GetListCount(platform::AEKeyword key) const;
  int32_t GetListItemSize(platform::AEKeyword key, int32_t index) const;
  platform::DescType GetListItemType(platform::AEKeyword key, int32_t index) const;
  bool GetListItemPtr(platform::AEKeyword key, int32_t index, platform::DescType type, void* buffer,
                      size_t size) const;
  std::string GetListTextItem(platform::AEKeyword key, int32_t index) const;

  // The object is null when the specifier does not resolve.
  Token GetDirectToken() const;
  // Null also when the specifier names a property.
  SCLObject* ResolveObjectParam(platform::AEKeyword key) const;
  SCLObject* ResolveListObjectItem(platform::AEKeyword key, int32_t index) const;

  // These do nothing without a reply.
  void PutReplyDirect(platform::DescType type, const void* data, size_t size);
  // A value as it lies in memory, and Mac Roman text. Both answer true, so that a property
  // handler may end with them.
  template <typename Value>
  bool PutReplyValue(platform::DescType type, const Value& value) {
    PutReplyDirect(type, &value, sizeof value);
    return true;
  }
  bool PutReplyText(std::string_view text) {
    PutReplyDirect(platform::kTypeChar, text.data(), text.size());
    return true;
  }
  // Answers with a specifier that resolves to the object, within this process.
  void PutReplyObject(SCLObject* object);
  void PutReplyError(int32_t code, std::string_view text = {});

 private:
  std::optional<platform::AEDesc> GetListItem(platform::AEKeyword key, int32_t index,
                                              platform::DescType type) const;
  platform::AEDesc Resolve(const std::optional<platform::AEDesc>& specifier) const;
};
