/*
 * Keeps the process's list of toolbars, saves and restores their arrangement, and handles each
 * toolbar's own reading, drawing and commands. Reading a toolbar registers it; at the start,
 * InitToolbars makes the toolbar window and then places the registered toolbars from the saved
 * layout, or one after another when there is none. The registry, rows and floating windows live in
 * one shared state, which the row and drag methods change too. A layout names its toolbars, so a
 * name has to stay the same from one run to the next. ShutdownToolbars must save before it clears
 * the lists.
 */
#include "controls/palettes/SCLToolbarView.h"

#include <algorithm>
#include <string>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLBundleResources.h"
#include "app/application/SCLPrefStreams.h"
#include "controls/menus/SCLMenuItem.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/ToolbarStatics.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/system/SCLPrefSpace.h"
#include "graphics/draw/SCLCursor.h"
#include "graphics/draw/SCLPict.h"
#include "platform/windows/Windows.h"

namespace {

using toolbars::Shared;

// The smallest entries of a saved layout: a count, and a name with its frame.
constexpr int32_t kCountSize = 4;
constexpr int32_t kRectSize = 16;
constexpr int32_t kNameSize = 5;
constexpr SCLPoint kGripPlace = {4, 3};

// Loaded at the first drawing and kept for all toolbars until ShutdownToolbars; the library's
// resources are in scope only for the load.
SCLPict* GetGripPicture() {
  toolbars::Statics& shared = Shared();
  if (!shared.grip) {
    const SCLLibraryResourcesScope library;
    shared.grip = std::make_unique<SCLPict>();
    shared.grip->InitWithResource(SCLToolbarView::kGripPictureID);
  }
  return shared.grip.get();
}

// Longer names are cut, so that a damaged file cannot make them grow without end.
std::string ReadName(SCLStream& stream) {
  // Read whole and cut afterwards, so the stream stands at the next field whatever the length.
  std::string name = stream.ReadCString();
  if (name.size() > SCLToolbarView::kMaxNameLength) name.resize(SCLToolbarView::kMaxNameLength);
  return name;
}

// Guards the loops over saved entries: a count too large for the data ends with the data.
bool HasRoomFor(const SCLStream& stream, int32_t bytes) {
  return !stream.IsDamaged() && stream.GetRemaining() >= bytes;
}

// Marks a toolbar as placed, so that a later entry of the same name is passed over.
void Take(std::vector<SCLToolbarView*>& pending, const SCLToolbarView* view) {
  std::erase(pending, view);
}

const SCLAppExtra set_up_extra(&SCLAppExtras::set_up_toolbars, &SCLToolbarView::InitToolbars);
const SCLAppExtra dispose_extra(&SCLAppExtras::dispose_toolbars, &SCLToolbarView::ShutdownToolbars);
const SCLAppExtra window_extra(&SCLAppExtras::get_toolbar_window,
                               &SCLToolbarView::GetToolbarWindow);

}  // namespace

SCL_DEFINE_CLASS(SCLToolbarView);

SCLToolbarView::SCLToolbarView() = default;

// ---- The process's toolbars ----

void SCLToolbarView::InitToolbars() {
  // Comes first, because without the window neither RestoreLayout nor DockAtEnd places anything.
  CreateToolbarWindow();
  LoadLayout();
  auto* menu = SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu());
  if (!menu) return;
  for (SCLToolbarView* toolbar : Shared().registry) {
    menu->AddToolbar(toolbar, 0, SCLWindowMenu::kOwnID);
  }
}

void SCLToolbarView::ShutdownToolbars() {
  toolbars::Statics& shared = Shared();
  if (!shared.window) return;
  // Has to come before the lists are cleared, since WriteLayout reads rows and floating windows
  // from them.
  SaveLayout();
  shared.registry.clear();
  shared.rows.clear();
  for (SCLToolbarWindow* window : std::exchange(shared.floating, {})) delete window;
  toolbars::DeleteRetiredWindows();
  shared.window.reset();
  shared.grip.reset();
}

SCLWindow* SCLToolbarView::GetToolbarWindow() { return Shared().window.get(); }

// Null is no toolbar window, and neither is a retired one, which has left the floating list.
bool SCLToolbarView::IsToolbarWindow(const SCLWindow* window) {
  const toolbars::Statics& shared = Shared();
  return window && (window == shared.window.get() ||
                    std::ranges::find(shared.floating, window) != shared.floating.end());
}

// Searches registered toolbars only. If two share a name, the one that comes first in the registry
// is found.
SCLToolbarView* SCLToolbarView::FindToolbar(const SCLString& name) {
  for (SCLToolbarView* toolbar : Shared().registry) {
    if (toolbar->name_ == name) return toolbar;
  }
  return nullptr;
}

std::vector<SCLToolbarView*> SCLToolbarView::GetRegistry() { return Shared().registry; }

