// The arrangement of the palettes, kept in the preferences when the program ends and applied
// when it starts: the palette windows, the groups that each holds, their tabs, sizes, and
// collapsed and docked states. An application may ship one of its own, to start with and to go
// back to.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/application/SCLAppExtras.h"
#include "app/application/SCLApplication.h"
#include "app/application/SCLPrefStreams.h"
#include "app/windows/SCLWindow.h"
#include "controls/menus/SCLWindowMenu.h"
#include "controls/palettes/PaletteStatics.h"
#include "controls/palettes/SCLDragPaletteContainer.h"
#include "controls/palettes/SCLDragPaletteView.h"
#include "foundation/object/SCLControlMsg.h"
#include "foundation/streams/SCLStream.h"
#include "foundation/system/SCLPrefSpace.h"
#include "foundation/system/SCLScrap.h"
#include "platform/ScopedValue.h"
#include "platform/draw/Regions.h"
#include "platform/system/Global.h"
#include "platform/system/Resources.h"
#include "platform/windows/Screens.h"
#include "platform/windows/Windows.h"

namespace {

using palettes::Shared;

constexpr const char* kLayoutPrefKey = "DragPalettePrefs2";
constexpr OSType kDefaultLayoutType = FourCC("DRGp");
constexpr int16_t kDefaultLayoutID = 128;
constexpr OSType kScrapType = FourCC("TEXT");
constexpr int32_t kCurrentVersion = 4;
// Layouts older than this hold one group for each window and are read by ReadLayout itself.
constexpr int32_t kFirstVersionWithGroups = 3;
// A docked window that was slid in is only as wide as its strip.
constexpr float kSlidInWidth = 16;
constexpr float kFallbackX = 10;
constexpr float kFallbackBelowMenuBar = 30;
constexpr float kResetFallbackY = 50;
constexpr float kEdgeMargin = 5;
constexpr float kStackOverlap = 2;

constexpr int32_t kRectSize = 16;
// With the 8 bytes of a size, a palette's entry takes at least 13 bytes. This is a lower bound for
// checks before reading, as names vary in length.
constexpr int32_t kNameSize = 5;
constexpr int32_t kPaletteSize = kNameSize + 8;
// The fields of the reserved part from version 2 on: 16 bits, a byte and a rectangle.
constexpr int32_t kReservedSize = 2 + 1 + kRectSize;

}  // namespace

// Bounds every read by what is left, and says when a record is cut short.
class SCLPaletteLayoutReader {
 public:
  SCLPaletteLayoutReader(SCLStream& stream, int32_t version) : stream_(stream), version_(version) {}

  // Tested before a record is read, so that a short stream ends the loops instead of yielding half
  // a record.
  bool Has(int32_t bytes) const { return !stream_.IsDamaged() && stream_.GetRemaining() >= bytes; }
  int32_t version() const { return version_; }
  SCLStream& stream() { return stream_; }
  // The titles that the windows made so far took.
  std::vector<SCLWString>& given_titles() { return given_titles_; }

  // Counts and indexes are not negative.
  int32_t ReadCount(int32_t entry_size) { return stream_.ReadCount(entry_size); }
  // Raises a negative index to 0. The upper limit is left to the callers, who know how many
  // palettes really arrived.
  int32_t ReadIndex() { return std::max(stream_.ReadLong(), 0); }
  SCLWString ReadName() {
    const std::string name = stream_.ReadCString();
    return SCLWString(SCLString(name));
  }
  // Windows stand on whole pixels, so the groups and palettes in them do too: a part of a pixel
  // would leave a group wider than its window. None is larger than the desktop, nor lies further
  // from it than its size, so that a damaged layout cannot ask for a window of any size.
  SCLRect ReadFrame() {
    const SCLRect frame = stream_.ReadRect();
    return {Whole(frame.x), Whole(frame.y), Extent(frame.width), Extent(frame.height)};
  }
  SCLSize ReadSize() {
    const SCLSize size = stream_.ReadSize();
    return {Extent(size.width), Extent(size.height)};
  }

  // The first palette of that name among the groups', found through an index of them all.
  SCLDragPaletteView* Find(const SCLWString& name) {
    // The index is built at the first lookup and not renewed, so palettes made later in the same
    // reading are not found. It maps names to palettes and not to groups, so it stays right as
    // palettes move. For a name borne twice, the first palette wins.
    if (!indexed_) {
      indexed_ = true;
      for (const SCLDragPaletteContainer* group : SCLDragPaletteContainer::GetAllContainers()) {
        for (SCLDragPaletteView* view : group->GetPaletteViews()) {
          by_name_.try_emplace(std::u16string(view->GetName().View()), view);
        }
      }
    }
    const auto found = by_name_.find(std::u16string(name.View()));
    return found == by_name_.end() ? nullptr : found->second;
  }

