#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/object/SCLObject.h"
#include "foundation/system/SCLColorBytes.h"
#include "foundation/system/SCLGeometry.h"
#include "graphics/draw/SCLDrawContext.h"
#include "platform/draw/Contexts.h"
#include "platform/draw/Icons.h"
#include "platform/draw/Shapes.h"
#include "platform/text/TextDrawing.h"

class SCLCoord;
class SCLString;
class SCLWString;

// Draws into the current port in a view's float coordinates, and remembers the view's pen, colours
// and text style. Each view has one, which is current while the view has the drawing focus.
//
//   SCLDraw& draw = *SCLDraw::GetCurrent();
//   draw.SetForeColor(platform::MakeColor(0x336699));
//   draw.PaintRect({10, 10, 80, 20});
class SCLDraw : public SCLObject {
  SCL_CLASS(SCLDraw, SCLObject);

 public:
  // In place of a theme brush or text colour: back to plain black, or white for the background.
  static constexpr int16_t kNoTheme = -1;

  // The shades of bevels, which go with the dialog background.
  struct ThemeColors {
    platform::RGBColor shadow = platform::MakeColor(0x888888);
    platform::RGBColor light = platform::kWhite;
    platform::RGBColor base = platform::MakeColor(0xDDDDDD);
  };

  SCLDraw() = default;

  // The transform to the port's pixels is borrowed. Without one, units are pixels.
  using SCLObject::Init;
  virtual void Init(SCLCoord* coord);
  void Finalize() override;

  // Null when there is none. A draw object that is deleted stops being current.
  static SCLDraw* GetCurrent();
  // Also applies the object, unless it is null, to the current port.
  static void SetCurrent(SCLDraw* draw);
  // The current draw object, or else one whose units are the port's pixels.
  static SCLDraw& GetCurrentOrPlain();

  // Set while a view is printed or recorded into a picture. The setter answers the old state.
  static bool IsPrinting();
  static bool SetPrinting(bool printing);

  // The backdrop is a pattern that takes the place of every background while it is switched on.
  static void TogglePatternBackdrop();
  static bool IsPatternBackdropOn();
  // Gives it to the port's pen or background. False when it is off or missing.
  static bool ApplyPatternBackdrop(bool as_pen);

  static void UpdateThemeColors();
  static const ThemeColors& GetThemeColors();

  static platform::GrafPtr GetCurrentPort() { return platform::GetPort(); }
  static int GetPortDepth(const platform::Port* port) { return platform::GetPortDepth(port); }
  static const platform::Pattern& GetBlackPattern() { return platform::kBlackPattern; }
  static const platform::Pattern& GetWhitePattern() { return platform::kWhitePattern; }
  static const platform::Pattern& GetGrayPattern() { return platform::kGrayPattern; }

  SCLCoord* GetCoord() const { return coord_; }
  platform::Rect RectToPort(const SCLRect& rect) const;
  platform::Point PointToPort(SCLPoint point) const;

  // State. The setters remember their value and give it to the current port.

  const SCLDrawContext& GetContext() const { return context_; }
  virtual void ApplyToPort();

  void SetPenSize(float width, float height);
  void SetPenMode(int16_t mode);
  void SetPenPattern(const platform::Pattern& pattern);
  void SetBackPattern(const platform::Pattern& pattern);
  void SetForeColor(const platform::RGBColor& color);
  void SetBackColor(const platform::RGBColor& color);
  void SetForeColorBytes(const SCLColorBytes& color) { SetForeColor(SCLBytesToRGBColor(color)); }
  void SetBackColorBytes(const SCLColorBytes& color) { SetBackColor(SCLBytesToRGBColor(color)); }
  SCLColorBytes GetForeColorBytes() const { return SCLRGBColorToBytes(context_.fore_color); }
  SCLColorBytes GetBackColorBytes() const { return SCLRGBColorToBytes(context_.back_color); }
  platform::RGBColor GetForeColor() const { return context_.fore_color; }
  platform::RGBColor GetBackColor() const { return context_.back_color; }
  void SetTextMode(int16_t mode);
  void SetTextFont(int16_t font);
  void SetTextFace(int16_t face);
  void SetTextSize(float size);

  // These act on the port alone, and only while drawing is themed.
  void SetThemePen(platform::ThemeBrush brush);
  void SetThemeBackground(platform::ThemeBrush brush);
  void SetThemeTextColor(platform::ThemeTextColor color);

