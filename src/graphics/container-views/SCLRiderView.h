#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/container-views/SCLChapterView.h"
#include "graphics/container-views/SCLOptionalSubview.h"
#include "graphics/draw/SCLFont.h"
#include "graphics/draw/SCLPicture.h"

class SCLPrefSpace;

enum class SCLTabKind : int16_t {
  kWithPage = 0,
  // The page is the first view of the first window in the object description that the tab's value
  // names. It is read when the tab is first selected.
  kPageFromResource = 1,
  kWithoutPage = 2,
};

// Rows of tabs above the page of the selected one.
//
// A *row* is counted in the order in which rows were added, and a *position* in that in which they
// are shown. Position 0, next to the page, is the front row, which holds the selected tab. Tabs
// that do not exist are ignored. With the hidden flag set, the tabs take no room.
class SCLRiderView : public SCLView {
  SCL_CLASS(SCLRiderView, SCLView);

 public:
  struct Tab {
    SCLWString title;
    SCLWString help_text;
    SCLRect rect;
    SCLOptionalSubview<SCLChapterView> page;
    std::unique_ptr<SCLPicture> icon;
    SCLTabKind kind = SCLTabKind::kWithPage;
    int16_t value = 0;
    bool page_built = false;
  };
  using Row = std::vector<Tab>;

  struct TabPlace {
    int32_t index = 0;
    int32_t position = 0;
    friend bool operator==(const TabPlace&, const TabPlace&) = default;
  };

  struct Selection {
    int32_t index = 0;
    int32_t row = 0;
    friend bool operator==(const Selection&, const Selection&) = default;
  };

  SCLRiderView() = default;

  // Starts with one row that holds one tab.
  void InitWithFrame(const SCLRect& frame) override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  // Rows

  void AddRow();
  // Also puts the rows back in their order, and selects the first tab.
  void RemoveRow(int32_t row);
  int32_t GetRowCount() const { return static_cast<int32_t>(rows_.size()); }
  const Row& GetRowAt(int32_t position) const;
  // These only change the order.
  void BringPositionToFront(int32_t position);
  void BringRowToFront(int32_t row);

  // Tabs. The view takes an icon over; it may be null, or the one that the tab has.

  void AddTab(int32_t row, const SCLWString& title, SCLPicture* icon = nullptr,
              SCLTabKind kind = SCLTabKind::kWithPage, int16_t value = 0);
  void InsertTab(int32_t row, int32_t index, const SCLWString& title, SCLPicture* icon = nullptr,
                 SCLTabKind kind = SCLTabKind::kWithPage, int16_t value = 0);
  // The page stays.
  void SetTab(int32_t row, int32_t index, const SCLWString& title, SCLPicture* icon,
              SCLTabKind kind, int16_t value);
  void RemoveTab(int32_t row, int32_t index);
  int32_t GetTabCount(int32_t row) const;
  // Valid until tabs are added or removed.
  const Tab* GetTab(int32_t row, int32_t index) const;
  const Tab* GetFrontRowTab(int32_t index) const { return GetTab(GetSelection().row, index); }
  SCLChapterView* GetTabPage(int32_t row, int32_t index) const;
  SCLWString GetTabHelpText(int32_t row, int32_t index) const;
  void SetTabHelpText(int32_t row, int32_t index, const SCLWString& text);

  // The selection

  // Shows the page of a tab of the front row. The tabs are not redrawn.
  virtual void SelectTab(int32_t index);
  // Brings the row to the front first, and redraws the tabs as well.
  virtual void SelectTabAt(int32_t index, int32_t position);
  Selection GetSelection() const { return {selected_, order_.empty() ? 0 : order_[0]}; }
  SCLChapterView* GetCurrentPage() const { return current_page_.get(); }

  // The selection and the order of the rows. What does not fit these tabs is not restored.
  std::unique_ptr<SCLStream> SaveState() const;
  void RestoreState(SCLStream& stream);
  // The preferences are those of the window's handler, or else the application's.
  void SaveStateToPrefs(std::string_view name) const;
  void RestoreStateFromPrefs(std::string_view name);