 private:
  SCLStream& stream_;
  int32_t version_;
  bool indexed_ = false;
  std::unordered_map<std::u16string, SCLDragPaletteView*> by_name_;
  std::vector<SCLWString> given_titles_;

  float Whole(float value) const {
    // With a desktop side of 1920, 5000 becomes 1920, -3.4 becomes -3 and a value that is not
    // finite becomes 0. Extent also turns a negative size into 0. Whole numbers are what lets the
    // slid-in width be compared exactly later.
    return std::isfinite(value) ? std::round(std::clamp(value, -desktop_, desktop_)) : 0;
  }
  float Extent(float value) const { return std::max(Whole(value), 0.0f); }

  // The larger side of the desktop's bounds.
  float desktop_ = [] {
    const platform::Rect bounds = platform::GetRegionBounds(platform::GetGrayRgn());
    return static_cast<float>(std::max(bounds.right - bounds.left, bounds.bottom - bounds.top));
  }();
};

namespace {

struct GroupRecord {
  SCLRect frame;
  bool collapsed = false;
  int32_t current = 0;
  bool docked = false;
  bool right_side = true;
};

bool ReadGroupRecord(SCLPaletteLayoutReader& reader, GroupRecord& group) {
  // The last 4 bytes are the count of palettes, which ReadPalettesInto reads next. At version 4
  // this makes 16 + 1 + 19 + 4 + 1 + 1 + 4 = 46 bytes, at version 3 one fewer. It must match what
  // WriteLayout puts out.
  const int32_t size = kRectSize + 1 + (reader.version() >= 2 ? kReservedSize : 0) + 4 + 1 +
                       (reader.version() >= 4 ? 1 : 0) + 4;
  if (!reader.Has(size)) return false;
  SCLStream& stream = reader.stream();
  group.frame = reader.ReadFrame();
  group.collapsed = stream.ReadBool();
  if (reader.version() >= 2) stream.Skip(kReservedSize);
  group.current = reader.ReadIndex();
  group.docked = stream.ReadBool();
  // Before version 4 docked groups were at the right edge only.
  group.right_side = reader.version() >= 4 ? stream.ReadBool() : true;
  return true;
}

bool IsOnDesktop(const SCLRect& frame) {
  // Touching the desktop is not enough: the window's top left pixel must lie on it too, so a
  // window whose corner is off the screen is moved to the fallback place.
  return platform::RectInRgn(frame.ToQDRect(), platform::GetGrayRgn()) &&
         platform::RectInRgn(platform::MakeRect(Truncate(frame.x), Truncate(frame.y),
                                                Truncate(frame.x) + 1, Truncate(frame.y) + 1),
                             platform::GetGrayRgn());
}

void MoveToFallback(SCLRect& frame, float y) {
  frame.x = kFallbackX;
  frame.y = y;
}

float BelowMenuBar() {
  return static_cast<float>(platform::GetMBarHeight()) + kFallbackBelowMenuBar;
}

// The title of the window that an application's description put each palette in, by name: a
// palette window that a layout makes takes it, as at the first start, so after a reset too.
std::unordered_map<std::u16string, SCLWString>& HomeTitles() {
  return platform::Global<std::unordered_map<std::u16string, SCLWString>,
                          platform::kKeptWhileLoaded, struct HomeTitlesTag>();
}

void NoteHomeTitle(const SCLDragPaletteView& palette, const SCLDragPaletteContainer& from) {
  const SCLWindow* described = from.GetWindow();
  // Titles are taken from windows that are not palette windows. The first title noted for a
  // palette stays, so noting it again after a later move changes nothing.
  if (!described || SCLDragPaletteContainer::IsPaletteWindow(described)) return;
  const SCLWString title = described->GetTitle();
  if (!title.IsEmpty()) HomeTitles().try_emplace(std::u16string(palette.GetName().View()), title);
}

// Once for each title among the windows of one arrangement.
void TakeHomeTitle(const SCLDragPaletteContainer& group, const SCLDragPaletteView& palette,
                   std::vector<SCLWString>& given) {
  SCLWindow* window = group.GetWindow();
  const auto home = HomeTitles().find(std::u16string(palette.GetName().View()));
  // A window that already has a title keeps it, so the first palette moved in that brings an
  // unused home title names the window.
  if (!window || home == HomeTitles().end() || !window->GetTitle().IsEmpty() ||
      std::ranges::find(given, home->second) != given.end()) {
    return;
  }
  window->SetTitle(home->second);
  given.push_back(home->second);
}

bool IsFreePaletteWindow(const SCLWindow* window) {
  return window && !window->GetHandler() &&
         window->GetEffectiveLayer() != SCLWindowLayer::kDocument;
}

std::unique_ptr<SCLStream> OpenDefaultLayout() {
  // Returns null when the application ships no layout, which callers take to mean that there is
  // nothing to apply.
  if (!platform::GetResource(kDefaultLayoutType, kDefaultLayoutID)) return nullptr;
  auto stream = std::make_unique<SCLStream>();
  stream->OpenWithResource(kDefaultLayoutType, kDefaultLayoutID, SCLStream::kDefaultVersion);
  return stream;
}

struct LayoutFlags {
  // Set while ResetLayout reads the shipped layout, and read by ChooseTemplate to pick another
  // group as the model.
  bool applying_default = false;
};

LayoutFlags& Flags() { return platform::Global<LayoutFlags>(); }

void RestorePalettes() { SCLDragPaletteContainer::RestoreLayout(); }
void SavePalettes() { SCLDragPaletteContainer::SavePrefs(); }
void ResetPalettes() { SCLDragPaletteContainer::ResetLayout(); }

const SCLAppExtra restore_extra(&SCLAppExtras::restore_palettes, &RestorePalettes);
const SCLAppExtra save_extra(&SCLAppExtras::save_palettes, &SavePalettes);
const SCLAppExtra reset_extra(&SCLAppExtras::reset_palettes, &ResetPalettes);

}  // namespace

