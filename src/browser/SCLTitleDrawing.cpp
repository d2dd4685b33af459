// How a column title looks, through the shared bevel controls or as a classic grey bevel.
#include <array>
#include <utility>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLBundleResources.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "browser/SCLTitle.h"
#include "browser/SCLTitleBar.h"
#include "foundation/system/SCLSystem.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLHiddenHost.h"
#include "graphics/draw/SCLIcon.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Ports.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"
#include "platform/widgets/ControlKinds.h"
#include "platform/widgets/Controls.h"

namespace {

// A small bevel in the window's font, which the theme draws as a list header.
constexpr int16_t kHeaderControlProc =
    platform::kControlBevelButtonSmallBevelProc + platform::kControlUsesWindowFont;
// A bar with this ID gets no arrow in its corner button.
constexpr OSType kGroupJoinBarID = FourCC("GRjn");

// One set serves all bars. A title or corner borrows a control by setting it up, showing or
// tracking it, and hiding it again, so nothing set on it may be assumed to last until the next
// use.
struct SharedControls {
  platform::ControlRef title = nullptr;         // toggles
  platform::ControlRef pressed_sort = nullptr;  // sticky
  std::unique_ptr<SCLIcon> up_icon;
  std::unique_ptr<SCLIcon> down_icon;
};

SharedControls& Shared() { return platform::Global<SharedControls>(); }

// A bevel button takes its behavior through the argument that is the minimum for other controls.
// The control starts hidden and empty in the hidden host window until ConfigureSharedControl moves
// it.
platform::ControlRef NewHeaderControl(int32_t behavior, int32_t maximum) {
  return platform::NewControl(SCLGetHiddenHostWindow(), {}, u"", false, 0, behavior, maximum,
                              kHeaderControlProc);
}

// Constructing this object ties DisposeSharedControls to the application's slot for it; nothing
// else here calls that method.
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_column_title_caches,
                                &SCLTitle::DisposeSharedControls);

// The greys of the classic bevel, normal and dark.
struct Grey {
  uint16_t normal;
  uint16_t dark;

  // Equal red, green and blue give a grey. Callers ask for the dark one when a title is pressed or
  // is the sort column.
  platform::RGBColor For(bool is_dark) const {
    const uint16_t value = is_dark ? dark : normal;
    return {value, value, value};
  }
};

constexpr Grey kBevelFill = {0xCCCC, 0x8888};
constexpr Grey kOuterCorner = {0x5555, 0x2222};
constexpr Grey kOuterLight = {0x6666, 0x1111};
constexpr Grey kOuterShadow = {0x3333, 0x4444};
constexpr Grey kInnerCorner = {0xCCCC, 0x7777};
// In the dark set the inner light, 0x5555, is darker than the inner shadow, 0xAAAA. That reverses
// the normal pair, 0xFFFF and 0x8888, and makes the title look pushed in.
constexpr Grey kInnerLight = {0xFFFF, 0x5555};
constexpr Grey kInnerShadow = {0x8888, 0xAAAA};
constexpr std::array<uint16_t, 3> kArrowGreys = {68, 102, 204};

// A line that ends where it starts paints one pixel. The pen color stays changed, so callers set
// their own before the next line.
void Pixel(SCLDraw& draw, float x, float y, const platform::RGBColor& color) {
  draw.SetForeColor(color);
  draw.MoveTo(x, y);
  draw.LineTo(x, y);
}

// The control is marked visible without being drawn, then drawn into the current port. This lets
// CreateDragImage draw it into an image instead of the window.
void DrawInCurrentPort(platform::ControlRef control) {
  platform::SetControlVisibility(control, true, false);
  platform::DrawControlInCurrentPort(control);
}

// LocalToWindow is used here on a rectangle, so the point goes through as a 1 by 1 one and comes
// back as its top left corner.
platform::Point PointInWindow(const SCLView& view, SCLPoint point) {
  const platform::Rect rect = view.LocalToWindow({point.x, point.y, 1, 1});
  return platform::MakePoint(rect.left, rect.top);
}

}  // namespace

// The shared controls

