/*
 * Loads cursors from resources and decides which one is on screen. Shared cursors are made on
 * first use and kept in one global state, next to the stack and the default cursor. `Load` first
 * tries to register a named pixel map cursor, built from two pictures, and also loads the plain
 * resource. `Set` then prefers the named cursor and falls back to the loaded image. Pushing and
 * popping both go through `UpdateCursor`, which picks the cursor to set.
 */
#include "graphics/draw/SCLCursor.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "app/application/SCLBundleResources.h"
#include "foundation/streams/SCLObjStream.h"
#include "foundation/text/SCLString.h"
#include "graphics/draw/SCLPict.h"
#include "graphics/draw/SCLPixMap.h"
#include "platform/system/Global.h"
#include "platform/system/Resources.h"
#include "platform/windows/Cursors.h"

SCL_DEFINE_CLASS(SCLCursor);

namespace {

constexpr OSType kNamedCursorResourceType = FourCC("qCrs");

// The content of such a resource, in the host's byte order.
struct NamedCursorRecord {
  int32_t image_id;
  int32_t mask_id;
  int32_t hot_x;
  int32_t hot_y;
};

// The two maps own their cursors, while the stack and the default cursor only refer to theirs.
// Whoever pushes a cursor of its own also keeps it alive.
struct CursorState {
  std::map<platform::CursorShape, std::unique_ptr<SCLCursor>> standard;
  std::map<int16_t, std::unique_ptr<SCLCursor>> library;
  std::vector<SCLWeakRef<SCLCursor>> stack;
  SCLWeakRef<SCLCursor> default_cursor;
};

CursorState& State() { return platform::Global<CursorState>(); }

SCLCursor* GetStandardCursor(platform::CursorShape shape) {
  // Indexing the map adds an empty slot on the first request, which is filled through the
  // reference. The value of the shape doubles as the 'CURS' resource id.
  std::unique_ptr<SCLCursor>& cursor = State().standard[shape];
  if (!cursor) {
    cursor = std::make_unique<SCLCursor>();
    cursor->InitFromCURS(static_cast<int16_t>(shape));
  }
  return cursor.get();
}

void Render(SCLPict& picture, SCLSize size, SCLPixMap& map) {
  map.InitWithDepth(32, size);
  const SCLPixMap::DrawingScope drawing(map);
  picture.Draw({});
}

// Makes `alpha` the negative of the mask's blue.
bool MakeAlpha(SCLPixMap& mask, SCLPixMap& alpha) {
  constexpr int kMaskPixelSize = 4;
  constexpr int kBlueOffset = 3;
  alpha.InitWithDepth(8, mask.GetSize());
  if (mask.GetStorageDepth() != 32 || alpha.GetStorageDepth() != 8) return false;

  const platform::Rect bounds = platform::GetPortBounds(mask.GetGWorld());
  alpha.LockPixels();
  const uint8_t* from = mask.GetBaseAddr();
  uint8_t* to = alpha.GetBaseAddr();
  for (int y = 0; y < bounds.Height() && from && to; ++y) {
    for (int x = 0; x < bounds.Width(); ++x) {
      to[x] = static_cast<uint8_t>(~from[x * kMaskPixelSize + kBlueOffset]);
    }
    // Rows advance by each map's own row bytes, which can exceed width times pixel size because of
    // padding.
    from += mask.GetRowBytes();
    to += alpha.GetRowBytes();
  }
  alpha.UnlockPixels();
  return true;
}

}  // namespace

SCLCursor* SCLCursor::GetArrowCursor() { return GetStandardCursor(platform::CursorShape::kArrow); }
SCLCursor* SCLCursor::GetIBeamCursor() { return GetStandardCursor(platform::CursorShape::kIBeam); }
SCLCursor* SCLCursor::GetCrossCursor() { return GetStandardCursor(platform::CursorShape::kCross); }
SCLCursor* SCLCursor::GetPlusCursor() { return GetStandardCursor(platform::CursorShape::kPlus); }
SCLCursor* SCLCursor::GetWatchCursor() { return GetStandardCursor(platform::CursorShape::kWatch); }

SCLCursor* SCLCursor::GetLibraryCursor(int16_t id) {
  std::unique_ptr<SCLCursor>& cursor = State().library[id];
  if (!cursor) cursor = CreateColorCursor(id);
  return cursor.get();
}

std::unique_ptr<SCLCursor> SCLCursor::CreateColorCursor(int16_t id) {
  // The scope has to stay open until `InitFromCrsr` has looked up its resources.
  const SCLLibraryResourcesScope library;
  auto cursor = std::make_unique<SCLCursor>();
  cursor->InitFromCrsr(id);
  return cursor;
}

