#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/containers/SCLList.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/views/SCLView.h"
#include "platform/windows/Events.h"

class SCLCursor;
class SCLDragPaletteView;
class SCLFont;
class SCLMenu;
class SCLPaletteLayoutReader;
class SCLStream;
class SCLWindow;

// An arrangement of palettes as it is stored: windows of stacked groups of named palettes.
struct SCLPaletteLayout {
  struct Palette {
    std::string name;
    SCLSize size;
  };
  struct Group {
    SCLRect frame;  // In its window.
    bool collapsed = false;
    int32_t current = 0;
    bool docked = false;
    bool right_side = true;
    std::vector<Palette> palettes;
  };
  struct Window {
    SCLRect frame;
    bool visible = true;
    std::vector<Group> groups;
  };
  // May count more windows than are stored.
  int32_t window_count = 0;
  std::vector<Window> windows;
};

// One group of floating palettes: a tab bar on top, or a strip at the side when the group is docked
// at a screen edge, and below it the palette whose tab is current. The user drags tabs to reorder
// them, tears them off into windows of their own, drops them on other groups, stacks groups in one
// window, collapses a group to its bar and slides a docked one in and out.
//
// A group owns its palettes: the current one through the view tree, the others itself. A palette
// window's root view holds its groups, stacked from top to bottom.
class SCLDragPaletteContainer : public SCLView {
  SCL_CLASS(SCLDragPaletteContainer, SCLView);

 public:
  static constexpr float kBarHeight = 16;
  // What a group posts itself once its last palette has gone: it deletes its window, and so itself.
  static constexpr OSType kCommandDispose = FourCC("suic");
  static constexpr OSType kCommandHasPaletteMenu = FourCC("POPU");
  // A drag rests over a tab: the tab comes to the front, and the sender hears of it around that.
  static constexpr OSType kCommandSpringTab = FourCC("LIsw");
  static constexpr OSType kCommandSpringTabToo = FourCC("LISW");
  static constexpr OSType kCommandSpringOff = FourCC("LIof");
  static constexpr OSType kCommandSpringOn = FourCC("LIon");
  // Answered and ignored.
  static constexpr OSType kCommandIgnoredClose = FourCC("CWtH");
  static constexpr OSType kCommandIgnoredShow = FourCC("sH0w");

  enum class Side : int32_t { kRight = 0, kLeft = 1 };

  SCLDragPaletteContainer();

  // ---- All groups and palette windows ----

  static const std::vector<SCLDragPaletteContainer*>& GetAllContainers();
  static const std::vector<SCLWindow*>& GetPaletteWindows();
  static bool IsPaletteWindow(const SCLWindow* window);
  static bool IsContainerSlidOut(const SCLDragPaletteContainer* container);
  // A new group in a new palette window, which is not shown yet. It takes the template's colours,
  // document and docking; a document's palette gets a window like the document's palettes unless
  // `own_window`.
  static SCLDragPaletteContainer* CreatePaletteWindow(const SCLRect& frame,
                                                      const SCLDragPaletteContainer& like,
                                                      bool own_window);
  // A new group of that size with the template's colours and document, in no window yet.
  static std::unique_ptr<SCLDragPaletteContainer> CloneContainer(
      SCLSize size, const SCLDragPaletteContainer& like);
  // Shows a window that is not shown yet, in front, without taking the keys from anyone.
  static void ShowWithoutActivating(SCLWindow& window);
  // Part of the application's end: the images, cursors and lists that all groups share.
  static void ReleaseSharedResources();
  // Deletes every palette window, the last made first.
  static void DeletePaletteWindows();

  // ---- The saved arrangement ----

  // Into the application's preferences, and back at the start; an application's own 'DRGp' 128
  // is the arrangement without them, and what ResetLayout goes back to.
  static void SavePrefs();
  static void RestoreLayout();
  static void ResetLayout();
  static void WriteLayout(SCLStream& stream);
  // The stored form of any arrangement, in the current version.
  static void WriteLayout(SCLStream& stream, const SCLPaletteLayout& layout);
  static void ReadLayout(SCLStream& stream);
  static void ReadLayoutGroups(SCLStream& stream, int32_t count, int32_t version);
  // As bytes of text, for whoever ships an arrangement.
  static void CopyLayoutToScrap();
  // Palette windows go to the right edge of the main screen.
  static void RealignPaletteWindows();

