// A group's tab bar: the tabs' places, their drawing, clicks on the bar, the palette menu,
// collapsing, sliding a docked group, and tabs that come forward under a resting drag.
#include <algorithm>
#include <cmath>

#include "app/application/SCLApplication.h"
#include "app/application/SCLSystemUtilities.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/palettes/PaletteStatics.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/system/SCLDragMgrMsg.h"
#include "foundation/system/SCLEventMessage.h"
#include "graphics/draw/SCLDraw.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/draw/Regions.h"
#include "platform/text/Fonts.h"
#include "platform/text/TextDrawing.h"
#include "platform/windows/Events.h"
#include "platform/windows/Keys.h"
#include "platform/windows/Windows.h"

using palettes::Shared;
using palettes::TabImage;
using palettes::TabState;

using palettes::kEdgeGrab;
using palettes::kPlainTabStart;
using palettes::kStackedTabStart;

namespace {

constexpr float kBar = SCLDragPaletteContainer::kBarHeight;
constexpr float kTabHeight = 15;
constexpr float kTabTop = 1;
constexpr float kTitlePadding = 21;
// The fixed set stays 8 below the plain one throughout: 13 and 5 for the left cap, 12 and 4 for
// the title inset, 20 and 12 for the middle's shrink. Changing one of them alone pulls the caps or
// the title away from the width that GetTabSize gives.
constexpr float kFixedNarrowing = 8;
constexpr float kSqueezeMargin = 12;
constexpr float kMenuButtonWidth = 36;
constexpr float kLeftCapWidth = 13;
constexpr float kFixedLeftCapWidth = 5;
constexpr float kTitleInset = 12;
constexpr float kFixedTitleInset = 4;
constexpr float kMiddleShrink = 20;
constexpr float kFixedMiddleShrink = 12;
constexpr float kTitleBaseline = 10;
constexpr float kTitleLineHeight = 12;
constexpr int16_t kLeastSmoothedSize = 7;
constexpr int16_t kBoldFace = platform::kFaceBold;
constexpr platform::RGBColor kBarLineColor = {0x8888, 0x8888, 0x8888};
constexpr platform::RGBColor kOtherTabTextColor = {0x4444, 0x4444, 0x4444};
constexpr SCLPoint kGripPlace = {0, 1};
constexpr SCLPoint kTrianglePlace = {3, 4};
// The slide takes this many ticks, and reaches its end at the last but one.
constexpr uint32_t kSlideTicks = 8;

// A null icon draws nothing. A width above zero stretches the icon, while zero or a negative width
// falls back to the icon's own.
void DrawIcon(SCLIcon* icon, SCLPoint at, float width = 0) {
  if (!icon) return;
  const SCLSize size = icon->GetSize();
  icon->DrawInRect({at.x, at.y, width > 0 ? width : size.width, size.height}, 0);
}

// Cuts to whole pixels, toward zero: from 222 to 24 at t = 3/7 gives 137.14, so 137.
float Interpolate(float from, float to, float t) { return std::trunc(from * (1 - t) + to * t); }

}  // namespace

// ---- Tab places ----

float SCLDragPaletteContainer::GetBarLength() const {
  return docked_ ? GetSize().height : GetSize().width;
}

SCLRect SCLDragPaletteContainer::GetBarRect() const {
  const SCLSize size = GetSize();
  return docked_ ? SCLRect{0, 0, kBar, size.height} : SCLRect{0, 0, size.width, kBar};
}

// Measures in bold even for tabs drawn plain, since the current tab is bold and a change of tab
// must not move the others. The text width loses its fraction first: 60.7 becomes 60, which makes
// a tab of 81, or 73 for a fixed palette. Without a view or a font the size is empty.
SCLSize SCLDragPaletteContainer::GetTabSize(int32_t index) const {
  const SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view || !tab_font_) return {};
  SCLFont bold(*tab_font_);
  bold.SetStyle(kBoldFace);
  const std::u16string title(view->GetTitle().View());
  float width = static_cast<int16_t>(bold.GetThemeTextWidth(title)) + kTitlePadding;
  if (view->IsFixed()) width -= kFixedNarrowing;
  return {width, kTabHeight};
}

