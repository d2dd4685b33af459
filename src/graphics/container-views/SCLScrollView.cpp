#include "graphics/container-views/SCLScrollView.h"

#include <algorithm>

#include "app/windows/SCLWindow.h"
#include "foundation/object/SCLControlMsg.h"
#include "graphics/draw/SCLCoord.h"
#include "graphics/draw/SCLDraw.h"
#include "platform/draw/Theme.h"
#include "platform/windows/Keys.h"

namespace {

constexpr uint32_t kSinceLineSteps = 1;
constexpr uint32_t kSinceGrid = 8;
constexpr float kLineStepWithoutDocument = 10;

constexpr uint32_t kFlagPartOfScrollView = 0x4;
// A bar's outer edge lies on the border.
constexpr float kBarOverlap = SCLScrollView::kBarThickness - 1;
constexpr platform::RGBColor kBorderColor = platform::MakeColor(0x888888);
// The theme's focus ring lies outside the frame, by this much.
constexpr float kFocusRingOutset = 3;

// The document and the content view along one axis.
struct Span {
  float origin = 0;
  float length = 0;
  float visible = 0;

  float Range() const { return length - visible; }
  float OriginFor(SCLSlider& bar) const { return std::min(0.0f, -bar.GetFloatValue() * Range()); }
  float OriginWithoutGap() const { return std::min(0.0f, std::max(origin, -Range())); }

  // The origin that brings a position outside the content view to its edge.
  float OriginToReach(float position) const {
    if (position < 0) return std::min(0.0f, origin - position);
    if (position < visible) return origin;
    return std::min(0.0f, std::max(origin - (position - visible), -Range()));
  }

  void ShowOn(SCLSlider& bar, float line_step) const {
    bar.SetEnabled(Range() > 0);
    if (Range() <= 0) return;
    bar.SetPageStep(visible / Range());
    bar.SetLineStep(line_step / Range());
    bar.SetVisibleSize(visible / length);
    bar.SetFloatValue(-origin / Range());
  }
};

struct Spans {
  Spans(const SCLView& document, const SCLView& content)
      : x{document.GetFrame().x, document.GetSize().width, content.GetSize().width},
        y{document.GetFrame().y, document.GetSize().height, content.GetSize().height} {}

  Span x;
  Span y;
};

int Snap(float position, int grid) {
  const int pixel = Truncate(position);
  return pixel - pixel % grid;
}

}  // namespace

SCL_DEFINE_CLASS(SCLScrollView);

void SCLScrollView::InitWithFrameAndBars(const SCLRect& frame, bool horizontal_bar,
                                         bool vertical_bar) {
  Inherited::InitWithFrame(frame);
  CreateMissingParts();
  horizontal_bar_.SetAttached(*this, horizontal_bar);
  vertical_bar_.SetAttached(*this, vertical_bar);
  LayoutParts();
  TakeNoClicks();
}

void SCLScrollView::CreateMissingParts() {
  using enum SCLResizeMode;
  if (!content_) {
    content_ = AddSubview(SCLNewView(GetBounds()));
    content_->SetResizeModes(kGrow, kGrow);
  }
  if (!horizontal_bar_) {
    horizontal_bar_.Reset(
        NewBar({0, 0, 2 * kBarThickness, kBarThickness}, kCommandHorizontalScroll, {kGrow, kMove}));
    horizontal_bar_->SetFrame(GetHorizontalBarFrame());
  }
  if (!vertical_bar_) {
    vertical_bar_.Reset(
        NewBar({0, 0, kBarThickness, 2 * kBarThickness}, kCommandVerticalScroll, {kMove, kGrow}));
    vertical_bar_->SetFrame(GetVerticalBarFrame());
  }
  for (SCLSlider* bar : {GetHorizontalBar(), GetVerticalBar()}) {
    bar->SetFlags(bar->GetFlags() | kFlagPartOfScrollView);
  }
}

// The shape of the first frame decides the bar's direction, however small the scroll view is.
std::unique_ptr<SCLSlider> SCLScrollView::NewBar(const SCLRect& frame, OSType command,
                                                 SCLResizeModes modes) {
  auto bar = SCLNewView<SCLSlider>(frame);
  bar->SetCommand(command);
  bar->SetTarget(this);
  bar->SetRange(0, 1);
  bar->SetResizeModes(modes.horizontal, modes.vertical);
  return bar;
}

void SCLScrollView::TakeNoClicks() {
  SetFlag(kFlagOption, true);
  SetAcceptsMouse(false);
}

