// Pango behind the toolbox's fonts. For the platform layer only.
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/Owned.h"
#include "platform/text/Fonts.h"

namespace platform::internal {

using OwnedLayout = Owned<PangoLayout, g_object_unref>;

inline constexpr std::u16string_view kEllipsis = u"…";

// The width of a layout's widest line, rounded up to pixels.
int LayoutWidth(PangoLayout* layout);

// The font map that all our text uses. The first call starts to read the font configuration, on a
// thread of Pango's; the first font to be loaded waits until that is done.
PangoFontMap* FontMap();

// The name that Pango knows a family by.
std::string PangoFamilyName(int16_t family);

// The font of the current port.
FontSpec CurrentPortFont();

// Text as Pango takes it, with one character for each code point. NUL, which would end the text,
// becomes a space without width.
std::string ToLayoutText(std::u16string_view text);

// A font that is ready for use. Each is made when it is first asked for, and then kept.
class Font {
 public:
  // Follows the text smoothing that is in force.
  static Font& Get(const FontSpec& spec);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const FontInfo& info();
  int EllipsisWidth();

  // An empty layout in this font, which does not wrap. Draw it with PortCanvas::ShowLayout, and
  // place it by its baseline: a fallback font may make it taller than info() says.
  OwnedLayout NewLayout() const;

  // Gives a range of bytes of a layout with mixed styles this font, underline and spacing included.
  void AddAttributes(PangoAttrList* attributes, size_t start, size_t end) const;

  // A layout of the font's own, set to the text; good until the next call. The layouts of the last
  // few texts are kept, so measuring, fitting and drawing the same texts shapes each only once.
  PangoLayout* Shape(std::u16string_view text);

  // The lines of a text at a width, at which the last few texts are kept too. A `wrap_width` of 0
  // breaks only where the text says so; wrapped lines lose their trailing spaces.
  std::vector<std::u16string> BreakLines(std::u16string_view text, int wrap_width);

 private:
  Font(const FontSpec& spec, bool smooth);

  void AddFaceAttributes(PangoAttrList* attributes, size_t start, size_t end) const;

  uint8_t face_;
  PangoContext* context_;
  PangoFontDescription* description_;
  FontInfo info_;
  int ellipsis_width_ = 0;
  struct Shaped {
    std::u16string text;
    OwnedLayout layout;
  };
  struct Broken {
    std::u16string text;
    int wrap_width;
    std::vector<std::u16string> lines;
  };
  // The most recently used first.
  std::vector<Shaped> shaped_;
  std::vector<Broken> broken_;
};

}  // namespace platform::internal