// Works in strip coordinates, in which the bar runs from left to right even when the group is
// docked. The first pass sets the tabs side by side, and the second runs only when they do not
// fit.
void SCLDragPaletteContainer::LayoutTabs() {
  const float length = GetBarLength();
  const float start = IsStacked() ? kStackedTabStart : kPlainTabStart;
  float x = start;
  const int32_t count = palettes_.GetCount();
  for (int32_t index = 0; index < count; ++index) {
    SCLRect& tab = palettes_.GetItem(index)->GetTabRect();
    const SCLSize size = GetTabSize(index);
    // Only raises the flag and does not clear it, so a caller that wants to know about this layout
    // alone must clear it first, as SetSize does.
    if (tab.x != x) Shared().tabs_changed = true;
    tab = {x, kTabTop, size.width, size.height};
    x += std::trunc(size.width);
  }
  if (x + kSqueezeMargin <= length - kBar) return;

  // Too many to fit: they close up, and overlap.
  const float factor = (length - kBar) / (x + kSqueezeMargin);
  // The first pass has overwritten the old squeezed places, so they can't be compared any more. A
  // squeezed bar therefore counts as changed at each layout.
  Shared().tabs_changed = true;
  const SCLWindow* window = GetWindow();
  const bool with_documents = window && window->GetEffectiveLayer() == SCLWindowLayer::kDocument;
  for (int32_t index = 0; index < count; ++index) {
    SCLRect& tab = palettes_.GetItem(index)->GetTabRect();
    // The right edge is scaled and the width kept, so tabs slide under one another. With x at 228
    // and 180 to fill, the factor is 180 / 240 = 0.75, and a tab of width 60 that ended at 100 now
    // ends at 75 and starts at 15.
    const float squeezed = std::trunc((tab.x + tab.width) * factor - tab.width);
    // In a window of the document layer each tab starts at least 4 further along than the lowest
    // place of the one before it. Elsewhere the lowest place is the common start, where several
    // tabs may pile up.
    tab.x = with_documents ? std::max(4.0f * static_cast<float>(index), squeezed)
                           : std::max(squeezed, start);
  }
}

// The point is in the container's own coordinates and is turned into strip coordinates here when
// docked. An out-of-range current_ answers -1 before it can be used as an index.
int32_t SCLDragPaletteContainer::FindTabAt(SCLPoint point) const {
  const int32_t count = palettes_.GetCount();
  if (current_ < 0 || current_ >= count) return -1;
  if (docked_) point = ToStripCoordinates(point);
  const auto hits = [&](int32_t index) {
    SCLRect tab = palettes_.GetItem(index)->GetTabRect();
    // The hit area reaches 2 below the tab, so a tab at y 1 with height 15 answers down to 18.
    tab.height += 2;
    return SCLPointInRect(point, tab);
  };
  // The search runs against the painting order in DrawTabBar: current tab, then the higher ones
  // outward, then the lower ones outward. Where tabs overlap, the click thus goes to the one seen
  // on top. Change both orders together.
  if (hits(current_)) return current_;
  for (int32_t index = current_ + 1; index < count; ++index) {
    if (hits(index)) return index;
  }
  for (int32_t index = current_ - 1; index >= 0; --index) {
    if (hits(index)) return index;
  }
  return -1;
}

// Takes the mouse's place at the time of the call, not from an event, so SpringTab can ask again
// while a drag goes on.
int32_t SCLDragPaletteContainer::FindTabUnderMouse() {
  const SCLFocusScope focus(*this);
  return FindTabAt(GlobalToLocal(QDPointToSCLPoint(platform::GetGlobalMouse())));
}

// ---- Drawing ----

void SCLDragPaletteContainer::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  if (docked_) {
    DrawDockedTabBar(side_ == Side::kRight);
  } else {
    DrawTabBar(false);
  }
}