// ---- Writing ----

void SCLDragPaletteContainer::SavePrefs() {
  SetPrefStream(kLayoutPrefKey, [](SCLStream& stream) { WriteLayout(stream); });
}

// Puts the same bytes on the clipboard as SavePrefs stores, in the form that ReadLayout takes.
void SCLDragPaletteContainer::CopyLayoutToScrap() {
  SCLStream stream;
  stream.OpenNew(SCLStream::kDefaultVersion);
  WriteLayout(stream);
  SCLScrap::ClearScrap();
  SCLScrap::PutScrapStream(stream, kScrapType);
}

void SCLDragPaletteContainer::WriteLayout(SCLStream& stream) {
  const std::vector<SCLWindow*>& windows = Shared().windows;
  // With no windows a lone 0 is written. ReadLayout finds too few bytes after it and leaves the
  // palettes as they are.
  if (windows.empty()) {
    stream.WriteLong(0);
    return;
  }
  SCLPaletteLayout layout;
  // The count includes the windows that are left out below.
  layout.window_count = static_cast<int32_t>(windows.size());
  for (const SCLWindow* window : windows) {
    if (!IsFreePaletteWindow(window)) continue;
    SCLPaletteLayout::Window& stored = layout.windows.emplace_back();
    stored.frame = window->GetFrame();
    // A window hidden through the Window menu is stored as visible, so it shows again when the
    // layout is applied.
    stored.visible = window->IsVisible() || SCLWindowMenu::HasHiddenWindow(window);
    for (const SCLDragPaletteContainer* group : GetWindowContainers(window)) {
      SCLPaletteLayout::Group& stored_group = stored.groups.emplace_back();
      stored_group.frame = group->GetFrame();
      stored_group.collapsed = group->collapsed_;
      stored_group.current = group->current_;
      stored_group.docked = group->docked_;
      stored_group.right_side = group->side_ == Side::kRight;
      for (const SCLDragPaletteView* palette : group->palettes_) {
        stored_group.palettes.push_back(
            {std::string(SCLString(palette->GetName()).View()), palette->GetSize()});
      }
    }
  }
  WriteLayout(stream, layout);
}

