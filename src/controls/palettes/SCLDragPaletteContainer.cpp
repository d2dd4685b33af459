// A group of palettes: its lists, its stored form and commands, palette windows, and the moving of
// palettes between groups.
#include "controls/palettes/SCLDragPaletteContainer.h"

#include <algorithm>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/documents/SCLDocument.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLMenu.h"
#include "controls/palettes/PaletteStatics.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/object/SCLClassInfo.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "graphics/draw/SCLFont.h"
#include "platform/system/Global.h"
#include "platform/windows/Windows.h"

using palettes::Shared;

namespace {

constexpr int32_t kStreamVersion = 1;
constexpr int32_t kSinceDocument = 1;
// The tab titles' font: the standard one, bold on the current tab.
constexpr int16_t kTabFontMode = 8;
// A palette window is a floating one with a close box and a grow box of its own.
constexpr SCLWindowKind kPaletteWindowKind = 0x1260007C;
constexpr float kLeastMaximumSize = 16000;
// A menu button that an older description holds is put out of sight.
constexpr SCLPoint kOutOfSight = {-20, -20};

// Raises only the maximum, and never lowers one that is larger already; the minimum stays as it
// was.
void RaiseMaximumSize(SCLWindow& window) {
  const SCLSizeLimits limits = window.GetSizeLimits();
  window.SetSizeLimits(limits.minimum, {std::max(limits.maximum.width, kLeastMaximumSize),
                                        std::max(limits.maximum.height, kLeastMaximumSize)});
}

// Deletes nothing itself: the group goes when HandleCommand gets the message, so callers further
// up the stack can still use it. Without an application nothing is posted.
void PostDispose(SCLDragPaletteContainer& container) {
  if (SCLApplication* application = SCLApplication::Get()) {
    application->PostMessage(
        std::make_unique<SCLControlMsg>(&container, SCLDragPaletteContainer::kCommandDispose),
        &container);
  }
}

void ForgetWindow(const SCLWindow& window) { std::erase(Shared().windows, &window); }

bool IsListedWindow(const SCLWindow& window) {
  return SCLDragPaletteContainer::IsPaletteWindow(&window);
}

// A window without a title bar measures itself by what it shows.
bool SnapsByContent(const SCLWindow& window) {
  if (!SCLDragPaletteContainer::IsPaletteWindow(&window) || !window.GetRootView()) return false;
  // Only the topmost group is asked, and a window whose first subview is no group does not count.
  const auto* first =
      SCLCast<SCLDragPaletteContainer>(window.GetRootView()->GetSubviews().GetFirst());
  return first && first->IsDocked();
}

const SCLAppExtra forget_extra(&SCLAppExtras::forget_palette_window, &ForgetWindow);
const SCLAppExtra listed_extra(&SCLAppExtras::is_palette_window, &IsListedWindow);
const SCLAppExtra snaps_extra(&SCLAppExtras::snaps_by_content, &SnapsByContent);
const SCLAppExtra delete_extra(&SCLAppExtras::delete_palette_windows,
                               &SCLDragPaletteContainer::DeletePaletteWindows);
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_palette_statics,
                                &SCLDragPaletteContainer::ReleaseSharedResources);

}  // namespace

SCL_DEFINE_CLASS(SCLDragPaletteContainer);

SCLDragPaletteContainer::SCLDragPaletteContainer() = default;

// ---- All groups and palette windows ----

const std::vector<SCLDragPaletteContainer*>& SCLDragPaletteContainer::GetAllContainers() {
  return Shared().containers;
}

const std::vector<SCLWindow*>& SCLDragPaletteContainer::GetPaletteWindows() {
  return Shared().windows;
}

bool SCLDragPaletteContainer::IsPaletteWindow(const SCLWindow* window) {
  return window && std::ranges::find(Shared().windows, window) != Shared().windows.end();
}

bool SCLDragPaletteContainer::IsContainerSlidOut(const SCLDragPaletteContainer* container) {
  return container && container->IsSlidOut();
}