// Draws the bar lying flat in both cases. For a docked group the caller has made an offscreen map
// current and turns the result afterwards, so nothing here may depend on the side.
void SCLDragPaletteContainer::DrawTabBar(bool docked_bar) {
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const float length = GetBarLength();
  draw.SetThemeBackground(SCLDraw::kNoTheme);
  if (SCLPict* bar = palettes::GetBarPicture()) bar->DrawInRect({0, 0, length, kBar}, 0);
  if (IsStacked()) {
    DrawIcon(palettes::GetTabImage(TabImage::kGrip), kGripPlace);
    DrawIcon(palettes::GetTabImage(collapsed_ ? TabImage::kCollapsed : TabImage::kExpanded),
             kTrianglePlace);
  }
  if (tab_font_) tab_font_->ApplyToDraw();
  draw.SetThemePen(SCLDraw::kNoTheme);
  draw.SetForeColor(kBarLineColor);
  draw.DrawLine({0, kBar - 1}, {length, kBar - 1});
  if (docked_bar) {
    draw.SetForeColor(platform::kBlack);
  } else {
    PrepareDrawing();
  }

  const int32_t count = palettes_.GetCount();
  if (count > 0) {
    // Lower tabs go from the left up to the current one and higher tabs from the right down to it,
    // so overlapping neighbours step back on both sides. The current tab comes last and covers
    // both.
    for (int32_t index = 0; index < current_; ++index) DrawTab(index, false, false);
    for (int32_t index = count - 1; index > current_; --index) DrawTab(index, false, false);
    DrawTab(current_, true, Shared().draws_current_tab_pressed);
  }
  const SCLWindow* window = GetWindow();
  const SCLDragPaletteView* view = GetCurrentPaletteView();
  if (window && window->IsHilited() && view && view->GetPaletteMenu()) {
    DrawIcon(Shared().draws_menu_button_pressed ? Shared().menu_button_pressed.get()
                                                : Shared().menu_button.get(),
             {length - kMenuButtonWidth, 1});
  }
  // The flag is shared by the groups and lasts for one drawing: the next drawing of a bar shows
  // the button released unless InvalidateMenuButton raises the flag again.
  Shared().draws_menu_button_pressed = false;
}

void SCLDragPaletteContainer::DrawTab(int32_t index, bool current, bool pressed) {
  const SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view) return;
  SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
  const SCLRect& tab = view->GetTabRect();
  {
    // Skips a tab that lies outside the clip. The rectangle is widened to the right by a bar's
    // height before the test, so a tab that only just misses the clip is still drawn.
    platform::Rect in_port = draw.RectToPort(tab);
    in_port.right += static_cast<int16_t>(kBar);
    const platform::ScopedRgn clip;
    platform::GetClip(clip);
    if (!platform::RectInRgn(in_port, clip)) return;
  }
  // Pressed wins over current, which matters because DrawTabBar passes both for the current tab
  // during a click.
  const TabState state = pressed   ? TabState::kPressed
                         : current ? TabState::kCurrent
                                   : TabState::kOther;
  const bool fixed = view->IsFixed();
  DrawIcon(palettes::GetTabImage(TabImage::kLeftCap, state), {tab.x - 1, tab.y});
  // The pieces join up from the tab's width. A plain tab at x 40 of width 81 has its left cap at
  // 39, its middle at 52 for 61 and its right cap at 113. A fixed one of width 73 has them at 39,
  // at 44 for 61, and at 105.
  const float middle_x = tab.x - 1 + (fixed ? kFixedLeftCapWidth : kLeftCapWidth);
  const float middle_width = tab.width - (fixed ? kFixedMiddleShrink : kMiddleShrink);
  DrawIcon(palettes::GetTabImage(TabImage::kMiddle, state), {middle_x, tab.y}, middle_width);
  DrawIcon(palettes::GetTabImage(TabImage::kRightCap, state), {middle_x + middle_width, tab.y});

  const float box_x = tab.x + (fixed ? kFixedTitleInset : kTitleInset);
  const float box_width = tab.width - (fixed ? kFixedMiddleShrink : kMiddleShrink);
  if (tab_font_) tab_font_->ApplyToDraw();
  const SCLWindow* window = GetWindow();
  if (pressed) {
    draw.SetThemeTextColor(SCLDraw::kNoTheme);
    draw.SetForeColor(platform::kWhite);
  } else if (!window || !window->IsHilited()) {
    draw.SetThemeTextColor(platform::kThemeTextColorDialogInactive);
  } else if (current) {
    draw.SetThemeTextColor(platform::kThemeTextColorDialogActive);
  } else {
    draw.SetForeColor(kOtherTabTextColor);
  }
  draw.SetTextMode(platform::kSrcOr);
  draw.SetTextFace(current ? kBoldFace : 0);

  // The smoothing setting outlives this drawing, so it is saved here and put back after the title.
  const platform::TextSmoothing smoothing = platform::GetAntiAliasedTextEnabled();
  platform::SetAntiAliasedTextEnabled({true, kLeastSmoothedSize});
  const std::u16string title(view->GetTitle().View());
  // Measured after the face is set, so a plain title is centred by its plain width in a box that
  // was sized for bold. A text of 50 in a box of 61 starts trunc(5.5) = 5 in.
  const float text_width = draw.GetThemeTextWidth(title);
  draw.MoveTo(box_x + std::trunc((box_width - text_width) * 0.5f),
              tab.y + (tab.height - kTitleLineHeight) * 0.5f + kTitleBaseline);
  draw.DrawThemeString(title);
  platform::SetAntiAliasedTextEnabled(smoothing);
  // Puts the text colour, mode and face back, so that neither the next tab nor later drawing
  // inherits them.
  draw.SetThemeTextColor(SCLDraw::kNoTheme);
  draw.SetTextMode(platform::kSrcOr);
  draw.SetTextFace(0);
}