void SCLTitle::CreateSharedControls(SCLTitleBar* bar) {
  if (!bar) return;
  SharedControls& shared = Shared();
  // Each piece is made only if it is missing, so a repeated call fills gaps and leaves the rest.
  // The bar is only tested for null.
  if (!shared.title) shared.title = NewHeaderControl(platform::kControlBehaviorToggles, 1);
  if (!shared.pressed_sort) {
    shared.pressed_sort = NewHeaderControl(platform::kControlBehaviorSticky, 0);
  }
  // The icons are of use only with both controls, so they are not loaded if either could not be
  // made.
  if (!ThemeControlsAvailable()) return;
  const SCLLibraryResourcesScope resources;
  if (!shared.up_icon) shared.up_icon = std::make_unique<SCLIcon>(kSortUpIconID);
  if (!shared.down_icon) shared.down_icon = std::make_unique<SCLIcon>(kSortDownIconID);
}

void SCLTitle::DisposeSharedControls() {
  SharedControls& shared = Shared();
  shared.up_icon.reset();
  shared.down_icon.reset();
  // The pointers become null before the controls go, so ThemeControlsAvailable turns false and
  // drawing falls back to the classic bevel unless Draw creates the controls again.
  platform::DisposeControl(std::exchange(shared.title, nullptr));
  platform::DisposeControl(std::exchange(shared.pressed_sort, nullptr));
}

// Both controls are required. With just one, drawing and tracking take the classic path, so code
// past this test can use either control without a null check.
bool SCLTitle::ThemeControlsAvailable() {
  const SharedControls& shared = Shared();
  return shared.title && shared.pressed_sort;
}

// Titles and the corner button share one control, so setting up one overwrites the other. Each
// must be shown and hidden before the next is configured.
platform::ControlRef SCLTitle::ControlForKind(SCLTitleButtonKind kind) {
  switch (kind) {
    case SCLTitleButtonKind::kTitle:
    case SCLTitleButtonKind::kCorner:
      return Shared().title;
    case SCLTitleButtonKind::kPressedSort:
      return Shared().pressed_sort;
  }
  return nullptr;
}

// Takes a raw number and answers null for one that matches no kind, so only known values are cast
// to the enum.
platform::ControlRef SCLTitle::ControlForKind(int16_t kind) {
  switch (kind) {
    case static_cast<int16_t>(SCLTitleButtonKind::kTitle):
    case static_cast<int16_t>(SCLTitleButtonKind::kCorner):
    case static_cast<int16_t>(SCLTitleButtonKind::kPressedSort):
      return ControlForKind(static_cast<SCLTitleButtonKind>(kind));
    default:
      return nullptr;
  }
}

// At level 0, ShowSharedControl shows the control in the window even when an immediate draw is
// asked for.
bool SCLTitle::BrowserThemeDrawing() { return SCLGetAppearanceLevel() > 0; }

