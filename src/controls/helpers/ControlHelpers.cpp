/*
 * Wraps common steps on controls, views, messages, undo and streams in free functions. Most keep
 * nothing between calls; the exception is a global stack of undo managers, on which each push
 * needs its pop. The undo finders and PostUndoableAction build their messages through
 * NewUserMessage, so each new action carries its receiver. The finders only return an action to
 * fill in, whereas PostUndoableAction also posts it.
 */
#include "controls/helpers/ControlHelpers.h"

#include <vector>

#include "app/documents/SCLUndoManager.h"
#include "app/windows/SCLAlertWindow.h"
#include "app/windows/SCLWindow.h"
#include "controls/cells/SCLTextField.h"
#include "foundation/localisation/Localize.h"
#include "foundation/object/SCLAppServices.h"
#include "foundation/object/SCLUserMessage.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLStringUtilities.h"
#include "platform/system/Global.h"
#include "platform/windows/Windows.h"

namespace {

constexpr char16_t kReplaceOneQuestion[] =
    u"$$$/AlertAskReplaceS=An item named ^Q%s^Q already exists in this location. Do you want to "
    u"replace it?";
constexpr char16_t kReplaceManyQuestion[] =
    u"$$$/AlertAskReplaceP=Some items in this location have the same names as the items you are "
    u"moving. Do you want to replace them with the ones you are moving?";
constexpr std::u16string_view kNamePlaceholder = u"%s";

// A translation is not to be trusted as a format.
SCLWString ReplaceQuestion(const SCLWString& name) {
  // An empty name selects the question about several items.
  if (name.IsEmpty()) return LocalizeZString(kReplaceManyQuestion);
  const SCLWString question = LocalizeZString(kReplaceOneQuestion);
  const int32_t place = question.Find(kNamePlaceholder);
  // A translation without the placeholder is shown as it stands, without the name. Otherwise only
  // the first placeholder is replaced, and a percent sign in the name itself has no effect.
  if (place == kTextNotFound) return question;
  return question.Left(place) + name +
         question.Mid(place + static_cast<int32_t>(kNamePlaceholder.size()));
}

// The manager's last action, when it is also the newest.
SCLUserMessage* FindJoinableAction(SCLMessageHandler* receiver, OSType command,
                                   const SCLWString* text) {
  const SCLUndoManager* manager = SCLUndoManager::GetCurrent();
  if (!manager) return nullptr;
  const SCLUndoManager::Actions& actions = manager->GetActions();
  const int32_t position = manager->GetPosition();
  // The position counts the actions that are done. With 3 actions and position 3 the last one is
  // actions[2] and may be joined. At position 2 one action has been undone, so a new step must not
  // change the one before it; at 0 there is nothing to join.
  if (position < 1 || position < static_cast<int32_t>(actions.size())) return nullptr;
  SCLUserMessage* last = actions[static_cast<size_t>(position - 1)].get();
  const bool joins = last->GetReceiver() == receiver && last->GetWhat() == command &&
                     (!text || last->GetText() == *text);
  return joins ? last : nullptr;
}

// `created` is emptied first, so afterwards it tells the two outcomes apart. If it is null, the
// answer belongs to the undo manager; if not, the caller owns the new action and must keep it
// alive while using the pointer.
SCLUserMessage* FindOrCreate(SCLMessageHandler* receiver, OSType command, const SCLWString& text,
                             intptr_t text_value, std::unique_ptr<SCLUserMessage>& created,
                             bool compare_text) {
  created.reset();
  if (SCLUserMessage* last = FindJoinableAction(receiver, command, compare_text ? &text : nullptr))
    return last;
  created = NewUserMessage(command, text, text_value, receiver);
  return created.get();
}

// The references are weak, so a manager destroyed while it waits here comes back as null instead
// of as a dangling pointer.
std::vector<SCLWeakRef<SCLUndoManager>>& PushedUndoManagers() {
  return platform::Global<std::vector<SCLWeakRef<SCLUndoManager>>, platform::kKeptWhileLoaded,
                          struct PushedGlobal>();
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
  // Folding works on a copy. The field itself changes only with `write_back`, and then only if the
  // folded text differs.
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
  // Both bounds are allowed values. For 1 to 10 with fallback 5, 10 stays and 11 becomes 5, not
  // the nearer bound.
  const int32_t result = value < minimum || value > maximum ? fallback : value;
  // When the fallback equals the value that was read, nothing is rewritten and there is no beep,
  // even if that value is out of range.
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
  // The mouse must be over this very window, since another one may cover the view. The region test
  // uses window coordinates, which is why `local` is kept apart from `point`.
  return platform::FindWindow(global).window == window &&
         platform::PtInRgn(local, view.GetVisibleRegion());
}

bool AskReplace(const SCLWString& name) {
  SCLAlertWindow alert(SCLAlertType::kCaution, ReplaceQuestion(name));
  alert.SetButtonTexts(LocalizeZString(u"$$$/OK=OK"), LocalizeZString(u"$$$/Cancel=Cancel"), {});
  alert.SetDefaultAndCancelButtons(SCLAlertWindow::kDefaultButton, SCLAlertWindow::kCancelButton);
  // Any result but the default button counts as a refusal, so nothing is replaced without a clear
  // yes.
  return alert.Run() == SCLAlertWindow::kDefaultButton;
}

bool AskReplace(const SCLString& name) { return AskReplace(SCLWString(name)); }

// Messages

void PostControlMessage(SCLSender sender, SCLObject* target, OSType command) {
  // The queue takes ownership, because the message has to outlive this call. The query below is
  // answered before it returns, so it can live on the stack.
  SCLAppServices::Get().PostMessage(std::make_unique<SCLControlMsg>(sender, command), target);
}

SCLSender QueryControlMessage(SCLSender sender, SCLObject* target, OSType command) {
  // The flag makes this a query, so the target should only answer it. The sender starts as the
  // caller's, and is meaningful as an answer only if the message was handled.
  SCLControlMsg query(sender, command, /*flag=*/true);
  return query.Send(target) ? query.GetSender() : SCLSender();
}

std::unique_ptr<SCLUserMessage> NewUserMessage(OSType command, const SCLWString& text,
                                               intptr_t text_value, SCLMessageHandler* receiver) {
  auto message = SCLUserMessage::Create(command, text, text_value);
  message->SetReceiver(receiver);
  return message;
}

// Undo

SCLUserMessage* FindOrCreateUndoMessage(SCLMessageHandler* receiver, OSType command,
                                        const SCLWString& text, intptr_t text_value,
                                        std::unique_ptr<SCLUserMessage>& created) {
  return FindOrCreate(receiver, command, text, text_value, created, /*compare_text=*/true);
}

SCLUserMessage* FindOrCreateUndoMessageByCommand(SCLMessageHandler* receiver, OSType command,
                                                 const SCLWString& text, intptr_t text_value,
                                                 std::unique_ptr<SCLUserMessage>& created) {
  return FindOrCreate(receiver, command, text, text_value, created, /*compare_text=*/false);
}

bool PostUndoableAction(SCLMessageHandler* receiver, OSType command, const SCLWString& text,
                        intptr_t text_value, SCLUndoManager* manager) {
  // The previous manager is held weakly because posting may destroy it; null is then made current.
  // Without a given manager nothing is switched, so nothing is restored.
  const SCLWeakRef<SCLUndoManager> previous(SCLUndoManager::GetCachedCurrent());
  if (manager) SCLUndoManager::SetCurrent(manager);
  std::unique_ptr<SCLUserMessage> action = NewUserMessage(command, text, text_value, receiver);
  const bool posted = SCLUserMessage::Post(action);
  if (manager) SCLUndoManager::SetCurrent(previous.get());
  return posted;
}

void PushUndoManager(SCLUndoManager* manager) {
  SCLUndoManager* current = SCLUndoManager::GetCachedCurrent();
  // The current manager is pushed even when it is the one being set. Skipping that would make the
  // matching pop take an entry that belongs to an outer push.
  PushedUndoManagers().emplace_back(current);
  if (manager != current) SCLUndoManager::SetCurrent(manager);
}

void PopUndoManager() {
  std::vector<SCLWeakRef<SCLUndoManager>>& pushed = PushedUndoManagers();
  // A pop without a push leaves the current manager alone.
  if (pushed.empty()) return;
  SCLUndoManager::SetCurrent(pushed.back().get());
  pushed.pop_back();
}

// Lists and streams

std::unique_ptr<SCLList> NewObjectList() { return SCLNew<SCLList>(); }

int32_t AppendToList(std::unique_ptr<SCLList>& list, SCLObject* item) {
  if (!list) list = NewObjectList();
  list->Add(item);
  // Items go in at the end, so the index is the new count less one: 0 for the first item of a new
  // list.
  return list->GetCount() - 1;
}

std::unique_ptr<SCLObjStream> NewObjectStreamFromData(SCLDataSource& source, OSType type) {
  const int32_t size = source.GetDataSize(type);
  // A size of zero or less counts as no data. A failed read below also gives null, before any
  // stream is made.
  if (size < 1) return nullptr;
  std::vector<std::byte> bytes(static_cast<size_t>(size));
  if (!source.GetData(type, bytes)) return nullptr;
  auto stream = std::make_unique<SCLObjStream>();
  stream->OpenWithBytes(bytes.data(), size, /*version=*/0);
  return stream;
}