// Draws the flat bar into a map as long as the group is high, then turns it into an upright strip.
// Counter-clockwise, on the right side, the bar's end with the menu button comes to the top; on
// the left it comes to the bottom. IsOnMenuButton and InvalidateMenuButton rely on this.
void SCLDragPaletteContainer::DrawDockedTabBar(bool counter_clockwise) {
  const SCLSize size = GetSize();
  const float height = size.height;
  SCLPixMap bar;
  bar.InitWithDepth(32, {height, kBar});
  {
    const SCLPixMap::DrawingScope drawing(bar);
    SCLDraw& draw = SCLDraw::GetCurrentOrPlain();
    draw.SetThemeBackground(platform::kThemeBrushDialogBackgroundActive);
    draw.EraseRect({0, 0, height, kBar});
    DrawTabBar(true);
  }
  SCLPixMap strip;
  strip.InitWithDepth(32, {kBar, height});
  bar.RotateInto(strip, counter_clockwise);
  SCLDraw& draw = GetDraw();
  // Copying a map tints it with the current fore and back colours, so they must be black and white
  // here or the strip changes colour.
  draw.SetThemePen(SCLDraw::kNoTheme);
  draw.SetForeColor(platform::kBlack);
  draw.SetBackColor(platform::kWhite);
  // A left group that is slid out carries its bar on the right, the edge that moves into the
  // screen.
  const bool at_far_side = side_ == Side::kLeft && IsSlidOut();
  strip.DrawAt({at_far_side ? size.width - kBar : 0, 0}, platform::kSrcCopy);
}

// The pressed look holds just for this Redraw. The flag is shared, so left up it would press the
// current tab of other groups as well.
void SCLDragPaletteContainer::RedrawTabBar(bool pressed) {
  Shared().draws_current_tab_pressed = pressed;
  Redraw();
  Shared().draws_current_tab_pressed = false;
}

void SCLDragPaletteContainer::InvalidateMenuButton(bool pressed) {
  const SCLSize size = GetSize();
  SCLRect area = {size.width - kMenuButtonWidth, 0, kMenuButtonWidth, kBar};
  if (docked_) {
    area = {side_ == Side::kLeft && IsSlidOut() ? size.width - kBar : 0,
            side_ == Side::kLeft ? size.height - kMenuButtonWidth : 0, kBar, kMenuButtonWidth};
  }
  // The flag must be up before the pending updates are flushed. The flush paints the pressed
  // button at once, because the menu that follows holds up further drawing until it closes.
  if (pressed) Shared().draws_menu_button_pressed = true;
  InvalidateRect(area);
  if (pressed) palettes::FlushPendingUpdates();
}

