/*
 * Chooses an icon for a file name by its extension and draws icons as vector shapes with cairo.
 * RenderSystemIcon draws an icon the first time a size is asked for and answers the kept bitmap
 * from then on. Sketch collects shapes in one path, in grid units, until a fill paints and clears
 * it; later fills lie on top of earlier ones, so the order of the drawing calls matters.
 */
#include "platform/draw/SystemIcons.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <numbers>
#include <string>

#include "platform/draw/Rendering.h"
#include "platform/system/Global.h"
#include "platform/system/TextUtilities.h"

namespace platform::internal {
namespace {

constexpr int kGridSize = 16;
constexpr int kMaxIconSize = 256;

constexpr Pixel kPaper = 0xFFFFFF;
constexpr Pixel kPaperFold = 0xE4E8ED;
constexpr Pixel kEdge = 0x8D96A3;
constexpr Pixel kPrint = 0xA3ACB8;
constexpr Pixel kSlate = 0x566170;
constexpr Pixel kInk = 0x3A3320;
constexpr Pixel kMetal = 0xC9CFD8;
constexpr Pixel kDeepBlue = 0x3580DB;
constexpr Pixel kBlue = 0x78B4F2;
constexpr Pixel kSky = 0xBFDFFB;
constexpr Pixel kGreen = 0x3BA565;
constexpr Pixel kYellow = 0xF5BE2E;
constexpr Pixel kOrange = 0xF08A2C;
constexpr Pixel kRed = 0xDC4446;
constexpr Pixel kPurple = 0x9360D1;

struct ExtensionGroup {
  SystemIcon icon;
  std::string_view extensions;  // each between spaces
};

// The spaces make a search match whole words only: " ps " is not found within " eps ", so it
// reaches the PDF group. The first group that matches wins, and a new entry needs a space on both
// sides.
constexpr ExtensionGroup kExtensionGroups[] = {
    {SystemIcon::kTextDocument, " txt text md rtf doc docx odt html htm xml json csv log "},
    {SystemIcon::kImageDocument, " png jpg jpeg gif tif tiff bmp webp xcf ora raw "},
    {SystemIcon::kDrawingDocument, " svg svgz eps odg dxf "},
    {SystemIcon::kLayoutDocument, " sla odp ppt pptx epub "},
    {SystemIcon::kPDFDocument, " pdf ps "},
    {SystemIcon::kMediaDocument, " mp4 mov mkv webm avi mpg mp3 ogg flac wav "},
    {SystemIcon::kArchiveDocument, " zip tar gz tgz bz2 xz zst 7z "},
};

// Draws on a grid of 16 x 16 units, whose lines fall between pixels at the usual sizes.
class Sketch {
 public:
  struct Corner {
    double x;
    double y;
  };

  explicit Sketch(const Bitmap& bitmap)
      : cairo_(bitmap.NewCairo()), pixel_(static_cast<double>(kGridSize) / bitmap.width()) {
    // At 32 pixels a pixel is half a unit, so units are scaled by 2.
    cairo_scale(cairo(), 1 / pixel_, 1 / pixel_);
  }

  // The width of a fine line: whole pixels, which grow more slowly than the icon.
  double Hairline() const { return pixel_ * (1 + Truncate(1 / (3 * pixel_))); }

  // Adds a rectangle to the path, clockwise from the bottom right corner, with a quarter circle at
  // each corner that cairo joins by straight lines. The radius should be at most half the shorter
  // side. The new sub-path keeps cairo from drawing a line from the shape before.
  Sketch& Box(double left, double top, double right, double bottom, double radius = 0) {
    const Corner centres[] = {{right - radius, bottom - radius},
                              {left + radius, bottom - radius},
                              {left + radius, top + radius},
                              {right - radius, top + radius}};
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cairo());
    for (double angle = 0; const Corner& centre : centres) {
      cairo_arc(cairo(), centre.x, centre.y, radius, angle, angle + kQuarter);
      angle += kQuarter;
    }
    cairo_close_path(cairo());
    return *this;
  }

  Sketch& Disc(double x, double y, double radius) {
    // With a radius of half the side, the straight edges shrink to nothing and the four quarters
    // form a circle.
    return Box(x - radius, y - radius, x + radius, y + radius, radius);
  }

