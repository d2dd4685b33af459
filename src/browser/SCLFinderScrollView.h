#pragma once

#include <cstdint>
#include <memory>

#include "graphics/container-views/SCLScrollView.h"

class SCLControlMsg;
class SCLDragMessage;

// Scroll commands that a content view sends to the scroll view that encloses it. The last two
// letters name the axis, "Sx" or "Sy"; the forms with a lower-case "s" act alike.
inline constexpr OSType kCommandScrollPageUp = FourCC("SaSy");
inline constexpr OSType kCommandScrollPageLeft = FourCC("SaSx");
inline constexpr OSType kCommandScrollPageDown = FourCC("SbSy");
inline constexpr OSType kCommandScrollPageRight = FourCC("SbSx");
inline constexpr OSType kCommandScrollLineUp = FourCC("SiSy");
inline constexpr OSType kCommandScrollLineLeft = FourCC("SiSx");
inline constexpr OSType kCommandScrollLineDown = FourCC("SjSy");
inline constexpr OSType kCommandScrollLineRight = FourCC("SjSx");
inline constexpr OSType kCommandScrollToTop = FourCC("SmSy");
inline constexpr OSType kCommandScrollToLeft = FourCC("SmSx");
inline constexpr OSType kCommandScrollToBottom = FourCC("SnSy");
inline constexpr OSType kCommandScrollToRight = FourCC("SnSx");
// With Data<int32_t>: the origin becomes that value, at least the end limit.
inline constexpr OSType kCommandScrollToValueY = FourCC("SpSy");
inline constexpr OSType kCommandScrollToValueX = FourCC("SpSx");
// With Data<int32_t>: the origin moves by that amount, within the start and the end limit. A
// positive amount shows content above or to the left.
inline constexpr OSType kCommandScrollByY = FourCC("SqSy");
inline constexpr OSType kCommandScrollByX = FourCC("SqSx");

// The scroll view that holds a browser view. The content view (the base's document view) stays in
// place and keeps its own scroll origin, GetContentOrigin, zero or negative, over content of
// GetContentSize; this view moves that origin with 'HVSo', whose Data<SCLPoint> delta the content
// view subtracts from it, scrolls the pixels already drawn, and fits the bars to the content.
// It answers 'HVIF', so that a view finds the scroll view that encloses it, and on 'HVla' takes
// the content view's row height for its vertical line step. Its optional frame lights up while the
// content view has the focus or shows a drop highlight.
class SCLFinderScrollView : public SCLScrollView {
  SCL_CLASS(SCLFinderScrollView, SCLScrollView);

 public:
  enum class Axis { kHorizontal, kVertical };

  // What GetScrollRange answers. The end limit is the visible extent minus the content extent,
  // zero or below whenever the content is the larger.
  struct ScrollRange {
    SCLPoint origin;
    int32_t start = 0;
    int32_t end_limit = 0;
  };

  SCLFinderScrollView();

  void InitWithFrameAndBars(const SCLRect& frame, bool horizontal_bar, bool vertical_bar) override;
  void Finalize() override;
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  void AfterRead() override;

  virtual void ResetState();
  virtual void FitScrollBars();
  // Scrolls on the flagged axes only, by whole pixels, horizontally first.
  virtual void ScrollTo(SCLPoint origin, bool horizontal, bool vertical);
  // Moves the content and its pixels by the delta, which is subtracted from the origin.
  void ScrollBy(SCLPoint delta);
  // For a scroll command's low 16 bits, 'Sx'/'sx' or 'Sy'/'sy'. Nothing for another code.
  std::optional<ScrollRange> GetScrollRange(uint16_t axis_code) const;

  // The document fills the clip and grows with it: it scrolls its own content.
  std::unique_ptr<SCLView> SetDocumentView(std::unique_ptr<SCLView> document) override;
  // The base's ScrollTo(origin) scrolls both axes.
  void ScrollTo(SCLPoint origin) override { ScrollTo(origin, true, true); }
  void ScrollFromBars() override;
  void UpdateScrollBars() override;

  // The frame is one pixel around the content; the content shrinks by one pixel to make room.
  void SetFramed(bool framed);
  bool IsFramed() const { return FramesContent(); }
  // Draws the frame again at once.
  void SetFocusFrame(bool focused);
  void SetFocusFlag(bool focused) { focused_ = focused; }
  bool HasFocusFrame() const { return focused_; }

  void SetSize(SCLSize size) override;
  void Draw(const SCLRect& area) override;
  // The content view scrolls itself.
  void AutoScroll(platform::Point, bool, bool) override {}
  bool HandleCommand(SCLControlMsg& message) override;
  bool CanAcceptDrag(SCLDragMessage& drag, OSType kind) override;
  bool DragWithin(SCLDragMessage& drag) override;

  // The finder scroll view above a view, if the view's window is visible.
  static SCLFinderScrollView* FindEnclosing(const SCLView& view);
  static void SetEnclosingFocusFlag(const SCLView& view, bool focused);
  static void SetEnclosingFocusFrame(const SCLView& view, bool focused);
  static void FitEnclosingScrollBars(const SCLView& view);

 private:
  void KeepOriginInRange();
  void AdoptLineStep();
  void DrawFrame();
  bool HandleScrollCommand(OSType command, const SCLControlMsg& message);
  void FitBar(SCLSlider& bar, float origin, float content, float visible, float line_step);

  std::unique_ptr<SCLControlMsg> scroll_message_;
  bool focused_ = false;
};