void SCLDragPaletteContainer::SetSize(SCLSize size) {
  const float old_width = GetSize().width;
  Inherited::SetSize(size);
  // Cleared just before LayoutTabs, so that afterwards the flag tells whether this very resize
  // moved a tab.
  Shared().tabs_changed = false;
  LayoutTabs();
  if (!IsLiveResize() || !GetWindow()) return;
  SCLRect area = {0, 0, kBar, size.height};
  if (!docked_) {
    // When no tab moved, only the stretch from the menu button's leftmost place to the new right
    // edge is spoiled. Going from width 300 to 340 gives x 264 and width 76; going back gives x
    // 264 and width 36.
    area = Shared().tabs_changed
               ? SCLRect{0, 0, size.width, kBar}
               : SCLRect{std::min(size.width, old_width) - kMenuButtonWidth, 0,
                         size.width - (std::min(size.width, old_width) - kMenuButtonWidth), kBar};
  }
  const platform::ScopedRgn spoiled(LocalToWindow(area));
  platform::UnionRgn(GetResizeDamageRegion(), spoiled, GetResizeDamageRegion());
}

// ---- Clicks ----

bool SCLDragPaletteContainer::IsOnMenuButton(SCLPoint point) const {
  // The button answers in a square of the bar's height at the bar's end: the right end when
  // floating, the top when docked right, and the bottom when docked left, where the square moves
  // across with the bar once slid out.
  const SCLSize size = GetSize();
  if (!docked_) return point.y < kBar && point.x > size.width - kBar;
  if (side_ == Side::kRight) return point.x < kBar && point.y < kBar;
  if (point.y <= size.height - kBar) return false;
  return IsSlidOut() ? point.x > size.width - kBar : point.x < kBar;
}

bool SCLDragPaletteContainer::IsNearOuterEdge(SCLPoint point) const {
  if (!docked_ || !IsSlidOut()) return false;
  return side_ == Side::kLeft ? point.x > GetSize().width - kEdgeGrab : point.x < kEdgeGrab;
}

bool SCLDragPaletteContainer::ToggleCollapsedOnGrip(const platform::EventRecord& event) {
  // True tells BeginTracking that the click is used up. With Option, the window's groups all take
  // one state and false lets the click go on to the later tests.
  if (!platform::ModifiersAre(event.modifiers, platform::kOptionKey)) {
    SetCollapsed(!collapsed_);
    return true;
  }
  // Settled before the loop: read inside it, collapsed_ would change at this group's own turn and
  // send the groups after it the other way.
  const bool collapse = !collapsed_;
  for (SCLDragPaletteContainer* group : GetWindowContainers(GetWindow())) {
    group->SetCollapsed(collapse);
  }
  return false;
}

// The order of the tests decides where areas overlap. The grip comes before the splitter strip, as
// both begin at the top, the docked edges come before the menu button, and the tabs come before
// dragging the window by the empty bar.
void SCLDragPaletteContainer::BeginTracking(SCLPoint start, SCLEventMessage& event) {
  // Toggling, menu commands and tab clicks may end with this group gone, so members are used after
  // them only while this reference holds.
  const SCLWeakRef<SCLDragPaletteContainer> alive(this);
  const platform::EventRecord& click = event.GetEventRecord();
  SCLWindow* window = GetWindow();
  if (!window || window->GetParentWindow()) return;
  if (platform::ModifiersAre(click.modifiers,
                             platform::kControlKey | platform::kShiftKey | platform::kAlphaLock)) {
    return CopyLayoutToScrap();
  }

  if (IsStacked() && start.x < kBar && start.y < kBar) {
    if (ToggleCollapsedOnGrip(click) || !alive) return;
  }
  if (start.y < kEdgeGrab && IsStacked()) {
    const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window);
    const auto here = std::ranges::find(groups, this);
    // The top strip of a stacked group resizes the group above it. For the first group, or below a
    // collapsed one, the click ends here without effect.
    if (here != groups.begin() && here != groups.end() && !(*(here - 1))->IsCollapsed()) {
      (*(here - 1))->TrackSplitter(click);
    }
    return;
  }
  if (docked_) {
    if (IsNearOuterEdge(start)) return TrackDockedResize(start, true);
    if (start.y > GetSize().height - kEdgeGrab) return TrackDockedResize(start, false);
  }
  if (IsOnMenuButton(start)) {
    SCLDragPaletteView* view = GetCurrentPaletteView();
    SCLMenu* menu = view ? view->GetPaletteMenu() : nullptr;
    if (!menu) return;
    InvalidateMenuButton(true);
    ShowPaletteMenu(*menu);
    if (alive) InvalidateMenuButton(false);
    return;
  }
  const int32_t index = FindTabAt(start);
  if (index >= 0) return ClickTab(index, click);
  if (docked_) {
    const CursorScope grabbing(SCLCursor::GetCursor1051());
    TrackWindowDrag(start, true);
  }
}

