// How a handler dispatches Apple events, and the scripting events that every handler answers.

#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLMessageHandler.h"
#include "foundation/system/SCLASMessage.h"

namespace {

// The code of the first four characters. A shorter text is padded with zero bytes.
OSType CommandFromText(std::string text) {
  text.resize(sizeof(OSType));
  return FourCC({text[0], text[1], text[2], text[3], '\0'});
}

void SendScriptedCommand(SCLASMessage& message) {
  SCLObject* target = message.ResolveObjectParam(platform::kKeyDirectObject);
  const OSType command = CommandFromText(message.GetTextParam(kScriptKeyCommand));
  message.PutReplyBool(SendControlMessageNoFlag(nullptr, target ? target : kRoutedTarget, command));
}

// Initialising an object that is in use would wipe its links and lists.
void InitNewObject(const SCLASMessage& message) {
  SCLObject* object = message.ResolveObjectParam(platform::kKeyDirectObject);
  if (object && object->GetLifeState() == SCLObject::LifeState::kConstructed) object->Init();
}

int64_t GetUncheckedIndex(int64_t count, int64_t index, SCLElementPosition position) {
  switch (position) {
    case SCLElementPosition::kFirst:
      return 0;
    case SCLElementPosition::kMiddle:
      return count / 2;
    case SCLElementPosition::kLast:
      return count - 1;
    case SCLElementPosition::kAbsolute:
      return index - 1;
    case SCLElementPosition::kFromEnd:
      return count - index - 1;
    default:
      return -1;
  }
}

}  // namespace

std::optional<int32_t> SCLGetElementIndex(int32_t count, int32_t index,
                                          SCLElementPosition position) {
  const int64_t place = GetUncheckedIndex(count, index, position);
  if (place < 0 || place >= count) return std::nullopt;
  return static_cast<int32_t>(place);
}

bool SCLMessageHandler::HandleAppleEvent(AEVTMessage& message) {
  return message.GetEventClass() == platform::kCoreEventClass ? HandleRequiredAppleEvent(message)
                                                              : HandleOtherAppleEvent(message);
}

bool SCLMessageHandler::HandleScriptMessage(SCLASMessage& message) {
  switch (message.GetEventClass()) {
    case platform::kCoreEventClass:
      return HandleScriptRequiredSuite(message);
    case platform::kAECoreSuite:
    case kScriptCoreSuiteAlias:
      return HandleScriptCoreSuite(message);
    default:
      return HandleScriptOtherEvent(message);
  }
}

bool SCLMessageHandler::HandleScriptRequiredSuite(SCLASMessage& message) {
  switch (message.GetEventID()) {
    case platform::kAEOpenApplication:
      return HandleScriptOpenApplication(message);
    case platform::kAEOpenDocuments:
      return HandleScriptOpenDocuments(message);
    case platform::kAEPrintDocuments:
      return HandleScriptPrintDocuments(message);
    case platform::kAEQuitApplication:
      return HandleScriptQuitApplication(message);
    default:
      return false;
  }
}

bool SCLMessageHandler::HandleScriptCoreSuite(SCLASMessage& message) {
  switch (message.GetEventID()) {
    case platform::kAEClose:
      return HandleScriptClose(message);
    case platform::kAEDelete:
      return HandleScriptDelete(message);
    case platform::kAECountElements:
      return HandleScriptCount(message);
    case platform::kAEGetData:
      return HandleScriptGetData(message);
    case platform::kAESetData:
      return HandleScriptSetData(message);
    case platform::kAEMove:
      return HandleScriptMove(message);
    case platform::kAEOpenDocuments:
      return HandleScriptOpen(message);
    case platform::kAESave:
      return HandleScriptSave(message);
    case platform::kAEQuitApplication:
      return HandleScriptCoreQuit(message);
    default:
      return HandleScriptOtherEvent(message);
  }
}

bool SCLMessageHandler::HandleScriptDelete(SCLASMessage&) {
  // The application gets every event that names no object.
  if (this == SCLAppServices::Get().GetApplication()) return false;
  delete this;
  return true;
}

bool SCLMessageHandler::HandleScriptOtherEvent(SCLASMessage& message) {
  if (message.GetEventClass() != kScriptLibrarySuite) return false;
  switch (message.GetEventID()) {
    case kScriptSendCommand:
      SendScriptedCommand(message);
      return true;
    case kScriptInitObject:
      InitNewObject(message);
      return false;
    default:
      return false;
  }
}
