#include "foundation/system/SCLASMessage.h"

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLMessageHandler.h"
#include "platform/system/Gestalt.h"

using platform::AEDesc;
using platform::AEGetDescValue;
using platform::AEKeyword;
using platform::AEObjectQuery;
using platform::DescType;
using platform::OSErr;

namespace {

// The accessor's tokens. The first is also the class by which a specifier names an object token.
constexpr DescType kTypeObject = FourCC("sclo");
constexpr DescType kTypeProperty = FourCC("sclp");

struct PropertyToken {
  DescType container_class = 0;
  SCLObjectToken container = 0;
  OSType property = 0;
};

constexpr size_t kMaxElementNameLength = 255;

SCLObject* ObjectWithToken(const AEDesc& desc) {
  return SCLResolveObjectToken(AEGetDescValue<SCLObjectToken>(desc).value_or(0));
}

SCLObject* ObjectOf(const AEDesc& token) {
  return token.type == kTypeObject ? ObjectWithToken(token) : nullptr;
}

SCLElementPosition NamedPosition(const AEDesc& key) {
  struct Name {
    DescType type;
    OSType code;
    SCLElementPosition position;
  };
  static constexpr Name kNames[] = {
      {platform::kTypeAbsoluteOrdinal, platform::kAEFirst, SCLElementPosition::kFirst},
      {platform::kTypeAbsoluteOrdinal, platform::kAEMiddle, SCLElementPosition::kMiddle},
      {platform::kTypeAbsoluteOrdinal, platform::kAELast, SCLElementPosition::kLast},
      {platform::kTypeEnumerated, platform::kAENext, SCLElementPosition::kNext},
      {platform::kTypeEnumerated, platform::kAEPrevious, SCLElementPosition::kPrevious},
  };
  for (const Name& name : kNames) {
    if (key.type == name.type && AEGetDescValue<OSType>(key) == name.code) return name.position;
  }
  return SCLElementPosition::kOther;
}

SCLObject* FindByPosition(SCLMessageHandler& container, DescType element_class, const AEDesc& key) {
  if (key.type != platform::kTypeSInt32) {
    return container.GetScriptElementByIndex(element_class, 0, NamedPosition(key));
  }
  const auto index = AEGetDescValue<int32_t>(key);
  if (!index || *index == INT32_MIN) return nullptr;
  return container.GetScriptElementByIndex(
      element_class, std::abs(*index),
      *index < 0 ? SCLElementPosition::kFromEnd : SCLElementPosition::kAbsolute);
}

SCLObject* FindElement(const AEObjectQuery& query) {
  SCLMessageHandler* container = query.container_token.type == kTypeObject
                                     ? SCLCast<SCLMessageHandler>(ObjectOf(query.container_token))
                                     : SCLAppServices::Get().GetApplication();
  if (!container) return nullptr;
  switch (query.key_form) {
    case platform::kFormName:
      if (query.key_data.type != platform::kTypeChar) return nullptr;
      return container->GetScriptElementByName(
          query.desired_class,
          platform::AEGetDescText(query.key_data).substr(0, kMaxElementNameLength));
    case platform::kFormAbsolutePosition:
    case platform::kFormRelativePosition:
      return FindByPosition(*container, query.desired_class, query.key_data);
    default:
      return nullptr;
  }
}

SCLObject* FindObject(const AEObjectQuery& query) {
  if (query.desired_class != kTypeObject) return FindElement(query);
  return platform::AEIsFromThisProcess(query.event) ? ObjectWithToken(query.key_data) : nullptr;
}

OSErr AccessProperty(const AEObjectQuery& query, AEDesc& token) {
  const auto property = AEGetDescValue<OSType>(query.key_data);
  if (!property) return platform::kAENoSuchObjectErr;
  token = platform::AECreateValueDesc(
      kTypeProperty, PropertyToken{query.container_class,
                                   SCLGetObjectToken(ObjectOf(query.container_token)), *property});
  return platform::kNoErr;
}

OSErr AccessObject(const AEObjectQuery& query, AEDesc& token) {
  if (query.desired_class == platform::kClassProperty) return AccessProperty(query, token);
  SCLObject* object = FindObject(query);
  if (!object) return platform::kAENoSuchObjectErr;
  token = platform::AECreateValueDesc(kTypeObject, SCLGetObjectToken(object));
  return platform::kNoErr;
}

std::string TextOf(const std::optional<AEDesc>& desc) {
  return desc ? std::string(platform::AEGetDescText(*desc)) : std::string();
}

}  // namespace

SCL_DEFINE_CLASS(SCLASMessage);

bool SCLASMessage::IsObjectSupportAvailable() {
  return platform::Gestalt(platform::kGestaltAppleEventsAttributes).value_or(0) &
         platform::kGestaltObjectSupportPresent;
}