// The two lists hold bare pointers, so clearing them deletes no group and no window.
// DeletePaletteWindows finds nothing to delete after this.
void SCLDragPaletteContainer::ReleaseSharedResources() {
  palettes::Statics& shared = Shared();
  for (auto& image : shared.tab_images) image.reset();
  shared.menu_button.reset();
  shared.menu_button_pressed.reset();
  shared.bar_picture.reset();
  shared.splitter_cursor.reset();
  shared.side_cursor.reset();
  shared.containers.clear();
  shared.windows.clear();
}

void SCLDragPaletteContainer::DeletePaletteWindows() {
  while (!Shared().windows.empty()) {
    SCLWindow* window = Shared().windows.back();
    // The window leaves the list before it is deleted, so the list never holds a dead pointer and
    // the loop gets shorter each turn. The end is looked up afresh each time, as a deletion may
    // change the list.
    Shared().windows.pop_back();
    delete window;
  }
}

std::unique_ptr<SCLDragPaletteContainer> SCLDragPaletteContainer::CloneContainer(
    SCLSize size, const SCLDragPaletteContainer& like) {
  auto container = SCLNewView<SCLDragPaletteContainer>({0, 0, size.width, size.height});
  container->SetBackColor(like.GetBackColor());
  container->SetForeColor(like.GetForeColor());
  container->SetThemePenBrush(like.GetThemePenBrush());
  container->SetThemeBackgroundBrush(like.GetThemeBackgroundBrush());
  container->SetDocument(like.GetDocument());
  // Fixed is only the start: CreatePaletteWindow switches the group to kGrow, so that it follows
  // its window's size.
  container->SetResizeModes(SCLResizeMode::kFixed, SCLResizeMode::kFixed);
  return container;
}

SCLDragPaletteContainer* SCLDragPaletteContainer::CreatePaletteWindow(
    const SCLRect& frame, const SCLDragPaletteContainer& like, bool own_window) {
  std::unique_ptr<SCLDragPaletteContainer> made = CloneContainer(frame.Size(), like);
  // Only the fields are copied here. What docking does to the window has to wait until the group
  // sits in one.
  made->docked_ = like.docked_;
  made->side_ = like.side_;
  made->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);

  SCLWindow* template_window = like.GetWindow();
  std::unique_ptr<SCLWindow> window;
  // A window like the template's needs a template window with a handler. It copies that window's
  // class, kind, layer and hiding, and falls back to a plain SCLWindow when the class name yields
  // no window.
  if (template_window && template_window->GetHandler() && !own_window) {
    window = SCLCast<SCLWindow>(SCLClassInfo::CreateObject(template_window->GetClassName()));
    if (!window) window = std::make_unique<SCLWindow>();
    window->Create(frame, SCLString(), false, template_window->GetWindowKind(),
                   template_window->GetEffectiveLayer(), template_window->GetHidesOnDeactivate());
    RaiseMaximumSize(*window);
  } else {
    window = std::make_unique<SCLWindow>();
    window->Create(frame, SCLString(), false, kPaletteWindowKind, SCLWindowLayer::kFloating, true);
    RaiseMaximumSize(*window);
  }
  // The window's view tree owns the group from here on; the pointer that is returned lives only as
  // long as the window.
  SCLDragPaletteContainer* container = window->GetRootView()->AddSubview(std::move(made));
  window->SetUserValue(reinterpret_cast<intptr_t>(container));
  if (!window->GetHandler()) {
    UpdateWindowSizeLimits(window.get());
    if (container->docked_) container->SetDockedRegion(true);
    platform::ReshapeCustomWindow(window->GetWindowRef());
  }

  // No smart pointer holds the window any more. It stays until DeletePaletteWindows or a
  // kCommandDispose message deletes it, so it has to be in the list.
  SCLWindow* shown = window.release();
  Shared().windows.push_back(shown);
  if (auto* document = SCLCast<SCLDocument>(like.GetDocument());
      document && template_window && template_window->GetHandler()) {
    document->AddWindow(shown);
    container->SetDocument(document);
    document->SetName(document->GetName());
  }
  return container;
}

