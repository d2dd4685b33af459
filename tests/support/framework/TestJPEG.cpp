/*
 * Compresses a single-coloured image in memory with libjpeg, by building one row of samples and
 * writing it once for each line.
 */
#include "support/framework/TestJPEG.h"

#include <cstdio>  // Before the library's header, which needs FILE.
#include <cstdlib>

#include "jpeglib.h"

namespace test {

std::vector<uint8_t> MakeJPEG(int width, int height, const std::vector<uint8_t>& pixel) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);

  info.image_width = width;
  info.image_height = height;
  info.input_components = static_cast<int>(pixel.size());
  // A count other than 1 or 3 is taken as CMYK, so it has to be 4. The defaults set next depend on
  // this colour space.
  info.in_color_space = pixel.size() == 1 ? JCS_GRAYSCALE : pixel.size() == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);

  std::vector<uint8_t> samples;
  for (int x = 0; x < width; ++x) samples.insert(samples.end(), pixel.begin(), pixel.end());
  JSAMPROW row = samples.data();
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < height; ++y) jpeg_write_scanlines(&info, &row, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  // The library allocated this buffer with malloc, and its address and size are final once
  // compression has finished.
  std::vector<uint8_t> image(bytes, bytes + size);
  std::free(bytes);
  return image;
}

}  // namespace test