void SCLTitle::ConfigureSharedControl(SCLTitleButtonKind kind, const SCLRect& frame,
                                      SCLTitleBar* bar, const SCLWString& text,
                                      const SCLRect& text_rect, bool focus, int16_t alignment,
                                      int32_t margin, bool sort_column, bool pressed,
                                      bool direction, SCLIcon* icon, int32_t icon_offset) {
  // Fits a shared control to one title or corner and leaves it hidden; the caller shows or tracks
  // it. Without controls, a bar or a window it returns with the control as it was.
  if (!ThemeControlsAvailable() || !bar) return;
  SCLWindow* window = bar->GetWindow();
  if (!window || !window->GetWindowRef()) return;
  platform::ControlRef control = ControlForKind(kind);
  // Hidden without redrawing before it moves, so it does not appear in the new window with the
  // last title's content.
  platform::SetControlVisibility(control, false, false);
  SCLWindow::EmbedControlInWindow(control, window->GetWindowRef());
  platform::SetControlBounds(control, bar->LocalToWindow(frame));
  // Headers in a window that is not highlighted get the inactive look.
  platform::HiliteControl(
      control, window->IsHilited() ? platform::kControlNoPart : platform::kControlInactivePart);

  SCLWString shown = text;
  switch (kind) {
    case SCLTitleButtonKind::kPressedSort:
      // The condition is the whole of pressed or sort_column, so either one gives the value 1.
      platform::SetControlValue(control, pressed || sort_column ? 1 : 0);
      break;
    case SCLTitleButtonKind::kTitle:
      platform::SetControlValue(control, sort_column ? 1 : 0);
      break;
    case SCLTitleButtonKind::kCorner: {
      platform::SetControlValue(control, 0);
      platform::SetBevelButtonGraphicAlignment(control, platform::Justification::kCenter, 0);
      const SharedControls& shared = Shared();
      // A true direction shows the up icon. An icon stays on the control from its last use, so the
      // branch without an arrow has to clear it.
      SCLIcon* arrow = direction ? shared.up_icon.get() : shared.down_icon.get();
      if (bar->GetID() != kGroupJoinBarID && arrow) {
        platform::SetBevelButtonContentInfo(control, arrow->GetHandle());
      } else {
        platform::SetBevelButtonContentInfo(control, {});
      }
      break;
    }
  }
  if (kind != SCLTitleButtonKind::kCorner) {
    const bool has_icon = icon != nullptr;
    SetBevelAlignments(control, alignment, frame, !text.IsEmpty(), text_rect, margin - 1, has_icon,
                       icon_offset);
    // Called for a null icon as well, which removes the icon of the title drawn before.
    SetBevelContentIcon(control, icon);
    // The icon's share comes off the room for text: a text width of 80 with an icon offset of 18
    // leaves 62.
    const int width = Truncate(text_rect.width) - icon_offset;
    // Measuring depends on the current port and its font. With focus set the bar is made current
    // for it; otherwise the caller must already have done so.
    if (focus) {
      const SCLFocusScope focused(*bar);
      SCLDraw::TruncateThemeText(width, shown, true);
    } else {
      SCLDraw::TruncateThemeText(width, shown, true);
    }
  }
  // Set for the corner too, whose callers pass empty text, so that it does not show the last
  // title's name.
  platform::SetControlTitle(control, shown.View());
}

void SCLTitle::SetBevelAlignments(platform::ControlRef control, int16_t alignment,
                                  const SCLRect& frame, bool has_text, const SCLRect& text_rect,
                                  int32_t inset, bool has_icon, int32_t icon_offset) {
  using platform::Justification;
  const auto justification = static_cast<Justification>(alignment);
  const bool known = alignment == kTitleAlignLeft || alignment == kTitleAlignCenter ||
                     alignment == kTitleAlignRight;
  // An unknown alignment, or a title with neither icon nor text, leaves the control's alignment as
  // it is.
  if (!known || (!has_icon && !has_text)) return;
  if (has_icon && !has_text) {
    platform::SetBevelButtonGraphicAlignment(control, justification,
                                             alignment == kTitleAlignRight ? inset - 1 : 0);
    return;
  }
  // With both, the icon is placed flush left at a computed offset for all three alignments. With a
  // frame of 120, text of 60, inset 4 and icon offset 20, right alignment puts it at 120 - 60 - 4
  // = 56 and centering at (120 - 60 - 20) / 2 = 20.
  if (has_icon) {
    const int frame_width = Truncate(frame.width);
    const int text_width = Truncate(text_rect.width);
    int graphic_offset = inset;
    if (alignment == kTitleAlignRight) graphic_offset = frame_width - text_width - inset;
    if (alignment == kTitleAlignCenter)
      graphic_offset = (frame_width - text_width - icon_offset) / 2;
    platform::SetBevelButtonGraphicAlignment(control, Justification::kFlushLeft, graphic_offset);
    // Right-aligned text is measured from the right side, so it needs only the inset. Otherwise it
    // starts past the icon, at 4 + 20 = 24 with the numbers above.
    platform::SetBevelButtonTextAlignment(
        control, justification, alignment == kTitleAlignRight ? inset : inset + icon_offset);
    return;
  }
  platform::SetBevelButtonTextAlignment(control, justification, inset);
}

void SCLTitle::SetBevelContentIcon(platform::ControlRef control, SCLIcon* icon) {
  if (icon) {
    platform::SetBevelButtonContentInfo(control, icon->GetHandle());
  } else {
    platform::SetBevelButtonContentInfo(control, {});
  }
}

