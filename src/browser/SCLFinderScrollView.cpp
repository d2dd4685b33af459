/*
 * Scrolls a content view that stays in place and moves its own origin, and keeps the scroll bars
 * in step with that origin. Scroll commands, the bars and size changes work out a wanted origin
 * and hand it to ScrollTo, which turns it into whole-pixel deltas for ScrollBy. ScrollBy first has
 * the content view move its origin, then shifts the pixels already on screen and redraws what was
 * uncovered. Origins run from 0 at the start down to visible minus content extent at the end, so
 * scrolling on makes them more negative. Other views reach the scroll view around them through the
 * static functions at the end, which walk up the parents.
 */
#include "browser/SCLFinderScrollView.h"

#include <algorithm>
#include <cmath>

#include "app/windows/SCLWindow.h"
#include "browser/SCLFinderView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/views/SCLAutoScrollTarget.h"
#include "platform/draw/Shapes.h"
#include "platform/draw/Theme.h"
#include "platform/system/Global.h"

namespace {

// Written after the base's data and ahead of the frame flag. Read takes the flag only when this
// number matches, so a change to what Write puts after it needs a new number.
constexpr int16_t kStreamVersion = 1;

// The pixels of a delta; whatever its size, it is never cut to 16 bits.
int WholePixels(float value) { return Truncate(value); }

// One query message serves every walk up the parents in FindEnclosing, instead of a new one for
// each call.
SCLControlMsg& Probe() {
  return platform::Global<SCLControlMsg, platform::kKeptWhileLoaded, struct ProbeTag>(
      [] { return SCLControlMsg(SCLSender(), kCommandFinderIsScrollView); });
}

// Commands that HandleCommand passes unchanged to the content view. Each comes in two spellings,
// with the last two letters in upper or in lower case, and both must be listed here to get
// through.
bool IsLineDragCommand(OSType command) {
  switch (command) {
    case FourCC("LITE"):
    case FourCC("LICO"):
    case FourCC("LIAC"):
    case FourCC("LIEX"):
    case FourCC("LIRJ"):
    case FourCC("LIEN"):
    case FourCC("LIte"):
    case FourCC("LIco"):
    case FourCC("LIac"):
    case FourCC("LIex"):
    case FourCC("LIrj"):
    case FourCC("LIen"):
      return true;
    default:
      return false;
  }
}

enum class ScrollKind { kPageBack, kPageOn, kLineBack, kLineOn, kStart, kEnd, kToValue, kByValue };

struct ScrollKindName {
  uint16_t code;
  ScrollKind kind;
};

// The high 16 bits of a scroll command select the kind and the low 16 bits the axis. 'SbSy' splits
// into 'Sb', a page on, and 'Sy', vertical. The high half matches with a capital S only, while
// FindAxis takes either case.
constexpr ScrollKindName kScrollKinds[] = {
    {'S' << 8 | 'a', ScrollKind::kPageBack}, {'S' << 8 | 'b', ScrollKind::kPageOn},
    {'S' << 8 | 'i', ScrollKind::kLineBack}, {'S' << 8 | 'j', ScrollKind::kLineOn},
    {'S' << 8 | 'm', ScrollKind::kStart},    {'S' << 8 | 'n', ScrollKind::kEnd},
    {'S' << 8 | 'p', ScrollKind::kToValue},  {'S' << 8 | 'q', ScrollKind::kByValue},
};

std::optional<ScrollKind> FindScrollKind(OSType command) {
  const auto code = static_cast<uint16_t>(command >> 16);
  for (const auto& [name, kind] : kScrollKinds) {
    if (name == code) return kind;
  }
  return std::nullopt;
}

std::optional<SCLFinderScrollView::Axis> FindAxis(uint16_t code) {
  switch (code) {
    case 'S' << 8 | 'x':
    case 's' << 8 | 'x':
      return SCLFinderScrollView::Axis::kHorizontal;
    case 'S' << 8 | 'y':
    case 's' << 8 | 'y':
      return SCLFinderScrollView::Axis::kVertical;
    default:
      return std::nullopt;
  }
}

float Along(SCLPoint point, SCLFinderScrollView::Axis axis) {
  return axis == SCLFinderScrollView::Axis::kHorizontal ? point.x : point.y;
}

float Along(SCLSize size, SCLFinderScrollView::Axis axis) {
  return axis == SCLFinderScrollView::Axis::kHorizontal ? size.width : size.height;
}

}  // namespace

