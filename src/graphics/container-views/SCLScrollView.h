#pragma once

#include <cstdint>
#include <memory>

#include "graphics/basic-controls/SCLSlider.h"
#include "graphics/container-views/SCLOptionalSubview.h"
#include "graphics/views/SCLView.h"

// What the bars send to their scroll view.
inline constexpr OSType kCommandHorizontalScroll = FourCC("HSCV");
inline constexpr OSType kCommandVerticalScroll = FourCC("VSCV");

// Shows a part of a large *document* view through its *content* view, which clips, and keeps two
// scroll bars in step with it. The document's origin is zero or negative.
class SCLScrollView : public SCLView {
  SCL_CLASS(SCLScrollView, SCLView);

 public:
  static constexpr float kBarThickness = 16;

  // Scroll positions are multiples of these, in window pixels.
  struct Grid {
    int16_t horizontal = 1;
    int16_t vertical = 1;
  };

  SCLScrollView() = default;

  // With both bars.
  void InitWithFrame(const SCLRect& frame) override { InitWithFrameAndBars(frame, true, true); }
  virtual void InitWithFrameAndBars(const SCLRect& frame, bool horizontal_bar, bool vertical_bar);
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

  SCLView* GetContentView() const { return content_.get(); }
  SCLView* GetDocumentView() const { return document_.get(); }
  // Hands back the former document. Either may be null.
  virtual std::unique_ptr<SCLView> SetDocumentView(std::unique_ptr<SCLView> document);

  // Both bars exist, shown or not.
  SCLSlider* GetHorizontalBar() const { return horizontal_bar_.get(); }
  SCLSlider* GetVerticalBar() const { return vertical_bar_.get(); }
  bool HasHorizontalBar() const { return horizontal_bar_.IsAttached(); }
  bool HasVerticalBar() const { return vertical_bar_.IsAttached(); }

  // How many pixels a click on an arrow scrolls.
  SCLPoint GetLineSteps() const { return line_steps_; }
  virtual void SetLineSteps(float horizontal, float vertical);
  // The same as fractions of the scroll range, which last until the bars are next updated.
  void SetBarLineFractions(float horizontal, float vertical);
  // A value below 1 counts as 1.
  void SetGrid(int16_t horizontal, int16_t vertical);
  Grid GetGrid() const { return grid_; }
  // Leaves two pixels around the content view in place of one.
  void SetInsetBorder(bool inset);
  bool HasInsetBorder() const { return inset_border_; }
  // Not stored.
  void SetFramesContent(bool frames) { frames_content_ = frames; }
  bool FramesContent() const { return frames_content_; }

  // Gives the document a new origin, and redraws only what that uncovers. The bars stay.
  virtual void ScrollTo(SCLPoint origin);
  // For the view that has the key focus inside: the arrows scroll a line, Page Up and Page Down
  // a page, Home and End to either end. False for any other key.
  bool ScrollForKey(char key);
  // Rings the scroll view while a view inside has the key focus. Not stored.
  void SetShowsFocus(bool shows);
  bool ShowsFocus() const { return shows_focus_; }
  virtual void ScrollFromBars();
  virtual void UpdateScrollBars();
  virtual void LayoutParts();

  void SetSize(SCLSize size) override;
  void NotifyFrameChanged() override;
  void AutoScroll(platform::Point point, bool horizontal, bool vertical) override;
  void Draw(const SCLRect& area) override;
  bool HandleCommand(SCLControlMsg& message) override;

 private:
  void CreateMissingParts();
  std::unique_ptr<SCLSlider> NewBar(const SCLRect& frame, OSType command, SCLResizeModes modes);
  SCLRect GetHorizontalBarFrame() const;
  SCLRect GetVerticalBarFrame() const;
  void TakeNoClicks();
  bool ScrollIfChanged(SCLPoint origin);
  void CloseGapBehindDocument();

  SCLWeakRef<SCLView> content_;
  SCLWeakRef<SCLView> document_;
  SCLOptionalSubview<SCLSlider> horizontal_bar_;
  SCLOptionalSubview<SCLSlider> vertical_bar_;
  SCLPoint line_steps_ = {30, 30};
  Grid grid_;
  bool inset_border_ = false;
  bool frames_content_ = false;
  bool shows_focus_ = false;
};
