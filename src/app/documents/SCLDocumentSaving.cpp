// Saving a document, and the commands and script events that ask for it.
#include "app/application/SCLApplication.h"
#include "app/documents/DocumentFailures.h"
#include "app/documents/SCLDocument.h"
#include "app/documents/SCLFileDialogs.h"
#include "app/windows/SCLWindow.h"
#include "foundation/system/SCLASMessage.h"
#include "platform/system/AppleEvents.h"

using platform::kNoErr;

namespace {

constexpr char kSaveFailureText[] = "$$$/Could not save Document,=Could not save Document,";

constexpr OSType kScriptClassWindow = FourCC("cwin");
constexpr OSType kPropertyFile = FourCC("file");
constexpr OSType kPropertyModified = FourCC("imod");
constexpr platform::AEKeyword kKeyTargetFile = FourCC("fltp");
constexpr platform::AEKeyword kKeySaveOption = FourCC("savo");
constexpr OSType kSaveYes = FourCC("yes ");
constexpr OSType kSaveNo = FourCC("no  ");
constexpr OSType kSaveAsk = FourCC("ask ");

bool CheckUnlocked(const SCLFileSpec& file) {
  if (!file.IsLocked()) return true;
  SCLAlertWindow::StopMessage(LocalizeZString(SCLString(
      "$$$/Can't Save! This File is locked as ReadOnly!=Can't Save! This File is locked as "
      "ReadOnly!")));
  return false;
}

// Moves what is at a place out of the way, and puts it back unless the new file is kept.
class FileReplacement {
 public:
  explicit FileReplacement(const SCLFileSpec& place) : place_(place), old_(place) {
    had_file_ = place.Exists();
    if (place.IsFolder()) SCLFailOSErr(platform::kNotAFileErr);
    platform::OSErr error = had_file_ ? platform::kDuplicateNameErr : kNoErr;
    for (int32_t number = 1; error == platform::kDuplicateNameErr; ++number) {
      error = old_.Rename(std::u16string_view(SCLFormat(u".replaced-%d", number)));
    }
    SCLFailOSErr(error);
  }

  ~FileReplacement() {
    if (is_kept_ && place_.Exists()) {
      if (had_file_) old_.Delete();
      return;
    }
    place_.Delete();
    if (had_file_) old_.Rename(std::u16string_view(place_.GetName()));
  }

  void Keep() { is_kept_ = true; }

 private:
  SCLFileSpec place_;
  SCLFileSpec old_;
  bool had_file_ = false;
  bool is_kept_ = false;
};

// Null when the event names none.
std::unique_ptr<SCLFileSpec> GetFileParam(const SCLASMessage& message, platform::AEKeyword key) {
  const auto spec = message.GetParamValue<platform::FSSpec>(key, platform::kTypeFSS);
  auto file = SCLNew<SCLFileAcc>();
  if (!spec || file->SetFSSpec(*spec) != kNoErr) return nullptr;
  return file;
}

}  // namespace

void SCLDocument::WriteFile() {
  FileReplacement replacement(*file_);
  WriteContent();
  file_date_ = file_->GetModificationDate();
  SavePrefSpace();
  replacement.Keep();
}

void SCLDocument::Save() {
  if (!IsModified()) return;
  if (!file_) return SaveAs();
  if (CheckUnlocked(*file_) && TryOrTellUser(kSaveFailureText, [this] { WriteFile(); })) {
    SetModified(false);
  }
}

void SCLDocument::SaveAs() {
  if (std::unique_ptr<SCLFileSpec> file = RunSaveAsDialog()) SaveTo(std::move(file));
}

void SCLDocument::SaveTo(std::unique_ptr<SCLFileSpec> file) {
  std::swap(file_, file);
  if (!TryOrTellUser(kSaveFailureText, [this] { WriteFile(); })) {
    file_ = std::move(file);
    return;
  }
  SetName(file_->GetName());
  SetModified(false);
}

std::unique_ptr<SCLFileSpec> SCLDocument::RunSaveAsDialog() {
  std::unique_ptr<SCLFileSpec> file = SCLNew<SCLSaveAsFileDialog>()->ChooseSaveFile(
      LocalizeZString(SCLWString(u"$$$/Save As=Save As")), name_);
  return CanSaveTo(file.get()) ? std::move(file) : nullptr;
}

bool SCLDocument::CanSaveTo(const SCLFileSpec* file) {
  if (!file || !CheckUnlocked(*file)) return false;
  const SCLApplication* application = SCLApplication::Get();
  const SCLDocument* holder = application ? application->FindDocument(*file) : nullptr;
  if (!holder || holder == this) return true;
  SCLAlertWindow::StopMessage(LocalizeZString(
      SCLString("$$$/Sorry, replacing an already open file is not allowed.=Sorry, replacing an "
                "already open file is not allowed.")));
  return false;
}

bool SCLDocument::DoSave(SCLControlMsg& message) {
  if (!IsModified()) return false;
  if (!message.GetFlag()) Save();
  return true;
}

bool SCLDocument::DoSaveAs(SCLControlMsg& message) {
  if (!message.GetFlag()) SaveAs();
  return true;
}

SCLMessageHandler* SCLDocument::GetScriptElementByIndex(OSType element_class, int32_t index,
                                                        SCLElementPosition position) {
  const std::optional<int32_t> found = SCLGetElementIndex(windows_.GetCount(), index, position);
  return found && element_class == kScriptClassWindow ? windows_.GetItem(*found) : nullptr;
}

SCLMessageHandler* SCLDocument::GetScriptElementByName(OSType element_class,
                                                       std::string_view name) {
  for (SCLWindow* window : windows_) {
    if (element_class == kScriptClassWindow && SCLString(window->GetTitle()) == name) return window;
  }
  return nullptr;
}

bool SCLDocument::GetScriptProperty(OSType property, SCLASMessage& message) {
  if (property == kPropertyModified)
    return message.PutReplyValue(platform::kTypeBoolean, is_modified_);
  platform::FSSpec spec;
  if (property != kPropertyFile || !file_ || file_->GetFSSpecRaw(spec) != kNoErr) return false;
  return message.PutReplyValue(platform::kTypeFSS, spec);
}

bool SCLDocument::SetScriptProperty(OSType property, SCLASMessage& message) {
  if (property == kPropertyModified) {
    SetModified(message.GetDataBool().value_or(IsModified()));
    return true;
  }
  auto file = property == kPropertyFile ? GetFileParam(message, platform::kKeyAEData) : nullptr;
  if (!file) return false;
  file_ = std::move(file);
  SetName(file_->GetName());
  return true;
}

bool SCLDocument::HandleScriptSave(SCLASMessage& message) {
  std::unique_ptr<SCLFileSpec> file = GetFileParam(message, kKeyTargetFile);
  if (!file) {
    Save();
  } else if (CanSaveTo(file.get())) {
    SaveTo(std::move(file));
  }
  return true;
}

bool SCLDocument::HandleScriptClose(SCLASMessage& message) {
  const auto option = message.GetParamValue<OSType>(kKeySaveOption, platform::kTypeEnumerated);
  if (option == kSaveNo) SetModified(false);
  if (option == kSaveYes || option == kSaveAsk) SetModified(true);
  if (option == kSaveYes && message.HasParam(kKeyTargetFile)) HandleScriptSave(message);
  Close();
  return true;
}
