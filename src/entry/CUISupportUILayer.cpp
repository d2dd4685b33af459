#include "entry/CUISupportUILayer.h"

#include <memory>

#include "app/windows/SCLAlertWindow.h"
#include "client/core/QClient.h"
#include "client/xmp/TXMPMeta.h"
#include "dialogs/JPEGDecoder.h"
#include "entry/CUIGenericDialogHandler.h"
#include "entry/CatchAll.h"
#include "entry/NotifyCallbackScope.h"
#include "entry/ResourceScope.h"
#include "foundation/streams/SCLStream.h"

namespace ostrel::ktl {
namespace {

bool AskInCautionAlert(SCLAlertButtons buttons, const SCLWString& question) {
  return SCLAlertWindow::ShowAlert(buttons, SCLAlertType::kCaution, question) ==
         SCLAlertWindow::kDefaultButton;
}

}  // namespace

q::QStatus NewFailure(int32_t code) {
  return q::QInternal::StatusNew(q::kQSeverityError, q::QString::NewString("CUI"), code, code,
                                 q::QString::New(), q::QString::New());
}

bool CUISupportUILayer::DecodeJpegImage(void*, q::QCImage* handle) {
  return CatchAll(false, [handle] {
    const q::QImage image(handle);
    if (!image) return false;
    if (std::u16string_view(image.GetMimeType().GetUniString()) != u"image/jpeg") return false;
    const std::span<const uint8_t> bytes = image.GetBytes();
    if (bytes.empty()) return false;
    SCLStream stream;
    stream.OpenWithBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
    return DecodeJPEGToPixMap(stream) != nullptr;
  });
}

bool CUISupportUILayer::GetXmpLabelAndRating(q::QCString* label, q::QCString* rating,
                                             const char* packet, uint32_t length) {
  return CatchAll(false, [&] {
    const TXMPMeta<std::string> metadata(packet, length);
    const auto read = [&metadata](const char* property, q::QCString* text) {
      std::string value;
      const bool exists = metadata.GetProperty(kXMPSchemaBasic, property, &value);
      q::QString(text).SetString(value.c_str(), q::kQStringFormatUTF8);
      return exists;
    };
    const bool has_label = read("Label", label);
    return read("Rating", rating) || has_label;
  });
}

int32_t CUISupportUILayer::ShowTestWindow(q::QCFile* file, platform::WindowRef parent) {
  constexpr int32_t kAlwaysShown = 1;
  CatchAll([&] {
    const ResourceScope resources(parent);
    const NotifyCallbackScope progress;
    const auto handler = std::make_unique<CUIGenericDialogHandler>();
    handler->SetFile(q::QFile(file));
    handler->BuildWindow();
    handler->Run(parent);
  });
  return kAlwaysShown;
}

bool ShowConfirmation(const SCLWString& question) {
  return AskInCautionAlert(SCLAlertButtons::kOKCancel, question);
}

bool ShowYesNoAlert(const SCLWString& question) {
  return AskInCautionAlert(SCLAlertButtons::kYesNo, question);
}

}  // namespace ostrel::ktl