// Writes the newest format. The order and widths of the fields are repeated in the header sizes
// and reads of ReadLayoutGroups and ReadGroupRecord, so a change here needs a new version and a
// matching branch there.
void SCLDragPaletteContainer::WriteLayout(SCLStream& stream, const SCLPaletteLayout& layout) {
  // The 0 marks a layout with a version. The earliest layouts begin with their window count, so
  // ReadLayout takes any other first number as that count, at version 0.
  stream.WriteLong(0);
  stream.WriteLong(kCurrentVersion);
  stream.WriteLong(layout.window_count);
  for (const SCLPaletteLayout::Window& window : layout.windows) {
    stream.WriteByte(0);
    stream.WriteRect(window.frame);
    stream.WriteBool(window.visible);
    stream.WriteLong(static_cast<int32_t>(window.groups.size()));
    for (const SCLPaletteLayout::Group& group : window.groups) {
      stream.WriteRect(group.frame);
      stream.WriteBool(group.collapsed);
      // The reserved fields.
      stream.WriteShort(0);
      stream.WriteByte(0);
      stream.WriteRect({0, 0, 0, 0});
      stream.WriteLong(group.current);
      stream.WriteBool(group.docked);
      stream.WriteBool(group.right_side);
      stream.WriteLong(static_cast<int32_t>(group.palettes.size()));
      for (const SCLPaletteLayout::Palette& palette : group.palettes) {
        stream.WriteCString(palette.name);
        stream.WriteSize(palette.size);
      }
    }
  }
}

// ---- Reading ----

void SCLDragPaletteContainer::ReadLayout(SCLStream& stream) {
  if (stream.GetRemaining() < 4) return;
  // The numbers 0, 4, 2 mean version 4 with two windows, while a leading 3 means version 0 with
  // three. A negative count is treated as none.
  const int32_t first = stream.ReadLong();
  int32_t version = 0;
  int32_t count = first;
  if (first == 0) {
    if (stream.GetRemaining() < 8) return;
    version = stream.ReadLong();
    count = stream.ReadLong();
  }
  count = std::max(count, 0);
  if (version >= kFirstVersionWithGroups) return ReadLayoutGroups(stream, count, version);

  SCLPaletteLayoutReader reader(stream, version);
  // Moving palettes out may destroy groups, so the snapshot holds weak references. The list of raw
  // pointers beside it names the groups that gave up no palette; it serves for comparing and is
  // not followed.
  const std::vector<SCLWeakRef<SCLDragPaletteContainer>> snapshot = SnapshotContainers();
  std::vector<SCLDragPaletteContainer*> left(GetAllContainers());
  // At version 2 this is 19 + 1 + 16 + 1 + 4 + 4 = 45 bytes. The two older versions lack the
  // reserved part, and version 0 also the single byte.
  const int32_t header =
      (version >= 2 ? kReservedSize : 0) + (version >= 1 ? 1 : 0) + kRectSize + 1 + 4 + 4;
  for (int32_t record = 0; record < count && reader.Has(header); ++record) {
    if (version >= 2) stream.Skip(kReservedSize);
    if (version >= 1) stream.ReadByte();
    SCLRect frame = reader.ReadFrame();
    if (!IsOnDesktop(frame)) MoveToFallback(frame, BelowMenuBar());
    const bool visible = stream.ReadBool();
    const SCLDragPaletteContainer* like = ChooseTemplate();
    int32_t current = reader.ReadIndex();
    const int32_t palette_count = reader.ReadCount(kPaletteSize);
    if (!like) return;
    SCLDragPaletteContainer* group = CreatePaletteWindow(frame, *like, false);
    const SCLWeakRef<SCLWindow> window(group->GetWindow());
    current = std::min(current, std::max(palette_count - 1, 0));
    int32_t moved = 0;
    for (int32_t entry = 0; entry < palette_count && reader.Has(kPaletteSize); ++entry) {
      const SCLWString name = reader.ReadName();
      const SCLSize size = reader.ReadSize();
      if (stream.IsDamaged()) break;
      SCLDragPaletteView* view = reader.Find(name);
      SCLDragPaletteContainer* from = view ? view->GetContainer() : nullptr;
      // Skips a name that no palette bears now, and one that is repeated within the same record
      // and has already arrived. The entry's bytes are consumed either way, so the next one is
      // read from the right place.
      if (!from || from == group) continue;
      std::erase(left, from);
      // The title must be noted before the move, while the palette's container still leads to the
      // window that described it. It must also be noted before TakeHomeTitle looks it up.
      NoteHomeTitle(*view, *from);
      TakeHomeTitle(*group, *view, reader.given_titles());
      view->ResizeTo(size);
      from->MovePaletteTo(from->IndexOf(view), *group, false);
      ++moved;
    }
    // The index is limited again by the palettes that came. If 3 was saved as current but only two
    // palettes still exist, the second is selected, at index 1.
    current = std::min(current, std::max(moved - 1, 0));
    if (moved > 0) {
      group->SelectPalette(current, true);
      if (visible && window) ShowWithoutActivating(*window);
    } else if (window) {
      std::erase(Shared().windows, window.get());
      window->Withdraw();
      SendControlMessageNoFlag(group, group, kCommandDispose);
    }
  }
  // Palette groups from before that no stored record drew on are not part of this layout, so their
  // windows are withdrawn. Windows with a handler are left alone.
  for (const auto& container : snapshot) {
    if (!container || std::ranges::find(left, container.get()) == left.end()) continue;
    SCLWindow* window = container->GetWindow();
    if (window && !window->GetHandler()) window->Withdraw();
  }
}