void SCLDragPaletteContainer::ShowWithoutActivating(SCLWindow& window) {
  if (window.IsVisible()) return;
  window.ShowWithoutActivating();
}

// ---- The object ----

void SCLDragPaletteContainer::InitWithFrame(const SCLRect& frame) {
  Inherited::InitWithFrame(frame);
  palettes_.RemoveAll();
  tab_font_ = std::make_unique<SCLFont>();
  tab_font_->InitStandard(SCLFont::kLocalized, 0, kTabFontMode);
  current_ = 0;
  palettes::LoadMenuButtonImages();
  JoinList();
  document_ = nullptr;
  docked_ = false;
  side_ = Side::kRight;
  collapsed_ = false;
}

void SCLDragPaletteContainer::JoinList() {
  std::vector<SCLDragPaletteContainer*>& all = Shared().containers;
  // Both InitWithFrame and Read come here, so a group may arrive twice but is listed once.
  if (std::ranges::find(all, this) == all.end()) all.push_back(this);
}

void SCLDragPaletteContainer::Finalize() {
  // A drag may still point at this group, so it is let go before anything is torn down.
  if (Shared().drag.dragged.get() == this) Shared().drag.dragged = nullptr;
  SetDockedRegion(false);
  tab_font_.reset();
  // The list owns nothing. Clearing unshown_ deletes the palettes out of sight, and the one on
  // show goes with the view tree.
  palettes_.RemoveAll();
  unshown_.clear();
  std::erase(Shared().containers, this);
  Inherited::Finalize();
}

void SCLDragPaletteContainer::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteLong(kStreamVersion);
  stream.WriteObject(&palettes_);
  stream.WriteObject(tab_font_.get());
  stream.WriteLong(current_);
  // Holds the place of the menu button that Read expects here. Both methods must keep the same
  // order and number of items, or everything after this is misread.
  stream.WriteObject(nullptr);
  // The document is known again from the window when the group is read.
  stream.WriteLong(0);
}

void SCLDragPaletteContainer::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const int32_t version = stream.ReadLong();
  palettes_.RemoveAll();
  unshown_.clear();
  SCLListOf<SCLDragPaletteView> read;
  stream.ReadList(read);
  for (SCLDragPaletteView* view : read.Snapshot()) {
    // An unclaimed view came in with no parent to own it, so the group claims it and keeps it in
    // unshown_. A view that has an owner is listed only if it is a subview of this group.
    if (stream.IsUnclaimed(view)) {
      if (!stream.Claim(view)) continue;
      unshown_.emplace_back(view);
    } else if (view->GetParent() != this) {
      continue;
    }
    view->SetContainer(this);
    palettes_.Add(view);
  }
  tab_font_ = stream.ReadOwnedObject<SCLFont>();
  if (!tab_font_) {
    tab_font_ = std::make_unique<SCLFont>();
    tab_font_->InitStandard(SCLFont::kLocalized, 0, kTabFontMode);
  }
  // A stored index may not fit the palettes that were accepted: with three of them, 5 becomes 2,
  // and with none the index is 0.
  current_ = std::clamp(stream.ReadLong(), 0, std::max(palettes_.GetCount() - 1, 0));
  read_menu_button_ = stream.ReadObject<SCLView>();
  document_ = nullptr;
  // The value is dropped, but it must be read so that the stream stands at the next item.
  if (version >= kSinceDocument) stream.ReadLong();
  JoinList();
  side_ = Side::kRight;
  collapsed_ = false;
}

void SCLDragPaletteContainer::AfterReadAll() {
  Inherited::AfterReadAll();
  docked_ = false;
  const SCLWindow* window = GetWindow();
  // This cannot be done in Read: the group finds its window only through the view tree, which has
  // to be complete first.
  document_ = window ? window->GetHandler() : nullptr;
  palettes::LoadMenuButtonImages();
  palettes::LoadTabImages();
  if (SCLView* button = read_menu_button_.get()) {
    button->MoveTo(kOutOfSight);
    button->SetResizeModes(SCLResizeMode::kFixed, SCLResizeMode::kFixed);
  }
  read_menu_button_ = nullptr;
  LayoutTabs();
}