SCL_DEFINE_CLASS(SCLFinderScrollView);

SCLFinderScrollView::SCLFinderScrollView() = default;

void SCLFinderScrollView::InitWithFrameAndBars(const SCLRect& frame, bool horizontal_bar,
                                               bool vertical_bar) {
  Inherited::InitWithFrameAndBars(frame, horizontal_bar, vertical_bar);
  scroll_message_ = std::make_unique<SCLControlMsg>(this, kCommandFinderScrolled);
  SetFramesContent(false);
  ResetState();
}

// Once the message is gone ScrollBy returns at once, so a scroll asked for during the base's
// teardown does nothing.
void SCLFinderScrollView::Finalize() {
  scroll_message_.reset();
  Inherited::Finalize();
}

void SCLFinderScrollView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteShort(kStreamVersion);
  stream.WriteBool(IsFramed());
}

void SCLFinderScrollView::Read(SCLObjStream& stream) {
  // Taken before the base reads, so that the branch for another version can put back the earlier
  // value whatever the base stored.
  const bool framed = IsFramed();
  Inherited::Read(stream);
  // A stream of another version keeps the flag as it was.
  if (stream.ReadShort() == kStreamVersion) {
    SetFramesContent(stream.ReadBool());
  } else {
    SetFramesContent(framed);
  }
  // A view that comes from a stream needs its own message here, since ScrollBy does nothing
  // without one.
  scroll_message_ = std::make_unique<SCLControlMsg>(this, kCommandFinderScrolled);
}

void SCLFinderScrollView::AfterRead() {
  Inherited::AfterRead();
  ResetState();
}

// The focus flag is not streamed, so a view starts unlit both when made in code and after a read.
void SCLFinderScrollView::ResetState() { focused_ = false; }

std::unique_ptr<SCLView> SCLFinderScrollView::SetDocumentView(std::unique_ptr<SCLView> document) {
  if (document) {
    document->SetFrame(GetContentView()->GetBounds());
    document->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
  }
  return Inherited::SetDocumentView(std::move(document));
}

// The result is empty only when there is no content view. An axis code that FindAxis does not know
// still yields the origin, with both limits left at 0.
std::optional<SCLFinderScrollView::ScrollRange> SCLFinderScrollView::GetScrollRange(
    uint16_t axis_code) const {
  SCLView* document = GetDocumentView();
  if (!document) return std::nullopt;
  ScrollRange range;
  range.origin = document->GetContentOrigin();
  const std::optional<Axis> axis = FindAxis(axis_code);
  if (!axis) return range;
  // With 200 pixels visible of 1000 the end limit is -800. Content of 100 pixels gives +100, which
  // callers must expect.
  range.end_limit = WholePixels(Along(GetContentView()->GetSize(), *axis) -
                                Along(document->GetContentSize(), *axis));
  return range;
}