// For loops that move palettes or create groups as they go: the live list may change under them,
// and an entry turns null when its group is destroyed.
std::vector<SCLWeakRef<SCLDragPaletteContainer>> SCLDragPaletteContainer::SnapshotContainers() {
  std::vector<SCLWeakRef<SCLDragPaletteContainer>> snapshot;
  for (SCLDragPaletteContainer* container : GetAllContainers()) snapshot.emplace_back(container);
  return snapshot;
}

// Chooses the group that new windows are modelled on. It is normally the first. While the shipped
// layout is applied on a reset, it is the first in a free palette window, or the last of all if
// there is none. Without any group the result is null, and the reading stops.
const SCLDragPaletteContainer* SCLDragPaletteContainer::ChooseTemplate() {
  const std::vector<SCLDragPaletteContainer*>& all = GetAllContainers();
  if (all.empty()) return nullptr;
  if (!Flags().applying_default) return all.front();
  const SCLDragPaletteContainer* chosen = nullptr;
  for (const SCLDragPaletteContainer* container : all) {
    chosen = container;
    if (IsFreePaletteWindow(container->GetWindow())) break;
  }
  return chosen;
}

// Rebuilds the windows of a version 3 or later layout. The free palette windows are withdrawn, a
// new window is built for each stored record, and palettes are moved into it by name. Windows that
// end up empty are removed, and those stored as visible are shown together at the end.
void SCLDragPaletteContainer::ReadLayoutGroups(SCLStream& stream, int32_t count, int32_t version) {
  // The windows change all at once.
  const platform::ScreenUpdateScope all_at_once;
  const platform::ScopedValue<bool> applying(Shared().applying_layout, true);
  SCLPaletteLayoutReader reader(stream, version);
  // Filled before anything is moved, so the first loop may follow these pointers. After that they
  // are just compared.
  std::vector<SCLDragPaletteContainer*> left(GetAllContainers());
  const std::vector<SCLWeakRef<SCLDragPaletteContainer>> snapshot = SnapshotContainers();
  for (SCLDragPaletteContainer* container : left) {
    SCLWindow* window = container->GetWindow();
    if (window && !window->GetHandler()) window->Withdraw();
  }

  std::vector<SCLWeakRef<SCLWindow>> to_show;
  const int32_t header = (version >= 1 ? 1 : 0) + kRectSize + 1 + 4;
  for (int32_t record = 0; record < count && reader.Has(header); ++record) {
    if (version >= 1) stream.ReadByte();
    SCLRect frame = reader.ReadFrame();
    if (!IsOnDesktop(frame)) MoveToFallback(frame, BelowMenuBar());
    const bool visible = stream.ReadBool();
    // The count is checked against a least size for a group's record, which keeps a damaged number
    // from asking for more groups than the data could hold.
    const int32_t group_count = reader.ReadCount(kRectSize + 8);
    // A docked window goes back to this place and width, slid in or out.
    const SCLRect saved_frame = frame;

    SCLWeakRef<SCLWindow> window;
    SCLDragPaletteContainer* first = nullptr;
    std::vector<SCLWeakRef<SCLDragPaletteContainer>> filled;
    for (int32_t index = 0; index < group_count; ++index) {
      GroupRecord record_group;
      if (!ReadGroupRecord(reader, record_group)) break;
      const SCLDragPaletteContainer* like = ChooseTemplate();
      // Without a group to take after, nothing can be restored.
      if (!like) return;
      SCLDragPaletteContainer* group = nullptr;
      if (index == 0) {
        // A slid-in window was stored as wide as its strip, while its group kept the full size.
        // The window is made at the group's size, and DockRestored slides it in again.
        if (frame.width == kSlidInWidth) {
          frame.width = record_group.frame.width;
          frame.height = record_group.frame.height;
        }
        group = first = CreatePaletteWindow(frame, *like, false);
        window = group->GetWindow();
        // The stored window is as high as all its groups together, so the first one is cut to its
        // own height to leave room for those below.
        if (group_count > 1) group->SetSize(record_group.frame.Size());
      } else if (window) {
        if (index == 1) first->MoveBy({0, -kStackOverlap});
        group = window->GetRootView()->AddSubview(CloneContainer(record_group.frame.Size(), *like));
        group->SetSize(record_group.frame.Size());
        // The groups of a window stand one below the other, each at its left edge.
        group->MoveTo({0, record_group.frame.y});
      }
      if (!group || !window) break;
      // Fixed sizes keep the groups as stored while the window is still being put together.
      group->SetResizeModes(SCLResizeMode::kFixed, SCLResizeMode::kFixed);
      // The palette entries are read even if none can be placed, which leaves the stream at the
      // next group. A group that got nothing is not noted as filled and is removed after the loop.
      if (ReadPalettesInto(reader, *group, record_group.current, record_group.collapsed, left)) {
        filled.emplace_back(group);
        if (group->GetSize().width != frame.width && group_count == 1) {
          group->SetSize({frame.width, group->GetSize().height});
        }
        // The growing modes must be back before docking, because DockRestored sizes the group
        // through its window.
        if (!record_group.collapsed) {
          group->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kGrow);
        }
        if (record_group.docked) {
          DockRestored(*group, record_group.right_side ? Side::kRight : Side::kLeft, saved_frame);
        }
      }
    }
    // No window means that not even the first group could be read. The same test is repeated after
    // the removals below, as the window may go with its groups.
    if (!window) continue;
    for (SCLDragPaletteContainer* group : GetWindowContainers(window.get())) {
      const bool has_palettes =
          std::ranges::any_of(filled, [group](const auto& made) { return made.get() == group; });
      // RemoveFromWindow hands over the group, and the reset destroys it at once.
      if (!has_palettes) RemoveFromWindow(*group).reset();
    }
    if (!window) continue;
    if (window->GetRootView()->GetSubviews().IsEmpty()) {
      // The window leaves the shared list before it is deleted, so that the list does not keep a
      // pointer to it.
      std::erase(Shared().windows, window.get());
      delete window.get();
      continue;
    }
    const std::vector<SCLDragPaletteContainer*> groups = GetWindowContainers(window.get());
    FitWindowToGroups(*window, groups, saved_frame.Size());
    if (groups.size() > 1) groups.front()->LayoutTabs();
    SetStackResizeModes(window.get(), true);
    if (visible) to_show.push_back(window);
  }

  // Groups from the start that gave up no palette stay hidden, and their windows are taken out of
  // those to be shown.
  for (const auto& container : snapshot) {
    if (!container || std::ranges::find(left, container.get()) == left.end()) continue;
    SCLWindow* window = container->GetWindow();
    if (!window || window->GetHandler()) continue;
    window->Withdraw();
    std::erase_if(to_show, [window](const auto& shown) { return shown.get() == window; });
  }
  for (const auto& window : to_show) {
    if (window) ShowWithoutActivating(*window);
  }
  // Cleared here for the normal end. The scoped value covers the early return above.
  Shared().applying_layout = false;
}

