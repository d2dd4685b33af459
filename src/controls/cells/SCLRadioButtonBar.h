#pragma once

#include <memory>
#include <vector>

#include "graphics/basic-controls/SCLControl.h"
#include "graphics/draw/SCLPicture.h"

// A row of square segments with images, of which one is selected. Arrows scroll the row when it
// does not fit, and a drag that rests on a segment selects it. A low bar is a small button instead,
// whose menu lists the segments. The bar sends its command after the user has chosen.
//
// Segments are not stored: add them in code, and then call Layout.
class SCLRadioButtonBar : public SCLControl {
  SCL_CLASS(SCLRadioButtonBar, SCLControl);

 public:
  struct Segment {
    std::unique_ptr<SCLPicture> image;
    SCLWString title;
    SCLRect frame = {};
    bool visible = false;
  };

  enum class Arrow { kNone, kLeft, kRight };

  void InitWithFrame(const SCLRect& frame) override;
  void Read(SCLObjStream& stream) override;

  // The image may be null.
  virtual void AddSegment(std::unique_ptr<SCLPicture> image, const SCLWString& title);
  void AddSegment(std::unique_ptr<SCLPicture> image, const SCLString& title) {
    AddSegment(std::move(image), SCLWString(title));
  }
  const std::vector<Segment>& GetSegments() const { return segments_; }

  // Scrolls the segment into view, and redraws.
  virtual void SelectSegment(int32_t index);
  int32_t GetSelectedIndex() const { return selected_index_; }

  // Geometry

  virtual void Layout();
  void SetSize(SCLSize size) override;
  SCLRect GetArrowRect(Arrow arrow) const;
  // These find only what is shown. The first answers kSCLNotFound for none.
  int32_t FindSegmentAt(SCLPoint point) const;
  Arrow FindArrowAt(SCLPoint point) const;
  bool IsMouseOverSegment(const Segment& segment) const;
  bool IsMouseOverArrow(Arrow arrow) const;

  void Draw(const SCLRect& area) override;

  // Input

  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;
  bool CanAcceptDrag(SCLDragMessage& drag, OSType drag_kind) override;
  bool DragEnter(SCLDragMessage& drag) override;
  bool DragExit(SCLDragMessage& drag) override;
  bool DragWithin(SCLDragMessage& drag) override;
  bool HandleCommand(SCLControlMsg& message) override;
  std::optional<SCLToolTip> GetCustomToolTip(SCLPoint point) override;

 protected:
  virtual void DrawSegmentFrame(const SCLRect& rect, bool pressed, bool selected);
  virtual void DrawSegment(const Segment& segment, bool pressed, bool selected);
  virtual void DrawArrow(Arrow arrow, bool pressed);

 private:
  // An arrow, a segment or neither.
  struct Part {
    Arrow arrow = Arrow::kNone;
    int32_t segment = kSCLNotFound;

    friend bool operator==(const Part&, const Part&) = default;
  };

  bool IsSmall() const;
  bool IsArrowShown(Arrow arrow) const;
  int32_t CountSegments() const { return static_cast<int32_t>(segments_.size()); }
  void FitSegmentsToHeight();
  void LayOutRow();
  Part FindPartAt(SCLPoint point) const;
  bool IsMouseIn(const SCLRect& rect) const;
  void Scroll(Arrow arrow);
  void ShowPressed(bool pressed);
  void ChooseFromMenu();

  std::vector<Segment> segments_;
  float segment_size_ = 0;
  int32_t first_visible_ = 0;
  bool left_arrow_shown_ = false;
  bool right_arrow_shown_ = false;
  int32_t selected_index_ = 0;

  Part tracked_;  // Under a press of the mouse, or under a drag.
  bool pressed_ = false;
  uint32_t hover_time_ = 0;
};