  // ---- Stacks of groups in one window ----

  // The groups of the window from top to bottom.
  static std::vector<SCLDragPaletteContainer*> GetWindowContainers(const SCLWindow* window);
  // Has the window's size changes land on its last group, or on none.
  static void SetStackResizeModes(SCLWindow* window, bool last_grows);
  static void UpdateWindowSizeLimits(SCLWindow* window);
  static void SetWindowResizable(SCLWindow* window, bool resizable);
  // Puts the group into the target's window, right below the target.
  static void InsertBelow(std::unique_ptr<SCLDragPaletteContainer> group,
                          SCLDragPaletteContainer& target);
  // Takes the group out of its window, which closes up. A window that is left empty is deleted,
  // and so is the group with it.
  static std::unique_ptr<SCLDragPaletteContainer> RemoveFromWindow(SCLDragPaletteContainer& group);

  // ---- The object ----

  void InitWithFrame(const SCLRect& frame) override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterReadAll() override;
  bool HandleCommand(SCLControlMsg& message) override;

  bool DragEnter(SCLDragMessage&) override { return true; }
  bool DragExit(SCLDragMessage&) override { return true; }
  // Brings the tab under a resting drag to the front.
  bool DragWithin(SCLDragMessage& drag) override;

  void SetSize(SCLSize size) override;
  void Draw(const SCLRect& area) override;
  bool HandleMouseDownEvent(SCLEventMessage& event) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  SCLCursor* GetCursorAt(SCLPoint point) override;

  // ---- Palettes ----

  // Appends one. The first is shown at once, below the bar.
  void AddPaletteView(std::unique_ptr<SCLDragPaletteView> view);
  const SCLListOf<SCLDragPaletteView>& GetPaletteViews() const { return palettes_; }
  int32_t GetCurrentIndex() const { return current_; }
  SCLDragPaletteView* GetCurrentPaletteView() const;
  SCLFont* GetTabFont() const { return tab_font_.get(); }
  SCLMessageHandler* GetDocument() const { return document_.get(); }
  void SetDocument(SCLMessageHandler* document) { document_ = document; }

  // Below the tab bar.
  SCLRect GetContentRect() const;
  // Into a new, shown palette window at the global point.
  SCLDragPaletteContainer* TearOffPalette(int32_t index, SCLPoint where, bool own_window,
                                          bool show);
  // Into another group, in the place that its order key gives it.
  void MovePaletteTo(int32_t index, SCLDragPaletteContainer& target, bool keep_selection);
  void ShowPalette(int32_t index);
  void SelectPalette(int32_t index, bool force);
  void SelectPaletteView(SCLDragPaletteView* view, bool force);
  // Shows the palette's window and tab; a docked group slides out. With `toggle`, a docked group
  // that already shows it slides back in.
  bool BringPaletteToFront(SCLDragPaletteView* view, bool toggle);

  bool IsStacked() const;
  bool IsInSameWindow(const SCLDragPaletteContainer* other) const;
  bool IsDocked() const { return docked_; }
  Side GetDockSide() const { return side_; }
  bool IsCollapsed() const { return collapsed_; }

  // ---- The tab bar ----

  SCLSize GetTabSize(int32_t index) const;
  void LayoutTabs();
  // The tab there, in local coordinates; -1 for none.
  int32_t FindTabAt(SCLPoint point) const;
  int32_t FindTabUnderMouse();
  void RedrawTabBar(bool pressed);
  void InvalidateMenuButton(bool pressed);
  void ShowPaletteMenu(SCLMenu& menu);
  void SetCollapsed(bool collapse);
  // A docked group slides out of the screen's edge, or back.
  void Slide(bool animate);