void SCLASMessage::InstallObjectAccessor() {
  platform::AEObjectInit();
  AEVTSetLastStatus(platform::AEInstallObjectAccessor(platform::kTypeWildCard,
                                                      platform::kTypeWildCard, AccessObject));
}

void SCLASMessage::RemoveObjectAccessor() {
  AEVTSetLastStatus(
      platform::AERemoveObjectAccessor(platform::kTypeWildCard, platform::kTypeWildCard));
}

void SCLASMessage::InitWithEvent(AEDesc& event, bool plain) {
  Inherited::InitWithEvent(event, plain);
  SetClass(kMessageClassScript);
}

void SCLASMessage::Create(SCLObject* sender, OSType event_class, OSType event_id, bool plain) {
  Inherited::Create(sender, event_class, event_id, plain);
  SetClass(kMessageClassScript);
}

bool SCLASMessage::HasParam(AEKeyword key) const {
  return GetParamDesc(key, platform::kTypeWildCard).has_value();
}

bool SCLASMessage::IsListParam(AEKeyword key) const {
  return GetParamType(key) == platform::kTypeAEList;
}

int32_t SCLASMessage::GetParamSize(AEKeyword key) const {
  const auto param = GetParamDesc(key, platform::kTypeWildCard);
  return param ? static_cast<int32_t>(param->data.size()) : 0;
}

DescType SCLASMessage::GetParamType(AEKeyword key) const {
  const auto param = GetParamDesc(key, platform::kTypeWildCard);
  return param ? param->type : platform::kTypeNull;
}

std::string SCLASMessage::GetTextParam(AEKeyword key) const {
  return TextOf(GetParamDesc(key, platform::kTypeChar));
}

int32_t SCLASMessage::GetListCount(AEKeyword key) const {
  const auto list = GetListParam(key);
  return list ? list->Count() : 0;
}

std::optional<AEDesc> SCLASMessage::GetListItem(AEKeyword key, int32_t index, DescType type) const {
  const auto list = GetListParam(key);
  return list ? list->GetItem(index, type) : std::nullopt;
}

int32_t SCLASMessage::GetListItemSize(AEKeyword key, int32_t index) const {
  const auto item = GetListItem(key, index, platform::kTypeWildCard);
  return item ? static_cast<int32_t>(item->data.size()) : 0;
}

DescType SCLASMessage::GetListItemType(AEKeyword key, int32_t index) const {
  const auto item = GetListItem(key, index, platform::kTypeWildCard);
  return item ? item->type : platform::kTypeNull;
}

bool SCLASMessage::GetListItemPtr(AEKeyword key, int32_t index, DescType type, void* buffer,
                                  size_t size) const {
  return AEVTCopyData(GetListItem(key, index, type), buffer, size);
}

std::string SCLASMessage::GetListTextItem(AEKeyword key, int32_t index) const {
  return TextOf(GetListItem(key, index, platform::kTypeChar));
}

AEDesc SCLASMessage::Resolve(const std::optional<AEDesc>& specifier) const {
  AEDesc token;
  if (specifier) AEVTSetLastStatus(platform::AEResolve(*specifier, GetEvent(), token));
  return token;
}

SCLASMessage::Token SCLASMessage::GetDirectToken() const {
  const AEDesc token =
      Resolve(GetParamDesc(platform::kKeyDirectObject, platform::kTypeObjectSpecifier));
  const auto property =
      token.type == kTypeProperty ? AEGetDescValue<PropertyToken>(token) : std::nullopt;
  if (!property) return {.object = ObjectOf(token)};
  return {.object = SCLResolveObjectToken(property->container), .property = property->property};
}

SCLObject* SCLASMessage::ResolveObjectParam(AEKeyword key) const {
  return ObjectOf(Resolve(GetParamDesc(key, platform::kTypeObjectSpecifier)));
}

SCLObject* SCLASMessage::ResolveListObjectItem(AEKeyword key, int32_t index) const {
  return ObjectOf(Resolve(GetListItem(key, index, platform::kTypeObjectSpecifier)));
}

void SCLASMessage::PutReplyDirect(DescType type, const void* data, size_t size) {
  if (GetReply()) GetReply()->PutParamPtr(platform::kKeyDirectObject, type, data, size);
}

void SCLASMessage::PutReplyObject(SCLObject* object) {
  if (!GetReply()) return;
  const AEDesc key = platform::AECreateValueDesc(platform::kTypeSInt32, SCLGetObjectToken(object));
  GetReply()->PutParamDesc(
      platform::kKeyDirectObject,
      platform::CreateObjSpecifier(kTypeObject, AEDesc(), platform::kFormAbsolutePosition, key));
}

void SCLASMessage::PutReplyError(int32_t code, std::string_view text) {
  SetErrorNumber(code);
  if (!text.empty()) SetErrorString(text);
}