  // Lines and shapes. A brush is a verb (frame, paint, erase, invert, hilite) or a pattern to fill
  // with. Degrees run clockwise from twelve o'clock.

  void MoveTo(float x, float y);
  void Move(float dx, float dy);
  void LineTo(float x, float y);
  void Line(float dx, float dy);
  void DrawLine(SCLPoint from, SCLPoint to);

  void DrawRect(const SCLRect& rect, const platform::Brush& brush);
  void DrawOval(const SCLRect& rect, const platform::Brush& brush);
  void DrawArc(const SCLRect& rect, float start, float extent, const platform::Brush& brush);
  void DrawRoundRect(const SCLRect& rect, float oval_width, float oval_height,
                     const platform::Brush& brush);

  void FrameRect(const SCLRect& rect) { DrawRect(rect, platform::Verb::kFrame); }
  void PaintRect(const SCLRect& rect) { DrawRect(rect, platform::Verb::kPaint); }
  void EraseRect(const SCLRect& rect) { DrawRect(rect, platform::Verb::kErase); }
  void InvertRect(const SCLRect& rect) { DrawRect(rect, platform::Verb::kInvert); }
  void HiliteRect(const SCLRect& rect) { DrawRect(rect, platform::Verb::kHilite); }

  // A cubic Bezier curve from the pen, in the port's pixels, made of so many lines.
  static void SetCurveSteps(int steps);
  static void CurveTo(platform::Point control1, platform::Point control2, platform::Point end);

  // Dialog furniture. Each leaves the colours as they were.

  void DrawPlacard(const SCLRect& rect, bool active);
  void DrawGroupFrame(const SCLRect& rect, bool active);
  // Horizontal in a rectangle that is wider than high, else vertical.
  void DrawSeparator(const SCLRect& rect, bool active);
  // The background of a panel of tools, with a raised edge in the classic look.
  void DrawPanel(const SCLRect& rect, bool active);

  // Text, in the port's font. 8-bit text is in the application's encoding.

  // The baseline starts at the pen. Only DrawString moves the pen, and only while printing.
  void DrawString(std::string_view text);
  void DrawThemeString(std::u16string_view text);

  // These erase the rectangle first. The first does not wrap, except while printing.
  void TextBox(const char* text, int32_t length, const SCLRect& rect,
               platform::Justification justification);
  void TextBox(std::string_view text, const SCLRect& rect, platform::Justification justification);
  void DrawThemeTextBox(std::u16string_view text, const SCLRect& rect,
                        platform::Justification justification);

  // In view units.
  float GetStringWidth(std::string_view text) const;
  float GetThemeTextWidth(std::u16string_view text) const;

  // These shorten the text to a width in pixels, with an ellipsis at the end or in the middle, and
  // answer whether they had to.
  static bool TruncateText(int width, SCLString& text, bool middle);
  static bool TruncateThemeText(int width, SCLWString& text, bool middle);

  // Images, each scaled to its rectangle.

  void PlotColorIcon(const SCLRect& rect, platform::CIconHandle icon, int16_t transform);
  // Blends the icon through the greys of another, which is black where the icon is to show.
  static void DrawMaskedPixMap(platform::CIconHandle icon, platform::CIconHandle mask,
                               const platform::Rect& port_rect, bool clip_to_icon);
  void DrawCGImage(const SCLRect& rect, const platform::CGImage* image);

  // A context on the current port, which is there between the outermost pair of these calls.
  void BeginCGContext();
  void EndCGContext();
  platform::CGContextRef GetCGContext() const { return cg_context_; }

  void Write(SCLObjStream& stream) override;
  void Read(SCLObjStream& stream) override;

 private:
  SCLSize GetScale() const;
  float GetTextScale() const;
  bool IsRotated() const;
  platform::Point DeltaToPort(SCLPoint delta) const;
  platform::Rect PrepareTextBox(const SCLRect& rect);

  SCLCoord* coord_ = nullptr;
  SCLDrawContext context_;
  platform::CGContextRef cg_context_ = nullptr;
  int32_t cg_nesting_ = 0;
};

// Sets the printing flag for a scope.
class SCLPrintingScope {
 public:
  SCLPrintingScope() = default;
  ~SCLPrintingScope() { SCLDraw::SetPrinting(was_printing_); }
  SCLPrintingScope(const SCLPrintingScope&) = delete;
  SCLPrintingScope& operator=(const SCLPrintingScope&) = delete;

 private:
  const bool was_printing_ = SCLDraw::SetPrinting(true);
};