// Moves the stored palettes that still exist into the group and selects one of them. It returns
// false if none came, which tells the caller to drop the group. Each group that gives up a palette
// is struck from the list of those left over.
bool SCLDragPaletteContainer::ReadPalettesInto(SCLPaletteLayoutReader& reader,
                                               SCLDragPaletteContainer& group, int32_t current,
                                               bool collapsed,
                                               std::vector<SCLDragPaletteContainer*>& left) {
  SCLStream& stream = reader.stream();
  // A stream that ends before the count reads as a group without palettes.
  const int32_t count = reader.Has(4) ? reader.ReadCount(kPaletteSize) : 0;
  current = std::min(current, std::max(count - 1, 0));
  std::vector<SCLSize> sizes;
  for (int32_t entry = 0; entry < count && reader.Has(kPaletteSize); ++entry) {
    const SCLWString name = reader.ReadName();
    // The check before the entry covers just its least size, so a long name can still run out of
    // data. That is found after reading, and the half-read entry is not used.
    SCLSize size = reader.ReadSize();
    // A name that runs past the data ends it.
    if (stream.IsDamaged()) break;
    SCLDragPaletteView* view = reader.Find(name);
    SCLDragPaletteContainer* from = view ? view->GetContainer() : nullptr;
    if (!from || from == &group) continue;
    std::erase(left, from);
    NoteHomeTitle(*view, *from);
    TakeHomeTitle(group, *view, reader.given_titles());
    const SCLSize least = view->GetMinSize();
    const SCLSize most = view->GetMaxSize();
    // A palette whose limits changed since the layout was saved is held to the present ones: a
    // saved width of 500 with limits from 150 to 400 becomes 400. The upper limit is raised to the
    // lower one where it is smaller, as clamping needs them in order.
    size = {std::clamp(size.width, least.width, std::max(least.width, most.width)),
            std::clamp(size.height, least.height, std::max(least.height, most.height))};
    view->ResizeTo(size);
    from->MovePaletteTo(from->IndexOf(view), group, true);
    sizes.push_back(size);
  }
  if (sizes.empty()) return false;
  current = std::min(current, static_cast<int32_t>(sizes.size()) - 1);
  if (collapsed) {
    group.ShowCollapsed(current);
  } else {
    group.SelectPalette(current, true);
  }
  return true;
}

