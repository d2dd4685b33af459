/*
 * Draws a seeded landscape and a letter icon with cairo and returns them as encoded image bytes in
 * strings. DrawPicture paints the scene once at full size and scales that surface down for the
 * thumbnail; the encoders then read the pixels straight from the surfaces' memory and write JPEG
 * or BMP. DrawIcon has cairo write its PNG instead. What varies between scenes, apart from caption
 * and size, comes from one small generator started from the seed. EncodeJPEG and EncodeBMP report
 * failure as an empty string.
 */
#include "standins/core/Pictures.h"

#include <cairo.h>

#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/system/JPEGLibrary.h"

namespace standins {
namespace {

constexpr int kQuality = 82;
constexpr int kThumbnailWidth = 160;

struct SurfaceCloser {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceCloser>;

struct ContextCloser {
  void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Context = std::unique_ptr<cairo_t, ContextCloser>;

// The error_exit that jpeg_std_error installs ends the process, so this one jumps back to the
// setjmp in EncodeJPEG instead, through the buffer client_data points to. It must not return, as
// libjpeg relies on that after a fatal error.
[[noreturn]] void JPEGErrorExit(j_common_ptr info) {
  std::longjmp(*static_cast<std::jmp_buf*>(info->client_data), 1);
}

// Compresses a surface of the RGB24 format.
std::string EncodeJPEG(cairo_surface_t* surface) {
  // Pending drawing has to reach the image before its memory is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  if (!pixels || width <= 0 || height <= 0) return {};

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  std::jmp_buf on_error;
  unsigned char* output = nullptr;
  unsigned long output_size = 0;
  // Built before setjmp, so a jump back out of libjpeg does not skip its destructor.
  std::vector<JSAMPLE> row(static_cast<size_t>(width) * 3);
  // The handler and client_data are set before jpeg_CreateCompress because that call can already
  // fail; it keeps both when it clears the rest of the struct.
  info.err = JPEG(jpeg_std_error)(&errors);
  errors.error_exit = JPEGErrorExit;
  info.client_data = &on_error;
  if (setjmp(on_error)) {
    JPEG(jpeg_destroy_compress)(&info);
    std::free(output);
    return {};
  }
  JPEG(jpeg_CreateCompress)(&info, JPEG_LIB_VERSION, sizeof info);
  // Starting from a null buffer, libjpeg allocates the output itself, which is why it is released
  // with free and not delete.
  JPEG(jpeg_mem_dest)(&info, &output, &output_size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first, and the quality comes after them
  // because they would reset it.
  JPEG(jpeg_set_defaults)(&info);
  JPEG(jpeg_set_quality)(&info, kQuality, TRUE);
  JPEG(jpeg_start_compress)(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // The stride counts bytes, so it is added before the cast. A pixel is one native 32-bit number
    // with red in bits 16 to 23, so the shifts work in either byte order: 0x00FF8040 gives 255,
    // 128, 64.
    const auto* source = reinterpret_cast<const uint32_t*>(pixels + info.next_scanline * stride);
    for (int x = 0; x < width; ++x) {
      row[3 * x] = static_cast<JSAMPLE>(source[x] >> 16);
      row[3 * x + 1] = static_cast<JSAMPLE>(source[x] >> 8);
      row[3 * x + 2] = static_cast<JSAMPLE>(source[x]);
    }
    JSAMPROW rows[] = {row.data()};
    JPEG(jpeg_write_scanlines)(&info, rows, 1);
  }
  // Finishing flushes the last data and settles output and output_size, so the bytes are copied
  // after it. Destroying the compressor does not free that buffer.
  JPEG(jpeg_finish_compress)(&info);
  JPEG(jpeg_destroy_compress)(&info);
  std::string bytes(reinterpret_cast<const char*>(output), output_size);
  std::free(output);
  return bytes;
}

// A colour from the seed's sequence, with its parts between the limits.
struct Random {
  unsigned state;
  double Next(double low, double high) {
    // Unsigned arithmetic wraps, which the sequence relies on.
    state = state * 1103515245u + 12345u;
    // Takes bits 8 to 23, as the lowest bits of such a generator repeat soonest. The fraction runs
    // from 0 to 1 with both ends included: state 1 steps to 1103527590, whose bits give 50814, or
    // about 0.775 of the way from low to high.
    return low + (high - low) * ((state >> 8) & 0xFFFF) / 65535.0;
  }
};

void DrawScene(cairo_t* context, unsigned seed, std::string_view caption, int width, int height) {
  // The multiplier spreads neighbouring seeds far apart, and the added 1 makes seed 0 start from
  // state 1.
  Random random{seed * 2654435761u + 1};
  const double hue = random.Next(0, 1);
  // The sky, lighter towards the horizon.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height * 0.7);
  // A hue of 0 gives a blue top (0.2, 0.35, 0.85), and a hue of 1 a reddish one (0.7, 0.35, 0.45).
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.2 + 0.5 * hue, 0.35, 0.85 - 0.4 * hue);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.95, 0.85 + 0.1 * hue, 0.7);
  cairo_set_source(context, sky);
  cairo_paint(context);
  cairo_pattern_destroy(sky);

