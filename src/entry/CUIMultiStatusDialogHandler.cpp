#include "entry/CUIMultiStatusDialogHandler.h"

#include "app/windows/SCLWindow.h"
#include "client/core/QContainer.h"
#include "client/strings/UIStrings.h"
#include "entry/CUIMultiStatusView.h"
#include "foundation/streams/SCLReferences.h"
#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLIcon.h"
#include "projects/CUIQErrors.h"
#include "projects/CUIQWindows.h"

namespace {

namespace q = ostrel::q;

constexpr int16_t kErrorIconID = 1010;
constexpr int16_t kWarningIconID = 1002;
constexpr int16_t kNoteIconID = 7000;

}  // namespace

SCL_DEFINE_CLASS(CUIMultiStatusDialogHandler);

CUIMultiStatusDialogHandler::CUIMultiStatusDialogHandler() = default;

const SCLReferences<SCLWindow, CUIMultiStatusView, SCLControl> kReferences(
    CUIMultiStatusDialogHandler::GetClassInfo(), {"window", "list", "message"});

void CUIMultiStatusDialogHandler::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  kReferences.Read(stream, window_, list_, message_);
}

void CUIMultiStatusDialogHandler::AfterRead() {
  Inherited::AfterRead();
  icons_[q::kQSeverityError] = std::make_unique<SCLIcon>(kErrorIconID);
  icons_[q::kQSeverityWarning] = std::make_unique<SCLIcon>(kWarningIconID);
  icons_[q::kQSeverityNote] = std::make_unique<SCLIcon>(kNoteIconID);
}

void CUIMultiStatusDialogHandler::Finalize() {
  if (list_) list_->ClearItems();
  icons_.clear();
  Inherited::Finalize();
}

void CUIMultiStatusDialogHandler::SetTitle(const SCLWString& title) {
  if (window_) window_->SetTitle(CUIQUtilities::MakeErrorWindowTitle(window_->GetTitle(), title));
}

void CUIMultiStatusDialogHandler::SetMessage(const SCLWString& message) {
  if (!message_) return;
  const SCLWString standard = ui_strings::kStatusCodeMultiStatus.GetText();
  message_->SetText(message.IsEmpty() ? standard : message);
}

void CUIMultiStatusDialogHandler::Fill(const q::QStatus& status) {
  if (!list_) return;
  list_->ClearItems();
  if (!status.IsMultiStatus()) return;

  q::QTypedContainer<q::QStatus> items;
  status.GetMultiStatus(items);
  for (const q::QStatus& item : items) list_->AddItem({FindIcon(item.GetSeverity()), item});
  list_->Relayout();
}

int32_t CUIMultiStatusDialogHandler::Run(const q::QStatus& status, platform::WindowRef parent) {
  Fill(status);
  return CUIQUtilities::RunWindowAppModal(parent, window_.get(), nullptr);
}

SCLIcon* CUIMultiStatusDialogHandler::FindIcon(int32_t severity) const {
  const auto found = icons_.find(severity);
  return found == icons_.end() ? nullptr : found->second.get();
}