// As collapsing leaves a group, without resizing it or its window: the bar, with the current
// palette below it out of sight.
void SCLDragPaletteContainer::ShowCollapsed(int32_t index) {
  // The palette shown so far is detached while current_ still points to it. After the index
  // changes, GetCurrentPaletteView gives the new one.
  if (SCLDragPaletteView* shown = GetCurrentPaletteView()) DetachView(*shown);
  current_ = index;
  collapsed_ = true;
  SCLDragPaletteView* view = GetCurrentPaletteView();
  if (!view) return;
  AttachView(*view);
  view->SetFrame({0, kBarHeight, GetSize().width, view->GetSize().height});
  // The width follows the group. The height is fixed, so the palette keeps its own size for when
  // the group opens again.
  view->SetResizeModes(SCLResizeMode::kGrow, SCLResizeMode::kFixed);
  LayoutTabs();
}

// The window takes its saved size, grown to hold its groups, which keep their places.
void SCLDragPaletteContainer::FitWindowToGroups(SCLWindow& window,
                                                const std::vector<SCLDragPaletteContainer*>& groups,
                                                SCLSize saved) {
  SCLSize size = saved;
  for (const SCLDragPaletteContainer* group : groups) {
    // A docked group's window has already been sized by DockRestored, and is narrower than its
    // group while slid in, so it is left alone.
    if (group->docked_) return;
    const SCLRect frame = group->GetFrame();
    // With a saved size of 200 by 300 and a lower group at y 178 that is 150 high, the window
    // becomes 200 by 328.
    size.width = std::max(size.width, frame.x + frame.width);
    size.height = std::max(size.height, frame.y + frame.height);
  }
  if (size == window.GetRootView()->GetSize()) return;
  // Resizing must not stretch the groups, so their growing is switched off first. ReadLayoutGroups
  // switches it on again afterwards.
  SetStackResizeModes(&window, false);
  window.SetSize(size);
}

// A docked group of a saved layout: at its side of the screen, slid in unless it was slid out.
void SCLDragPaletteContainer::DockRestored(SCLDragPaletteContainer& group, Side side,
                                           const SCLRect& saved_frame) {
  SCLWindow* window = group.GetWindow();
  if (!window || group.docked_) return;
  // Docking turns the bar into a strip at the side: the group comes back at its saved size.
  const SCLSize docked_size = group.GetSize();
  // SetDocked adds kBar to the width and takes it from the height. Applying the reverse first
  // makes the group come out at its stored size.
  window->SetSize({docked_size.width - kBarHeight, docked_size.height + kBarHeight});
  group.SetDocked(true, side);
  if (side == Side::kRight) {
    // The slid-in place is found from the stored right edge. A window stored slid out at x 1720
    // and 200 wide goes to 1904, and one stored slid in keeps its x.
    window->MoveTo({saved_frame.x + saved_frame.width - kSlidInWidth, saved_frame.y});
  } else {
    window->MoveTo(saved_frame.Origin());
  }
  // A stored width other than that of the strip means the window was slid out. It slides out only
  // after it has been put at the screen's side.
  if (saved_frame.width != kSlidInWidth && !group.IsSlidOut()) group.Slide(false);
}

// ---- Starting and resetting ----