  Sketch& Polygon(std::initializer_list<Corner> corners) {
    cairo_new_sub_path(cairo());
    for (const Corner& corner : corners) cairo_line_to(cairo(), corner.x, corner.y);
    cairo_close_path(cairo());
    return *this;
  }

  // Paints everything added since the last fill as one shape, and clears the path. Under cairo's
  // default winding rule overlapping pieces that run the same way join without holes, so new
  // polygons should run clockwise like Box.
  void Fill(Pixel color) {
    SetSourcePixel(cairo(), color);
    cairo_fill(cairo());
  }

  // Fills the shape and draws a line one pixel wide just inside its edge.
  void Fill(Pixel color, Pixel edge) {
    cairo_save(cairo());
    SetSourcePixel(cairo(), color);
    cairo_fill_preserve(cairo());
    cairo_clip_preserve(cairo());
    SetSourcePixel(cairo(), edge);
    // The line is centred on the edge and the clip cuts off its outer half, so two pixels of width
    // leave one. The restore afterwards removes the clip.
    cairo_set_line_width(cairo(), 2 * pixel_);
    cairo_stroke(cairo());
    cairo_restore(cairo());
  }

  // Lines of print, two units apart.
  void Print(double left, int top, double right, int count) {
    // The bars gather in one path for a single fill. At 16 pixels a bar is 1 unit high; at 64 it
    // is 2 pixels, or half a unit.
    for (int y = top; y < top + 2 * count; y += 2) Box(left, y, right, y + Hairline());
    Fill(kPrint);
  }

 private:
  cairo_t* cairo() const { return cairo_.get(); }

  OwnedCairo cairo_;
  double pixel_;  // in units
};

void DrawPage(Sketch& sketch) {
  sketch.Polygon({{2, 0}, {10, 0}, {14, 4}, {14, 16}, {2, 16}}).Fill(kPaper, kEdge);
  sketch.Polygon({{10, 0}, {14, 4}, {10, 4}}).Fill(kPaperFold, kEdge);
}

void DrawEmblem(Sketch& sketch, SystemIcon icon) {
  switch (icon) {
    case SystemIcon::kTextDocument:
      sketch.Print(4, 6, 12, 3);
      return sketch.Print(4, 12, 9, 1);
    case SystemIcon::kImageDocument:
      sketch.Box(4, 6, 12, 14).Fill(kSky);
      sketch.Disc(10, 8, 1.1).Fill(kYellow);
      return sketch.Polygon({{4, 12}, {6.5, 9}, {9, 12}, {10.5, 10.5}, {12, 12}, {12, 14}, {4, 14}})
          .Fill(kGreen);
    case SystemIcon::kDrawingDocument:
      sketch.Box(4, 6, 9, 11, 0.4).Fill(kDeepBlue);
      // The disc reaches to 12 across and 14 down, and covers the square's lower right corner
      // because it is filled later.
      return sketch.Disc(9.25, 11.25, 2.75).Fill(kOrange);
    case SystemIcon::kLayoutDocument:
      sketch.Box(4, 6, 8, 11).Fill(kPurple);
      sketch.Print(9, 6, 12, 3);
      return sketch.Print(4, 12, 12, 1);
    case SystemIcon::kPDFDocument:
      sketch.Box(4, 5, 12, 8, 0.4).Fill(kRed);
      return sketch.Print(4, 10, 12, 2);
    case SystemIcon::kMediaDocument:
      return sketch.Polygon({{6, 6}, {11.5, 9.5}, {6, 13}}).Fill(kPurple);
    case SystemIcon::kArchiveDocument:
      // These eight boxes alternate between columns 6 and 5. They stay in the path, so the fill
      // below colours them together with the last box.
      for (int y = 1; y < 9; ++y) sketch.Box(5 + y % 2, y, 6 + y % 2, y + 1);
      return sketch.Box(5, 10, 7, 13, 0.5).Fill(kSlate);
    default:
      return;
  }
}

void DrawIcon(Sketch& sketch, SystemIcon icon) {
  switch (icon) {
    case SystemIcon::kFolder:
      // Three overlapping pieces make up the back. The front box is painted over it from row 5
      // down, so only its top remains visible.
      sketch.Box(0, 1, 6, 6, 1).Box(0, 3, 16, 12, 1).Polygon({{5.6, 1.2}, {7.5, 3}, {5.6, 3}});
      sketch.Fill(kDeepBlue);
      return sketch.Box(0, 5, 16, 15, 1).Fill(kBlue);
    case SystemIcon::kApplication:
      sketch.Box(1, 1, 15, 15, 3).Fill(kSlate);
      sketch.Box(4, 4, 7, 7, 0.6).Box(9, 4, 12, 7, 0.6).Box(4, 9, 7, 12, 0.6).Fill(kPaper);
      return sketch.Box(9, 9, 12, 12, 0.6).Fill(kBlue);
    case SystemIcon::kDisk:
      sketch.Box(1, 2, 15, 14, 1.5).Fill(kMetal, kEdge);
      sketch.Box(1, 9, 15, 14, 1.5).Fill(kSlate);
      return sketch.Box(11, 11, 13, 12, 0.5).Fill(kSky);
    case SystemIcon::kStop:
      sketch.Disc(8, 8, 7.5).Fill(kRed);
      return sketch.Box(3.5, 7, 12.5, 9, 0.6).Fill(kPaper);
    case SystemIcon::kNote:
      sketch.Disc(8, 8, 7.5).Fill(kDeepBlue);
      return sketch.Disc(8, 4.7, 1.05).Box(7.2, 6.8, 8.8, 12.2, 0.8).Fill(kPaper);
    case SystemIcon::kCaution:
      // The discs round off the triangle's three corners, and the polygon fills the space between
      // them, touching each disc at its rim.
      sketch.Disc(8, 2.4, 1.4).Disc(14.4, 13.6, 1.4).Disc(1.6, 13.6, 1.4);
      sketch.Polygon(
          {{6.78, 1.7}, {9.22, 1.7}, {15.62, 12.9}, {14.4, 15}, {1.6, 15}, {0.38, 12.9}});
      sketch.Fill(kYellow);
      return sketch.Box(7.2, 5.2, 8.8, 10.3, 0.8).Disc(8, 12.3, 1).Fill(kInk);
    default:
      DrawPage(sketch);
      return DrawEmblem(sketch, icon);
  }
}

}  // namespace