bool SCLDragPaletteContainer::HandleCommand(SCLControlMsg& message) {
  switch (message.GetWhat()) {
    case kCommandSpringTab:
    case kCommandSpringTabToo:
      // The message still goes on to the inherited handler, whose answer is the one returned.
      SpringTab(&message);
      return Inherited::HandleCommand(message);
    case kCommandIgnoredClose:
    case kCommandIgnoredShow:
      return true;
    case kCommandDispose:
      if (SCLWindow* window = GetWindow()) {
        // The window leaves the list before it is deleted. Its deletion takes this group along, so
        // no member may be touched afterwards.
        ForgetWindow(*window);
        delete window;
      } else {
        // A group that Emptied took out of a stack has no window left and deletes itself.
        delete this;
      }
      return true;
    case kCommandHasPaletteMenu: {
      const SCLDragPaletteView* view = GetCurrentPaletteView();
      return view && view->GetPaletteMenu();
    }
    default:
      return Inherited::HandleCommand(message);
  }
}

// ---- Palettes ----

SCLDragPaletteView* SCLDragPaletteContainer::GetCurrentPaletteView() const {
  return palettes_.GetItem(current_);
}

int32_t SCLDragPaletteContainer::IndexOf(const SCLDragPaletteView* view) const {
  const int32_t count = palettes_.GetCount();
  for (int32_t index = 0; index < count; ++index) {
    if (palettes_.GetItem(index) == view) return index;
  }
  return -1;
}

SCLRect SCLDragPaletteContainer::GetContentRect() const {
  const SCLSize size = GetSize();
  // A group of 200 by 300 has its content at y 16, 284 high.
  return {0, kBarHeight, size.width, size.height - kBarHeight};
}

// Takes the view from wherever it lives, its parent or unshown_, and gives the caller ownership.
// The view stays in palettes_, which the caller must update if it is to leave the group; null
// means that it was in neither place.
std::unique_ptr<SCLDragPaletteView> SCLDragPaletteContainer::TakeView(SCLDragPaletteView& view) {
  if (view.GetParent()) {
    std::unique_ptr<SCLView> taken = view.RemoveFromParent();
    // The cast is sound because the view that comes back is the very one that was passed in.
    return std::unique_ptr<SCLDragPaletteView>(static_cast<SCLDragPaletteView*>(taken.release()));
  }
  const auto kept =
      std::ranges::find_if(unshown_, [&view](const auto& each) { return each.get() == &view; });
  if (kept == unshown_.end()) return nullptr;
  // Moved out before the erase, which would otherwise delete the view.
  std::unique_ptr<SCLDragPaletteView> taken = std::move(*kept);
  unshown_.erase(kept);
  return taken;
}

void SCLDragPaletteContainer::KeepView(std::unique_ptr<SCLDragPaletteView> view) {
  if (view) unshown_.push_back(std::move(view));
}

void SCLDragPaletteContainer::AttachView(SCLDragPaletteView& view) {
  if (view.GetParent() == this) return;
  std::unique_ptr<SCLDragPaletteView> taken = TakeView(view);
  if (taken) AddSubview(std::move(taken));
}

void SCLDragPaletteContainer::DetachView(SCLDragPaletteView& view) {
  // Changes only who owns the view: it keeps its place in palettes_, and so its tab.
  if (view.GetParent() == this) KeepView(TakeView(view));
}

void SCLDragPaletteContainer::AddPaletteView(std::unique_ptr<SCLDragPaletteView> view) {
  if (!view) return;
  SCLDragPaletteView* added = view.get();
  added->SetContainer(this);
  palettes_.Add(added);
  // Only the first palette becomes a subview; the later ones wait in unshown_ until they are
  // selected.
  if (palettes_.GetCount() == 1) {
    current_ = 0;
    AddSubview(std::move(view))->MoveTo({0, kBarHeight});
  } else {
    KeepView(std::move(view));
  }
}

bool SCLDragPaletteContainer::IsStacked() const {
  const SCLWindow* window = GetWindow();
  // Counts the subviews of the root view, so a group without a window is never stacked.
  return window && window->GetRootView() && window->GetRootView()->GetSubviews().GetCount() != 1;
}

