// Shortcuts for fonts, icons and drawing with the current draw object.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/system/SCLGeometry.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"
#include "graphics/draw/SCLFont.h"
#include "platform/draw/Ports.h"

class SCLAlphaIcon;
class SCLIcon;

// Fonts

std::unique_ptr<SCLFont> NewSystemFont();
std::unique_ptr<SCLFont> NewStandardFont(SCLFont::Kind kind);

struct SCLTextMeasure {
  SCLSize size;  // As high as a line.
  float ascent = 0;
};

SCLTextMeasure MeasureText(const SCLFont& font, const SCLWString& text);
SCLTextMeasure MeasureText(const SCLFont& font, const SCLString& text);
SCLSize GetTextExtent(const SCLFont& font, const SCLWString& text);
float GetFontLineHeight(const SCLFont& font);

// Drawing

// `where` is the text's top left corner. A font that is given must be the draw object's already;
// without one a small font is applied. It leaves the text mode at copy.
void DrawShadowedText(const SCLWString& text, SCLPoint where, const SCLFont* font,
                      const platform::RGBColor& color, const platform::RGBColor& shadow);
void DrawShadowedText(const SCLString& text, SCLPoint where, const SCLFont* font,
                      const platform::RGBColor& color, const platform::RGBColor& shadow);

// A dotted horizontal line. It leaves a plain pen, which is black if a colour was given.
void DrawPatternLine(float x1, float x2, float y, int16_t pen_mode, float pen_width,
                     const platform::RGBColor* color);

struct SCLPortState {
  platform::RGBColor fore_color = platform::kBlack;
  platform::RGBColor back_color = platform::kWhite;
  platform::PenState pen;
  int16_t text_mode = platform::kSrcOr;
};

// These do nothing without a current port. Pixel patterns are not restored.
void SavePortState(SCLPortState& state);
void RestorePortState(const SCLPortState& state);

// Sets SCLView's drawing switch until the matching pop.
void PushDrawingEnabled(bool enabled);
void PopDrawingEnabled();

// Icons

// Loads the icon into the slot on first use.
SCLIcon& GetCachedIcon(std::unique_ptr<SCLIcon>& slot, int16_t id);
// The mask has the next id.
std::unique_ptr<SCLAlphaIcon> NewAlphaIconPair(int16_t id);