size_t SCLToolbarView::CountRows() { return Shared().rows.size(); }

std::vector<SCLToolbarView*> SCLToolbarView::GetRow(size_t row) {
  const toolbars::Statics& shared = Shared();
  return row < shared.rows.size() ? shared.rows[row] : std::vector<SCLToolbarView*>();
}

std::vector<SCLToolbarWindow*> SCLToolbarView::GetFloatingWindows() { return Shared().floating; }

// Goes in before the first toolbar of higher order: with 10, 20, 20 and 30, a new 20 lands just
// before the 30, after its equals. A second call changes nothing, and SetOrder does not move a
// toolbar already listed.
void SCLToolbarView::Register() {
  std::vector<SCLToolbarView*>& registry = Shared().registry;
  if (std::ranges::find(registry, this) != registry.end()) return;
  const auto after = std::ranges::find_if(
      registry, [this](const SCLToolbarView* other) { return other->order_ > order_; });
  registry.insert(after, this);
}

// ---- The layout ----

void SCLToolbarView::SaveLayout() {
  SetPrefStream(kLayoutPrefKey, [](SCLStream& stream) { WriteLayout(stream); });
}

void SCLToolbarView::LoadLayout() {
  const SCLPrefSpace* preferences = GetApplicationPrefSpace();
  if (const std::unique_ptr<SCLStream> stream =
          preferences ? preferences->GetStream(kLayoutPrefKey) : nullptr) {
    return RestoreLayout(*stream);
  }
  // With no saved layout, the toolbars fill the rows in registry order.
  for (SCLToolbarView* toolbar : std::vector(Shared().registry)) DockAtEnd(*toolbar);
}

// RestoreLayout reads these fields in the same order, so change both together. Rows come first,
// each with its count, names and frames; then the floating windows, with name, frame and
// visibility.
void SCLToolbarView::WriteLayout(SCLStream& stream) {
  const toolbars::Statics& shared = Shared();
  stream.WriteLong(0);
  stream.WriteLong(static_cast<int32_t>(shared.rows.size()));
  for (const toolbars::Row& row : shared.rows) {
    stream.WriteLong(static_cast<int32_t>(row.size()));
    for (const SCLToolbarView* toolbar : row) {
      stream.WriteCString(toolbar->name_.View());
      stream.WriteRect(toolbar->frame_);
    }
  }
  // The count is written before the entries, so windows without a toolbar are sorted out first.
  std::vector<SCLToolbarWindow*> floating;
  for (SCLToolbarWindow* window : shared.floating) {
    if (window->GetToolbar()) floating.push_back(window);
  }
  stream.WriteLong(static_cast<int32_t>(floating.size()));
  for (const SCLToolbarWindow* window : floating) {
    stream.WriteCString(window->GetToolbar()->name_.View());
    stream.WriteRect(window->GetFrame());
    stream.WriteBool(window->IsVisible());
  }
}

void SCLToolbarView::RestoreLayout(SCLStream& stream) {
  toolbars::Statics& shared = Shared();
  if (!shared.window) return;
  const platform::ScreenUpdateScope all_at_once;
  // Holds the toolbars not yet placed. Those still here at the end, unknown to the layout or lost
  // to a damaged stream, are docked after the others.
  std::vector<SCLToolbarView*> pending = shared.registry;
  shared.rows.clear();
  shared.window->SetSize({toolbars::GetWindowWidth(), 1});

  stream.ReadLong();
  const int32_t row_count = stream.ReadCount(kCountSize);
  for (int32_t saved_row = 0; saved_row < row_count && HasRoomFor(stream, kCountSize);
       ++saved_row) {
    // Not the saved number, because a row whose toolbars are all unknown is removed again: if that
    // happens to the second of three, the third becomes row 1.
    const auto row = static_cast<int32_t>(shared.rows.size());
    InsertRow(row);
    const int32_t count = stream.ReadCount(kNameSize + kRectSize);
    for (int32_t entry = 0; entry < count && HasRoomFor(stream, kNameSize + kRectSize); ++entry) {
      const SCLString name(ReadName(stream));
      // Every field is read before an entry can be skipped, which keeps the stream at the start of
      // the next one.
      SCLRect frame = stream.ReadRect();
      SCLToolbarView* toolbar = FindToolbar(name);
      if (stream.IsDamaged()) break;
      // A toolbar goes where it is named first.
      if (!toolbar || std::ranges::find(pending, toolbar) == pending.end()) continue;
      // Looked up before AdoptView, which cuts the link by which the window is found.
      SCLToolbarWindow* window = toolbars::FindFloatingWindow(*toolbar);
      toolbars::AdoptView(*toolbar);
      toolbars::DeleteFloatingWindow(window);
      // Only x and the size come from the file; y follows from the row the toolbar really gets.
      frame.y = static_cast<float>(row) * kRowHeight;
      toolbar->MoveTo(frame.Origin());
      toolbar->frame_ = frame;
      toolbar->docked_ = true;
      shared.rows[static_cast<size_t>(row)].push_back(toolbar);
      Take(pending, toolbar);
    }
    if (shared.rows[static_cast<size_t>(row)].empty()) RemoveRow(row);
  }
  if (shared.rows.empty()) shared.window->Hide();

  const int32_t floating_count =
      HasRoomFor(stream, kCountSize) ? stream.ReadCount(kNameSize + kRectSize + 1) : 0;
  // A floating entry is one byte longer than a docked one, for the visible flag.
  for (int32_t entry = 0; entry < floating_count && HasRoomFor(stream, kNameSize + kRectSize + 1);
       ++entry) {
    const SCLString name(ReadName(stream));
    const SCLRect frame = stream.ReadRect();
    const bool visible = stream.ReadBool();
    SCLToolbarView* toolbar = FindToolbar(name);
    if (stream.IsDamaged()) break;
    if (!toolbar || std::ranges::find(pending, toolbar) == pending.end()) continue;
    SCLToolbarWindow* window = toolbars::FindFloatingWindow(*toolbar);
    if (!window) window = FloatToolbar(*toolbar, frame.Origin());
    // Only the saved position is used; the window's size comes from the toolbar.
    window->MoveTo(frame.Origin());
    window->SetVisible(visible);
    Take(pending, toolbar);
  }

  for (SCLToolbarView* toolbar : pending) {
    SCLToolbarWindow* window = toolbars::FindFloatingWindow(*toolbar);
    DockAtEnd(*toolbar);
    toolbars::DeleteFloatingWindow(window);
  }
  toolbars::GetRoot()->Redraw();
}