bool SCLDragPaletteContainer::IsInSameWindow(const SCLDragPaletteContainer* other) const {
  return other && other->GetWindow() == GetWindow();
}

SCLDragPaletteContainer* SCLDragPaletteContainer::TearOffPalette(int32_t index, SCLPoint where,
                                                                 bool own_window, bool show) {
  SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view) return nullptr;
  SCLPoint origin = {where.x, std::max(where.y, 0.0f)};
  if (const SCLApplication* application = SCLApplication::Get()) {
    if (const std::optional<SCLRect> screen = application->GetScreenBounds(origin);
        screen && origin.y < screen->y) {
      // A point above the screen would put the title bar out of reach. With the screen's top at 24
      // and a bar of 16, the window's content starts at 40.
      origin.y = screen->y + static_cast<float>(palettes::GetTitleBarHeight(nullptr));
    }
  }
  const SCLSize size = view->GetSize();
  // The bar is added to the palette's size, at the side when docked and on top otherwise: a
  // palette of 200 by 300 needs 216 by 300 or 200 by 316.
  const SCLRect frame = {origin.x, origin.y, size.width + (docked_ ? kBarHeight : 0),
                         size.height + (docked_ ? 0 : kBarHeight)};
  // Both are noted before the move, because the last palette's leaving runs Emptied, which may
  // hide this group's window or take the group out of it.
  const bool was_docked = docked_;
  const bool was_slid_out = IsSlidOut();
  SCLDragPaletteContainer* made = CreatePaletteWindow(frame, *this, own_window);
  MovePaletteTo(index, *made, false);
  SCLWindow* window = made->GetWindow();
  if (!window) return made;
  if (was_docked) {
    if (!was_slid_out) {
      // The source was slid in, so the new window is cut down to its strip, 16 wide. Relayout is
      // held off meanwhile, so that the contents keep their full width for sliding out.
      window->SetSuppressBoundsRelayout(true);
      platform::SizeWindow(window->GetWindowRef(), Truncate(kBarHeight),
                           Truncate(window->GetFrame().height));
      window->SetSuppressBoundsRelayout(false);
    }
    SetWindowResizable(window, false);
  }
  if (show) {
    if (window->GetHandler()) {
      ShowWithoutActivating(*window);
    } else {
      window->Show();
    }
    window->DrawGrowBox();
  }
  return made;
}

// Sets only the list entry and the back pointer. The caller must hand the view itself to
// AddSubview or KeepView, as MovePaletteTo does.
void SCLDragPaletteContainer::InsertPalette(SCLDragPaletteView& view, int32_t index) {
  palettes_.Insert(&view, index);
  view.SetContainer(this);
}

void SCLDragPaletteContainer::RemovePalette(SCLDragPaletteView& view) {
  const int32_t index = IndexOf(&view);
  if (index >= 0) palettes_.RemoveAt(index);
}