void SCLFinderScrollView::ScrollBy(SCLPoint delta) {
  SCLView* document = GetDocumentView();
  SCLView* clip = GetContentView();
  if (!document || !scroll_message_) return;
  // The sender is made from the address of delta, which ends with this call. Setting it back to
  // this view right after delivery keeps the stored message from referring to it later.
  scroll_message_->SetSender(SCLSender::Data(&delta));
  document->HandleMessage(*scroll_message_);
  scroll_message_->SetSender(this);

  const platform::RgnHandle update =
      platform::Global<platform::RgnHandle, platform::kKeptForEver, struct ScrollUpdate>(
          [] { return platform::NewRgn(); });
  // The region is shared by all scroll views and keeps its last contents, so it is emptied before
  // use.
  platform::SetEmptyRgn(update);
  // Without a window there are no pixels to move, but the content view has already taken its new
  // origin.
  if (!clip->GetWindow()) return;
  const platform::Rect rect = clip->LocalToWindow(clip->GetBounds());
  // The pixels move against the delta. A delta of 30 down takes the origin from 0 to -30 and
  // shifts the picture up by 30, so dv is -30.
  const int dh = -WholePixels(delta.x);
  const int dv = -WholePixels(delta.y);
  // A jump past the clip's size leaves no pixel to keep.
  if (std::abs(dh) >= rect.right - rect.left || std::abs(dv) >= rect.bottom - rect.top) {
    platform::RectRgn(update, rect);
  } else {
    // ScrollRect moves the pixels that remain visible and leaves in the region the strip it
    // uncovered, here 30 pixels at the bottom for a dv of -30.
    const SCLFocusScope focus(*clip);
    platform::ScrollRect(rect, dh, dv, update);
  }
  // During a live resize the uncovered area joins the damage gathered for the resize, instead of
  // being redrawn at once.
  if (IsLiveResize()) {
    platform::UnionRgn(GetResizeDamageRegion(), update, GetResizeDamageRegion());
  } else {
    clip->RedrawRegion(update);
  }
}

void SCLFinderScrollView::ScrollTo(SCLPoint target, bool horizontal, bool vertical) {
  SCLView* document = GetDocumentView();
  if (!document) return;
  if (horizontal) {
    // ScrollBy subtracts its delta, so the delta is the present origin minus the target: from -100
    // to -130 it is 30. A difference of less than one pixel comes out as zero and sends nothing.
    const int dx = WholePixels(document->GetContentOrigin().x - target.x);
    if (dx != 0) ScrollBy({static_cast<float>(dx), 0});
  }
  if (vertical) {
    const int dy = WholePixels(document->GetContentOrigin().y - target.y);
    if (dy != 0) ScrollBy({0, static_cast<float>(dy)});
  }
}

// Turns pixels into the fractions a bar works with. For an origin of -400, content of 1000, 200
// visible and a line step of 16, the range is 800, the visible share 0.2, the value 0.5, the page
// step 0.25 and the line step 0.02. Content that fits disables the bar first, which also keeps the
// range above zero for the divisions.
void SCLFinderScrollView::FitBar(SCLSlider& bar, float origin, float content, float visible,
                                 float line_step) {
  if (visible >= content) {
    bar.SetEnabled(false);
    return;
  }
  const float range = content - visible;
  bar.SetVisibleSize(visible / content);
  bar.SetFloatValue(-origin / range);
  bar.SetPageStep(visible / range);
  bar.SetLineStep(line_step / range);
  bar.SetEnabled(true);
  bar.Redraw();
}

void SCLFinderScrollView::FitScrollBars() {
  SCLView* document = GetDocumentView();
  if (!document) {
    GetHorizontalBar()->SetEnabled(false);
    GetVerticalBar()->SetEnabled(false);
    return;
  }
  const SCLPoint origin = document->GetContentOrigin();
  const SCLSize content = document->GetContentSize();
  const SCLSize visible = GetContentView()->GetSize();
  const SCLPoint steps = GetLineSteps();
  if (HasHorizontalBar()) {
    FitBar(*GetHorizontalBar(), origin.x, content.width, visible.width, steps.x);
  }
  if (HasVerticalBar()) {
    FitBar(*GetVerticalBar(), origin.y, content.height, visible.height, steps.y);
  }
}

void SCLFinderScrollView::UpdateScrollBars() { FitScrollBars(); }

// The inverse of FitBar: a value of 0.5 over a range of 800 gives an origin of -400. An axis whose
// bar is missing or disabled goes to 0, its start.
void SCLFinderScrollView::ScrollFromBars() {
  SCLView* document = GetDocumentView();
  if (!document) return;
  const SCLSize content = document->GetContentSize();
  const SCLSize visible = GetContentView()->GetSize();
  SCLPoint origin;
  if (HasHorizontalBar() && GetHorizontalBar()->IsEnabled()) {
    origin.x = -GetHorizontalBar()->GetFloatValue() * (content.width - visible.width);
  }
  if (HasVerticalBar() && GetVerticalBar()->IsEnabled()) {
    origin.y = -GetVerticalBar()->GetFloatValue() * (content.height - visible.height);
  }
  ScrollTo(origin, true, true);
}

