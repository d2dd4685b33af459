#include "controls/helpers/ControlHelpers.h"

#include <vector>

#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLTextField.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLUserMessage.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/windows/Windows.h"

namespace {

constexpr char16_t kReplaceOneQuestion[] =
    u"$$$/AlertAskReplaceS=An item named ^Q%s^Q already exists in this location. Do you want to "
    u"replace it?";
constexpr char16_t kReplaceManyQuestion[] =
    u"$$$/AlertAskReplaceP=Some items in this location have the same names as the items you are "
    u"moving. Do you want to replace them with the ones you are moving?";
constexpr std::u16string_view kNamePlaceholder = u"%s";

SCLWString Localized(const SCLWString& text) { return LocalizeZString(text); }

// A translation is not to be trusted as a format.
SCLWString ReplaceQuestion(const SCLWString& name) {
  if (name.IsEmpty()) return Localized(kReplaceManyQuestion);
  const SCLWString question = Localized(kReplaceOneQuestion);
  const int32_t place = question.Find(kNamePlaceholder);
  if (place == kTextNotFound) return question;
  return question.Left(place) + name +
         question.Mid(place + static_cast<int32_t>(kNamePlaceholder.size()));
}

}  // namespace

// Controls and fields

void SetControlTitleIfChanged(SCLControl& control, const SCLWString& title) {
  if (control.GetTitle() != title) control.SetTitle(title);
}

void SetControlTitleIfChanged(SCLControl& control, const SCLString& title) {
  SetControlTitleIfChanged(control, SCLWString(title));
}

void ClearControlTitle(SCLControl& control) { SetControlTitleIfChanged(control, SCLWString()); }

SCLString GetControlNarrowString(SCLControl& control) { return SCLString(control.GetText()); }

SCLWString GetFieldText(SCLTextField& field, bool write_back) {
  SCLWString text = field.GetTitle();
  FoldFullWidth(text);
  if (write_back) SetControlTitleIfChanged(field, text);
  return text;
}

SCLString GetFieldNarrowText(SCLTextField& field, bool write_back) {
  SCLString text = field.GetNarrowText();
  if (write_back && text != field.GetStringValue()) field.SetTitleString(text);
  return text;
}

int32_t ClampFieldValue(int32_t minimum, int32_t maximum, int32_t fallback, SCLTextField& field,
                        bool correct, bool beep) {
  const int32_t value = field.GetLongValue();
  const int32_t result = value < minimum || value > maximum ? fallback : value;
  if (correct && result != value) {
    SetControlTitleIfChanged(field, SCLWString(result));
    if (beep) platform::SysBeep();
  }
  return result;
}

// Views

bool IsViewWindowVisible(const SCLView& view) {
  return view.GetWindow() && view.GetWindow()->IsVisible();
}

void LocalToGlobalIfView(SCLPoint& point, const SCLView* view) {
  if (view) point = view->LocalToGlobal(point);
}

bool SCLGetMouseInView(const SCLView& view, SCLPoint& point) {
  if (!view.GetWindow()) return false;
  const platform::WindowRef window = view.GetWindow()->GetWindowRef();
  const platform::Point global = platform::GetGlobalMouse();
  const platform::Point local = platform::GlobalToWindow(window, global);
  point = view.WindowToLocal(local);
  return platform::FindWindow(global).window == window &&
         platform::PtInRgn(local, view.GetVisibleRegion());
}

bool AskReplace(const SCLWString& name) {
  SCLAlertWindow alert(SCLAlertType::kCaution, ReplaceQuestion(name));
  alert.SetButtonTexts(Localized(u"$$$/OK=OK"), Localized(u"$$$/Cancel=Cancel"), {});
  alert.SetDefaultAndCancelButtons(SCLAlertWindow::kDefaultButton, SCLAlertWindow::kCancelButton);
  return alert.Run() == SCLAlertWindow::kDefaultButton;
}

bool AskReplace(const SCLString& name) { return AskReplace(SCLWString(name)); }

// Messages

void PostControlMessage(SCLSender sender, SCLObject* target, OSType command) {
  SCLAppServices::Get().PostMessage(std::make_unique<SCLControlMsg>(sender, command), target);
}

SCLSender QueryControlMessage(SCLSender sender, SCLObject* target, OSType command) {
  SCLControlMsg query(sender, command, /*flag=*/true);
  return query.Send(target) ? query.GetSender() : SCLSender();
}

std::unique_ptr<SCLUserMessage> NewUserMessage(OSType command, const SCLWString& text,
                                               intptr_t text_value, SCLMessageHandler* receiver) {
  auto message = SCLUserMessage::Create(command, text, text_value);
  message->SetReceiver(receiver);
  return message;
}

// Lists and streams

std::unique_ptr<SCLList> NewObjectList() { return SCLNew<SCLList>(); }

int32_t AppendToList(std::unique_ptr<SCLList>& list, SCLObject* item) {
  if (!list) list = NewObjectList();
  list->Add(item);
  return list->GetCount() - 1;
}

std::unique_ptr<SCLObjStream> NewObjectStreamFromData(SCLDataSource& source, OSType type) {
  const int32_t size = source.GetDataSize(type);
  if (size < 1) return nullptr;
  std::vector<std::byte> bytes(static_cast<size_t>(size));
  if (!source.GetData(type, bytes)) return nullptr;
  auto stream = std::make_unique<SCLObjStream>();
  stream->OpenWithBytes(bytes.data(), size, /*version=*/0);
  return stream;
}
