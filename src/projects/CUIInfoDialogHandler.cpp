/*
 * Carries the shared run of a list dialog: RunDialog fills the rows, then stays in the modal loop
 * until something such as EndWithPath ends it.
 */
#include "projects/CUIInfoDialogHandler.h"

#include "app/windows/SCLWindow.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLPixMap.h"
#include "projects/CUIInfoRows.h"
#include "projects/CUIQWindows.h"

CUIInfoDialogHandler::CUIInfoDialogHandler() = default;

SCLWindow* CUIInfoDialogHandler::GetWindow() const { return window_.get(); }

platform::WindowRef CUIInfoDialogHandler::GetWindowRef() const {
  return CUIQUtilities::GetWindowRef(window_.get());
}

int32_t CUIInfoDialogHandler::RunDialog(const ostrel::q::QProject& project,
                                        const ostrel::q::QFile& file, platform::WindowRef owner) {
  FillList(project, file);
  return CUIQUtilities::RunWindowAppModal(owner, window_.get(), GetFirstFocus());
}

std::unique_ptr<SCLPixMap> CUIInfoDialogHandler::GetThumbnail(const ostrel::q::QAsset& asset) {
  return CUIInfoRows::GetThumbnail(asset);
}

bool CUIInfoDialogHandler::Refresh(bool query) {
  if (query) return false;
  // Stays in scope until the return, so the watch cursor covers the whole refill.
  const WatchCursorScope busy;
  Refill();
  return false;
}

void CUIInfoDialogHandler::EndWithPath(const SCLWString& path) {
  // Kept before the modal loop is ended, so that the path is there when RunDialog returns.
  SetResultPath(path);
  if (window_) window_->EndModal(kResultOpen);
}
