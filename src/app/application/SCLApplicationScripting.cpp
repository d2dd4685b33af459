// The Apple events that the application answers.

#include "app/application/SCLApplication.h"
#include "app/application/SCLModule.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLASMessage.h"
#include "foundation/system/SCLFileSpec.h"

using platform::kKeyDirectObject;

namespace {

constexpr OSType kScriptNewDocument = FourCC("ndoc");
constexpr platform::AEKeyword kScriptKeyFileType = FourCC("ftyp");

// Events of the class library's own suite.
constexpr OSType kScriptNewObject = FourCC("neob");
constexpr OSType kScriptLoadModule = FourCC("lomo");

// The files that the direct object names, whether it is one or a list. A text is a path.
std::vector<std::unique_ptr<SCLFileSpec>> GetFiles(const AEVTMessage& message) {
  std::vector<std::unique_ptr<SCLFileSpec>> files;
  const auto list = message.GetListParam(kKeyDirectObject);
  for (int32_t i = 0; list && i < list->Count(); ++i) {
    const platform::AEDesc item = list->GetItemDesc(i);
    auto file = SCLNew<SCLFileSpec>();
    const platform::OSErr error = item.type == platform::kTypeChar
                                      ? file->SetHFSPath(AEGetDescText(item))
                                      : file->SetAEDesc(item);
    if (error == platform::kNoErr) files.push_back(std::move(file));
  }
  return files;
}

SCLWString GetScriptName(SCLWindow& window) { return window.GetTitle(); }
SCLWString GetScriptName(SCLDocument& document) { return document.GetName(); }

template <typename T>
SCLMessageHandler* FindByName(const std::vector<T*>& elements, std::string_view name) {
  for (T* element : elements) {
    if (SCLString(GetScriptName(*element)) == name) return element;
  }
  return nullptr;
}

template <typename T>
SCLMessageHandler* FindByPosition(const std::vector<T*>& elements, int32_t index,
                                  SCLElementPosition position) {
  const auto place = SCLGetElementIndex(static_cast<int32_t>(elements.size()), index, position);
  return place ? elements[*place] : nullptr;
}

}  // namespace

std::string SCLApplication::GetAEVTMessageClass(OSType event_class, OSType event_id) const {
  const auto fits = [](OSType pattern, OSType code) {
    return pattern == platform::kTypeWildCard || pattern == code;
  };
  for (const SCLAEVTClassEntry& entry : aevt_classes_) {
    if (fits(entry.event_class, event_class) && fits(entry.event_id, event_id)) {
      return entry.class_name;
    }
  }
  return AEVTMessage::GetClassInfo()->GetName();
}

bool SCLApplication::HandleRequiredAppleEvent(AEVTMessage& message) {
  switch (message.GetEventID()) {
    case platform::kAEOpenApplication:
    case platform::kAEPrintDocuments:
      return true;
    case platform::kAEOpenDocuments:
      for (const auto& file : GetFiles(message)) {
        if (!FindDocument(*file)) OpenDocumentFile(*file);
      }
      return true;
    case platform::kAEQuitApplication:
      state_ = SCLRunState::kQuitRequested;
      return true;
    default:
      return false;
  }
}

bool SCLApplication::HandleScriptMessage(SCLASMessage& message) {
  const OSType suite = message.GetEventClass();
  const OSType id = message.GetEventID();
  const bool is_for_application = suite == platform::kCoreEventClass ||
                                  (suite == platform::kAECoreSuite &&
                                   (id == platform::kAEGetData || id == platform::kAESetData));
  if (is_for_application ||
      message.GetParamType(kKeyDirectObject) != platform::kTypeObjectSpecifier) {
    return Inherited::HandleScriptMessage(message);
  }
  SCLObject* object = message.ResolveObjectParam(kKeyDirectObject);
  if (object == this) return Inherited::HandleScriptMessage(message);
  return object && object->HandleMessage(message);
}

SCLMessageHandler* SCLApplication::GetScriptElementByIndex(OSType element_class, int32_t index,
                                                           SCLElementPosition position) {
  if (element_class == platform::kClassWindow) {
    return FindByPosition(windows_.Snapshot(), index, position);
  }
  if (element_class != platform::kClassDocument) return nullptr;
  return FindByPosition(SCLDocument::GetDocumentList().Snapshot(), index, position);
}

SCLMessageHandler* SCLApplication::GetScriptElementByName(OSType element_class,
                                                          std::string_view name) {
  if (element_class == platform::kClassWindow) return FindByName(windows_.Snapshot(), name);
  if (element_class != platform::kClassDocument) return nullptr;
  return FindByName(SCLDocument::GetDocumentList().Snapshot(), name);
}

bool SCLApplication::HandleScriptOpenApplication(SCLASMessage& message) {
  if (OfferToEventFilters(message)) return true;
  for (const SCLDocumentType& type : std::vector(document_types_)) {
    if (type.new_at_launch) NewDocument(type);
  }
  return true;
}

bool SCLApplication::HandleScriptOpenDocuments(SCLASMessage& message) {
  if (OfferToEventFilters(message)) return true;
  for (const auto& file : GetFiles(message)) OpenDocumentFile(*file);
  return true;
}

bool SCLApplication::HandleScriptQuitApplication(SCLASMessage& message) {
  if (!OfferToEventFilters(message)) state_ = SCLRunState::kQuitRequested;
  return true;
}

bool SCLApplication::HandleScriptGetData(SCLASMessage& message) {
  const SCLASMessage::Token token = message.GetDirectToken();
  if (!token.object) return false;
  if (token.property == platform::kTypeNull) {
    message.PutReplyObject(token.object);
  } else if (auto* handler = SCLCast<SCLMessageHandler>(token.object)) {
    handler->GetScriptProperty(token.property, message);
  }
  return true;
}

bool SCLApplication::HandleScriptSetData(SCLASMessage& message) {
  const SCLASMessage::Token token = message.GetDirectToken();
  auto* handler = SCLCast<SCLMessageHandler>(token.object);
  if (handler) handler->SetScriptProperty(token.property, message);
  return handler != nullptr;
}

bool SCLApplication::HandleScriptOtherEvent(SCLASMessage& message) {
  const auto is = [&](OSType suite, OSType id) {
    return message.GetEventClass() == suite && message.GetEventID() == id;
  };
  if (is(kScriptCoreSuiteAlias, kScriptNewDocument)) return NewDocumentForScript(message);
  if (is(kScriptLibrarySuite, kScriptLoadModule)) return SCLModule::HandleLoadModuleEvent(message);
  if (is(kScriptLibrarySuite, kScriptShowAlert)) return SCLAlertWindow::HandleAlertEvent(message);
  if (is(kScriptLibrarySuite, kScriptNewObject)) {
    message.PutReplyObject(
        adopted_.Add(SCLClassInfo::CreateObject(message.GetTextParam(kKeyDirectObject))));
    return true;
  }
  return Inherited::HandleScriptOtherEvent(message);
}

bool SCLApplication::NewDocumentForScript(SCLASMessage& message) {
  if (state_ != SCLRunState::kRunning || document_types_.empty()) return false;
  const auto file_type =
      message.GetParamValue<OSType>(kScriptKeyFileType, platform::kTypeEnumerated);
  const auto type = message.HasParam(kScriptKeyFileType)
                        ? FindDocumentTypeByFileType(file_type.value_or(0))
                        : document_types_.front();
  if (type) NewDocument(*type);
  return type.has_value();
}