void SCLTitle::ShowSharedControl(SCLTitleBar* bar, bool immediate, platform::ControlRef control) {
  if (!ThemeControlsAvailable() || !bar || !control) return;
  // An immediate draw goes to the current port, which may be an image, and needs the bar's font
  // set on the control itself. Other draws show the control in its window.
  if (immediate && BrowserThemeDrawing()) {
    if (const SCLFont* font = bar->GetFont()) {
      platform::SetControlFontStyle(control, font->GetATSUStyle());
    }
    DrawInCurrentPort(control);
    return;
  }
  if (bar->GetWindow()) platform::ShowControl(control);
}

// Besides hiding them, this moves the controls back to the hidden host window. A control left in a
// bar's window would be disposed of along with that window, and the shared pointers would then be
// stale.
void SCLTitle::HideSharedControls() {
  for (platform::ControlRef control : {Shared().title, Shared().pressed_sort}) {
    if (!control) continue;
    platform::SetControlVisibility(control, false, false);
    SCLWindow::EmbedControlInWindow(control, SCLGetHiddenHostWindow());
  }
}

// Drawing

void SCLTitle::Draw(bool immediate) {
  // The controls are made at the first draw that needs them. If that fails, the classic bevel
  // below is used.
  if (!ThemeControlsAvailable() && SCLIsPureTheme()) CreateSharedControls(title_bar_);
  if (!ThemeControlsAvailable()) {
    // A pressed title previews the direction a click would give, so the arrow is already reversed
    // before the release.
    const bool direction = pressed_ ? !sort_direction_ : sort_direction_;
    DrawClassicBevel(frame_, sort_column_ || pressed_, sort_column_, direction);
    DrawTitleText(text_rect_, title_);
    return;
  }
  DrawThemeButton(false, false);
  ShowSharedControl(title_bar_, immediate, ControlForKind(SCLTitleButtonKind::kTitle));
  HideSharedControls();
}

void SCLTitle::DrawClassicBevel(const SCLRect& rect, bool dark, bool sorted, bool direction) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  draw.SetForeColor(kBevelFill.For(dark));
  draw.SetBackColor(kBevelFill.For(dark));
  draw.PaintRect(rect);
  const float left = rect.x;
  const float top = rect.y;
  // The last pixel inside, because a line paints its end point too: with x 10 and width 100 it is
  // 109, not 110.
  const float right = rect.Right() - 1;
  const float bottom = rect.Bottom() - 1;

  // The bottom left and top right corners, where light meets shadow, get a color of their own, and
  // the lines on both sides stop one pixel short of them. The inner ring repeats this one pixel
  // further in.
  Pixel(draw, left, bottom, kOuterCorner.For(dark));
  draw.SetForeColor(kOuterLight.For(dark));
  draw.MoveTo(left, bottom - 1);
  draw.LineTo(left, top);
  draw.LineTo(right - 1, top);
  Pixel(draw, right, top, kOuterCorner.For(dark));
  draw.SetForeColor(kOuterShadow.For(dark));
  draw.MoveTo(right, top + 1);
  draw.LineTo(right, bottom);
  draw.LineTo(left + 1, bottom);

  Pixel(draw, left + 1, bottom - 1, kInnerCorner.For(dark));
  draw.SetForeColor(kInnerLight.For(dark));
  draw.MoveTo(left + 1, bottom - 2);
  draw.LineTo(left + 1, top + 1);
  draw.LineTo(right - 2, top + 1);
  Pixel(draw, right - 1, top + 1, kInnerCorner.For(dark));
  draw.SetForeColor(kInnerShadow.For(dark));
  draw.MoveTo(right - 1, top + 2);
  draw.LineTo(right - 1, bottom - 1);
  draw.LineTo(left + 2, bottom - 1);

  if (sorted && !ThemeControlsAvailable()) DrawSortArrow(rect, direction);
  // Put black on white back, so that later drawing in this port is not tinted by the bevel colors.
  draw.SetForeColor(platform::kBlack);
  draw.SetBackColor(platform::kWhite);
}