void SCLDragPaletteContainer::ClickTab(int32_t index, const platform::EventRecord& click) {
  const SCLWeakRef<SCLDragPaletteContainer> alive(this);
  // Both are read before SetCollapsed and SelectPalette change them. The double click test and
  // SlideDocked need the state the user clicked on, not the one the click produced.
  const bool was_collapsed = collapsed_;
  const bool was_current = index == current_;
  SetCollapsed(false);
  if (!was_current) {
    const platform::ScreenUpdateScope batch;
    SelectPalette(index, false);
  }
  RedrawTabBar(true);
  SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view) return;
  // The wait decides between a click and a drag. A fixed palette skips it, so its tab can be
  // clicked but not dragged.
  if (!view->IsFixed() && SCLDragMgrMsg::WaitMouseMoved(QDPointToSCLPoint(click.where))) {
    RedrawTabBar(false);
    const SCLWindow* window = GetWindow();
    if (window && window->GetHandler()) {
      view->ResizeTo({GetSize().width, GetSize().height - kBar});
    }
    return DragTab(*view, GlobalToLocal(QDPointToSCLPoint(click.where)));
  }
  if (!alive) return;
  RedrawTabBar(false);
  palettes::Statics& shared = Shared();
  if (platform::IsShowContextualMenuClick(click)) {
    // A right click is no part of a double click, and the left click after it starts a new one.
    shared.last_clicked_group = nullptr;
  } else if (!was_collapsed && IsStacked() && !collapsed_) {
    // A second click on the same tab of the same group collapses it: with a double click time of
    // 30 ticks, clicks at 1000 and 1020 do, and clicks at 1000 and 1030 don't. The click that
    // opens a collapsed group is not recorded, so it can't be the first of a pair.
    if (shared.last_clicked_group.get() == this && index == shared.last_clicked_tab &&
        click.when - shared.last_click_time < SCLGetDoubleClickTime()) {
      SetCollapsed(true);
    }
    shared.last_clicked_group = this;
    shared.last_clicked_tab = index;
    shared.last_click_time = click.when;
  }
  if (alive && docked_) SlideDocked(click, was_current);
}

void SCLDragPaletteContainer::SlideDocked(const platform::EventRecord& click, bool was_current) {
  if (!platform::ModifiersAre(click.modifiers, platform::kOptionKey)) {
    // A slid-in group comes out on a click on any tab. A slid-out one goes back only on a click on
    // the tab that was already current; another tab just changes the palette shown.
    if (!IsSlidOut() || was_current) Slide(true);
    return;
  }
  // The clicked group's state is read once, because Slide changes it during the loop. Docked
  // groups already in the opposite state stay as they are, and the list is copied so that changes
  // to it can't upset the loop.
  const bool slid_out = IsSlidOut();
  for (SCLDragPaletteContainer* group : std::vector(GetAllContainers())) {
    if (group->IsDocked() && group->IsSlidOut() == slid_out) group->Slide(false);
  }
}

// ---- The palette menu ----

