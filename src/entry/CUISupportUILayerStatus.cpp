// The texts that the core asks about its objects: sizes, kinds, states, alternates and tooltips.
// None of them opens a window or the framework's resources.
#include <string>

#include "client/core/QClient.h"
#include "entry/CUISupportUILayer.h"
#include "entry/CatchAll.h"
#include "entry/FileSizeText.h"
#include "entry/StatusTexts.h"
#include "projects/CUIQAssets.h"
#include "projects/CUIQErrors.h"

namespace ostrel::ktl {
namespace {

// Writes what the builder gives; a builder that throws leaves the text as it was.
template <typename Build>
void FillWith(q::QCString* text, Build build) {
  CatchAll([&] {
    const std::u16string built = build();
    q::QString(text).SetUniString(built.c_str());
  });
}

}  // namespace

void CUISupportUILayer::FormatFileSize(q::QCString* text, const uint64_t* bytes) {
  if (!bytes) return;
  FillWith(text, [bytes] { return std::u16string(FormatFileSizeText(*bytes).View()); });
}

void CUISupportUILayer::GetAssetKindName(q::QCString* text, q::QCString* mime_type,
                                         q::QCString* kind) {
  CatchAll([&] {
    const q::QString kind_text(kind);
    q::QString(text).Assign(CUIQUtilities::GetAssetKindText(
        q::QString(mime_type), kind_text.GetString(q::kQStringFormatUTF8)));
  });
}

void CUISupportUILayer::GetAssetStatusText(q::QCString* text, q::QCAsset* asset, int32_t mode) {
  FillWith(text, [&] { return BuildAssetStatusText(q::QAsset(asset), mode); });
}

void CUISupportUILayer::GetEditingStateText(q::QCString* text, q::QCString* path) {
  FillWith(text, [&] {
    std::u16string state;
    BuildEditingStateText(q::QString(path), state);
    return state;
  });
}

void CUISupportUILayer::GetAlternatesStatusText(q::QCString* text, q::QCFile* file) {
  FillWith(text, [&] { return BuildAlternatesStatusText(q::QFile(file)); });
}

void CUISupportUILayer::GetToolTipText(q::QCString* text, q::QCNode* node) {
  FillWith(text, [&] { return BuildToolTipText(q::QNode(node)); });
}

void CUISupportUILayer::GetStatusCodeText(q::QCStatus* status, q::QCString* text) {
  FillWith(text, [&] {
    return std::u16string(
        CUIQUtilities::GetStatusCodeText(q::QStatus(status).GetStatusCode()).View());
  });
}

}  // namespace ostrel::ktl