void SCLScrollView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteObject(content_.get());
  stream.WriteObject(document_.get());
  stream.WriteObject(horizontal_bar_.get());
  stream.WriteObject(vertical_bar_.get());
  stream.WriteBool(HasHorizontalBar());
  stream.WriteBool(HasVerticalBar());
  stream.WriteBool(inset_border_);
  if (stream.GetVersion() >= kSinceLineSteps) stream.WritePoint(line_steps_);
  if (stream.GetVersion() >= kSinceGrid) {
    stream.WriteShort(grid_.horizontal);
    stream.WriteShort(grid_.vertical);
  }
}

void SCLScrollView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  SCLView* content = stream.ReadObject<SCLView>();
  if (content && content->GetParent() == this) content_ = content;
  document_ = stream.ReadObject<SCLView>();
  horizontal_bar_.Read(stream, *this);
  vertical_bar_.Read(stream, *this);
  // Which bars are shown is known from the children.
  stream.ReadBool();
  stream.ReadBool();
  inset_border_ = stream.ReadBool();
  frames_content_ = false;
  CreateMissingParts();

  if (stream.GetVersion() >= kSinceLineSteps) {
    line_steps_ = stream.ReadPoint();
  } else if (document_) {
    line_steps_ = {horizontal_bar_->GetLineStep() * document_->GetContentSize().width,
                   vertical_bar_->GetLineStep() * document_->GetContentSize().height};
  } else {
    line_steps_ = {kLineStepWithoutDocument, kLineStepWithoutDocument};
  }
  if (stream.GetVersion() >= kSinceGrid) {
    const int16_t horizontal = stream.ReadShort();
    SetGrid(horizontal, stream.ReadShort());
  } else {
    TakeNoClicks();
  }
}

std::unique_ptr<SCLView> SCLScrollView::SetDocumentView(std::unique_ptr<SCLView> document) {
  std::unique_ptr<SCLView> former = document_ ? document_->RemoveFromParent() : nullptr;
  if (document) document->MoveTo({});
  document_ = content_->AddSubview(std::move(document));
  UpdateScrollBars();
  Redraw();
  return former;
}

void SCLScrollView::SetLineSteps(float horizontal, float vertical) {
  line_steps_ = {horizontal, vertical};
  UpdateScrollBars();
}

void SCLScrollView::SetBarLineFractions(float horizontal, float vertical) {
  horizontal_bar_->SetLineStep(horizontal);
  vertical_bar_->SetLineStep(vertical);
}

void SCLScrollView::SetGrid(int16_t horizontal, int16_t vertical) {
  grid_ = {std::max<int16_t>(horizontal, 1), std::max<int16_t>(vertical, 1)};
}

void SCLScrollView::SetInsetBorder(bool inset) {
  inset_border_ = inset;
  LayoutParts();
}

SCLRect SCLScrollView::GetHorizontalBarFrame() const {
  const auto [width, height] = GetSize();
  return {0, height - kBarThickness, width - (HasVerticalBar() ? kBarOverlap : 0), kBarThickness};
}

SCLRect SCLScrollView::GetVerticalBarFrame() const {
  const auto [width, height] = GetSize();
  return {width - kBarThickness, 0, kBarThickness, height - (HasHorizontalBar() ? kBarOverlap : 0)};
}

void SCLScrollView::LayoutParts() {
  const float inset = inset_border_ ? 2 : 1;
  content_->SetFrame({inset, inset,
                      GetSize().width - 2 * inset - (HasVerticalBar() ? kBarOverlap : 0),
                      GetSize().height - 2 * inset - (HasHorizontalBar() ? kBarOverlap : 0)});
  if (HasHorizontalBar()) horizontal_bar_->SetFrame(GetHorizontalBarFrame());
  if (HasVerticalBar()) vertical_bar_->SetFrame(GetVerticalBarFrame());
  UpdateScrollBars();
}

void SCLScrollView::UpdateScrollBars() {
  if (!document_) {
    horizontal_bar_->SetEnabled(false);
    vertical_bar_->SetEnabled(false);
    return;
  }
  const Spans spans(*document_, *content_);
  if (HasHorizontalBar()) spans.x.ShowOn(*GetHorizontalBar(), line_steps_.x);
  if (HasVerticalBar()) spans.y.ShowOn(*GetVerticalBar(), line_steps_.y);
}

void SCLScrollView::ScrollFromBars() {
  if (!document_) return;
  const Spans spans(*document_, *content_);
  ScrollIfChanged({HasHorizontalBar() ? spans.x.OriginFor(*GetHorizontalBar()) : spans.x.origin,
                   HasVerticalBar() ? spans.y.OriginFor(*GetVerticalBar()) : spans.y.origin});
}

bool SCLScrollView::ScrollIfChanged(SCLPoint origin) {
  if (origin == document_->GetFrame().Origin()) return false;
  ScrollTo(origin);
  return true;
}

