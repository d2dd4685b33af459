// A view on paper and in pictures.
#include "app/application/SCLApplication.h"
#include "app/windows/SCLWindow.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLView.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Ports.h"
#include "platform/system/Memory.h"
#include "platform/widgets/Printing.h"

namespace {

// Lets a view be placed and drawn on its own, unclipped by its parent, for a scope.
class StandAloneScope {
 public:
  // Members are initialized before this body runs, so parent_ and origin_ are saved before the
  // view is detached.
  explicit StandAloneScope(SCLView& view) : view_(view) { view_.SetParent(nullptr); }
  ~StandAloneScope() {
    // The parent goes back first, so that MoveTo computes the transforms and the clipping against
    // it again.
    view_.SetParent(parent_);
    view_.MoveTo(origin_);
  }
  StandAloneScope(const StandAloneScope&) = delete;
  StandAloneScope& operator=(const StandAloneScope&) = delete;

 private:
  SCLView& view_;
  SCLView* const parent_ = view_.GetParent();
  const SCLPoint origin_ = view_.GetFrame().Origin();
  const SCLPrintingScope printing_;
};

template <typename Drawing>
platform::PicHandle RecordPicture(SCLView& view, SCLSize size, Drawing drawing) {
  // The focus must be set before the picture is opened, because QuickDraw records what is drawn in
  // the current port. The caller owns the returned handle.
  const SCLFocusScope focus(view);
  platform::OpenPicture(SCLRect{0, 0, size.width, size.height}.ToQDRect());
  drawing();
  return platform::ClosePicture();
}

}  // namespace

void SCLView::RecordPages(SCLSize page_size,
                          const std::function<bool(platform::PicHandle)>& print) {
  if (!window_) return;
  // Counted while the view still has its parent; the scope below detaches it.
  const int32_t count = GetPageCount(page_size);
  const StandAloneScope alone(*this);
  for (int32_t page = 0; page < count; ++page) {
    const SCLPagePlacement placement = GetPageRect(page, page_size);
    MoveTo(placement.origin);
    // Each picture is released at the end of its turn, so the callback must finish with it before
    // returning.
    const platform::UniqueHandle picture(
        RecordPicture(*this, placement.page_size, [this, page] { DrawPage(page); }));
    // A false answer ends the run, and the scope still puts the view back in its place.
    if (!print(picture.get())) break;
  }
}

void SCLView::PrintView() {
  SCLApplication* application = SCLApplication::Get();
  platform::PMPageFormat* format = nullptr;
  if (!window_ || !application || application->GetPageFormat(format) != platform::kNoErr) return;
  const platform::OwnedPrintSession session = platform::PMCreateSession();
  platform::PMPrintSettings settings;
  platform::PMSessionDefaultPrintSettings(session.get(), settings);
  const platform::Rect page = platform::PMGetAdjustedPageRect(*format);
  const SCLSize page_size{static_cast<float>(page.Width()), static_cast<float>(page.Height())};
  platform::PMSetPageRange(settings, 1, GetPageCount(page_size));
  settings.job_name = std::u16string(window_->GetTitle().View());
  bool accepted = false;
  // The conditions run in order, so the document begins only after the dialog was accepted, and
  // each early return leaves no document to end.
  if (platform::PMSessionPrintDialog(session.get(), settings, *format, accepted) !=
          platform::kNoErr ||
      !accepted ||
      platform::PMSessionBeginDocument(session.get(), settings, *format) != platform::kNoErr) {
    return;
  }
  RecordPages(page_size, [&](platform::PicHandle picture) {
    if (platform::PMSessionBeginPage(session.get(), *format) != platform::kNoErr) return false;
    {
      // The port scope closes before the page ends, since the page's graphics context is for use
      // between the begin and end calls.
      const platform::PortScope on_page(platform::PMSessionGetGraphicsContext(session.get()));
      platform::DrawPicture(picture, page);
    }
    return platform::PMSessionEndPage(session.get()) == platform::kNoErr;
  });
  // Also reached when a page failed, so a document that was begun is ended.
  platform::PMSessionEndDocument(session.get());
}

SCLPagePlacement SCLView::GetPageRect(int32_t /*page*/, SCLSize page_size) {
  SCLSize page = page_size;
  if (page.width > 0 && page.width < size_.width) {
    // The page is enlarged instead of the view being shrunk; drawing the picture into the real
    // page then scales it down. An 800 by 300 view on a 600 by 900 page gives 800 by 1200, with
    // its origin at (0, 450).
    page = {size_.width, page.height * (size_.width / page.width)};
  }
  if (page.height > 0 && page.height < size_.height) {
    page = {page.width * (size_.height / page.height), size_.height};
  }
  return {{(page.width - size_.width) * 0.5f, (page.height - size_.height) * 0.5f}, page};
}

void SCLView::DrawPage(int32_t /*page*/) {
  Redraw();
  // The border is just for a window's root view, and is drawn after the content so that it lies on
  // top.
  if (!window_ || window_->GetRootView() != this) return;
  const SCLFocusScope focus(*this);
  draw_->FrameRect(GetBounds());
}

platform::PicHandle SCLView::CreatePicture() {
  if (!window_) return nullptr;
  const StandAloneScope alone(*this);
  // The picture's bounds start at (0, 0), so the view must lie there while it is recorded. The
  // scope moves it back afterwards.
  MoveTo({0, 0});
  return RecordPicture(*this, size_, [this] { Redraw(); });
}