void SCLTitle::DrawSortArrow(const SCLRect& frame, bool direction) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const float wide_left = frame.Right() - kSortArrowInset - kSortArrowWidth;
  // The spare height is halved as a whole number, so the arrow does not land between two pixels
  // when the frame starts on a whole one.
  const float top = frame.y + static_cast<float>((Truncate(frame.height) - kSortArrowHeight) / 2);
  const auto grey = [](uint16_t value) { return platform::RGBColor{value, value, value}; };
  for (int32_t row = 0; row < kSortArrowHeight; ++row) {
    // Row 0 is the wide one; with the direction set it lies on top and the tip points down.
    const float y = direction ? top + static_cast<float>(row)
                              : top + static_cast<float>(kSortArrowHeight - 1 - row);
    // Each row loses a pixel at both ends. A width of 7 would give rows of 7, 5, 3 and 1; in the
    // row after that left is 4 and right is 2, so they have crossed and only the two soft pixels
    // are drawn.
    const float left = wide_left + static_cast<float>(row);
    const float right = wide_left + static_cast<float>(kSortArrowWidth - 1 - row);
    if (right < left) {
      // The soft tip below the last full row.
      Pixel(draw, right, y, grey(kArrowGreys[2]));
      Pixel(draw, left, y, grey(kArrowGreys[2]));
      continue;
    }
    draw.SetForeColor(grey(kArrowGreys[0]));
    draw.MoveTo(left, y);
    draw.LineTo(right, y);
    // The ends are painted over the finished line, so they must come after it.
    Pixel(draw, left, y, grey(kArrowGreys[1]));
    Pixel(draw, right, y, grey(kArrowGreys[1]));
  }
}

void SCLTitle::DrawTitleText(const SCLRect& rect, const SCLWString& text) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  SCLWString shown = text;
  // The text is cut to fit in a copy, so the title keeps its full text for a later, wider draw.
  SCLDraw::TruncateThemeText(Truncate(rect.width), shown, true);
  const platform::RGBColor back = draw.GetBackColor();
  draw.SetForeColor(pressed_ ? platform::kWhite : platform::kBlack);
  // The background matches the fill DrawClassicBevel uses for the same state, so the edges of the
  // letters blend into it. The old background comes back at the end, while the pen is left black.
  draw.SetBackColor(kBevelFill.For(pressed_ || sort_column_));
  draw.DrawThemeTextBox(shown.View(), rect, platform::Justification::kFlushLeft);
  draw.SetForeColor(platform::kBlack);
  draw.SetBackColor(back);
}

void SCLTitle::DrawThemeButton(bool pressed, bool focus) {
  // Either width at this value marks a column whose header shows no text, though the title still
  // has its name, which the context menu lists.
  const bool textless = width_ == kTextlessWidth || min_width_ == kTextlessWidth;
  // Only a pressed sort column uses the sticky control. TrackClick chooses by sort_column_ alone,
  // so a caller that goes on to track must pass pressed as true here or the wrong control is set
  // up.
  const SCLTitleButtonKind kind =
      pressed && sort_column_ ? SCLTitleButtonKind::kPressedSort : SCLTitleButtonKind::kTitle;
  ConfigureSharedControl(kind, frame_, title_bar_, textless ? SCLWString() : title_, text_rect_,
                         focus, alignment_, margin_, sort_column_, pressed, sort_direction_,
                         HasIcon() ? icon_.get() : nullptr, GetIconOffset());
}

void SCLTitle::Redraw() {
  if (!title_bar_) return;
  // Classic drawing goes through the bar's own redraw. With theme controls the title is drawn at
  // once, which needs a visible bar in a window and the bar's port and font.
  if (!ThemeControlsAvailable()) return title_bar_->RedrawRect(frame_);
  if (!title_bar_->GetWindow() || !SCLView::IsDrawingEnabled() || !title_bar_->IsVisible()) return;
  const SCLFocusScope focus(*title_bar_);
  if (const SCLFont* font = title_bar_->GetFont()) font->ApplyToDraw();
  Draw(false);
  // The corner shows the direction of the sort title, which may have just changed. It comes after
  // the title is done because both use the same control.
  DrawCornerButton(title_bar_, false, false);
}

// Inverting twice restores the pixels, so a second call undoes the first as long as pressed_ has
// not changed in between.
void SCLTitle::InvertFrame() {
  if (pressed_ || !title_bar_) return;
  const SCLFocusScope focus(*title_bar_);
  SCLDraw::GetCurrentOrPlain().InvertRect(frame_);
}

