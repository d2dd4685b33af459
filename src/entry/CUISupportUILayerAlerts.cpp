// The alerts that the core shows through the layer: a failed status, the question whether to turn
// versioning on, and the versioning alerts about a file.
#include "client/core/QClient.h"
#include "entry/AlertDataInternal.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "projects/CUIQErrors.h"

namespace ostrel::ktl {
namespace {

// What an alert that is not shown answers, and what the user agreed to when it turns versioning on.
constexpr int32_t kNotAsked = 1;
constexpr int32_t kEnableAgreed = 1;

// Which of a file's texts go into the alert's two placeholders.
enum class AlertTexts { kProjectAndFile, kFileAndOwner, kFileOnly };

struct FileTexts {
  SCLWString first;
  SCLWString second;
};

FileTexts TextsOf(const q::QFile& file, AlertTexts which) {
  const q::QAsset asset = q::CoreObjectCast<q::QAsset>(file);
  const SCLWString name(asset.GetURL().GetFileName().GetUniString());
  switch (which) {
    case AlertTexts::kProjectAndFile:
      return {SCLWString(asset.GetProject().GetName().GetUniString()), name};
    case AlertTexts::kFileAndOwner: {
      const q::QLockInfo lock = file.GetLockInfo();
      return {name, lock ? SCLWString(lock.GetOwnerName().GetUniString()) : SCLWString()};
    }
    case AlertTexts::kFileOnly:
      break;
  }
  return {name, {}};
}

// Runs the alert of that name about the file. The check flag, when there is one, is written once
// the alert is gone: 0 when the user ticked "Don't show this again" or the alert could not be
// shown.
int32_t AskAboutFile(const char* name, AlertTexts which, q::QCFile* file_handle,
                     platform::WindowRef parent, int32_t* check_flag) {
  int32_t result = kNotAsked;
  bool show_again = check_flag && IsTrue(*check_flag);
  CatchAll([&] {
    const ResourceScope resources(parent);
    const FileTexts texts = TextsOf(q::QFile(file_handle), which);
    const SCLWString client(q::GlobalSession().GetApplicationName(true).GetUniString());
    AlertDataInternal alert(parent);
    const int32_t ended =
        alert.RunAlert(name, texts.first, texts.second, client, check_flag ? &show_again : nullptr);
    result = AlertDataInternal::MapAlertResult(ended, name);
  });
  if (check_flag) *check_flag = show_again ? 1 : 0;
  return result;
}

}  // namespace

void CUISupportUILayer::ShowStatusAlert(q::QCStatus* status, platform::WindowRef parent) {
  CatchAll([&] {
    const ResourceScope resources(parent);
    const NotifyCallbackScope progress;
    CUIQUtilities::ShowStatusError(u"", u"", q::QStatus(status), parent);
  });
}

bool CUISupportUILayer::ShowEnableTessaryAlert(q::QCSession*, platform::WindowRef parent) {
  return CatchAll(false, [parent] {
    const ResourceScope resources(parent);
    const NotifyCallbackScope progress;
    AlertDataInternal alert(parent);
    return alert.EnableTessaryAlert() == kEnableAgreed;
  });
}

void CUISupportUILayer::ServerDisconnectAlert(q::QCFile* file, platform::WindowRef parent,
                                              int32_t* check_flag) {
  AskAboutFile("ServerDisconnectAlert", AlertTexts::kProjectAndFile, file, parent, check_flag);
}

int32_t CUISupportUILayer::InUseAlert(q::QCFile* file, platform::WindowRef parent,
                                      int32_t* check_flag) {
  return AskAboutFile("InUseAlert", AlertTexts::kFileAndOwner, file, parent, check_flag);
}

int32_t CUISupportUILayer::EditAlert(q::QCFile* file, platform::WindowRef parent) {
  return AskAboutFile("EditAlert", AlertTexts::kFileAndOwner, file, parent, nullptr);
}

int32_t CUISupportUILayer::OutOfDateAlert(q::QCFile* file, platform::WindowRef parent) {
  return AskAboutFile("OutOfDateAlert", AlertTexts::kFileOnly, file, parent, nullptr);
}

int32_t CUISupportUILayer::ServerUpdateAlert(q::QCFile* file, platform::WindowRef parent) {
  return AskAboutFile("ServerUpdateAlert", AlertTexts::kFileOnly, file, parent, nullptr);
}

int32_t CUISupportUILayer::ServerVersionDeletedAlert(q::QCFile* file, platform::WindowRef parent) {
  return AskAboutFile("ServerVersionDeletedAlert", AlertTexts::kFileOnly, file, parent, nullptr);
}

int32_t CUISupportUILayer::ServerVersionMovedAlert(q::QCFile* file, platform::WindowRef parent) {
  return AskAboutFile("ServerVersionMovedAlert", AlertTexts::kFileOnly, file, parent, nullptr);
}

}  // namespace ostrel::ktl