SystemIcon SystemIconForFileName(std::string_view name) {
  const size_t dot = name.rfind('.');
  // A space after the last dot means there is no extension. Otherwise "a.txt text" would become "
  // txt text " and match two neighbouring entries at once.
  if (dot == std::string_view::npos || name.find(' ', dot) != std::string_view::npos) {
    return SystemIcon::kDocument;
  }
  // A name that ends in a dot gives two spaces, which no group contains, so it falls through to
  // the plain document.
  std::string word = " ";
  for (const char c : name.substr(dot + 1)) word += LowercaseASCII(c);
  word += ' ';
  for (const ExtensionGroup& group : kExtensionGroups) {
    if (group.extensions.find(word) != std::string_view::npos) return group.icon;
  }
  return SystemIcon::kDocument;
}

Bitmap RenderSystemIcon(SystemIcon icon, int size) {
  auto& rendered =
      Global<std::map<std::pair<SystemIcon, int>, Bitmap>, kKeptForEver, struct Rendered>();
  // Clamping comes before the lookup, so all requests above 256 share one entry, and zero or less
  // is drawn at 1 pixel.
  size = std::clamp(size, 1, kMaxIconSize);
  Bitmap& bitmap = rendered[{icon, size}];
  // The lookup adds an empty bitmap for a new key, and being empty marks it as not yet drawn.
  // Since the pixels are shared with earlier callers, nobody may draw into the result.
  if (bitmap.IsEmpty()) {
    bitmap = Bitmap(size, size);
    Sketch sketch(bitmap);
    DrawIcon(sketch, icon);
  }
  return bitmap;
}

void PlotSystemIcon(const Rect& square, SystemIcon icon) {
  // Only the width sets the size to render. A square 400 pixels wide gets the 256-pixel bitmap,
  // which PlotBitmap scales up.
  PlotBitmap(RenderSystemIcon(icon, square.Width()), square);
}

}  // namespace platform::internal