void SCLDragPaletteContainer::ShowPaletteMenu(SCLMenu& menu) {
  menu.UpdateItemStates();
  const SCLSize size = GetSize();
  SCLPoint anchor = {size.width, 0};
  if (docked_) {
    anchor = side_ == Side::kRight ? SCLPoint{kBar - 1, 0}
                                   : SCLPoint{IsSlidOut() ? size.width : kBar, size.height - kBar};
  }
  anchor = LocalToGlobal(anchor);
  const platform::MenuRef ref = menu.GetMenuRef();
  platform::SetMenuFont(ref, platform::GetFNum(platform::GetFontName(platform::kSystemFont)), 0);
  // A pop-up must be in the menu list while it is tracked, and its width is only good after
  // CalcMenuSize, so both come before the placing below.
  menu.InsertInMenuBar(SCLMenu::kAsSubmenu);
  platform::CalcMenuSize(ref);
  const float width = static_cast<float>(platform::GetMenuWidth(ref));
  // The anchor is the bar's far end, which lies just past the screen of a bar at its right edge:
  // the screen is the one that holds the pixel before it.
  const SCLApplication* application = SCLApplication::Get();
  if (const std::optional<SCLRect> screen =
          application ? application->GetScreenBounds({anchor.x - 1, anchor.y}) : std::nullopt;
      screen && anchor.x + width > screen->Right()) {
    // A menu that would pass the screen's right edge opens to the left of the anchor. At anchor
    // 1400 with width 120 on a screen ending at 1440, 1520 is too far, and the anchor becomes 1400
    // - 137 = 1263.
    anchor.x -= width + 17;
  }
  const platform::MenuChoice choice =
      platform::PopUpMenuSelect(ref, Truncate(anchor.y + 1), Truncate(anchor.x + 1), 0);
  menu.RemoveFromMenuBar();
  menu.InsertInMenuBar(SCLMenu::kAsSubmenu);
  menu.RemoveFromMenuBar();
  // The command runs last, after the menu has left the menu list, and may remove this group. Use
  // no member after it.
  if (SCLMenuItem* item = SCLMenu::FindItem(choice)) item->Execute();
}

// ---- Collapsing ----

void SCLDragPaletteContainer::SetCollapsed(bool collapse) {
  if (collapse == collapsed_ || Shared().applying_layout) return;
  SCLWindow* window = GetWindow();
  SCLDragPaletteView* view = GetCurrentPaletteView();
  {
    const platform::ScreenUpdateScope batch;
    SetStackResizeModes(window, false);
    const float old_height = GetSize().height;
    if (!collapse) {
      if (view) {
        // Opening takes the height from the view, which kept it while collapsed, and lets the view
        // grow again only after the group has its size. Growing earlier would stretch the view by
        // the same change.
        ResizeTo({GetSize().width, kBar + view->GetSize().height});
        view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
      }
    } else {
      // The view's height is fixed before the group shrinks to its bar; otherwise the view would
      // shrink too and the height to open to would be lost.
      if (view) view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
      ResizeTo({GetSize().width, kBar});
    }
    // The real change is measured, then passed on to the groups below and to the window.
    // Collapsing a view 180 high gives -180: lower groups move up by 180 and the window loses 180.
    // Opening without a view gives 0.
    const float change = GetSize().height - old_height;
    const float top = GetFrame().y;
    for (SCLDragPaletteContainer* group : GetWindowContainers(window)) {
      if (group != this && group->GetFrame().y > top) group->MoveBy({0, change});
    }
    if (window) window->ResizeBy({0, change});
    SetStackResizeModes(window, true);
    // Set before UpdateWindowSizeLimits, so that the limits are worked out with the new state in
    // place.
    collapsed_ = collapse;
    UpdateWindowSizeLimits(window);
  }
  if (window && window->GetRootView()) {
    SCLView& root = *window->GetRootView();
    const SCLRect below = {0, GetFrame().y, root.GetSize().width,
                           root.GetSize().height - GetFrame().y};
    root.RedrawRect(below);
  }
}

// ---- Sliding ----

void SCLDragPaletteContainer::PlaceSlidFrame(const SCLRect& frame, float view_width) {
  SCLWindow* window = GetWindow();
  window->MoveTo(frame.Origin());
  // The window's size changes here without a new layout of its views; the sliding code places them
  // itself. The switch must go back off afterwards, or later resizes would skip their layout.
  window->SetSuppressBoundsRelayout(true);
  platform::SizeWindow(window->GetWindowRef(), Truncate(frame.width), Truncate(frame.height));
  window->SetSuppressBoundsRelayout(false);
  if (side_ != Side::kLeft) return;
  SCLDragPaletteView* view = GetCurrentPaletteView();
  if (!view) return;
  const SCLSize view_size = view->GetSize();
  // Keeps the view's right edge against the bar as a left group moves. A view 222 wide with 100 of
  // room beside the bar goes to x -122, and fully out it stands at 0.
  view->MoveTo({-(view_size.width - (view_width - kBar)), 0});
}