  // The sun, or the moon.
  cairo_set_source_rgba(context, 1, 0.95, 0.6, 0.9);
  cairo_arc(context, width * random.Next(0.15, 0.85), height * random.Next(0.12, 0.35),
            height * random.Next(0.05, 0.1), 0, 2 * std::numbers::pi);
  cairo_fill(context);

  // Ranges of hills, each nearer and darker.
  for (int range = 0; range < 3; ++range) {
    // The bases lie at 0.55, 0.68 and 0.81 of the height. The farthest range is painted first so
    // that the nearer ones cover it.
    const double base = height * (0.55 + 0.13 * range);
    cairo_move_to(context, 0, base);
    for (int step = 1; step <= 4; ++step) {
      // The right end of this quarter: 200, 400, 600 and 800 for a width of 800. Each curve
      // returns to the base there, so the quarters join and the last one meets the edge.
      const double x = width * step / 4.0;
      cairo_curve_to(context, x - width / 6.0, base - height * random.Next(0.05, 0.25),
                     x - width / 12.0, base + height * random.Next(-0.05, 0.1), x, base);
    }
    cairo_line_to(context, width, height);
    cairo_line_to(context, 0, height);
    cairo_close_path(context);
    const double shade = 0.55 - 0.15 * range;
    cairo_set_source_rgb(context, shade * (0.4 + hue * 0.5), shade + 0.1, shade * (1.2 - hue));
    cairo_fill(context);
  }

