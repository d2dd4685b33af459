#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLGeometry.h"
#include "platform/draw/CursorImages.h"

// A mouse cursor from a 'CURS' or 'crsr' resource, or from the two pictures that a 'qCrs' resource
// of the same id names. One whose resources are missing shows the arrow.
//
// The class also keeps a stack of borrowed cursors. The top one is shown, or else the default one.
class SCLCursor : public SCLObject {
  SCL_CLASS(SCLCursor, SCLObject);

 public:
  // The colour cursors among the library's resources.
  static constexpr int16_t kOpenHandID = 1050;
  static constexpr int16_t kClosedHandID = 1051;
  static constexpr int16_t kColumnResizeID = 1052;
  static constexpr int16_t kLeftRightID = 1053;
  static constexpr int16_t kUpDownID = 1054;
  static constexpr int16_t kContextMenuID = 1055;
  static constexpr int16_t kDragID = 1056;
  static constexpr int16_t kVerticalResizeID = 1057;
  static constexpr int16_t kHorizontalResizeID = 1058;

  // Shared cursors, which last until DisposeAll.
  static SCLCursor* GetArrowCursor();
  static SCLCursor* GetIBeamCursor();
  static SCLCursor* GetCrossCursor();
  static SCLCursor* GetPlusCursor();
  static SCLCursor* GetWatchCursor();
  static SCLCursor* GetLibraryCursor(int16_t id);
  static SCLCursor* GetCursor1050() { return GetLibraryCursor(kOpenHandID); }
  static SCLCursor* GetCursor1051() { return GetLibraryCursor(kClosedHandID); }
  static SCLCursor* GetCursor1052() { return GetLibraryCursor(kColumnResizeID); }
  static SCLCursor* GetCursor1055() { return GetLibraryCursor(kContextMenuID); }
  static SCLCursor* GetCursor1056() { return GetLibraryCursor(kDragID); }

  // A colour cursor of the caller's own, from the library's resources.
  static std::unique_ptr<SCLCursor> CreateColorCursor(int16_t id);

  // Pushing and popping show their result at once.
  static void PushCursor(SCLCursor* cursor);
  static void PopCursor();
  static SCLCursor* GetTopCursor();
  static void SetDefaultCursor(SCLCursor* cursor);
  static void UpdateCursor();

  // Deletes the shared cursors, and forgets the stack and the default cursor.
  static void DisposeAll();

  // Named cursors. Registering answers whether there is now a cursor of that name. The mask picture
  // is black where the cursor is opaque.
  static SCLString GetCursorName(int16_t id);
  static bool RegisterNamedCursor(int16_t id);
  static bool RegisterPixMapCursor(int16_t image_id, int16_t mask_id, SCLPoint hot_spot,
                                   std::string_view name);
  static bool SetNamedCursor(int16_t id);

  SCLCursor() = default;

  void InitFromCURS(int16_t id);
  void InitFromCrsr(int16_t id);
  // Negative when the named cursor of that id stands in for the resource.
  int16_t GetResID() const { return resource_id_; }

  virtual void Set();

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  void Load(int16_t id, bool is_color);

  std::optional<platform::Cursor> image_;
  bool is_color_ = false;
  int16_t resource_id_ = 0;
};

// Shows a cursor for as long as it lives.
class CursorScope {
 public:
  explicit CursorScope(SCLCursor* cursor) { SCLCursor::PushCursor(cursor); }
  ~CursorScope() { SCLCursor::PopCursor(); }
  CursorScope(const CursorScope&) = delete;
  CursorScope& operator=(const CursorScope&) = delete;
};

// Shows that the program is busy.
class WatchCursorScope : public CursorScope {
 public:
  WatchCursorScope() : CursorScope(SCLCursor::GetWatchCursor()) {}
};
