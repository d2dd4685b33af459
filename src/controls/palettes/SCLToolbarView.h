#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "graphics/views/SCLView.h"

class SCLStream;
class SCLToolbarWindow;
class SCLWindow;

// A strip of controls that the user arranges. When the class library is the program, every toolbar
// that was read goes into the toolbar window, which spans the main screen below the menu bar and
// holds them in rows. A toolbar is dragged by its grip, the strip at its left: along its row,
// pushing its neighbours aside, to another row, into a new row, or out of the window, where it
// floats in a window of its own until it is dragged back over the rows. The arrangement is kept
// in the preferences.
//
// The toolbars' bookkeeping is shared by the process: there is one toolbar window.
class SCLToolbarView : public SCLView {
  SCL_CLASS(SCLToolbarView, SCLView);

 public:
  static constexpr float kRowHeight = 26;
  static constexpr float kGripWidth = 12;
  static constexpr int16_t kGripPictureID = 7026;
  static constexpr OSType kCommandToggle = FourCC("##TW");
  static constexpr size_t kMaxNameLength = 255;
  static constexpr const char* kLayoutPrefKey = "SCLToolbarPrefs";

  SCLToolbarView();

  // ---- The process's toolbars ----

  // The application's start makes the toolbar window, lays the toolbars out and lists them in the
  // window menu; its end keeps the layout and deletes the windows.
  static void InitToolbars();
  static void ShutdownToolbars();
  // Null before InitToolbars and after ShutdownToolbars.
  static SCLWindow* GetToolbarWindow();
  static bool IsToolbarWindow(const SCLWindow* window);
  static SCLToolbarView* FindToolbar(const SCLString& name);
  // In ascending order.
  static std::vector<SCLToolbarView*> GetRegistry();
  static size_t CountRows();
  static std::vector<SCLToolbarView*> GetRow(size_t row);
  static std::vector<SCLToolbarWindow*> GetFloatingWindows();

  // ---- Rows ----

  static void CreateToolbarWindow();
  static void InsertRow(int32_t row);
  static void RemoveRow(int32_t row);
  static void LayoutRow(int32_t row);
  // -1 when the global point is above or below the rows.
  static int32_t RowAtPoint(SCLPoint global);
  static int32_t IndexInRowAtPoint(int32_t row, SCLPoint global);
  // -1 appends.
  static void InsertInRow(SCLToolbarView& view, int32_t row, int32_t index);
  // These answer how far they moved the toolbar at that index, which may push its neighbours.
  static int32_t PushRight(int32_t row, int32_t index, int32_t amount);
  static int32_t PushLeft(int32_t row, int32_t index, int32_t amount);
  // Where the dragged toolbar lands before the toolbar at that index, its neighbours pushed aside.
  static SCLRect ComputeDropFrame(int32_t row, const SCLToolbarView& view, SCLPoint global,
                                  int32_t index);
  static void DockAtEnd(SCLToolbarView& view);
  // Into a new floating window at the global point, which the caller shows.
  static SCLToolbarWindow* FloatToolbar(SCLToolbarView& view, SCLPoint where);
  static void DockToolbar(SCLToolbarView& view, const SCLRect& frame);

  // ---- Dragging ----

  static void TrackDrag(SCLToolbarView& view, bool docked);

  // ---- The layout ----

  static void SaveLayout();
  static void LoadLayout();
  static void WriteLayout(SCLStream& stream);
  static void RestoreLayout(SCLStream& stream);

  // ---- The object ----

  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;
  void Draw(const SCLRect& area) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  SCLCursor* GetCursorAt(SCLPoint point) override;

  SCLString GetName() const { return name_; }
  void SetName(const SCLString& name);
  SCLWString GetTitle() const { return title_; }
  void SetTitle(const SCLWString& title) { title_ = title; }
  int32_t GetOrder() const { return order_; }
  void SetOrder(int32_t order) { order_ = order; }
  bool IsDocked() const { return docked_; }
  // In the toolbar window: y is the row times the row height.
  const SCLRect& GetToolbarFrame() const { return frame_; }
  void SetToolbarFrame(const SCLRect& frame) { frame_ = frame; }
  // The frame before a drag pushed the toolbar aside.
  void SaveFrame() { saved_frame_ = frame_; }
  void RestoreFrame() { frame_ = saved_frame_; }
  // Docked toolbars are always shown; a floating one with its window.
  bool IsShownInMenu() const;

  // Joins the registry, in its order. Reading a toolbar does this.
  void Register();

 private:
  friend class SCLToolbarDrag;

  SCLString name_;
  SCLWString title_;
  int32_t order_ = 0;
  bool docked_ = false;
  SCLRect frame_;
  SCLRect saved_frame_;
};