  // The caption on a band along the foot.
  const double band = height * 0.12;
  cairo_set_source_rgba(context, 0, 0, 0, 0.45);
  cairo_rectangle(context, 0, height - band, width, band);
  cairo_fill(context);
  cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, band * 0.55);
  cairo_set_source_rgb(context, 1, 1, 1);
  cairo_move_to(context, band * 0.4, height - band * 0.3);
  cairo_show_text(context, std::string(caption).c_str());
}

// Shifting makes the result independent of the machine's byte order: 54 in four bytes becomes 36
// 00 00 00 in hexadecimal. The size may be at most 4, the width of the value.
void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// An uncompressed BMP of 24 bits, bottom row first, each row padded to four bytes.
std::string EncodeBMP(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  if (!pixels || width <= 0 || height <= 0) return {};
  constexpr uint32_t kHeaderSize = 14 + 40;
  // Rounds up to a multiple of four: a width of 5 needs 15 bytes and gets 16, while 160 needs 480
  // and stays there.
  const uint32_t row_size = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
  const uint32_t image_size = row_size * static_cast<uint32_t>(height);
  std::string bytes = "BM";
  AppendLittleEndian(bytes, kHeaderSize + image_size, 4);
  AppendLittleEndian(bytes, 0, 4);
  AppendLittleEndian(bytes, kHeaderSize, 4);
  AppendLittleEndian(bytes, 40, 4);
  AppendLittleEndian(bytes, static_cast<uint32_t>(width), 4);
  // A positive height tells readers that the bottom row comes first, so it must agree with the
  // loop below.
  AppendLittleEndian(bytes, static_cast<uint32_t>(height), 4);
  AppendLittleEndian(bytes, 1, 2);   // planes
  AppendLittleEndian(bytes, 24, 2);  // bits per pixel
  AppendLittleEndian(bytes, 0, 4);   // no compression
  AppendLittleEndian(bytes, image_size, 4);
  // The two resolutions and the two palette counts, which may be left at zero.
  for (int i = 0; i < 4; ++i) AppendLittleEndian(bytes, 0, 4);
  for (int y = height - 1; y >= 0; --y) {
    const auto* source = reinterpret_cast<const uint32_t*>(pixels + y * stride);
    for (int x = 0; x < width; ++x) {
      // BMP stores blue first, the reverse of the order in EncodeJPEG.
      bytes.push_back(static_cast<char>(source[x]));
      bytes.push_back(static_cast<char>(source[x] >> 8));
      bytes.push_back(static_cast<char>(source[x] >> 16));
    }
    bytes.append(row_size - static_cast<uint32_t>(width) * 3, '\0');
  }
  return bytes;
}

// Cairo calls this repeatedly with successive pieces of the PNG, so it must append and not assign.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Picture DrawPicture(unsigned seed, std::string_view caption, int width, int height,
                    PreviewFormat preview) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  const Context context(cairo_create(surface.get()));
  // Cairo returns an object in an error state rather than null, and a context made on a failed
  // surface takes over its error, so this one check covers both.
  if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) return {};
  DrawScene(context.get(), seed, caption, width, height);

  // Multiplies before dividing to keep the proportion in whole numbers: 800 by 600 gives 600 * 160
  // / 800 = 120.
  const int thumbnail_height = height * kThumbnailWidth / width;
  const Surface small(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, kThumbnailWidth, thumbnail_height));
  const Context small_context(cairo_create(small.get()));
  // The vertical scale uses the rounded height so that the picture fills the thumbnail exactly. It
  // has to be set before the source, which is fixed to the scale in force when it is chosen.
  cairo_scale(small_context.get(), static_cast<double>(kThumbnailWidth) / width,
              static_cast<double>(thumbnail_height) / height);
  cairo_set_source_surface(small_context.get(), surface.get(), 0, 0);
  cairo_paint(small_context.get());
  return {EncodeJPEG(surface.get()),
          preview == PreviewFormat::kBMP ? EncodeBMP(small.get()) : EncodeJPEG(small.get())};
}

std::string DrawIcon(std::string_view letter, int size) {
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
  const Context context(cairo_create(surface.get()));
  cairo_t* c = context.get();
  const double radius = size * 0.2;
  // The arcs run clockwise from the top right corner, and cairo joins each to the last with a
  // straight edge. For size 100 the first is centred at (80, 20). What lies outside stays
  // transparent.
  cairo_new_sub_path(c);
  cairo_arc(c, size - radius, radius, radius, -std::numbers::pi / 2, 0);
  cairo_arc(c, size - radius, size - radius, radius, 0, std::numbers::pi / 2);
  cairo_arc(c, radius, size - radius, radius, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(c, radius, radius, radius, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(c);
  cairo_set_source_rgb(c, 0.85, 0.25, 0.3);
  cairo_fill(c);
  cairo_select_font_face(c, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(c, size * 0.7);
  cairo_text_extents_t extents;
  const std::string text(letter);
  cairo_text_extents(c, text.c_str(), &extents);
  // Centres the inked box, not the pen position. With size 100, width 40 and bearing 5 the pen
  // starts at 25, so the ink spans 30 to 70.
  cairo_move_to(c, (size - extents.width) / 2 - extents.x_bearing,
                (size - extents.height) / 2 - extents.y_bearing);
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_show_text(c, text.c_str());
  std::string png;
  cairo_surface_write_to_png_stream(surface.get(), AppendToString, &png);
  return png;
}

}  // namespace standins