// Called after a size change, when the old origin may show empty space past the end of the
// content.
void SCLFinderScrollView::KeepOriginInRange() {
  if (SCLView* document = GetDocumentView()) {
    const SCLPoint origin = document->GetContentOrigin();
    const SCLSize content = document->GetContentSize();
    const SCLSize visible = GetContentView()->GetSize();
    SCLPoint wanted = origin;
    // With content of 1000 and an origin of -800, a view grown to 300 would end 100 pixels past
    // the content, so the origin becomes -700. Content shorter than the view would give a positive
    // origin here, which the min below turns into 0.
    if (visible.width > origin.x + content.width) wanted.x = visible.width - content.width;
    if (visible.height > origin.y + content.height) wanted.y = visible.height - content.height;
    wanted = {std::min(wanted.x, 0.0f), std::min(wanted.y, 0.0f)};
    ScrollTo(wanted, wanted.x != origin.x, wanted.y != origin.y);
  }
  // Needed even when the origin stayed, because the visible share and the steps depend on the new
  // size.
  FitScrollBars();
}

void SCLFinderScrollView::SetSize(SCLSize size) {
  // The call names SCLView directly, so an override of SetSize in SCLScrollView does not run.
  SCLView::SetSize(size);
  KeepOriginInRange();
}

void SCLFinderScrollView::SetFramed(bool framed) {
  // Without this return a repeated call would shrink or grow the clip by another pixel.
  if (framed == IsFramed()) return;
  SetFramesContent(framed);
  SCLView* clip = GetContentView();
  const float change = framed ? -1 : 1;
  const SCLSize size = clip->GetSize();
  clip->SetSize({size.width + change, size.height + change});
}

void SCLFinderScrollView::SetFocusFrame(bool focused) {
  // Stored before the early return, so that a view that cannot draw now shows the right colour at
  // its next Draw.
  focused_ = focused;
  if (!IsFramed() || IsNoErase() || !GetWindow()) return;
  const SCLFocusScope focus(*this);
  DrawFrame();
}

void SCLFinderScrollView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  if (IsFramed() && !IsNoErase()) DrawFrame();
}

void SCLFinderScrollView::DrawFrame() {
  SCLView* document = GetDocumentView();
  if (!document) return;
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  // Without focus the frame takes the content's background colour, which paints over an earlier
  // highlight.
  draw.SetForeColor(focused_ ? platform::GetThemeHighlightColor() : document->GetBackColor());
  draw.SetPenSize(1, 1);
  draw.FrameRect(SCLInsetRectBy(GetContentView()->GetFrame(), -1));
  draw.SetForeColor(GetForeColor());
}

// Replaces the vertical line step only; the horizontal one is passed back as it was. Content of
// another class leaves both alone.
void SCLFinderScrollView::AdoptLineStep() {
  auto* view = dynamic_cast<SCLFinderView*>(GetDocumentView());
  if (!view) return;
  SetLineSteps(GetLineSteps().x, view->GetRowHeight());
}