// Moves ownership, list entry and selection from one group to the other, in that order. The source
// is dealt with last, as it may turn out empty and go away. An unknown index or a move to the same
// group does nothing.
void SCLDragPaletteContainer::MovePaletteTo(int32_t index, SCLDragPaletteContainer& target,
                                            bool keep_selection) {
  SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view || &target == this) return;
  target.SetCollapsed(false);

  // From here this pointer keeps the view alive, so the bare one stays usable while neither group
  // owns it.
  std::unique_ptr<SCLDragPaletteView> moving = TakeView(*view);
  palettes_.RemoveAt(index);
  // The current palette stays current when one before it leaves.
  if (index < current_) --current_;
  // Matters when the current palette was the last and leaves: of three with 2 current, two remain
  // and 1 becomes current. An empty group ends at 0.
  current_ = std::clamp(current_, 0, std::max(palettes_.GetCount() - 1, 0));

  const auto& others = target.palettes_;
  int32_t place = others.GetCount();
  for (int32_t at = 0; at < others.GetCount(); ++at) {
    // The new palette goes before the first larger key, so equal keys keep their order of arrival:
    // among 10, 20, 20, 30 another 20 gets place 3.
    if (others.GetItem(at)->GetOrderKey() > view->GetOrderKey()) {
      place = at;
      break;
    }
  }
  target.InsertPalette(*view, place);
  // The new entry is counted already, so one means there was none before.
  const bool was_empty = target.palettes_.GetCount() == 1;
  if (was_empty) {
    target.current_ = 0;
    target.AddSubview(std::move(moving));
  } else {
    target.KeepView(std::move(moving));
    // Keeps the same palette current: with 1 current, an insertion at 0 or 1 makes it 2.
    if (place <= target.current_) ++target.current_;
  }
  target.LayoutTabs();
  if (!keep_selection) {
    const SCLWindow* target_window = target.GetWindow();
    // In a target that had palettes, the new place differs from current_ and is selected anyway.
    // Force decides only for one that was empty, where both are 0 and SelectPalette would
    // otherwise not lay the palette out.
    const bool force =
        (was_empty && target_window && target_window->GetHandler()) || target.IsStacked();
    target.SelectPalette(place, force);
  } else {
    target.RedrawRect(target.GetBarRect());
  }

  if (palettes_.IsEmpty()) return Emptied(target);
  LayoutTabs();
  // If the palette that left was on show, its successor is attached here; if another one left,
  // this merely redraws.
  ShowPalette(current_);
  if (SCLWindow* window = GetWindow()) {
    window->DrawGrowBox();
    UpdateWindowSizeLimits(window);
  }
}

// A group whose last palette has gone takes its window with it, or at least out of sight.
void SCLDragPaletteContainer::Emptied(SCLDragPaletteContainer& target) {
  SCLWindow* window = GetWindow();
  if (!window) return;
  if (window->IsFloating() && IsStacked()) {
    // The other groups in the window stay, so only this one is taken out, and the window's limits
    // are worked out again without it.
    std::unique_ptr<SCLDragPaletteContainer> removed = RemoveFromWindow(*this);
    UpdateWindowSizeLimits(window);
    // It goes once the drag that may hold it is over.
    SCLDragPaletteContainer* self = removed.release();
    // Nothing owns the group between the release and the message, whose handler finds no window
    // and deletes it.
    PostDispose(*self);
    return;
  }
  // A window outside the list is not simply deleted: one that does not float is repainted, a
  // floating one with an owner module goes by message, and any other floating one is hidden and
  // kept.
  if (!IsPaletteWindow(window)) {
    if (!window->IsFloating()) {
      if (window->GetRootView()) window->GetRootView()->Redraw();
    } else if (window->GetOwnerModule()) {
      PostDispose(*this);
    } else {
      window->Hide();
    }
    return;
  }
  ForgetWindow(*window);
  // The target is drawn and sent to the screen before the old window is hidden, so the palette
  // shows in its new place first. The window is deleted later, by the posted message.
  target.Redraw();
  palettes::FlushPendingUpdates();
  window->Hide();
  PostDispose(*this);
}

