// The commands that end at the application: documents, undo and a few of its own.

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLMemoryLevel.h"
#include "app/documents/SCLDocument.h"
#include "app/documents/SCLFileDialogs.h"
#include "app/documents/SCLUndoManager.h"
#include "controls/menus/SCLMenuItem.h"
#include "foundation/localisation/Localize.h"
#include "foundation/system/SCLFileAcc.h"
#include "foundation/system/SCLPrefSpace.h"
#include "platform/system/Resources.h"

namespace {

// For a command that is always possible.
template <typename Action>
bool Perform(const SCLControlMsg& message, Action action) {
  // A set flag means the message only asks whether the command is possible, so nothing runs and
  // the answer is still true. Without the flag the action runs first, and what it achieves has no
  // effect on the answer.
  if (!message.GetFlag()) action();
  return true;
}

// Answers a copy of the first entry whose `field` equals `value`, so the result stays valid if the
// list changes later. When two entries share a value, the earlier one wins.
std::optional<SCLDocumentType> FindType(const std::vector<SCLDocumentType>& types,
                                        OSType SCLDocumentType::*field, OSType value) {
  const auto found = std::ranges::find(types, value, field);
  return found == types.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

// Guards both New and Open. It turns false as soon as DoQuit has moved the state on, so no
// document is started between the request to quit and the end.
bool SCLApplication::MayMakeDocuments() {
  return state_ == SCLRunState::kRunning && SCLMemoryLevelBelow(kMemoryLevelCritical);
}

// The test comes before Perform, so a query gets false as well when no document can be made, and
// not only the command itself.
bool SCLApplication::DoNewDocumentCommand(SCLControlMsg& message, const SCLDocumentType& type) {
  return MayMakeDocuments() && Perform(message, [&] { NewDocument(type); });
}

// False when no document type names kCommandNew as its command, even if other types can be made by
// commands of their own.
bool SCLApplication::DoNew(SCLControlMsg& message) {
  const auto type = FindDocumentTypeByCommand(kCommandNew);
  return type && DoNewDocumentCommand(message, *type);
}

bool SCLApplication::DoOpen(SCLControlMsg& message) {
  return MayMakeDocuments() && Perform(message, [this] { DoOpenCommand(); });
}

// Only records the request. A second Quit finds the state changed and answers false, so the
// request is made once.
bool SCLApplication::DoQuit(SCLControlMsg& message) {
  return state_ == SCLRunState::kRunning &&
         Perform(message, [this] { state_ = SCLRunState::kQuitRequested; });
}

// Document types are looked up before the switch, so a type whose command equals one of the cases
// below takes that command over. A refusal from DoNewDocumentCommand is final and does not go on
// to the switch.
bool SCLApplication::HandleCommand(SCLControlMsg& message) {
  if (const auto type = FindDocumentTypeByCommand(message.GetWhat())) {
    return DoNewDocumentCommand(message, *type);
  }
  // The helper's own answer is dropped: with a helper present and the application running, the
  // command counts as handled. For a query the helper is not called at all.
  const auto pass_on_while_running = [&](SCLObject* helper) {
    return helper && state_ == SCLRunState::kRunning &&
           Perform(message, [&] { helper->HandleMessage(message); });
  };
  switch (message.GetWhat()) {
    case kCommandUndoAction:
    case kCommandRedoAction: {
      // The manager receives the message with its flag unchanged, so it answers queries as well as
      // commands.
      SCLUndoManager* manager = SCLUndoManager::GetCurrent();
      return manager && manager->HandleMessage(message);
    }
    case kCommandBeep:
      return Perform(message, platform::SysBeep);
    case kCommandChooseColor:
      return pass_on_while_running(color_picker_.get());
    case kCommandColorPickerInterface:
    case kCommandColorPickerColors:
    case kCommandColorPickerRegister:
    case kCommandColorPickerSet:
    case kCommandColorPickerPreferences:
      // A query is true as long as there is a picker. For a real command the picker's own answer
      // counts, unlike in pass_on_while_running.
      return color_picker_ && (message.GetFlag() || color_picker_->HandleMessage(message));
    case kCommandPreferences:
      return pass_on_while_running(pref_manager_.get());
    case kCommandResetPalettes:
      return Perform(message, SCLAppExtras::Get().reset_palettes);
    case kCommandPageSetup:
      return Perform(message, [this] { RunPageSetup(); });
    case kCommandDoNothing:
      return true;
    default:
      return false;
  }
}

// ---- Undo ----

bool SCLApplication::DoUndo(SCLControlMsg& message) {
  // The target alone decides whether there is an action. After ClearUndoTarget the name and
  // commands are still in the record, but they are not used here.
  const bool has_action = undo_.target.get() != nullptr;
  if (message.GetFlag()) {
    // With no action the item reads plain Undo. With an action named Typing it reads "Undo Typing"
    // at first, and "Redo Typing" once the action has been undone.
    const bool says_undo = !has_action || undo_.undo_is_next;
    SCLWString text = LocalizeZString(SCLWString(says_undo ? u"$$$/Undo=Undo" : u"$$$/Redo=Redo"));
    if (has_action) text = text + u" " + undo_.name;
    if (auto* item = SCLCast<SCLMenuItem>(message.GetSender())) item->SetText(text);
  } else if (has_action) {
    // Successive calls alternate: the first sends undo_command, the second redo_command, the third
    // undo_command again. The flag turns over only after the send, so the choice of command has to
    // be made before it.
    const OSType command = undo_.undo_is_next ? undo_.undo_command : undo_.redo_command;
    SendControlMessageNoFlag(this, undo_.target.get(), command);
    undo_.undo_is_next = !undo_.undo_is_next;
  }
  return has_action;
}

void SCLApplication::SetUndoAction(SCLMessageHandler* target, OSType undo_command,
                                   OSType redo_command, OSType release_command,
                                   const SCLWString& name, intptr_t data) {
  // The previous target is told to release its action first, because the next statement overwrites
  // both the target and the release command needed for that.
  SendControlMessageNoFlag(this, undo_.target.get(), undo_.release_command);
  undo_ = {target, undo_command, redo_command, release_command, name, data};
}

// Acts only if `handler` is the current target, so a handler that goes away leaves another's undo
// action in place. No release command is sent.
void SCLApplication::ClearUndoTarget(const SCLMessageHandler* handler) {
  if (undo_.target.get() == handler) undo_.target = nullptr;
}

// ---- Documents ----

std::optional<SCLDocumentType> SCLApplication::FindDocumentTypeByFileType(OSType file_type) const {
  return FindType(document_types_, &SCLDocumentType::file_type, file_type);
}

std::optional<SCLDocumentType> SCLApplication::FindDocumentTypeByCommand(OSType command) const {
  return FindType(document_types_, &SCLDocumentType::new_command, command);
}

SCLDocument* SCLApplication::FindDocument(const SCLFileSpec& file) const {
  for (SCLDocument* document : SCLDocument::GetDocumentList()) {
    if (file.IsSameFile(document->GetFileSpec())) return document;
  }
  return nullptr;
}

SCLDocument* SCLApplication::FindDocument(const platform::FSSpec& file) const {
  SCLFileSpec spec;
  // A file record that cannot be turned into a file spec gives the same null as a file that no
  // document has open.
  return spec.SetFSSpec(file) == platform::kNoErr ? FindDocument(spec) : nullptr;
}

// The dialog is given the file types of the registered document types. If it returns no file, the
// command ends without a change.
void SCLApplication::DoOpenCommand() {
  std::vector<OSType> file_types;
  for (const SCLDocumentType& type : document_types_) file_types.push_back(type.file_type);
  if (const auto file = ChooseDocumentFile(file_types)) OpenDocumentFile(*file);
}

std::unique_ptr<SCLFileSpec> SCLApplication::ChooseDocumentFile(
    std::span<const OSType> file_types) {
  return SCLNew<SCLOpenFileDialog>()->ChooseFile(
      LocalizeZString(SCLWString(u"$$$/Open Document=Open Document")), file_types);
}

// Answers null when memory is critical or no document type has this file type. The memory check is
// repeated here because the function can also be called without DoOpen.
SCLDocument* SCLApplication::OpenDocumentFile(const SCLFileSpec& file) {
  if (!SCLMemoryLevelBelow(kMemoryLevelCritical)) return nullptr;
  auto target = SCLNew<SCLFileAcc>();
  // Aliases are resolved first, so that the file type and the search for an open document both
  // concern the file the alias points to.
  target->SetFileSpec(file, /*resolve_alias=*/true);
  const auto type = FindDocumentTypeByFileType(target->GetFileType());
  if (!type) return nullptr;
  // A file that is already open has its document shown, so it does not get a second one.
  if (SCLDocument* open = FindDocument(*target)) {
    open->ShowDocument();
    return open;
  }
  // A document that fails to open deletes itself, so a weak reference is held across the call. The
  // final get() then gives null and not a dangling pointer.
  const SCLWeakRef<SCLDocument> document = CreateDocument(*type);
  if (document) document->OpenWithType(std::move(target), creator_, type->file_type);
  return document.get();
}

SCLDocument* SCLApplication::NewDocument(const SCLDocumentType& type) {
  // Held weakly for the same reason as in OpenDocumentFile: the document may be gone by the time
  // CreateWithType returns.
  const SCLWeakRef<SCLDocument> document = CreateDocument(type);
  if (document) document->CreateWithType(creator_, type.file_type);
  return document.get();
}

// A document owns itself: it goes when it is closed, and when it fails to open.
SCLDocument* SCLApplication::CreateDocument(const SCLDocumentType& type) {
  // release() gives up ownership, so callers hold a plain pointer that they must not delete.
  return SCLCast<SCLDocument>(CreateObjectFromResource(type.description_id)).release();
}

// ---- Printing ----

namespace {
// Used for both reading and writing. A different key would leave formats stored earlier unread.
constexpr std::string_view kPageFormatPrefKey = "PageFormat";
}  // namespace

// On success `format` points into page_format_, so changes made through it change the
// application's own format. On an error it stays null, and the next call tries again.
platform::OSStatus SCLApplication::GetPageFormat(platform::PMPageFormat*& format) {
  format = nullptr;
  if (!page_format_) {
    const platform::OwnedPrintSession session = platform::PMCreateSession();
    platform::PMPageFormat made;
    // The default is made first because it is the fallback if nothing was stored or the stored
    // bytes cannot be unflattened.
    const platform::OSStatus error = platform::PMSessionDefaultPageFormat(session.get(), made);
    if (error) return error;
    // Without a preference space, or without an entry in it, the size is 0. A buffer that is not
    // empty therefore proves that pref_space_ is set, which the next condition relies on.
    std::vector<uint8_t> kept(pref_space_ ? pref_space_->GetSize(kPageFormatPrefKey).value_or(0)
                                          : 0);
    if (!kept.empty() && pref_space_->GetData(kPageFormatPrefKey, kept)) {
      made = platform::PMUnflattenPageFormat(kept).value_or(made);
    }
    page_format_ = made;
  }
  format = &*page_format_;
  return platform::kNoErr;
}

void SCLApplication::KeepPageFormat() {
  if (page_format_ && pref_space_) {
    pref_space_->SetData(kPageFormatPrefKey, platform::PMFlattenPageFormat(*page_format_));
  }
}

void SCLApplication::RunPageSetup() {
  platform::PMPageFormat* format = nullptr;
  if (GetPageFormat(format) != platform::kNoErr) return;
  const platform::OwnedPrintSession session = platform::PMCreateSession();
  // Remembered so that the current resource file can be set back after the dialog, whatever
  // happens to it meanwhile.
  const platform::ResFileRefNum resource_file = platform::CurResFile();
  platform::PMSessionValidatePageFormat(session.get(), *format);
  bool accepted = false;
  if (platform::PMSessionPageSetupDialog(session.get(), *format, accepted) == platform::kNoErr &&
      accepted) {
    // Reached only if the dialog succeeded and was accepted, so a cancelled dialog writes nothing
    // to the preferences.
    KeepPageFormat();
  }
  platform::UseResFile(resource_file);
}