  // Layout

  virtual void LayoutTabs();
  // When they do, the next change of size leaves tabs that have an icon without their titles.
  bool TabsOverflow() const;
  int32_t GetRowHeight() const { return row_height_; }
  SCLRect GetContentRect() const;
  void PlacePage();
  std::optional<TabPlace> FindTabAt(SCLPoint point) const;
  std::optional<TabPlace> FindTabAtDragPoint(const SCLDragMessage& drag) const;
  void SetSize(SCLSize size) override;
  bool GetPreferredSize(SCLSize& size) override;

  // Appearance. The setters only store.

  SCLFont* GetFont() const { return font_.get(); }
  // The area around the page is a mixture of these two.
  void SetTabColour(const platform::RGBColor& color) { tab_color_ = color; }
  platform::RGBColor GetTabColour() const { return tab_color_; }
  void SetSecondColour(const platform::RGBColor& color) { second_color_ = color; }
  platform::RGBColor GetSecondColour() const { return second_color_; }
  // Stored for the view's user.
  void SetSecondFlag(bool flag) { second_flag_ = flag; }
  bool GetSecondFlag() const { return second_flag_; }
  // The margin beside the page, and the gap above it.
  void SetPageInset(SCLPoint inset) { page_inset_ = inset; }
  SCLPoint GetPageInset() const { return page_inset_; }

  void Draw(const SCLRect& area) override;
  virtual void DrawTab(const Tab& tab, bool selected);
  void InvertTab(int32_t index, int32_t position);

  // Input

  // Whether a drag or a line that rests on a tab selects it.
  void SetDragSwitching(bool switching) { drag_switching_ = switching; }
  bool GetDragSwitching() const { return drag_switching_; }

  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;
  bool HandleCommand(SCLControlMsg& message) override;
  bool CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) override;
  bool DragEnter(SCLDragMessage& drag) override;
  bool DragExit(SCLDragMessage& drag) override;
  bool DragWithin(SCLDragMessage& drag) override;
  std::optional<SCLToolTip> GetCustomToolTip(SCLPoint point) override;

 private:
  // Each row behind the front one starts this much further right.
  static constexpr float kRowIndent = 8;
  // Tabs reach this far below their row, and the page area starts a pixel lower.
  static constexpr float kTabOverhang = 3;

  Tab* FindTab(int32_t row, int32_t index);
  const Tab* GetTabAt(TabPlace place) const;
  bool IsSelected(TabPlace place) const { return place == TabPlace{selected_, 0}; }
  float GetRowsHeight() const;
  float GetRowsIndent() const { return kRowIndent * static_cast<float>(GetRowCount() - 1); }
  float MeasureTab(const Tab& tab, const SCLFont& font) const;
  void FitTabs();
  void SetRowOrder(std::vector<int32_t> order);

  std::unique_ptr<SCLChapterView> NewPage() const;
  void HideCurrentPage();
  void ShowSelectedPage();
  void BuildSelectedPage();
  SCLPrefSpace* FindPrefSpace() const;

  void RedrawTabs();
  void DrawStripBackground();
  void DrawPageArea();
  void HoverWithLine(SCLObject* dragger);
  bool HasHoveredLongEnough() const;

  std::vector<Row> rows_;
  std::vector<int32_t> order_;  // The row at each position.
  int32_t selected_ = 0;
  SCLWeakRef<SCLChapterView> current_page_;

  std::unique_ptr<SCLFont> font_ = std::make_unique<SCLFont>();
  platform::RGBColor tab_color_ = platform::MakeColor(0xCCCCFF);
  platform::RGBColor second_color_ = platform::kWhite;
  SCLPoint page_inset_ = {8, 8};
  int32_t row_height_ = 0;
  bool compact_ = false;
  bool second_flag_ = true;
  bool drag_switching_ = true;

  std::optional<TabPlace> pressed_;
  std::optional<TabPlace> hovered_;
  uint32_t hover_time_ = 0;
};
