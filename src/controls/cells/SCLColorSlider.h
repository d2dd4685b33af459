#pragma once

#include <cstdint>

#include "foundation/system/SCLColorBytes.h"
#include "graphics/basic-controls/SCLControl.h"

// A horizontal slider that shows, in a thin band, the colours from a start colour to an end colour,
// with a thumb under the band at the value. While the user drags, a dimmed thumb stays where the
// drag began; taking the mouse far from the band puts the value back there. The band can show
// web-safe colours only.
class SCLColorSlider : public SCLControl {
  SCL_CLASS(SCLColorSlider, SCLControl);

 public:
  // The artwork that every colour slider shares. Loaded when the first one is made or read.
  static void LoadImages();
  // Part of the application's end.
  static void DisposeImages();

  SCLColorSlider() = default;

  void InitWithFrame(const SCLRect& frame) override;
  // Only the colours are stored, not the web-safe flag.
  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;
  bool HandleCommand(SCLControlMsg& message) override;

  void Draw(const SCLRect& area) override;
  void BeginTracking(SCLPoint start, SCLEventMessage& event) override;
  void ContinueTracking(SCLPoint start, SCLPoint current, SCLPoint previous, bool moved,
                        SCLEventMessage& event) override;
  void EndTracking(SCLPoint start, SCLPoint current, SCLPoint previous,
                   SCLEventMessage& event) override;

  void SetFloatValue(float value) override;
  void SetLongValue(int32_t value) override;

  // In the control's own coordinates: the area below the track, and the band inside it.
  virtual SCLRect GetThumbArea() const;
  virtual SCLRect GetBandRect() const;
  virtual void DrawGradient();
  virtual void DrawThumb(float value, bool dimmed);

  // The first setter redraws the control; the one with bytes does not.
  virtual void SetColors(const platform::RGBColor& start, const platform::RGBColor& end);
  virtual void GetColors(platform::RGBColor& start, platform::RGBColor& end) const;
  virtual void SetColorBytes(const SCLColorBytes& start, const SCLColorBytes& end);
  virtual void GetColorBytes(SCLColorBytes& start, SCLColorBytes& end) const;
  virtual bool IsWebSafe() const { return web_safe_; }
  virtual void SetWebSafe(bool web_safe, bool redraw);

  // The colour that the band shows at a fraction of its length, from 0 to 1.
  platform::RGBColor ColorAt(float fraction) const;
  bool IsTracking() const { return tracking_; }

 private:
  bool IsActive() const;
  // Where the thumb of that value stands.
  float ThumbLeft(float value) const;
  void TakeValueFromPoint(SCLPoint point);
  void RedrawIfInWindow();

  platform::RGBColor start_color_ = platform::kWhite;
  platform::RGBColor end_color_ = platform::kBlack;
  bool web_safe_ = false;
  bool outside_ = false;
  float start_value_ = 0;
  bool tracking_ = false;
};