void SCLDragPaletteContainer::Slide(bool animate) {
  SCLWindow* window = GetWindow();
  if (!docked_ || !window || !window->GetRootView()) return;
  const SCLWeakRef<SCLDragPaletteContainer> alive(this);
  const SCLRect from = window->GetFrame();
  // Taken from the root view, since the window's own frame is narrow while slid in.
  const float distance = window->GetRootView()->GetSize().width - kBar;
  const bool sliding_out = !IsSlidOut();
  SCLRect to = from;
  if (sliding_out) {
    // On the right the origin moves by as much as the width grows, so the docked edge stands
    // still: x 1400 and width 40 with a distance of 200 become x 1200 and width 240, both ending
    // at 1440.
    if (side_ == Side::kRight) to.x -= distance;
    to.width += distance;
  } else {
    if (side_ == Side::kRight) to.x += distance;
    to.width -= distance;
  }
  SCLView& root = *window->GetRootView();
  if (animate) {
    const uint32_t started = platform::TickCount();
    // Steps follow the clock, not a count, so slow drawing skips steps and does not lengthen the
    // slide. Elapsed 7 gives t = 7 / 7 = 1; if that step is missed, the final placing below still
    // sets the end.
    for (uint32_t elapsed = 0; elapsed < kSlideTicks && alive;
         elapsed = platform::TickCount() - started) {
      const float t = static_cast<float>(elapsed) / static_cast<float>(kSlideTicks - 1);
      const SCLRect step = {Interpolate(from.x, to.x, t), from.y,
                            Interpolate(from.width, to.width, t),
                            Interpolate(from.height, to.height, t)};
      {
        const platform::ScreenUpdateScope batch;
        if (side_ == Side::kLeft) ResizeTo({step.width, GetSize().height});
        PlaceSlidFrame(step, step.width);
        root.Redraw();
      }
      platform::FlushWindows();
      platform::Delay(1);
    }
    if (!alive) return;
  }
  // Only a left group changes its own width during the slide, as its bar sits at the moving edge.
  // At the end it takes the full width when out, or its bar plus the view when in.
  if (side_ == Side::kLeft) {
    const SCLDragPaletteView* view = GetCurrentPaletteView();
    const SCLSize view_size = view ? view->GetSize() : SCLSize{};
    ResizeTo(sliding_out ? SCLSize{to.width, GetSize().height}
                         : SCLSize{kBar + view_size.width, view_size.height});
  }
  PlaceSlidFrame(to, to.width);
  root.Redraw();
}

// ---- Resting drags ----

void SCLDragPaletteContainer::SpringTab(SCLControlMsg* message) {
  const int32_t index = FindTabUnderMouse();
  if (index < 0) return;
  // Moving to another tab restarts the clock, so the wait counts for one tab at a time. The tab
  // comes forward once more than the double click time has passed: with 30 ticks, at 31 and not at
  // 30.
  if (index != hover_tab_) {
    hover_tab_ = index;
    hover_start_ = platform::TickCount();
  }
  SCLWindow* window = GetWindow();
  if (index == current_ || !window ||
      platform::TickCount() - hover_start_ <= SCLGetDoubleClickTime()) {
    return;
  }
  // Without a message there is no sender to tell, so the tab is simply selected. With one, the
  // sender hears off before the window and tab change and on after, in that order.
  if (!message) return SelectPalette(index, false);
  SCLObject* sender = message->GetSender();
  SendControlMessageNoFlag(this, sender, kCommandSpringOff);
  window->Select();
  SelectPalette(index, false);
  SendControlMessageNoFlag(this, sender, kCommandSpringOn);
}

// Brings tabs forward during a drag and answers false whatever the drag carries.
bool SCLDragPaletteContainer::DragWithin(SCLDragMessage& /*drag*/) {
  SpringTab(nullptr);
  return false;
}