void SCLTitle::DrawCornerButton(SCLTitleBar* bar, bool immediate, bool focus) {
  if (!ThemeControlsAvailable() || !bar || bar->GetCornerRect().IsEmpty()) return;
  const SCLTitle* sort_title = bar->GetSortTitle();
  // With no sort title the corner shows the up arrow.
  const bool direction = sort_title ? sort_title->GetSortDirection() : true;
  ConfigureSharedControl(SCLTitleButtonKind::kCorner, bar->GetCornerRect(), bar, SCLWString(), {},
                         focus, kTitleAlignCenter, 0, false, false, direction, nullptr, 0);
  ShowSharedControl(bar, immediate, ControlForKind(SCLTitleButtonKind::kCorner));
  HideSharedControls();
}

void SCLTitle::DrawEmptyHeader(const SCLRect& rect, SCLTitleBar* bar) {
  if (!ThemeControlsAvailable()) return DrawClassicBevel(rect, false, false, false);
  // Space without a column is drawn as a title with no text or icon, so that the header looks
  // unbroken.
  ConfigureSharedControl(SCLTitleButtonKind::kTitle, rect, bar, SCLWString(), {}, false,
                         kTitleAlignLeft, 0, false, false, true, nullptr, 0);
  ShowSharedControl(bar, false, ControlForKind(SCLTitleButtonKind::kTitle));
  HideSharedControls();
}

// Tracking a click in theme drawing

void SCLTitle::TrackClick(SCLPoint point) {
  // The control must already be set up for this title by DrawThemeButton; only its visibility is
  // changed here. The sort and the notifications are handled before this returns.
  if (!ThemeControlsAvailable() || !title_bar_ || !title_bar_->GetWindow()) return;
  SCLTitleBar* bar = title_bar_;
  platform::ControlRef control =
      ControlForKind(sort_column_ ? SCLTitleButtonKind::kPressedSort : SCLTitleButtonKind::kTitle);
  // A hidden control does not respond to tracking, so it is made visible first, without a redraw.
  platform::SetControlVisibility(control, true, false);
  const platform::Point start = PointInWindow(*bar, point);
  platform::ControlPartCode part = platform::kControlNoPart;
  {
    const SCLFocusScope focus(*bar);
    const platform::ScopedRgn saved_clip;
    platform::GetClip(saved_clip);
    const platform::ScopedRgn clip(saved_clip.get());
    const platform::ScopedRgn corner;
    bar->GetCornerRegion(corner);
    // The control redraws itself while it is held. Taking the corner out of the clip keeps a title
    // that reaches under the corner button from painting over it.
    platform::DiffRgn(clip, corner, clip);
    platform::SetClip(clip);
    part = platform::TrackControl(control, start);
    platform::SetClip(saved_clip);
  }
  platform::SetControlVisibility(control, false, false);
  pressed_ = false;
  // TrackControl returns once the button is up. A release outside the control gives no part, and
  // the sort stays as it was.
  if (part != platform::kControlButtonPart) return;

  if (sort_column_) {
    sort_direction_ = !sort_direction_;
    bar->Notify(FourCC("HROr"));
    return;
  }
  SCLTitle* previous = bar->GetSortTitle();
  if (previous == this) return;
  // The old title gives up the mark before this one takes it, so that two columns are not shown as
  // sorted.
  if (previous) previous->SetSortColumn(false, true);
  sort_column_ = true;
  // Records whether the direction changes along with the column: old true and new false sets it,
  // two equal directions or no old title clear it.
  bar->SetDirectionChanged(previous && previous->GetSortDirection() != sort_direction_);
  bar->SetSortTitleRaw(this);
  // Sent after the marks and the bar's sort title are in place, so a listener that asks the bar
  // finds the new column.
  bar->Notify(FourCC("HSel"));
  if (SCLWindow* window = bar->GetWindow()) {
    // Only a change of sort column gets here; the reversal above returns earlier.
    if (auto* document = SCLCast<SCLDocument>(window->GetHandler())) document->SetModified(true);
  }
}

