#pragma once

#include <cstdint>
#include <optional>

#include "graphics/container-views/SCLOptionalSubview.h"
#include "graphics/views/SCLView.h"

// Switches a split view between side by side and stacked.
inline constexpr OSType kCommandToggleSplitAxis = FourCC("HOVE");

// Which pane takes a change of the split view's size.
enum class SCLSplitResizeMode : int16_t { kFirst = 0, kSecond = 1, kProportional = 2 };

// Two panes, side by side or stacked, and a divider between them that the user drags.
//
// Percentages and proportional resizing count from the parent's origin, so give a split view the
// origin 0 along its axis.
class SCLSplitView : public SCLView {
  SCL_CLASS(SCLSplitView, SCLView);

 public:
  struct MinimumSizes {
    int32_t first = 20;
    int32_t second = 20;
  };

  struct PanesShown {
    bool first = false;
    bool second = false;
  };

  SCLSplitView() = default;

  void InitWithFrame(const SCLRect& frame) override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  // The left or upper pane, and the other. They belong to the split view, shown or not.
  SCLView* GetFirstPane() const { return first_.get(); }
  SCLView* GetSecondPane() const { return second_.get(); }
  virtual void ShowPanes(bool first, bool second);
  PanesShown GetPanesShown() const { return {IsFirstPaneShown(), IsSecondPaneShown()}; }
  bool IsFirstPaneShown() const { return first_.IsAttached(); }
  bool IsSecondPaneShown() const { return second_.IsAttached(); }

  // Places the panes around the divider.
  virtual void Relayout();
  SCLRect GetDividerRect() const;
  float GetDividerPercent() const;
  virtual void SetDividerPercent(float percent);

  // Both setters centre the divider, and the first redraws.
  void SetSideBySide(bool side_by_side);
  bool IsSideBySide() const { return side_by_side_; }
  void SetThickDivider(bool thick);
  bool HasThickDivider() const { return thick_divider_; }

  // These take effect at the next drag or change of size.
  void SetMinimumPaneSizes(int32_t first, int32_t second) { minimums_ = {first, second}; }
  MinimumSizes GetMinimumPaneSizes() const { return minimums_; }
  void SetResizeMode(SCLSplitResizeMode mode) { resize_mode_ = mode; }
  SCLSplitResizeMode GetResizeMode() const { return resize_mode_; }

  void SetSize(SCLSize size) override;
  void Draw(const SCLRect& area) override;
  bool HandleCommand(SCLControlMsg& message) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;
  SCLCursor* GetCursorAt(SCLPoint point) override;

 private:
  static constexpr int32_t kThickDivider = 8;
  static constexpr int32_t kThinDivider = 4;

  struct Drag {
    int32_t grab_offset = 0;
    int32_t position = 0;
  };

  bool ShowsBothPanes() const { return IsFirstPaneShown() && IsSecondPaneShown(); }
  float Along(SCLPoint point) const { return side_by_side_ ? point.x : point.y; }
  float GetLength() const { return side_by_side_ ? GetSize().width : GetSize().height; }
  float GetBreadth() const { return side_by_side_ ? GetSize().height : GetSize().width; }
  SCLPoint PointAt(float along, float across) const;
  SCLRect Band(float start, float length, float inset) const;

  void PreparePanes();
  void CenterDivider();
  void SlideSecondPane(const SCLRect& frame);
  void DrawThinDivider();
  void DrawBevels();
  void DrawThemedPanes();

  SCLOptionalSubview<SCLView> first_;
  SCLOptionalSubview<SCLView> second_;
  MinimumSizes minimums_;
  bool side_by_side_ = true;
  bool thick_divider_ = true;
  SCLSplitResizeMode resize_mode_ = SCLSplitResizeMode::kProportional;
  float position_ = 0;  // The divider's leading edge.
  int32_t thickness_ = kThickDivider;
  std::optional<Drag> drag_;
};