  // ---- Dragging and docking ----

  void SetDocked(bool docked, Side side);
  bool IsSlidOut() const;
  // A docked group lays its tabs along its strip as if it were a bar.
  SCLPoint ToStripCoordinates(SCLPoint point) const;
  SCLPoint FromStripCoordinates(SCLPoint point) const;
  void ShowDockHighlight(bool bottom_band, bool show);
  // In global coordinates.
  SCLRect GetGlobalFrame() const;
  // Moves the window with the mouse, from a press at the local point.
  void TrackWindowDrag(SCLPoint start, bool keep_x);
  void TrackDockedResize(SCLPoint start, bool horizontal);

  // ---- Stacks ----

  void ResizeInWindow(SCLSize size);
  // The boundary between this group and the one below it follows the mouse.
  void TrackSplitter(const platform::EventRecord& event);

 private:
  friend class SCLDragPaletteView;

  // Where a palette that is not a subview lives.
  std::unique_ptr<SCLDragPaletteView> TakeView(SCLDragPaletteView& view);
  void KeepView(std::unique_ptr<SCLDragPaletteView> view);
  void AttachView(SCLDragPaletteView& view);
  void DetachView(SCLDragPaletteView& view);
  int32_t IndexOf(const SCLDragPaletteView* view) const;
  void InsertPalette(SCLDragPaletteView& view, int32_t index);
  void RemovePalette(SCLDragPaletteView& view);
  void Emptied(SCLDragPaletteContainer& target);
  void JoinList();

  // The tab bar's parts.
  float GetBarLength() const;
  SCLRect GetBarRect() const;
  void DrawTabBar(bool docked_bar);
  // Into the strip: turned counter-clockwise for the right side of the screen, clockwise for the
  // left.
  void DrawDockedTabBar(bool counter_clockwise);
  void DrawTab(int32_t index, bool current, bool pressed);
  bool IsOnMenuButton(SCLPoint point) const;
  bool IsNearOuterEdge(SCLPoint point) const;
  bool ToggleCollapsedOnGrip(const platform::EventRecord& event);
  void ClickTab(int32_t index, const platform::EventRecord& event);
  void SlideDocked(const platform::EventRecord& event, bool was_current);
  void SpringTab(SCLControlMsg* message);
  void PlaceSlidFrame(const SCLRect& frame, float view_shift);

  // The saved arrangement.
  static std::vector<SCLWeakRef<SCLDragPaletteContainer>> SnapshotContainers();
  static const SCLDragPaletteContainer* ChooseTemplate();
  static bool ReadPalettesInto(SCLPaletteLayoutReader& reader, SCLDragPaletteContainer& group,
                               int32_t current, bool collapsed,
                               std::vector<SCLDragPaletteContainer*>& left);
  static void DockRestored(SCLDragPaletteContainer& group, Side side, const SCLRect& saved_frame);
  static void GiveDescribedGroupsWindows(float fallback_y);
  static void FitWindowToGroups(SCLWindow& window,
                                const std::vector<SCLDragPaletteContainer*>& groups, SCLSize saved);
  void ShowCollapsed(int32_t index);

  // The drag of a tab.
  void DragTab(SCLDragPaletteView& view, SCLPoint start);
  // While docked, the window shows no title bar.
  void SetDockedRegion(bool on);

  SCLListOf<SCLDragPaletteView> palettes_;
  std::vector<std::unique_ptr<SCLDragPaletteView>> unshown_;
  int32_t current_ = 0;
  std::unique_ptr<SCLFont> tab_font_;
  SCLWeakRef<SCLMessageHandler> document_;
  int32_t hover_tab_ = -1;
  uint32_t hover_start_ = 0;
  bool docked_ = false;
  Side side_ = Side::kRight;
  bool collapsed_ = false;
  platform::EventHandlerRef docked_shape_handler_ = nullptr;
  // A menu button that an older stored form holds, until the whole form is read.
  SCLWeakRef<SCLView> read_menu_button_;
};