void SCLTitle::TrackCornerButton(SCLPoint point, SCLTitleBar* bar) {
  // The caller must have set up the shared control for the corner. Without a sort title there is
  // no direction to reverse.
  if (!ThemeControlsAvailable() || !bar || !bar->GetWindow() || !bar->GetSortTitle()) return;
  platform::ControlRef control = ControlForKind(SCLTitleButtonKind::kCorner);
  platform::SetControlVisibility(control, true, false);
  const platform::Point start = PointInWindow(*bar, point);
  platform::ControlPartCode part = platform::kControlNoPart;
  {
    const SCLFocusScope focus(*bar);
    part = platform::TrackControl(control, start);
  }
  platform::SetControlVisibility(control, false, false);
  if (part != platform::kControlButtonPart) return;
  // Asked for again, since the sort title may have changed while the button was held.
  SCLTitle* sort_title = bar->GetSortTitle();
  if (!sort_title) return;
  sort_title->SetSortDirection(!sort_title->GetSortDirection());
  bar->Notify(FourCC("HROr"));
}

// Dragging

platform::RgnHandle SCLTitle::GetFrameRegion() {
  // The caller owns the region and must dispose of it, as StartDrag does. It is in window
  // coordinates, or in the title's own when there is no bar.
  const platform::RgnHandle region = platform::NewRgn();
  if (!title_bar_) {
    platform::RectRgn(region, frame_.ToQDRect());
    return region;
  }
  platform::RectRgn(region, title_bar_->LocalToWindow(frame_));
  return region;
}

void SCLTitle::CreateDragImage(std::unique_ptr<SCLPixMap>& image, platform::RgnHandle& region,
                               platform::Point& offset) {
  region = GetFrameRegion();
  const platform::Rect bounds = platform::GetRegionBounds(region);
  // The region has to line up with an image that starts at 0, 0. A title at left 100 and top 20 is
  // shifted by -100 and -20.
  platform::OffsetRgn(region, -bounds.left, -bounds.top);
  const SCLPoint global = title_bar_ ? title_bar_->LocalToGlobal(frame_.Origin()) : frame_.Origin();
  // The title's top left on the screen, so the image starts out exactly over the title being
  // dragged.
  offset = platform::MakePoint(Truncate(global.x), Truncate(global.y));

  image = std::make_unique<SCLPixMap>();
  image->InitWithSize(frame_.Size());
  const SCLRect origin_rect = {0, 0, frame_.width, frame_.height};
  if (ThemeControlsAvailable() && title_bar_ && title_bar_->GetWindow()) {
    // DrawThemeButton reads the frame and text rectangle from the members, so they are moved to
    // the image's origin for this drawing and must be put back before returning.
    const SCLRect saved_frame = frame_;
    const SCLRect saved_text = text_rect_;
    frame_ = origin_rect;
    CalcTextRect(frame_, text_rect_);
    DrawThemeButton(true, true);
    platform::ControlRef control = ControlForKind(sort_column_ ? SCLTitleButtonKind::kPressedSort
                                                               : SCLTitleButtonKind::kTitle);
    // ConfigureSharedControl placed the control in window coordinates. The image has its own
    // origin, so without this the button would be drawn off to one side or outside it.
    platform::SetControlBounds(control, origin_rect.ToQDRect());
    image->BeginDrawing();
    if (const SCLFont* font = title_bar_->GetFont()) font->ApplyToDraw();
    SCLDraw::GetCurrentOrPlain().EraseRect(origin_rect);
    // The immediate form is needed, as it draws into the current port, which is the image between
    // BeginDrawing and EndDrawing.
    ShowSharedControl(title_bar_, true, control);
    image->EndDrawing();
    HideSharedControls();
    frame_ = saved_frame;
    text_rect_ = saved_text;
    return;
  }
  image->BeginDrawing();
  SCLDraw::GetCurrentOrPlain().EraseRect(origin_rect);
  DrawClassicBevel(origin_rect, sort_column_, sort_column_, sort_direction_);
  // The font is applied before the text rectangle is worked out and the text drawn, so both go by
  // the bar's font.
  if (title_bar_ && title_bar_->GetFont()) title_bar_->GetFont()->ApplyToDraw();
  SCLRect text_rect;
  CalcTextRect(origin_rect, text_rect);
  DrawTitleText(text_rect, title_);
  image->EndDrawing();
}