void SCLCursor::PushCursor(SCLCursor* cursor) {
  State().stack.emplace_back(cursor);
  UpdateCursor();
}

void SCLCursor::PopCursor() {
  // A pop without a matching push leaves the stack empty and just refreshes the cursor.
  if (!State().stack.empty()) State().stack.pop_back();
  UpdateCursor();
}

SCLCursor* SCLCursor::GetTopCursor() {
  return State().stack.empty() ? nullptr : State().stack.back().get();
}

void SCLCursor::SetDefaultCursor(SCLCursor* cursor) { State().default_cursor = cursor; }

void SCLCursor::UpdateCursor() {
  // A null entry on top counts as no cursor: the default is tried next, not the entries below it.
  if (SCLCursor* top = GetTopCursor()) return top->Set();
  if (State().default_cursor) return State().default_cursor->Set();
  platform::InitCursor();
}

// Pointers handed out by the shared getters dangle after this. A later call to a getter makes a
// new cursor. The cursor on screen is not updated here.
void SCLCursor::DisposeAll() { State() = {}; }

SCLString SCLCursor::GetCursorName(int16_t id) { return SCLFormat("SCLCursor%d", id); }

bool SCLCursor::RegisterNamedCursor(int16_t id) {
  const SCLString name = GetCursorName(id);
  // Checking the name first saves drawing the pictures again for each cursor object with the same
  // id.
  if (platform::QDIsNamedPixMapCursorRegistered(name)) return true;

  const std::span<const uint8_t> bytes =
      platform::GetHandleBytes(platform::GetResource(kNamedCursorResourceType, id));
  NamedCursorRecord record;
  // A record is four 32-bit numbers, so fewer than 16 bytes are refused. The copy avoids reading
  // the resource bytes through a pointer that may not be aligned for them.
  if (bytes.size() < sizeof record) return false;
  std::memcpy(&record, bytes.data(), sizeof record);
  return RegisterPixMapCursor(
      static_cast<int16_t>(record.image_id), static_cast<int16_t>(record.mask_id),
      {static_cast<float>(record.hot_x), static_cast<float>(record.hot_y)}, name);
}

bool SCLCursor::RegisterPixMapCursor(int16_t image_id, int16_t mask_id, SCLPoint hot_spot,
                                     std::string_view name) {
  SCLPict image_picture;
  SCLPict mask_picture;
  image_picture.InitWithResource(image_id);
  mask_picture.InitWithResource(mask_id);
  if (!image_picture.GetPicHandle() || !mask_picture.GetPicHandle()) return false;

  SCLPixMap image;
  SCLPixMap mask;
  SCLPixMap alpha;
  Render(image_picture, image_picture.GetSize(), image);
  // The mask is drawn into a map of the image's size, not its own, so that the alpha matches the
  // image pixel for pixel.
  Render(mask_picture, image_picture.GetSize(), mask);
  return MakeAlpha(mask, alpha) && platform::QDRegisterNamedPixMapCursor(
                                       image.GetGWorld(), alpha.GetGWorld(),
                                       SCLPointToQDPoint(hot_spot), name) == platform::kNoErr;
}

bool SCLCursor::SetNamedCursor(int16_t id) {
  return platform::QDSetNamedPixMapCursor(GetCursorName(id)) == platform::kNoErr;
}

void SCLCursor::InitFromCURS(int16_t id) {
  Inherited::Init();
  Load(id, false);
}

void SCLCursor::InitFromCrsr(int16_t id) {
  Inherited::Init();
  Load(id, true);
}

void SCLCursor::Load(int16_t id, bool is_color) {
  is_color_ = is_color;
  // The sign records which kind was found: 1050 is kept as -1050 once its named cursor is
  // registered. The plain image is loaded in either case, since `Set` needs it if the named cursor
  // cannot be set.
  resource_id_ = RegisterNamedCursor(id) ? static_cast<int16_t>(-id) : id;
  image_ = is_color ? platform::GetCCursor(id) : platform::GetCursor(id);
}

void SCLCursor::Set() {
  if (resource_id_ < 0 && SetNamedCursor(static_cast<int16_t>(-resource_id_))) return;
  platform::SetCursor(image_.value_or(platform::Cursor()));
}

void SCLCursor::Write(SCLObjStream& stream) {
  Inherited::Write(stream);
  stream.WriteBool(is_color_);
  stream.WriteShort(resource_id_);
}

void SCLCursor::Read(SCLObjStream& stream) {
  Inherited::Read(stream);
  const bool is_color = stream.ReadBool();
  // The stored id may be negative, so -1050 is read as 1050. `Load` then decides the sign afresh
  // from what can be registered now, and loads the image, which is not in the stream.
  Load(static_cast<int16_t>(std::abs(stream.ReadShort())), is_color);
}