void SCLScrollView::ScrollTo(SCLPoint origin) {
  if (!document_) return;
  const SCLCoord& to_window = GetWindowCoord();
  const SCLPoint from = to_window.LocalToParent(document_->GetFrame().Origin());
  const SCLPoint wanted = to_window.LocalToParent(origin);
  const SCLPoint to = {static_cast<float>(Snap(wanted.x, grid_.horizontal)),
                       static_cast<float>(Snap(wanted.y, grid_.vertical))};
  document_->MoveTo(to_window.ParentToLocal(to));
  if (!content_->GetWindow() || !IsDrawingEnabled()) return;

  const platform::ScopedRgn uncovered;
  {
    const SCLFocusScope focus(*content_);
    platform::ScrollRect(content_->LocalToWindow(content_->GetBounds()),
                         Truncate<int16_t>(to.x - static_cast<float>(Truncate(from.x))),
                         Truncate<int16_t>(to.y - static_cast<float>(Truncate(from.y))), uncovered);
  }
  content_->RedrawRegion(uncovered);
}

bool SCLScrollView::ScrollForKey(char key) {
  if (!document_) return false;
  const Spans spans(*document_, *content_);
  const float page = std::max(spans.y.visible - line_steps_.y, line_steps_.y);
  const auto scrolled = [&](float by) {
    return std::min(0.0f, std::max(spans.y.origin - by, -std::max(spans.y.Range(), 0.0f)));
  };
  float origin = spans.y.origin;
  switch (key) {
    case platform::kUpArrowCharCode:
      origin = scrolled(-line_steps_.y);
      break;
    case platform::kDownArrowCharCode:
      origin = scrolled(line_steps_.y);
      break;
    case platform::kPageUpCharCode:
      origin = scrolled(-page);
      break;
    case platform::kPageDownCharCode:
      origin = scrolled(page);
      break;
    case platform::kHomeCharCode:
      origin = scrolled(-spans.y.length);
      break;
    case platform::kEndCharCode:
      origin = scrolled(spans.y.length);
      break;
    default:
      return false;
  }
  if (ScrollIfChanged({spans.x.origin, origin})) UpdateScrollBars();
  return true;
}

void SCLScrollView::SetShowsFocus(bool shows) {
  if (shows == shows_focus_) return;
  shows_focus_ = shows;
  if (SCLView* parent = GetParent()) {
    parent->RedrawRect(SCLInsetRectBy(GetFrame(), -kFocusRingOutset));
  }
}

void SCLScrollView::CloseGapBehindDocument() {
  if (!document_) return;
  const Spans spans(*document_, *content_);
  ScrollIfChanged({spans.x.OriginWithoutGap(), spans.y.OriginWithoutGap()});
}

void SCLScrollView::SetSize(SCLSize size) {
  Inherited::SetSize(size);
  CloseGapBehindDocument();
  UpdateScrollBars();
}

void SCLScrollView::NotifyFrameChanged() {
  CloseGapBehindDocument();
  if (document_) content_->Redraw();
  UpdateScrollBars();
}

void SCLScrollView::AutoScroll(platform::Point point, bool horizontal, bool vertical) {
  if (!document_) return;
  const SCLPoint local = content_->WindowToLocal(point);
  const Spans spans(*document_, *content_);
  if (ScrollIfChanged({horizontal ? spans.x.OriginToReach(local.x) : spans.x.origin,
                       vertical ? spans.y.OriginToReach(local.y) : spans.y.origin})) {
    UpdateScrollBars();
  }
}

void SCLScrollView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const float right = GetSize().width - 1;
  const float bottom = GetSize().height - 1;
  const float open_corner = HasHorizontalBar() && HasVerticalBar() ? kBarOverlap : 0;
  draw.SetForeColor(kBorderColor);
  draw.DrawLine({0, 0}, {0, bottom});
  draw.DrawLine({0, 0}, {right, 0});
  draw.DrawLine({0, bottom}, {right - open_corner, bottom});
  draw.DrawLine({right, 0}, {right, bottom - open_corner});
  if (shows_focus_ && GetWindow() && GetWindow()->IsHilited()) {
    const platform::ClipScope clip;
    if (const SCLView* parent = GetParent()) platform::SetClip(parent->GetVisibleRegion());
    platform::DrawThemeFocusRect(LocalToWindow(GetBounds()), true);
  }
  if (!frames_content_) return;
  draw.FrameRect(SCLInsetRectBy(content_->GetFrame(), -1));
}

bool SCLScrollView::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (command != kCommandHorizontalScroll && command != kCommandVerticalScroll) {
    return Inherited::HandleCommand(message);
  }
  if (!message.GetFlag()) ScrollFromBars();
  return true;
}