// False means that the command is not a scroll command and may go on to the base. A scroll command
// with no content view is still answered with true.
bool SCLFinderScrollView::HandleScrollCommand(OSType command, const SCLControlMsg& message) {
  const std::optional<ScrollKind> kind = FindScrollKind(command);
  const std::optional<Axis> axis = FindAxis(static_cast<uint16_t>(command & 0xFFFF));
  if (!kind || !axis) return false;
  const std::optional<ScrollRange> range = GetScrollRange(static_cast<uint16_t>(command & 0xFFFF));
  if (!range) return true;

  const float origin = Along(range->origin, *axis);
  const float page = Along(GetContentView()->GetSize(), *axis);
  const float step = Along(GetLineSteps(), *axis);
  const auto end = static_cast<float>(range->end_limit);
  // Content shorter than the view has nothing to scroll to past its start.
  const float last = std::min(end, 0.0f);
  const int32_t* value = message.GetSenderData<int32_t>();
  float wanted = origin;
  switch (*kind) {
    case ScrollKind::kPageBack:
      wanted = std::min(origin + page, 0.0f);
      break;
    case ScrollKind::kPageOn:
      // From an origin of -700 with 200 visible of 1000, a page on would reach -900; the limit
      // holds it at -800.
      wanted = std::max(origin - page, last);
      break;
    case ScrollKind::kLineBack:
      wanted = std::min(origin + step, 0.0f);
      break;
    case ScrollKind::kLineOn:
      wanted = std::max(origin - step, last);
      break;
    case ScrollKind::kStart:
      wanted = 0;
      break;
    case ScrollKind::kEnd:
      wanted = last;
      break;
    case ScrollKind::kToValue:
      // A command without a value leaves the wanted origin at the present one, and ScrollTo then
      // finds nothing to move.
      if (value) wanted = std::max(static_cast<float>(*value), end);
      break;
    case ScrollKind::kByValue:
      if (value) {
        wanted = origin + static_cast<float>(*value);
        wanted = wanted > 0 ? 0 : std::max(wanted, end);
      }
      break;
  }
  SCLPoint target = range->origin;
  const bool horizontal = *axis == Axis::kHorizontal;
  (horizontal ? target.x : target.y) = wanted;
  // Only the command's axis is flagged. The bars must be fitted afterwards, as ScrollTo does not
  // touch them.
  ScrollTo(target, horizontal, !horizontal);
  FitScrollBars();
  return true;
}

bool SCLFinderScrollView::HandleCommand(SCLControlMsg& message) {
  const OSType command = message.GetWhat();
  if (command == kCommandFinderIsScrollView) return true;
  if (command == kCommandFinderLayoutChanged) {
    AdoptLineStep();
    return true;
  }
  if (IsLineDragCommand(command)) {
    SCLView* document = GetDocumentView();
    return document && document->HandleMessage(message);
  }
  if (HandleScrollCommand(command, message)) return true;
  return Inherited::HandleCommand(message);
}

bool SCLFinderScrollView::CanAcceptDrag(SCLDragMessage& drag, OSType kind) {
  SCLView* document = GetDocumentView();
  return document && document->CanAcceptDrag(drag, kind);
}

// Scrolls only once the content view says that its delay has passed, and answers true whether or
// not it scrolled.
bool SCLFinderScrollView::DragWithin(SCLDragMessage& drag) {
  if (auto* target = dynamic_cast<SCLAutoScrollTarget*>(GetDocumentView())) {
    if (target->AutoScrollDelayElapsed()) target->AutoScrollDuringDrag(drag, false, true, false);
  }
  return true;
}

SCLFinderScrollView* SCLFinderScrollView::FindEnclosing(const SCLView& view) {
  const SCLWindow* window = view.GetWindow();
  if (!window || !window->IsVisible()) return nullptr;
  for (SCLView* parent = view.GetParent(); parent; parent = parent->GetParent()) {
    // The walk starts at the parent and ends at the first view that answers the query. If that
    // view is of another class the result is null, and no view further up is tried.
    if (Probe().Send(parent)) return dynamic_cast<SCLFinderScrollView*>(parent);
  }
  return nullptr;
}

// Changes the flag without drawing, so the new colour appears at the next Draw;
// SetEnclosingFocusFrame draws at once.
void SCLFinderScrollView::SetEnclosingFocusFlag(const SCLView& view, bool focused) {
  if (SCLFinderScrollView* scroll_view = FindEnclosing(view)) scroll_view->SetFocusFlag(focused);
}

void SCLFinderScrollView::SetEnclosingFocusFrame(const SCLView& view, bool focused) {
  if (SCLFinderScrollView* scroll_view = FindEnclosing(view)) scroll_view->SetFocusFrame(focused);
}

void SCLFinderScrollView::FitEnclosingScrollBars(const SCLView& view) {
  if (SCLFinderScrollView* scroll_view = FindEnclosing(view)) scroll_view->FitScrollBars();
}