// ---- The object ----

void SCLToolbarView::Finalize() {
  toolbars::Statics& shared = Shared();
  std::erase(shared.registry, this);
  for (toolbars::Row& row : shared.rows) std::erase(row, this);
  Inherited::Finalize();
}

void SCLToolbarView::SetName(const SCLString& name) {
  // The same limit as in ReadName. A longer name would come back cut from the layout and no longer
  // match its toolbar.
  name_ = SCLString(name.View().substr(0, kMaxNameLength));
}

void SCLToolbarView::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteCString(name_.View());
  stream.WriteCString(SCLString(title_).View().substr(0, kMaxNameLength));
  stream.WriteLong(order_);
}

void SCLToolbarView::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  name_ = SCLString(ReadName(stream));
  title_ = SCLWString(SCLString(ReadName(stream)));
  title_.Localize();
  order_ = stream.ReadLong();
  // Starts with the view's own size, as DockAtEnd decides by this width whether the toolbar fits.
  frame_ = {0, 0, GetSize().width, GetSize().height};
  docked_ = false;
  // Must follow the reading of the order, by which Register finds the place.
  Register();
}

bool SCLToolbarView::IsShownInMenu() const {
  if (docked_) return true;
  const SCLWindow* window = GetWindow();
  return window && window->IsVisible();
}

// With the flag set, the message only asks for the state, and the sender's menu item gets its
// check mark. Otherwise it shows or hides a floating toolbar's window; a docked toolbar stays as
// it is, though the command still counts as handled.
bool SCLToolbarView::HandleCommand(SCLControlMsg& message) {
  if (message.GetWhat() != kCommandToggle) return Inherited::HandleCommand(message);
  if (message.GetFlag()) {
    if (auto* item = SCLCast<SCLMenuItem>(message.GetSender())) {
      item->SetMark(IsShownInMenu() ? platform::kCheckMark : platform::kNoMark);
    }
    return true;
  }
  if (SCLWindow* window = docked_ ? nullptr : GetWindow()) {
    if (window->IsVisible()) {
      window->Hide();
    } else {
      window->Show();
    }
  }
  return true;
}

// The grip goes on top of what the base class draws, and is left out if its picture did not load.
void SCLToolbarView::Draw(const SCLRect& area) {
  Inherited::Draw(area);
  SCLPict* grip = GetGripPicture();
  if (!grip || !grip->GetPicHandle()) return;
  const SCLSize size = grip->GetSize();
  grip->DrawInRect({kGripPlace.x, kGripPlace.y, size.width, size.height}, 0);
}

// While the toolbar floats, its grip lies outside the window, so a press inside is right of the
// grip and BeginDrag does not track it.
void SCLToolbarView::BeginTracking(SCLPoint, SCLEventMessage&) { TrackDrag(*this, true); }

SCLCursor* SCLToolbarView::GetCursorAt(SCLPoint point) {
  if (docked_ && point.x < kGripWidth) return SCLCursor::GetCursor1050();
  return Inherited::GetCursorAt(point);
}