void SCLDragPaletteContainer::RestoreLayout() {
  const SCLPrefSpace* preferences = GetApplicationPrefSpace();
  // A saved layout wins over the shipped one and keeps its positions. Only the shipped one is
  // realigned to this screen. The last step runs in either case, for groups that the layout left
  // in the application's own windows.
  if (const std::unique_ptr<SCLStream> saved =
          preferences ? preferences->GetStream(kLayoutPrefKey) : nullptr) {
    ReadLayout(*saved);
  } else if (const std::unique_ptr<SCLStream> shipped = OpenDefaultLayout()) {
    ReadLayout(*shipped);
    RealignPaletteWindows();
  }
  GiveDescribedGroupsWindows(BelowMenuBar());
}

void SCLDragPaletteContainer::ResetLayout() {
  if (SCLMenu::HasWindowMenu()) {
    if (auto* menu = SCLCast<SCLWindowMenu>(SCLMenu::GetWindowMenu())) menu->ForgetHiddenWindows();
  }
  if (const std::unique_ptr<SCLStream> shipped = OpenDefaultLayout()) {
    {
      // The flag covers the reading alone, so the template is chosen in the usual way again for
      // the groups handled afterwards.
      const platform::ScopedValue<bool> applying(Flags().applying_default, true);
      ReadLayout(*shipped);
    }
    RealignPaletteWindows();
  }
  GiveDescribedGroupsWindows(kResetFallbackY);
}

// A group that an application's window describes goes into a palette window of its own, at the
// right edge of the screen.
void SCLDragPaletteContainer::GiveDescribedGroupsWindows(float fallback_y) {
  const SCLApplication* application = SCLApplication::Get();
  if (!application) return;
  const SCLRect screen = application->GetMainScreenBounds();
  std::vector<SCLWString> given;
  // Titles of palette windows already on the screen count as given, so a second window does not
  // take the same one.
  for (const SCLWindow* window : GetPaletteWindows()) {
    if (window->IsVisible()) given.push_back(window->GetTitle());
  }
  // A snapshot is needed because the loop creates a group with each new window and empties old
  // ones.
  for (const auto& container : SnapshotContainers()) {
    if (!container || container->palettes_.IsEmpty()) continue;
    SCLWindow* window = container->GetWindow();
    // Palette windows need no move, and groups in windows with a handler or in document windows
    // stay where they are.
    if (!window || IsPaletteWindow(window) || window->GetHandler() ||
        window->GetEffectiveLayer() == SCLWindowLayer::kDocument) {
      continue;
    }
    SCLRect frame = window->GetFrame();
    if (!IsOnDesktop(frame)) MoveToFallback(frame, fallback_y);
    // The y is kept if the window was on the desktop, but the x is set anew: a window 200 wide
    // goes to 1715 on a screen that ends at 1920.
    frame.x = screen.x + screen.width - frame.width - kEdgeMargin;
    SCLDragPaletteContainer* made = CreatePaletteWindow(frame, *container, false);
    if (const SCLDragPaletteView* moving = container->GetCurrentPaletteView()) {
      NoteHomeTitle(*moving, *container);
      TakeHomeTitle(*made, *moving, given);
    }
    // Moves the palette that the group was showing. In its new group it is selected at index 0.
    container->MovePaletteTo(container->current_, *made, false);
    made->SelectPalette(0, false);
  }
}

void SCLDragPaletteContainer::RealignPaletteWindows() {
  const SCLApplication* application = SCLApplication::Get();
  if (!application) return;
  const SCLRect screen = application->GetMainScreenBounds();
  const float right = screen.x + screen.width - kEdgeMargin;
  // Works on a copy, so the loop is not disturbed if moving a window changes the shared list.
  for (SCLWindow* window : std::vector(Shared().windows)) {
    if (!IsFreePaletteWindow(window)) continue;
    SCLRect frame = window->GetFrame();
    const float edge = frame.x + frame.width;
    // On a screen that ends at 1920 the limit is 1915. A visible window that ends at or before it
    // is put flush with the screen's edge, ending at 1920. One that reaches past the limit is
    // pulled back to end at 1915, and a hidden one within it stays put.
    if (edge <= right && window->IsVisible()) {
      frame.x = right + kEdgeMargin - frame.width;
    } else if (edge > right) {
      frame.x = right - frame.width;
    } else {
      continue;
    }
    window->SetFrame(frame);
  }
  // The grow boxes are drawn in a second pass, once the windows stand in their final places.
  for (SCLWindow* window : Shared().windows) {
    if (window->IsVisible()) window->DrawGrowBox();
  }
}