void SCLDragPaletteContainer::ShowPalette(int32_t index) {
  SCLDragPaletteView* view = palettes_.GetItem(index);
  if (!view) return;
  // A palette that has a parent is on show already, so sizes and tabs are left alone.
  if (view->GetParent()) return Redraw();
  SCLWindow* window = GetWindow();
  const SCLSize size = GetSize();
  if (window && window->GetHandler()) {
    {
      // The view is attached and placed with drawing off, and the single redraw comes after this
      // scope has ended.
      const SCLDrawingDisabledScope quiet;
      AttachView(*view);
      view->SetFrame({0, kBarHeight, size.width, size.height - kBarHeight});
      LayoutTabs();
    }
    return Redraw();
  }

  // Here, unlike in the case above, the group is fitted to the palette: the room beside or below
  // the bar is held to the palette's limits, and the window follows.
  SCLSize view_size = docked_ ? SCLSize{size.width - kBarHeight, size.height}
                              : SCLSize{size.width, size.height - kBarHeight};
  const SCLSize least = view->GetMinSize();
  const SCLSize most = view->GetMaxSize();
  // With limits of 180 and 400, a width of 150 becomes 180 and 500 becomes 400. The maximum is
  // applied last, so it wins if the two conflict.
  view_size.width = std::min(std::max(view_size.width, least.width), most.width);
  view_size.height = std::min(std::max(view_size.height, least.height), most.height);
  SCLPoint place = {0, kBarHeight};
  if (docked_) {
    if (side_ == Side::kRight) {
      place = {kBarHeight, 0};
    } else {
      // At the left edge the strip lies to the right of the palette. Slid in, the palette sits at
      // minus its own width, so that the strip starts at 0; slid out, the palette itself starts at
      // 0.
      place = IsSlidOut() ? SCLPoint{0, 0} : SCLPoint{-view_size.width, 0};
    }
  }
  if (window) {
    const SCLSize window_size = docked_ ? SCLSize{view_size.width + kBarHeight, view_size.height}
                                        : SCLSize{view_size.width, view_size.height + kBarHeight};
    // In a stack only this group's share changes; a lone group sizes the whole window.
    if (IsStacked()) {
      ResizeInWindow(window_size);
    } else {
      const platform::ScreenUpdateScope batch;
      // Must be read before SetSize, which gives the window its full width. A group that was slid
      // in is then cut back to its strip.
      const bool slid_in = docked_ && !IsSlidOut();
      window->SetSize(window_size);
      if (slid_in) {
        window->SetSuppressBoundsRelayout(true);
        platform::SizeWindow(window->GetWindowRef(), Truncate(kBarHeight),
                             Truncate(window_size.height));
        window->SetSuppressBoundsRelayout(false);
      }
    }
  }
  AttachView(*view);
  // Set outright after the window has its size, so it does not depend on what the resizing did.
  // From then on the view grows with the group.
  view->SetFrame({place.x, place.y, view_size.width, view_size.height});
  view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
  LayoutTabs();
  if (window && window->GetRootView()) window->GetRootView()->Redraw();
}

// The index must belong to a palette of this group, since it is stored unchecked;
// SelectPaletteView looks it up first.
void SCLDragPaletteContainer::SelectPalette(int32_t index, bool force) {
  SetCollapsed(false);
  if (index != current_ || force) {
    // With force this also detaches the palette that is current already. ShowPalette would
    // otherwise find its parent set and only redraw, without fitting any sizes.
    if (SCLDragPaletteView* shown = GetCurrentPaletteView()) DetachView(*shown);
    current_ = index;
    ShowPalette(index);
  }
  SCLWindow* window = GetWindow();
  const SCLDragPaletteView* view = GetCurrentPaletteView();
  if (!window || window->GetHandler() || !view) return;
  const SCLSize least = view->GetMinSize();
  const SCLSize most = view->GetMaxSize();
  // The bar comes on top of the palette's own limits: a least height of 100 makes 116 for the
  // window. Windows with a handler never get here and keep theirs.
  window->SetSizeLimits({least.width, least.height + kBarHeight},
                        {most.width, most.height + kBarHeight});
  UpdateWindowSizeLimits(window);
}

void SCLDragPaletteContainer::SelectPaletteView(SCLDragPaletteView* view, bool force) {
  const int32_t index = IndexOf(view);
  if (index >= 0) SelectPalette(index, force);
}

bool SCLDragPaletteContainer::BringPaletteToFront(SCLDragPaletteView* view, bool toggle) {
  // Noted before the selection changes it, since toggling depends on whether this palette was in
  // front already.
  const SCLDragPaletteView* was_current = GetCurrentPaletteView();
  SelectPaletteView(view, false);
  SCLWindow* window = GetWindow();
  if (!window) return true;
  if (!window->IsVisible()) {
    window->Show();
  } else if (docked_ && (!IsSlidOut() || (toggle && was_current == view))) {
    // Suppose the group is slid out and shows one palette: toggling that one slides the group in,
    // while toggling another only changes the tab. A group that is slid in comes out either way.
    Slide(true);
  }
  if (window->IsFloating()) {
    window->BringToFront();
  } else {
    window->Select();
  }
  return true;
}
